#include "form/evaluation_chart.h"

#include <algorithm>
#include <cmath>

#include "base/extended_math.h"
#include "base/numerics.h"
#include "form/evaluation_texts.h"
#include "form/station_texts.h"
#include "lab/bragg_relation.h"
#include "lab/physical_constants.h"
#include "lab/scan_extraction.h"

namespace velmora::form {
namespace {

// The largest x of the series' points.
double LastX(const ChartSeries& s) {
  double last = 0;
  for (const ChartPoint& p : s.points) last = std::max(last, p.x);
  return last;
}

// A straight line y = slope x + intercept drawn from x = `from` to `to`.
std::vector<ChartPoint> Line(double slope, double intercept, double from, double to) {
  return {{from, slope * from + intercept, 0}, {to, slope * to + intercept, 0}};
}

void DuaneHuntChart(const EvaluationPage& page, const EvaluationReport& report, ChartModel& model) {
  ChartSeries s;
  s.legend = texts::SeriesName(page.TextLanguage(), EvaluationKind::DuaneHunt, 0);
  for (int i = 0; i < static_cast<int>(report.rows.size()); ++i) {
    const EvaluationRow& row = report.rows[i];
    if (!row.value) continue;
    // 1/U in 1/kV.
    const double inverseKilovolts = 1000 / ScanVoltageV(page.ScanOfRow(i)->record.scan);
    s.points.push_back({inverseKilovolts, row.value->value, row.value->sigma});
  }
  if (report.numbers.duaneHunt) {
    // lambda_min = a / U + b with a in pm V: a x / 1000 + b for x in 1/kV.
    const LineFit& line = report.numbers.duaneHunt->line;
    s.expectation = Line(line.slope / 1000, line.intercept, 0, LastX(s));
  }
  model.xFromZero = true;
  model.series.push_back(std::move(s));
}

void IsochromatChart(const EvaluationPage& page, const EvaluationReport& report, ChartModel& model) {
  ChartSeries s;
  s.legend = texts::SeriesName(page.TextLanguage(), EvaluationKind::Isochromat, 0);
  for (int i = 0; i < static_cast<int>(report.rows.size()); ++i) {
    const EvaluationRow& row = report.rows[i];
    if (!row.value) continue;
    const Scan& scan = page.ScanOfRow(i)->record.scan;
    const double wavelengthPm =
        WavelengthAtAngle(scan.angleHundredths / 100.0, LatticeSpacingPm(scan.state.crystal), 1);
    // 1/lambda in 1/nm, U0 in kV.
    s.points.push_back({1000 / wavelengthPm, row.value->value / 1000, row.value->sigma / 1000});
  }
  // U0 = (hc/e) / lambda: with hc/e in pm V, (hc/e) x / 10^6 kV for x in 1/nm.
  if (!s.points.empty()) s.expectation = Line(static_cast<double>(kExactHcOverEPmV) / 1e6, 0, 0, LastX(s));
  model.xFromZero = true;
  model.series.push_back(std::move(s));
}

// The element whose edge a scan of the Moseley evaluation from edges shows:
// the absorber in front of a measured scan's counter (any element, its K
// or L3 edge), or the simulated filter's foil.
struct EdgeElement {
  int atomicNumber = 0;
  MoseleySeries series = MoseleySeries::KEdge;
};
EdgeElement EdgeElementOf(const SessionScan& scan) {
  if (scan.imported && scan.imported->absorber) {
    const Absorber& absorber = *scan.imported->absorber;
    return {absorber.atomicNumber, absorber.edge == AbsorberEdge::L3 ? MoseleySeries::L3Edge : MoseleySeries::KEdge};
  }
  return {FoilDataOf(scan.record.scan.state.material).atomicNumber, MoseleySeries::KEdge};
}

MoseleySeries SeriesOfRow(const EvaluationPage& page, EvaluationKind kind, const EvaluationRow& row, int i) {
  if (kind == EvaluationKind::MoseleyEdges) return EdgeElementOf(*page.ScanOfRow(i)).series;
  const std::vector<ExpectedPeak> peaks = ExpectedPeaks(page.ScanOfRow(i)->record.scan);
  return peaks.at(static_cast<std::size_t>(row.key.item)).line == KLine::Alpha ? MoseleySeries::KAlpha
                                                                               : MoseleySeries::KBeta;
}

// One series per kind of point (K-alpha, K-beta, K edge, L3 edge), each
// with its fitted line.
void MoseleyChart(const EvaluationPage& page, const EvaluationReport& report, ChartModel& model) {
  constexpr int kSeries = 4;
  const EvaluationKind kind = page.Kind();
  ChartSeries series[kSeries];
  for (int k = 0; k < kSeries; ++k) {
    series[k].slot = k;
    series[k].legend = texts::SeriesName(page.TextLanguage(), kind, k);
  }
  for (int i = 0; i < static_cast<int>(report.rows.size()); ++i) {
    const EvaluationRow& row = report.rows[i];
    if (!row.energyEv) continue;
    const SessionScan& scan = *page.ScanOfRow(i);
    const int z = kind == EvaluationKind::MoseleyEdges ? EdgeElementOf(scan).atomicNumber
                                                       : AnodeDataOf(scan.record.scan.state.anode).atomicNumber;
    // sqrt(E) with sigma_E / (2 sqrt(E)).
    const double root = std::sqrt(row.energyEv->value);
    series[static_cast<int>(SeriesOfRow(page, kind, row, i))].points.push_back(
        {static_cast<double>(z), root, row.energyEv->sigma / (2 * root)});
  }
  for (int k = 0; k < kSeries; ++k) {
    ChartSeries& s = series[k];
    if (s.points.empty()) continue;
    if (const std::optional<Moseley>& fit = report.numbers.moseley[k]) {
      // The fit is of sqrt(E/f): sqrt(E) = sqrt(f) (s Z + i).
      const double root = std::sqrt(MoseleyFactor(static_cast<MoseleySeries>(k)));
      double first = s.points.front().x, last = first;
      for (const ChartPoint& p : s.points) {
        first = std::min(first, p.x);
        last = std::max(last, p.x);
      }
      s.expectation = Line(root * fit->line.slope, root * fit->line.intercept, first, last);
    }
    model.series.push_back(std::move(s));
  }
  model.yFromZero = false;
}

void LatticeChart(const EvaluationPage& page, const EvaluationReport& report, ChartModel& model) {
  ChartSeries s;
  s.legend = texts::SeriesName(page.TextLanguage(), EvaluationKind::LatticeSpacing, 0);
  for (int i = 0; i < static_cast<int>(report.rows.size()); ++i) {
    const EvaluationRow& row = report.rows[i];
    if (!row.value) continue;
    const ExpectedPeak peak = ExpectedPeaks(page.ScanOfRow(i)->record.scan).at(static_cast<std::size_t>(row.key.item));
    // sin(theta) with sigma cos(theta) sigma_theta, theta in radians.
    const Extended radians = Extended(row.value->value) * kPi / 180;
    const double sine = static_cast<double>(SinExtended(radians));
    const double sigma = std::sqrt(1 - sine * sine) * static_cast<double>(Extended(row.value->sigma) * kPi / 180);
    s.points.push_back({peak.order * peak.wavelengthPm, sine, sigma});
  }
  if (report.numbers.latticeSpacing) {
    s.expectation = Line(1 / (2 * report.numbers.latticeSpacing->spacingPm.value), 0, 0, LastX(s));
  }
  model.xFromZero = true;
  model.series.push_back(std::move(s));
}

void AbsorptionChart(const EvaluationPage& page, const EvaluationReport& report, ChartModel& model) {
  for (int i = 0; i < static_cast<int>(report.rows.size()); ++i) {
    const EvaluationRow& row = report.rows[i];
    const SessionScan& session = *page.ScanOfRow(i);
    const Scan& scan = session.record.scan;
    ChartSeries s;
    s.slot = static_cast<int>(model.series.size()) % kMarkSlots;
    s.legend = texts::EvaluatedScanName(page.TextLanguage(), session.number);
    s.xFrom = scan.RowValue(0);
    s.xTo = scan.RowValue(scan.rows - 1);
    for (const MeasuredRow& r : session.record.rows) {
      s.points.push_back(
          {r.x, CountRatePerS(r.counts, scan.gateTenths), CountRateErrorPerS(r.counts, scan.gateTenths)});
    }
    if (row.value) {
      // R0 exp(-mu d) + B at every step, d in m.
      const AttenuationExtraction extraction = ExtractAttenuation(RowsOfRecord(session.record), row.range);
      if (extraction.fit) {
        const AttenuationFit& fit = extraction.fit.Value();
        for (const MeasuredRow& r : session.record.rows) {
          const Extended attenuation = ExpExtended(-Extended(fit.coefficientPerM.value) * Extended(r.x) / 1000);
          const double rate =
              static_cast<double>(Extended(fit.unattenuatedRate.value) * attenuation + fit.backgroundRate);
          s.expectation.push_back({r.x, rate, 0});
        }
      }
    }
    model.series.push_back(std::move(s));
  }
  model.logarithmic = true;
}

}  // namespace

ChartModel ResultChartModel(const EvaluationPage& page) {
  ChartModel model;
  model.decimalSeparator = DecimalSeparator(page.TextLanguage());
  model.xTitle = texts::ResultXTitle(page.TextLanguage(), page.Kind());
  model.yTitle = texts::ResultYTitle(page.TextLanguage(), page.Kind());
  model.emptyText = page.Report() ? std::string(texts::NoPointsChart(page.TextLanguage())) : page.Report().Error();
  if (!page.Report()) return model;
  const EvaluationReport& report = page.Report().Value();
  switch (page.Kind()) {
    case EvaluationKind::DuaneHunt: DuaneHuntChart(page, report, model); break;
    case EvaluationKind::Isochromat: IsochromatChart(page, report, model); break;
    case EvaluationKind::MoseleyLines:
    case EvaluationKind::MoseleyEdges: MoseleyChart(page, report, model); break;
    case EvaluationKind::LatticeSpacing: LatticeChart(page, report, model); break;
    case EvaluationKind::AbsorptionLaw: AbsorptionChart(page, report, model); break;
  }
  std::erase_if(model.series, [](const ChartSeries& s) { return s.points.empty(); });
  // The x range of a series of points: where they lie.
  for (ChartSeries& s : model.series) {
    if (s.xFrom != s.xTo) continue;
    s.xFrom = s.xTo = s.points.front().x;
    for (const ChartPoint& p : s.points) {
      s.xFrom = std::min(s.xFrom, p.x);
      s.xTo = std::max(s.xTo, p.x);
    }
  }
  return model;
}

}  // namespace velmora::form
