#pragma once
// Where a count rate rises out of its background: the short-wavelength
// limit of an angle scan (the bremsstrahlung begins at lambda_min = hc/(eU))
// and the onset voltage of an isochromat (at a fixed wavelength it begins at
// U0 = hc/(e lambda)). Both rise from the background about linearly; a
// straight line through the rising flank, fitted to the counts, crosses the
// background at the onset.
//
// The flank is proposed from the first of three rows in a row that each lie
// at least 3 sigma above the mean rate of all rows before the first (the
// background; sigma^2 the expected background counts of that row plus the
// variance of the mean, at least one count), up to endFactor times that
// first row's x. The caller may move either end. The flank is kept short
// because the rise curves: the bremsstrahlung near the limit grows as
// u / (lambda_min + u)^2 with u = lambda - lambda_min, so a line through a
// long flank is too flat at its start and crosses the background too early.
//
// The onset is x0 = (B - a) / b for the line a + b x and the background
// rate B, with
//   var(x0) = (var a + 2 x0 cov(a, b) + x0^2 var b + var B) / b^2,
// the line's (co)variances scaled by its max(1, sqrt(chi^2/ndf)), and
// var B = B / T for the total gate time T of the background rows.

#include <span>

#include "lab/fit_outcome.h"
#include "lab/line_fit.h"
#include "lab/measured_rows.h"

namespace velmora {

// The flank's end for the short-wavelength limit: 1.10 times the first
// row's wavelength. On a noiseless Kramers flank scanned in 0.1 degree steps
// (20 to 35 kV, LiF) a line over 1.3 lambda_min with equal weights puts the
// limit, and so h, 2.8 to 3.2 % short, the Poisson-weighted one 0.9 to
// 1.7 %; over 1.10 both stay within 0.4 % (tests/engine/onset_fit_test).
inline constexpr double kLimitFlankEndFactor = 1.10;

// The isochromat's flank ends at twice its first row's voltage: the second
// diffraction order (lambda/2 at the same angle) sets in at twice the onset
// voltage, and the first row lies within a step or two above the onset, so
// that only the last rows may see the very beginning of the second order.
inline constexpr double kIsochromatFlankEndFactor = 2.0;

// Rows [first, last] of the rows, by index.
struct Flank {
  int first = 0;
  int last = 0;
};

// At least three rows must lie before the flank for the background, and the
// flank must hold three. Rows sorted by x, x > 0.
Fitted<Flank> ProposeFlank(std::span<const CountRow> rows, double endFactor);

struct OnsetFit {
  Measured onset;           // in the rows' x
  Measured backgroundRate;  // counts per second
  LineFit line;             // the rate on the flank
  Flank flank;
};

// The background from the rows before flank.first, the line over the flank.
Fitted<OnsetFit> FitOnset(std::span<const CountRow> rows, Flank flank);

// Proposes the flank with the factor and fits it.
Fitted<OnsetFit> FitProposedOnset(std::span<const CountRow> rows, double endFactor);

}  // namespace velmora
