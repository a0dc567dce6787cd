#include "ui/controls/radio_button.h"

#include "ui/controls/stacking.h"

namespace velmora {

RadioButton::RadioButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                         const FontSpec& font, QColor background, CaptionWrap wrap)
    : QRadioButton(caption, parent),
      look_{QStyle::PE_IndicatorRadioButton, CaptionSide::Right, wrap, background, font.colour} {
  setFont(MakeFont(font));
  // Groups are formed by the parent panel, which Qt's auto-exclusivity does.
  setAutoExclusive(true);
  setFocusPolicy(Qt::StrongFocus);
  PlaceControl(this, name, bounds, ControlKind::Window);
}

void RadioButton::SetOnClick(std::function<void()> handler) {
  // Qt reports a check set by code through toggled(), not clicked(); a
  // sibling losing its check sees toggled(false), which runs nothing.
  QObject::connect(this, &QAbstractButton::toggled, this, [handler = std::move(handler)](bool checked) {
    if (checked) handler();
  });
}

void RadioButton::paintEvent(QPaintEvent*) { PaintMarkButton(*this, look_); }

bool RadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace velmora
