/*
 * Turns the state of an import dialog into one JSON object by joining strings, with no JSON
 * library or intermediate tree. ImportDialogJson reads the dialog through its const interface and
 * fills the object from top to bottom, leaving the lists of choices, the labels and the preview's
 * description to helpers. Text passes through JsonText, which supplies the quotes, so callers add
 * none; numbers and booleans go in bare. The language comes from the dialog, or from the caller
 * when no dialog is open. Nothing is kept between calls, so each call describes the dialog as it
 * stands then.
 */
#include "form/import_dialog_json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/material_data.h"
#include "form/layout.h"
#include "form/station_json.h"
#include "lab/absorber.h"
#include "lab/element_data.h"
#include "text/csv_dialect.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora::form {
namespace {

std::string Bool(bool value) { return value ? "true" : "false"; }

// These words are the same in every language, unlike SourceText's. Unknown leaves the switch for
// the last return, which also catches a value outside the enumeration.
std::string_view SourceWord(SettingSource source) {
  switch (source) {
    case SettingSource::File: return "file";
    case SettingSource::User: return "user";
    case SettingSource::Unknown: break;
  }
  return "unknown";
}

// Where a cell's value came from, as its line reads it beside the value.
std::string_view SourceText(SettingSource source, Language language) {
  // The enumerator's number is the index, so kImportTexts.sources must stay in the order of
  // SettingSource.
  return Text(language, kImportTexts.sources[static_cast<std::size_t>(source)]);
}

// An angle as the preview's description names it: two decimals, in the
// language's decimal mark.
std::string Angle(double degrees, Language language) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", degrees);
  std::string out = text;
  for (char& c : out) {
    // The mark is replaced in place, one char for one char: 7.1 is printed as "7.10" and becomes
    // "7,10°" where the separator is a comma.
    if (c == '.') c = DecimalSeparator(language);
  }
  return out + "°";
}

// Each angle once: two series at the same voltage share their limit.
std::string Angles(const std::vector<double>& angles, Language language) {
  std::vector<std::string> texts;
  for (const double angle : angles) {
    std::string text = Angle(angle, language);
    // Duplicates are judged by the finished text, not the double: 7.101 and 7.104 both read 7.10
    // and appear once. The first occurrence keeps its place in the order.
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(std::move(text));
  }
  std::string out;
  for (const std::string& text : texts) out += (out.empty() ? "" : ", ") + text;
  return out;
}

std::string Strings(std::initializer_list<std::string_view> texts) {
  std::string out = "[";
  bool first = true;
  for (const std::string_view text : texts) {
    if (!first) out += ',';
    first = false;
    out += JsonText(text);
  }
  return out + "]";
}

// The dialog's own words, as the desktop's shows them (kImportTexts): the
// headings of its parts, its buttons.
std::string Labels(Language language) {
  const ImportDialogTexts& t = kImportTexts;
  const auto entry = [&](std::string_view key, std::string_view msgid) {
    // The key is what the page looks up and stays fixed; only the msgid is translated. Some keys
    // differ from the field they carry: "series" holds t.settings, while t.series goes out as
    // "seriesColumn".
    return JsonText(key) + ":" + JsonText(Text(language, msgid));
  };
  return "{" + entry("recognised", t.recognised) + "," + entry("anode", t.anode) + "," + entry("crystal", t.crystal) +
         "," + entry("series", t.settings) + "," + entry("take", t.take) + "," + entry("cancel", t.cancel) + "," +
         entry("previewTitle", t.preview) + "," + entry("seriesColumn", t.series) + "," + entry("x", t.coupling) + "," +
         entry("join", t.joined) + "," + entry("absorber", t.absorber) + "," + entry("edge", t.edge) + "}";
}

// A choice of the panel: the number the module takes back, its name, and
// whether it is the one chosen now.
std::string Choice(int value, std::string_view name, bool chosen) {
  return "{\"value\":" + std::to_string(value) + ",\"name\":" + JsonText(name) + ",\"chosen\":" + Bool(chosen) + "}";
}

