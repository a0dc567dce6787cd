#include "engine/scan_texts.h"

#include <initializer_list>

#include "engine/text_pattern.h"

namespace velmora::texts {
namespace {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillPattern(pattern, values);
}

// One message in both languages; {0}, {1}, ... mark where the values go.
struct Phrase {
  std::string_view german;
  std::string_view english;
};

std::string Fill(const Phrase& phrase, Language language, std::initializer_list<std::string_view> values) {
  return Fill(language == Language::German ? phrase.german : phrase.english, values);
}

std::string_view FieldName(ScanField field, Language language) {
  const bool german = language == Language::German;
  switch (field) {
    case ScanField::From: return german ? "Der Anfang der Messung" : "The start of the scan";
    case ScanField::To: return german ? "Das Ende der Messung" : "The end of the scan";
    case ScanField::Step: return german ? "Die Schrittweite" : "The step";
    case ScanField::Angle: return german ? "Der Kristallwinkel" : "The crystal angle";
    case ScanField::GateTime: return german ? "Die Torzeit" : "The gate time";
  }
  return "";
}

// clang-format off
constexpr Phrase kNotANumber        = {"{0} ist keine Zahl.",
                                       "{0} is not a number."};
constexpr Phrase kOffGrid           = {"{0} ({1}) ist kein Vielfaches von {2}.",
                                       "{0} ({1}) is not a multiple of {2}."};
constexpr Phrase kOutOfRange        = {"{0} ({1}) liegt außerhalb des einstellbaren Bereichs von {2} bis {3}.",
                                       "{0} ({1}) lies outside the range that can be set, {2} to {3}."};
constexpr Phrase kOutOfReach        = {"{0} ({1}) liegt außerhalb der Winkel, die das Goniometer erreicht: {2} bis {3}.",
                                       "{0} ({1}) lies outside the angles the goniometer reaches: {2} to {3}."};
constexpr Phrase kFromAboveTo       = {"Der Anfang der Messung ({0}) liegt über ihrem Ende ({1}): gemessen wird vom "
                                       "kleineren zum größeren Wert.",
                                       "The start of the scan ({0}) lies above its end ({1}): a scan runs from the "
                                       "smaller to the larger value."};
constexpr Phrase kStepNotPositive   = {"Die Schrittweite ({0}) muss größer als 0 sein.",
                                       "The step ({0}) must be greater than 0."};
constexpr Phrase kNotWholeSteps     = {"Von {0} bis {1} sind es keine ganzen Schritte von {2}: das Ende muss auf einem "
                                       "Schritt liegen.",
                                       "From {0} to {1} is no whole number of steps of {2}: the end must lie on a step."};
constexpr Phrase kNeedsFilter       = {"Eine Messung über der Foliendicke braucht die Folie im Strahl: bitte den Filter "
                                       "einschalten.",
                                       "A scan over the foil thickness needs the foil in the beam: switch the filter "
                                       "on."};
constexpr Phrase kNotSettable       = {"Die Foliendicke {0} lässt sich nicht einstellen: über {1} nur in Schritten von "
                                       "{2} (X10).",
                                       "The foil thickness {0} cannot be set: above {1} only in steps of {2} (X10)."};
constexpr Phrase kStateOutOfRange   = {"Die Einstellungen des Geräts liegen außerhalb der Bereiche seiner Regler.",
                                       "The settings of the apparatus lie outside the ranges of its controls."};
// clang-format on

}  // namespace

std::string ScanValueNotANumber(ScanField field, Language language) {
  return Fill(kNotANumber, language, {FieldName(field, language)});
}

std::string ScanValueOffGrid(ScanField field, std::string_view value, std::string_view grid, Language language) {
  return Fill(kOffGrid, language, {FieldName(field, language), value, grid});
}

std::string ScanValueOutOfRange(ScanField field, std::string_view value, std::string_view min, std::string_view max,
                                Language language) {
  return Fill(kOutOfRange, language, {FieldName(field, language), value, min, max});
}

std::string ScanAngleOutOfReach(ScanField field, std::string_view value, std::string_view min, std::string_view max,
                                Language language) {
  return Fill(kOutOfReach, language, {FieldName(field, language), value, min, max});
}

std::string ScanFromAboveTo(std::string_view from, std::string_view to, Language language) {
  return Fill(kFromAboveTo, language, {from, to});
}

