#include "base/soft_extended.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/bit_cast.h"

namespace velmora {
namespace {

constexpr std::uint16_t kSignBit = 0x8000;
constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

using soft_extended_detail::CountLeadingZeros;
using soft_extended_detail::Difference;
using soft_extended_detail::Product;
using soft_extended_detail::ShiftLeft;
using soft_extended_detail::Wide;

// v >> n for 0 <= n, with any bits shifted out ORed into bit 0 (sticky).
Wide ShiftRightSticky(Wide v, int n) {
  if (n == 0) return v;
  if (n >= 128) return {0, (v.hi | v.lo) != 0 ? 1u : 0u};
  if (n >= 64) {
    const int m = n - 64;
    const std::uint64_t shifted = m == 0 ? v.hi : v.hi >> m;
    const bool sticky = v.lo != 0 || (m != 0 && (v.hi << (64 - m)) != 0);
    return {0, shifted | (sticky ? 1u : 0u)};
  }
  const bool sticky = (v.lo << (64 - n)) != 0;
  return {v.hi >> n, (v.lo >> n) | (v.hi << (64 - n)) | (sticky ? 1u : 0u)};
}

Wide Sum(Wide a, Wide b) {
  const std::uint64_t lo = a.lo + b.lo;
  return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}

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

// Rounds the exact value sig x 2^exponent (sig > 0; bit 0 of sig may carry
// a sticky bit for lower non-zero bits, at least two places below the
// rounding position) to the extended format: nearest, ties to even, with
// gradual underflow and overflow to infinity.
SoftExtended RoundAndPack(std::uint16_t sign, int exponent, Wide sig) {
  const int shift = CountLeadingZeros(sig);
  sig = ShiftLeft(sig, shift);
  exponent -= shift;
  // sig now has its top bit at 127: the result is sig.hi x 2^(exponent + 64).
  int biased = exponent + 64 + 63 + kBias;
  if (biased >= kMaxExponent) return SoftExtended::FromBits(sign | kMaxExponent, kIntegerBit);
  if (biased < 1) {
    // Subnormal: align to the smallest normal exponent before rounding, so
    // that it is rounded once.
    sig = ShiftRightSticky(sig, 1 - biased);
    biased = 0;
  }
  std::uint64_t kept = sig.hi;
  const std::uint64_t rest = sig.lo;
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

// Rounds significand / 2^drop (0 < drop <= 64) to an integer, ties to even.
std::uint64_t RoundedShift(std::uint64_t significand, int drop) {
  const std::uint64_t kept = drop == 64 ? 0 : significand >> drop;
  const std::uint64_t rest = drop == 64 ? significand : significand & ((std::uint64_t{1} << drop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (drop - 1);
  return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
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

// Long division in 32-bit digits with the quotient digit estimates
// corrected (Knuth's algorithm D as in Hacker's Delight, divlu).
std::uint64_t soft_extended_detail::Quotient(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                             std::uint64_t& remainder) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const std::uint64_t d1 = divisor >> 32, d0 = divisor & (kBase - 1);
  const std::uint64_t n1 = low >> 32, n0 = low & (kBase - 1);
  std::uint64_t q1 = high / d1;
  std::uint64_t rest = high - q1 * d1;
  while (q1 >= kBase || q1 * d0 > ((rest << 32) | n1)) {
    --q1;
    rest += d1;
    if (rest >= kBase) break;
  }
  const std::uint64_t partial = (high << 32) + n1 - q1 * divisor;  // modulo 2^64; the true value is below divisor
  std::uint64_t q0 = partial / d1;
  rest = partial - q0 * d1;
  while (q0 >= kBase || q0 * d0 > ((rest << 32) | n0)) {
    --q0;
    rest += d1;
    if (rest >= kBase) break;
  }
  remainder = (partial << 32) + n0 - q0 * divisor;
  return (q1 << 32) + q0;
}

SoftExtended SoftExtended::AddComplete(SoftExtended a, SoftExtended b) {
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
  const Wide large = {x.significand >> 2, x.significand << 62};
  const Wide small = ShiftRightSticky({y.significand >> 2, y.significand << 62}, x.exponent - y.exponent);
  const Wide sum = sign == otherSign ? Sum(large, small) : Difference(large, small);
  if (sum.hi == 0 && sum.lo == 0) return Zero(0);  // exact cancellation gives +0
  return RoundAndPack(sign, x.exponent - 62, sum);
}

SoftExtended SoftExtended::MultiplyComplete(SoftExtended a, SoftExtended b) {
  const std::uint16_t sign = SignOf(a) ^ SignOf(b);
  if (IsNaNValue(a) || IsNaNValue(b)) return NaN();
  if (IsInfiniteValue(a) || IsInfiniteValue(b)) {
    if (IsZeroValue(a) || IsZeroValue(b)) return NaN();
    return Infinity(sign);
  }
  if (IsZeroValue(a) || IsZeroValue(b)) return Zero(sign);
  const Unpacked x = Unpack(a.signExponent_, a.significand_);
  const Unpacked y = Unpack(b.signExponent_, b.significand_);
  return RoundAndPack(sign, x.exponent + y.exponent, Product(x.significand, y.significand));
}

SoftExtended SoftExtended::DivideComplete(SoftExtended a, SoftExtended b) {
  const std::uint16_t sign = SignOf(a) ^ SignOf(b);
  if (IsNaNValue(a) || IsNaNValue(b)) return NaN();
  if (IsInfiniteValue(a)) return IsInfiniteValue(b) ? NaN() : Infinity(sign);
  if (IsInfiniteValue(b)) return Zero(sign);
  if (IsZeroValue(b)) return IsZeroValue(a) ? NaN() : Infinity(sign);
  if (IsZeroValue(a)) return Zero(sign);
  const Unpacked x = Unpack(a.signExponent_, a.significand_);
  const Unpacked y = Unpack(b.signExponent_, b.significand_);
  // One 128-by-64-bit division gives the quotient's 64 or 65 leading bits
  // (the 65th where x's significand is the larger: subtract y's once first);
  // its remainder gives two more bits and the sticky bit exactly.
  const bool above = x.significand >= y.significand;
  std::uint64_t remainder = 0;
  const std::uint64_t quotient = soft_extended_detail::Quotient(above ? x.significand - y.significand : x.significand,
                                                                0, y.significand, remainder);
  std::uint64_t extra = 0;
  for (int bit = 0; bit < 2; ++bit) {
    // remainder < divisor; doubling it may pass 2^64, so compare halves.
    const bool again = remainder >= y.significand - remainder;
    remainder = again ? remainder - (y.significand - remainder) : remainder << 1;
    extra = (extra << 1) | (again ? 1 : 0);
  }
  // sig = (quotient (with the 65th bit) x 4 + extra) x 2 + sticky.
  const Wide sig = {(above ? std::uint64_t{8} : 0) | (quotient >> 61),
                    (quotient << 3) | (extra << 1) | (remainder != 0 ? 1 : 0)};
  return RoundAndPack(sign, x.exponent - y.exponent - 64 - 3, sig);
}

double SoftExtended::ToDoubleComplete() const {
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
    if (drop > 64) return BitCast<double>(sign);  // below half the smallest subnormal
  }
  const std::uint64_t kept = RoundedShift(x.significand, drop);
  // A carry into bit 53 (normal) or bit 52 (subnormal) moves the exponent
  // field up by one, which the addition of the fields does by itself.
  const std::uint64_t fields = biased == 0 ? kept : (static_cast<std::uint64_t>(biased - 1) << 52) + kept;
  if (fields >= 0x7FF0000000000000u) return BitCast<double>(sign | 0x7FF0000000000000u);
  return BitCast<double>(sign | fields);
}

std::int64_t SoftExtended::RoundToInt64Complete() const {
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
    magnitude = RoundedShift(x.significand, -x.exponent);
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
  using U128 = unsigned __int128;
  const U128 bits = (static_cast<U128>(signExponent_) << 112) | (static_cast<U128>(significand_ & ~kIntegerBit) << 49);
  return BitCast<long double>(bits);
#else
#error "long double is neither the x87 format nor binary128"
#endif
}

}  // namespace velmora
