#pragma once
// What the crystal reflects at one Bragg angle: the bremsstrahlung after
// Kramers' law and the characteristic lines of the anode in the first three
// diffraction orders (and tungsten's L lines), behind the tube window and
// the filter foil. The angle sweep draws it over the angle axis; the
// counting scans measure it at the angles, voltages and foil thicknesses of
// a scan. Both call the same functions, so a count rate lies on the curve
// the diagram shows.

#include "engine/absorption.h"
#include "engine/anode_table.h"
#include "engine/control_state.h"
#include "engine/numerics.h"

namespace velmora {

// Bragg's law in first order at one angle: the sine of the angle and the
// wavelength the crystal reflects there, lambda = 2 d sin(angle), in pm.
struct BraggReflection {
  Extended sine;
  double wavelengthPm;
};
BraggReflection BraggReflectionAt(double angleDegrees, double latticeSpacingMetres);

// The crystal's line table (the lines as Bragg angles in degrees), worked
// out once per crystal on first use (safe from any thread).
const AnodeTable& AngleLineTableOf(Crystal crystal);

// What is the same at every angle for one anode, crystal and tube voltage.
struct AngleSpectrumSetup {
  AnodeRecord lines;          // the anode's lines as angles of the crystal in use
  double cutoffWavelengthPm;  // short-wavelength limit hc/(eU)
  double kLineStrength;       // K lines: 0 up to the anode's excitation voltage
  double lLineStrength;       // tungsten's L lines; 0 for the other anodes
  bool lLines;                // the anode's L lines are drawn (tungsten)
  bool firstOrderOnly;        // a wavelength scale shows the first order only
};
AngleSpectrumSetup PrepareAngleSpectrum(Anode anode, Crystal crystalInUse, double tubeVoltageV, bool firstOrderOnly);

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

}  // namespace velmora
