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
//
// Speed: the web page does all its extended arithmetic here, some 25 times
// slower than the x87 unit. Each operation therefore starts with a fast
// path, written out inline below so that it works on the caller's
// registers (WebAssembly passes a struct to a function that is not inlined
// through memory), for the case that is nearly always the case: both
// operands normal numbers (biased exponent 1 to 0x7FFE, integer bit set)
// and so is the result. There the exact result is formed as the 64-bit
// significand `kept`, integer bit at 63, and the 64 bits `rest` below it,
// where bit 0 of rest may stand for further non-zero bits (a sticky bit: it
// can tip no comparison with the half), and rounding is one comparison of
// rest with the half (PackNormal). Everything else (zeros, subnormals,
// infinities, NaNs, non-canonical encodings, a result below the normal
// range, far apart exponents in + and -) goes to the complete operation in
// soft_extended.cpp, which handles every case and is what the fast paths
// must agree with bit for bit (tests/base/soft_extended_test.cpp checks
// both against the x87 unit).

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <utility>

#include "base/bit_cast.h"

namespace velmora {

namespace soft_extended_detail {

// A 128-bit unsigned integer in two 64-bit words. The operations are
// written out in 64-bit arithmetic: WebAssembly has 64-bit integer
// instructions but turns 128-bit shifts, products and quotients into
// library calls.
struct Wide {
  std::uint64_t hi;
  std::uint64_t lo;
};

constexpr int CountLeadingZeros(Wide v) { return v.hi != 0 ? std::countl_zero(v.hi) : 64 + std::countl_zero(v.lo); }

// v << n for 0 <= n < 128.
constexpr Wide ShiftLeft(Wide v, int n) {
  if (n == 0) return v;
  if (n >= 64) return {v.lo << (n - 64), 0};
  return {(v.hi << n) | (v.lo >> (64 - n)), v.lo << n};
}

// a - b for a >= b.
constexpr Wide Difference(Wide a, Wide b) { return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo}; }

// The full product of two 64-bit numbers, from 32-bit halves (four 64-bit
// products, none of which overflows; WebAssembly has no wider multiply).
constexpr Wide Product(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;
  const std::uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow32)};
}

