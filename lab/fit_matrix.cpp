/*
 * Factors the matrix once and answers from the factors by substitution. SolveSymmetric substitutes
 * for one right-hand side, InvertSymmetric for each unit vector in turn to get the inverse column
 * by column. Both hand on an empty factorization before substituting, so a rejected pivot is not
 * divided by. Entries outside the leading n x n block take no part.
 */
#include "lab/fit_matrix.h"

#include <cassert>

namespace velmora {
namespace {

// A = L D L^T with unit lower triangular L, stored below the diagonal, and
// D on it.
std::optional<FitMatrix> Decompose(const FitMatrix& a, int n) {
  assert(n >= 1 && n <= kMostFitParameters && "a system of the fits' size");
  FitMatrix ld{};
  for (int j = 0; j < n; ++j) {
    // Only the lower triangle and the diagonal of a are read. For rows (4, 2) and (2, 3): D0 = 4,
    // L10 = 2/4 = 0.5, D1 = 3 - 0.5 * 0.5 * 4 = 2.
    Extended pivot = a[j][j];
    for (int k = 0; k < j; ++k) pivot -= ld[j][k] * ld[j][k] * ld[k][k];
    // Both tests are negated so that a NaN fails them too. The limit is relative to the diagonal
    // element, so the scale of a parameter does not matter.
    if (!(a[j][j] > 0) || !(pivot > a[j][j] * 1e-15L)) return std::nullopt;
    ld[j][j] = pivot;
    for (int i = j + 1; i < n; ++i) {
      Extended v = a[i][j];
      for (int k = 0; k < j; ++k) v -= ld[i][k] * ld[j][k] * ld[k][k];
      ld[i][j] = v / pivot;
    }
  }
  return ld;
}

// Solves L, then D, then L^T in place on its own copy of b; entries from n on come back as they
// were passed.
FitVector Substitute(const FitMatrix& ld, FitVector b, int n) {
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < i; ++k) b[i] -= ld[i][k] * b[k];
  }
  for (int i = 0; i < n; ++i) b[i] /= ld[i][i];
  for (int i = n - 1; i >= 0; --i) {
    // L^T is read from the stored lower triangle by swapping the indices; running i downwards
    // means each b[k] is already final.
    for (int k = i + 1; k < n; ++k) b[i] -= ld[k][i] * b[k];
  }
  return b;
}

}  // namespace

std::optional<FitVector> SolveSymmetric(const FitMatrix& a, const FitVector& b, int n) {
  const std::optional<FitMatrix> ld = Decompose(a, n);
  if (!ld) return std::nullopt;
  return Substitute(*ld, b, n);
}

std::optional<FitMatrix> InvertSymmetric(const FitMatrix& a, int n) {
  const std::optional<FitMatrix> ld = Decompose(a, n);
  if (!ld) return std::nullopt;
  FitMatrix inverse{};
  for (int j = 0; j < n; ++j) {
    FitVector unit{};
    unit[j] = 1;
    const FitVector column = Substitute(*ld, unit, n);
    for (int i = 0; i < n; ++i) inverse[i][j] = column[i];
  }
  // Symmetric to the last bit: the mean of the two triangles' roundings.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j) inverse[i][j] = inverse[j][i] = (inverse[i][j] + inverse[j][i]) / 2;
  }
  return inverse;
}

}  // namespace velmora
