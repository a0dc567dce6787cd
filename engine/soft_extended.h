#pragma once
// The x87 extended format (1 sign bit, 15 exponent bits, 64-bit significand
// with an explicit integer bit) in software, for targets without an x87 unit.
// Every operation gives the bits the x87 unit gives in its default mode
// (64-bit precision, round to nearest with ties to even, underflow and
// overflow masked), so that the web page computes what the desktop program
// does (see numerics.h):
//   + - * / and unary -     correctly rounded, gradual underflow, the zero
//                           signs of IEEE 754 (x - x = +0)
//   from double or integer  exact
//   to double               round to nearest even, double subnormals and
//                           overflow to infinity as fstp does
//   RoundToInt64            as fistp: ties to even, out of range gives
//                           INT64_MIN (the integer indefinite)
// NaN payloads are not reproduced: a NaN operand or an invalid operation
// gives a quiet NaN (the engine never forms one). Comparisons are IEEE:
// unordered with a NaN, +0 == -0.
//
// Long double literals convert at compile time (consteval), correctly
// rounded to the 64-bit significand, whatever the target's long double is
// (binary128 on WebAssembly, the x87 format itself on x86). A run-time long
// double cannot be converted by accident: it does not compile.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

#include "engine/bit_cast.h"

namespace velmora {

class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0
  constexpr SoftExtended(double value) { *this = FromDouble(value); }
  template <std::integral T>
  constexpr SoftExtended(T value) {
    if constexpr (std::is_signed_v<T>) {
      *this =
          FromInteger(value < 0, value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    } else {
      *this = FromInteger(false, static_cast<std::uint64_t>(value));
    }
  }
  consteval SoftExtended(long double literal) { *this = FromLiteral(literal); }

  // The raw fields: bit 15 of signExponent is the sign, bits 0..14 the
  // biased exponent (bias 16383); the significand has its integer bit at 63.
  static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    SoftExtended x;
    x.signExponent_ = signExponent;
    x.significand_ = significand;
    return x;
  }
  constexpr std::uint16_t SignExponent() const { return signExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  explicit operator double() const;

  // The same value as the target's long double (x87 or binary128: both
  // hold every extended value exactly), for the C library's printf.
  long double ToLongDouble() const;

  // Nearest integer, ties to even; INT64_MIN where it does not fit.
  std::int64_t RoundToInt64() const;

  friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  friend constexpr SoftExtended operator-(SoftExtended a) {
    a.signExponent_ ^= 0x8000;
    return a;
  }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    return Compare(a, b) == std::partial_ordering::equivalent;
  }
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) { return Compare(a, b); }

 private:
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxExponent = 0x7FFF;  // infinities and NaNs
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr bool IsNaN() const { return (signExponent_ & kMaxExponent) == kMaxExponent && significand_ != kIntegerBit; }
  constexpr bool IsZero() const { return (signExponent_ & kMaxExponent) == 0 && significand_ == 0; }

  static constexpr SoftExtended QuietNaN() { return FromBits(0xFFFF, 0xC000000000000000u); }

  static constexpr SoftExtended FromDouble(double value) {
    const auto bits = BitCast<std::uint64_t>(value);
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & kSignBit);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & 0x000FFFFFFFFFFFFFu;
    if (exponent == 0x7FF) {
      return FromBits(sign | kMaxExponent, kIntegerBit | (fraction << 11) | (fraction != 0 ? kIntegerBit >> 1 : 0));
    }
    if (exponent == 0) {
      if (fraction == 0) return FromBits(sign, 0);
      // A double subnormal is a normal extended number.
      const int shift = std::countl_zero(fraction);
      return FromBits(static_cast<std::uint16_t>(sign | (kBias - 1023 + 1 + 11 - shift)), fraction << shift);
    }
    return FromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias)), kIntegerBit | (fraction << 11));
  }

  static constexpr SoftExtended FromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return SoftExtended();
    const int shift = std::countl_zero(magnitude);
    return FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - shift)), magnitude << shift);
  }

  // Decomposes the literal by exact scalings by two and rounds its
  // significand to 64 bits, ties to even. Literals are normal numbers far
  // inside the extended range.
  static consteval SoftExtended FromLiteral(long double v) {
    if (v != v) return QuietNaN();
    if (v == 0) return SoftExtended();
    const bool negative = v < 0;
    if (negative) v = -v;
    constexpr long double kTwo64 = 18446744073709551616.0L;
    int scale = 0;  // v x 2^scale lies in [2^63, 2^64)
    while (v >= kTwo64) v /= 2, --scale;
    while (v < kTwo64 / 2) v *= 2, ++scale;
    auto significand = static_cast<std::uint64_t>(v);
    const long double rest = v - static_cast<long double>(significand);
    if (rest > 0.5L || (rest == 0.5L && (significand & 1) != 0)) {
      ++significand;
      if (significand == 0) significand = kIntegerBit, --scale;
    }
    const int biased = kBias + 63 - scale;
    if (biased <= 0 || biased >= kMaxExponent) throw "literal outside the normal extended range";
    return FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | biased), significand);
  }

  static constexpr std::partial_ordering Compare(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    const bool aNegative = (a.signExponent_ & kSignBit) != 0;
    const bool bNegative = (b.signExponent_ & kSignBit) != 0;
    if (aNegative != bNegative) return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: the encodings order the magnitudes (exponent first, then
    // significand; subnormals have exponent 0 and no integer bit).
    const int aExponent = a.signExponent_ & kMaxExponent, bExponent = b.signExponent_ & kMaxExponent;
    if (aExponent == bExponent && a.significand_ == b.significand_) return std::partial_ordering::equivalent;
    const bool aSmaller = aExponent != bExponent ? aExponent < bExponent : a.significand_ < b.significand_;
    return aSmaller != aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
  }

  static SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract);

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

}  // namespace velmora
