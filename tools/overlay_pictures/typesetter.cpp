#include "typesetter.h"

#include <QGlyphRun>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace velmora::overlay {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kSoftHyphen(0x00AD);

// Sub- and superscripts are set at 70 % of the text size; the subscript
// baseline drops by 22 % of the text size, the superscript baseline rises
// by 38 %, which keeps both inside the line spacing of the pages.
constexpr double kIndexScale = 0.7;
constexpr double kSubscriptDrop = 0.22;
constexpr double kSuperscriptRise = 0.38;

QRawFont LoadFont(const char* fileName, double pixelSize) {
  const QString path = QStringLiteral(VELMORA_FONT_DIR "/") + QLatin1String(fileName);
  QRawFont font(path, pixelSize, QFont::PreferVerticalHinting);
  if (!font.isValid()) {
    std::fprintf(stderr, "cannot load font %s\n", qPrintable(path));
    std::exit(1);
  }
  return font;
}

// The text as drawn: soft hyphens vanish, a no-break space is a space.
QString Visible(const QString& text) {
  QString visible;
  visible.reserve(text.size());
  for (QChar c : text) {
    if (c == kSoftHyphen) continue;
    visible.append(c == kNoBreakSpace ? QChar(u' ') : c);
  }
  return visible;
}

QList<quint32> GlyphsOf(const QRawFont& font, const QString& text) {
  const QList<quint32> glyphs = font.glyphIndexesForString(text);
  // A missing glyph would be drawn from some other font on another machine;
  // the pages must use only what the font files themselves contain.
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i] == 0) {
      std::fprintf(stderr, "no glyph for U+%04X in \"%s\"\n", static_cast<unsigned>(text.at(i).unicode()),
                   qPrintable(text));
      std::exit(1);
    }
  }
  return glyphs;
}

}  // namespace

Text ParseMarkup(const QString& markup) {
  Text text;
  Style style;
  std::vector<Shift> groups;  // shifts opened by _{ or ^{, closed by }
  auto append = [&](QChar c) {
    if (text.empty() || !(text.back().style == style)) text.push_back({QString(), style});
    text.back().text.append(c);
  };
  for (qsizetype i = 0; i < markup.size(); ++i) {
    const QChar c = markup.at(i);
    if (c == u'*') {
      style.weight = style.weight == Weight::Bold ? Weight::Regular : Weight::Bold;
    } else if (c == u'#') {
      style.underline = !style.underline;
    } else if ((c == u'_' || c == u'^') && i + 1 < markup.size() && markup.at(i + 1) == u'{') {
      groups.push_back(style.shift);
      style.shift = c == u'_' ? Shift::Subscript : Shift::Superscript;
      ++i;
    } else if (c == u'}' && !groups.empty()) {
      style.shift = groups.back();
      groups.pop_back();
    } else if (c == u'~') {
      append(kNoBreakSpace);
    } else if (c == u'|') {
      append(kSoftHyphen);
    } else {
      append(c);
    }
  }
  return text;
}

Text Bold(Text text) {
  for (Fragment& fragment : text) fragment.style.weight = Weight::Bold;
  return text;
}

Typeface::Typeface(double pixelSize)
    : pixelSize_(pixelSize),
      regular_(LoadFont("LiberationSans-Regular.ttf", pixelSize)),
      bold_(LoadFont("LiberationSans-Bold.ttf", pixelSize)),
      regularIndex_(LoadFont("LiberationSans-Regular.ttf", pixelSize * kIndexScale)),
      boldIndex_(LoadFont("LiberationSans-Bold.ttf", pixelSize * kIndexScale)) {}

double Typeface::CapHeight() const { return regular_.capHeight(); }
double Typeface::Ascent() const { return regular_.ascent(); }
double Typeface::Descent() const { return regular_.descent(); }

const QRawFont& Typeface::FontFor(const Style& style) const {
  const bool bold = style.weight == Weight::Bold;
  if (style.shift == Shift::Baseline) return bold ? bold_ : regular_;
  return bold ? boldIndex_ : regularIndex_;
}

double Typeface::BaselineOffset(Shift shift) const {
  switch (shift) {
    case Shift::Subscript: return kSubscriptDrop * pixelSize_;
    case Shift::Superscript: return -kSuperscriptRise * pixelSize_;
    case Shift::Baseline: break;
  }
  return 0;
}

double Typeface::Width(const Fragment& fragment) const {
  const QRawFont& font = FontFor(fragment.style);
  const QList<quint32> glyphs = GlyphsOf(font, Visible(fragment.text));
  double width = 0;
  for (const QPointF& advance : font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances)) width += advance.x();
  return width;
}

double Typeface::Width(const Text& text) const {
  double width = 0;
  for (const Fragment& fragment : text) width += Width(fragment);
  return width;
}

