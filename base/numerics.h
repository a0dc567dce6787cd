#pragma once
// The base room (base/): the arithmetic that every other room computes
// with, alike to the bit in the desktop and the WebAssembly build
// (numerics.h, soft_extended, extended_math, double_double), the diagram's
// geometry (diagram_geometry.h) and the one way of reporting a failure
// (result.h). It includes nothing of Velmora's other rooms.
//
// Rounding and the plot mapping shared by both sweeps.
//
// Intermediate arithmetic runs in x87 extended precision (64-bit
// significand); values are stored as doubles. Rounding is to the nearest
// integer with ties to even, as the FPU does in its default mode.
//
// On x86 the extended type is the hardware's long double. Elsewhere (the
// WebAssembly build) it is SoftExtended, the same format in software with
// the same results bit for bit, so that both builds compute the same doubles.
//
// What depends on the last bit: the diagrams are compared pixel for pixel
// with the reviewed images in tests/render/golden, where one rounding tipped
// the other way moves a point by a row; velmora-export writes each double as
// the shortest text that reads back to it, so any changed bit changes the
// CSV; the web page must show and export what the desktop program does
// (tests/web compares digests of both builds for every state of the
// robustness tests); and SoftExtended must match the x87 unit
// (tests/portability). Hence no contracted multiply-adds (-ffp-contract=off),
// no reordered expressions, and constants kept at the values the results
// have always been computed with.

#include <cstdint>

#include "base/diagram_geometry.h"
#include "base/soft_extended.h"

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

// hc/e (wavelength x photon energy, lambda = hc/(eU)) appears in three
// roundings, each the one its computation has always used:
//   angle_sweep.cpp   1239840 pm V       the short-wavelength limit hc/(eU)
//   anode_table.cpp   6.19921e-7 V m     hc/2e, the lines' Bragg angles
//   energy_sweep.cpp  1.2398e-9 m keV    the wavelength of each energy step
// Against the CODATA value hc/e = 1.239841984...e-6 V m they are off by
// 1.6e-6, 1.3e-8 and 3.4e-5 relative (1.2398 against 1.23984: 3.2e-5). They
// stay as they are: the exported numbers and the values the engine tests
// record depend on them bit for bit, and any rounding they tip can move a
// point of the golden images by a row (see above). The differences
// themselves are far below a pixel, which is 0.05 degrees, 1/3 pm or
// 1/6 keV (1/12 at energy scale 2): the limit moves by at most
// 0.0002 pm (at 10 kV), a line's angle by about 1e-8 of itself, and in the
// energy sweep, where the wavelength only feeds the window and filter
// transmissions, an absorption edge by at most 1.7 eV (gadolinium's K edge
// at 50.2 keV), none of them across a 0.2 keV step. The evaluations of
// measured scans, which compare with the physical constants, use the exact
// SI value (physical_constants.h).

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
