#pragma once
// A characteristic line's centre in a counting scan, by a fit of a Gaussian
// on a straight background,
//   rate(x) = A exp(-(x - c)^2 / (2 s^2)) + b0 + b1 (x - xm),
// to the rows in a range around the angle where the line is expected, by
// Poisson maximum likelihood (poisson_fit.h; xm is the range's middle).
//
// Before any fit, the peak must stand out: the background is the straight
// line through the mean rates of the outer rows on either side (a fifth of
// the range's rows, at least two, each side), and the row furthest above it
// must lie at least 3 sigma above it, sigma^2 being the expected background
// counts there plus the variance of the background estimate (at least one
// count). Otherwise the peak is reported as not found, with that row's
// significance. After the fit the amplitude must again be 3 sigma above
// zero and the centre inside the range.
//
// A range of six or seven rows, a lab's fine scan over one line, is
// fitted with a flat background (b1 = 0): four parameters and two degrees
// of freedom; from eight rows on the background's slope is fitted too.
//
// The Gaussian is the usual shape for a spectrometer's line; where the
// measured profile differs (the model's lines are squared Lorentzians),
// the centre of a symmetric peak still comes out right, and the misfit
// shows in chi^2/ndf, which widens the uncertainties.

#include <span>

#include "lab/fit_outcome.h"
#include "lab/measured_rows.h"

namespace velmora {

struct PeakRange {
  double from = 0;
  double to = 0;
};

// Half the width of a proposed range, in degrees: wide enough for a line
// and some background on either side at 0.1 degree steps.
inline constexpr double kPeakRangeHalfWidthDegrees = 0.5;

// The range proposed around the angle where a line is expected:
// +-kPeakRangeHalfWidthDegrees, narrowed to 0.45 of the distance to the
// nearest other line of the anode (e.g. tungsten's L-beta1 and L-beta2, half
// a degree apart), so that no neighbour's peak enters it. The caller may
// change it.
PeakRange ProposePeakRange(double expectedDegrees, std::span<const double> otherLinesDegrees);

// The same for a scan in steps of `stepDegrees`: where four steps are
// more than kPeakRangeHalfWidthDegrees (0.2 degrees, a lab's common step
// for a full scan), each side reaches four steps out, so that the range
// holds eight rows, and is narrowed to 0.45 of the distance to the
// nearest other line on its own side.
PeakRange ProposePeakRange(double expectedDegrees, std::span<const double> otherLinesDegrees, double stepDegrees);

struct PeakFit {
  double centre = 0;
  double centreSigma = 0;  // scaled by errorScale
  double amplitude = 0;    // peak rate above the background, counts per second
  double amplitudeSigma = 0;
  double width = 0;  // the Gaussian's standard deviation s
  double widthSigma = 0;
  double backgroundRate = 0;  // the background line at the centre
  double significance = 0;    // of the highest row before the fit, in sigma
  double chiSquare = 0;
  int degreesOfFreedom = 0;
  double errorScale = 1;
  int iterations = 0;
};

// Fits the peak in the rows within `range` (rows sorted by x); needs six
// rows there (two more than parameters), eight for a sloped background.
Fitted<PeakFit> FitPeak(std::span<const CountRow> rows, PeakRange range);

}  // namespace velmora
