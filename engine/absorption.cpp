#include "engine/absorption.h"

#include <cmath>
#include <cstdio>

#include "base/extended_math.h"
#include "base/numerics.h"
#include "engine/material_data.h"
#include "text/number_text.h"

namespace velmora {
namespace {

constexpr double kAluminiumDensity = FoilDataOf(FilterMaterial::Aluminium).densityKgPerM3;

// exp(-mu/rho x rho x t) for the attenuation exponent mu/rho x rho x t.
// Where the transmission is too small for a double it is exactly 0; the
// early return keeps the exponential from underflowing at all.
double Transmission(Extended exponent) {
  if (exponent > 746.0L) return 0.0;
  return static_cast<double>(ExpExtended(-exponent));
}

}  // namespace

Foil FoilOf(const ControlState& s) {
  return Foil{s.material, s.thicknessPosition, s.thicknessTimes10, s.plusTwoMmAluminium};
}

double DensityKgPerM3(FilterMaterial m) { return FoilDataOf(m).densityKgPerM3; }
// 10^-(decimals + 3) m: the quotient of two exact doubles, so the same
// double as the literal 1e-5 or 1e-6.
double ThicknessStepMetres(FilterMaterial m) {
  double stepsPerMetre = 1000;
  for (int i = 0; i < FoilDataOf(m).thicknessStepDecimals; ++i) stepsPerMetre *= 10;
  return 1.0 / stepsPerMetre;
}

double FoilThicknessMetres(const Foil& foil) {
  const int steps = foil.thicknessPosition * (foil.times10 ? 10 : 1);
  return static_cast<double>(static_cast<Extended>(steps) * ThicknessStepMetres(foil.material));
}

std::string FoilThicknessText(const Foil& foil, char decimalSeparator) {
  return FormatGeneral(static_cast<Extended>(FoilThicknessMetres(foil)) * 1000, decimalSeparator);
}

Extended AluminiumAttenuation(Extended l) {
  return 1.328e30L * l * l * l + 6.618e18L * l * l - 214740000.0L * l + 0.017L;
}

Extended BerylliumAttenuation(Extended l) {
  return 3.511e28L * l * l * l - 2.686e18L * l * l + 227000000.0L * l + 0.01076L;
}

Extended FoilAttenuation(FilterMaterial m, double l) {
  const FoilData& foil = FoilDataOf(m);
  switch (foil.model) {
    case AttenuationModel::BerylliumPolynomial: return BerylliumAttenuation(l);
    case AttenuationModel::AluminiumPolynomial: return AluminiumAttenuation(l);
    case AttenuationModel::PowerLaws:
      // Shorter than an edge means photons above the edge energy, which
      // ionise that shell too: several times more absorption.
      for (const PowerLawPiece& piece : foil.pieces) {
        if (l >= piece.fromM) return piece.c * PowExtended(l, piece.n);
      }
      return 0;  // not reached: the last piece starts at 0
  }
  return 0;
}

double WindowTransmission(double wavelengthPm, bool tungstenAnode) {
  const double l = static_cast<double>(static_cast<Extended>(wavelengthPm) * 1e-12L);
  const double thicknessM = tungstenAnode ? 0.0001 : 0.00005;
  return Transmission(AluminiumAttenuation(l) * kAluminiumDensity * thicknessM);
}

double FilterTransmission(double wavelengthPm, const Foil& foil) {
  const double l = static_cast<double>(static_cast<Extended>(wavelengthPm) * 1e-12L);
  const double thicknessM = FoilThicknessMetres(foil);
  Extended t = Transmission(FoilAttenuation(foil.material, l) * DensityKgPerM3(foil.material) * thicknessM);
  if (foil.material == FilterMaterial::Copper && foil.plusTwoMmAluminium) {
    t *= Transmission(AluminiumAttenuation(l) * kAluminiumDensity * 0.002L);
  }
  return static_cast<double>(t);
}

}  // namespace velmora
