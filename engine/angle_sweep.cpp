// The rotating crystal: the Bragg angle falls from 37 degrees in steps of
// 0.05 degrees, and at each angle the crystal reflects whatever fulfils
// Bragg's law n lambda = 2 d sin(theta) in the first three orders.
#include <array>
#include <cassert>

#include "engine/extended_math.h"
#include "engine/spectrum.h"
#include "engine/sweep_steps.h"

namespace velmora {
namespace {

constexpr double kStartAngleDegrees = 37.0;
constexpr Extended kAngleStepDegrees = 0.05L;
constexpr Extended kHcOverEPmV = 1239840.0L;  // hc/e in pm V; why so rounded: numerics.h

// Kramers' law for the bremsstrahlung reflected in diffraction order n, at
// the wavelength lambda/n that the crystal sends there:
//   I = (l - lmin) x weight x Z x 200000 / (l^2 x lmin),  l = lambda / n.
double Bremsstrahlung(double l, double cutoffPm, double zFactor, Extended weight) {
  return static_cast<double>((l - cutoffPm) * weight * zFactor * 200000.0L / (static_cast<Extended>(l) * l * cutoffPm));
}

// Width of the line profile on the angle axis: half height at 0.083
// degrees from the line.
constexpr Extended kLineWidthFactorPerDegree2 = 60.0L;

double Line(Extended weight, double strength, double angle, double lineAngle) {
  return detail::LineContribution(weight, strength, angle, lineAngle, kLineWidthFactorPerDegree2);
}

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
  Extended sine;
  double wavelengthPm;           // first order
  double windowTransmission[2];  // [0] 0.05 mm of aluminium, [1] 0.1 mm (tungsten anode)
};
using AngleSteps = std::array<AngleStep, kCurveCapacity + 1>;

AngleSteps ComputeAngleSteps(double d) {
  AngleSteps steps{};
  double angle = kStartAngleDegrees;
  for (int k = 1; k <= kCurveCapacity; ++k) {
    // The angle is carried from step to step, not recomputed from k.
    angle = static_cast<double>(angle - kAngleStepDegrees);
    const Extended sine = SinExtended(angle * kPi / 180.0L);
    const double wavelength = static_cast<double>(sine * 2.0L * d * 1e12L);  // first order, pm
    steps[k] = {angle, sine, wavelength, {WindowTransmission(wavelength, false), WindowTransmission(wavelength, true)}};
  }
  return steps;
}

// One value per crystal (LiF, NaCl, KBr), made from its lattice spacing.
template <typename Make>
auto PerCrystal(Make make) {
  return std::array{make(LatticeSpacingMetres(Crystal::LiF, AxisMode::Angle)),
                    make(LatticeSpacingMetres(Crystal::NaCl, AxisMode::Angle)),
                    make(LatticeSpacingMetres(Crystal::KBr, AxisMode::Angle))};
}

// The shared steps of the crystal in use, worked out for all three crystals
// on first use (safe from any thread).
const AngleSteps& SharedAngleSteps(Crystal chosen, AxisMode axis) {
  static const auto kStepsByCrystal = PerCrystal(ComputeAngleSteps);
  return kStepsByCrystal[static_cast<int>(CrystalInUse(chosen, axis))];
}

// The line table of each crystal: the Bragg angles of the lines need arc
// sines, which cost more than a whole sweep; they depend on the lattice
// spacing alone and are worked out once per crystal (safe from any thread).
const AnodeTable& SharedAngleLineTable(Crystal chosen, AxisMode axis) {
  static const auto kTablesByCrystal = PerCrystal(LoadAngleLineTable);
  return kTablesByCrystal[static_cast<int>(CrystalInUse(chosen, axis))];
}

}  // namespace

