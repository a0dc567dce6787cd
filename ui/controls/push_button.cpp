#include "ui/controls/push_button.h"

#include "ui/controls/colour.h"
#include "ui/controls/stacking.h"

namespace velmora {

PushButton::PushButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                       const FontSpec& font)
    : QPushButton(caption, parent) {
  setFont(MakeFont(font));
  QPalette colours = palette();
  colours.setColor(QPalette::Button, ButtonFaceColour());
  colours.setColor(QPalette::ButtonText, font.colour);
  setPalette(colours);
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  PlaceControl(this, name, bounds, ControlKind::Window);
}

void PushButton::SetColours(QColor face, QColor text) {
  QPalette colours = palette();
  colours.setColor(QPalette::Button, face);
  colours.setColor(QPalette::ButtonText, text);
  setPalette(colours);
  update();
}

void PushButton::SetOnClick(std::function<void()> handler) {
  QObject::connect(this, &QAbstractButton::clicked, this, [handler = std::move(handler)](bool) { handler(); });
}

}  // namespace velmora
