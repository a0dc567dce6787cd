// The absorption models checked by what physics demands of them (jumps at
// the absorption edges of the right size, smooth and falling attenuation
// between them, agreement with tabulated coefficients) and by reference
// values worked out by hand from the models' laws, one in every range of
// every law, so that a wrong coefficient shows.
#include "engine/absorption.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmora {
namespace {

constexpr FilterMaterial kAllMaterials[] = {
    FilterMaterial::Beryllium, FilterMaterial::Aluminium, FilterMaterial::Nickel,
    FilterMaterial::Copper,    FilterMaterial::Zirconium, FilterMaterial::Molybdenum,
    FilterMaterial::Rhodium,   FilterMaterial::Palladium, FilterMaterial::Gadolinium};

// h c in keV x pm: a photon of E keV has the wavelength 1239.842 / E pm.
constexpr double kHcKevPm = 1239.842;

Foil FoilAt(FilterMaterial m, int position, bool times10 = false, bool alu2 = false) {
  return Foil{m, position, times10, alu2};
}

// mu/rho in m^2/kg at a wavelength in picometres.
double MuRho(FilterMaterial m, double wavelengthPm) {
  return static_cast<double>(FoilAttenuation(m, wavelengthPm * 1e-12));
}
double MuRhoAtMetres(FilterMaterial m, double wavelengthM) {
  return static_cast<double>(FoilAttenuation(m, wavelengthM));
}

// --- Absorption edges ---
//
// Above a shell's binding energy a photon can also ionise that shell, so
// mu/rho jumps up by the jump ratio r = mu/rho(just above) / mu/rho(just
// below) as the energy crosses the edge, i.e. as the wavelength falls below
// the edge wavelength. The share of the shell itself, r - 1, follows rules
// of thumb over the atomic number Z:
//   K shell:  r_K  = 125/Z + 3.5  (8.0 for nickel, 6.2 for palladium, 5.5 for gadolinium)
//   L3 shell: r_L3 = 80/Z + 1.5   (2.75 for gadolinium)
//   L2, L1:   r_L2 = 1.41, r_L1 = 1.16, nearly the same for all heavy elements.
double KShellJump(int z) { return 125.0 / z + 3.5; }
double L3ShellJump(int z) { return 80.0 / z + 1.5; }
constexpr double kL2ShellJump = 1.41;
constexpr double kL1ShellJump = 1.16;
// Regression curves fitted to tabulated data on both sides of an edge round
// it off differently; r - 1 of a model may lie up to this fraction off the
// rule. A jump on the wrong side (r < 1), a missing one (r = 1) or a
// coefficient tens of per cent off falls outside.
constexpr double kJumpExcessTolerance = 0.2;

struct Edge {
  FilterMaterial material;
  const char* name;
  double wavelengthM;  // where the model's law changes, exactly
  double energyKev;    // the shell's binding energy from the X-ray data tables
  double ruleJump;     // r from the rules above
};

const Edge kEdges[] = {
    {FilterMaterial::Nickel, "Ni K", 1.4879e-10, 8.333, KShellJump(28)},
    {FilterMaterial::Copper, "Cu K", 1.38079e-10, 8.979, KShellJump(29)},
    {FilterMaterial::Zirconium, "Zr K", 6.88893e-11, 17.998, KShellJump(40)},
    {FilterMaterial::Molybdenum, "Mo K", 6.19935e-11, 20.000, KShellJump(42)},
    {FilterMaterial::Rhodium, "Rh K", 5.339566e-11, 23.220, KShellJump(45)},
    {FilterMaterial::Palladium, "Pd K", 5.09168e-11, 24.350, KShellJump(46)},
    {FilterMaterial::Gadolinium, "Gd L3", 1.71e-10, 7.243, L3ShellJump(64)},
    {FilterMaterial::Gadolinium, "Gd L2", 1.56e-10, 7.930, kL2ShellJump},
    {FilterMaterial::Gadolinium, "Gd L1", 1.48e-10, 8.376, kL1ShellJump},
    {FilterMaterial::Gadolinium, "Gd K", 2.47e-11, 50.239, KShellJump(64)},
};

TEST(Attenuation, JumpsByTheShellsRatioExactlyAtEachEdge) {
  for (const Edge& e : kEdges) {
    SCOPED_TRACE(e.name);
    // The edge sits at the shell's binding energy (the models round the
    // gadolinium edges to three digits: within 0.3 %).
    EXPECT_NEAR(kHcKevPm / (e.wavelengthM * 1e12) / e.energyKev, 1.0, 0.003);

    // The edge wavelength itself belongs to the long-wavelength side: the
    // law there joins on smoothly to slightly longer wavelengths, and the
    // next shorter wavelength a double holds already has the jump.
    const double atEdge = MuRhoAtMetres(e.material, e.wavelengthM);
    const double slightlyLonger = MuRhoAtMetres(e.material, e.wavelengthM * (1 + 1e-9));
    const double justAbove = MuRhoAtMetres(e.material, std::nextafter(e.wavelengthM, 0.0));
    EXPECT_NEAR(atEdge / slightlyLonger, 1.0, 1e-8);
    const double jump = justAbove / atEdge;
    EXPECT_NEAR((jump - 1) / (e.ruleJump - 1), 1.0, kJumpExcessTolerance) << "jump ratio " << jump;
  }
}

// Between its edges mu/rho falls steadily as the photon energy rises:
// photoelectric absorption goes as E^-3 to E^-3.5, and scattering, which
// takes over at high energies, falls more slowly still. On a wavelength grid
// mu/rho so rises from each point to the next, but never faster than
// lambda^3.5. So the check finds any jump away from the edges, and any
// wiggle or turn of the curve.
TEST(Attenuation, FallsSmoothlyWithEnergyBetweenTheEdges) {
  constexpr double kGridRatio = 1.002;  // of neighbouring wavelengths
  constexpr double kSteepestExponent = 3.5;
  const double steepest = std::pow(kGridRatio, kSteepestExponent);
  for (FilterMaterial m : kAllMaterials) {
    // From the shortest wavelength of the sweeps (10 pm, at 120 kV) to the
    // longest (6199 pm, at 0.2 keV).
    for (double pm = 10; pm < 6200; pm *= kGridRatio) {
      const double next = pm * kGridRatio;
      bool edgeBetween = false;
      for (const Edge& e : kEdges) {
        edgeBetween |= e.material == m && pm * 1e-12 < e.wavelengthM && e.wavelengthM <= next * 1e-12;
      }
      if (edgeBetween) continue;
      const double rise = MuRho(m, next) / MuRho(m, pm);
      ASSERT_GT(rise, 1.0) << "material " << static_cast<int>(m) << " at " << pm << " pm";
      ASSERT_LE(rise, steepest) << "material " << static_cast<int>(m) << " at " << pm << " pm";
    }
  }
}

// The models are regression curves through the NIST tables of X-ray mass
// attenuation coefficients; at these energies they stay within a few per
// cent of the table.
TEST(Attenuation, AgreesWithTabulatedCoefficients) {
  constexpr double kFitTolerance = 0.07;
  struct Case {
    FilterMaterial m;
    double energyKev;
    double tableCm2PerG;
  };
  const Case cases[] = {
      {FilterMaterial::Beryllium, 10, 0.6466}, {FilterMaterial::Beryllium, 20, 0.2251},
      {FilterMaterial::Aluminium, 8, 50.33},   {FilterMaterial::Aluminium, 10, 26.23},
      {FilterMaterial::Aluminium, 20, 3.441},  {FilterMaterial::Aluminium, 30, 1.128},
      {FilterMaterial::Aluminium, 50, 0.3681}, {FilterMaterial::Copper, 8, 52.55},
      {FilterMaterial::Copper, 10, 215.9},  // below and above the K edge
      {FilterMaterial::Copper, 20, 33.79},     {FilterMaterial::Copper, 30, 10.92},
      {FilterMaterial::Copper, 50, 2.613},
  };
  for (const Case& c : cases) {
    const double cm2PerG = MuRho(c.m, kHcKevPm / c.energyKev) * 10;  // 1 m^2/kg = 10 cm^2/g
    EXPECT_NEAR(cm2PerG / c.tableCm2PerG, 1.0, kFitTolerance)
        << "material " << static_cast<int>(c.m) << " at " << c.energyKev << " keV";
  }
}

// One reference value in every range of every law, so that a coefficient
// wrong even in its last digit shows. Worked out from the laws with
// logarithms, to seven digits: at 100 pm (1e-10 m) lambda^n = 10^(-10 n),
// and log10 of 50, 150, 160 and 200 pm is -10.30103, -9.82391, -9.79588 and
// -9.69897. For example copper above its K edge at 100 pm:
//   1.33242e28 x 10^-27.045 = 10^(28.12464 - 27.045) = 10^1.07964 = 12.01271 m^2/kg,
// and aluminium at 100 pm, a sum of four exact decimals:
//   1.328 + 0.06618 - 0.021474 + 0.017 = 1.389706 m^2/kg.
TEST(Attenuation, ReferenceValueInEveryRangeOfTheLaws) {
  constexpr double kSevenDigits = 1e-6;  // relative
  struct Case {
    FilterMaterial m;
    double pm;
    double muRhoM2PerKg;
    const char* range;
  };
  const Case cases[] = {
      {FilterMaterial::Beryllium, 100, 0.04171, "the polynomial"},
      {FilterMaterial::Aluminium, 100, 1.389706, "the polynomial"},
      {FilterMaterial::Aluminium, 10, 0.0168424, "the polynomial, where its low terms count"},
      {FilterMaterial::Nickel, 200, 10.06912, "below the K edge energy"},
      {FilterMaterial::Nickel, 100, 11.43932, "above the K edge energy"},
      {FilterMaterial::Copper, 200, 10.53696, "below the K edge energy"},
      {FilterMaterial::Copper, 100, 12.01271, "above the K edge energy"},
      {FilterMaterial::Zirconium, 100, 3.855050, "below the K edge energy"},
      {FilterMaterial::Zirconium, 50, 4.159797, "above the K edge energy"},
      {FilterMaterial::Molybdenum, 100, 4.677724, "below the K edge energy"},
      {FilterMaterial::Molybdenum, 50, 4.574930, "above the K edge energy"},
      {FilterMaterial::Rhodium, 100, 5.756006, "below the K edge energy"},
      {FilterMaterial::Rhodium, 50, 5.427586, "above the K edge energy"},
      {FilterMaterial::Palladium, 100, 6.311335, "below the K edge energy"},
      {FilterMaterial::Palladium, 50, 5.581074, "above the K edge energy"},
      {FilterMaterial::Gadolinium, 200, 21.11831, "below the L3 edge energy"},
      {FilterMaterial::Gadolinium, 160, 32.39587, "between L3 and L2"},
      {FilterMaterial::Gadolinium, 150, 37.40584, "between L2 and L1"},
      {FilterMaterial::Gadolinium, 100, 15.11252, "between L1 and K"},
      {FilterMaterial::Gadolinium, 20, 1.078951, "above the K edge energy"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MuRho(c.m, c.pm) / c.muRhoM2PerKg, 1.0, kSevenDigits)
        << "material " << static_cast<int>(c.m) << " at " << c.pm << " pm, " << c.range;
  }
}

// Transmissions T = exp(-mu/rho x rho x t) worked out by hand: mu/rho from
// the law to four digits, T to three or four. The tolerance, 0.3 % of T,
// covers that rounding (about exponent x 0.05 %) and still catches a
// density or thickness a few per cent off.
TEST(Transmission, WorkedOutByHand) {
  struct Case {
    const char* what;
    double value;
    double expected;
  };
  const Case cases[] = {
      // Cu 0.1 mm (position 100 x 1e-6 m) at 20 keV, 62 pm, above the K edge:
      // mu/rho = 1.33242e28 x 62e-12^2.7045 = 10^(28.12464 - 2.7045 x 10.20761)
      // = 10^0.51816 = 3.297 m^2/kg (33.0 cm^2/g), rho = 8960 kg/m^3:
      // T = exp(-3.297 x 8960 x 1e-4) = exp(-2.954) = 0.0521.
      {"Cu 0.1 mm at 20 keV", FilterTransmission(62, FoilAt(FilterMaterial::Copper, 100)), 0.0521},
      // Cu 0.05 mm and 2 mm Al at 30 keV, 41.3 pm:
      // Cu: 10^(28.12464 - 2.7045 x 10.38405) = 10^0.04098 = 1.099 m^2/kg, x 8960 x 5e-5 = 0.4923;
      // Al: 0.09355 + 0.01129 - 0.00887 + 0.017 = 0.1130 m^2/kg, x 2710 x 0.002 = 0.6123;
      // T = exp(-1.1046) = 0.3313.
      {"Cu 0.05 mm + 2 mm Al at 30 keV", FilterTransmission(41.3, FoilAt(FilterMaterial::Copper, 50, false, true)),
       0.3313},
      // Gd 0.1 mm at 60 keV, 20.7 pm, above the K edge:
      // 10^(27.73264 - 2.589 x 10.68403) = 10^0.07169 = 1.1795 m^2/kg, rho = 7886 kg/m^3:
      // T = exp(-1.1795 x 7886 x 1e-4) = exp(-0.9301) = 0.3945.
      {"Gd 0.1 mm at 60 keV", FilterTransmission(20.7, FoilAt(FilterMaterial::Gadolinium, 100)), 0.3945},
      // Be 1 mm (position 100 x 1e-5 m) at 10 keV, 124 pm:
      // 0.06694 - 0.04130 + 0.02815 + 0.01076 = 0.06455 m^2/kg, rho = 1848 kg/m^3:
      // T = exp(-0.06455 x 1848 x 1e-3) = exp(-0.1193) = 0.8876.
      {"Be 1 mm at 10 keV", FilterTransmission(124, FoilAt(FilterMaterial::Beryllium, 100)), 0.8876},
      // Al 1 mm (position 10 with X10) at 20 keV, 62 pm:
      // 0.31650 + 0.02544 - 0.01331 + 0.017 = 0.34563 m^2/kg, rho = 2710 kg/m^3:
      // T = exp(-0.34563 x 2710 x 1e-3) = exp(-0.9367) = 0.3919.
      {"Al 1 mm (X10) at 20 keV", FilterTransmission(62, FoilAt(FilterMaterial::Aluminium, 10, true)), 0.3919},
      // The tube window, aluminium of 0.05 mm (0.1 mm with the tungsten
      // anode), at 20 keV: exp(-0.34563 x 2710 x 5e-5) = exp(-0.04683) = 0.9542;
      // exp(-0.09367) = 0.9106.
      {"window at 20 keV", WindowTransmission(62, false), 0.9542},
      {"window with the tungsten anode at 20 keV", WindowTransmission(62, true), 0.9106},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value / c.expected, 1.0, 0.003) << c.what;
}

// The values a teacher reads off the diagram, to two digits.
TEST(Transmission, ReferenceValues) {
  struct Case {
    const char* what;
    double value;
    double expected;
    double tolerance;
  };
  const Case cases[] = {
      {"window, 100 pm", WindowTransmission(100, false), 0.83, 0.005},
      {"window with tungsten anode, 100 pm", WindowTransmission(100, true), 0.69, 0.005},
      {"window, 10 pm", WindowTransmission(10, false), 0.998, 0.0005},
      {"Al foil at 5, 100 pm", FilterTransmission(100, FoilAt(FilterMaterial::Aluminium, 5)), 0.83, 0.005},
      {"Ni foil at 5, 154 pm", FilterTransmission(154, FoilAt(FilterMaterial::Nickel, 5)), 0.80, 0.005},
      {"Ni foil at 5, 139 pm", FilterTransmission(139, FoilAt(FilterMaterial::Nickel, 5)), 0.29, 0.005},
      {"Zr foil at 50, 71 pm", FilterTransmission(71, FoilAt(FilterMaterial::Zirconium, 50)), 0.61, 0.005},
      {"Zr foil at 50, 63 pm", FilterTransmission(63, FoilAt(FilterMaterial::Zirconium, 50)), 0.08, 0.005},
      {"Cu at 0 + 2 mm Al, 50 pm", FilterTransmission(50, FoilAt(FilterMaterial::Copper, 0, false, true)), 0.36, 0.005},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.what;
}

TEST(Transmission, ZeroThicknessPassesEverything) {
  for (FilterMaterial m : kAllMaterials) {
    for (double pm : {10.0, 71.0, 154.0, 6199.0}) EXPECT_EQ(FilterTransmission(pm, FoilAt(m, 0)), 1.0);
  }
  // The 2 mm of aluminium stays, whatever the slider says.
  EXPECT_LT(FilterTransmission(50, FoilAt(FilterMaterial::Copper, 0, false, true)), 0.4);
}

TEST(Transmission, TwoMillimetresAluminiumOnlyForCopper) {
  for (FilterMaterial m : kAllMaterials) {
    const double with = FilterTransmission(50, FoilAt(m, 5, false, true));
    const double without = FilterTransmission(50, FoilAt(m, 5, false, false));
    if (m == FilterMaterial::Copper) {
      EXPECT_LT(with, without);
    } else {
      EXPECT_EQ(with, without);
    }
  }
}

TEST(Transmission, LongWavelengthsAreStoppedCompletelyAndNothingOverflows) {
  // 6199 pm, the first step of the energy sweep: the tube window stops all.
  EXPECT_EQ(WindowTransmission(6199, false), 0.0);
  EXPECT_EQ(WindowTransmission(6199, true), 0.0);
  for (FilterMaterial m : kAllMaterials) EXPECT_LT(FilterTransmission(6199, FoilAt(m, 1)), 1e-60);

  for (FilterMaterial m : kAllMaterials) {
    for (int position : {0, 1, 5, 500}) {
      for (bool times10 : {false, true}) {
        for (double pm = 5; pm < 7000; pm *= 1.01) {
          const double t = FilterTransmission(pm, FoilAt(m, position, times10, true));
          ASSERT_TRUE(t >= 0.0 && t <= 1.0) << pm;
        }
      }
    }
  }
}

// The thickness text is the exact decimal value: position x k x 0.01 mm for
// beryllium and aluminium, position x k x 0.001 mm for the others.
std::string ExactMillimetres(int steps, int decimals, char separator) {
  std::string digits = std::to_string(steps);
  if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - decimals) + separator + digits.substr(digits.size() - decimals);
  while (text.back() == '0') text.pop_back();
  if (text.back() == separator) text.pop_back();
  return text;
}

TEST(ThicknessText, IsTheExactDecimalForEveryPosition) {
  for (FilterMaterial m : kAllMaterials) {
    const int decimals = (m == FilterMaterial::Beryllium || m == FilterMaterial::Aluminium) ? 2 : 3;
    for (bool times10 : {false, true}) {
      for (int p = 0; p <= 500; ++p) {
        const int steps = p * (times10 ? 10 : 1);
        ASSERT_EQ(FoilThicknessText(FoilAt(m, p, times10), ','), ExactMillimetres(steps, decimals, ','))
            << static_cast<int>(m) << " " << p;
      }
    }
  }
  EXPECT_EQ(FoilThicknessText(FoilAt(FilterMaterial::Aluminium, 5), ','), "0,05");
  EXPECT_EQ(FoilThicknessText(FoilAt(FilterMaterial::Nickel, 5), '.'), "0.005");
  EXPECT_EQ(FoilThicknessText(FoilAt(FilterMaterial::Aluminium, 500, true), '.'), "50");
}

}  // namespace
}  // namespace velmora
