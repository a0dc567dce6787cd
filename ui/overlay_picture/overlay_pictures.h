// The two overlay pictures in German and in English, compiled into the program from
// assets/overlays/ so the window needs no file at run time. Both are
// baseline JPEG; decode them with DecodeJpeg (jpeg_picture.h).
#pragma once

#include <span>

namespace velmora {

// The explanatory info page, 965 x 700 pixels.
std::span<const unsigned char> InfoPageJpeg();

// The table of line energies and absorption edges, 661 x 687 pixels.
std::span<const unsigned char> DataTableJpeg();

// The same in English, with the decimal point.
std::span<const unsigned char> EnglishInfoPageJpeg();
std::span<const unsigned char> EnglishDataTableJpeg();

}  // namespace velmora
