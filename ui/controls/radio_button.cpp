#include "ui/controls/radio_button.h"

#include <QButtonGroup>

#include "ui/controls/stacking.h"

namespace velmora {

RadioButton::RadioButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                         const FontSpec& font, QColor background, CaptionWrap wrap)
    : QRadioButton(caption, parent),
      look_{QStyle::PE_IndicatorRadioButton, CaptionSide::Right, wrap, background, font.colour} {
  setFont(MakeFont(font));
  // A group is formed by the radio buttons of one parent, not of a parent
  // and the panels inside it (as Qt's auto-exclusivity would have it): each
  // parent holds one exclusive button group of its own.
  auto* group = parent->findChild<QButtonGroup*>(QStringLiteral("velmoraRadioGroup"), Qt::FindDirectChildrenOnly);
  if (group == nullptr) {
    group = new QButtonGroup(parent);
    group->setObjectName(QStringLiteral("velmoraRadioGroup"));
    group->setExclusive(true);
  }
  group->addButton(this);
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
