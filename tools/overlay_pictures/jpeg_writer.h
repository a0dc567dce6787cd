// Encodes a page as a baseline (sequential, Huffman-coded) JPEG.
#pragma once

#include <QByteArray>
#include <QImage>

namespace velmora::overlay {

// Full-resolution colour (no chroma subsampling) at the given quality, with
// optimised Huffman tables; the file is baseline, frame marker SOF0.
QByteArray EncodeBaselineJpeg(const QImage& image, int quality);

}  // namespace velmora::overlay
