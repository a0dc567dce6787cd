#include "ui/controls/paint_box.h"

#include <QMouseEvent>
#include <cmath>

#include "ui/controls/stacking.h"

namespace velmora {

PaintBox::PaintBox(QWidget* parent, const QString& name, const QRect& bounds) : QWidget(parent) {
  PlaceControl(this, name, bounds, ControlKind::Picture);
  setCursor(Qt::CrossCursor);
  // Moves are reported with or without a button held.
  setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent*) {
  if (!onPaint_) return;
  QPainter painter(this);
  onPaint_(painter);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!onMouseMove_) return;
  const QPointF at = event->position();
  onMouseMove_(event->buttons(), static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

// Presses and releases stop here, so that a button held over the box keeps
// the moves coming to the box beyond its edges.
void PaintBox::mousePressEvent(QMouseEvent* event) { event->accept(); }
void PaintBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace velmora
