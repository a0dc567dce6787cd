#pragma once
// The two overlays that explain the simulation: the info page (Image2 in
// Panel11) and the data table of line energies and absorption edges (Image5
// in Panel14), as text. The words live in the catalogue (Msg, po/en.po) in a
// small markup: *bold*, _{subscript}, ^{superscript}, #underlined#, ~ a
// no-break space, and U+00AD soft hyphens where a word may break (written
// there by tools/hyphenation/hyphenate_pages.py, which a test checks). Here
// they become blocks of styled runs, which each view lays out in the
// rectangle of its picture control: the desktop with Qt's rich text, the
// page with HTML from OverlayPageJson.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/language.h"

namespace velmora::form {

enum class RunStyle : std::uint8_t { Plain, Bold, Subscript, Superscript };

struct Run {
  RunStyle style = RunStyle::Plain;
  std::string text;  // UTF-8; ~ already a no-break space, soft hyphens kept
  bool operator==(const Run&) const = default;
};
using Runs = std::vector<Run>;

enum class BlockKind : std::uint8_t {
  Title,      // the page's heading (h1)
  Heading,    // a section's heading (h2): the info page's notes
  Paragraph,  // justified running text
  Formula,    // a centred line, possibly with a fraction
  Note,       // an item of the notes, with a dash before it
  Table,      // rows of cells, the first `headerRows` of them headings
};

// A piece of a formula: running text, or a fraction of `over` by `under`
// where `over` is not empty.
struct FormulaPart {
  Runs text;
  Runs over;
  Runs under;
};

struct PageBlock {
  BlockKind kind = BlockKind::Paragraph;
  int column = 0;  // the info page's two columns: 0 left, 1 right
  Runs runs;       // every kind but Formula and Table
  std::vector<FormulaPart> formula;
  std::vector<std::vector<Runs>> rows;  // Table: rows of cells
  int headerRows = 0;                   // Table: how many of the rows head it
  bool rowHeaders = false;              // Table: whether each row's first cell names it
};

struct OverlayPage {
  int columns = 1;  // how many columns the page's blocks fill
  std::vector<PageBlock> blocks;
};

// The pages in the language, the words from the catalogue.
OverlayPage InfoPage(Language language);
OverlayPage DataTablePage(Language language);

// The markup of a catalogue text as runs; an unclosed mark runs to the end.
Runs ParseRuns(std::string_view markup);

// The text of runs as a reader reads it, without soft hyphens: what the
// views' text, selected and copied, holds.
std::string PlainText(const Runs& runs);
// Every block's text in reading order, one line a block, a table's cells
// separated by tabs: what the tests compare the views' text against.
std::vector<std::string> PlainLines(const OverlayPage& page);

// The page as JSON for the web page's view: {"columns": 2, "blocks": [{"kind":
// "paragraph", "column": 0, "runs": [["b", "Filter"], ["", " aus ..."]]},
// ...]}; a run's style is "", "b", "sub" or "sup".
std::string OverlayPageJson(const OverlayPage& page);

}  // namespace velmora::form
