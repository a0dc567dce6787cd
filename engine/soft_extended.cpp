#include "engine/soft_extended.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/bit_cast.h"

namespace velmora {
namespace {

using U128 = unsigned __int128;

constexpr std::uint16_t kSignBit = 0x8000;
constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// A finite non-zero operand as significand x 2^exponent with the
// significand's top bit set.
struct Unpacked {
  std::uint64_t significand;
  int exponent;
};

Unpacked Unpack(std::uint16_t signExponent, std::uint64_t significand) {
  const int biased = signExponent & kMaxExponent;
  // Subnormals share the exponent of the smallest normal numbers.
  const int exponent = (biased == 0 ? 1 : biased) - kBias - 63;
  const int shift = std::countl_zero(significand);
  return {significand << shift, exponent - shift};
}

int CountLeadingZeros(U128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
}

// Rounds the exact value sig x 2^exponent (sig > 0; bit 0 of sig may carry
// a sticky bit for lower non-zero bits, at least two places below the
// rounding position) to the extended format: nearest, ties to even, with
// gradual underflow and overflow to infinity.
SoftExtended RoundAndPack(std::uint16_t sign, int exponent, U128 sig) {
  const int shift = CountLeadingZeros(sig);
  sig <<= shift;
  exponent -= shift;
  // sig now has its top bit at 127: the result is (sig >> 64) x 2^(exponent + 64).
  int biased = exponent + 64 + 63 + kBias;
  if (biased >= kMaxExponent) return SoftExtended::FromBits(sign | kMaxExponent, kIntegerBit);
  if (biased < 1) {
    // Subnormal: align to the smallest normal exponent before rounding, so
    // that it is rounded once.
    const int right = 1 - biased;
    if (right >= 128) {
      sig = 1;  // only the sticky bit is left
    } else {
      const bool lost = (sig & ((U128{1} << right) - 1)) != 0;
      sig = (sig >> right) | (lost ? 1 : 0);
    }
    biased = 0;
  }
  std::uint64_t kept = static_cast<std::uint64_t>(sig >> 64);
  const auto rest = static_cast<std::uint64_t>(sig);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) {
    ++kept;
    if (kept == 0) {  // carried out of the significand
      kept = kIntegerBit;
      ++biased;
      if (biased >= kMaxExponent) return SoftExtended::FromBits(sign | kMaxExponent, kIntegerBit);
    }
  }
  if (biased == 0) {
    // Rounding up may have reached the smallest normal number.
    return SoftExtended::FromBits(sign | ((kept & kIntegerBit) != 0 ? 1 : 0), kept);
  }
  return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | biased), kept);
}

bool IsNaNValue(SoftExtended x) {
  return (x.SignExponent() & kMaxExponent) == kMaxExponent && x.Significand() != kIntegerBit;
}
bool IsInfiniteValue(SoftExtended x) {
  return (x.SignExponent() & kMaxExponent) == kMaxExponent && x.Significand() == kIntegerBit;
}
bool IsZeroValue(SoftExtended x) { return (x.SignExponent() & kMaxExponent) == 0 && x.Significand() == 0; }
std::uint16_t SignOf(SoftExtended x) { return x.SignExponent() & kSignBit; }

SoftExtended NaN() { return SoftExtended::FromBits(0xFFFF, 0xC000000000000000u); }
SoftExtended Infinity(std::uint16_t sign) { return SoftExtended::FromBits(sign | kMaxExponent, kIntegerBit); }
SoftExtended Zero(std::uint16_t sign) { return SoftExtended::FromBits(sign, 0); }

}  // namespace

SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b, bool subtract) {
  if (subtract) b = -b;
  if (IsNaNValue(a) || IsNaNValue(b)) return NaN();
  if (IsInfiniteValue(a) || IsInfiniteValue(b)) {
    if (IsInfiniteValue(a) && IsInfiniteValue(b) && SignOf(a) != SignOf(b)) return NaN();
    return IsInfiniteValue(a) ? a : b;
  }
  if (IsZeroValue(a) || IsZeroValue(b)) {
    // -0 + -0 is -0; +0 + -0 is +0; x + 0 is x.
    if (IsZeroValue(a) && IsZeroValue(b)) return Zero(SignOf(a) & SignOf(b));
    return IsZeroValue(a) ? b : a;
  }
  Unpacked x = Unpack(a.signExponent_, a.significand_);
  Unpacked y = Unpack(b.signExponent_, b.significand_);
  std::uint16_t sign = SignOf(a);
  std::uint16_t otherSign = SignOf(b);
  if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand)) {
    std::swap(x, y);
    std::swap(sign, otherSign);
  }
  // |x| >= |y|. Both significands get 62 bits of room below and the carry
  // bit above; y is aligned to x, with the bits it loses kept as a sticky
  // bit far below the rounding position.
  const U128 large = static_cast<U128>(x.significand) << 62;
  U128 small = static_cast<U128>(y.significand) << 62;
  const int distance = x.exponent - y.exponent;
  if (distance >= 126) {
    small = 1;
  } else if (distance > 0) {
    const bool lost = (small & ((U128{1} << distance) - 1)) != 0;
    small = (small >> distance) | (lost ? 1 : 0);
  }
  const U128 sum = sign == otherSign ? large + small : large - small;
  if (sum == 0) return Zero(0);  // exact cancellation gives +0
  return RoundAndPack(sign, x.exponent - 62, sum);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  const std::uint16_t sign = SignOf(a) ^ SignOf(b);
  if (IsNaNValue(a) || IsNaNValue(b)) return NaN();
  if (IsInfiniteValue(a) || IsInfiniteValue(b)) {
    if (IsZeroValue(a) || IsZeroValue(b)) return NaN();
    return Infinity(sign);
  }
  if (IsZeroValue(a) || IsZeroValue(b)) return Zero(sign);
  const Unpacked x = Unpack(a.signExponent_, a.significand_);
  const Unpacked y = Unpack(b.signExponent_, b.significand_);
  return RoundAndPack(sign, x.exponent + y.exponent, static_cast<U128>(x.significand) * y.significand);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  const std::uint16_t sign = SignOf(a) ^ SignOf(b);
  if (IsNaNValue(a) || IsNaNValue(b)) return NaN();
  if (IsInfiniteValue(a)) return IsInfiniteValue(b) ? NaN() : Infinity(sign);
  if (IsInfiniteValue(b)) return Zero(sign);
  if (IsZeroValue(b)) return IsZeroValue(a) ? NaN() : Infinity(sign);
  if (IsZeroValue(a)) return Zero(sign);
  const Unpacked x = Unpack(a.signExponent_, a.significand_);
  const Unpacked y = Unpack(b.signExponent_, b.significand_);
  // One 128-by-64-bit division gives the quotient's 64 or 65 leading bits;
  // its remainder gives two more bits and the sticky bit exactly.
  const U128 numerator = static_cast<U128>(x.significand) << 64;
  const U128 quotient = numerator / y.significand;
  U128 remainder = numerator - quotient * y.significand;
  std::uint64_t extra = 0;
  for (int bit = 0; bit < 2; ++bit) {
    remainder <<= 1;
    extra <<= 1;
    if (remainder >= y.significand) {
      remainder -= y.significand;
      extra |= 1;
    }
  }
  const U128 sig = (((quotient << 2) | extra) << 1) | (remainder != 0 ? 1 : 0);
  return RoundAndPack(sign, x.exponent - y.exponent - 64 - 3, sig);
}

