#pragma once
// A paper's description as JSON, for the page's print view: texts, tables
// and the pictures' keys and sizes; the pictures' pixels the page fetches
// from the module by key.
//
// {"title": …, "lang": "de" | "en", "blocks": [
//   {"type": "heading", "level": 1, "text": …},
//   {"type": "paragraph", "runs": [{"text": …, "style": "plain" | "bold" | "sub" | "sup"}], "small": false},
//   {"type": "table", "header": [[…]], "rows": [[…]], "align": ["left" | "right" | "centre", …]},
//   {"type": "picture", "key": 0, "widthMm": 170, "alt": …, "width": pixels, "height": pixels},
//   {"type": "qr", "text": …, "sizeMm": 40},
//   {"type": "answer", "lines": 4},
//   {"type": "pagebreak"}]}

#include <string>

#include "paper/document.h"

namespace velmora::paper {

std::string DocumentJson(const Document& document);

}  // namespace velmora::paper
