/*
 * Looks up entries of the fixed element table, by an index computed from the atomic number or by a
 * search for the symbol, without copying them.
 */
#include "lab/element_data.h"

#include <cassert>

namespace velmora {

const ElementData& ElementOf(int atomicNumber) {
  assert(atomicNumber >= kFirstElementZ && atomicNumber <= kLastElementZ && "an element of the table");
  return kElementData[static_cast<std::size_t>(atomicNumber - kFirstElementZ)];
}

const ElementData* ElementOfSymbol(std::string_view symbol) {
  for (const ElementData& e : kElementData) {
    if (e.symbol == symbol) return &e;
  }
  return nullptr;
}

}  // namespace velmora
