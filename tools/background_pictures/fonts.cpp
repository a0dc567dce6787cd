#include "tools/background_pictures/fonts.h"

#include <QFontDatabase>

#include <string>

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

FontChoice SansSerif() { return {"Liberation Sans", 16, false, false}; }
FontChoice ScriptTheta() { return {"Liberation Serif", 19, true, true}; }
FontChoice TallSlash() { return {"Liberation Sans", 22, false, false}; }

}  // namespace velmora::pictures
