#include "form/station_texts.h"

#include <cassert>
#include <cmath>
#include <initializer_list>

#include "engine/text_pattern.h"

#include "engine/csv_dialect.h"

namespace velmora::form::texts {
namespace {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillPattern(pattern, values);
}

std::string N(int value) { return std::to_string(value); }

}  // namespace

std::string_view UnitOf(ScanKind kind) {
  switch (kind) {
    case ScanKind::Angle: return "°";
    case ScanKind::Voltage: return "kV";
    case ScanKind::Current: return "mA";
    case ScanKind::Thickness: return "mm";
  }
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

std::string_view XTitleOf(ScanKind kind) {
  switch (kind) {
    case ScanKind::Angle: return "Bragg-Winkel β (°)";
    case ScanKind::Voltage: return "Anodenspannung U (kV)";
    case ScanKind::Current: return "Röhrenstrom I (mA)";
    case ScanKind::Thickness: return "Foliendicke d (mm)";
  }
  return "";
}

std::string_view RateTitle() { return "Zählrate R (1/s)"; }
std::string_view TransmissionTitle() { return "Transmission T"; }
std::string_view EmptyChart() { return "Noch keine Messung gezeigt."; }

std::string Duration(double seconds) {
  if (seconds < 60) {
    // Tenths where the gate times give them, else whole seconds.
    const auto tenths = static_cast<long long>(std::llround(seconds * 10));
    return FormatFixedUnits(tenths % 10 == 0 ? tenths / 10 : tenths, tenths % 10 == 0 ? 0 : 1, kDecimal) + " s";
  }
  const auto whole = static_cast<long long>(std::llround(seconds));
  if (whole < 3600) return Fill("{0} min {1} s", {std::to_string(whole / 60), std::to_string(whole % 60)});
  return Fill("{0} h {1} min", {std::to_string(whole / 3600), std::to_string(whole / 60 % 60)});
}

std::string Summary(int rows, std::string_view duration) {
  if (rows == 1) return Fill("1 Punkt, Messzeit {0}", {duration});
  return Fill("{0} Punkte, Messzeit {1}", {N(rows), duration});
}

std::string SummaryAtSpeed(std::string_view speed, std::string_view duration) {
  return Fill("; bei {0}: {1}", {speed, duration});
}

std::string_view SummaryInstant() { return "; sofort gemessen"; }

std::string_view SpeedName(int index) {
  constexpr std::string_view kNames[] = {"1×", "10×", "100×", "sofort"};
  assert(index >= 0 && index < 4 && "one of the four speeds");
  return kNames[index];
}

std::string_view Ready() { return "bereit"; }

std::string Remaining(std::string_view duration, int measured, int rows) {
  return Fill("{0} von {1} Punkten, noch {2}", {N(measured), N(rows), duration});
}

std::string Finished(int number, int rows) { return Fill("Messung {0} fertig: {1} Punkte.", {N(number), N(rows)}); }

std::string Stopped(int number, int measured, int rows) {
  return Fill("Messung {0} gestoppt: {1} von {2} Punkten gemessen.", {N(number), N(measured), N(rows)});
}

std::string EndedBy(int number, std::string_view what, int measured, int rows) {
  return Fill("Messung {0} beendet, denn im Hauptfenster wurde {1} ({2} von {3} Punkten gemessen).",
              {N(number), what, N(measured), N(rows)});
}

std::string_view StoppedBeforeFirstPoint() { return "Messung abgebrochen, noch bevor ein Punkt gemessen war."; }

std::string_view ChangeOfAnode() { return "die Anode geändert"; }
std::string_view ChangeOfCrystal() { return "der Kristall gewechselt"; }
std::string_view ChangeOfVoltage() { return "die Anodenspannung verstellt"; }
std::string_view ChangeOfCurrent() { return "der Röhrenstrom verstellt"; }
std::string_view ChangeOfFilter() { return "der Filter verändert"; }

std::string SeedNotValid(std::string_view text) {
  return Fill("Der Startwert ({0}) ist keine ganze Zahl von 0 bis 4294967295.", {text});
}

std::string_view AlreadyRunning() { return "Es läuft schon eine Messung; „Stopp“ beendet sie."; }
std::string_view NoneSelected() { return "Keine Messung ausgewählt: bitte eine in der Liste anklicken."; }

std::string ListFull(int most) {
  return Fill("Die Liste ist voll (höchstens {0} Messungen): bitte erst Messungen löschen.", {N(most)});
}

std::string TooManyShown(int most) {
  return Fill("Es werden schon {0} Messungen gezeigt: bitte erst eine ausblenden.", {N(most)});
}

std::string HiddenToMakeRoom(int number, int most) {
  return Fill("Höchstens {0} Messungen zugleich: Messung {1} ausgeblendet.", {N(most), N(number)});
}

std::string StillRunning(int number) { return Fill("Messung {0} läuft noch; „Stopp“ beendet sie.", {N(number)}); }
std::string Deleted(int number) { return Fill("Messung {0} gelöscht.", {N(number)}); }

std::string DeletedWithDerived(int number, std::string_view derived) {
  return Fill("Messung {0} gelöscht, mit der aus ihr berechneten Transmission {1}.", {N(number), derived});
}

std::string_view DeletedAll() { return "Alle Messungen gelöscht."; }

std::string TransmissionMade(int number, int filtered, int open) {
  return Fill("Messung {0}: die Transmission aus Messung {1} (mit Filter) und Messung {2} (ohne).",
              {N(number), N(filtered), N(open)});
}

std::string TransmissionNeedsCounts(int number) {
  return Fill("Messung {0} ist selbst berechnet: bitte eine gemessene Messung auswählen.", {N(number)});
}

std::string_view TransmissionNotOfThickness() {
  return "Eine Messung über der Foliendicke hat die Folie immer im Strahl: ihre Transmission gibt sie selbst.";
}

std::string TransmissionWithoutPartner(int number, bool filterOn) {
  return Fill(
      "Zu Messung {0} fehlt die Messung {1} Filter mit sonst gleichen Einstellungen (Anode, Kristall, Spannung, "
      "Strom, Schritte).",
      {N(number), filterOn ? "ohne" : "mit"});
}

std::string TransmissionWithoutCounts(int filtered, int open) {
  return Fill("Messung {0} zählte ohne Filter bei keinem Schritt einen Impuls: keine Transmission zu Messung {1}.",
              {N(open), N(filtered)});
}

std::string DerivedNotSaved(int number, int filtered, int open) {
  return Fill("Messung {0} ist berechnet; ihre Messprotokolle sind die der Messungen {1} und {2}.",
              {N(number), N(filtered), N(open)});
}

std::string_view NothingToSave() { return "Es gibt noch keine Messung zu speichern."; }
std::string Saved(std::string_view file) { return Fill("Gespeichert: {0}", {file}); }
std::string NotSaved(std::string_view file) { return Fill("Die Datei konnte nicht gespeichert werden: {0}", {file}); }

std::string Opened(std::string_view file, std::string_view numbers) {
  return Fill("{0} geöffnet: Messung {1}.", {file, numbers});
}

std::string StoredScanUnreadable(std::string_view problem) {
  return Fill("Eine gespeicherte Messung ließ sich nicht lesen: {0}", {problem});
}

std::string CountingScanLine(int number, std::string_view apparatus, ScanKind kind, std::string_view from,
                             std::string_view to, std::string_view angle) {
  if (kind == ScanKind::Angle) {
    return Fill("{0}  {1}, β {2}–{3}°", {N(number), apparatus, from, to});
  }
  return Fill("{0}  {1}, {2} {3}–{4} {5} bei {6}°",
              {N(number), apparatus, SymbolOf(kind), from, to, UnitOf(kind), angle});
}

std::string TransmissionLine(int number, std::string_view foil, int filtered, int open) {
  return Fill("{0}  T {1} ({2}/{3})", {N(number), foil, N(filtered), N(open)});
}

std::string_view RunningMark() { return " …"; }

std::string DetailsMeasured(int number, std::string_view date) {
  return Fill("Messung {0}, gemessen am {1}", {N(number), date});
}

std::string DetailsOpened(int number, std::string_view file) {
  return Fill("Messung {0}, geöffnet aus {1}", {N(number), file});
}

std::string DetailsApparatus(std::string_view anode, std::string_view kV, std::string_view mA, std::string_view crystal,
                             std::string_view filter) {
  return Fill("{0}-Anode, {1} kV, {2} mA, {3}, {4}", {anode, kV, mA, crystal, filter});
}

std::string DetailsFilter(std::string_view material, std::string_view mm, bool plusTwoMmAluminium) {
  return Fill(plusTwoMmAluminium ? "Filter {0} {1} mm + 2 mm Al" : "Filter {0} {1} mm", {material, mm});
}

std::string_view DetailsNoFilter() { return "ohne Filter"; }

std::string DetailsRange(ScanKind kind, std::string_view from, std::string_view to, std::string_view step,
                         std::string_view angle) {
  // The degree sign follows its number; other units after a space.
  const std::string unit = kind == ScanKind::Angle ? std::string(UnitOf(kind)) : " " + std::string(UnitOf(kind));
  std::string range = Fill("{0} von {1}{4} bis {2}{4} in Schritten von {3}{4}", {SymbolOf(kind), from, to, step, unit});
  if (kind != ScanKind::Angle) range += Fill(", Kristall bei {0}°", {angle});
  return range;
}

std::string DetailsCounter(std::string_view gate, bool deadTime, std::string_view seed, int rows, int planned) {
  const std::string points =
      rows == planned ? Fill("{0} Punkte", {N(rows)}) : Fill("{0} von {1} Punkten", {N(rows), N(planned)});
  return Fill("Torzeit {0} s, Totzeit {1}, Startwert {2}; {3}", {gate, deadTime ? "100 µs" : "aus", seed, points});
}

std::string DetailsTransmission(int number, int filtered, int open, int rows) {
  return Fill("Messung {0}: Transmission T = R({1}) / R({2}), {3} Punkte", {N(number), N(filtered), N(open), N(rows)});
}

std::string RecordFileName(int number, std::string_view anode, std::string_view kV) {
  return Fill("velmora-messung-{0}-{1}-{2}kV.csv", {N(number), anode, kV});
}

std::string_view AllRecordsFileName() { return "velmora-messungen.csv"; }

std::string ChartFileName(int number) {
  return number > 0 ? Fill("velmora-grafik-{0}.png", {N(number)}) : std::string("velmora-grafik.png");
}

}  // namespace velmora::form::texts
