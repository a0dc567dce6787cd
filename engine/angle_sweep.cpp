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
// `squared` is l x l in extended precision, which the sweep keeps per step.
double Bremsstrahlung(double l, Extended squared, double cutoffPm, double zFactor, Extended weight) {
  return static_cast<double>((l - cutoffPm) * weight * zFactor * 200000.0L / (squared * cutoffPm));
}

// Width of the line profile on the angle axis: half height at 0.083
// degrees from the line.
constexpr Extended kLineWidthFactorPerDegree2 = 60.0L;

// What every sweep with the same lattice spacing computes alike at step k:
// the angle, carried from step to step down from 37 degrees; its sine; the
// first-order wavelength the crystal reflects there; and the transmission
// of the tube's aluminium window at that wavelength, for both window
// thicknesses. None of these depends on any other control, and the sine
// and the exponential behind the window were half of a step's work on the
// x87 unit. They are worked out once per crystal, with the same
// expressions as a step would use, so every sweep gets them bit for bit as
// if it had computed them itself.
// The plot columns of both axes and the squared lengths of Kramers' law
// depend on the angle alone as well.
struct AngleStep {
  double angleDegrees;
  Extended sine;
  double wavelengthPm;            // first order
  double windowTransmission[2];   // [0] 0.05 mm of aluminium, [1] 0.1 mm (tungsten anode)
  std::int32_t angleColumn;       // plot column on the angle axis
  std::int32_t wavelengthColumn;  // plot column on the wavelength axis
  Extended squaredPm2[3];         // l x l for l = lambda / n of the orders n = 1, 2, 3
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
    // The wavelength in metres times the pixels per metre.
    constexpr double pixelsPerMetre = kPixelsPerPicometre * 1e12;
    const double half = wavelength / 2.0;
    const double third = wavelength / 3.0;
    steps[k] = {
        angle,
        sine,
        wavelength,
        {WindowTransmission(wavelength, false), WindowTransmission(wavelength, true)},
        static_cast<std::int32_t>(RoundHalfEven(static_cast<Extended>(angle) * kPixelsPerDegree)) + kOriginColumn,
        static_cast<std::int32_t>(RoundHalfEven(sine * 2.0L * d * static_cast<Extended>(pixelsPerMetre))) +
            kOriginColumn,
        {static_cast<Extended>(wavelength) * wavelength, static_cast<Extended>(half) * half,
         static_cast<Extended>(third) * third}};
  }
  return steps;
}

// A value made from the lattice spacing of one crystal, worked out on the
// first sweep with that crystal (safe from any thread): the page opens with
// one crystal's share of the work, not three.
template <Crystal kCrystal, typename Value, Value (*kMake)(double)>
const Value& OfCrystal() {
  static const Value value = kMake(LatticeSpacingMetres(kCrystal, AxisMode::Angle));
  return value;
}
template <typename Value, Value (*kMake)(double)>
const Value& PerCrystal(Crystal chosen, AxisMode axis) {
  switch (CrystalInUse(chosen, axis)) {
    case Crystal::LiF: return OfCrystal<Crystal::LiF, Value, kMake>();
    case Crystal::NaCl: return OfCrystal<Crystal::NaCl, Value, kMake>();
    case Crystal::KBr: break;
  }
  return OfCrystal<Crystal::KBr, Value, kMake>();
}

// The shared steps of the crystal in use.
const AngleSteps& SharedAngleSteps(Crystal chosen, AxisMode axis) {
  return PerCrystal<AngleSteps, ComputeAngleSteps>(chosen, axis);
}

// The line table of the crystal in use: the Bragg angles of the lines need
// arc sines, which cost more than a whole sweep; they depend on the lattice
// spacing alone.
const AnodeTable& SharedAngleLineTable(Crystal chosen, AxisMode axis) {
  return PerCrystal<AnodeTable, LoadAngleLineTable>(chosen, axis);
}

// The lines of a sweep, in the order of AnodeRecord: K-alpha and K-beta in
// the first three orders, then tungsten's L-alpha, L-beta1 and L-beta2.
constexpr int kLineCount = 9;

// The denominators of the line profiles at each step (LineDenominator),
// which depend on the crystal in use and the anode alone: a dragged voltage
// or current slider, or a new foil, reuses them. Kept for the last crystal
// and anode of the calling thread, and filled step by step as far as
// sweeps have gone. No memory is taken: the arrays are the thread's own.
class LineDenominators {
 public:
  // Makes the steps those of this crystal and anode.
  void Use(Crystal crystalInUse, Anode anode, const AnodeRecord& a) {
    if (filled_ > 0 && crystal_ == crystalInUse && anode_ == anode) return;
    crystal_ = crystalInUse;
    anode_ = anode;
    lines_ = {a.kAlphaFirst, a.kBetaFirst, a.kAlphaSecond, a.kBetaSecond, a.kAlphaThird,
              a.kBetaThird,  a.lAlpha,     a.lBeta1,       a.lBeta2};
    filled_ = 0;
  }
  // The denominators at step k, at the step's angle; steps are asked for
  // in order from 1.
  const std::array<Extended, kLineCount>& At(int k, double angle) {
    assert(k >= 1 && k <= filled_ + 1 && k <= kCurveCapacity && "steps asked for in order");
    if (k > filled_) {
      for (int line = 0; line < kLineCount; ++line) {
        steps_[k][line] = detail::LineDenominator(angle, lines_[line], kLineWidthFactorPerDegree2);
      }
      filled_ = k;
    }
    return steps_[k];
  }

