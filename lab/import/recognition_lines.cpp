/*
 * Builds the lines that tell the user how a file was understood. The first names the file and its
 * layout, then comes one line per series, then the settings the file states and those still
 * missing. The user's choices take part: a chosen x replaces the file's, and a setting given by
 * the user no longer counts as missing. Nothing is refused here; a choice that does not fit merely
 * leads to fewer stated settings.
 */
#include "lab/import/recognition_lines.h"

#include "lab/import/import_texts.h"
#include "text/csv_dialect.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora {
namespace {

// The German text is the key to the catalogue. It is translated before the values go in, so a
// translation can place {0} and {1} in its own order.
std::string Fill(std::string_view msgid, Language language, std::initializer_list<std::string_view> values) {
  return FillPattern(Text(language, msgid), values);
}

std::string Shortest(double value, Language language) { return FormatShortest(value, DecimalSeparator(language)); }

std::string LayoutName(const ImportedFile& file, Language language) {
  // Without a default case, a compiler can warn when a new layout has no name here. The return
  // after the switch serves values outside the enum.
  switch (file.layout) {
    case ImportLayout::XrayProgram: return Fill(Msg("Datei des Röntgengeräteprogramms (.xry)"), language, {});
    case ImportLayout::XrayProgramCsv: return Fill(Msg("CSV-Export des Röntgengeräteprogramms"), language, {});
    case ImportLayout::XrayProgramText: return Fill(Msg("Text-Export des Röntgengeräteprogramms"), language, {});
    case ImportLayout::DataLogger:
      return Fill(Msg("Text-Export des Datenloggers (Bedeutung der Spalten angenommen)"), language, {});
    case ImportLayout::OtherMakerDat: return Fill(Msg(".dat-Export eines anderen Messprogramms"), language, {});
    case ImportLayout::ReportPage:
      // With a page file set, the line names that page as well, since the values come from its
      // .txt.
      if (!file.pageFile.empty()) {
        return Fill(Msg("Messprotokollseite ({0}) mit den Werten ihrer .txt"), language, {file.pageFile});
      }
      return Fill(Msg("Messprotokollseite (.htm)"), language, {});
    case ImportLayout::PlainTable: return Fill(Msg("Tabelle"), language, {});
  }
  return "";
}

std::string XText(ImportedX x, std::string_view unit, bool assumed, Language language) {
  std::string text;
  switch (x) {
    case ImportedX::CrystalAngle: text = Fill(Msg("Kristallwinkel β ({0})"), language, {unit}); break;
    case ImportedX::CounterAngle:
      text = Fill(Msg("Zählrohrwinkel 2β ({0}), als gekoppelte Messung genommen: β = 2β/2"), language, {unit});
      break;
    case ImportedX::TubeVoltage: text = Fill(Msg("Anodenspannung U ({0})"), language, {unit}); break;
  }
  // The finished text is put into a second pattern, so each translation decides where the word for
  // "assumed" goes.
  return assumed ? Fill(Msg("{0}, angenommen"), language, {text}) : text;
}

std::string YText(const ImportedSeries& series, Language language) {
  const std::string text = series.y == ImportedY::Rate
                               ? Fill(Msg("Zählrate ({0})"), language, {series.yUnit})
                               : Fill(Msg("Impulse je Torzeit ({0})"), language, {series.yUnit});
  return series.yAssumed ? Fill(Msg("{0}, angenommen"), language, {text}) : text;
}

std::string SeriesLine(const ImportedFile& file, ImportedX x, int index, Language language) {
  const ImportedSeries& series = file.series[index];
  // Series are indexed from 0 in the code and in ImportChoices, but shown from 1.
  const std::string number = std::to_string(index + 1);
  // The name brings its own leading blank, because {0}{1} stand together in the pattern. An
  // unnamed series then reads "Reihe 1:" without a gap.
  const std::string name = series.name.empty() ? "" : " " + Fill(Msg("„{0}“"), language, {series.name});
  const std::string rows = std::to_string(series.points.size());
  // An x the user changed to another kind is no longer an assumption, so the remark goes. Choosing
  // the kind the file already has keeps it.
  const std::string xText = XText(x, file.xUnit, file.xAssumed && x == file.x, language);
  // Handled apart because front() and back() below need at least one point.
  if (series.points.empty()) {
    return Fill(Msg("Reihe {0}{1}: keine Werte, x: {2}, y: {3}"), language,
                {number, name, xText, YText(series, language)});
  }
  // First and last are in the order of the points, so a falling scan reads from 10 to 3. A counter
  // angle is printed as it stands, not halved.
  return Fill(Msg("Reihe {0}{1}: {2} Zeilen, x: {3} von {4} bis {5}, y: {6}"), language,
              {number, name, rows, xText, Shortest(series.points.front().x, language),
               Shortest(series.points.back().x, language), YText(series, language)});
}

}  // namespace

