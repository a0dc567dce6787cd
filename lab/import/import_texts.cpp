/*
 * Builds the sentences the import shows to the user, nearly all of them one line that names the
 * file or place first. Each function passes a German pattern to Text for the wanted language and
 * puts its arguments into {0}, {1} and so on by position. Numbers of rows and series arrive as int
 * and are written out here; measured values and limits arrive as finished texts, so the caller
 * chooses decimal mark and unit. Nothing is checked here: the caller has already decided that the
 * message applies.
 */
#include "lab/import/import_texts.h"

#include <initializer_list>

#include "lab/scan_settings.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora::texts {
namespace {

// The order of values must match the numbers in the pattern, not the order in which they appear in
// the sentence. The views may point at temporaries such as Number(found), which live until the
// caller's full expression ends and so outlast this call.
std::string Fill(std::string_view msgid, Language language, std::initializer_list<std::string_view> values) {
  return FillPattern(Text(language, msgid), values);
}

std::string Number(int n) { return std::to_string(n); }

}  // namespace

// The 20 MB are part of the wording and do not follow kMostImportBytes; a change of that limit
// needs a change here.
std::string FileTooLarge(std::string_view fileName, Language language) {
  return Fill(Msg("{0}: Die Datei ist größer als 20 MB; so groß ist keine Messdatei."), language, {fileName});
}

std::string UnknownLayout(std::string_view fileName, Language language) {
  return Fill(Msg("{0}: Das Format der Datei ist unbekannt: keine Datei des Röntgengeräts, des Datenloggers oder "
                  "eines Messprotokolls und keine Tabelle aus Zahlen."),
              language, {fileName});
}

std::string NotANumber(std::string_view where, std::string_view cell, Language language) {
  return Fill(Msg("{0}: „{1}“ ist keine Zahl."), language, {where, cell});
}

// With 3 values found where 2 are expected, the line is said to have 3 values instead of 2;
// swapping the two int arguments would compile and turn the message round.
std::string ValueCount(std::string_view where, int found, int expected, Language language) {
  return Fill(Msg("{0}: Die Zeile hat {1} Werte statt {2}."), language, {where, Number(found), Number(expected)});
}

std::string NegativeValue(std::string_view where, std::string_view value, Language language) {
  return Fill(Msg("{0}: Der Messwert {1} ist negativ; Zählraten und Impulse sind nie kleiner als 0."), language,
              {where, value});
}

// The limit 10¹⁰ is written into the sentence, so it has to be kept equal to the kMostImportValue
// that CheckSeries compares with.
std::string ValueTooLarge(std::string_view where, std::string_view value, Language language) {
  return Fill(Msg("{0}: Der Messwert {1} ist größer als 10¹⁰; so viel zählt kein Zählrohr."), language, {where, value});
}

// before is the x of the preceding point and here the x at fault, so where must name the line of
// the second of them. Two equal values also lead here.
std::string XBackAndForth(std::string_view where, std::string_view before, std::string_view here, Language language) {
  return Fill(Msg("{0}: x läuft hier zurück (von {1} nach {2}); eine Messung läuft in einer Richtung."), language,
              {where, before, here});
}

// series counts from 1: CheckSeries passes its index plus 1. The limit comes from kMostScanRows,
// so unlike the size of the file it follows the constant.
std::string TooManyRows(std::string_view fileName, int series, Language language) {
  return Fill(Msg("{0}: Reihe {1} hat mehr als {2} Zeilen."), language,
              {fileName, Number(series), Number(kMostScanRows)});
}

std::string NoValues(std::string_view fileName, Language language) {
  return Fill(Msg("{0}: Die Datei enthält keine Messwerte."), language, {fileName});
}

// Two lookups make one sentence: the expected part is translated first and then set into {1} of
// the frame. A translation of a part must therefore fit into the frame's grammar. The switch has
// no default, so a compiler can warn when a new XryPart has no case; until then its part would be
// empty.
std::string XryBroken(std::string_view where, XryPart expected, Language language) {
  std::string_view part;
  switch (expected) {
    case XryPart::EmptySecondLine: part = Text(language, Msg("eine leere zweite Zeile")); break;
    case XryPart::Block: part = Text(language, Msg("ein Block aus Symbol, Einheit und Zahlen")); break;
    case XryPart::Range:
      part = Text(language, Msg("der Anfang (1. Zahl) und die Schrittweite (4. Zahl) des Winkels"));
      break;
    case XryPart::SeriesAndRows: part = Text(language, Msg("die Zeile „S N“: Anzahl der Reihen und der Zeilen")); break;
    case XryPart::SeriesSettings: part = Text(language, Msg("eine Zeile „U U I Δt Δβ“ je Reihe")); break;
  }
  return Fill(Msg("{0}: keine vollständige .xry-Datei: hier wird {1} erwartet."), language, {where, part});
}

