/*
 * Turns a paper into one JSON string by plain concatenation. DocumentJson writes the title and
 * language, then passes the blocks in their order to BlockJson, which chooses the object's shape
 * from the type the variant holds. Free text goes through JsonText, while type, style and
 * alignment words are fixed literals quoted in place. The document is only read, and no state is
 * kept between calls.
 */
#include "paper/document_json.h"

#include <type_traits>

#include "form/station_json.h"
#include "text/csv_dialect.h"

namespace velmora::paper {

namespace {

using form::JsonText;

// Plain leaves the switch and meets the return below it, which also covers a value outside the
// enum. Without a default case, a compiler can warn when a new style is added and not named here.
const char* StyleName(RunStyle style) {
  switch (style) {
    case RunStyle::Bold: return "bold";
    case RunStyle::Subscript: return "sub";
    case RunStyle::Superscript: return "sup";
    case RunStyle::Plain: break;
  }
  return "plain";
}

const char* AlignName(Align align) {
  switch (align) {
    case Align::Right: return "right";
    case Align::Centre: return "centre";
    case Align::Left: break;
  }
  return "left";
}

// Millimetres with a point whatever the C locale says, and no more digits
// than they need (170, 42.5); through printf in the C locale, as the
// WebAssembly build's C++ library has no std::to_chars for doubles.
std::string Millimetres(double mm) { return FormatSignificant(mm, 6, '.'); }

// Rows are written at their own lengths, with no padding to a common width. No rows give [], and
// an empty row gives [] inside the outer brackets.
std::string RowsJson(const std::vector<std::vector<std::string>>& rows) {
  std::string out = "[";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) out += ',';
    out += '[';
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (c > 0) out += ',';
      out += JsonText(rows[r][c]);
    }
    out += ']';
  }
  return out + "]";
}

// The document is passed along with the block because a picture block holds just a key, and its
// pixel size has to be looked up in the document.
std::string BlockJson(const Document& document, const Block& block) {
  return std::visit(
      [&](const auto& b) -> std::string {
        using B = std::decay_t<decltype(b)>;
        if constexpr (std::is_same_v<B, Heading>) {
          return "{\"type\":\"heading\",\"level\":" + std::to_string(b.level) + ",\"text\":" + JsonText(b.text) + "}";
        } else if constexpr (std::is_same_v<B, Paragraph>) {
          std::string out = "{\"type\":\"paragraph\",\"runs\":[";
          for (std::size_t i = 0; i < b.runs.size(); ++i) {
            if (i > 0) out += ',';
            out += "{\"text\":" + JsonText(b.runs[i].text) + ",\"style\":\"" + StyleName(b.runs[i].style) + "\"}";
          }
          return out + "],\"small\":" + (b.small ? "true" : "false") + "}";
        } else if constexpr (std::is_same_v<B, Table>) {
          std::string out =
              "{\"type\":\"table\",\"header\":" + RowsJson(b.header) + ",\"rows\":" + RowsJson(b.rows) + ",\"align\":[";
          for (std::size_t i = 0; i < b.align.size(); ++i) {
            if (i > 0) out += ',';
            // The std::string comes first because two C strings cannot be joined with +.
            out += std::string("\"") + AlignName(b.align[i]) + "\"";
          }
          return out + "]}";
        } else if constexpr (std::is_same_v<B, Picture>) {
          int width = 0;
          int height = 0;
          // A key outside the picture list leaves the size at 0 by 0, and the block is still
          // written with its key.
          if (b.key >= 0 && static_cast<std::size_t>(b.key) < document.pictures.size()) {
            width = document.pictures[static_cast<std::size_t>(b.key)].width;
            height = document.pictures[static_cast<std::size_t>(b.key)].height;
          }
          return "{\"type\":\"picture\",\"key\":" + std::to_string(b.key) + ",\"widthMm\":" + Millimetres(b.widthMm) +
                 ",\"alt\":" + JsonText(b.alt) + ",\"width\":" + std::to_string(width) +
                 ",\"height\":" + std::to_string(height) + "}";
        } else if constexpr (std::is_same_v<B, QrCode>) {
          return "{\"type\":\"qr\",\"text\":" + JsonText(b.text) + ",\"sizeMm\":" + Millimetres(b.sizeMm) + "}";
        } else if constexpr (std::is_same_v<B, AnswerSpace>) {
          return "{\"type\":\"answer\",\"lines\":" + std::to_string(b.lines) + "}";
        } else {
          // This branch takes whatever type the tests above do not name, so a new kind of block
          // needs its own branch before it.
          return "{\"type\":\"pagebreak\"}";
        }
      },
      block);
}

}  // namespace

std::string DocumentJson(const Document& document) {
  // The language is a choice of two: English gives "en", and whatever else the field holds gives
  // "de".
  std::string out = "{\"title\":" + JsonText(document.title) + ",\"lang\":\"" +
                    (document.language == Language::English ? "en" : "de") + "\",\"blocks\":[";
  for (std::size_t i = 0; i < document.blocks.size(); ++i) {
    if (i > 0) out += ',';
    out += BlockJson(document, document.blocks[i]);
  }
  return out + "]}";
}

}  // namespace velmora::paper