Typeface::Ink Typeface::InkOf(const Text& text) const {
  Ink ink;
  for (const Fragment& fragment : text) {
    const QRawFont& font = FontFor(fragment.style);
    const double shift = BaselineOffset(fragment.style.shift);
    for (quint32 glyph : GlyphsOf(font, Visible(fragment.text))) {
      const QRectF box = font.boundingRect(glyph);  // y downwards from the baseline
      if (box.isEmpty()) continue;
      ink.above = std::max(ink.above, -(box.top() + shift));
      ink.below = std::max(ink.below, box.bottom() + shift);
    }
  }
  return ink;
}

double Typeface::Draw(QPainter& painter, QPointF origin, const Fragment& fragment) const {
  const QRawFont& font = FontFor(fragment.style);
  const QList<quint32> glyphs = GlyphsOf(font, Visible(fragment.text));
  const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
  QList<QPointF> positions;
  double x = 0;
  for (const QPointF& advance : advances) {
    positions.append(QPointF(x, 0));
    x += advance.x();
  }
  QGlyphRun run;
  run.setRawFont(font);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  const QPointF baseline(origin.x(), origin.y() + BaselineOffset(fragment.style.shift));
  painter.drawGlyphRun(baseline, run);
  if (fragment.style.underline) {
    // One pixel row, snapped to the grid so the rule stays sharp.
    const int y = static_cast<int>(std::lround(baseline.y() + font.underlinePosition()));
    const int thickness = std::max(1, static_cast<int>(std::lround(font.lineThickness())));
    painter.fillRect(QRectF(baseline.x(), y, x, thickness), painter.pen().color());
  }
  return x;
}

double Typeface::Draw(QPainter& painter, QPointF origin, const Text& text) const {
  double x = 0;
  for (const Fragment& fragment : text) x += Draw(painter, origin + QPointF(x, 0), fragment);
  return x;
}

namespace {

// The paragraph as a sequence of boxes (unbreakable text), glue (a word gap
// that may stretch and where the line may break) and break points inside
// words (soft hyphens, which show a hyphen when taken, and the point after
// a hyphen that is followed by more of the word).
struct Item {
  enum Kind { Box, Glue, Break } kind;
  Fragment fragment;  // Box: its text; Break: the style of a shown hyphen
  double width;       // Box, Glue: width; Break: width of the hyphen if shown
};

std::vector<Item> Itemise(const Typeface& face, const Text& text) {
  std::vector<Item> items;
  int wordLength = 0;  // characters of the current word so far, across styles
  for (const Fragment& fragment : text) {
    QString box;
    auto flush = [&] {
      if (box.isEmpty()) return;
      Fragment piece{box, fragment.style};
      items.push_back({Item::Box, piece, face.Width(piece)});
      box.clear();
    };
    const Fragment space{QStringLiteral(" "), fragment.style};
    const Fragment hyphen{QStringLiteral("-"), fragment.style};
    for (qsizetype i = 0; i < fragment.text.size(); ++i) {
      const QChar c = fragment.text.at(i);
      if (c == u' ') {
        flush();
        items.push_back({Item::Glue, space, face.Width(space)});
        wordLength = 0;
      } else if (c == kSoftHyphen) {
        flush();
        items.push_back({Item::Break, hyphen, face.Width(hyphen)});
      } else if (c == u'-' && wordLength >= 2 && i + 1 < fragment.text.size() && fragment.text.at(i + 1).isLetter()) {
        // A compound such as "Bragg-Bedingung" may break after its hyphen;
        // one letter is not left alone at a line end ("K-Schale").
        box.append(c);
        flush();
        items.push_back({Item::Break, {}, 0.0});
        ++wordLength;
      } else {
        box.append(c);
        ++wordLength;
      }
    }
    flush();
  }
  return items;
}

Line SetLine(const std::vector<Item>& items, std::size_t begin, std::size_t end, bool hyphenated, double width,
             bool stretch) {
  Line line;
  double natural = 0;
  int gaps = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (items[i].kind == Item::Box) natural += items[i].width;
    if (items[i].kind == Item::Glue) {
      natural += items[i].width;
      line.spaceWidth = items[i].width;
      ++gaps;
    }
  }
  natural += hyphenated ? items[end].width : 0.0;
  line.naturalWidth = natural;
  const double extra = stretch && gaps > 0 ? (width - natural) / gaps : 0.0;
  double x = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (items[i].kind == Item::Box) {
      line.pieces.push_back({x, items[i].width, items[i].fragment});
      x += items[i].width;
    } else if (items[i].kind == Item::Glue) {
      x += items[i].width + extra;
      line.gapWidth = items[i].width + extra;
    }
  }
  if (hyphenated && items[end].width > 0) line.pieces.push_back({x, items[end].width, items[end].fragment});
  return line;
}

}  // namespace

