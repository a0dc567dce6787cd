/*
 * Turns the session's scans into drawable data and text, holding no state of its own. StationChart
 * takes the scans that ChartedScans admits to one pair of axes and gives each a series, with
 * points from RatePoints or the stored transmission and a legend from ScanLine. MainDiagramMarks
 * goes its own way: it ignores the selection and places simulated rows in whole numbers through
 * MarkOf, imported rows in floating point through MeasuredMarkAt. Throughout, a scan is imported,
 * derived (a transmission made from two others) or plainly counted, and each kind keeps its rows
 * in a different member.
 */
#include "form/station_chart.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/diagram_geometry.h"
#include "form/station_texts.h"
#include "lab/counting_model.h"
#include "lab/measurement_text.h"
#include "settings/state_text.h"
#include "text/csv_dialect.h"

namespace velmora::form {
namespace {

// round(numerator / denominator), ties to even, for a numerator >= 0 and a
// denominator > 0: the same on every target, no floating point.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  assert(numerator >= 0 && denominator > 0 && "a quotient of whole numbers >= 0");
  const std::int64_t q = numerator / denominator;
  // Comparing twice the remainder with the denominator finds the half without a fraction. 5/2
  // leaves a tie at the even quotient 2 and stays 2; 7/2 ties at the odd 3 and becomes 4.
  const std::int64_t twice = 2 * (numerator % denominator);
  if (twice > denominator || (twice == denominator && q % 2 == 1)) return q + 1;
  return q;
}

// Units are whole steps of the grid belonging to the scan's kind and filter material, so the same
// number reads differently for another kind of scan.
std::string GridText(const Scan& scan, long long units, Language language) {
  return GridOf(scan.settings.kind, scan.state.material).Text(units, DecimalSeparator(language));
}

// The material is fixed because GridOf requires one; the text therefore does not depend on the
// scan's own filter.
std::string AngleText(int hundredths, Language language) {
  return GridOf(ScanKind::Angle, FilterMaterial::Aluminium).Text(hundredths, DecimalSeparator(language));
}

std::string Kilovolts(const ControlState& state, Language language) {
  return ControlSettingValue(state, Setting::Voltage, DecimalSeparator(language));
}

// "Mo 35 kV" with the filter's foil where it is on: "Mo 35 kV, Zr 0,05 mm".
std::string Apparatus(const Scan& scan, Language language) {
  const ControlState& s = scan.state;
  std::string text = ControlSettingValue(s, Setting::Anode);
  // The swept quantity is left out, since no single value holds for the whole scan: a voltage scan
  // names no kV, and a thickness scan names the foil's material without its mm.
  if (scan.settings.kind != ScanKind::Voltage) text += " " + Kilovolts(s, language) + " kV";
  if (s.filterOn) {
    text += " " + ControlSettingValue(s, Setting::Material);
    if (scan.settings.kind != ScanKind::Thickness)
      text += " " + ControlSettingValue(s, Setting::Thickness, DecimalSeparator(language)) + " mm";
  }
  return text;
}

bool IsTransmissionAxis(const SessionScan& scan) { return scan.derived; }

}  // namespace

std::vector<const SessionScan*> ChartedScans(const ScanSession& session) {
  // A selected scan decides the axes even when it is itself hidden; the result can then be empty
  // although scans of other axes are shown.
  const SessionScan* lead = session.Find(session.Selected());
  if (lead == nullptr) {
    for (const SessionScan& s : session.Scans()) {
      // There is no break, so the last shown scan wins.
      if (s.shown) lead = &s;
    }
  }
  std::vector<const SessionScan*> charted;
  if (lead == nullptr) return charted;
  for (const SessionScan& s : session.Scans()) {
    if (s.shown && s.SameAxesAs(*lead)) charted.push_back(&s);
  }
  return charted;
}

const SessionScan* ComparableScan(const ScanSession& session) {
  // Being shown is not required here, so the comparable scan may be missing from the chart;
  // StationChart then sets neither its fitted line nor the range.
  const SessionScan* s = session.Find(session.Selected());
  return s != nullptr && s->Imported() && !s->derived && s->Kind() == ScanKind::Angle ? s : nullptr;
}

