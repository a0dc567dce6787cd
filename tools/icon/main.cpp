// Draws Velmora's icon into assets/icons/: velmora.svg and velmora-<n>.png
// in the sizes of the desktop's hicolor theme. The files are committed and
// installed as they are; run this again after changing the drawing:
//
//   velmora-make-icon [folder]
//
// (the default is assets/icons/ of the source folder this tool was built
// from).

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/icon/icon_drawing.h"

namespace {

// The sizes of the hicolor theme's folders that desktops look in for an
// application icon; the install rules take them from the file names.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

int main(int argc, char** argv) {
  // Drawing only; no display needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);

  const std::filesystem::path folder =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(VELMORA_ICON_DIR);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const velmora::icon::IconDrawing drawing = velmora::icon::Drawing();

  const std::filesystem::path svg = folder / "velmora.svg";
  std::ofstream out(svg, std::ios::binary | std::ios::trunc);
  out << velmora::icon::Svg(drawing);
  out.close();
  if (!out) {
    std::fprintf(stderr, "velmora-make-icon: cannot write %s\n", svg.c_str());
    return 1;
  }
  std::printf("wrote %s\n", svg.c_str());

  for (int size : kSizes) {
    const std::filesystem::path png = folder / ("velmora-" + std::to_string(size) + ".png");
    if (!velmora::icon::Raster(drawing, size).save(QString::fromStdString(png.string()), "PNG")) {
      std::fprintf(stderr, "velmora-make-icon: cannot write %s\n", png.c_str());
      return 1;
    }
    std::printf("wrote %s\n", png.c_str());
  }
  return 0;
}
