// Display formulas for the info page: inline pieces and built-up fractions
// (numerator over a rule over denominator), set on one baseline.
#pragma once

#include "typesetter.h"

#include <QPainter>
#include <QPointF>

#include <vector>

namespace velmora::overlay {

// Either running text (`text`) or a fraction (`numerator` over `denominator`).
struct FormulaPart {
  Text text;
  Text numerator;
  Text denominator;
  bool IsFraction() const { return !numerator.empty(); }
};

class Formula {
 public:
  Formula(const Typeface& face, std::vector<FormulaPart> parts);

  double Width() const { return width_; }
  // Extent of the ink above and below the baseline, in pixels.
  double Above() const { return above_; }
  double Below() const { return below_; }

  void Draw(QPainter& painter, QPointF baselineOrigin) const;

 private:
  struct Placed {
    FormulaPart part;
    double width;
    double numeratorBaseline;  // relative to the formula baseline (y down)
    double denominatorBaseline;
  };
  const Typeface& face_;
  std::vector<Placed> placed_;
  double barOffset_ = 0;  // fraction rule, relative to the baseline (y down)
  double width_ = 0;
  double above_ = 0;
  double below_ = 0;
};

}  // namespace velmora::overlay
