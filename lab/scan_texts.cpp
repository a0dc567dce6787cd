/*
 * Puts together the sentences a user reads when scan settings are refused or a file is not
 * accepted as a measurement record. A function hands its German pattern, the language and its
 * values to Fill, which looks the pattern up and only then fills the numbered places. Messages
 * about one setting get its name from FieldName in the same language, while several record
 * messages start with a location such as RecordWhereLine returns. Values are bound to places by
 * position alone, so their order in the braces must follow the numbers in the pattern.
 */
#include "lab/scan_texts.h"

#include <initializer_list>

#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora::texts {
namespace {

// Takes a pattern already in the reader's language. The views in the list may point to temporaries
// such as std::to_string results: these live until the caller's return expression ends, and by
// then the filled text is a string of its own.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillPattern(pattern, values);
}

// A message in the language: its pattern (the catalogue's German msgid)
// looked up, {0}, {1}, ... filled with the values.
std::string Fill(std::string_view msgid, Language language, std::initializer_list<std::string_view> values) {
  // The lookup needs the pattern with its places still open, because that is the msgid; a filled
  // sentence would no longer be the key.
  return Fill(Text(language, msgid), values);
}

// The name comes with its article and a capital letter because the patterns open with it: GateTime
// in kNotANumber gives "Die Torzeit ist keine Zahl."
std::string_view FieldName(ScanField field, Language language) {
  switch (field) {
    case ScanField::From: return Text(language, Msg("Der Anfang der Messung"));
    case ScanField::To: return Text(language, Msg("Das Ende der Messung"));
    case ScanField::Step: return Text(language, Msg("Die Schrittweite"));
    case ScanField::Angle: return Text(language, Msg("Der Kristallwinkel"));
    case ScanField::GateTime: return Text(language, Msg("Die Torzeit"));
  }
  // Reached only by a value outside the enumerators. Without a default label a compiler can warn
  // when a new ScanField has no case.
  return "";
}

// These constants hold msgids, not translations, as the language is known only at the call. A
// change to the German wording changes the lookup key, so the catalogue entry has to change with
// it.
constexpr std::string_view kNotANumber = Msg("{0} ist keine Zahl.");
constexpr std::string_view kOffGrid = Msg("{0} ({1}) ist kein Vielfaches von {2}.");
constexpr std::string_view kOutOfRange = Msg("{0} ({1}) liegt außerhalb des einstellbaren Bereichs von {2} bis {3}.");
constexpr std::string_view kOutOfReach =
    Msg("{0} ({1}) liegt außerhalb der Winkel, die das Goniometer erreicht: {2} bis {3}.");
// The adjacent literals join into one msgid, so the blank before the closing quote belongs to the
// key and keeps "vom" and "kleineren" apart.
constexpr std::string_view kFromAboveTo =
    Msg("Der Anfang der Messung ({0}) liegt über ihrem Ende ({1}): gemessen wird vom "
        "kleineren zum größeren Wert.");
constexpr std::string_view kStepNotPositive = Msg("Die Schrittweite ({0}) muss größer als 0 sein.");
// From 3 to 22 in steps of 0.2 makes 95 whole steps; in steps of 0.3 it would be 63.3, the case
// this sentence describes.
constexpr std::string_view kNotWholeSteps =
    Msg("Von {0} bis {1} sind es keine ganzen Schritte von {2}: das Ende muss auf einem "
        "Schritt liegen.");
constexpr std::string_view kNeedsFilter =
    Msg("Eine Messung über der Foliendicke braucht die Folie im Strahl: bitte den Filter "
        "einschalten.");
// With foil steps of 0.01 mm, 5.05 mm is 505 steps: above 500 and no multiple of 10. Here {1}
// would be 5 mm and {2} 0.1 mm.
constexpr std::string_view kNotSettable =
    Msg("Die Foliendicke {0} lässt sich nicht einstellen: über {1} nur in Schritten von "
        "{2} (X10).");
constexpr std::string_view kStateOutOfRange =
    Msg("Die Einstellungen des Geräts liegen außerhalb der Bereiche seiner Regler.");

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

std::string RecordWhereLine(std::string_view fileName, int line, Language language) {
  return Fill(Msg("{0}, Zeile {1}"), language, {fileName, std::to_string(line)});
}

