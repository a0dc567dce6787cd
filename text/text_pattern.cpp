#include "text/text_pattern.h"

#include <cassert>

namespace velmora {

std::string FillPattern(std::string_view pattern, std::span<const std::string_view> values) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
        pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
      assert(index < values.size() && "a value for every place of the pattern");
      out += values[index];
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace velmora
