#pragma once
// The PNG files of assets/backgrounds, compiled in (the source is generated
// by the build from the files).

#include <cstdint>
#include <span>

namespace velmora::embedded {

extern const std::span<const std::uint8_t> kAngleBackgroundPng;
extern const std::span<const std::uint8_t> kWavelengthBackgroundPng;
extern const std::span<const std::uint8_t> kEnergyBackgroundPng;

}  // namespace velmora::embedded