std::string RecordTooLarge(std::string_view fileName, Language language) {
  return Fill(Msg("{0}: Die Datei ist zu groß für ein Messprotokoll."), language, {fileName});
}

std::string RecordNotARecord(std::string_view fileName, std::string_view germanFirstLine,
                             std::string_view englishFirstLine, Language language) {
  return Fill(Msg("{0}: Die Datei ist kein Velmora-Messprotokoll: ihre erste Zeile lautet nicht „{1}“ oder „{2}“."),
              language, {fileName, germanFirstLine, englishFirstLine});
}

std::string RecordUnknownVersion(std::string_view fileName, std::string_view version, Language language) {
  return Fill(Msg("{0}: Das Messprotokoll hat die Version {1}, die diese Velmora-Version nicht lesen kann."), language,
              {fileName, version});
}

std::string RecordExpectedField(std::string_view where, std::string_view key, Language language) {
  return Fill(Msg("{0}: Hier wird die Angabe „{1}“ erwartet."), language, {where, key});
}

// The pattern reads {2} before {1}, but the values stay in parameter order: key "Filter" and value
// "x" give „x“ ist keine gültige Angabe für „Filter“. A translation may order the places
// differently without a change here.
std::string RecordBadValue(std::string_view where, std::string_view key, std::string_view value,
                           std::string_view accepted, Language language) {
  return Fill(Msg("{0}: „{2}“ ist keine gültige Angabe für „{1}“ (möglich: {3})."), language,
              {where, key, value, accepted});
}

// Gives a phrase without a full stop, which fits the `accepted` place of RecordBadValue. For steps
// of 0.01 mm it reads 0 mm … 5 mm in steps of 0.01 mm, then up to 50 mm in steps of 0.1 mm.
std::string FoilThicknessChoices(std::string_view min, std::string_view plainMost, std::string_view most,
                                 std::string_view fineStep, std::string_view coarseStep, Language language) {
  return Fill(Msg("{0} … {1} in Schritten von {3}, darüber bis {2} in Schritten von {4}"), language,
              {min, plainMost, most, fineStep, coarseStep});
}

std::string RecordBadDate(std::string_view where, Language language) {
  return Fill(
      Msg("{0}: Das Datum darf weder Trennzeichen (; oder ,) noch Anführungszeichen oder Steuerzeichen enthalten."),
      language, {where});
}

// `reason` follows a full stop and is inserted untranslated, so it must be a whole sentence
// already in `language`, as the Scan texts above are.
std::string RecordSettingsRefused(std::string_view fileName, std::string_view reason, Language language) {
  return Fill(Msg("{0}: Die Einstellungen der Messung sind ungültig. {1}"), language, {fileName, reason});
}

std::string RecordExpectedBlankLine(std::string_view where, Language language) {
  return Fill(Msg("{0}: Hier wird die Leerzeile vor der Tabelle erwartet."), language, {where});
}

std::string RecordExpectedHeader(std::string_view where, std::string_view header, Language language) {
  return Fill(Msg("{0}: Hier wird die Kopfzeile der Tabelle erwartet: „{1}“."), language, {where, header});
}

std::string RecordFieldCount(std::string_view where, int found, int expected, Language language) {
  return Fill(Msg("{0}: Die Zeile hat {1} Felder statt {2}."), language,
              {where, std::to_string(found), std::to_string(expected)});
}

std::string RecordBadCell(std::string_view where, std::string_view column, std::string_view found,
                          std::string_view expected, Language language) {
  return Fill(Msg("{0}: In der Spalte „{1}“ steht „{2}“, die Messung ergibt dort {3}."), language,
              {where, column, found, expected});
}

std::string RecordBadCount(std::string_view where, std::string_view found, Language language) {
  return Fill(Msg("{0}: „{1}“ ist keine Anzahl von Impulsen."), language, {where, found});
}

// Names the file and no line, since the rows it reports are absent and have no line to point to.
std::string RecordTooFewRows(std::string_view fileName, int found, int expected, Language language) {
  return Fill(Msg("{0}: Die Tabelle hat {1} Zeilen, die Einstellungen der Messung ergeben {2}."), language,
              {fileName, std::to_string(found), std::to_string(expected)});
}

std::string RecordTrailingText(std::string_view where, Language language) {
  return Fill(Msg("{0}: Nach der letzten Zeile der Messung folgt noch Text."), language, {where});
}

}  // namespace velmora::texts
