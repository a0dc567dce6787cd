/*
 * Checks a requested scan against the grids of the controls and answers what each of its rows
 * sets. CheckScan turns the decimal settings into whole grid units once; rows are then counted in
 * integers, so no rounding error builds up along a scan. It stops at the first rule broken and
 * returns that refusal in the caller's language. The order of its checks matters, since later ones
 * divide by or narrow values that earlier ones have bounded. For an accepted Scan, RowUnits is the
 * base from which the row's value, angle and control state follow.
 */
#include "lab/scan_settings.h"

#include <cassert>
#include <cmath>
#include <optional>
#include <string>

#include "engine/spectrum.h"
#include "lab/scan_texts.h"
#include "text/csv_dialect.h"

namespace velmora {
namespace {

using texts::ScanField;

// No scan of any kind can have more rows than the grids of the controls
// hold, so none comes near the limit.
static_assert(kScanAngleMaxHundredths - kScanAngleMinHundredths + 1 <= kMostScanRows &&
                  kVoltagePositionMax - kVoltagePositionMin + 1 <= kMostScanRows &&
                  kCurrentPositionMax - kCurrentPositionMin + 1 <= kMostScanRows && kMostFoilSteps + 1 <= kMostScanRows,
              "every scan the grids allow has at most kMostScanRows steps");

// The range of the scanned quantity in grid units, and how it is written.
struct QuantityLimits {
  int minUnits;
  int maxUnits;
  ScanQuantityGrid grid;
  const char* unit;  // appended to the number: "°" or " kV", " mA", " mm"
};

// The material affects only the grid, by way of GridOf; the limits themselves are the same for all
// foils.
QuantityLimits LimitsOf(ScanKind kind, FilterMaterial material) {
  const ScanQuantityGrid grid = GridOf(kind, material);
  switch (kind) {
    case ScanKind::Angle: return {kScanAngleMinHundredths, kScanAngleMaxHundredths, grid, "°"};
    case ScanKind::Voltage: return {kVoltagePositionMin, kVoltagePositionMax, grid, " kV"};
    case ScanKind::Current: return {kCurrentPositionMin, kCurrentPositionMax, grid, " mA"};
    case ScanKind::Thickness: return {0, kMostFoilSteps, grid, " mm"};
  }
  // Reached only by a value outside the enumeration.
  return {0, 0, grid, ""};
}

constexpr QuantityLimits kGateLimits{kGateTimeMinTenths, kGateTimeMaxTenths, kGateTimeGrid, " s"};

// A grid value with its unit: "3,00°", "35,0 kV" (German), "3.00°" (English).
std::string GridText(long long units, const QuantityLimits& limits, Language language) {
  return limits.grid.Text(units, DecimalSeparator(language)) + limits.unit;
}

// Any value with its unit, as short as it reads back.
std::string ValueText(double value, const QuantityLimits& limits, Language language) {
  // For values off the grid, which GridText could not show: the refusal must repeat what was
  // entered, not a rounded neighbour.
  return FormatShortest(value, DecimalSeparator(language)) + limits.unit;
}

// The value in grid units if it lies on the grid (as a decimal text of a
// grid value reads back: within rounding), else nothing.
std::optional<long long> GridUnits(double value, int unitsPerOne) {
  // At 100 units per one, 0.07 may come out a hair off 7 and is taken as 7, while 7.105 gives
  // 710.5 and is refused.
  const double units = value * unitsPerOne;
  // Bounds the value before the conversion to an integer, which is undefined for a double too
  // large; a NaN fails the test too.
  if (!(std::fabs(units) < 1e9)) return std::nullopt;
  const double nearest = std::nearbyint(units);
  if (std::fabs(units - nearest) > 1e-6) return std::nullopt;
  return static_cast<long long>(nearest);
}

// A value of one field on its grid, or why not.
Result<long long> OnGrid(ScanField field, double value, const QuantityLimits& limits, Language language) {
  // Asked first, so that NaN and infinity get their own message instead of being called off the
  // grid.
  if (!std::isfinite(value)) return Result<long long>::Failure(texts::ScanValueNotANumber(field, language));
  const std::optional<long long> units = GridUnits(value, limits.grid.unitsPerOne);
  if (!units) {
    // One grid unit written out tells the user the finest step allowed.
    return Result<long long>::Failure(
        texts::ScanValueOffGrid(field, ValueText(value, limits, language), GridText(1, limits, language), language));
  }
  return Result<long long>::Success(*units);
}

// A value of one field on its grid and within its range, or why not.
Result<long long> InRange(ScanField field, double value, const QuantityLimits& limits, bool goniometer,
                          Language language) {
  // The grid comes before the range, so the limits are compared as exact integers. A value that
  // breaks both rules is reported as off the grid.
  Result<long long> units = OnGrid(field, value, limits, language);
  if (!units) return units;
  if (units.Value() < limits.minUnits || units.Value() > limits.maxUnits) {
    const std::string text = GridText(units.Value(), limits, language);
    const std::string min = GridText(limits.minUnits, limits, language);
    const std::string max = GridText(limits.maxUnits, limits, language);
    return Result<long long>::Failure(goniometer ? texts::ScanAngleOutOfReach(field, text, min, max, language)
                                                 : texts::ScanValueOutOfRange(field, text, min, max, language));
  }
  return units;
}

// How many units of the text's last decimal one grid unit is:
// 10^decimals / unitsPerOne, e.g. 2 for the current's 0.02 mA.
long long DecimalsPerUnit(const ScanQuantityGrid& grid) {
  long long scale = 1;
  for (int i = 0; i < grid.decimals; ++i) scale *= 10;
  // With 2 decimals and 50 units per one the result is 100 / 50 = 2. If the division left a
  // remainder, texts would show wrong values.
  assert(scale % grid.unitsPerOne == 0 && "the decimals show every grid value exactly");
  return scale / grid.unitsPerOne;
}

}  // namespace

std::string ScanQuantityGrid::Text(long long units, char decimalSeparator) const {
  // Stays in integers: 17 units of 0.02 become 34 hundredths, written 0.34.
  return FormatFixedUnits(units * DecimalsPerUnit(*this), decimals, decimalSeparator);
}

std::optional<long long> ScanQuantityGrid::UnitsOf(std::string_view text, char decimalSeparator) const {
  const long long perUnit = DecimalsPerUnit(*this);
  const std::optional<std::int64_t> decimal = ParseFixedUnits(text, decimals, decimalSeparator);
  // The reverse of Text: 0.34 reads as 34 and gives 17 units, while 0.35 lies between two grid
  // values and gives nothing.
  if (!decimal || *decimal % perUnit != 0) return std::nullopt;
  return *decimal / perUnit;
}

int FoilStepsOf(const ControlState& state) { return state.thicknessPosition * (state.thicknessTimes10 ? 10 : 1); }

ControlState WithFoilSteps(ControlState state, int steps) {
  // The slider sets single steps up to its maximum and beyond that only tens, so callers must rule
  // out a thickness such as 505 first.
  assert(steps >= 0 && steps <= kMostFoilSteps && (steps <= kThicknessPositionMax || steps % 10 == 0) &&
         "a thickness the foil slider sets");
  // The factor is chosen only where the slider alone does not reach: 500 steps stay at position
  // 500, 600 become position 60 times ten. FoilStepsOf gives the same number of steps back.
  state.thicknessTimes10 = steps > kThicknessPositionMax;
  state.thicknessPosition = state.thicknessTimes10 ? steps / 10 : steps;
  return state;
}

int Scan::RowUnits(int i) const {
  assert(i >= 0 && i < rows && "a row of the scan");
  return firstUnits + i * stepUnits;
}

double Scan::RowValue(int i) const {
  // Divides only at the end, so each row has the double nearest its grid value: first 250, step
  // 20, row 3 is 310 units, or 3.1 at 100 units per one.
  return RowUnits(i) / static_cast<double>(GridOf(settings.kind, state.material).unitsPerOne);
}

int Scan::RowAngleHundredths(int i) const { return settings.kind == ScanKind::Angle ? RowUnits(i) : angleHundredths; }

ControlState Scan::RowState(int i) const {
  ControlState s = state;
  switch (settings.kind) {
    // The angle is not part of the control state; RowAngleHundredths supplies it.
    case ScanKind::Angle: break;
    case ScanKind::Voltage: s.voltagePosition = RowUnits(i); break;
    case ScanKind::Current: s.currentPosition = RowUnits(i); break;
    // Goes through WithFoilSteps because the factor of ten may change in the middle of a scan.
    case ScanKind::Thickness: s = WithFoilSteps(s, RowUnits(i)); break;
  }
  return s;
}

double Scan::GateTimeS() const { return gateTenths / 10.0; }

Result<Scan> CheckScan(const ControlState& state, const ScanSettings& settings, Language language) {
  using Refused = Result<Scan>;
  // Comes first, as the foil steps and the scan's state are later derived from these positions.
  if (!IsWithinControlRanges(state)) return Refused::Failure(texts::ScanStateOutOfRange(language));
  const QuantityLimits limits = LimitsOf(settings.kind, state.material);
  const bool angleScan = settings.kind == ScanKind::Angle;
  const auto text = [&](long long units) { return GridText(units, limits, language); };

  const Result<long long> from = InRange(ScanField::From, settings.from, limits, angleScan, language);
  if (!from) return Refused::Failure(from.Error());
  const Result<long long> to = InRange(ScanField::To, settings.to, limits, angleScan, language);
  if (!to) return Refused::Failure(to.Error());
  // The step is a difference, so the limits for positions don't apply to it; its sign is checked
  // below.
  const Result<long long> step = OnGrid(ScanField::Step, settings.step, limits, language);
  if (!step) return Refused::Failure(step.Error());
  if (from.Value() > to.Value()) {
    return Refused::Failure(texts::ScanFromAboveTo(text(from.Value()), text(to.Value()), language));
  }
  // Must come before the remainder and the division below, which a step of 0 would make undefined.
  if (step.Value() <= 0) return Refused::Failure(texts::ScanStepNotPositive(text(step.Value()), language));
  // Ensures that the last row falls exactly on the upper end: 250 to 400 in steps of 20 leaves 10
  // over and is refused.
  if ((to.Value() - from.Value()) % step.Value() != 0) {
    return Refused::Failure(
        texts::ScanRangeNotMultipleOfStep(text(from.Value()), text(to.Value()), text(step.Value()), language));
  }

  Scan scan;
  scan.firstUnits = static_cast<int>(from.Value());
  scan.stepUnits = static_cast<int>(step.Value());
  // Both ends are rows, hence the 1: 250 to 410 in steps of 20 gives 160 / 20 + 1 = 9.
  scan.rows = static_cast<int>((to.Value() - from.Value()) / step.Value() + 1);
  assert(scan.rows <= kMostScanRows && "the grids hold no longer scan");

  // An angle scan steps the angle itself, so whatever the settings hold as a fixed angle is
  // neither checked nor used.
  if (!angleScan) {
    const Result<long long> angle =
        InRange(ScanField::Angle, settings.angleDegrees, LimitsOf(ScanKind::Angle, state.material), true, language);
    if (!angle) return Refused::Failure(angle.Error());
    scan.angleHundredths = static_cast<int>(angle.Value());
  }
  const Result<long long> gate = InRange(ScanField::GateTime, settings.gateTimeS, kGateLimits, false, language);
  if (!gate) return Refused::Failure(gate.Error());
  scan.gateTenths = static_cast<int>(gate.Value());

  if (settings.kind == ScanKind::Thickness) {
    if (!state.filterOn) return Refused::Failure(texts::ScanThicknessNeedsFilter(language));
    // Beyond the slider's 500 steps the foil is set in tens ("X10").
    for (int i = 0; i < scan.rows; ++i) {
      const int steps = scan.firstUnits + i * scan.stepUnits;
      // From 490 in steps of 5 the scan fails at 505; in steps of 10 it goes through.
      if (steps > kThicknessPositionMax && steps % 10 != 0) {
        return Refused::Failure(
            texts::ScanThicknessNotSettable(text(steps), text(kThicknessPositionMax), text(10), language));
      }
    }
  }

  // Only what the counter depends on stays; the rest takes its start value.
  const ControlState start;
  // Brings equal thicknesses to one form: position 50 times ten becomes position 500 without the
  // factor.
  scan.state = WithFoilSteps(state, FoilStepsOf(state));
  scan.state.axis = start.axis;
  scan.state.curves = start.curves;
  scan.state.energyScale = start.energyScale;

  const double unitsPerOne = limits.grid.unitsPerOne;
  scan.settings = settings;
  // The settings are written back from the whole units, so an entry that was off by rounding is
  // stored as the clean grid value and agrees with what the rows use.
  scan.settings.from = scan.firstUnits / unitsPerOne;
  scan.settings.to = static_cast<double>(to.Value()) / unitsPerOne;
  scan.settings.step = scan.stepUnits / unitsPerOne;
  // Set to 0 for an angle scan, so a leftover angle that has no effect does not make two like
  // scans differ.
  scan.settings.angleDegrees = angleScan ? 0.0 : scan.angleHundredths / 100.0;
  scan.settings.gateTimeS = scan.GateTimeS();
  return Result<Scan>::Success(scan);
}

}  // namespace velmora
