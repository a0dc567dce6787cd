// A small typesetter for the two overlay pages: styled text runs in
// Liberation Sans, drawn with glyph runs from fonts loaded straight from
// their files, so the pictures depend on the font files only and never on
// the desktop's font configuration.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <vector>

namespace velmora::overlay {

enum class Weight { Regular, Bold };
enum class Shift { Baseline, Subscript, Superscript };

struct Style {
  Weight weight = Weight::Regular;
  Shift shift = Shift::Baseline;
  bool underline = false;
  bool operator==(const Style&) const = default;
};

// Text of one style. It may hold U+00A0 (a space that neither breaks nor
// stretches) and U+00AD (a permitted break that shows a hyphen).
struct Fragment {
  QString text;
  Style style;
};
using Text = std::vector<Fragment>;

// Turns the page sources into styled text:
//   *bold*   _{subscript}   ^{superscript}   #underlined#
//   ~ non-breaking space    | soft hyphen
Text ParseMarkup(const QString& markup);

// The same text with every fragment set bold.
Text Bold(Text text);

// Liberation Sans, regular and bold, at one size in pixels, together with
// the smaller size used for sub- and superscripts.
class Typeface {
 public:
  explicit Typeface(double pixelSize);

  double PixelSize() const { return pixelSize_; }
  // Height of capitals above the baseline, in pixels.
  double CapHeight() const;
  double Ascent() const;
  double Descent() const;

  // Advance width in pixels.
  double Width(const Fragment& fragment) const;
  double Width(const Text& text) const;

  // How far the ink of the text reaches above and below its baseline, in
  // pixels (both positive for ordinary text).
  struct Ink {
    double above = 0;
    double below = 0;
  };
  Ink InkOf(const Text& text) const;

  // Draws with the baseline starting at `origin`; returns the advance.
  double Draw(QPainter& painter, QPointF origin, const Fragment& fragment) const;
  double Draw(QPainter& painter, QPointF origin, const Text& text) const;

 private:
  const QRawFont& FontFor(const Style& style) const;
  double BaselineOffset(Shift shift) const;

  double pixelSize_;
  QRawFont regular_;
  QRawFont bold_;
  QRawFont regularIndex_;
  QRawFont boldIndex_;
};

// One line of a broken paragraph: fragments at x offsets from the left edge.
struct PlacedFragment {
  double x = 0;
  double width = 0;
  Fragment fragment;
};
struct Line {
  std::vector<PlacedFragment> pieces;
  double naturalWidth = 0;  // before justification, in pixels
  double gapWidth = 0;      // width of one word gap as set, in pixels
  double spaceWidth = 0;    // natural width of a word gap, in pixels
};

// Breaks a paragraph into lines of at most `width` pixels (first fit, with
// breaks at spaces, soft hyphens and after hyphens inside words). With
// `justify`, every line but the last is stretched to the full width.
std::vector<Line> BreakParagraph(const Typeface& face, const Text& text, double width, bool justify);

void DrawLine(QPainter& painter, const Typeface& face, QPointF baselineOrigin, const Line& line);

// Plain text of a line, for the generator's layout report.
QString PlainText(const Line& line);

}  // namespace velmora::overlay
