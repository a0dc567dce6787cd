/*
 * Builds the station's texts from German patterns, which serve as the keys of the catalogue. Most
 * functions hand their msgid to Text, or to Fill, which looks it up and then puts the values into
 * its numbered places. Patterns made only of symbols and units go straight to FillPattern and read
 * the same in each language. Nothing is stored between calls. Apart from durations and whole
 * numbers, values are put in as the caller formatted them, so the separator has to be right
 * beforehand.
 */
#include "form/station_texts.h"

#include <cassert>
#include <cmath>
#include <initializer_list>

#include "text/csv_dialect.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora::form::texts {
namespace {

// The pattern (a msgid) in the language, its places filled.
std::string Fill(Language language, std::string_view msgid, std::initializer_list<std::string_view> values) {
  // The lookup comes before the filling: the catalogue knows the bare pattern, not the finished
  // sentence. As the places are numbered, a translation may use them in another order.
  return FillPattern(Text(language, msgid), values);
}

// The string made here is a temporary that lives until the end of the calling expression, long
// enough for the views handed to Fill. Such a view must not be kept beyond that.
std::string N(int value) { return std::to_string(value); }

}  // namespace

std::string_view UnitOf(ScanKind kind) {
  switch (kind) {
    case ScanKind::Angle: return "°";
    case ScanKind::Voltage: return "kV";
    case ScanKind::Current: return "mA";
    case ScanKind::Thickness: return "mm";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new kind is not handled.
  return "";
}

std::string_view SymbolOf(ScanKind kind) {
  switch (kind) {
    case ScanKind::Angle: return "β";
    case ScanKind::Voltage: return "U";
    case ScanKind::Current: return "I";
    case ScanKind::Thickness: return "d";
  }
  return "";
}

// The titles contain the symbol and the unit as part of the translated text, so a change in
// SymbolOf or UnitOf has to be repeated here.
std::string_view XTitleOf(Language language, ScanKind kind) {
  switch (kind) {
    case ScanKind::Angle: return Text(language, Msg("Bragg-Winkel β (°)"));
    case ScanKind::Voltage: return Text(language, Msg("Anodenspannung U (kV)"));
    case ScanKind::Current: return Text(language, Msg("Röhrenstrom I (mA)"));
    case ScanKind::Thickness: return Text(language, Msg("Foliendicke d (mm)"));
  }
  return "";
}

std::string_view RateTitle(Language language) { return Text(language, Msg("Zählrate R (1/s)")); }
std::string_view TransmissionTitle(Language language) { return Text(language, Msg("Transmission T")); }
std::string_view EmptyChart(Language language) { return Text(language, Msg("Noch keine Messung gezeigt.")); }

std::string Duration(Language language, double seconds) {
  if (seconds < 60) {
    // Tenths where the gate times give them, else whole seconds.
    const auto tenths = static_cast<long long>(std::llround(seconds * 10));
    // 9.6 s is 96 tenths and is written with one decimal, as "9,6 s" in German; 48 s is 480
    // tenths, which divide evenly, and becomes "48 s" without a decimal.
    return FormatFixedUnits(tenths % 10 == 0 ? tenths / 10 : tenths, tenths % 10 == 0 ? 0 : 1,
                            DecimalSeparator(language)) +
           " s";
  }
  const auto whole = static_cast<long long>(std::llround(seconds));
  // 480 s gives "8 min 0 s"; the zero seconds are kept.
  if (whole < 3600) return FillPattern("{0} min {1} s", {std::to_string(whole / 60), std::to_string(whole % 60)});
  // From an hour on the seconds are dropped, not rounded: 4800 s and 4859 s both are 80 whole
  // minutes and give "1 h 20 min".
  return FillPattern("{0} h {1} min", {std::to_string(whole / 3600), std::to_string(whole / 60 % 60)});
}

std::string Summary(Language language, int rows, std::string_view duration) {
  // The singular has a msgid of its own, because the noun changes and not just the number. Zero
  // rows take the plural.
  if (rows == 1) return Fill(language, Msg("1 Punkt, Messzeit {0}"), {duration});
  return Fill(language, Msg("{0} Punkte, Messzeit {1}"), {N(rows), duration});
}

// The text starts with its own semicolon and space, as SummaryInstant does, so it can be put
// directly behind a Summary.
std::string SummaryAtSpeed(Language language, std::string_view speed, std::string_view duration) {
  return Fill(language, Msg("; bei {0}: {1}"), {speed, duration});
}

std::string_view SummaryInstant(Language language) { return Text(language, Msg("; sofort gemessen")); }

std::string_view SpeedName(Language language, int index) {
  // The index runs from 0 to 3: the first three are factors that need no translation, the last is
  // a word from the catalogue. The array is local, but the returned views point at string literals
  // and stay valid.
  assert(index >= 0 && index < 4 && "one of the four speeds");
  constexpr std::string_view kFactors[] = {"1×", "10×", "100×"};
  return index < 3 ? kFactors[index] : Text(language, Msg("sofort"));
}

std::string_view Ready(Language language) { return Text(language, Msg("bereit")); }

std::string Remaining(Language language, std::string_view duration, int measured, int rows) {
  // The places follow the sentence, not the parameters: the duration is the second parameter after
  // the language but fills the last place.
  return Fill(language, Msg("{0} von {1} Punkten, noch {2}"), {N(measured), N(rows), duration});
}

std::string Finished(Language language, int number, int rows) {
  return Fill(language, Msg("Messung {0} fertig: {1} Punkte."), {N(number), N(rows)});
}

std::string Stopped(Language language, int number, int measured, int rows) {
  return Fill(language, Msg("Messung {0} gestoppt: {1} von {2} Punkten gemessen."), {N(number), N(measured), N(rows)});
}

// The sentence already contains "wurde", so what has to be a fragment that fits behind it. With
// "der Filter verändert" it reads "denn im Hauptfenster wurde der Filter verändert".
std::string EndedBy(Language language, int number, std::string_view what, int measured, int rows) {
  return Fill(language, Msg("Messung {0} beendet, denn im Hauptfenster wurde {1} ({2} von {3} Punkten gemessen)."),
              {N(number), what, N(measured), N(rows)});
}

std::string_view StoppedBeforeFirstPoint(Language language) {
  return Text(language, Msg("Messung abgebrochen, noch bevor ein Punkt gemessen war."));
}

// This fragment and the four after it are the ones made for EndedBy. They leave out "wurde", which
// would otherwise appear twice, and have no full stop.
std::string_view ChangeOfAnode(Language language) { return Text(language, Msg("die Anode geändert")); }
std::string_view ChangeOfCrystal(Language language) { return Text(language, Msg("der Kristall gewechselt")); }
std::string_view ChangeOfVoltage(Language language) { return Text(language, Msg("die Anodenspannung verstellt")); }
std::string_view ChangeOfCurrent(Language language) { return Text(language, Msg("der Röhrenstrom verstellt")); }
std::string_view ChangeOfFilter(Language language) { return Text(language, Msg("der Filter verändert")); }

std::string SeedNotValid(Language language, std::string_view text) {
  // The upper bound is 2^32 - 1, the largest unsigned 32-bit number. It is part of the msgid, so
  // another range of seeds needs a new msgid and new translations.
  return Fill(language, Msg("Der Startwert ({0}) ist keine ganze Zahl von 0 bis 4294967295."), {text});
}

std::string_view AlreadyRunning(Language language) {
  // The name of the action, „Stopp“, is quoted inside the msgid, here and in StillRunning; if the
  // action is renamed, both have to follow.
  return Text(language, Msg("Es läuft schon eine Messung; „Stopp“ beendet sie."));
}

std::string_view NoneSelected(Language language) {
  return Text(language, Msg("Keine Messung ausgewählt: bitte eine in der Liste anklicken."));
}

// The limit comes from the caller, so this text stays right when the limit changes.
std::string ListFull(Language language, int most) {
  return Fill(language, Msg("Die Liste ist voll (höchstens {0} Messungen): bitte erst Messungen löschen."), {N(most)});
}

std::string TooManyShown(Language language, int most) {
  return Fill(language, Msg("Es werden schon {0} Messungen gezeigt: bitte erst eine ausblenden."), {N(most)});
}

std::string HiddenToMakeRoom(Language language, int number, int most) {
  // The limit fills the first place and the scan's number the second, the reverse of the
  // parameters. Both are plain integers, so the compiler would not notice a swap.
  return Fill(language, Msg("Höchstens {0} Messungen zugleich: Messung {1} ausgeblendet."), {N(most), N(number)});
}

std::string StillRunning(Language language, int number) {
  return Fill(language, Msg("Messung {0} läuft noch; „Stopp“ beendet sie."), {N(number)});
}

std::string Deleted(Language language, int number) { return Fill(language, Msg("Messung {0} gelöscht."), {N(number)}); }

std::string DeletedWithDerived(Language language, int number, std::string_view derived) {
  return Fill(language, Msg("Messung {0} gelöscht, mit der aus ihr berechneten Transmission {1}."),
              {N(number), derived});
}

std::string_view DeletedAll(Language language) { return Text(language, Msg("Alle Messungen gelöscht.")); }

std::string TransmissionMade(Language language, int number, int filtered, int open) {
  return Fill(language, Msg("Messung {0}: die Transmission aus Messung {1} (mit Filter) und Messung {2} (ohne)."),
              {N(number), N(filtered), N(open)});
}

std::string TransmissionNeedsCounts(Language language, int number) {
  return Fill(language, Msg("Messung {0} ist selbst berechnet: bitte eine gemessene Messung auswählen."), {N(number)});
}

std::string_view TransmissionNotOfThickness(Language language) {
  return Text(language,
              Msg("Eine Messung über der Foliendicke hat die Folie immer im Strahl: ihre Transmission gibt sie "
                  "selbst."));
}

std::string TransmissionWithoutPartner(Language language, int number, bool filterOn) {
  // The partner of a scan with the filter is one without, and the other
  // way round.
  return Fill(language,
              filterOn ? Msg("Zu Messung {0} fehlt die Messung ohne Filter mit sonst gleichen Einstellungen (Anode, "
                             "Kristall, Spannung, Strom, Schritte).")
                       : Msg("Zu Messung {0} fehlt die Messung mit Filter mit sonst gleichen Einstellungen (Anode, "
                             "Kristall, Spannung, Strom, Schritte)."),
              {N(number)});
}

std::string TransmissionWithoutCounts(Language language, int filtered, int open) {
  // The unfiltered scan is named first here, although it is the last parameter. Its rate is the
  // divisor in T = R(filtered) / R(open), so without a single count in it no ratio can be formed.
  return Fill(language,
              Msg("Messung {0} zählte ohne Filter bei keinem Schritt einen Impuls: keine Transmission zu Messung {1}."),
              {N(open), N(filtered)});
}

std::string DerivedNotSaved(Language language, int number, int filtered, int open) {
  return Fill(language, Msg("Messung {0} ist berechnet; ihre Messprotokolle sind die der Messungen {1} und {2}."),
              {N(number), N(filtered), N(open)});
}

std::string_view NothingToSave(Language language) {
  return Text(language, Msg("Es gibt noch keine Messung zu speichern."));
}

std::string Saved(Language language, std::string_view file) { return Fill(language, Msg("Gespeichert: {0}"), {file}); }

std::string NotSaved(Language language, std::string_view file) {
  return Fill(language, Msg("Die Datei konnte nicht gespeichert werden: {0}"), {file});
}

std::string Opened(Language language, std::string_view file, std::string_view numbers) {
  // The numbers arrive as finished text and are put in unchanged, so any joining of several is up
  // to the caller.
  return Fill(language, Msg("{0} geöffnet: Messung {1}."), {file, numbers});
}

std::string StoredScanUnreadable(Language language, std::string_view problem) {
  return Fill(language, Msg("Eine gespeicherte Messung ließ sich nicht lesen: {0}"), {problem});
}

std::string CountingScanLine(Language language, int number, std::string_view apparatus, ScanKind kind,
                             std::string_view from, std::string_view to, std::string_view angle) {
  // In an angle scan the angle is the scanned quantity itself, so the angle parameter is not used:
  // "3  Mo, β 2,5–12°". The other kinds add the fixed crystal angle: "4  Mo, U 20–35 kV bei 7°".
  if (kind == ScanKind::Angle) {
    return FillPattern("{0}  {1}, β {2}–{3}°", {N(number), apparatus, from, to});
  }
  return Fill(language, Msg("{0}  {1}, {2} {3}–{4} {5} bei {6}°"),
              {N(number), apparatus, SymbolOf(kind), from, to, UnitOf(kind), angle});
}

// No language is needed, as the pattern holds only a symbol and punctuation. The brackets give the
// filtered scan before the open one, in the order of the ratio.
std::string TransmissionLine(int number, std::string_view foil, int filtered, int open) {
  return FillPattern("{0}  T {1} ({2}/{3})", {N(number), foil, N(filtered), N(open)});
}

// The leading space belongs to the mark, so it can be put directly behind a list line.
std::string_view RunningMark() { return " …"; }

std::string DetailsMeasured(Language language, int number, std::string_view date) {
  return Fill(language, Msg("Messung {0}, gemessen am {1}"), {N(number), date});
}

std::string DetailsOpened(Language language, int number, std::string_view file) {
  return Fill(language, Msg("Messung {0}, geöffnet aus {1}"), {N(number), file});
}

std::string ImportedScanLine(Language language, int number, std::string_view apparatus, std::string_view file) {
  return Fill(language, Msg("{0}  gemessen: {1}, {2}"), {N(number), apparatus, file});
}

std::string DetailsImported(Language language, int number, int rows) {
  return Fill(language, Msg("Messung {0}, {1} Messpunkte"), {N(number), N(rows)});
}

std::string DetailsModelBeside(Language language, std::string_view from, std::string_view to, std::string_view factor,
                               std::string_view background, std::string_view offset, std::string_view chiSquare,
                               int degreesOfFreedom) {
  // Chi square and the degrees of freedom stay an undivided fraction, such as "41,3/38", so that
  // both numbers can be read. Only the degrees of freedom are turned into text here.
  return Fill(language, Msg("Modell (β {0}–{1}°): a = {2}, b = {3}, δ = {4}, χ²/ndf = {5}/{6}"),
              {from, to, factor, background, offset, chiSquare, N(degreesOfFreedom)});
}

std::string DetailsErrorsScaled(Language language, std::string_view root) {
  // The caller passes the root already taken: for 90/40 = 2.25 it is 1.5.
  return Fill(language, Msg("σ mit √(χ²/ndf) = {0} vergrößert"), {root});
}

std::string ModelNotFitted(Language language, std::string_view from, std::string_view to, std::string_view why) {
  // The pattern sets the colon before the reason and the full stop after it, so the reason comes
  // without a full stop of its own.
  return Fill(language, Msg("Das Modell lässt sich über β {0}–{1}° nicht anpassen: {2}."), {from, to, why});
}

std::string ImportSeriesName(Language language, int series, std::string_view name, int rows) {
  // An unnamed column gets a pattern without quotation marks, as the other one would show an empty
  // pair. Series 2 named R0 with 121 rows reads "Reihe 2 „R0“, 121 Zeilen".
  if (name.empty()) return Fill(language, Msg("Reihe {0}, {1} Zeilen"), {N(series), N(rows)});
  return Fill(language, Msg("Reihe {0} „{1}“, {2} Zeilen"), {N(series), name, N(rows)});
}

std::string ImportCellNotAValue(Language language, std::string_view column, std::string_view text) {
  return Fill(language, Msg("{0}: „{1}“ ist keine Zahl über 0."), {column, text});
}

std::string DetailsApparatus(Language language, std::string_view anode, std::string_view kV, std::string_view mA,
                             std::string_view crystal, std::string_view filter) {
  return Fill(language, Msg("{0}-Anode, {1} kV, {2} mA, {3}, {4}"), {anode, kV, mA, crystal, filter});
}

std::string DetailsFilter(Language language, std::string_view material, std::string_view mm, bool plusTwoMmAluminium) {
  // The additional 2 mm of aluminium are fixed in the msgid; the flag only chooses whether they
  // are mentioned.
  return Fill(language, plusTwoMmAluminium ? Msg("Filter {0} {1} mm + 2 mm Al") : Msg("Filter {0} {1} mm"),
              {material, mm});
}

std::string_view DetailsNoFilter(Language language) { return Text(language, Msg("ohne Filter")); }

std::string DetailsRange(Language language, ScanKind kind, std::string_view from, std::string_view to,
                         std::string_view step, std::string_view angle) {
  // The degree sign follows its number; other units after a space.
  const std::string unit = kind == ScanKind::Angle ? std::string(UnitOf(kind)) : " " + std::string(UnitOf(kind));
  // The unit, with its space if it needs one, fills place {4} three times: "β von 2,5° bis 12° in
  // Schritten von 0,1°", but "U von 20 kV bis 35 kV in Schritten von 0,1 kV".
  std::string range =
      Fill(language, Msg("{0} von {1}{4} bis {2}{4} in Schritten von {3}{4}"), {SymbolOf(kind), from, to, step, unit});
  // For an angle scan the crystal has no single angle to report, so this part is left out and the
  // angle parameter ignored.
  if (kind != ScanKind::Angle) range += Fill(language, Msg(", Kristall bei {0}°"), {angle});
  return range;
}

std::string DetailsCounter(Language language, std::string_view gate, bool deadTime, std::string_view seed, int rows,
                           int planned) {
  // A scan with fewer rows than planned shows both numbers, such as "40 von 96 Punkten". This part
  // is finished first and then put as one value into the last place of the line below.
  const std::string points = rows == planned ? Fill(language, Msg("{0} Punkte"), {N(rows)})
                                             : Fill(language, Msg("{0} von {1} Punkten"), {N(rows), N(planned)});
  // The dead time of 100 µs is written in the msgid and not passed in, so it has to agree with the
  // one the counter uses.
  return Fill(language,
              deadTime ? Msg("Torzeit {0} s, Totzeit 100 µs, Startwert {1}; {2}")
                       : Msg("Torzeit {0} s, Totzeit aus, Startwert {1}; {2}"),
              {gate, seed, points});
}

std::string DetailsTransmission(Language language, int number, int filtered, int open, int rows) {
  return Fill(language, Msg("Messung {0}: Transmission T = R({1}) / R({2}), {3} Punkte"),
              {N(number), N(filtered), N(open), N(rows)});
}

std::string RecordFileName(Language language, int number, std::string_view anode, std::string_view kV) {
  // File names come from the catalogue too and can differ by language. The values go in as given:
  // number 3, anode "Mo" and "35" end in "3-Mo-35kV.csv".
  return Fill(language, Msg("velmora-messung-{0}-{1}-{2}kV.csv"), {N(number), anode, kV});
}

std::string_view AllRecordsFileName(Language language) { return Text(language, Msg("velmora-messungen.csv")); }

std::string ChartFileName(Language language, int number) {
  // Numbers of zero or below stand for no particular scan and give the general name without a
  // number.
  return number > 0 ? Fill(language, Msg("velmora-grafik-{0}.png"), {N(number)})
                    : std::string(Text(language, Msg("velmora-grafik.png")));
}

}  // namespace velmora::form::texts
