#include "ui/controls/up_down.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "ui/controls/stacking.h"

namespace velmora {

UpDown::UpDown(QWidget* parent, const QString& name, const QRect& bounds, int minimum, int maximum, int position)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(std::clamp(position, minimum, maximum)) {
  setFocusPolicy(Qt::StrongFocus);
  PlaceControl(this, name, bounds, ControlKind::Window);
}

void UpDown::ShowPosition(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
  update();
}

QRect UpDown::ArrowRect(UpDownArrow arrow) const {
  const int half = width() / 2;
  if (arrow == UpDownArrow::Left) return QRect(0, 0, half, height());
  if (arrow == UpDownArrow::Right) return QRect(half, 0, width() - half, height());
  return {};
}

UpDownArrow UpDown::ArrowAt(QPoint point) const {
  if (ArrowRect(UpDownArrow::Left).contains(point)) return UpDownArrow::Left;
  if (ArrowRect(UpDownArrow::Right).contains(point)) return UpDownArrow::Right;
  return UpDownArrow::None;
}

void UpDown::PressArrow(UpDownArrow arrow) {
  if (arrow != UpDownArrow::None && onPress_) onPress_(arrow);
}

void UpDown::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  held_ = ArrowAt(event->position().toPoint());
  update();
  PressArrow(held_);
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  held_ = UpDownArrow::None;
  update();
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: PressArrow(UpDownArrow::Left); break;
    case Qt::Key_Right:
    case Qt::Key_Up: PressArrow(UpDownArrow::Right); break;
    default: QWidget::keyPressEvent(event);
  }
}

void UpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const UpDownArrow arrow : {UpDownArrow::Left, UpDownArrow::Right}) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = ArrowRect(arrow);
    button.state |= held_ == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);
    QStyleOption mark;
    mark.initFrom(this);
    mark.rect = button.rect.adjusted(3, 3, -3, -3);
    style()->drawPrimitive(arrow == UpDownArrow::Left ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight,
                           &mark, &painter, this);
  }
}

}  // namespace velmora
