#include "text/number_text.h"

#include <cassert>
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

// The value as the C library's long double. Its printf converts exactly to
// decimal and rounds to nearest (ties to even), glibc's for the x87 format
// as musl's for binary128, into which the extended format converts exactly;
// so the texts are the same on every target. (Emscripten links musl's
// long double printf only with -sPRINTF_LONG_DOUBLE.)
long double ForPrintf(Extended value) {
#ifdef VELMORA_HARDWARE_EXTENDED
  return value;
#else
  return value.ToLongDouble();
#endif
}

// 10^n, exact for 0 <= n <= 27 (5^27 < 2^64).
Extended PowerOfTen(int n) {
  Extended p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// Number of digits before the decimal point of a magnitude >= 1: the d with
// 10^(d-1) <= magnitude < 10^d, i.e. floor(log10(magnitude)) + 1, found by
// exact comparisons (up to 10^27).
int IntegerDigits(Extended magnitude) {
  int digits = 1;
  Extended bound = 10;
  while (magnitude >= bound && digits < 27) {
    bound *= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

std::string FormatGeneral(Extended value, char decimalSeparator) {
  char buffer[64];
  [[maybe_unused]] const int length = std::snprintf(buffer, sizeof buffer, "%.15Lg", ForPrintf(value));
  assert(length >= 0 && length < static_cast<int>(sizeof buffer) && "the number text fits its buffer");
  return WithSeparator(buffer, decimalSeparator);
}

std::string FormatFixed1(Extended value, char decimalSeparator, int precision) {
  // With more integer digits than the precision allows, the tenths would be
  // noise: round to `precision` significant digits first.
  const Extended magnitude = value < 0 ? -value : value;
  if (magnitude >= 1) {
    const int digits = IntegerDigits(magnitude);
    if (digits > precision - 1) {
      const Extended scale = PowerOfTen(digits - precision);
      value = static_cast<Extended>(RoundHalfEven(value / scale)) * scale;
    }
  }
  char buffer[64];
  [[maybe_unused]] const int length = std::snprintf(buffer, sizeof buffer, "%.1Lf", ForPrintf(value));
  assert(length >= 0 && length < static_cast<int>(sizeof buffer) && "the number text fits its buffer");
  // A value that rounds to zero is shown without a sign.
  if (std::string_view(buffer) == "-0.0") return WithSeparator("0.0", decimalSeparator);
  return WithSeparator(buffer, decimalSeparator);
}

}  // namespace velmora
