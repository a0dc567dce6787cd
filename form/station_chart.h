#pragma once
// What the station draws from its session: the chart (render/scan_chart.h)
// and the marks of its points over the main diagram's curve
// (render/scan_marks.h), and the lines that name the scans in its list and
// legend.

#include <string>
#include <vector>

#include "form/scan_session.h"
#include "render/scan_chart.h"
#include "render/scan_marks.h"

namespace velmora::form {

// The scans the chart shows with one pair of axes: the shown scans of the
// quantity (and of counting rate or transmission) of the selected scan, or,
// where no scan is selected, of the last one shown; in the order of the
// list.
std::vector<const SessionScan*> ChartedScans(const ScanSession& session);

// The measured angle scan that "Modell vergleichen" lays the model beside:
// the selected scan where it is one imported from a real apparatus.
const SessionScan* ComparableScan(const ScanSession& session);

// The chart of the session: rates (or transmissions) with sqrt(N)/dt
// error bars, on a linear or logarithmic axis, the model's line of each
// simulated scan where `expectation` asks for it, and where `compare` asks
// for it the fitted model beside the comparable scan with its range
// shaded; its titles in the session's language.
ChartModel StationChart(const ScanSession& session, bool logarithmic, bool expectation, bool compare = false);

// The point of a counting scan's row on the main diagram's angle axis: the
// column of its Bragg angle as the angle sweep maps it (kOriginColumn +
// round(20 x angle)) and the row 490 - round(R / C) of its rate R = N / dt
// with the counter's calibration C (lab/counting_model.h), rounded half
// to even in whole numbers, so that the marks scatter about the curve that
// the same tube current draws.
// The rates of a counting scan's rows with their sigma: a measured scan's
// each with its own gate.
std::vector<ChartPoint> RatePoints(const SessionScan& scan);

ScanMark MarkOf(const Scan& scan, int row, std::int64_t counts, int slot);

// The hollow mark of a measured scan's row at its crystal angle and rate,
// placed as MarkOf places a simulated one's.
ScanMark MeasuredMarkAt(double betaDegrees, double ratePerS, int slot);

// The marks of every shown counting scan of the Bragg angle, scan after
// scan in the order of the list, point after point.
std::vector<ScanMark> MainDiagramMarks(const ScanSession& session);

// The scan's line in the list and the legend, and its details (one line
// each, joined by line breaks); a measured angle scan's with the fit of
// the model beside it where `compare` asks for it.
std::string ScanLine(const SessionScan& scan, Language language);
std::string ScanDetails(const SessionScan& scan, Language language, bool compare = false);

}  // namespace velmora::form
