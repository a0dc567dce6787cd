#include "formula.h"

#include <algorithm>
#include <cmath>

namespace velmora::overlay {

namespace {

// Room between the fraction rule and the ink of numerator and denominator,
// and the overhang of the rule on either side, as fractions of the size.
constexpr double kRuleGap = 0.18;
constexpr double kRuleOverhang = 0.15;

}  // namespace

Formula::Formula(const Typeface& face, std::vector<FormulaPart> parts) : face_(face) {
  // The rule sits on the maths axis: the height of the minus sign, so the
  // fraction lines up with the "=" and "·" beside it.
  const Typeface::Ink minus = face.InkOf(ParseMarkup(QStringLiteral("\u2212")));
  barOffset_ = -std::round((minus.above - minus.below) / 2);
  const double gap = kRuleGap * face.PixelSize();
  const double overhang = kRuleOverhang * face.PixelSize();
  for (FormulaPart& part : parts) {
    Placed placed{std::move(part), 0, 0, 0};
    if (placed.part.IsFraction()) {
      const Typeface::Ink top = face.InkOf(placed.part.numerator);
      const Typeface::Ink bottom = face.InkOf(placed.part.denominator);
      placed.width = std::max(face.Width(placed.part.numerator), face.Width(placed.part.denominator)) + 2 * overhang;
      placed.numeratorBaseline = std::round(barOffset_ - gap - top.below);
      placed.denominatorBaseline = std::round(barOffset_ + 1 + gap + bottom.above);
      above_ = std::max(above_, top.above - placed.numeratorBaseline);
      below_ = std::max(below_, placed.denominatorBaseline + bottom.below);
    } else {
      const Typeface::Ink ink = face.InkOf(placed.part.text);
      placed.width = face.Width(placed.part.text);
      above_ = std::max(above_, ink.above);
      below_ = std::max(below_, ink.below);
    }
    width_ += placed.width;
    placed_.push_back(std::move(placed));
  }
}

void Formula::Draw(QPainter& painter, QPointF baselineOrigin) const {
  double x = baselineOrigin.x();
  const double y = baselineOrigin.y();
  for (const Placed& placed : placed_) {
    if (placed.part.IsFraction()) {
      const double top = face_.Width(placed.part.numerator);
      const double bottom = face_.Width(placed.part.denominator);
      face_.Draw(painter, QPointF(x + (placed.width - top) / 2, y + placed.numeratorBaseline), placed.part.numerator);
      face_.Draw(painter, QPointF(x + (placed.width - bottom) / 2, y + placed.denominatorBaseline),
                 placed.part.denominator);
      // A one-pixel rule on whole pixels, so it stays sharp.
      const QRect rule(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y + barOffset_)),
                       static_cast<int>(std::lround(placed.width)), 1);
      painter.fillRect(rule, painter.pen().color());
    } else {
      face_.Draw(painter, QPointF(x, y), placed.part.text);
    }
    x += placed.width;
  }
}

}  // namespace velmora::overlay