ChartModel StationChart(const ScanSession& session, bool logarithmic, bool expectation, bool compare) {
  const Language language = session.TextLanguage();
  ChartModel model;
  model.logarithmic = logarithmic;
  model.decimalSeparator = DecimalSeparator(language);
  model.emptyText = texts::EmptyChart(language);
  const std::vector<const SessionScan*> charted = ChartedScans(session);
  // Leaves before front() is called on an empty list; the model then carries the empty text and no
  // titles.
  if (charted.empty()) return model;
  model.xTitle = texts::XTitleOf(language, charted.front()->Kind());
  model.yTitle = IsTransmissionAxis(*charted.front()) ? texts::TransmissionTitle(language) : texts::RateTitle(language);
  for (const SessionScan* s : charted) {
    ChartSeries series;
    series.slot = s->slot;
    series.hollow = s->Imported();
    series.legend = ScanLine(*s, language);
    const Scan& scan = s->record.scan;
    // The axis spans the planned rows rather than those counted so far, so it stays put while a
    // scan is still filling up.
    series.xFrom = scan.RowValue(0);
    series.xTo = scan.RowValue(scan.rows - 1);
    // Imported rows carry their own x values, so the ends come from them. This needs at least one
    // row, and rows in order of x.
    if (s->imported) {
      series.xFrom = s->imported->rows.front().x;
      series.xTo = s->imported->rows.back().x;
    }
    if (s->derived) {
      for (const ValueRow& r : s->transmission) series.points.push_back({r.x, r.value, r.sigma});
      if (expectation) {
        for (const ValueRow& r : s->expectedTransmission) series.expectation.push_back({r.x, r.value, 0});
      }
    } else {
      series.points = RatePoints(*s);
      // The fit takes precedence over the expectation line. Only one scan can equal the comparable
      // one, so the model's single range is set at most once; other imported scans get no line at
      // all.
      if (compare && s == ComparableScan(session) && s->comparison) {
        for (const ValueRow& r : s->comparedRates) series.expectation.push_back({r.x, r.value, 0});
        model.range = ChartRange{s->comparison->range.from, s->comparison->range.to};
      } else if (expectation && !s->imported) {
        for (const ExpectedRow& r : s->expected) series.expectation.push_back({r.x, r.countRatePerS, 0});
      }
    }
    model.series.push_back(std::move(series));
  }
  return model;
}

std::vector<ChartPoint> RatePoints(const SessionScan& s) {
  std::vector<ChartPoint> points;
  if (s.imported) {
    for (const ImportedRow& r : s.imported->rows) {
      points.push_back({r.x, ImportedRatePerS(r.counts, r.gateS), ImportedRateErrorPerS(r.counts, r.gateS)});
    }
    return points;
  }
  // One gate time, in tenths of a second, holds for all rows of a simulated scan, unlike the
  // imported rows above.
  const int gate = s.record.scan.gateTenths;
  for (const MeasuredRow& r : s.record.rows) {
    points.push_back({r.x, CountRatePerS(r.counts, gate), CountRateErrorPerS(r.counts, gate)});
  }
  return points;
}

ScanMark MarkOf(const Scan& scan, int row, std::int64_t counts, int slot) {
  assert(scan.settings.kind == ScanKind::Angle && "marks at the angles of an angle scan");
  // 20 pixels per degree: hundredths / 5.
  const std::int64_t column = kOriginColumn + RoundedQuotient(scan.RowUnits(row), 100 / kPixelsPerDegree);
  // R / C = (N / (gateTenths / 10)) / C = 10 N / (C gateTenths), C = 3.
  static_assert(kCountsPerIntensityPerMilliampere == 3, "the calibration as a whole number");
  // With 500 counts in a gate of 10 tenths, 5000/30 rounds to 167 pixels above the baseline.
  const std::int64_t height = RoundedQuotient(10 * counts, 3 * static_cast<std::int64_t>(scan.gateTenths));
  // The limit applies before the narrowing to int, so a huge count gives a mark far above the
  // diagram instead of a wrapped row.
  return ScanMark{static_cast<int>(column), static_cast<int>(std::max<std::int64_t>(kBaselineRow - height, -100000)),
                  slot};
}

ScanMark MeasuredMarkAt(double betaDegrees, double ratePerS, int slot) {
  // In the default rounding mode nearbyint also takes halves to even, which keeps these marks in
  // line with MarkOf's: 7.23 degrees gives 144.6, hence 145 columns from the origin in both.
  const double column = kOriginColumn + std::nearbyint(betaDegrees * kPixelsPerDegree);
  const double height = std::nearbyint(ratePerS / kCountsPerIntensityPerMilliampere);
  return ScanMark{static_cast<int>(column), static_cast<int>(std::max(kBaselineRow - height, -100000.0)), slot, true};
}

std::vector<ScanMark> MainDiagramMarks(const ScanSession& session) {
  std::vector<ScanMark> marks;
  for (const SessionScan& s : session.Scans()) {
    // A transmission is a ratio and has no place on a rate axis, and scans of other kinds have no
    // Bragg angle per row; MarkOf asserts the latter.
    if (!s.shown || s.derived || s.Kind() != ScanKind::Angle) continue;
    if (s.imported) {
      for (const ChartPoint& p : RatePoints(s)) marks.push_back(MeasuredMarkAt(p.x, p.y, s.slot));
      continue;
    }
    for (std::size_t i = 0; i < s.record.rows.size(); ++i) {
      marks.push_back(MarkOf(s.record.scan, static_cast<int>(i), s.record.rows[i].counts, s.slot));
    }
  }
  return marks;
}

