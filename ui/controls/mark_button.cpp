#include "ui/controls/mark_button.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace velmora {

MarkLayout LayOutMarkButton(QSize size, CaptionSide side) {
  const int markTop = (size.height() - kMarkSize) / 2;
  const int captionWidth = std::max(0, size.width() - kMarkSize - kMarkGap);
  if (side == CaptionSide::Right) {
    return {QRect(0, markTop, kMarkSize, kMarkSize), QRect(kMarkSize + kMarkGap, 0, captionWidth, size.height())};
  }
  return {QRect(size.width() - kMarkSize, markTop, kMarkSize, kMarkSize), QRect(0, 0, captionWidth, size.height())};
}

int CaptionFlags(CaptionSide, CaptionWrap wrap) {
  return Qt::AlignLeft | Qt::AlignVCenter | (wrap == CaptionWrap::WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

void PaintMarkButton(QAbstractButton& button, const MarkButtonLook& look) {
  // No fill: the control stands on its parent's colour, and a label beneath
  // the control's empty right end (the atomic numbers beside the filter
  // materials start one pixel inside it) stays fully visible.
  QPainter painter(&button);
  const MarkLayout layout = LayOutMarkButton(button.size(), look.side);

  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = layout.mark;
  option.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
  if (button.isDown()) option.state |= QStyle::State_Sunken;
  button.style()->drawPrimitive(look.mark, &option, &painter, &button);

  if (button.text().isEmpty()) return;
  painter.setFont(button.font());
  painter.setPen(look.textColour);
  const int flags = CaptionFlags(look.side, look.wrap);
  QRect drawn;
  painter.drawText(layout.caption, flags, button.text(), &drawn);
  if (button.hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(&button);
    focus.rect = drawn.adjusted(-1, 0, 1, 0) & button.rect();
    focus.backgroundColor = look.background;
    button.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &button);
  }
}

}  // namespace velmora