 private:
  Crystal crystal_ = Crystal::LiF;
  Anode anode_ = Anode::Molybdenum;
  std::array<double, kLineCount> lines_{};
  int filled_ = 0;
  std::array<std::array<Extended, kLineCount>, kCurveCapacity + 1> steps_{};
};

}  // namespace

SweepResult ComputeAngleSpectrum(const ControlState& state, char decimalSeparator) {
  assert(IsWithinControlRanges(state) && "control state within the slider ranges");
  SweepResult r = detail::BeginSweep(state, decimalSeparator);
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
  // The numerators of the line profiles, in the order of LineDenominators:
  // weight x strength, the same at every step.
  const std::array<Extended, kLineCount> numerators = {
      detail::LineNumerator(1.0L, kStrength),   detail::LineNumerator(a.kBetaRatio, kStrength),
      detail::LineNumerator(0.18L, kStrength),  detail::LineNumerator(Extended(0.18L) * a.kBetaRatio, kStrength),
      detail::LineNumerator(0.035L, kStrength), detail::LineNumerator(Extended(0.035L) * a.kBetaRatio, kStrength),
      detail::LineNumerator(0.9L, lStrength),   detail::LineNumerator(0.5L, lStrength),
      detail::LineNumerator(0.27L, lStrength)};
  const auto line = [&](const std::array<Extended, kLineCount>& denominators, int which) {
    return detail::LineFromFactors(numerators[which], denominators[which]);
  };

  const AngleSteps& steps = SharedAngleSteps(state.crystal, state.axis);
  const Crystal crystalInUse = CrystalInUse(state.crystal, state.axis);
  thread_local LineDenominators lineDenominators;
  lineDenominators.Use(crystalInUse, state.anode, a);
  thread_local detail::FoilSteps foilSteps;
  foilSteps.Use(static_cast<int>(crystalInUse), foil);
  int k = 1;
  // The control ranges end the sweep after at most kMostAngleSteps steps;
  // the capacity bound only guards the arrays.
  while (k <= kCurveCapacity) {
    const AngleStep& step = steps[k];
    const double angle = step.angleDegrees;
    const double wavelength = step.wavelengthPm;

    const double brems1 = Bremsstrahlung(wavelength, step.squaredPm2[0], cutoff, a.zFactor, 1.0L);
    // Higher orders reflect lambda/2 and lambda/3 at the same angle, and only
    // where those lie above the short-wavelength limit; a wavelength scale
    // shows the first order only.
    const double half = wavelength / 2.0;
    const double third = wavelength / 3.0;
    const double brems2 =
        !wavelengthAxis && half >= cutoff ? Bremsstrahlung(half, step.squaredPm2[1], cutoff, a.zFactor, 0.16L) : 0.0;
    const double brems3 =
        !wavelengthAxis && third >= cutoff ? Bremsstrahlung(third, step.squaredPm2[2], cutoff, a.zFactor, 0.032L) : 0.0;

    const std::array<Extended, kLineCount>& denominators = lineDenominators.At(k, angle);
    const double kAlpha1 = line(denominators, 0);
    const double kBeta1 = line(denominators, 1);
    double kAlpha2 = 0, kBeta2 = 0, kAlpha3 = 0, kBeta3 = 0;
    if (!wavelengthAxis) {
      kAlpha2 = line(denominators, 2);
      kBeta2 = line(denominators, 3);
      kAlpha3 = line(denominators, 4);
      kBeta3 = line(denominators, 5);
    }
    double lAlpha = 0, lBeta1 = 0, lBeta2 = 0;
    if (tungsten) {
      lAlpha = line(denominators, 6);
      lBeta1 = line(denominators, 7);
      lBeta2 = line(denominators, 8);
    }

    const std::int32_t plotX = wavelengthAxis ? step.wavelengthColumn : step.angleColumn;
    const double axisValue = wavelengthAxis ? wavelength : angle;

    const Extended sum = static_cast<Extended>(brems3) + brems2 + brems1 + kAlpha1 + kBeta1 + kAlpha2 + kBeta2 +
                         kAlpha3 + kBeta3 + lAlpha + lBeta1 + lBeta2;
    const double window = step.windowTransmission[tungsten ? 1 : 0];
    const detail::FilterStep& filter = foilSteps.At(k, wavelength);
    detail::StoreStep(r, k, plotX, axisValue, wavelength, static_cast<double>(window * sum), filter.transmission,
                      filter.curveValue, static_cast<double>(window * sum * filter.transmission));
    ++k;
    // The first step below the short-wavelength limit is the last one stored.
    if (wavelength < cutoff) break;
  }
  r.pointCount = k;
  assert(r.StepCount() <= kMostAngleSteps && "the short-wavelength limit ends the angle sweep in time");
  return r;
}

}  // namespace velmora
