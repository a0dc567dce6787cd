// The absorbers' table from xraylib against the edges printed in the
// usual tables (Bearden and Burr; the X-ray data booklet), in eV.
#include "lab/element_data.h"

#include <gtest/gtest.h>

#include "engine/material_data.h"

namespace velmora {
namespace {

TEST(ElementData, EdgesAgreeWithThePrintedTables) {
  struct Edge {
    const char* symbol;
    int z;
    double kEdgeEv, l3EdgeEv;
  };
  // The booklet's K and L3 edges.
  const Edge printed[] = {
      {"Ni", 28, 8333, 852.7}, {"Cu", 29, 8979, 932.7}, {"Zn", 30, 9659, 1021.8}, {"Br", 35, 13474, 1550},
      {"Zr", 40, 17998, 2223}, {"Mo", 42, 20000, 2520}, {"Ag", 47, 25514, 3351},  {"Hg", 80, 83102, 12284},
  };
  for (const Edge& e : printed) {
    const ElementData* element = ElementOfSymbol(e.symbol);
    ASSERT_NE(element, nullptr) << e.symbol;
    EXPECT_EQ(element->atomicNumber, e.z);
    EXPECT_EQ(&ElementOf(e.z), element);
    EXPECT_NEAR(element->kEdgeEv, e.kEdgeEv, 2) << e.symbol;
    EXPECT_NEAR(element->l3EdgeEv, e.l3EdgeEv, 4) << e.symbol;
  }
  EXPECT_EQ(ElementOfSymbol("Xx"), nullptr);
  EXPECT_EQ(kElementData.front().symbol, "Be");
  EXPECT_EQ(kElementData.back().symbol, "U");
}

// The model's own foils keep their edges; xraylib's lie within 0.2 % of them.
TEST(ElementData, TheModelsFoilsAgreeWithTheTable) {
  for (const FoilData& foil : kFoilData) {
    if (foil.KEdgeWavelengthM() == 0) continue;
    const double modelEv = 1239841.98e-12 / foil.KEdgeWavelengthM();
    EXPECT_NEAR(ElementOf(foil.atomicNumber).kEdgeEv / modelEv, 1, 0.002) << foil.symbol;
  }
}

}  // namespace
}  // namespace velmora