// What the x column is taken as, by ImportedX's numbers; the proposed one
// says so.
std::string XChoices(const ImportDialog& dialog, Language language) {
  std::string out = "[";
  for (const ImportedX x : {ImportedX::CrystalAngle, ImportedX::CounterAngle, ImportedX::TubeVoltage}) {
    // The opening bracket alone has length 1, so a greater length means that an entry already
    // stands before this one.
    if (out.size() > 1) out += ',';
    std::string name(Text(language, kImportTexts.xAs[static_cast<std::size_t>(x)]));
    // Proposed and chosen are tested separately: after another choice is made, the proposed entry
    // keeps its remark while "chosen" moves.
    if (x == dialog.ProposedX()) name = FillPattern(Text(language, Msg("{0}, wie erkannt")), {name});
    out += Choice(static_cast<int>(x), name, x == dialog.ChosenX());
  }
  return out + "]";
}

// The series that may be joined to the chosen one as its other half (-1:
// none).
std::string JoinChoices(const ImportDialog& dialog, const std::vector<ImportSeriesLine>& series, Language language) {
  std::string out = "[" + Choice(-1, Text(language, kImportTexts.noSeries), !dialog.JoinedSeries());
  for (int i = 0; i < static_cast<int>(series.size()); ++i) {
    // A series cannot be its own other half. Skipping it does not renumber the rest: with three
    // series and number 1 chosen, the values are -1, 0 and 2, still positions in the full list.
    if (i == dialog.ChosenSeries()) continue;
    out += "," + Choice(i, series[static_cast<std::size_t>(i)].name, dialog.JoinedSeries() == i);
  }
  return out + "]";
}

// The absorbers by atomic number (0: the open beam), and their edges.
std::string AbsorberChoices(const ImportDialog& dialog, Language language) {
  const std::optional<Absorber> chosen = dialog.ChosenAbsorber();
  std::string out = "[" + Choice(0, Text(language, kImportTexts.noAbsorber), !chosen);
  for (const ElementData& element : kElementData) {
    out += "," + Choice(element.atomicNumber,
                        FillPattern("{0} (Z = {1})", {element.symbol, std::to_string(element.atomicNumber)}),
                        chosen && chosen->atomicNumber == element.atomicNumber);
  }
  return out + "]";
}
std::string EdgeChoices(const ImportDialog& dialog, Language language) {
  // Without an absorber K counts as chosen, so exactly one of the two entries is marked for either
  // edge.
  const AbsorberEdge edge = dialog.ChosenAbsorber() ? dialog.ChosenAbsorber()->edge : AbsorberEdge::K;
  return "[" + Choice(0, Text(language, kImportTexts.edges[0]), edge == AbsorberEdge::K) + "," +
         Choice(1, Text(language, kImportTexts.edges[1]), edge == AbsorberEdge::L3) + "]";
}

// The button's caption without its dots, as the desktop's dialog is titled.
std::string Title(Language language) {
  std::string title(Text(language, RowOf(Control::ImportButton).caption));
  constexpr std::string_view kDots = " …";
  // Both lengths count bytes, so the space and the whole multi-byte ellipsis go together: "Messung
  // importieren …" becomes "Messung importieren". A caption without this ending stays as it is.
  if (title.ends_with(kDots)) title.erase(title.size() - kDots.size());
  return JsonText(title);
}

}  // namespace

// Builds one sentence that is present in every case and up to three more, each added with its
// leading space only if the dialog returns values for it.
std::string ImportPreviewDescription(const ImportDialog& dialog) {
  const Language language = dialog.TextLanguage();
  const std::vector<ImportSeriesLine> lines = dialog.SeriesLines();
  // The index is used unchecked: ChosenSeries must lie within SeriesLines, so the dialog needs at
  // least one series.
  const std::string series = lines[static_cast<std::size_t>(dialog.ChosenSeries())].name;
  std::string text =
      FillPattern(Text(language, Msg("Vorschau von {0} mit {1} und {2}.")),
                  {series, AnodeDataOf(dialog.ChosenAnode()).symbol, CrystalDataOf(dialog.ChosenCrystal()).name});
  const std::vector<double> peaks = dialog.LineAngles();
  if (!peaks.empty()) {
    text += ' ';
    text += FillPattern(Text(language, Msg("Die K-Linien der Anode erwartet bei {0}.")), {Angles(peaks, language)});
  }
  const std::vector<double> limits = dialog.LimitAngles();
  if (!limits.empty()) {
    text += ' ';
    text += FillPattern(Text(language, Msg("Die Grenzwellenlänge erwartet bei {0}.")), {Angles(limits, language)});
  }
  const std::vector<double> onsets = dialog.OnsetVoltages();
  if (!onsets.empty()) {
    std::string voltages;
    for (const double kv : onsets) {
      if (!voltages.empty()) voltages += ", ";
      // Rounded to hundredths before formatting, so 20.004 is passed on as 20 and 17.456 as 17.46.
      // Unlike in Angles, equal values are repeated.
      voltages += FormatShortest(std::round(kv * 100) / 100, DecimalSeparator(language)) + " kV";
    }
    text += ' ';
    text += FillPattern(Text(language, Msg("Der Einsatz der Bremsstrahlung erwartet bei {0}.")), {voltages});
  }
  return text;
}