std::string ScanStepNotPositive(std::string_view step, Language language) {
  return Fill(kStepNotPositive, language, {step});
}

std::string ScanRangeNotMultipleOfStep(std::string_view from, std::string_view to, std::string_view step,
                                       Language language) {
  return Fill(kNotWholeSteps, language, {from, to, step});
}

std::string ScanThicknessNeedsFilter(Language language) { return Fill(kNeedsFilter, language, {}); }

std::string ScanThicknessNotSettable(std::string_view value, std::string_view plainMost, std::string_view coarseStep,
                                     Language language) {
  return Fill(kNotSettable, language, {value, plainMost, coarseStep});
}

std::string ScanStateOutOfRange(Language language) { return Fill(kStateOutOfRange, language, {}); }

std::string RecordWhereLine(std::string_view fileName, int line) {
  return Fill("{0}, Zeile {1}", {fileName, std::to_string(line)});
}

std::string RecordTooLarge(std::string_view fileName) {
  return Fill("{0}: Die Datei ist zu groß für ein Messprotokoll.", {fileName});
}

std::string RecordNotARecord(std::string_view fileName, std::string_view germanFirstLine,
                             std::string_view englishFirstLine) {
  return Fill("{0}: Die Datei ist kein Velmora-Messprotokoll: ihre erste Zeile lautet nicht „{1}“ oder „{2}“.",
              {fileName, germanFirstLine, englishFirstLine});
}

std::string RecordUnknownVersion(std::string_view fileName, std::string_view version) {
  return Fill("{0}: Das Messprotokoll hat die Version {1}, die diese Velmora-Version nicht lesen kann.",
              {fileName, version});
}

std::string RecordExpectedField(std::string_view where, std::string_view key) {
  return Fill("{0}: Hier wird die Angabe „{1}“ erwartet.", {where, key});
}

std::string RecordBadValue(std::string_view where, std::string_view key, std::string_view value,
                           std::string_view accepted) {
  return Fill("{0}: „{2}“ ist keine gültige Angabe für „{1}“ (möglich: {3}).", {where, key, value, accepted});
}

std::string FoilThicknessChoices(std::string_view min, std::string_view plainMost, std::string_view most,
                                 std::string_view fineStep, std::string_view coarseStep) {
  return Fill("{0} … {1} in Schritten von {3}, darüber bis {2} in Schritten von {4}",
              {min, plainMost, most, fineStep, coarseStep});
}

std::string RecordBadDate(std::string_view where) {
  return Fill("{0}: Das Datum darf weder Trennzeichen (; oder ,) noch Anführungszeichen oder Steuerzeichen enthalten.",
              {where});
}

std::string RecordSettingsRefused(std::string_view fileName, std::string_view reason) {
  return Fill("{0}: Die Einstellungen der Messung sind ungültig. {1}", {fileName, reason});
}

std::string RecordExpectedBlankLine(std::string_view where) {
  return Fill("{0}: Hier wird die Leerzeile vor der Tabelle erwartet.", {where});
}

std::string RecordExpectedHeader(std::string_view where, std::string_view header) {
  return Fill("{0}: Hier wird die Kopfzeile der Tabelle erwartet: „{1}“.", {where, header});
}

std::string RecordFieldCount(std::string_view where, int found, int expected) {
  return Fill("{0}: Die Zeile hat {1} Felder statt {2}.", {where, std::to_string(found), std::to_string(expected)});
}

std::string RecordBadCell(std::string_view where, std::string_view column, std::string_view found,
                          std::string_view expected) {
  return Fill("{0}: In der Spalte „{1}“ steht „{2}“, die Messung ergibt dort {3}.", {where, column, found, expected});
}

std::string RecordBadCount(std::string_view where, std::string_view found) {
  return Fill("{0}: „{1}“ ist keine Anzahl von Impulsen.", {where, found});
}

std::string RecordTooFewRows(std::string_view fileName, int found, int expected) {
  return Fill("{0}: Die Tabelle hat {1} Zeilen, die Einstellungen der Messung ergeben {2}.",
              {fileName, std::to_string(found), std::to_string(expected)});
}

std::string RecordTrailingText(std::string_view where) {
  return Fill("{0}: Nach der letzten Zeile der Messung folgt noch Text.", {where});
}

}  // namespace velmora::texts
