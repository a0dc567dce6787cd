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
// the angle, carried from step to step down from 37 degrees; the
// first-order wavelength the crystal reflects there and the squared lengths
// of Kramers' law (AnglePoint); the transmission of the tube's aluminium
// window at that wavelength, for both window thicknesses; and the plot
// columns of both axes. None of these depends on any other control, and the
// sine and the exponential behind the window were half of a step's work on
// the x87 unit. They are worked out once per crystal, with the same
// expressions as a step would use, so every sweep gets them bit for bit as
// if it had computed them itself.
struct AngleStep {
  AnglePoint point;
  double windowTransmission[2];   // [0] 0.05 mm of aluminium, [1] 0.1 mm (tungsten anode)
  std::int32_t angleColumn;       // plot column on the angle axis
  std::int32_t wavelengthColumn;  // plot column on the wavelength axis
};
using AngleSteps = std::array<AngleStep, kCurveCapacity + 1>;

AngleSteps ComputeAngleSteps(double d) {
  AngleSteps steps{};
  double angle = kStartAngleDegrees;
  // The wavelength in metres times the pixels per metre.
  constexpr double pixelsPerMetre = kPixelsPerPicometre * 1e12;
  for (int k = 1; k <= kCurveCapacity; ++k) {
    // The angle is carried from step to step, not recomputed from k.
    angle = static_cast<double>(angle - kAngleStepDegrees);
    const BraggReflection reflection = BraggReflectionAt(angle, d);
    const double wavelength = reflection.wavelengthPm;
    steps[k] = {
        AnglePointAt(angle, wavelength),
        {WindowTransmission(wavelength, false), WindowTransmission(wavelength, true)},
        static_cast<std::int32_t>(RoundHalfEven(static_cast<Extended>(angle) * kPixelsPerDegree)) + kOriginColumn,
        static_cast<std::int32_t>(RoundHalfEven(reflection.sine * 2.0L * d * static_cast<Extended>(pixelsPerMetre))) +
            kOriginColumn};
  }
  return steps;
}

// The denominators of the line profiles at each step, which depend on the
// crystal in use and the anode alone: a dragged voltage or current slider,
// or a new foil, reuses them. Kept for the last crystal and anode of the
// calling thread, and filled step by step as far as sweeps have gone. No
// memory is taken: the arrays are the thread's own.
class LineDenominators {
 public:
  // Makes the steps those of this crystal and anode.
  void Use(Crystal crystalInUse, Anode anode, const AnodeRecord& lines) {
    if (filled_ > 0 && crystal_ == crystalInUse && anode_ == anode) return;
    crystal_ = crystalInUse;
    anode_ = anode;
    lines_ = lines;
    filled_ = 0;
  }
  // The denominators at step k, at the step's angle; steps are asked for
  // in order from 1.
  const AngleLineFactors& At(int k, double angle) {
    assert(k >= 1 && k <= filled_ + 1 && k <= kCurveCapacity && "steps asked for in order");
    if (k > filled_) {
      steps_[k] = LineDenominatorsAt(lines_, angle);
      filled_ = k;
    }
    return steps_[k];
  }

 private:
  Crystal crystal_ = Crystal::LiF;
  Anode anode_ = Anode::Molybdenum;
  AnodeRecord lines_{};
  int filled_ = 0;
  std::array<AngleLineFactors, kCurveCapacity + 1> steps_{};
};

}  // namespace

SweepResult ComputeAngleSpectrum(const ControlState& state, char decimalSeparator) {
  assert(IsWithinControlRanges(state) && "control state within the slider ranges");
  SweepResult r = detail::BeginSweep(state, decimalSeparator);
  const Crystal crystalInUse = CrystalInUse(state.crystal, state.axis);
  const bool tungsten = state.anode == Anode::Tungsten;
  const bool wavelengthAxis = state.axis == AxisMode::Wavelength;
  const Foil foil = FoilOf(state);
  // A wavelength scale shows the first order only.
  const AngleSpectrumSetup setup = PrepareAngleSpectrum(state.anode, crystalInUse, r.tubeVoltageV, wavelengthAxis);
  r.cutoffWavelengthPm = setup.cutoffWavelengthPm;

  const AngleSteps& steps = detail::PerCrystal<AngleSteps, ComputeAngleSteps>(crystalInUse);
  thread_local LineDenominators lineDenominators;
  lineDenominators.Use(crystalInUse, state.anode, setup.lines);
  thread_local detail::FoilSteps foilSteps;
  foilSteps.Use(static_cast<int>(crystalInUse), foil);
  int k = 1;
  // The control ranges end the sweep after at most kMostAngleSteps steps;
  // the capacity bound only guards the arrays.
  while (k <= kCurveCapacity) {
    const AngleStep& step = steps[k];
    const double angle = step.point.angleDegrees;
    const double wavelength = step.point.wavelengthPm;
    const Extended sum = SpectrumSumAt(setup, step.point, lineDenominators.At(k, angle));
    const double window = step.windowTransmission[tungsten ? 1 : 0];
    const detail::FilterStep& filter = foilSteps.At(k, wavelength);

    const std::int32_t plotX = wavelengthAxis ? step.wavelengthColumn : step.angleColumn;
    const double axisValue = wavelengthAxis ? wavelength : angle;
    detail::StoreStep(r, k, plotX, axisValue, wavelength, static_cast<double>(window * sum), filter.transmission,
                      filter.curveValue, static_cast<double>(window * sum * filter.transmission));
    ++k;
    // The first step below the short-wavelength limit is the last one stored.
    if (wavelength < setup.cutoffWavelengthPm) break;
  }
  r.pointCount = k;
  assert(r.StepCount() <= kMostAngleSteps && "the short-wavelength limit ends the angle sweep in time");
  return r;
}

}  // namespace velmora
