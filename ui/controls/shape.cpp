#include "ui/controls/shape.h"

#include <QPainter>

#include "ui/controls/stacking.h"

namespace velmora {

Shape::Shape(QWidget* parent, const QString& name, const QRect& bounds, QColor pen) : QWidget(parent), pen_(pen) {
  PlaceControl(this, name, bounds, ControlKind::Picture);
}

void Shape::SetPen(QColor pen) {
  pen_ = pen;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(pen_);
  painter.setBrush(Qt::NoBrush);
  // With a 1-pixel pen, drawRect covers columns 0..w-1 and rows 0..h-1.
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace velmora
