#include "ui/controls/picture.h"

#include <QPainter>

#include "ui/controls/stacking.h"

namespace velmora {

Picture::Picture(QWidget* parent, const QString& name, const QRect& bounds) : QWidget(parent) {
  PlaceControl(this, name, bounds, ControlKind::Picture);
}

void Picture::SetImage(QImage image) {
  image_ = std::move(image);
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace velmora