// Line breaking looks at the paragraph as a whole (as TeX does): among all
// ways to break it, it takes the one whose lines deviate least from natural
// word spacing, so a single awkward word does not leave a gappy line.
// Word gaps may shrink to 75 % of a space; a gap that has to stretch to
// twice its width counts as bad as one shrunk to the limit.
constexpr double kShrink = 0.25;       // of a space, at most
constexpr double kStretch = 1.0;       // of a space, at badness 100
constexpr double kLinePenalty = 10;    // prefers fewer lines
constexpr double kHyphenPenalty = 50;  // discourages breaks at soft hyphens

std::vector<Line> BreakParagraph(const Typeface& face, const Text& text, double width, bool justify) {
  const std::vector<Item> items = Itemise(face, text);
  const std::size_t n = items.size();
  // Running sums: width of boxes and gaps, and number of gaps, before item i.
  std::vector<double> widthBefore(n + 1, 0.0), glueBefore(n + 1, 0.0);
  std::vector<int> gapsBefore(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const bool glue = items[i].kind == Item::Glue;
    const bool box = items[i].kind == Item::Box;
    widthBefore[i + 1] = widthBefore[i] + (glue || box ? items[i].width : 0.0);
    glueBefore[i + 1] = glueBefore[i] + (glue ? items[i].width : 0.0);
    gapsBefore[i + 1] = gapsBefore[i] + (glue ? 1 : 0);
  }
  // Candidate breaks: the paragraph start (marked kStart), every gap and
  // break point, and the paragraph end (n).
  constexpr std::size_t kStart = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> candidates{kStart};
  for (std::size_t i = 0; i < n; ++i)
    if (items[i].kind != Item::Box) candidates.push_back(i);
  candidates.push_back(n);

  auto firstItem = [&](std::size_t breakAt) {
    std::size_t s = breakAt == kStart ? 0 : breakAt + 1;
    while (s < n && items[s].kind == Item::Glue) ++s;
    return s;
  };

  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> demerits(candidates.size(), inf);
  std::vector<std::size_t> previous(candidates.size(), 0);
  demerits[0] = 0;
  for (std::size_t j = 1; j < candidates.size(); ++j) {
    const std::size_t end = candidates[j];
    const bool last = end == n;
    const bool hyphenated = !last && items[end].kind == Item::Break;
    for (std::size_t i = j; i-- > 0;) {
      if (demerits[i] == inf) continue;
      const std::size_t begin = firstItem(candidates[i]);
      if (begin >= end) continue;
      const double natural = widthBefore[end] - widthBefore[begin] + (hyphenated ? items[end].width : 0.0);
      const double glue = glueBefore[end] - glueBefore[begin];
      const int gaps = gapsBefore[end] - gapsBefore[begin];
      const double shortfall = width - natural;
      // Stretch (+) or shrink (-) of the gaps, in units of what they allow.
      double ratio = 0;
      if (shortfall < 0) {
        ratio = glue > 0 ? shortfall / (kShrink * glue) : -inf;
      } else if (justify && !last) {
        ratio = gaps > 0 ? shortfall / (kStretch * glue) : 10.0;
      }
      const bool overfull = ratio < -1;
      // Starting earlier only makes the line wider, so stop looking back,
      // unless nothing ends here yet: then an overlong word stands alone.
      if (overfull && demerits[j] < inf) break;
      const double badness = 100 * std::pow(std::min(std::abs(ratio), 10.0), 3);
      double cost = overfull ? 1e12 : std::pow(kLinePenalty + badness, 2);
      if (hyphenated && items[end].width > 0) cost += kHyphenPenalty * kHyphenPenalty;
      if (demerits[i] + cost < demerits[j]) {
        demerits[j] = demerits[i] + cost;
        previous[j] = i;
      }
    }
  }

  std::vector<std::size_t> chain;
  for (std::size_t j = candidates.size() - 1; j != 0; j = previous[j]) chain.push_back(j);
  std::vector<Line> lines;
  std::size_t from = 0;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const std::size_t end = candidates[*it];
    const bool last = end == n;
    const bool hyphenated = !last && items[end].kind == Item::Break;
    lines.push_back(SetLine(items, firstItem(candidates[from]), end, hyphenated, width, justify && !last));
    from = *it;
  }
  return lines;
}

void DrawLine(QPainter& painter, const Typeface& face, QPointF baselineOrigin, const Line& line) {
  for (const PlacedFragment& piece : line.pieces)
    face.Draw(painter, baselineOrigin + QPointF(piece.x, 0), piece.fragment);
}

QString PlainText(const Line& line) {
  QString plain;
  double end = 0;
  for (const PlacedFragment& piece : line.pieces) {
    if (!plain.isEmpty() && piece.x > end + 0.5) plain.append(u' ');
    plain.append(Visible(piece.fragment.text));
    end = piece.x + piece.width;
  }
  return plain;
}

}  // namespace velmora::overlay