std::string ImportDialogJson(const ImportDialog& dialog, std::string_view problem) {
  const Language language = dialog.TextLanguage();
  std::string out = "{\"title\":" + Title(language) + ",\"file\":" + JsonText(dialog.File().fileName) +
                    ",\"labels\":" + Labels(language) + ",\"lines\":[";
  const std::vector<std::string> lines = dialog.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += ',';
    out += JsonText(lines[i]);
  }
  const std::array<std::string, kImportColumns> titles = dialog.ColumnTitles();
  // The three titles are written out one by one, so a change of kImportColumns has to be carried
  // through here as well.
  out += "],\"columns\":" + Strings({titles[0], titles[1], titles[2]}) + ",\"series\":[";
  // The same list serves JoinChoices below, so a join's value is the position of that series in
  // the "series" array.
  const std::vector<ImportSeriesLine> series = dialog.SeriesLines();
  for (std::size_t i = 0; i < series.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"name\":" + JsonText(series[i].name) + ",\"chosen\":" + Bool(series[i].chosen) + ",\"cells\":[";
    for (std::size_t c = 0; c < series[i].cells.size(); ++c) {
      const ImportCell& cell = series[i].cells[c];
      if (c > 0) out += ',';
      out += "{\"text\":" + JsonText(cell.text) + ",\"source\":" + JsonText(SourceWord(cell.source)) +
             ",\"sourceText\":" + JsonText(SourceText(cell.source, language)) + "}";
    }
    out += "]}";
  }
  out += "],\"anodes\":[";
  for (std::size_t i = 0; i < kAnodeData.size(); ++i) {
    if (i > 0) out += ',';
    // The value is the enumerator's number, not the position i in the table, so reordering
    // kAnodeData would not change what a choice means. The crystals below work the same way.
    out += "{\"value\":" + std::to_string(static_cast<int>(kAnodeData[i].anode)) +
           ",\"name\":" + JsonText(kAnodeData[i].symbol) +
           ",\"chosen\":" + Bool(kAnodeData[i].anode == dialog.ChosenAnode()) + "}";
  }
  out += "],\"crystals\":[";
  for (std::size_t i = 0; i < kCrystalData.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"value\":" + std::to_string(static_cast<int>(kCrystalData[i].crystal)) +
           ",\"name\":" + JsonText(kCrystalData[i].name) +
           ",\"chosen\":" + Bool(kCrystalData[i].crystal == dialog.ChosenCrystal()) + "}";
  }
  out += "],\"xs\":" + XChoices(dialog, language) + ",\"joins\":" + JoinChoices(dialog, series, language) +
         ",\"absorbers\":" + AbsorberChoices(dialog, language) + ",\"edges\":" + EdgeChoices(dialog, language);
  // Decides only the words under the chart: the key for voltages when x is the tube voltage, the
  // key for angles for either kind of angle.
  const bool voltageScan = dialog.ChosenX() == ImportedX::TubeVoltage;
  out += ",\"preview\":" + JsonText(ImportPreviewDescription(dialog)) +
         ",\"previewKey\":" + JsonText(Text(language, voltageScan ? kImportTexts.voltageKey : kImportTexts.angleKey)) +
         ",\"problem\":" + JsonText(problem) + "}";
  return out;
}

// Carries the same keys as ImportDialogJson, with empty lists and strings, so a reader finds the
// same shape whether or not a dialog is open. A key added there needs its empty counterpart here.
std::string ImportClosedJson(Language language) {
  return "{\"title\":" + Title(language) + ",\"file\":\"\",\"labels\":" + Labels(language) +
         ",\"lines\":[],\"columns\":[],\"series\":[],\"anodes\":[],\"crystals\":[],\"xs\":[],\"joins\":[],"
         "\"absorbers\":[],\"edges\":[],\"preview\":\"\",\"previewKey\":\"\",\"problem\":\"\"}";
}

}  // namespace velmora::form
