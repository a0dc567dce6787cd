#pragma once
// std::bit_cast under a name that every toolchain of the project has: the
// standard library of Debian's Emscripten (libc++ 13) lacks it, while GCC
// and Clang both have the builtin behind it.

#include <type_traits>

namespace velmora {

// clang-format 14 does not know requires-clauses yet.
// clang-format off
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To BitCast(const From& from) {
  return __builtin_bit_cast(To, from);
}
// clang-format on

}  // namespace velmora