// The symbol goes to {1} and the unit to {2}, both quoted as the caller passes them.
std::string XryUnknownX(std::string_view where, std::string_view symbol, std::string_view unit, Language language) {
  return Fill(Msg("{0}: Die Größe „{1}“ in „{2}“ ist als x unbekannt (erwartet: &b in °)."), language,
              {where, symbol, unit});
}

// found comes before expected: 12 and 80 say that the file ends after 12 of 80 rows.
std::string XryTooFewRows(std::string_view fileName, int found, int expected, Language language) {
  return Fill(Msg("{0}: Die Datei endet nach {1} von {2} Zeilen."), language,
              {fileName, Number(found), Number(expected)});
}

// The accepted names of x are spelled out in the sentence, so it has to be kept in step with the
// headings the import knows.
std::string LoggerWithoutX(std::string_view where, Language language) {
  return Fill(Msg("{0}: Keine Spalte nennt den Kristallwinkel (&b, β oder ϑ in °) oder die Spannung (U in kV)."),
              language, {where});
}

std::string LoggerWithoutY(std::string_view where, Language language) {
  return Fill(Msg("{0}: Keine Spalte nennt eine Zählrate (R… in 1/s) oder Impulse (N…)."), language, {where});
}

std::string UnknownColumnUnit(std::string_view where, std::string_view unit, Language language) {
  return Fill(Msg("{0}: Die Einheit „{1}“ ist weder eine Zählrate noch Impulse je Torzeit."), language, {where, unit});
}

std::string ReportPageWithoutTable(std::string_view fileName, Language language) {
  return Fill(Msg("{0}: Die Seite enthält keine Tabelle aus Winkel (oder Spannung) und Zählrate."), language,
              {fileName});
}

// For more than two files RecogniseFiles passes only the first and the last name, so the sentence
// does not list them all.
std::string TwoFilesOnlyAsPage(std::string_view first, std::string_view second, Language language) {
  return Fill(Msg("{0}, {1}: Zwei Dateien werden nur als Messprotokollseite (.htm) mit der .txt daneben gelesen."),
              language, {first, second});
}

// The page's count comes first, then that of the values' file. RecogniseFiles gets here through
// PageWithValues, where rows adds up all series of the file: two series of 80 points each against
// a page of 80 give 80 there and 160 here.
std::string ValuesNotThePages(std::string_view valuesFile, std::string_view pageFile, int pageRows, int rows,
                              Language language) {
  return Fill(Msg("{0}: Die Werte gehören nicht zur Seite {1}: dort {2} Zeilen, hier {3}."), language,
              {valuesFile, pageFile, Number(pageRows), Number(rows)});
}

// Both arguments are places with a line, not bare file names, so the user can look up the two rows
// that disagree.
std::string ValueNotThePages(std::string_view valuesWhere, std::string_view pageWhere, Language language) {
  return Fill(Msg("{0}: Der Wert weicht von der Seite ab ({1}); die Dateien gehören nicht zusammen."), language,
              {valuesWhere, pageWhere});
}

std::string RecordBadFileName(std::string_view where, Language language) {
  return Fill(Msg("{0}: Der Dateiname darf weder Trennzeichen (; oder ,) noch Anführungszeichen oder Steuerzeichen "
                  "enthalten."),
              language, {where});
}

// series is the number asked for and count how many there are: 4 and 3 say that there is no series
// 4 and that the file has 3.
std::string SeriesOutOfRange(std::string_view fileName, int series, int count, Language language) {
  return Fill(Msg("{0}: Reihe {1} gibt es nicht (Reihen in der Datei: {2})."), language,
              {fileName, Number(series), Number(count)});
}

std::string SeriesWithoutValues(std::string_view fileName, int series, Language language) {
  return Fill(Msg("{0}: Reihe {1} enthält keine Werte."), language, {fileName, Number(series)});
}

std::string SeriesSettingsDiffer(std::string_view fileName, int first, int second, Language language) {
  return Fill(Msg("{0}: Die Reihen {1} und {2} haben verschiedene Einstellungen; verbinden lassen sich nur zwei "
                  "Hälften einer Messung."),
              language, {fileName, Number(first), Number(second)});
}

std::string SeriesOverlap(std::string_view fileName, int first, int second, Language language) {
  return Fill(Msg("{0}: Die Reihen {1} und {2} überlappen sich; verbinden lassen sich nur zwei Hälften einer "
                  "Messung."),
              language, {fileName, Number(first), Number(second)});
}

