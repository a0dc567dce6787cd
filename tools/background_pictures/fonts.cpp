#include "tools/background_pictures/fonts.h"

#include <QFontDatabase>

#include <string>

#include "render/background_layout.h"

namespace velmora::pictures {

Result<void> LoadFonts() {
  const char* const files[] = {
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf",
  };
  for (const char* file : files) {
    if (QFontDatabase::addApplicationFont(file) < 0) {
      return Result<void>::Failure(std::string("cannot load ") + file + " (Debian package fonts-liberation2)");
    }
  }
  return Result<void>::Success();
}

// The sizes of render/background_layout.h, which the core's drawing above a
// ratio of 1 sets the same texts at.
namespace layout = background_layout;

FontChoice SansSerif() { return {"Liberation Sans", layout::PixelSizeOf(layout::Face::Sans), false, false}; }
FontChoice ScriptTheta() { return {"Liberation Serif", layout::PixelSizeOf(layout::Face::ScriptTheta), true, true}; }
FontChoice TallSlash() { return {"Liberation Sans", layout::PixelSizeOf(layout::Face::TallSlash), false, false}; }

}  // namespace velmora::pictures
