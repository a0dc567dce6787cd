#pragma once
// The diagram bitmap as a Qt image. Its bytes are row-major RGB888 without
// padding, which is Qt's RGB888 format, so no conversion is needed.

#include <QImage>

#include "render/diagram_bitmap.h"

namespace velmora {

// An image that reads the bitmap's own bytes; valid while the bitmap lives
// and is not resized.
QImage ViewOf(const DiagramBitmap& bitmap);

// A deep copy: later changes of the bitmap do not reach it.
QImage CopyOf(const DiagramBitmap& bitmap);

}  // namespace velmora
