#pragma once
// Every text of the station's evaluation ("Auswertung") that is not a
// caption of the layout table or a line of the evaluation itself
// (engine/evaluation_text.h): the evaluations' names, the charts' titles,
// the table's headings, the messages and the report file's fields. German,
// with the decimal comma (station_texts.h); the patterns carry numbered
// places ({0}, {1}, ...) for values that arrive formatted, ready for a
// message catalogue.

#include <string>
#include <string_view>

#include "engine/evaluation_kind.h"

namespace velmora::form::texts {

// The evaluations in the order they are offered, and their names there.
inline constexpr EvaluationKind kEvaluationKinds[] = {
    EvaluationKind::DuaneHunt,    EvaluationKind::Isochromat,     EvaluationKind::MoseleyLines,
    EvaluationKind::MoseleyEdges, EvaluationKind::LatticeSpacing, EvaluationKind::AbsorptionLaw,
};
std::string_view EvaluationName(EvaluationKind kind);  // "Duane–Hunt", "Isochromate", ...

// The name of a session scan in the table and the lines: "Messung 3".
std::string EvaluatedScanName(int number);

// The result chart's axis titles, with their units.
std::string_view ResultXTitle(EvaluationKind kind);  // "1/U (1/kV)", "Ordnungszahl Z", ...
std::string_view ResultYTitle(EvaluationKind kind);  // "λmin (pm)", "√E (√eV)", ...
// The legend's names of the points and of the line.
std::string_view SeriesName(EvaluationKind kind, int series);  // "λmin", "Kα", "Kβ", "K-Kante", ...
std::string_view FitLineName(EvaluationKind kind);             // "Ausgleichsgerade", ...
std::string_view NoPointsChart();

// The table's headings, and the range of a row: "5,20 … 6,10°".
std::string_view TableHeadScan();
std::string_view TableHeadPoint();
std::string_view TableHeadRange();
std::string_view TableHeadValue();
std::string RangeText(std::string_view from, std::string_view to, std::string_view unit);
std::string_view ChangedMark();  // after a range the user changed

// Messages.
std::string NoSuitableScans(EvaluationKind kind);
std::string_view RangeNotANumber();
std::string RangeOutsideScan(std::string_view from, std::string_view to, std::string_view unit);
std::string_view RangeReversed();
std::string_view NoRowChosen();
std::string_view ReportCopied();

// The report file: its first line, its sections' headings and its columns.
std::string_view ReportFirstLine();
std::string_view ReportKindField();
std::string_view ReportPointsHeading();
std::string_view ReportResultHeading();
std::string_view ReportScansHeading();
std::string_view ReportColumns(EvaluationKind kind);  // the table's columns, separated by '\t'
std::string ReportFileName(EvaluationKind kind);      // "velmora-auswertung-duane-hunt.csv"
std::string ResultChartFileName(EvaluationKind kind);

}  // namespace velmora::form::texts
