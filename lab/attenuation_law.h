#pragma once
// The attenuation law from a scan against the foil thickness at one angle:
// the rate behind a foil of thickness t falls as
//   rate(t) = R0 exp(-mu t) + B,
// mu = (mu/rho) rho the linear attenuation coefficient and B the counter's
// background, which no foil removes (measured apart, e.g. below the
// short-wavelength limit, and given). R0 and mu are fitted to the counts by
// Poisson maximum likelihood (poisson_fit.h), so rows behind thick foils
// with few or no counts weigh as much as their expected counts say.
// mu/rho = mu / rho with sigma / rho (the density as tabulated).

#include <span>

#include "lab/fit_outcome.h"
#include "lab/measured_rows.h"

namespace velmora {

struct AttenuationFit {
  Measured coefficientPerM;    // mu
  Measured unattenuatedRate;   // R0, counts per second
  double backgroundRate = 0;   // B, as given or fitted
  double backgroundSigma = 0;  // of a fitted B; 0 where given
  double chiSquare = 0;
  int degreesOfFreedom = 0;
  double errorScale = 1;
};

// Rows with x the foil thickness in metres, sorted, at least three; at least
// one count above the background in all.
Fitted<AttenuationFit> FitAttenuation(std::span<const CountRow> thicknessRows, double backgroundRate);

// The same with the background B fitted beside R0 and mu (B >= 0), for a
// measured scan, whose counter's background is not the model's; at least
// four rows.
Fitted<AttenuationFit> FitAttenuationAndBackground(std::span<const CountRow> thicknessRows);

struct AbsorptionLaw {
  Measured massCoefficientM2PerKg;  // mu/rho
  double wavelengthPm = 0;
  double modelM2PerKg = 0;  // the model's value at that wavelength
  double relativeDeviation = 0;
};

AbsorptionLaw EvaluateAbsorptionLaw(const AttenuationFit& fit, double densityKgPerM3, double wavelengthPm,
                                    double modelM2PerKg);

}  // namespace velmora
