#pragma once
// One description of a paper the program prints: the student's lab report,
// the teacher's worksheet. The core writes it once; each view puts it on
// paper in its own way (the desktop and the export tool with one Qt painter,
// ui/paper_printer; the page as a print view built from DocumentJson), so
// that every view prints the same content in the same order. The paper's
// size (A4 portrait), its margins, fonts and page breaks within a block are
// the view's business.
//
// Texts are UTF-8, written in the document's language; numbers in them are
// already in that language's format.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "render/rgb_image.h"
#include "text/language.h"

namespace velmora::paper {

// 1 = the document's title, 2 = a section, 3 = a sub-section.
struct Heading {
  int level = 2;
  std::string text;
};

// How a run of a paragraph is set: formulas write h = e·U·λ/c with their
// indices as subscripts (λ_min) and powers as superscripts (10^-34).
enum class RunStyle { Plain, Bold, Subscript, Superscript };

struct Run {
  std::string text;
  RunStyle style = RunStyle::Plain;
};

// `small`: a note, set in a smaller face.
struct Paragraph {
  std::vector<Run> runs;
  bool small = false;
};

enum class Align { Left, Right, Centre };

// A table: its header rows, repeated at the top of every page the table
// continues on, its rows and each column's alignment (a column without one
// is left-aligned). Every cell is a finished text.
struct Table {
  std::vector<std::vector<std::string>> header;
  std::vector<std::vector<std::string>> rows;
  std::vector<Align> align;
};

// A picture the core drew (a chart at ratio 3, that is 288 dpi at its
// layout size of 1/96 inch per pixel; the diagram at 2x), set `widthMm`
// wide with its height from the bitmap's proportions. `key` indexes
// Document::pictures; `alt` says in words what it shows.
struct Picture {
  int key = 0;
  double widthMm = 170.0;
  std::string alt;
};

// A QR code of `text` (a link), `sizeMm` square; each view encodes it.
struct QrCode {
  std::string text;
  double sizeMm = 40.0;
};

// `lines` ruled lines for the student's answer.
struct AnswerSpace {
  int lines = 4;
};

// The rest of the page stays empty; the next block starts a new page.
struct PageBreak {};

using Block = std::variant<Heading, Paragraph, Table, Picture, QrCode, AnswerSpace, PageBreak>;

// A picture's pixels: width x height RGBA bytes, row after row, no padding.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct Document {
  Language language = Language::German;
  std::string title;
  std::vector<Block> blocks;
  std::vector<Bitmap> pictures;
};

// The RGBA bitmap of an RGB picture the renderer drew (opaque).
Bitmap BitmapFromRgb(const RgbImage& image);

// Puts the picture into the document's list and returns its key for a
// Picture block.
int AddPicture(Document& document, Bitmap bitmap);

// A paragraph of one plain run, and of one bold run.
inline Paragraph PlainParagraph(std::string text, bool small = false) {
  return Paragraph{{Run{std::move(text), RunStyle::Plain}}, small};
}
inline Paragraph BoldParagraph(std::string text) { return Paragraph{{Run{std::move(text), RunStyle::Bold}}, false}; }

}  // namespace velmora::paper
