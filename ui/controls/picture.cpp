#include "ui/controls/picture.h"

#include <QPainter>

#include "ui/bitmap_image.h"
#include "ui/controls/stacking.h"

namespace velmora {

Picture::Picture(QWidget* parent, const QString& name, const QRect& bounds) : QWidget(parent) {
  PlaceControl(this, name, bounds, ControlKind::Picture);
}

void Picture::SetImage(QImage image) {
  loader_ = nullptr;
  image_ = std::move(image);
  update();
}

void Picture::SetImageLoader(std::function<QImage()> loader) {
  image_ = QImage();
  loader_ = std::move(loader);
  update();
}

void Picture::SetSharpDrawing(std::function<RgbImage(const PixelGrid&)> draw) {
  sharpDraw_ = std::move(draw);
  sharp_.reset();
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  if (loader_) {
    // Taken out first, so that it runs once even if it fails.
    const std::function<QImage()> loader = std::move(loader_);
    loader_ = nullptr;
    image_ = loader();
  }
  if (sharpDraw_) {
    const PixelGrid grid = PixelGrid::For(width(), height(), devicePixelRatioF());
    if (!grid.IsLayoutSize()) {
      QPainter painter(this);
      PaintSharp(painter, grid, sharp_, sharpDraw_);
      return;
    }
  }
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace velmora