std::string ScanLine(const SessionScan& s, Language language) {
  const Scan& scan = s.record.scan;
  if (s.imported) return texts::ImportedScanLine(language, s.number, Apparatus(scan, language), s.imported->sourceFile);
  // Reached only for scans that are not imported. The line names the foil and the numbers of the
  // filtered and the open scan behind the ratio.
  if (s.derived) {
    const std::string foil = ControlSettingValue(scan.state, Setting::Material) + " " +
                             ControlSettingValue(scan.state, Setting::Thickness, DecimalSeparator(language)) + " mm";
    return texts::TransmissionLine(s.number, foil, s.filteredNumber, s.openNumber);
  }
  // The range runs to the last planned row, so the line does not change as rows are counted.
  std::string line = texts::CountingScanLine(
      language, s.number, Apparatus(scan, language), scan.settings.kind, GridText(scan, scan.firstUnits, language),
      GridText(scan, scan.RowUnits(scan.rows - 1), language), AngleText(scan.angleHundredths, language));
  return line;
}

std::string ScanDetails(const SessionScan& s, Language language, bool compare) {
  const Scan& scan = s.record.scan;
  const ControlState& state = scan.state;
  if (s.derived) {
    return texts::DetailsTransmission(language, s.number, s.filteredNumber, s.openNumber,
                                      static_cast<int>(s.transmission.size()));
  }
  if (s.imported) {
    // The model's numbers before the description, which is long and may
    // run past the details' box.
    std::string details = texts::DetailsImported(language, s.number, static_cast<int>(s.imported->rows.size()));
    if (compare && s.comparison) {
      const ModelComparison& c = *s.comparison;
      details +=
          "\n" + texts::DetailsModelBeside(
                     language, FormatDecimals(c.range.from, 2, language), FormatDecimals(c.range.to, 2, language),
                     FormatMeasurement(c.factor.value, c.factor.sigma, "", language),
                     FormatMeasurement(c.backgroundPerS.value, c.backgroundPerS.sigma, "1/s", language),
                     FormatMeasurement(c.offsetDegrees.value, c.offsetDegrees.sigma, "°", language),
                     FormatDecimals(c.chiSquare, 1, language), c.degreesOfFreedom);
      // The scaling of the errors is mentioned only where it enlarged them, and is appended to the
      // fit's line rather than starting a new one.
      if (c.errorScale > 1)
        details += ", " + texts::DetailsErrorsScaled(language, FormatDecimals(c.errorScale, 2, language));
    }
    return details + "\n" + ImportedScanDescription(*s.imported, language);
  }
  // An empty file name marks a scan counted in this session, which is described by its date; an
  // opened one is described by its file.
  std::string details = s.fileName.empty() ? texts::DetailsMeasured(language, s.number, s.record.date)
                                           : texts::DetailsOpened(language, s.number, s.fileName);
  const std::string filter =
      state.filterOn ? texts::DetailsFilter(language, ControlSettingValue(state, Setting::Material),
                                            ControlSettingValue(state, Setting::Thickness, DecimalSeparator(language)),
                                            state.plusTwoMmAluminium && state.material == FilterMaterial::Copper)
                     : std::string(texts::DetailsNoFilter(language));
  // Doubling the position gives hundredths of a milliampere: position 40 becomes 80 and reads as
  // 0.80, with the language's separator.
  const std::string mA = FormatFixedUnits(state.currentPosition * 2, 2, DecimalSeparator(language));
  details +=
      "\n" + texts::DetailsApparatus(language, ControlSettingValue(state, Setting::Anode), Kilovolts(state, language),
                                     mA, ControlSettingValue(state, Setting::Crystal), filter);
  details +=
      "\n" + texts::DetailsRange(language, scan.settings.kind, GridText(scan, scan.firstUnits, language),
                                 GridText(scan, scan.RowUnits(scan.rows - 1), language),
                                 GridText(scan, scan.stepUnits, language), AngleText(scan.angleHundredths, language));
  // Both the rows counted and the rows planned are passed, as they differ while a scan is
  // incomplete.
  details += "\n" + texts::DetailsCounter(language, kGateTimeGrid.Text(scan.gateTenths, DecimalSeparator(language)),
                                          scan.settings.deadTime, std::to_string(scan.settings.seed),
                                          static_cast<int>(s.record.rows.size()), scan.rows);
  return details;
}

}  // namespace velmora::form
