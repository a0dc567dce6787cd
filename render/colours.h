#pragma once
// Curve colours of the diagram, as 24-bit values in the window system's
// order 0x00BBGGRR: red in bits 0-7, green in bits 8-15, blue in bits 16-23.

#include <cstdint>

namespace velmora {

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kGrey = 0x808080;       // 8421504
inline constexpr std::uint32_t kLightGrey = 0x969696;  // RGB(150, 150, 150)
inline constexpr std::uint32_t kBlue = 0xFF0000;       // blue in the 0x00BBGGRR order

}  // namespace velmora
