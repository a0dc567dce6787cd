#include "engine/angle_spectrum.h"

#include "base/extended_math.h"
#include "engine/material_data.h"
#include "engine/sweep_steps.h"

namespace velmora {
namespace {

constexpr Extended kHcOverEPmV = 1239840.0L;  // hc/e in pm V; why so rounded: numerics.h

// Kramers' law for the bremsstrahlung reflected in diffraction order n, at
// the wavelength lambda/n that the crystal sends there:
//   I = (l - lmin) x weight x Z x 200000 / (l^2 x lmin),  l = lambda / n.
// `squared` is l x l in extended precision.
double Bremsstrahlung(double l, Extended squared, double cutoffPm, double zFactor, Extended weight) {
  return static_cast<double>((l - cutoffPm) * weight * zFactor * 200000.0L / (squared * cutoffPm));
}

// Width of the line profile on the angle axis: half height at 0.083
// degrees from the line.
constexpr Extended kLineWidthFactorPerDegree2 = 60.0L;

}  // namespace

BraggReflection BraggReflectionAt(double angleDegrees, double d) {
  const Extended sine = SinExtended(angleDegrees * kPi / 180.0L);
  return {sine, static_cast<double>(sine * 2.0L * d * 1e12L)};
}

AnglePoint AnglePointAt(double angleDegrees, double wavelengthPm) {
  const double half = wavelengthPm / 2.0;
  const double third = wavelengthPm / 3.0;
  return {angleDegrees,
          wavelengthPm,
          {static_cast<Extended>(wavelengthPm) * wavelengthPm, static_cast<Extended>(half) * half,
           static_cast<Extended>(third) * third}};
}

const AnodeTable& AngleLineTableOf(Crystal crystalInUse) {
  // The lines' Bragg angles need arc sines, which cost more than a whole
  // sweep; they depend on the lattice spacing alone.
  return detail::PerCrystal<AnodeTable, LoadAngleLineTable>(crystalInUse);
}

AngleLineFactors LineDenominatorsAt(const AnodeRecord& a, double angle) {
  const std::array<double, kAngleLineCount> lineAngles = {a.kAlphaFirst, a.kBetaFirst,  a.kAlphaSecond,
                                                          a.kBetaSecond, a.kAlphaThird, a.kBetaThird,
                                                          a.lAlpha,      a.lBeta1,      a.lBeta2};
  AngleLineFactors denominators;
  for (int line = 0; line < kAngleLineCount; ++line) {
    denominators[line] = detail::LineDenominator(angle, lineAngles[line], kLineWidthFactorPerDegree2);
  }
  return denominators;
}

AngleSpectrumSetup PrepareAngleSpectrum(Anode anode, Crystal crystalInUse, double tubeVoltageV, bool firstOrderOnly) {
  AngleSpectrumSetup s;
  const AnodeData& data = AnodeDataOf(anode);
  s.lines = RecordOf(AngleLineTableOf(crystalInUse), anode);
  s.lLines = data.HasLLines();
  s.firstOrderOnly = firstOrderOnly;
  s.cutoffWavelengthPm = static_cast<double>(kHcOverEPmV / tubeVoltageV);
  // The line strengths depend on the tube voltage alone: the same at every
  // angle. The L shell of tungsten ionises from 10875 V on, long before the
  // K shell at 69525 V.
  const AnodeRecord& a = s.lines;
  const double kStrength = detail::LineStrength(tubeVoltageV, a.excitationVoltage, a.lineFactor);
  const double lStrength = s.lLines ? detail::LineStrength(tubeVoltageV, data.lExcitationV, a.lineFactor) : 0.0;
  // Each line's weight times its shell's strength, in the order of the
  // lines.
  s.numerators = {
      detail::LineNumerator(1.0L, kStrength),   detail::LineNumerator(a.kBetaRatio, kStrength),
      detail::LineNumerator(0.18L, kStrength),  detail::LineNumerator(Extended(0.18L) * a.kBetaRatio, kStrength),
      detail::LineNumerator(0.035L, kStrength), detail::LineNumerator(Extended(0.035L) * a.kBetaRatio, kStrength),
      detail::LineNumerator(0.9L, lStrength),   detail::LineNumerator(0.5L, lStrength),
      detail::LineNumerator(0.27L, lStrength)};
  return s;
}

Extended SpectrumSumAt(const AngleSpectrumSetup& s, const AnglePoint& point, const AngleLineFactors& denominators) {
  const AnodeRecord& a = s.lines;
  const double cutoff = s.cutoffWavelengthPm;
  const double wavelength = point.wavelengthPm;
  const auto line = [&](int which) { return detail::LineFromFactors(s.numerators[which], denominators[which]); };

  const double brems1 = Bremsstrahlung(wavelength, point.squaredPm2[0], cutoff, a.zFactor, 1.0L);
  // Higher orders reflect lambda/2 and lambda/3 at the same angle, and only
  // where those lie above the short-wavelength limit; a wavelength scale
  // shows the first order only.
  const double half = wavelength / 2.0;
  const double third = wavelength / 3.0;
  const bool higherOrders = !s.firstOrderOnly;
  const double brems2 =
      higherOrders && half >= cutoff ? Bremsstrahlung(half, point.squaredPm2[1], cutoff, a.zFactor, 0.16L) : 0.0;
  const double brems3 =
      higherOrders && third >= cutoff ? Bremsstrahlung(third, point.squaredPm2[2], cutoff, a.zFactor, 0.032L) : 0.0;

  const double kAlpha1 = line(0);
  const double kBeta1 = line(1);
  double kAlpha2 = 0, kBeta2 = 0, kAlpha3 = 0, kBeta3 = 0;
  if (higherOrders) {
    kAlpha2 = line(2);
    kBeta2 = line(3);
    kAlpha3 = line(4);
    kBeta3 = line(5);
  }
  double lAlpha = 0, lBeta1 = 0, lBeta2 = 0;
  if (s.lLines) {
    lAlpha = line(6);
    lBeta1 = line(7);
    lBeta2 = line(8);
  }
  return static_cast<Extended>(brems3) + brems2 + brems1 + kAlpha1 + kBeta1 + kAlpha2 + kBeta2 + kAlpha3 + kBeta3 +
         lAlpha + lBeta1 + lBeta2;
}

AngleValues SpectrumAtAngle(const AngleSpectrumSetup& s, double angle, double wavelength, double window,
                            const Foil& foil) {
  const Extended sum = SpectrumSumAt(s, AnglePointAt(angle, wavelength), LineDenominatorsAt(s.lines, angle));
  const double filter = FilterTransmission(wavelength, foil);
  return {static_cast<double>(window * sum), filter, static_cast<double>(window * sum * filter)};
}

}  // namespace velmora
