#include "render/label_text.h"

#include "render/label_glyphs.h"

namespace velmora {
namespace {

const LabelGlyph* GlyphOf(char c) {
  if (c < '0' || c > '9') return nullptr;
  return &kLabelFont.digits[static_cast<std::size_t>(c - '0')];
}

void SetClipped(DiagramBitmap& target, int x, int y, Rgb colour) {
  if (target.Contains(x, y)) target.SetPixel(x, y, colour);
}

}  // namespace

void WriteLabel(DiagramBitmap& target, int cellLeft, int cellTop, std::string_view digits) {
  int width = 0;
  for (char c : digits)
    if (const LabelGlyph* glyph = GlyphOf(c)) width += glyph->advance;
  target.FillRect(cellLeft, cellTop, cellLeft + width - 1, cellTop + kLabelFont.cellHeight - 1, kWhiteRgb);

  int pen = cellLeft;
  for (char c : digits) {
    const LabelGlyph* glyph = GlyphOf(c);
    if (glyph == nullptr) continue;
    for (int y = 0; y < glyph->inkHeight; ++y)
      for (int x = 0; x < glyph->inkWidth; ++x)
        if (glyph->rows[y * glyph->inkWidth + x] == '#')
          SetClipped(target, pen + glyph->inkLeft + x, cellTop + glyph->inkTop + y, kBlackRgb);
    pen += glyph->advance;
  }
}

}  // namespace velmora
