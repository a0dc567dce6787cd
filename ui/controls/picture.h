#pragma once
// A picture control: shows an image at its own size from the control's
// top-left corner. Without an image it shows nothing of its own.
//
// The image can also be handed over as a loader, for a picture that is
// costly to produce and may never be seen: the loader runs the first time
// the control is drawn, once, and the control keeps what it delivered.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "render/pixel_ratio.h"
#include "render/rgb_image.h"

namespace velmora {

class Picture : public QWidget {
  Q_OBJECT

 public:
  Picture(QWidget* parent, const QString& name, const QRect& bounds);

  void SetImage(QImage image);
  const QImage& Image() const { return image_; }

  // Replaces the image by what the loader delivers when the control is
  // first drawn. A null image from the loader leaves the control showing
  // nothing; the loader is not asked again either way.
  void SetImageLoader(std::function<QImage()> loader);
  // Whether a loader is still waiting for the first drawing.
  bool LoadPending() const { return static_cast<bool>(loader_); }

  // The drawing for a grid of the control's size above ratio 1, asked for
  // once per ratio shown.
  void SetSharpDrawing(std::function<RgbImage(const PixelGrid&)> draw);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  std::function<QImage()> loader_;
  std::function<RgbImage(const PixelGrid&)> sharpDraw_;
  std::unique_ptr<RgbImage> sharp_;
};

}  // namespace velmora