SweepResult ComputeAngleSpectrum(const ControlState& state, char decimalSeparator) {
  assert(IsWithinControlRanges(state) && "control state within the slider ranges");
  SweepResult r = detail::BeginSweep(state, decimalSeparator);
  const double d = LatticeSpacingMetres(state.crystal, state.axis);
  const AnodeRecord a = RecordOf(SharedAngleLineTable(state.crystal, state.axis), state.anode);
  const bool tungsten = state.anode == Anode::Tungsten;
  const bool wavelengthAxis = state.axis == AxisMode::Wavelength;
  const Foil foil = FoilOf(state);
  r.cutoffWavelengthPm = static_cast<double>(kHcOverEPmV / r.tubeVoltageV);
  const double cutoff = r.cutoffWavelengthPm;

  // The line strengths depend on the tube voltage alone: the same at every
  // step. The L shell of tungsten ionises from 10875 V on, long before the K
  // shell at 69525 V.
  const double kStrength = detail::LineStrength(r.tubeVoltageV, a.excitationVoltage, a.lineFactor);
  const double lStrength = tungsten ? detail::LineStrength(r.tubeVoltageV, 10875, a.lineFactor) : 0.0;

  const AngleSteps& steps = SharedAngleSteps(state.crystal, state.axis);
  int k = 1;
  // The control ranges end the sweep after at most kMostAngleSteps steps;
  // the capacity bound only guards the arrays.
  while (k <= kCurveCapacity) {
    const AngleStep& step = steps[k];
    const double angle = step.angleDegrees;
    const Extended sine = step.sine;
    const double wavelength = step.wavelengthPm;

    const double brems1 = Bremsstrahlung(wavelength, cutoff, a.zFactor, 1.0L);
    // Higher orders reflect lambda/2 and lambda/3 at the same angle, and only
    // where those lie above the short-wavelength limit.
    const double half = wavelength / 2.0;
    const double third = wavelength / 3.0;
    double brems2 = half >= cutoff ? Bremsstrahlung(half, cutoff, a.zFactor, 0.16L) : 0.0;
    double brems3 = third >= cutoff ? Bremsstrahlung(third, cutoff, a.zFactor, 0.032L) : 0.0;

    const double kAlpha1 = Line(1.0L, kStrength, angle, a.kAlphaFirst);
    const double kBeta1 = Line(a.kBetaRatio, kStrength, angle, a.kBetaFirst);
    double kAlpha2 = Line(0.18L, kStrength, angle, a.kAlphaSecond);
    double kBeta2 = Line(Extended(0.18L) * a.kBetaRatio, kStrength, angle, a.kBetaSecond);
    double kAlpha3 = Line(0.035L, kStrength, angle, a.kAlphaThird);
    double kBeta3 = Line(Extended(0.035L) * a.kBetaRatio, kStrength, angle, a.kBetaThird);

    double lAlpha = 0, lBeta1 = 0, lBeta2 = 0;
    if (tungsten) {
      lAlpha = Line(0.9L, lStrength, angle, a.lAlpha);
      lBeta1 = Line(0.5L, lStrength, angle, a.lBeta1);
      lBeta2 = Line(0.27L, lStrength, angle, a.lBeta2);
    }

    std::int32_t plotX;
    double axisValue;
    if (wavelengthAxis) {
      // A wavelength scale shows the first order only.
      kAlpha2 = kBeta2 = kAlpha3 = kBeta3 = 0;
      brems2 = brems3 = 0;
      // The wavelength in metres times the pixels per metre.
      constexpr double pixelsPerMetre = kPixelsPerPicometre * 1e12;
      plotX = static_cast<std::int32_t>(RoundHalfEven(sine * 2.0L * d * static_cast<Extended>(pixelsPerMetre))) +
              kOriginColumn;
      axisValue = wavelength;
    } else {
      plotX = static_cast<std::int32_t>(RoundHalfEven(static_cast<Extended>(angle) * kPixelsPerDegree)) + kOriginColumn;
      axisValue = angle;
    }

    const Extended sum = static_cast<Extended>(brems3) + brems2 + brems1 + kAlpha1 + kBeta1 + kAlpha2 + kBeta2 +
                         kAlpha3 + kBeta3 + lAlpha + lBeta1 + lBeta2;
    const double window = step.windowTransmission[tungsten ? 1 : 0];
    const double filter = FilterTransmission(wavelength, foil);
    detail::StoreStep(r, k, plotX, axisValue, wavelength, static_cast<double>(window * sum), filter,
                      static_cast<double>(window * sum * filter));
    ++k;
    // The first step below the short-wavelength limit is the last one stored.
    if (wavelength < cutoff) break;
  }
  r.pointCount = k;
  assert(r.StepCount() <= kMostAngleSteps && "the short-wavelength limit ends the angle sweep in time");
  return r;
}

}  // namespace velmora
