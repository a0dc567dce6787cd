#include "engine/anode_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

TEST(LatticeSpacing, CrystalCountsOnTheAngleAxisOnly) {
  struct Case {
    Crystal crystal;
    AxisMode axis;
    double metres;
  };
  const Case cases[] = {
      {Crystal::LiF, AxisMode::Angle, 2.014e-10},  {Crystal::NaCl, AxisMode::Angle, 2.825e-10},
      {Crystal::KBr, AxisMode::Angle, 3.29e-10},   {Crystal::NaCl, AxisMode::Wavelength, 2.014e-10},
      {Crystal::KBr, AxisMode::Energy, 2.014e-10},
  };
  for (const auto& c : cases) EXPECT_EQ(LatticeSpacingMetres(c.crystal, c.axis), c.metres);
}

TEST(AngleTable, BraggAnglesOfKnownLines) {
  const AnodeTable lif = LoadAngleLineTable(2.014e-10);
  struct Case {
    const char* what;
    double degrees;
    double expected;
  };
  const Case cases[] = {
      {"Mo K-alpha 1st", RecordOf(lif, Anode::Molybdenum).kAlphaFirst, 10.14},
      {"Mo K-alpha 3rd", RecordOf(lif, Anode::Molybdenum).kAlphaThird, 31.89},
      {"W L-alpha", RecordOf(lif, Anode::Tungsten).lAlpha, 21.67},
      {"Fe K-alpha 2nd", RecordOf(lif, Anode::Iron).kAlphaSecond, 74.01},
      {"Cu K-alpha 2nd", RecordOf(lif, Anode::Copper).kAlphaSecond, 49.90},
      {"Fe K-alpha 2nd on KBr", RecordOf(LoadAngleLineTable(3.29e-10), Anode::Iron).kAlphaSecond, 36.05},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.degrees, c.expected, 0.005) << c.what;
  // Iron's second order on KBr lies inside the sweep but right of the diagram.
  EXPECT_EQ(std::lrint(RecordOf(LoadAngleLineTable(3.29e-10), Anode::Iron).kAlphaSecond * 20) + 10, 731);
}

TEST(AngleTable, MissingLinesSitBeyondTheSweep) {
  for (double d : {2.014e-10, 2.825e-10, 3.29e-10}) {
    const AnodeTable t = LoadAngleLineTable(d);
    EXPECT_EQ(RecordOf(t, Anode::Copper).kAlphaThird, 5156.620156177409);
    EXPECT_EQ(RecordOf(t, Anode::Copper).kBetaThird, 5156.620156177409);
    EXPECT_EQ(RecordOf(t, Anode::Iron).kAlphaThird, 90);
    EXPECT_EQ(RecordOf(t, Anode::Iron).kBetaThird, 90);
    for (Anode a : {Anode::Iron, Anode::Copper, Anode::Molybdenum, Anode::Rhodium, Anode::Silver}) {
      EXPECT_EQ(RecordOf(t, a).lAlpha, 90);
      EXPECT_EQ(RecordOf(t, a).lBeta2, 90);
    }
    // Every computed angle is a real Bragg angle: the sine stayed below 1.
    for (int i = 1; i <= 6; ++i) {
      for (double angle : {t[i].kAlphaFirst, t[i].kBetaFirst, t[i].kAlphaSecond, t[i].kBetaSecond}) {
        EXPECT_TRUE(angle > 0 && angle < 90) << i << " " << angle;
      }
    }
  }
}

TEST(EnergyTable, KeepsKiloelectronvoltsAndItsOwnTungstenLLines) {
  const AnodeTable e = LoadEnergyLineTable();
  EXPECT_EQ(RecordOf(e, Anode::Tungsten).lAlpha, 8396 / 1000.0);
  EXPECT_EQ(RecordOf(e, Anode::Tungsten).lBeta1, 9671 / 1000.0);
  EXPECT_EQ(RecordOf(e, Anode::Tungsten).lBeta2, 9819 / 1000.0);
  EXPECT_EQ(RecordOf(e, Anode::Silver).kAlphaFirst, 22163.67 / 1000.0);
  EXPECT_EQ(RecordOf(e, Anode::Molybdenum).kBetaFirst, 19608 / 1000.0);
  // The angle table places tungsten L-alpha by another energy, 8335 eV.
  const double lAlphaFrom8335 = std::asin(6.19921e-7L / (2.014e-10L * 8335)) * 57.29577951308232L;
  EXPECT_NEAR(RecordOf(LoadAngleLineTable(2.014e-10), Anode::Tungsten).lAlpha, lAlphaFrom8335, 1e-12);

  const AnodeTable a = LoadAngleLineTable(2.014e-10);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(e[i].zFactor, a[i].zFactor);
    EXPECT_EQ(e[i].lineFactor, a[i].lineFactor);
    EXPECT_EQ(e[i].kBetaRatio, a[i].kBetaRatio);
    EXPECT_EQ(e[i].excitationVoltage, a[i].excitationVoltage);
  }
}

}  // namespace
}  // namespace velmora
