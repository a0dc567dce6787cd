#include "tools/background_pictures/text_fitting.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace velmora::pictures {
namespace {

QFont ToQFont(const FontChoice& choice) {
  QFont font(choice.family);
  font.setPixelSize(choice.pixelSize);
  font.setBold(choice.bold);
  font.setItalic(choice.italic);
  font.setKerning(false);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
  return font;
}

[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "background pictures: %s\n", qPrintable(message));
  std::exit(1);
}

struct PlacedGlyph {
  int penX;
  int baselineShift;
  Glyph glyph;
};

}  // namespace

Glyph RenderGlyph(const FontChoice& choice, const QString& character) {
  const QFont font = ToQFont(choice);
  constexpr int kSize = 96;
  constexpr int kPenX = 32;
  constexpr int kBaselineY = 64;
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kPenX, kBaselineY, character);
  }
  int left = kSize, right = -1, top = kSize, bottom = -1;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (pixel == qRgb(255, 255, 255)) continue;
      if (pixel != qRgb(0, 0, 0)) Fail("grey pixel in glyph " + character + ": anti-aliasing is on");
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  Glyph glyph;
  glyph.advance = QFontMetrics(font).horizontalAdvance(character);
  if (right < 0) return glyph;  // a blank
  glyph.inkLeft = left - kPenX;
  glyph.inkTop = top - kBaselineY;
  glyph.ink.width = right - left + 1;
  glyph.ink.height = bottom - top + 1;
  glyph.ink.baselineRow = kBaselineY - 1 - top;
  glyph.ink.bits.resize(static_cast<std::size_t>(glyph.ink.width) * glyph.ink.height);
  for (int y = 0; y < glyph.ink.height; ++y)
    for (int x = 0; x < glyph.ink.width; ++x)
      glyph.ink.bits[static_cast<std::size_t>(y) * glyph.ink.width + x] =
          image.pixel(left + x, top + y) == qRgb(0, 0, 0);
  return glyph;
}

LineMetrics MetricsOf(const FontChoice& choice) {
  const QFontMetrics metrics(ToQFont(choice));
  return LineMetrics{metrics.height(), metrics.ascent()};
}

namespace {

// The glyphs of the runs at their natural pen positions; `whole` gets the
// text for messages.
std::vector<PlacedGlyph> PlaceGlyphs(const std::vector<TextRun>& runs, QString& whole) {
  std::vector<PlacedGlyph> glyphs;
  int pen = 0;
  for (const TextRun& run : runs) {
    for (const QChar c : run.text) {
      Glyph glyph = RenderGlyph(run.font, QString(c));
      const int advance = glyph.advance;
      if (!glyph.ink.bits.empty()) glyphs.push_back({pen, run.baselineShift, std::move(glyph)});
      pen += advance;
    }
    whole += run.text;
  }
  if (glyphs.empty()) Fail("no ink in " + whole);
  return glyphs;
}

}  // namespace

int NaturalInkWidth(const std::vector<TextRun>& runs) {
  QString whole;
  const std::vector<PlacedGlyph> glyphs = PlaceGlyphs(runs, whole);
  int l = std::numeric_limits<int>::max(), r = std::numeric_limits<int>::min();
  for (const PlacedGlyph& g : glyphs) {
    l = std::min(l, g.penX + g.glyph.inkLeft);
    r = std::max(r, g.penX + g.glyph.inkLeft + g.glyph.ink.width - 1);
  }
  return r - l + 1;
}

Ink FitText(const std::vector<TextRun>& runs, int inkWidth) {
  QString whole;
  std::vector<PlacedGlyph> glyphs = PlaceGlyphs(runs, whole);

  auto left = [](const PlacedGlyph& g) { return g.penX + g.glyph.inkLeft; };
  auto right = [&](const PlacedGlyph& g) { return left(g) + g.glyph.ink.width - 1; };
  auto extent = [&] {
    int l = std::numeric_limits<int>::max(), r = std::numeric_limits<int>::min();
    for (const PlacedGlyph& g : glyphs) {
      l = std::min(l, left(g));
      r = std::max(r, right(g));
    }
    return std::pair{l, r};
  };

  // Spread the difference over the gaps between glyphs, evenly from left to
  // right; a glyph moves by the sum of the changes of the gaps before it.
  const int gaps = static_cast<int>(glyphs.size()) - 1;
  auto [l0, r0] = extent();
  const int difference = inkWidth - (r0 - l0 + 1);
  if (difference != 0) {
    if (gaps == 0) Fail("the single glyph of " + whole + " is not " + QString::number(inkWidth) + " pixels wide");
    const int units = std::abs(difference);
    const int sign = difference > 0 ? 1 : -1;
    std::vector<int> change(gaps, 0);
    for (int j = 0; j < units; ++j) change[(2 * j + 1) * gaps / (2 * units)] += sign;
    int shift = 0;
    for (int i = 1; i <= gaps; ++i) {
      shift += change[i - 1];
      glyphs[i].penX += shift;
    }
  }
  auto [l, r] = extent();
  if (r - l + 1 != inkWidth) Fail("cannot fit " + whole + " to " + QString::number(inkWidth) + " columns");

  int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
  for (const PlacedGlyph& g : glyphs) {
    top = std::min(top, g.glyph.inkTop + g.baselineShift);
    bottom = std::max(bottom, g.glyph.inkTop + g.baselineShift + g.glyph.ink.height - 1);
  }
  Ink ink;
  ink.width = inkWidth;
  ink.height = bottom - top + 1;
  ink.baselineRow = -1 - top;
  ink.bits.assign(static_cast<std::size_t>(ink.width) * ink.height, 0);
  for (const PlacedGlyph& g : glyphs) {
    const int x0 = left(g) - l;
    const int y0 = g.glyph.inkTop + g.baselineShift - top;
    for (int y = 0; y < g.glyph.ink.height; ++y)
      for (int x = 0; x < g.glyph.ink.width; ++x)
        if (g.glyph.ink.At(x, y)) ink.bits[static_cast<std::size_t>(y0 + y) * ink.width + x0 + x] = 1;
  }
  return ink;
}

}  // namespace velmora::pictures
