// The material records against tabulated values (X-ray data booklet, NIST
// densities), and the words the settings take from them.
#include "engine/material_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/control_settings.h"

namespace velmora {
namespace {

constexpr double kHcOverEPmV = 1239841.984;  // CODATA

// The weight of the bremsstrahlung, Z / 10, is the very double the sweeps
// have always used.
TEST(MaterialData, ZFactorIsTheSweepsLiteral) {
  const double literals[] = {2.6, 2.9, 4.2, 4.5, 4.7, 7.4};
  ASSERT_EQ(kAnodeCount, 6);
  for (int i = 0; i < kAnodeCount; ++i) EXPECT_EQ(kAnodeData[i].ZFactor(), literals[i]) << kAnodeData[i].symbol;
}

// K-alpha1, K-beta1 and the K edge in eV from the X-ray data booklet: the
// records' lines lie within 0.01 %, the excitation voltages within 0.05 %
// of the edges.
TEST(MaterialData, AnodeLinesAndEdgesAsTabulated) {
  struct Case {
    Anode anode;
    const char* symbol;
    int z;
    double kAlpha1, kBeta1, kEdge;
  };
  const Case cases[] = {
      {Anode::Iron, "Fe", 26, 6403.8, 7058.0, 7112},          {Anode::Copper, "Cu", 29, 8047.8, 8905.3, 8979},
      {Anode::Molybdenum, "Mo", 42, 17479.3, 19608.3, 20000}, {Anode::Rhodium, "Rh", 45, 20216.1, 22723.6, 23220},
      {Anode::Silver, "Ag", 47, 22162.9, 24942.4, 25514},     {Anode::Tungsten, "W", 74, 59318.2, 67244.3, 69525},
  };
  for (const Case& c : cases) {
    const AnodeData& a = AnodeDataOf(c.anode);
    EXPECT_EQ(a.symbol, c.symbol);
    EXPECT_EQ(a.atomicNumber, c.z) << c.symbol;
    EXPECT_NEAR(a.kAlphaEv / c.kAlpha1, 1, 1e-4) << c.symbol;
    EXPECT_NEAR(a.kBetaEv / c.kBeta1, 1, 1e-4) << c.symbol;
    EXPECT_NEAR(a.kExcitationV / c.kEdge, 1, 5e-4) << c.symbol;
    // The K edge lies above both lines: no line without the shell ionised.
    EXPECT_GT(a.kExcitationV, a.kBetaEv) << c.symbol;
    EXPECT_EQ(a.HasLLines(), c.anode == Anode::Tungsten) << c.symbol;
  }
  // Tungsten's L lines (L-alpha1 8397.6, L-beta1 9672.4, L-beta2 9961.5 eV):
  // both sets stay within 1.5 %. The model lets them begin between the L3
  // edge (10207 eV) and the L1 edge (12100 eV).
  const AnodeData& w = AnodeDataOf(Anode::Tungsten);
  for (const LLineEnergies& set : {w.lLinesAngle, w.lLinesEnergy}) {
    EXPECT_NEAR(set.alphaEv / 8397.6, 1, 0.01);
    EXPECT_NEAR(set.beta1Ev / 9672.4, 1, 0.001);
    EXPECT_NEAR(set.beta2Ev / 9961.5, 1, 0.015);
  }
  EXPECT_GT(w.lExcitationV, 10207);
  EXPECT_LT(w.lExcitationV, 12100);
}

// The foils' K edges (and gadolinium's L edges) in eV from the X-ray data
// booklet: the model's edges (its power laws' boundaries) lie within 0.2 %
// of them, the data overlay's rounded values within 0.5 %.
TEST(MaterialData, FoilEdgesAsTabulated) {
  struct Case {
    FilterMaterial material;
    const char* symbol;
    int z;
    double kEdge;
  };
  const Case cases[] = {
      {FilterMaterial::Nickel, "Ni", 28, 8333},      {FilterMaterial::Copper, "Cu", 29, 8979},
      {FilterMaterial::Zirconium, "Zr", 40, 17998},  {FilterMaterial::Molybdenum, "Mo", 42, 20000},
      {FilterMaterial::Rhodium, "Rh", 45, 23220},    {FilterMaterial::Palladium, "Pd", 46, 24350},
      {FilterMaterial::Gadolinium, "Gd", 64, 50239},
  };
  for (const Case& c : cases) {
    const FoilData& f = FoilDataOf(c.material);
    EXPECT_EQ(f.symbol, c.symbol);
    EXPECT_EQ(f.atomicNumber, c.z) << c.symbol;
    const double modelEdgeEv = kHcOverEPmV / (f.KEdgeWavelengthM() * 1e12);
    EXPECT_NEAR(modelEdgeEv / c.kEdge, 1, 2e-3) << c.symbol;
    EXPECT_NEAR(f.tableKEdgeKev * 1000 / c.kEdge, 1, 5e-3) << c.symbol;
  }
  // Gadolinium's L1, L2 and L3 edges: 8376, 7930 and 7243 eV; the model's
  // boundaries 148, 156 and 171 pm.
  const FoilData& gd = FoilDataOf(FilterMaterial::Gadolinium);
  const double tabulated[] = {8376, 7930, 7243};
  const double table[] = {gd.tableL1EdgeKev, gd.tableL2EdgeKev, gd.tableL3EdgeKev};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(kHcOverEPmV / (gd.pieces[2 - i].fromM * 1e12) / tabulated[i], 1, 5e-3) << i;
    EXPECT_NEAR(table[i] * 1000 / tabulated[i], 1, 5e-3) << i;
  }
  // Beryllium and aluminium have no edge within the spectrometer's reach.
  for (FilterMaterial m : {FilterMaterial::Beryllium, FilterMaterial::Aluminium}) {
    EXPECT_EQ(FoilDataOf(m).KEdgeWavelengthM(), 0);
    EXPECT_EQ(FoilDataOf(m).tableKEdgeKev, 0);
  }
}

// Densities in kg/m^3 as tabulated (NIST): within 1 % (the model's
// aluminium 2710 against 2699, molybdenum 10280 against 10220).
TEST(MaterialData, FoilDensitiesAsTabulated) {
  const double tabulated[] = {1848, 2699, 8908, 8960, 6506, 10220, 12410, 12023, 7900};
  ASSERT_EQ(kFoilCount, 9);
  for (int i = 0; i < kFoilCount; ++i) {
    EXPECT_NEAR(kFoilData[i].densityKgPerM3 / tabulated[i], 1, 0.01) << kFoilData[i].symbol;
  }
}

// The settings name the anodes, crystals and foils by the records' words,
// in the records' order, each word standing for its own material.
TEST(MaterialData, SettingWordsComeFromTheRecords) {
  ASSERT_EQ(kAnodeWords.size(), kAnodeData.size());
  for (std::size_t i = 0; i < kAnodeData.size(); ++i) {
    EXPECT_EQ(kAnodeWords[i].word, kAnodeData[i].symbol);
    EXPECT_EQ(kAnodeWords[i].value, static_cast<int>(kAnodeData[i].anode));
  }
  ASSERT_EQ(kMaterialWords.size(), kFoilData.size());
  for (std::size_t i = 0; i < kFoilData.size(); ++i) {
    EXPECT_EQ(kMaterialWords[i].word, kFoilData[i].symbol);
    EXPECT_EQ(kMaterialWords[i].value, static_cast<int>(kFoilData[i].material));
  }
  const std::string crystals[] = {"LiF", "NaCl", "KBr"};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(kCrystalWords[i].word, crystals[i]);
  // LiF (200): 201.4 pm; NaCl (200): 282.0 pm (the model's 282.5);
  // KBr (200): 329 pm.
  EXPECT_EQ(CrystalDataOf(Crystal::LiF).latticeSpacingM, 2.014e-10);
  EXPECT_NEAR(CrystalDataOf(Crystal::NaCl).latticeSpacingM / 2.820e-10, 1, 0.002);
  EXPECT_NEAR(CrystalDataOf(Crystal::KBr).latticeSpacingM / 3.29e-10, 1, 1e-3);
  EXPECT_EQ(FoilStepDecimals(FilterMaterial::Aluminium), 2);
  EXPECT_EQ(FoilStepDecimals(FilterMaterial::Gadolinium), 3);
}

}  // namespace
}  // namespace velmora
