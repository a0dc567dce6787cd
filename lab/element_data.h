#pragma once
// The elements that stand as absorbers in front of the counter, beryllium
// (Z = 4) to uranium (Z = 92): their K and L3 absorption edges and their
// K lines, in eV, from xraylib's tables (lab/element_table.cpp, written by
// tools/element_table/ and committed, since the page cannot link
// xraylib). The window's own anodes and foils keep the values of
// engine/material_data.h; these serve imported scans, whose absorbers may
// be any element (a lab measures the K edges of Zn, Ge, As, Se, Br, Rb, Sr
// and Zr, and mercury's L edges).

#include <array>
#include <string_view>

namespace velmora {

inline constexpr int kFirstElementZ = 4;
inline constexpr int kLastElementZ = 92;
inline constexpr int kElementCount = kLastElementZ - kFirstElementZ + 1;

struct ElementData {
  int atomicNumber;
  std::string_view symbol;
  double kEdgeEv;  // 0 where the table has none
  double l3EdgeEv;
  double kAlphaEv;
  double kBetaEv;
};

// By atomic number, from beryllium.
extern const std::array<ElementData, kElementCount> kElementData;

// The element of the atomic number (kFirstElementZ .. kLastElementZ).
const ElementData& ElementOf(int atomicNumber);

// The element of a chemical symbol ("Zn"), if it is one of the table's.
const ElementData* ElementOfSymbol(std::string_view symbol);

}  // namespace velmora
