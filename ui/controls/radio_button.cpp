#include "ui/controls/radio_button.h"

#include <QSignalBlocker>

#include "ui/controls/stacking.h"

namespace velmora {

RadioButton::RadioButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                         const FontSpec& font, QColor background, CaptionWrap wrap)
    : QRadioButton(caption, parent),
      look_{QStyle::PE_IndicatorRadioButton, CaptionSide::Right, wrap, background, font.colour} {
  setFont(MakeFont(font));
  // No group of Qt's own: the window's behaviour unchecks the siblings.
  setAutoExclusive(false);
  setFocusPolicy(Qt::StrongFocus);
  QObject::connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    if (onCheckRequest_) onCheckRequest_(checked);
  });
  PlaceControl(this, name, bounds, ControlKind::Window);
}

void RadioButton::ShowChecked(bool checked) {
  const QSignalBlocker quiet(this);
  setChecked(checked);
}

void RadioButton::nextCheckState() {
  // A click changes nothing by itself; the behaviour answers with
  // ShowChecked.
  if (onCheckRequest_) onCheckRequest_(true);
}

void RadioButton::SetColours(QColor background, QColor text) {
  look_.background = background;
  look_.textColour = text;
  update();
}

void RadioButton::paintEvent(QPaintEvent*) { PaintMarkButton(*this, look_); }

bool RadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace velmora
