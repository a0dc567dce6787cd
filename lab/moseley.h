#pragma once
// Moseley's law: the energy of a K line or the K edge grows with the square
// of the atomic number less a screening constant,
//   E = f R (Z - sigma)^2,   i.e.   sqrt(E / f) = sqrt(R) (Z - sigma),
// with R the Rydberg energy and f = 1 - 1/n^2 for the jump from shell n to
// the K shell: 3/4 for K-alpha (n = 2), 8/9 for K-beta (n = 3), and 1 for
// the K edge (from the K shell out of the atom); 1/4 for the L3 edge,
// from the L shell (n = 2) out of the atom, E = R (Z - sigma)^2 / 4.
//
// sqrt(E/f) against Z is fitted as a straight line weighted by
// sigma_y = sigma_E / (2 sqrt(f E)); R = slope^2 with sigma_R = 2 |slope|
// sigma_slope, and sigma = -intercept / slope with
//   var(sigma) = (intercept^2 var(slope) / slope^4 + var(intercept) / slope^2
//                 - 2 intercept cov / slope^3).
//
// The law is approximate: the screening by the other electrons is not the
// same for every Z, and the K electrons of heavy atoms are bound more
// tightly than the formula says (relativity). Over the anodes' Z the fit
// therefore gives a larger R than 13.6 eV: with tabulated energies the
// K-alpha lines of Fe, Cu, Mo, Rh and Ag give about 14.3 eV (screening 1.6),
// the K edges of Ni, Cu, Zr and Mo about 12.8 eV (2.5).

#include <span>

#include "lab/fit_outcome.h"
#include "lab/line_fit.h"
#include "lab/measured_rows.h"

namespace velmora {

enum class MoseleySeries { KAlpha, KBeta, KEdge, L3Edge };

// f = 1 - 1/n^2 of the series.
double MoseleyFactor(MoseleySeries series);

struct MoseleyPoint {
  int atomicNumber = 0;
  Measured energyEv;
};

struct Moseley {
  MoseleySeries series = MoseleySeries::KAlpha;
  LineFit line;  // sqrt(E / f) in sqrt(eV) against Z
  Measured rydbergEv;
  Measured screening;
  double relativeDeviation = 0;  // of R from the Rydberg energy
};

// At least three points of at least two elements, energies with sigma > 0.
Fitted<Moseley> EvaluateMoseley(std::span<const MoseleyPoint> points, MoseleySeries series);

}  // namespace velmora
