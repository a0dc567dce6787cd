#pragma once
// Messages with places for their values: "Messung {0} fertig: {1} Punkte."
// A pattern comes from the catalogue in the language asked for, so the
// places may stand in another order there; {0} to {9} name the values.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// The pattern with each {k} replaced by values[k].
std::string FillPattern(std::string_view pattern, std::span<const std::string_view> values);

inline std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillPattern(pattern, std::span<const std::string_view>(values.begin(), values.size()));
}

}  // namespace velmora
