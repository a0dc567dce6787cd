#include "engine/tube_current.h"

#include "base/numerics.h"
#include "text/number_text.h"

namespace velmora {

std::string TubeCurrentText(int position, char decimalSeparator) {
  return FormatGeneral(static_cast<Extended>(position) / kCurrentPositionsPerMilliampere, decimalSeparator);
}

}  // namespace velmora
