#pragma once
// What radio buttons and check boxes share: a 13 x 13 mark and a caption
// beside it, on the colour of the parent beneath. The
// caption stands to the right of the mark or, with the mark at the control's
// right edge, to its left; it stays on one line or wraps at word boundaries.

#include <QAbstractButton>
#include <QColor>
#include <QRect>
#include <QStyle>

namespace velmora {

enum class CaptionSide { Right, Left };
enum class CaptionWrap { SingleLine, WordWrap };

inline constexpr int kMarkSize = 13;
// Space between the mark and its caption.
inline constexpr int kMarkGap = 4;

struct MarkLayout {
  QRect mark;
  QRect caption;
};

// The mark is centred vertically; the caption takes the rest of the width.
MarkLayout LayOutMarkButton(QSize size, CaptionSide side);

// Qt alignment flags for a caption.
int CaptionFlags(CaptionSide side, CaptionWrap wrap);

struct MarkButtonLook {
  QStyle::PrimitiveElement mark;
  CaptionSide side;
  CaptionWrap wrap;
  QColor background;
  QColor textColour;
};

void PaintMarkButton(QAbstractButton& button, const MarkButtonLook& look);

}  // namespace velmora
