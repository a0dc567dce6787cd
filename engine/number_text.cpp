#include "engine/number_text.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace velmora {
namespace {

std::string WithSeparator(const char* text, char decimalSeparator) {
  std::string out(text);
  for (char& c : out) {
    if (c == '.') c = decimalSeparator;
  }
  return out;
}

}  // namespace

std::string FormatGeneral(long double value, char decimalSeparator) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
  return WithSeparator(buffer, decimalSeparator);
}

std::string FormatFixed1(long double value, char decimalSeparator, int precision) {
  // With more integer digits than the precision allows, the tenths would be
  // noise: round to `precision` significant digits first.
  const long double magnitude = std::fabs(value);
  if (magnitude >= 1.0L && std::floor(std::log10(magnitude)) + 1 > precision - 1) {
    const long double scale = std::pow(10.0L, std::floor(std::log10(magnitude)) + 1 - precision);
    value = std::nearbyint(value / scale) * scale;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1Lf", value);
  // A value that rounds to zero is shown without a sign.
  if (std::string_view(buffer) == "-0.0") return WithSeparator("0.0", decimalSeparator);
  return WithSeparator(buffer, decimalSeparator);
}

}  // namespace velmora
