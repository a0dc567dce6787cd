#pragma once
// The running coordinate of a line walk is advanced by adding the gradient
// once per pixel step, each sum formed in extended precision and stored back
// as a double. The rounding of every single sum is part of the result, so
// jumping over steps by multiplying would land on a slightly different
// value. AdvanceByRepeatedAddition gives the exact value the step-by-step
// additions give, at a cost that does not grow with the number of steps.

#include <cmath>
#include <cstdint>

#include "base/bit_cast.h"
#include "base/numerics.h"

namespace velmora {

// One step: start + increment, formed in extended precision, stored as a
// double.
//
// The double sum s = RN53(x) of the exact sum x mostly equals that twice
// rounded value RN53(RN64(x)): rounding to 64 bits first can only change the
// outcome when it lands x exactly on a midpoint between two doubles, and
// for that x must lie within 2^-11 half-ulps of the midpoint. The exact
// error e = x - s (Knuth's two-sum) tells how far x lies from s; while
// |e| stays clearly below half an ulp of s, s is the answer and the x87 unit
// is not needed. Near a midpoint, at zero, for tiny sums and where s is a
// power of two (whose lower neighbour is closer) the extended sum is formed.
inline double AddOnce(double start, double increment) {
  const double s = start + increment;
  const double incrementPart = s - start;
  const double e = (start - (s - incrementPart)) + (increment - incrementPart);
  const std::uint64_t bits = BitCast<std::uint64_t>(s);
  const std::uint64_t exponentBits = bits & 0x7FF0000000000000u;
  const bool ordinary = exponentBits != 0 && exponentBits != 0x7FF0000000000000u && (bits & 0x000FFFFFFFFFFFFFu) != 0;
  if (ordinary) {
    const double halfUlp = BitCast<double>(exponentBits) * 0x1p-53;  // 2^E x 2^-53
    if (std::fabs(e) < halfUlp * (1.0 - 0x1p-10)) return s;
  }
  return static_cast<double>(static_cast<Extended>(start) + static_cast<Extended>(increment));
}

// The value after `count` (>= 0) applications of AddOnce to `start`.
double AdvanceByRepeatedAddition(double start, double increment, std::int64_t count);

}  // namespace velmora
