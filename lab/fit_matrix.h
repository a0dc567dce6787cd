#pragma once
// The small symmetric systems of the evaluation fits (at most five
// parameters), solved in extended precision by an LDL^T decomposition,
// which needs no square root: the same bits in both builds.

#include <array>
#include <optional>

#include "base/numerics.h"

namespace velmora {

inline constexpr int kMostFitParameters = 5;
using FitVector = std::array<Extended, kMostFitParameters>;
using FitMatrix = std::array<FitVector, kMostFitParameters>;

// x with A x = b for the leading n x n block of a symmetric positive
// definite A; nothing where a pivot falls to 1e-15 of its diagonal element
// or below (A singular, or so nearly that the solution is noise).
std::optional<FitVector> SolveSymmetric(const FitMatrix& a, const FitVector& b, int n);

// The inverse of the leading n x n block, on the same terms.
std::optional<FitMatrix> InvertSymmetric(const FitMatrix& a, int n);

}  // namespace velmora
