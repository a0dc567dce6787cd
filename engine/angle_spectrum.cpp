#include "engine/angle_spectrum.h"

#include <array>

#include "engine/extended_math.h"
#include "engine/sweep_steps.h"

namespace velmora {
namespace {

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

}  // namespace

BraggReflection BraggReflectionAt(double angleDegrees, double d) {
  const Extended sine = SinExtended(angleDegrees * kPi / 180.0L);
  return {sine, static_cast<double>(sine * 2.0L * d * 1e12L)};
}

const AnodeTable& AngleLineTableOf(Crystal crystal) {
  // The lines' Bragg angles need arc sines, which cost more than a whole
  // sweep; they depend on the lattice spacing alone.
  static const std::array kTablesByCrystal = {LoadAngleLineTable(LatticeSpacingMetres(Crystal::LiF, AxisMode::Angle)),
                                              LoadAngleLineTable(LatticeSpacingMetres(Crystal::NaCl, AxisMode::Angle)),
                                              LoadAngleLineTable(LatticeSpacingMetres(Crystal::KBr, AxisMode::Angle))};
  return kTablesByCrystal[static_cast<int>(crystal)];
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
  s.kLineStrength = detail::LineStrength(tubeVoltageV, s.lines.excitationVoltage, s.lines.lineFactor);
  s.lLineStrength = s.lLines ? detail::LineStrength(tubeVoltageV, data.lExcitationV, s.lines.lineFactor) : 0.0;
  return s;
}

AngleValues SpectrumAtAngle(const AngleSpectrumSetup& s, double angle, double wavelength, double window,
                            const Foil& foil) {
  const AnodeRecord& a = s.lines;
  const double cutoff = s.cutoffWavelengthPm;
  const double kStrength = s.kLineStrength;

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
  if (s.lLines) {
    lAlpha = Line(0.9L, s.lLineStrength, angle, a.lAlpha);
    lBeta1 = Line(0.5L, s.lLineStrength, angle, a.lBeta1);
    lBeta2 = Line(0.27L, s.lLineStrength, angle, a.lBeta2);
  }
  if (s.firstOrderOnly) {
    kAlpha2 = kBeta2 = kAlpha3 = kBeta3 = 0;
    brems2 = brems3 = 0;
  }

  const Extended sum = static_cast<Extended>(brems3) + brems2 + brems1 + kAlpha1 + kBeta1 + kAlpha2 + kBeta2 + kAlpha3 +
                       kBeta3 + lAlpha + lBeta1 + lBeta2;
  const double filter = FilterTransmission(wavelength, foil);
  return {static_cast<double>(window * sum), filter, static_cast<double>(window * sum * filter)};
}

}  // namespace velmora
