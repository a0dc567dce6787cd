#pragma once
// Rounding and the plot mapping shared by both sweeps.
//
// Intermediate arithmetic runs in x87 extended precision (64-bit
// significand); values are stored as doubles. Rounding is to the nearest
// integer with ties to even, as the FPU does in its default mode.
//
// On x86 the extended type is the hardware's long double. Elsewhere (the
// WebAssembly build) it is SoftExtended, the same format in software with
// the same results bit for bit, so that both builds compute the same doubles.

#include <cstdint>

#include "engine/diagram_geometry.h"
#include "engine/soft_extended.h"

// VELMORA_SOFT_EXTENDED selects the software format on x86 too, so that a
// native test can compare the two builds.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64 && \
    !defined(VELMORA_SOFT_EXTENDED)
#define VELMORA_HARDWARE_EXTENDED 1
#endif

namespace velmora {

#ifdef VELMORA_HARDWARE_EXTENDED
using Extended = long double;
#else
using Extended = SoftExtended;
#endif

inline constexpr Extended kPi = 3.141592653589793238462643383279502884L;

// Nearest integer, ties to even (the FPU's default rounding mode). The caller
// keeps the argument within the 64-bit range (every value of the engine is
// far inside it). On x86 a single fistp; llrintl would be a library call on
// the sweeps' hot path.
inline std::int64_t RoundHalfEven(Extended v) {
#ifdef VELMORA_HARDWARE_EXTENDED
  long long r;
  __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");
  return r;
#else
  return v.RoundToInt64();
#endif
}


// Plot mapping of an intensity value to a row of the diagram:
//   row = 490 - round(zoomFactor x value), clamped at 490 from below
// so that zero and negative values lie on the x axis. Nothing is clamped at
// the top: large values give negative rows. The product is formed in extended
// precision from the value rounded to a double.
inline std::int32_t PlotRow(double value, double zoomFactor) {
  const std::int64_t row = kBaselineRow - RoundHalfEven(static_cast<Extended>(zoomFactor) * value);
  if (row > kBaselineRow) return kBaselineRow;
  // A peak reaches at most some 10^5 rows above the top; the floor only
  // keeps the cast defined.
  if (row < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(row);
}

}  // namespace velmora
