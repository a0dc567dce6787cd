#include "engine/absorption.h"

#include <cmath>
#include <cstdio>

#include "engine/extended_math.h"
#include "engine/number_text.h"
#include "engine/numerics.h"

namespace velmora {
namespace {

constexpr double kAluminiumDensity = 2710;  // kg/m^3

// exp(-mu/rho x rho x t) for the attenuation exponent mu/rho x rho x t.
// Where the transmission is too small for a double it is exactly 0; the
// early return keeps the exponential from underflowing at all.
double Transmission(Extended exponent) {
  if (exponent > 746.0L) return 0.0;
  return static_cast<double>(ExpExtended(-exponent));
}

// A power law mu/rho = C x lambda^n with one pair on each side of the K edge.
struct EdgePowerLaw {
  double edgeM;   // K edge wavelength in metres
  double cShort;  // lambda < edge: above the edge energy, strong absorption
  double nShort;
  double cLong;  // lambda >= edge
  double nLong;
};

// Gadolinium: one pair per range between its L3, L2, L1 and K edges,
// from long wavelengths to short. A boundary belongs to the longer side.
struct RangePowerLaw {
  double fromM;  // lower end of the range (inclusive)
  double c;
  double n;
};
constexpr RangePowerLaw kGadolinium[] = {
    {1.71e-10, 7.801e25, 2.533},   // longer than the L3 edge
    {1.56e-10, 3.4591e26, 2.555},  // between L2 and L3
    {1.48e-10, 4.688e25, 2.453},   // between L1 and L2
    {2.47e-11, 3.231e27, 2.633},   // between K and L1
    {0.0, 5.403e27, 2.589},        // shorter than the K edge
};

struct MaterialData {
  double density;    // kg/m^3
  EdgePowerLaw law;  // unused for beryllium, aluminium and gadolinium
};

const MaterialData& DataOf(FilterMaterial m) {
  static constexpr MaterialData kData[] = {
      {1848, {}},                                                    // beryllium
      {2710, {}},                                                    // aluminium
      {8910, {1.4879e-10, 1.3627e28, 2.7076, 7.6e26, 2.6681}},       // nickel
      {8960, {1.38079e-10, 1.33242e28, 2.7045, 6.8785e26, 2.6616}},  // copper
      {6490, {6.88893e-11, 2e28, 2.6873, 2e27, 2.6715}},             // zirconium
      {10280, {6.19935e-11, 1.76e28, 2.6779, 1.95e27, 2.662}},       // molybdenum
      {12380, {5.339566e-11, 1.94e28, 2.6748, 3e27, 2.6717}},        // rhodium
      {11990, {5.09168e-11, 1.81e28, 2.6707, 3e27, 2.6677}},         // palladium
      {7886, {}},                                                    // gadolinium
  };
  return kData[static_cast<int>(m)];
}

}  // namespace

Foil FoilOf(const ControlState& s) {
  return Foil{s.material, s.thicknessPosition, s.thicknessTimes10, s.plusTwoMmAluminium};
}

double DensityKgPerM3(FilterMaterial m) { return DataOf(m).density; }
// 10^-(decimals + 3) m: the quotient of two exact doubles, so the same
// double as the literal 1e-5 or 1e-6.
double ThicknessStepMetres(FilterMaterial m) {
  double stepsPerMetre = 1000;
  for (int i = 0; i < FoilStepDecimals(m); ++i) stepsPerMetre *= 10;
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
  switch (m) {
    case FilterMaterial::Beryllium: return BerylliumAttenuation(l);
    case FilterMaterial::Aluminium: return AluminiumAttenuation(l);
    case FilterMaterial::Gadolinium:
      for (const RangePowerLaw& range : kGadolinium) {
        if (l >= range.fromM) return range.c * PowExtended(l, range.n);
      }
      return 0;  // not reached: the last range starts at 0
    default: {
      const EdgePowerLaw& law = DataOf(m).law;
      // Shorter than the K edge means photons above the edge energy, which
      // ionise the K shell: several times more absorption.
      if (l < law.edgeM) return law.cShort * PowExtended(l, law.nShort);
      return law.cLong * PowExtended(l, law.nLong);
    }
  }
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
