#include "ui/controls/check_box.h"

#include <QSignalBlocker>

#include "ui/controls/stacking.h"

namespace velmora {

CheckBox::CheckBox(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                   const FontSpec& font, QColor background, CaptionSide side)
    : QCheckBox(caption, parent),
      look_{QStyle::PE_IndicatorCheckBox, side, CaptionWrap::SingleLine, background, font.colour} {
  setFont(MakeFont(font));
  setFocusPolicy(Qt::StrongFocus);
  PlaceControl(this, name, bounds, ControlKind::Window);
}

void CheckBox::SetOnCheckRequest(std::function<void(bool)> handler) {
  QObject::connect(this, &QAbstractButton::toggled, this,
                   [handler = std::move(handler)](bool checked) { handler(checked); });
}

void CheckBox::ShowChecked(bool checked) {
  const QSignalBlocker quiet(this);
  setChecked(checked);
}

void CheckBox::SetColours(QColor background, QColor text) {
  look_.background = background;
  look_.textColour = text;
  update();
}

void CheckBox::paintEvent(QPaintEvent*) { PaintMarkButton(*this, look_); }

bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace velmora
