#include "form/evaluation_texts.h"

#include <cassert>
#include <initializer_list>

#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora::form::texts {
namespace {

// The pattern (a msgid) in the language, its places filled.
std::string Fill(Language language, std::string_view msgid, std::initializer_list<std::string_view> values) {
  return FillPattern(Text(language, msgid), values);
}

// One text per evaluation, in the order of EvaluationKind; the ones
// without words (formulas, symbols, "duane-hunt") are alike in every
// language.
struct KindTexts {
  std::string_view name;
  std::string_view fileWord;
  std::string_view xTitle;
  std::string_view yTitle;
  std::string_view series[4];
  std::string_view fitLine;
  std::string_view columns;
};

constexpr KindTexts kKindTexts[] = {
    {Msg("Duane–Hunt"),
     "duane-hunt",
     "1/U (1/kV)",
     "λmin (pm)",
     {"λmin"},
     Msg("Ausgleichsgerade λmin = a/U + b"),
     Msg("Messung\tPunkt\tvon (°)\tbis (°)\tλmin (pm)\tσ (pm)\tErgebnis")},
    {Msg("Isochromate"),
     Msg("isochromate"),
     "1/λ (1/nm)",
     "U₀ (kV)",
     {"U₀"},
     Msg("U₀ = hc/(eλ) mit dem Literaturwert von h"),
     Msg("Messung\tPunkt\tvon (kV)\tbis (kV)\tU₀ (V)\tσ (V)\tErgebnis")},
    {Msg("Moseley (Linien)"),
     Msg("moseley-linien"),
     Msg("Ordnungszahl Z"),
     "√E (√eV)",
     {Msg("Kα"), Msg("Kβ")},
     Msg("Ausgleichsgeraden"),
     Msg("Messung\tPunkt\tvon (°)\tbis (°)\tϑ (°)\tσ (°)\tE (eV)\tσ E (eV)\tErgebnis")},
    {Msg("Moseley (Kanten)"),
     Msg("moseley-kanten"),
     Msg("Ordnungszahl Z"),
     "√E (√eV)",
     {"", "", Msg("K-Kante"), Msg("L3-Kante")},
     Msg("Ausgleichsgerade"),
     Msg("Messung\tPunkt\tvon (°)\tbis (°)\tϑ (°)\tσ (°)\tE (eV)\tσ E (eV)\tErgebnis")},
    {Msg("Gitterkonstante"),
     Msg("gitterkonstante"),
     "n·λ (pm)",
     "sin ϑ",
     {"Kα, Kβ"},
     "sin ϑ = nλ/(2d)",
     Msg("Messung\tPunkt\tvon (°)\tbis (°)\tϑ (°)\tσ (°)\tErgebnis")},
    {Msg("Schwächungsgesetz"),
     Msg("schwaechung"),
     Msg("Foliendicke d (mm)"),
     Msg("Zählrate R (1/s)"),
     {"R"},
     Msg("R = R₀·e^(−μd) + Untergrund"),
     Msg("Messung\tPunkt\tvon (mm)\tbis (mm)\tμ (1/m)\tσ (1/m)\tErgebnis")},
};

const KindTexts& Of(EvaluationKind kind) { return kKindTexts[static_cast<int>(kind)]; }

}  // namespace

std::string_view EvaluationName(Language language, EvaluationKind kind) { return Text(language, Of(kind).name); }

std::string EvaluatedScanName(Language language, int number) {
  return Fill(language, Msg("Messung {0}"), {std::to_string(number)});
}

std::string_view ResultXTitle(Language language, EvaluationKind kind) { return Text(language, Of(kind).xTitle); }
std::string_view ResultYTitle(Language language, EvaluationKind kind) { return Text(language, Of(kind).yTitle); }

std::string_view SeriesName(Language language, EvaluationKind kind, int series) {
  assert(series >= 0 && series < 4 && "a series of the chart");
  return Text(language, Of(kind).series[series]);
}

std::string_view FitLineName(Language language, EvaluationKind kind) { return Text(language, Of(kind).fitLine); }
std::string_view NoPointsChart(Language language) { return Text(language, Msg("keine Messpunkte")); }

std::string_view TableHeadScan(Language language) { return Text(language, Msg("Messung")); }
std::string_view TableHeadPoint(Language language) { return Text(language, Msg("Punkt")); }
std::string_view TableHeadRange(Language language) { return Text(language, Msg("Bereich")); }
std::string_view TableHeadValue(Language language) { return Text(language, Msg("Wert")); }

std::string RangeText(std::string_view from, std::string_view to, std::string_view unit) {
  return FillPattern(unit == "°" ? "{0} … {1}{2}" : "{0} … {1} {2}", {from, to, unit});
}

std::string_view ChangedMark(Language language) { return Text(language, Msg(" (geändert)")); }

std::string NoSuitableScans(Language language, EvaluationKind kind) {
  switch (kind) {
    case EvaluationKind::Isochromat:
      return std::string(Text(language, Msg("Für eine Isochromate fehlt eine Messung der Anodenspannung.")));
    case EvaluationKind::AbsorptionLaw:
      return std::string(Text(language, Msg("Für das Schwächungsgesetz fehlt eine Messung der Foliendicke.")));
    default: break;
  }
  return Fill(language, Msg("Für „{0}“ fehlen Messungen des Bragg-Winkels."), {EvaluationName(language, kind)});
}

std::string_view RangeNotANumber(Language language) { return Text(language, Msg("Der Bereich ist keine Zahl.")); }

std::string RangeOutsideScan(Language language, std::string_view from, std::string_view to, std::string_view unit) {
  return Fill(language, Msg("Der Bereich muss innerhalb der Messung liegen: {0}."), {RangeText(from, to, unit)});
}

std::string_view RangeReversed(Language language) {
  return Text(language, Msg("Der Anfang des Bereichs muss vor seinem Ende liegen."));
}

std::string_view NoRowChosen(Language language) { return Text(language, Msg("Keine Zeile der Tabelle gewählt.")); }

std::string_view ReportCopied(Language language) {
  return Text(language, Msg("Tabelle und Ergebnis sind in der Zwischenablage."));
}

std::string_view ReportName(Language language) { return Text(language, Msg("Velmora Auswertung")); }
std::string_view ReportKindField(Language language) { return Text(language, Msg("Auswertung")); }
std::string_view ReportPointsHeading(Language language) { return Text(language, Msg("Messpunkte")); }
std::string_view ReportResultHeading(Language language) { return Text(language, Msg("Ergebnis")); }
std::string_view ReportScansHeading(Language language) { return Text(language, Msg("Messungen")); }
std::string_view ReportColumns(Language language, EvaluationKind kind) { return Text(language, Of(kind).columns); }

std::string ReportFileName(Language language, EvaluationKind kind) {
  return Fill(language, Msg("velmora-auswertung-{0}.csv"), {Text(language, Of(kind).fileWord)});
}

std::string ResultChartFileName(Language language, EvaluationKind kind) {
  return Fill(language, Msg("velmora-auswertung-{0}.png"), {Text(language, Of(kind).fileWord)});
}

}  // namespace velmora::form::texts
