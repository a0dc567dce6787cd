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

Foil FoilAt(FilterMaterial m, int position, bool times10 = false, bool alu2 = false) {
  return Foil{m, position, times10, alu2};
}

TEST(Transmission, ReferenceValues) {
  struct Case { const char* what; double value; double expected; double tolerance; };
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

TEST(Transmission, KEdgeBelongsToTheLongWavelengthSide) {
  struct Edge { FilterMaterial m; double edgeM; double cLong, nLong, cShort, nShort; };
  const Edge edges[] = {
      {FilterMaterial::Nickel, 1.4879e-10, 7.6e26, 2.6681, 1.3627e28, 2.7076},
      {FilterMaterial::Copper, 1.38079e-10, 6.8785e26, 2.6616, 1.33242e28, 2.7045},
      {FilterMaterial::Zirconium, 6.88893e-11, 2e27, 2.6715, 2e28, 2.6873},
      {FilterMaterial::Molybdenum, 6.19935e-11, 1.95e27, 2.662, 1.76e28, 2.6779},
      {FilterMaterial::Rhodium, 5.339566e-11, 3e27, 2.6717, 1.94e28, 2.6748},
      {FilterMaterial::Palladium, 5.09168e-11, 3e27, 2.6677, 1.81e28, 2.6707},
  };
  for (const auto& e : edges) {
    const double below = std::nextafter(e.edgeM, 0.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(FoilAttenuation(e.m, e.edgeM)), e.cLong * std::pow(e.edgeM, e.nLong));
    EXPECT_DOUBLE_EQ(static_cast<double>(FoilAttenuation(e.m, below)), e.cShort * std::pow(below, e.nShort));
    // Photons just above the edge energy ionise the K shell: a jump of 5 to 8.
    const double jump = static_cast<double>(FoilAttenuation(e.m, below) / FoilAttenuation(e.m, e.edgeM));
    EXPECT_GT(jump, 5.0);
    EXPECT_LT(jump, 8.0);
  }
}

TEST(Transmission, GadoliniumBoundariesBelongToTheLongerRange) {
  struct Case { double m; double c, n; };
  const Case cases[] = {
      {1.71e-10, 7.801e25, 2.533}, {1.70e-10, 3.4591e26, 2.555},
      {1.56e-10, 3.4591e26, 2.555}, {1.55e-10, 4.688e25, 2.453},
      {1.48e-10, 4.688e25, 2.453}, {1.47e-10, 3.231e27, 2.633},
      {2.47e-11, 3.231e27, 2.633}, {2.46e-11, 5.403e27, 2.589},
      {3e-10, 7.801e25, 2.533},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(static_cast<double>(FoilAttenuation(FilterMaterial::Gadolinium, c.m)), c.c * std::pow(c.m, c.n))
        << c.m;
  }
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