// Without Δt the error of a rate cannot be formed from its counts: 100 counts in 5 s are 20 per
// second with σ = √100 / 5 = 2 per second.
std::string NoGateTime(std::string_view fileName, Language language) {
  return Fill(Msg("{0}: Die Datei nennt keine Torzeit. Ohne sie gibt es keine ehrlichen Unsicherheiten (σ = √N/Δt): "
                  "bitte die Torzeit angeben."),
              language, {fileName});
}

std::string XOutOfRange(std::string_view where, std::string_view value, std::string_view least, std::string_view most,
                        Language language) {
  return Fill(Msg("{0}: x = {1} liegt außerhalb von {2} bis {3}."), language, {where, value, least, most});
}

// Each edge has a full sentence of its own, so a translation can word them separately; l3 false
// means the K edge.
std::string AbsorberWithoutEdge(std::string_view fileName, std::string_view symbol, bool l3, Language language) {
  return Fill(
      l3 ? Msg("{0}: Die Tabelle nennt keine L3-Kante von {1}.") : Msg("{0}: Die Tabelle nennt keine K-Kante von {1}."),
      language, {fileName, symbol});
}

// The names are looked up under the context "imported scan", which is part of the key together
// with the word. The messages below share them, so a setting is called the same in each. The
// return after the switch serves only a value outside the enumerators.
std::string_view SettingName(ImportSettingName name, Language language) {
  switch (name) {
    case ImportSettingName::Anode: return Text(language, MsgIn("imported scan", "Anode"));
    case ImportSettingName::Crystal: return Text(language, MsgIn("imported scan", "Kristall"));
    case ImportSettingName::Voltage: return Text(language, MsgIn("imported scan", "Anodenspannung"));
    case ImportSettingName::Current: return Text(language, MsgIn("imported scan", "Röhrenstrom"));
    case ImportSettingName::Gate: return Text(language, MsgIn("imported scan", "Torzeit"));
    case ImportSettingName::Angle: return Text(language, MsgIn("imported scan", "Kristallwinkel"));
  }
  return "";
}

// The name and the value stand side by side as {1} {2}, so value has to bring its own unit if one
// is to be shown, and so do the limits.
std::string SettingOutOfRange(std::string_view fileName, ImportSettingName name, std::string_view value,
                              std::string_view least, std::string_view most, Language language) {
  return Fill(Msg("{0}: {1} {2} liegt außerhalb von {3} bis {4}."), language,
              {fileName, SettingName(name, language), value, least, most});
}

// grid is the step the value should be a whole multiple of, again as finished text.
std::string SettingOffGrid(std::string_view fileName, ImportSettingName name, std::string_view value,
                           std::string_view grid, Language language) {
  return Fill(Msg("{0}: {1} {2} ist kein Vielfaches von {3}."), language,
              {fileName, SettingName(name, language), value, grid});
}

// For an unknown setting value and fileValue are ignored, and for one from the file fileValue is.
std::string SettingWithSource(ImportSettingName name, std::string_view value, SettingSource source,
                              std::string_view fileValue, Language language) {
  const std::string_view setting = SettingName(name, language);
  switch (source) {
    case SettingSource::Unknown: return Fill(Msg("{0} unbekannt"), language, {setting});
    case SettingSource::File: return Fill(Msg("{0} {1} (aus der Datei)"), language, {setting, value});
    case SettingSource::User: break;
  }
  // A value the user gave replaces one from the file only visibly: 35 kV over 30 kV reads "35 kV
  // (angegeben statt 30 kV aus der Datei)". An empty fileValue means the file stated none, and the
  // shorter form follows.
  if (!fileValue.empty()) {
    return Fill(Msg("{0} {1} (angegeben statt {2} aus der Datei)"), language, {setting, value, fileValue});
  }
  return Fill(Msg("{0} {1} (angegeben)"), language, {setting, value});
}

std::string AbsorberText(std::string_view symbol, bool l3, Language language) {
  return Fill(l3 ? Msg("Absorber {0} (L3-Kante)") : Msg("Absorber {0} (K-Kante)"), language, {symbol});
}

// Begins with the scan's name where most messages here have the file's.
std::string SettingUnknown(std::string_view scanName, ImportSettingName name, Language language) {
  return Fill(Msg("{0}: {1} unbekannt; ohne diese Angabe lässt sich die Messung nicht auswerten."), language,
              {scanName, SettingName(name, language)});
}

// Ends in a colon, as the lead-in to what the caller puts after it.
std::string MeasuredFrom(std::string_view fileName, Language language) {
  return Fill(Msg("gemessen, aus {0}:"), language, {fileName});
}

}  // namespace velmora::texts
