#include "form/evaluation_texts.h"

#include <cassert>
#include <initializer_list>

#include "engine/text_pattern.h"

namespace velmora::form::texts {
namespace {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillPattern(pattern, values);
}

// One text per evaluation, in the order of EvaluationKind.
struct KindTexts {
  std::string_view name;
  std::string_view fileWord;
  std::string_view xTitle;
  std::string_view yTitle;
  std::string_view series[3];
  std::string_view fitLine;
  std::string_view columns;
};

constexpr KindTexts kKindTexts[] = {
    {"Duane–Hunt",
     "duane-hunt",
     "1/U (1/kV)",
     "λmin (pm)",
     {"λmin"},
     "Ausgleichsgerade λmin = a/U + b",
     "Messung\tPunkt\tvon (°)\tbis (°)\tλmin (pm)\tσ (pm)\tErgebnis"},
    {"Isochromate",
     "isochromate",
     "1/λ (1/nm)",
     "U₀ (kV)",
     {"U₀"},
     "U₀ = hc/(eλ) mit dem Literaturwert von h",
     "Messung\tPunkt\tvon (kV)\tbis (kV)\tU₀ (V)\tσ (V)\tErgebnis"},
    {"Moseley (Linien)",
     "moseley-linien",
     "Ordnungszahl Z",
     "√E (√eV)",
     {"Kα", "Kβ"},
     "Ausgleichsgeraden",
     "Messung\tPunkt\tvon (°)\tbis (°)\tϑ (°)\tσ (°)\tE (eV)\tσ E (eV)\tErgebnis"},
    {"Moseley (Kanten)",
     "moseley-kanten",
     "Ordnungszahl Z",
     "√E (√eV)",
     {"", "", "K-Kante"},
     "Ausgleichsgerade",
     "Messung\tPunkt\tvon (°)\tbis (°)\tϑ (°)\tσ (°)\tE (eV)\tσ E (eV)\tErgebnis"},
    {"Gitterkonstante",
     "gitterkonstante",
     "n·λ (pm)",
     "sin ϑ",
     {"Kα, Kβ"},
     "sin ϑ = nλ/(2d)",
     "Messung\tPunkt\tvon (°)\tbis (°)\tϑ (°)\tσ (°)\tErgebnis"},
    {"Schwächungsgesetz",
     "schwaechung",
     "Foliendicke d (mm)",
     "Zählrate R (1/s)",
     {"R"},
     "R = R₀·e^(−μd) + Untergrund",
     "Messung\tPunkt\tvon (mm)\tbis (mm)\tμ (1/m)\tσ (1/m)\tErgebnis"},
};

const KindTexts& Of(EvaluationKind kind) { return kKindTexts[static_cast<int>(kind)]; }

}  // namespace

std::string_view EvaluationName(EvaluationKind kind) { return Of(kind).name; }
std::string EvaluatedScanName(int number) { return Fill("Messung {0}", {std::to_string(number)}); }

std::string_view ResultXTitle(EvaluationKind kind) { return Of(kind).xTitle; }
std::string_view ResultYTitle(EvaluationKind kind) { return Of(kind).yTitle; }
std::string_view SeriesName(EvaluationKind kind, int series) {
  assert(series >= 0 && series < 3 && "a series of the chart");
  return Of(kind).series[series];
}
std::string_view FitLineName(EvaluationKind kind) { return Of(kind).fitLine; }
std::string_view NoPointsChart() { return "keine Messpunkte"; }

std::string_view TableHeadScan() { return "Messung"; }
std::string_view TableHeadPoint() { return "Punkt"; }
std::string_view TableHeadRange() { return "Bereich"; }
std::string_view TableHeadValue() { return "Wert"; }
std::string RangeText(std::string_view from, std::string_view to, std::string_view unit) {
  return Fill(unit == "°" ? "{0} … {1}{2}" : "{0} … {1} {2}", {from, to, unit});
}
std::string_view ChangedMark() { return " (geändert)"; }

std::string NoSuitableScans(EvaluationKind kind) {
  switch (kind) {
    case EvaluationKind::Isochromat: return "Für eine Isochromate fehlt eine Messung der Anodenspannung.";
    case EvaluationKind::AbsorptionLaw: return "Für das Schwächungsgesetz fehlt eine Messung der Foliendicke.";
    default: break;
  }
  return Fill("Für „{0}“ fehlen Messungen des Bragg-Winkels.", {EvaluationName(kind)});
}
std::string_view RangeNotANumber() { return "Der Bereich ist keine Zahl."; }
std::string RangeOutsideScan(std::string_view from, std::string_view to, std::string_view unit) {
  return Fill("Der Bereich muss innerhalb der Messung liegen: {0}.", {RangeText(from, to, unit)});
}
std::string_view RangeReversed() { return "Der Anfang des Bereichs muss vor seinem Ende liegen."; }
std::string_view NoRowChosen() { return "Keine Zeile der Tabelle gewählt."; }
std::string_view ReportCopied() { return "Tabelle und Ergebnis sind in der Zwischenablage."; }

std::string_view ReportFirstLine() { return "Velmora Auswertung;Version 1"; }
std::string_view ReportKindField() { return "Auswertung"; }
std::string_view ReportPointsHeading() { return "Messpunkte"; }
std::string_view ReportResultHeading() { return "Ergebnis"; }
std::string_view ReportScansHeading() { return "Messungen"; }
std::string_view ReportColumns(EvaluationKind kind) { return Of(kind).columns; }
std::string ReportFileName(EvaluationKind kind) { return Fill("velmora-auswertung-{0}.csv", {Of(kind).fileWord}); }
std::string ResultChartFileName(EvaluationKind kind) { return Fill("velmora-auswertung-{0}.png", {Of(kind).fileWord}); }

}  // namespace velmora::form::texts
