// Draws the three diagram backgrounds in German and in English into
// assets/backgrounds/ (angle.png, angle_en.png, ...), the digit
// glyphs of the energy labels into render/label_glyphs.cpp and the letters
// of the station's chart into render/chart_glyphs.cpp. The outputs are
// committed; the build embeds them, so the program never reads a file or a
// font at run time. Run again after changing the layout or the fonts:
//
//   velmora-background-pictures [folder]
//
// writes <folder>/assets/backgrounds/*.png and <folder>/render/{label,chart}_glyphs.cpp.
// The default folder is the source folder this tool was built from; the
// test of the committed files passes a scratch folder instead.

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "render/png_writer.h"
#include "tools/background_pictures/background_drawing.h"
#include "tools/background_pictures/chart_glyph_source.h"
#include "tools/background_pictures/fonts.h"
#include "tools/background_pictures/label_glyph_source.h"

int main(int argc, char** argv) {
  // Fonts only; no display needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (const velmora::Result<void> fonts = velmora::pictures::LoadFonts(); !fonts) {
    std::fprintf(stderr, "background pictures: %s\n", fonts.Error().c_str());
    return 1;
  }

  const std::filesystem::path root =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(VELMORA_SOURCE_DIR);
  const std::filesystem::path assets = root / "assets" / "backgrounds";
  std::error_code ec;
  std::filesystem::create_directories(assets, ec);

  struct Picture {
    velmora::AxisMode axis;
    velmora::Language language;
    const char* name;
  };
  const Picture pictures[] = {
      {velmora::AxisMode::Angle, velmora::Language::German, "angle.png"},
      {velmora::AxisMode::Wavelength, velmora::Language::German, "wavelength.png"},
      {velmora::AxisMode::Energy, velmora::Language::German, "energy.png"},
      {velmora::AxisMode::Angle, velmora::Language::English, "angle_en.png"},
      {velmora::AxisMode::Wavelength, velmora::Language::English, "wavelength_en.png"},
      {velmora::AxisMode::Energy, velmora::Language::English, "energy_en.png"},
  };
  for (const auto& [axis, language, name] : pictures) {
    const velmora::Result<void> written =
        velmora::WritePng(velmora::pictures::DrawBackground(axis, language), assets / name);
    if (!written) {
      std::fprintf(stderr, "background pictures: %s\n", written.Error().c_str());
      return 1;
    }
    std::printf("wrote %s\n", (assets / name).c_str());
  }

  std::filesystem::create_directories(root / "render", ec);
  const std::pair<const char*, std::string> sources[] = {
      {"label_glyphs.cpp", velmora::pictures::LabelGlyphSource()},
      {"chart_glyphs.cpp", velmora::pictures::ChartGlyphSource()},
  };
  for (const auto& [name, text] : sources) {
    const std::filesystem::path glyphs = root / "render" / name;
    std::ofstream out(glyphs, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::fprintf(stderr, "background pictures: cannot write %s\n", glyphs.c_str());
      return 1;
    }
    std::printf("wrote %s\n", glyphs.c_str());
  }
  return 0;
}
