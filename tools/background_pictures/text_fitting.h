#pragma once
// Rendering short texts without anti-aliasing and fitting them to a given
// ink width. Qt renders each glyph at its natural pen position; the gaps
// between glyphs are then widened or narrowed a pixel at a time until the ink
// spans exactly the columns the picture layout asks for.

#include <QString>

#include <vector>

namespace velmora::pictures {

struct FontChoice {
  QString family;
  int pixelSize = 16;
  bool bold = false;
  bool italic = false;
};

// A piece of text in one font. baselineShift moves it down (pixels) against
// the common baseline.
struct TextRun {
  FontChoice font;
  QString text;
  int baselineShift = 0;
};

// Black-and-white ink, row-major, 1 = black.
struct Ink {
  int width = 0;
  int height = 0;
  // Row of the common baseline, counted from the top row of the ink: the
  // last row of letters without descenders.
  int baselineRow = 0;
  std::vector<unsigned char> bits;

  bool At(int x, int y) const { return bits[static_cast<std::size_t>(y) * width + x] != 0; }
};

// One glyph: its ink relative to the pen position (x) and the baseline
// (y: the row just above the baseline is -1), and the pen advance.
struct Glyph {
  int advance = 0;
  int inkLeft = 0;
  int inkTop = 0;
  Ink ink;
};

Glyph RenderGlyph(const FontChoice& font, const QString& character);

// Cell height and ascent of a font: the height of an opaque text cell and
// the distance from its top to the baseline.
struct LineMetrics {
  int height = 0;
  int ascent = 0;
};
LineMetrics MetricsOf(const FontChoice& font);

// How many columns the ink of the runs spans with every glyph at its
// natural pen position.
int NaturalInkWidth(const std::vector<TextRun>& runs);

// Lays the runs out on one baseline and adjusts the gaps between glyphs so
// that the ink is exactly `inkWidth` columns wide. Exits with a message when
// that cannot be done.
Ink FitText(const std::vector<TextRun>& runs, int inkWidth);

}  // namespace velmora::pictures
