#pragma once
// The diagram bitmap as a Qt image. Its bytes are row-major RGB888 without
// padding, which is Qt's RGB888 format, so no conversion is needed.

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "render/diagram_bitmap.h"
#include "render/pixel_ratio.h"
#include "render/rgb_image.h"

namespace velmora {

// An image that reads the bitmap's own bytes; valid while the bitmap lives
// and is not resized.
QImage ViewOf(const DiagramBitmap& bitmap);

// A deep copy: later changes of the bitmap do not reach it.
QImage CopyOf(const DiagramBitmap& bitmap);

// An image that reads an RGB picture's own bytes; valid while it lives.
QImage ViewOf(const RgbImage& picture);

// A picture of a fixed layout size drawn for the painter's device pixel
// ratio (render/pixel_ratio.h): `drawn` holds the last one drawn, which
// serves until it is reset (when what it shows changes) or the ratio
// gives another grid; `draw` draws it for a grid. The picture is laid into
// the layout rectangle at the painter's origin, each of its pixels one
// device pixel, so that nothing is enlarged.
void PaintSharp(QPainter& painter, const PixelGrid& grid, std::unique_ptr<RgbImage>& drawn,
                const std::function<RgbImage(const PixelGrid&)>& draw);

}  // namespace velmora
