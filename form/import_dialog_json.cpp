#include "form/import_dialog_json.h"

#include <cstdio>
#include <initializer_list>

#include "engine/material_data.h"
#include "form/station_json.h"
#include "text/csv_dialect.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora::form {
namespace {

std::string Bool(bool value) { return value ? "true" : "false"; }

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
  switch (source) {
    case SettingSource::File: return Text(language, Msg("aus der Datei"));
    case SettingSource::User: return Text(language, Msg("angegeben"));
    case SettingSource::Unknown: break;
  }
  return Text(language, Msg("unbekannt"));
}

// An angle as the preview's description names it: two decimals, in the
// language's decimal mark.
std::string Angle(double degrees, Language language) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", degrees);
  std::string out = text;
  for (char& c : out) {
    if (c == '.') c = DecimalSeparator(language);
  }
  return out + "°";
}

std::string Angles(const std::vector<double>& angles, Language language) {
  std::string out;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    if (i > 0) out += ", ";
    out += Angle(angles[i], language);
  }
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

// The panel's own words: its title, the headings of its parts, its
// buttons.
std::string Labels(Language language) {
  const auto entry = [&](std::string_view key, std::string_view msgid) {
    return JsonText(key) + ":" + JsonText(Text(language, msgid));
  };
  return "{" + entry("recognised", Msg("Erkannt")) + "," + entry("anode", Msg("Anode")) + "," +
         entry("crystal", Msg("Kristall")) + "," + entry("series", Msg("Reihen und ihre Einstellungen")) + "," +
         entry("take", Msg("Übernehmen")) + "," + entry("cancel", Msg("Abbrechen")) + "," +
         entry("previewTitle", Msg("Vorschau")) + "," + entry("seriesColumn", Msg("Reihe")) + "}";
}

std::string Title(Language language) { return JsonText(Text(language, Msg("Messung importieren"))); }

}  // namespace

std::string ImportPreviewDescription(const ImportDialog& dialog) {
  const Language language = dialog.TextLanguage();
  const std::vector<ImportSeriesLine> lines = dialog.SeriesLines();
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
  out += "],\"columns\":" + Strings({titles[0], titles[1], titles[2]}) + ",\"series\":[";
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
  out += "],\"preview\":" + JsonText(ImportPreviewDescription(dialog)) + ",\"problem\":" + JsonText(problem) + "}";
  return out;
}

std::string ImportRefusalJson(std::string_view problem, Language language) {
  return "{\"title\":" + Title(language) + ",\"file\":\"\",\"labels\":" + Labels(language) +
         ",\"lines\":[],\"columns\":[],\"series\":[],\"anodes\":[],\"crystals\":[],\"preview\":\"\",\"problem\":" +
         JsonText(problem) + "}";
}

}  // namespace velmora::form
