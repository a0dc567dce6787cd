#pragma once
// Every text of the station's evaluation ("Auswertung") that is not a
// caption of the layout table or a line of the evaluation itself
// (lab/evaluation_text.h): the evaluations' names, the charts' titles,
// the table's headings, the messages and the report file's fields, in the
// language asked for. The German texts are the catalogue's msgids
// (text/text_catalogue.h); the patterns carry numbered places ({0}, {1},
// ...) for values that arrive formatted.

#include <string>
#include <string_view>

#include "lab/evaluation_kind.h"
#include "text/language.h"

namespace velmora::form::texts {

// The evaluations in the order they are offered, and their names there.
inline constexpr EvaluationKind kEvaluationKinds[] = {
    EvaluationKind::DuaneHunt,    EvaluationKind::Isochromat,     EvaluationKind::MoseleyLines,
    EvaluationKind::MoseleyEdges, EvaluationKind::LatticeSpacing, EvaluationKind::AbsorptionLaw,
};
std::string_view EvaluationName(Language language, EvaluationKind kind);  // "Duane–Hunt", "Isochromate", ...

// The name of a session scan in the table and the lines: "Messung 3".
std::string EvaluatedScanName(Language language, int number);

// The result chart's axis titles, with their units.
std::string_view ResultXTitle(Language language, EvaluationKind kind);  // "1/U (1/kV)", "Ordnungszahl Z", ...
std::string_view ResultYTitle(Language language, EvaluationKind kind);  // "λmin (pm)", "√E (√eV)", ...
// The legend's names of the points and of the line.
std::string_view SeriesName(Language language, EvaluationKind kind, int series);  // "λmin", "Kα", "Kβ", "K-Kante", ...
std::string_view FitLineName(Language language, EvaluationKind kind);             // "Ausgleichsgerade", ...
std::string_view NoPointsChart(Language language);

// The table's headings, and the range of a row: "5,20 … 6,10°".
std::string_view TableHeadScan(Language language);
std::string_view TableHeadPoint(Language language);
std::string_view TableHeadRange(Language language);
std::string_view TableHeadValue(Language language);
std::string RangeText(std::string_view from, std::string_view to, std::string_view unit);
std::string_view ChangedMark(Language language);  // after a range the user changed

// Messages.
std::string NoSuitableScans(Language language, EvaluationKind kind);
std::string_view RangeNotANumber(Language language);
std::string RangeOutsideScan(Language language, std::string_view from, std::string_view to, std::string_view unit);
std::string_view RangeReversed(Language language);
std::string_view NoRowChosen(Language language);
std::string_view ReportCopied(Language language);

// The report file: its first line's name (the version follows), its
// sections' headings and its columns.
std::string_view ReportName(Language language);  // the first line: the name, then the version
std::string_view ReportKindField(Language language);
std::string_view ReportPointsHeading(Language language);
std::string_view ReportResultHeading(Language language);
std::string_view ReportScansHeading(Language language);
std::string_view ReportColumns(Language language, EvaluationKind kind);  // the table's columns, separated by '\t'
std::string ReportFileName(Language language, EvaluationKind kind);      // "velmora-auswertung-duane-hunt.csv"
std::string ResultChartFileName(Language language, EvaluationKind kind);

}  // namespace velmora::form::texts
