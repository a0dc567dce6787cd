// The spectrum over photon energy: E rises from 0.2 keV to 120 keV in 600
// steps of 0.2 keV. Without a crystal there are no higher diffraction orders.
#include <array>
#include <cassert>

#include "base/extended_math.h"
#include "engine/spectrum.h"
#include "engine/sweep_steps.h"

namespace velmora {
namespace {

constexpr Extended kEnergyStepKev = 0.2L;
constexpr double kLastEnergyKev = 120.0;
// hc/e: lambda in m = 1.2398e-9 / E in keV; why so rounded: numerics.h
constexpr Extended kHcOverEMeterKev = 1.2398e-9L;

// Width of the line profile on the energy axis: half height at 0.12 keV
// from the line.
constexpr Extended kLineWidthFactorPerKev2 = 30.0L;

double Line(Extended weight, double strength, double energy, double lineEnergy) {
  return detail::LineContribution(weight, strength, energy, lineEnergy, kLineWidthFactorPerKev2);
}

// What every energy sweep computes alike at step k: the energy, its
// wavelength, and the transmission of the tube's aluminium window there for
// both window thicknesses. The window's exponential was a good part of a
// step's work on the x87 unit; it is worked out once, with the same
// expressions as a step would use, so every sweep gets the values bit for
// bit as if it had computed them itself.
struct EnergyStep {
  double energyKev;
  double wavelengthPm;
  double windowTransmission[2];  // [0] 0.05 mm of aluminium, [1] 0.1 mm (tungsten anode)
};
using EnergySteps = std::array<EnergyStep, kCurveCapacity + 1>;

EnergySteps ComputeEnergySteps() {
  EnergySteps steps{};
  double energy = 0;  // keV
  for (int k = 1; k <= kCurveCapacity; ++k) {
    // Accumulated by addition: the 600th energy comes out a hair above 120,
    // which ends the sweep after exactly 600 steps.
    energy = static_cast<double>(energy + kEnergyStepKev);
    const double wavelength = static_cast<double>(kHcOverEMeterKev / energy * 1e12L);  // pm
    steps[k] = {energy, wavelength, {WindowTransmission(wavelength, false), WindowTransmission(wavelength, true)}};
  }
  return steps;
}

// Worked out on first use (safe from any thread).
const EnergySteps& SharedEnergySteps() {
  static const EnergySteps steps = ComputeEnergySteps();
  return steps;
}

}  // namespace

SweepResult ComputeEnergySpectrum(const ControlState& state, char decimalSeparator) {
  assert(IsWithinControlRanges(state) && "control state within the slider ranges");
  SweepResult r = detail::BeginSweep(state, decimalSeparator);
  const AnodeTable table = LoadEnergyLineTable();
  const AnodeRecord a = RecordOf(table, state.anode);
  const AnodeData& data = AnodeDataOf(state.anode);
  const bool tungsten = state.anode == Anode::Tungsten;
  const Foil foil = FoilOf(state);
  const double u = r.tubeVoltageV;
  const int scale = state.energyScale;

  // Same law as detail::LineStrength, with the two factors taken together.
  const double kStrength =
      u >= a.excitationVoltage
          ? static_cast<double>(PowThreeHalves(u - a.excitationVoltage) * (Extended(0.00012L) * a.lineFactor))
          : 0.0;
  const double lStrength = data.HasLLines() ? detail::LineStrength(u, data.lExcitationV, a.lineFactor) : 0.0;

  const EnergySteps& steps = SharedEnergySteps();
  // The energy steps are always the same wavelengths: one set.
  thread_local detail::FoilSteps foilSteps;
  foilSteps.Use(0, foil);
  int k = 1;
  while (k <= kCurveCapacity) {
    const EnergyStep& step = steps[k];
    const double energy = step.energyKev;
    const double wavelength = step.wavelengthPm;

    // Kramers' law over energy: I ~ Z (E0/E - 1), E0 = U/1000 keV. Above E0
    // the term is negative and the point lies on the x axis.
    const double brems = static_cast<double>((static_cast<Extended>(u) / 1000.0L / energy - 1.0L) * a.zFactor * 35.0L);

    const double kAlpha = Line(1.4L, kStrength, energy, a.kAlphaFirst);
    const double kBeta = Line(Extended(1.4L) * a.kBetaRatio, kStrength, energy, a.kBetaFirst);

    double lAlpha = 0, lBeta1 = 0, lBeta2 = 0;
    if (data.HasLLines()) {
      lAlpha = Line(0.9L, lStrength, energy, a.lAlpha);
      lBeta1 = Line(0.5L, lStrength, energy, a.lBeta1);
      lBeta2 = Line(0.27L, lStrength, energy, a.lBeta2);
    }

    // The energy axis stretched by the energy scale.
    const auto plotX =
        static_cast<std::int32_t>(RoundHalfEven(static_cast<Extended>(energy) * kPixelsPerKeV * scale)) + kOriginColumn;
    const Extended sum = static_cast<Extended>(brems) + kAlpha + kBeta + lAlpha + lBeta1 + lBeta2;
    const double window = step.windowTransmission[tungsten ? 1 : 0];
    const detail::FilterStep& filter = foilSteps.At(k, wavelength);
    const Extended spectrum = window * sum;
    detail::StoreStep(r, k, plotX, energy, wavelength, static_cast<double>(spectrum), filter.transmission,
                      filter.curveValue, static_cast<double>(filter.transmission * spectrum));
    ++k;
    if (!(energy < kLastEnergyKev)) break;
  }
  r.pointCount = k;
  assert(r.StepCount() == kEnergySteps && "the energy sweep stores its 600 steps");
  return r;
}

}  // namespace velmora
