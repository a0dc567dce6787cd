#pragma once
// What the crystal reflects at one Bragg angle: the bremsstrahlung after
// Kramers' law and the characteristic lines of the anode in the first three
// diffraction orders (and tungsten's L lines), behind the tube window and
// the filter foil. The angle sweep draws it over the angle axis; the
// counting scans measure it at the angles, voltages and foil thicknesses of
// a scan. Both build it from the same pieces, so a count rate lies on the
// curve the diagram shows.
//
// The pieces are cut where a sweep can keep one from the next: what depends
// on the angle alone (AnglePoint), what on the anode and crystal (the line
// profiles' denominators), what on the tube voltage (AngleSpectrumSetup).
// Put together in the order below they give the same bits whichever of them
// were kept.

#include <array>

#include "base/numerics.h"
#include "engine/absorption.h"
#include "engine/anode_table.h"
#include "engine/control_state.h"

namespace velmora {

// Bragg's law in first order at one angle: the sine of the angle and the
// wavelength the crystal reflects there, lambda = 2 d sin(angle), in pm.
struct BraggReflection {
  Extended sine;
  double wavelengthPm;
};
BraggReflection BraggReflectionAt(double angleDegrees, double latticeSpacingMetres);

// What the spectrum at one angle needs of the angle alone: the angle, its
// first-order wavelength, and the squared lengths l x l of Kramers' law for
// l = lambda / n in the orders n = 1, 2, 3.
struct AnglePoint {
  double angleDegrees;
  double wavelengthPm;
  std::array<Extended, 3> squaredPm2;
};
AnglePoint AnglePointAt(double angleDegrees, double wavelengthPm);

// The crystal's line table (the lines as Bragg angles in degrees), worked
// out for a crystal on its first use (safe from any thread).
const AnodeTable& AngleLineTableOf(Crystal crystalInUse);

// The lines of an angle spectrum, in the order of AnodeRecord: K-alpha and
// K-beta in the first three orders, then tungsten's L-alpha, L-beta1 and
// L-beta2.
inline constexpr int kAngleLineCount = 9;
using AngleLineFactors = std::array<Extended, kAngleLineCount>;

// The denominators of the line profiles at one angle: they depend on the
// anode's line angles (anode and crystal) and the angle alone.
AngleLineFactors LineDenominatorsAt(const AnodeRecord& lines, double angleDegrees);

// What is the same at every angle for one anode, crystal and tube voltage.
struct AngleSpectrumSetup {
  AnodeRecord lines;            // the anode's lines as angles of the crystal in use
  double cutoffWavelengthPm;    // short-wavelength limit hc/(eU)
  AngleLineFactors numerators;  // of the line profiles: weight x strength
  bool lLines;                  // the anode's L lines are drawn (tungsten)
  bool firstOrderOnly;          // a wavelength scale shows the first order only
};
AngleSpectrumSetup PrepareAngleSpectrum(Anode anode, Crystal crystalInUse, double tubeVoltageV, bool firstOrderOnly);

// The sum of the spectrum terms at one angle, before the tube window and
// the foil; `denominators` are LineDenominatorsAt(setup.lines, the angle).
Extended SpectrumSumAt(const AngleSpectrumSetup& setup, const AnglePoint& point, const AngleLineFactors& denominators);

// The diagram's values at one angle.
struct AngleValues {
  double spectrum;      // behind the tube window
  double transmission;  // of the filter foil, 0..1
  double filtered;      // behind window and foil
};

// The spectrum terms at `angleDegrees`, whose first-order wavelength is
// `wavelengthPm`, summed and multiplied by the window's transmission there
// (WindowTransmission for the setup's anode) and by the foil's.
AngleValues SpectrumAtAngle(const AngleSpectrumSetup& setup, double angleDegrees, double wavelengthPm,
                            double windowTransmission, const Foil& foil);

namespace detail {

// A value made from the lattice spacing of one crystal, worked out on the
// first use with that crystal (safe from any thread): the page opens with
// one crystal's share of the work, not three.
template <Crystal kCrystal, typename Value, Value (*kMake)(double)>
const Value& OfCrystal() {
  static const Value value = kMake(LatticeSpacingMetres(kCrystal, AxisMode::Angle));
  return value;
}
template <typename Value, Value (*kMake)(double)>
const Value& PerCrystal(Crystal crystalInUse) {
  switch (crystalInUse) {
    case Crystal::LiF: return OfCrystal<Crystal::LiF, Value, kMake>();
    case Crystal::NaCl: return OfCrystal<Crystal::NaCl, Value, kMake>();
    case Crystal::KBr: break;
  }
  return OfCrystal<Crystal::KBr, Value, kMake>();
}

}  // namespace detail

}  // namespace velmora
