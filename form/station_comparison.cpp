// The model beside a measured angle scan, "Modell vergleichen": the check
// box lays the station's expected rates for the scan's settings over the
// selected imported scan, fitted over a range of its rows by one factor,
// one background and one angle offset (lab/model_comparison.h). The range
// starts as proposed (the K lines +-0.5 degrees) and moves by its two edit
// boxes or by dragging its ends in the chart, always onto rows of the scan
// and within the model's angles; each move fits anew.

#include <algorithm>
#include <cmath>

#include "form/evaluation_page.h"
#include "form/evaluation_texts.h"
#include "form/station.h"
#include "form/station_chart.h"
#include "form/station_texts.h"
#include "lab/evaluation_text.h"
#include "lab/measurement_text.h"
#include "text/csv_dialect.h"

namespace velmora::form {
namespace {

// The angles of the scan's rows that a fit may use: within the model's.
std::vector<double> ModelAngles(const SessionScan& scan) {
  std::vector<double> angles;
  for (const ImportedRow& row : scan.imported->rows) {
    if (row.x >= kFirstModelDegrees && row.x <= kLastModelDegrees) angles.push_back(row.x);
  }
  return angles;
}

// How many of the angles lie within the range, its ends included.
int RowsWithin(const std::vector<double>& angles, ScanRange range) {
  return static_cast<int>(
      std::count_if(angles.begin(), angles.end(), [&](double x) { return x >= range.from && x <= range.to; }));
}

}  // namespace

void Station::ComparisonRangeTyped() {
  SessionScan* s = session_.Find(session_.Selected());
  if (s == nullptr || s != ComparableScan(session_)) return;
  const std::optional<double> from = ParseTypedNumber(Text(Control::CompareFromEdit));
  const std::optional<double> to = ParseTypedNumber(Text(Control::CompareToEdit));
  // The boxes keep what is typed; a range refused leaves the fit as it was.
  if (!from || !to) return Say(std::string(texts::RangeNotANumber(language_)), true);
  const std::vector<double> angles = ModelAngles(*s);
  if (angles.empty()) return;
  if (*from < angles.front() - 1e-9 || *to > angles.back() + 1e-9) {
    return Say(texts::RangeOutsideScan(language_, FormatDecimals(angles.front(), 2, language_),
                                       FormatDecimals(angles.back(), 2, language_), "°"),
               true);
  }
  if (!(*from < *to)) return Say(std::string(texts::RangeReversed(language_)), true);
  RefitComparison(*s, {*from, *to});
}

void Station::RefitComparison(SessionScan& scan, ScanRange range) {
  const Fitted<ModelComparison> fit = FitModelBeside(scan, scan.Rows(), range);
  if (!fit) {
    Say(texts::ModelNotFitted(language_, FormatDecimals(range.from, 2, language_),
                              FormatDecimals(range.to, 2, language_), FitProblemText(fit.Problem(), language_)),
        true);
    return;
  }
  if (messageIsRefusal_) Say("");
  ShowList();
  DrawChart();
}

bool Station::PressComparisonRange(double x) {
  comparisonEnd_.reset();
  const SessionScan* s = ComparableScan(session_);
  if (!Checked(Control::CompareBox) || s == nullptr || !s->comparison || !chartModel_.range) return false;
  const ChartAxes axes = AxesOf(chartModel_);
  const double from = std::fabs(ChartColumn(axes, chartModel_.range->from) - x);
  const double to = std::fabs(ChartColumn(axes, chartModel_.range->to) - x);
  if (std::min(from, to) > kGrabPixels) return false;
  comparisonEnd_ = to < from;
  return true;
}

void Station::DragComparisonRange(double x) {
  if (!comparisonEnd_) return;
  SessionScan* s = session_.Find(session_.Selected());
  if (s == nullptr || s != ComparableScan(session_) || !s->comparison) return;
  const ScanRange range = s->comparison->range;
  const std::vector<double> angles = ModelAngles(*s);
  const ChartAxes axes = AxesOf(chartModel_);
  // The row nearest the pointer that leaves the range rows enough to fit.
  std::optional<ScanRange> nearest;
  double nearestDistance = 0;
  for (double angle : angles) {
    const ScanRange moved = *comparisonEnd_ ? ScanRange{range.from, angle} : ScanRange{angle, range.to};
    if (!(moved.from < moved.to) || RowsWithin(angles, moved) < kFewestComparisonRows) continue;
    const double distance = std::fabs(ChartColumn(axes, angle) - x);
    if (!nearest || distance < nearestDistance) {
      nearest = moved;
      nearestDistance = distance;
    }
  }
  if (!nearest || *nearest == range) return;
  RefitComparison(*s, *nearest);
  ShowComparison();
}

void Station::ShowComparison() {
  const SessionScan* s = ComparableScan(session_);
  const bool comparable = s != nullptr;
  for (Control c : {Control::CompareBox, Control::CompareFromLabel, Control::CompareFromEdit, Control::CompareToLabel,
                    Control::CompareToEdit, Control::CompareUnit}) {
    SetVisibleOf(c, comparable);
  }
  SetVisibleOf(Control::CompareNote, !comparable);
  const bool shown = comparable && s->comparison;
  SetTextOf(Control::CompareFromEdit, shown ? FormatDecimals(s->comparison->range.from, 2, language_) : std::string());
  SetTextOf(Control::CompareToEdit, shown ? FormatDecimals(s->comparison->range.to, 2, language_) : std::string());
}

}  // namespace velmora::form
