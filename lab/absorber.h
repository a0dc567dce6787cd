#pragma once
// An absorber in front of the counter of a measured scan: a foil of any
// element from beryllium to uranium, and which of its edges the scan
// measures, K or (for heavy elements, whose K edge lies beyond the tube's
// voltage) L3. Its energy comes from the element table (element_data.h).

#include <optional>

#include "lab/element_data.h"

namespace velmora {

enum class AbsorberEdge { K, L3 };

struct Absorber {
  int atomicNumber = 0;  // kFirstElementZ .. kLastElementZ
  AbsorberEdge edge = AbsorberEdge::K;

  friend bool operator==(const Absorber&, const Absorber&) = default;
};

// The edge's energy in eV; none where the table has none (beryllium's L3).
inline std::optional<double> AbsorberEdgeEv(const Absorber& absorber) {
  const ElementData& element = ElementOf(absorber.atomicNumber);
  const double ev = absorber.edge == AbsorberEdge::K ? element.kEdgeEv : element.l3EdgeEv;
  return ev > 0 ? std::optional<double>(ev) : std::nullopt;
}

}  // namespace velmora
