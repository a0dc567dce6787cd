// The rotating crystal: the Bragg angle falls from 37 degrees in steps of
// 0.05 degrees, and at each angle the crystal reflects whatever fulfils
// Bragg's law n lambda = 2 d sin(theta) in the first three orders
// (engine/angle_spectrum.h).
#include <array>
#include <cassert>

#include "engine/angle_spectrum.h"
#include "engine/spectrum.h"
#include "engine/sweep_steps.h"

namespace velmora {
namespace {

constexpr double kStartAngleDegrees = 37.0;
constexpr Extended kAngleStepDegrees = 0.05L;

// What every sweep with the same lattice spacing computes alike at step k:
// the angle, carried from step to step down from 37 degrees; its sine; the
// first-order wavelength the crystal reflects there; and the transmission
// of the tube's aluminium window at that wavelength, for both window
// thicknesses. None of these depends on any other control, and the sine
// and the exponential behind the window were half of a step's work on the
// x87 unit. They are worked out once per crystal, with the same
// expressions as a step would use, so every sweep gets them bit for bit as
// if it had computed them itself.
struct AngleStep {
  double angleDegrees;
  BraggReflection reflection;
  double windowTransmission[2];  // [0] 0.05 mm of aluminium, [1] 0.1 mm (tungsten anode)
};
using AngleSteps = std::array<AngleStep, kCurveCapacity + 1>;

AngleSteps ComputeAngleSteps(double d) {
  AngleSteps steps{};
  double angle = kStartAngleDegrees;
  for (int k = 1; k <= kCurveCapacity; ++k) {
    // The angle is carried from step to step, not recomputed from k.
    angle = static_cast<double>(angle - kAngleStepDegrees);
    const BraggReflection reflection = BraggReflectionAt(angle, d);
    const double wavelength = reflection.wavelengthPm;
    steps[k] = {angle, reflection, {WindowTransmission(wavelength, false), WindowTransmission(wavelength, true)}};
  }
  return steps;
}

// The shared steps of the crystal in use, worked out for all three crystals
// on first use (safe from any thread).
const AngleSteps& SharedAngleSteps(Crystal chosen, AxisMode axis) {
  static const std::array kStepsByCrystal = {ComputeAngleSteps(LatticeSpacingMetres(Crystal::LiF, AxisMode::Angle)),
                                             ComputeAngleSteps(LatticeSpacingMetres(Crystal::NaCl, AxisMode::Angle)),
                                             ComputeAngleSteps(LatticeSpacingMetres(Crystal::KBr, AxisMode::Angle))};
  return kStepsByCrystal[static_cast<int>(CrystalInUse(chosen, axis))];
}

}  // namespace

SweepResult ComputeAngleSpectrum(const ControlState& state, char decimalSeparator) {
  assert(IsWithinControlRanges(state) && "control state within the slider ranges");
  SweepResult r = detail::BeginSweep(state, decimalSeparator);
  const double d = LatticeSpacingMetres(state.crystal, state.axis);
  const bool tungsten = state.anode == Anode::Tungsten;
  const bool wavelengthAxis = state.axis == AxisMode::Wavelength;
  const Foil foil = FoilOf(state);
  // A wavelength scale shows the first order only.
  const AngleSpectrumSetup setup =
      PrepareAngleSpectrum(state.anode, CrystalInUse(state.crystal, state.axis), r.tubeVoltageV, wavelengthAxis);
  r.cutoffWavelengthPm = setup.cutoffWavelengthPm;

  const AngleSteps& steps = SharedAngleSteps(state.crystal, state.axis);
  int k = 1;
  // The control ranges end the sweep after at most kMostAngleSteps steps;
  // the capacity bound only guards the arrays.
  while (k <= kCurveCapacity) {
    const AngleStep& step = steps[k];
    const double angle = step.angleDegrees;
    const double wavelength = step.reflection.wavelengthPm;
    const AngleValues values =
        SpectrumAtAngle(setup, angle, wavelength, step.windowTransmission[tungsten ? 1 : 0], foil);

    std::int32_t plotX;
    double axisValue;
    if (wavelengthAxis) {
      // The wavelength in metres times the pixels per metre.
      constexpr double pixelsPerMetre = kPixelsPerPicometre * 1e12;
      plotX = static_cast<std::int32_t>(
                  RoundHalfEven(step.reflection.sine * 2.0L * d * static_cast<Extended>(pixelsPerMetre))) +
              kOriginColumn;
      axisValue = wavelength;
    } else {
      plotX = static_cast<std::int32_t>(RoundHalfEven(static_cast<Extended>(angle) * kPixelsPerDegree)) + kOriginColumn;
      axisValue = angle;
    }
    detail::StoreStep(r, k, plotX, axisValue, wavelength, values.spectrum, values.transmission, values.filtered);
    ++k;
    // The first step below the short-wavelength limit is the last one stored.
    if (wavelength < setup.cutoffWavelengthPm) break;
  }
  r.pointCount = k;
  assert(r.StepCount() <= kMostAngleSteps && "the short-wavelength limit ends the angle sweep in time");
  return r;
}

}  // namespace velmora
