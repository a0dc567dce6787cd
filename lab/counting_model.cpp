/*
 * Turns the diagram's intensity at the steps of a scan into expected rates and counts, then draws
 * random counts about them. SetupFor prepares the spectrum for one state, IntensityAt evaluates it
 * at an angle, and ExpectScan derives the rates from that. MeasureScan passes those rows and the
 * scan's seed to DrawCounts, while AngleIntensity offers the same evaluation at free angles.
 */
#include "lab/counting_model.h"

#include <cassert>
#include <random>

#include "engine/angle_spectrum.h"
#include "engine/sweep_steps.h"
#include "lab/poisson_sampler.h"

namespace velmora {
namespace {

// The diagram's value at a step: behind the window, and behind the foil
// too when the filter is on.
double IntensityAt(const AngleSpectrumSetup& setup, const ControlState& state, double angleDegrees) {
  const BraggReflection reflection =
      BraggReflectionAt(angleDegrees, LatticeSpacingMetres(state.crystal, AxisMode::Angle));
  const double wavelength = reflection.wavelengthPm;
  const AngleValues values = SpectrumAtAngle(
      setup, angleDegrees, wavelength, WindowTransmission(wavelength, state.anode == Anode::Tungsten), FoilOf(state));
  return state.filterOn ? values.filtered : values.spectrum;
}

AngleSpectrumSetup SetupFor(const ControlState& state) {
  return PrepareAngleSpectrum(state.anode, state.crystal, detail::TubeVoltageOf(state), false);
}

}  // namespace

std::vector<ExpectedRow> ExpectScan(const Scan& scan) {
  std::vector<ExpectedRow> rows;
  rows.reserve(static_cast<std::size_t>(scan.rows));
  // The line strengths and the short-wavelength limit change with the
  // voltage only.
  const AngleSpectrumSetup fixedSetup = SetupFor(scan.state);
  const Extended gateS = Extended(scan.gateTenths) / 10;
  for (int i = 0; i < scan.rows; ++i) {
    const ControlState state = scan.RowState(i);
    const double angle = scan.RowAngleHundredths(i) / 100.0;
    // Just a voltage scan prepares a setup per row. The other kinds share one, but still pass the
    // row's own state.
    const double v = IntensityAt(scan.settings.kind == ScanKind::Voltage ? SetupFor(state) : fixedSetup, state, angle);
    // A negative v counts as 0, so the rate never drops below the background. At zoom factor 2, v
    // = 100 gives 3 * 2 * 100 + 0.5 = 600.5 per second.
    const Extended n = Extended(kCountsPerIntensityPerMilliampere) * detail::ZoomFactorOf(state) * (v > 0 ? v : 0.0) +
                       Extended(kBackgroundPerS);
    // At n = 10000 per second n tau is 1, so half is counted, 5000.
    const Extended m = scan.settings.deadTime ? n / (1 + n * Extended(kDeadTimeS)) : n;
    const Extended mu = m * gateS;
    assert(mu <= kLargestPoissonMean && "the sampler draws every mean a scan can expect");
    rows.push_back({scan.RowValue(i), v, static_cast<double>(n), static_cast<double>(m), static_cast<double>(mu)});
  }
  return rows;
}

// The setup is prepared once here and reused by each call of At.
AngleIntensity::AngleIntensity(const ControlState& state) : state_(state), setup_(SetupFor(state)) {}

double AngleIntensity::At(double angleDegrees) const { return IntensityAt(setup_, state_, angleDegrees); }

std::vector<MeasuredRow> DrawCounts(const std::vector<ExpectedRow>& expected, std::uint32_t seed) {
  std::mt19937_64 random(seed);
  std::vector<MeasuredRow> rows;
  rows.reserve(expected.size());
  // One generator serves the rows in turn, so reordering or inserting rows changes the counts
  // drawn after them.
  for (const ExpectedRow& row : expected) rows.push_back({row.x, DrawPoisson(random, row.expectedCounts)});
  return rows;
}

std::vector<MeasuredRow> MeasureScan(const Scan& scan) { return DrawCounts(ExpectScan(scan), scan.settings.seed); }

}  // namespace velmora
