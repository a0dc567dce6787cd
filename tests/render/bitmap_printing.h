#pragma once
// Readable test failure messages for pixels.

#include <ostream>

#include "render/diagram_bitmap.h"

namespace velmora {

inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

}  // namespace velmora
