#pragma once
// Bragg's law n lambda = 2 d sin(theta) and the photon energy E = hc /
// lambda, as the evaluations of measured scans convert between a
// spectrometer's angles, wavelengths and energies. The lattice spacings
// are the engine's (LatticeSpacingMetres, anode_table.h); hc/e is the exact
// SI value (physical_constants.h).

#include <span>
#include <vector>

#include "base/numerics.h"
#include "lab/measured_rows.h"

namespace velmora {

inline constexpr Extended kRadiansPerDegree = 0.017453292519943295769236907684886127L;  // pi / 180

// The wavelength in pm reflected in order n at a Bragg angle in degrees
// (0 to 80) by planes d pm apart: lambda = 2 d sin(theta) / n.
double WavelengthAtAngle(double angleDegrees, double latticeSpacingPm, int order);

// The same with the uncertainty of the angle carried through:
// sigma_lambda = 2 d cos(theta) sigma_theta / n, sigma_theta in radians.
Measured WavelengthAtAngle(Measured angleDegrees, double latticeSpacingPm, int order);

// The Bragg angle in degrees at which order n reflects the wavelength:
// theta = arcsin(n lambda / 2 d), for n lambda / 2 d up to 0.99.
double AngleForWavelength(double wavelengthPm, double latticeSpacingPm, int order);

// The photon energy in eV of a wavelength in pm, E = (hc/e) / lambda, and
// back; with sigma_E / E = sigma_lambda / lambda.
double PhotonEnergyEv(double wavelengthPm);
Measured PhotonEnergyEv(Measured wavelengthPm);
double WavelengthOfEnergyPm(double energyEv);

// The rows of an angle scan (x in degrees, ascending) with x turned into the
// wavelength reflected in order n, for the methods that work on
// wavelengths (the short-wavelength limit).
std::vector<CountRow> WavelengthRows(std::span<const CountRow> angleRows, double latticeSpacingPm, int order);

}  // namespace velmora