// (high x 2^64 + low) / divisor for high < divisor and a divisor with its
// top bit set: the 64-bit quotient, and the remainder.
std::uint64_t Quotient(std::uint64_t high, std::uint64_t low, std::uint64_t divisor, std::uint64_t& remainder);

}  // namespace soft_extended_detail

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

  explicit operator double() const {
    // A normal number whose double is normal too: the significand's 53 top
    // bits, rounded on the 11 below them. The double's exponent field is
    // its biased exponent - 1 plus the integer bit, and a carry out of the
    // 53 bits moves it up by one by itself (to the infinity's field at the
    // top).
    const int biased = NormalExponent(signExponent_, significand_) - kBias + 1023;
    if (biased >= 1 && biased < 0x7FF) {
      std::uint64_t kept = significand_ >> 11;
      const std::uint64_t rest = significand_ & 0x7FF;
      if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0)) ++kept;
      const std::uint64_t fields = (static_cast<std::uint64_t>(biased - 1) << 52) + kept;
      const std::uint64_t sign = static_cast<std::uint64_t>(signExponent_ & kSignBit) << 48;
      return BitCast<double>(sign | (fields < 0x7FF0000000000000u ? fields : 0x7FF0000000000000u));
    }
    return ToDoubleComplete();
  }

  // The same value as the target's long double (x87 or binary128: both
  // hold every extended value exactly), for the C library's printf.
  long double ToLongDouble() const;

  // Nearest integer, ties to even; INT64_MIN where it does not fit.
  std::int64_t RoundToInt64() const {
    // Below 2^62 for a normal number: drop the 63 - e bits below the units
    // (e the unbiased exponent), 2 to 64 of them, and round on them.
    const int exponent = NormalExponent(signExponent_, significand_) - kBias;
    if (exponent >= -1 && exponent < 62) {
      const int drop = 63 - exponent;
      std::uint64_t kept = (significand_ >> 1) >> (drop - 1);
      const std::uint64_t rest = significand_ << (64 - drop);
      if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) ++kept;
      return (signExponent_ & kSignBit) != 0 ? -static_cast<std::int64_t>(kept) : static_cast<std::int64_t>(kept);
    }
    // A normal number below 1/2 (which the sweeps' small values round)
    // gives 0.
    if (exponent >= -kBias + 1 && exponent < -1) return 0;
    return RoundToInt64Complete();
  }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }

  friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const int aBiased = NormalExponent(a.signExponent_, a.significand_);
    const int bBiased = NormalExponent(b.signExponent_, b.significand_);
    if (aBiased != 0 && bBiased != 0) {
      // The product of two significands in [2^63, 2^64) lies in [2^126,
      // 2^128): its top bit is at 127, the integer bit of
      // 2^(aBiased + bBiased - 2 kBias + 1), or at 126, then shifted up by
      // one place. The 128 bits are exact.
      soft_extended_detail::Wide product = soft_extended_detail::Product(a.significand_, b.significand_);
      int biased = aBiased + bBiased - kBias + 1;
      if ((product.hi & kIntegerBit) == 0) {
        product = {(product.hi << 1) | (product.lo >> 63), product.lo << 1};
        --biased;
      }
      if (biased >= 1)
        return PackNormal((a.signExponent_ ^ b.signExponent_) & kSignBit, biased, product.hi, product.lo);
    }
    return MultiplyComplete(a, b);
  }

  friend SoftExtended operator/(SoftExtended a, SoftExtended b) {
    const int aBiased = NormalExponent(a.signExponent_, a.significand_);
    const int bBiased = NormalExponent(b.signExponent_, b.significand_);
    if (aBiased != 0 && bBiased != 0) {
      // The quotient of the significands lies in (1/2, 2). At or above 1
      // (a's significand the larger) it is 1 + (a - b) / b: the 64 bits of
      // (a - b) x 2^64 / b follow the integer bit, the last of them becomes
      // the half bit of the rounding and the remainder a sticky bit. Below
      // 1, a x 2^64 / b has its top bit at 63, and the remainder against
      // half the divisor is the rest.
      const std::uint64_t divisor = b.significand_;
      const bool above = a.significand_ >= divisor;
      std::uint64_t remainder = 0;
      const std::uint64_t quotient =
          soft_extended_detail::Quotient(above ? a.significand_ - divisor : a.significand_, 0, divisor, remainder);
      const int biased = aBiased - bBiased + kBias - (above ? 0 : 1);
      if (biased >= 1) {
        const std::uint16_t sign = (a.signExponent_ ^ b.signExponent_) & kSignBit;
        if (above) {
          return PackNormal(sign, biased, kIntegerBit | (quotient >> 1), (quotient << 63) | (remainder != 0 ? 1 : 0));
        }
        // remainder / divisor against 1/2, without forming 2 x remainder
        // (which may pass 2^64).
        const std::uint64_t complement = divisor - remainder;
        const std::uint64_t rest = remainder > complement    ? kHalf | 1
                                   : remainder == complement ? kHalf
                                   : remainder != 0          ? 1
                                                             : 0;
        return PackNormal(sign, biased, quotient, rest);
      }
    }
    return DivideComplete(a, b);
  }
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
  static constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // of the 64 bits below a rounding position

  // The biased exponent (1 to 0x7FFE) of a normal number with its integer
  // bit set; 0 for anything else.
  static constexpr int NormalExponent(std::uint16_t signExponent, std::uint64_t significand) {
    const int biased = signExponent & kMaxExponent;
    const bool normal = static_cast<unsigned>(biased - 1) < kMaxExponent - 1u && (significand & kIntegerBit) != 0;
    return normal ? biased : 0;
  }

  // Rounds kept.rest to nearest, ties to even, and packs it with the biased
  // exponent (>= 1) of kept's integer bit. A carry out of kept gives
  // 1.000... one binade up; from 0x7FFF on the result overflows to infinity.
  static constexpr SoftExtended PackNormal(std::uint16_t sign, int biased, std::uint64_t kept, std::uint64_t rest) {
    if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) {
      ++kept;
      if (kept == 0) kept = kIntegerBit, ++biased;
    }
    if (biased >= kMaxExponent) return FromBits(sign | kMaxExponent, kIntegerBit);
    return FromBits(static_cast<std::uint16_t>(sign | biased), kept);
  }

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

  static SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) {
    if (subtract) b.signExponent_ ^= kSignBit;
    int aBiased = NormalExponent(a.signExponent_, a.significand_);
    int bBiased = NormalExponent(b.signExponent_, b.significand_);
    if (aBiased != 0 && bBiased != 0) {
      // Both normal: order by magnitude, |a| >= |b|.
      if (bBiased > aBiased || (bBiased == aBiased && b.significand_ > a.significand_)) {
        std::swap(a, b);
        std::swap(aBiased, bBiased);
      }
      const int shift = aBiased - bBiased;
      if (shift < 64) {
        // b aligned to a in two words hi.lo, without loss: b's significand
        // spans 64 bits, which 128 hold for any shift below 64. (The low
        // word is b << (64 - shift), written so that no shift is by 64.)
        const std::uint64_t hi = b.significand_ >> shift;
        const std::uint64_t lo = (b.significand_ << 1) << (63 - shift);
        const std::uint16_t sign = a.signExponent_ & kSignBit;
        if (((a.signExponent_ ^ b.signExponent_) & kSignBit) == 0) {
          const std::uint64_t sum = a.significand_ + hi;  // modulo 2^64; lo passes through
          if (sum >= a.significand_) return PackNormal(sign, aBiased, sum, lo);
          // The sum reached 2^64: one place down. Nothing is lost: lo, b
          // shifted up by 64 - shift >= 1 places, has bit 0 clear.
          return PackNormal(sign, aBiased + 1, kIntegerBit | (sum >> 1), (sum << 63) | (lo >> 1));
        }
        // |a| - |b| >= 0, exact in 128 bits; normalized by a left shift,
        // which brings in zeros (nothing was lost below lo).
        soft_extended_detail::Wide difference = soft_extended_detail::Difference({a.significand_, 0}, {hi, lo});
        if (difference.hi == 0 && difference.lo == 0) return SoftExtended();  // exact cancellation gives +0
        const int normalize = soft_extended_detail::CountLeadingZeros(difference);
        if (normalize < aBiased) {
          difference = soft_extended_detail::ShiftLeft(difference, normalize);
          return PackNormal(sign, aBiased - normalize, difference.hi, difference.lo);
        }
      }
    }
    return AddComplete(a, b);
  }

  // The complete operations (soft_extended.cpp): every operand, every
  // result. Rarely called, so kept out of line.
  [[gnu::cold]] static SoftExtended AddComplete(SoftExtended a, SoftExtended b);
  [[gnu::cold]] static SoftExtended MultiplyComplete(SoftExtended a, SoftExtended b);
  [[gnu::cold]] static SoftExtended DivideComplete(SoftExtended a, SoftExtended b);
  [[gnu::cold]] double ToDoubleComplete() const;
  [[gnu::cold]] std::int64_t RoundToInt64Complete() const;

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

}  // namespace velmora
