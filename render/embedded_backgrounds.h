#pragma once
// The PNG files of assets/backgrounds, German and English, compiled in (the source is generated
// by the build from the files).

#include <span>

namespace velmora::embedded {

std::span<const unsigned char> AngleBackgroundPng();
std::span<const unsigned char> WavelengthBackgroundPng();
std::span<const unsigned char> EnergyBackgroundPng();
std::span<const unsigned char> AngleBackgroundEnglishPng();
std::span<const unsigned char> WavelengthBackgroundEnglishPng();
std::span<const unsigned char> EnergyBackgroundEnglishPng();

}  // namespace velmora::embedded