std::vector<std::string> RecognitionLines(const ImportedFile& file, const ImportChoices& choices, Language language) {
  using Name = texts::ImportSettingName;
  std::vector<std::string> lines;
  lines.push_back(file.fileName + ": " + LayoutName(file, language));
  const ImportedX x = choices.x.value_or(file.x);
  for (int s = 0; s < static_cast<int>(file.series.size()); ++s) lines.push_back(SeriesLine(file, x, s, language));

  // With two halves to join, the first one chosen speaks for the settings. An index out of range
  // gives empty ones instead of reading past the series.
  const int chosen = choices.series.empty() ? 0 : choices.series[0];
  const StatedSettings stated =
      chosen >= 0 && chosen < static_cast<int>(file.series.size()) ? file.series[chosen].stated : StatedSettings{};
  const bool angleScan = x != ImportedX::TubeVoltage;
  std::vector<std::string> found;
  // Lists the file's own value even where the user gave another; a setting the file does not state
  // is left out.
  const auto state = [&](Name name, const std::optional<double>& value, std::string_view unit) {
    if (value)
      found.push_back(std::string(texts::SettingName(name, language)) + " " + Shortest(*value, language) +
                      std::string(unit));
  };
  // The voltage is a setting only of an angle scan, and the crystal's angle only of a voltage
  // scan. The missing list below splits them the same way.
  if (angleScan) state(Name::Voltage, stated.voltageKv, " kV");
  state(Name::Current, stated.currentMa, " mA");
  state(Name::Gate, stated.gateS, " s");
  if (!angleScan) state(Name::Angle, stated.angleDegrees, "°");
  if (!file.date.empty()) found.push_back(Fill(Msg("Datum {0}"), language, {file.date}));
  std::string foundList;
  for (const std::string& item : found) foundList += (foundList.empty() ? "" : ", ") + item;
  lines.push_back(found.empty() ? Fill(Msg("Aus der Datei: keine Einstellungen"), language, {})
                                : Fill(Msg("Aus der Datei: {0}"), language, {foundList}));

  std::string missing;
  const auto need = [&](Name name, bool known) {
    if (!known) missing += (missing.empty() ? "" : ", ") + std::string(texts::SettingName(name, language));
  };
  // Anode and crystal are looked for in the user's choices alone, so they stay missing until
  // chosen.
  need(Name::Anode, choices.anode.has_value());
  need(Name::Crystal, choices.crystal.has_value());
  // Tests whether a value is present, not what it is: a stated 0 counts as known.
  if (angleScan) need(Name::Voltage, choices.voltageKv || stated.voltageKv);
  // A missing current is reported here, yet RowsOfImportedScan does without it, unlike the anode,
  // the crystal and the voltage or angle.
  need(Name::Current, choices.currentMa || stated.currentMa);
  need(Name::Gate, choices.gateS || stated.gateS);
  if (!angleScan) need(Name::Angle, choices.angleDegrees || stated.angleDegrees);
  // Written even when nothing is missing, so the result has three lines more than the file has
  // series.
  lines.push_back(missing.empty() ? Fill(Msg("Fehlt: nichts"), language, {})
                                  : Fill(Msg("Fehlt: {0}"), language, {missing}));
  return lines;
}

}  // namespace velmora