SoftExtended::operator double() const {
  const auto sign = static_cast<std::uint64_t>(signExponent_ & kSignBit) << 48;
  if (IsNaNValue(*this)) return BitCast<double>(sign | 0x7FF8000000000000u | ((significand_ << 1) >> 12));
  if (IsInfiniteValue(*this)) return BitCast<double>(sign | 0x7FF0000000000000u);
  if (IsZeroValue(*this)) return BitCast<double>(sign);
  const Unpacked x = Unpack(signExponent_, significand_);
  // value = significand x 2^exponent, significand in [2^63, 2^64).
  int biased = x.exponent + 63 + 1023;
  if (biased >= 0x7FF) return BitCast<double>(sign | 0x7FF0000000000000u);
  int drop = 11;  // significand bits below the double's 53
  if (biased < 1) {
    drop += 1 - biased;
    biased = 0;
    if (drop > 65) return BitCast<double>(sign);  // below half the smallest subnormal
  }
  const U128 wide = static_cast<U128>(x.significand) << 1;  // room for drop = 65
  ++drop;
  auto kept = static_cast<std::uint64_t>(wide >> drop);
  const U128 rest = wide & ((U128{1} << drop) - 1);
  const U128 half = U128{1} << (drop - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  // A carry into bit 53 (normal) or bit 52 (subnormal) moves the exponent
  // field up by one, which the addition of the fields does by itself.
  const std::uint64_t fields =
      biased == 0 ? kept : (static_cast<std::uint64_t>(biased - 1) << 52) + kept;
  if (fields >= 0x7FF0000000000000u) return BitCast<double>(sign | 0x7FF0000000000000u);
  return BitCast<double>(sign | fields);
}

std::int64_t SoftExtended::RoundToInt64() const {
  constexpr std::int64_t kIndefinite = INT64_MIN;
  if (IsNaNValue(*this) || IsInfiniteValue(*this)) return kIndefinite;
  if (IsZeroValue(*this)) return 0;
  const bool negative = (signExponent_ & kSignBit) != 0;
  const Unpacked x = Unpack(signExponent_, significand_);
  std::uint64_t magnitude;
  if (x.exponent >= 0) {
    if (x.exponent > 0) return kIndefinite;  // at least 2^64
    magnitude = x.significand;
  } else if (x.exponent < -64) {
    return 0;  // below one half
  } else {
    const int right = -x.exponent;
    const U128 wide = x.significand;
    magnitude = static_cast<std::uint64_t>(wide >> right);
    const U128 rest = wide & ((U128{1} << right) - 1);
    const U128 half = U128{1} << (right - 1);
    if (rest > half || (rest == half && (magnitude & 1) != 0)) ++magnitude;
  }
  if (magnitude > kIntegerBit || (magnitude == kIntegerBit && !negative)) return kIndefinite;
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

long double SoftExtended::ToLongDouble() const {
#if __LDBL_MANT_DIG__ == 64
  // The same format: significand in the first eight bytes, then sign and
  // exponent.
  long double value = 0;
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand_, 8);
  std::memcpy(bytes + 8, &signExponent_, 2);
  std::memcpy(&value, bytes, sizeof value);
  return value;
#elif __LDBL_MANT_DIG__ == 113
  // Same sign, bias and exponent field; the 63 fraction bits move to the top
  // of the 112-bit fraction (subnormals included: both scale their fraction
  // by the smallest normal exponent).
  const U128 bits = (static_cast<U128>(signExponent_) << 112) | (static_cast<U128>(significand_ & ~kIntegerBit) << 49);
  return BitCast<long double>(bits);
#else
#error "long double is neither the x87 format nor binary128"
#endif
}

}  // namespace velmora
