#pragma once
// What an evaluation method returns: its result, or why there is none. A
// measured scan may simply not show what is looked for (a peak too weak to
// tell from the background, no edge, too few points), which is an answer,
// not a fault; the reasons are codes here and texts in evaluation_text.h,
// in the chosen language.

#include <cassert>
#include <utility>
#include <variant>

namespace velmora {

enum class FitProblem {
  TooFewPoints,            // fewer rows than the fit has parameters plus one
  NoSpread,                // all rows at the same x: no slope to fit
  NoCounts,                // not a single count in the rows
  NoConvergence,           // the iteration found no minimum
  PeakTooWeak,             // less than 3 sigma above the background
  PeakOutsideRange,        // the fitted centre lies outside the range
  TooFewBackgroundPoints,  // fewer than three rows below the flank
  NoOnset,                 // no three rows in a row 3 sigma above the background
  FlankTooShort,           // fewer than three rows on the flank
  NoEdge,                  // no jump in the transmission 5 sigma above its scatter
};

struct FitFailure {
  FitProblem problem = FitProblem::TooFewPoints;
  // How far the strongest candidate stood out, in standard deviations, for
  // PeakTooWeak and NoEdge; 0 otherwise.
  double significance = 0;
};

template <typename T>
class [[nodiscard]] Fitted {
 public:
  static Fitted Success(T value) { return Fitted(std::move(value)); }
  static Fitted Failure(FitProblem problem, double significance = 0) {
    return Fitted(FitFailure{problem, significance});
  }
  // A failure of a step the result builds on.
  static Fitted Failure(FitFailure failure) { return Fitted(failure); }

  bool Ok() const { return std::holds_alternative<T>(outcome_); }
  explicit operator bool() const { return Ok(); }

  // Only when Ok().
  const T& Value() const {
    assert(Ok() && "the value of a successful fit only");
    return std::get<T>(outcome_);
  }
  // Only when not Ok().
  FitFailure Problem() const {
    assert(!Ok() && "the reason of a failed fit only");
    return std::get<FitFailure>(outcome_);
  }

 private:
  explicit Fitted(T value) : outcome_(std::move(value)) {}
  explicit Fitted(FitFailure failure) : outcome_(failure) {}
  std::variant<T, FitFailure> outcome_;
};

}  // namespace velmora
