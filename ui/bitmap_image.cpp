#include "ui/bitmap_image.h"

namespace velmora {
namespace {

// The bitmap hands out its bytes either as a pointer or as a span.
template <class Bytes>
const uchar* FirstByte(const Bytes& bytes) {
  if constexpr (requires { bytes.data(); }) {
    return reinterpret_cast<const uchar*>(bytes.data());
  } else {
    return reinterpret_cast<const uchar*>(bytes);
  }
}

}  // namespace

QImage ViewOf(const DiagramBitmap& bitmap) {
  const int width = bitmap.Width();
  return QImage(FirstByte(bitmap.Bytes()), width, bitmap.Height(), static_cast<qsizetype>(width) * 3,
                QImage::Format_RGB888);
}

QImage CopyOf(const DiagramBitmap& bitmap) { return ViewOf(bitmap).copy(); }

QImage ViewOf(const RgbImage& picture) {
  return QImage(picture.Bytes().data(), picture.Width(), picture.Height(),
                static_cast<qsizetype>(picture.BytesPerRow()), QImage::Format_RGB888);
}

void PaintSharp(QPainter& painter, const PixelGrid& grid, std::unique_ptr<RgbImage>& drawn,
                const std::function<RgbImage(const PixelGrid&)>& draw) {
  if (drawn == nullptr || drawn->Width() != grid.Width() || drawn->Height() != grid.Height()) {
    drawn = std::make_unique<RgbImage>(draw(grid));
  }
  painter.drawImage(QRectF(0, 0, grid.LayoutWidth(), grid.LayoutHeight()), ViewOf(*drawn));
}

}  // namespace velmora
