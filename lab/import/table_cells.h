#pragma once
// The cells of the tables in other programs' files: fields split at a
// separator, and numbers with a decimal point or comma as written
// ("3", "3,1", "0.4666666667", "1,5e-07"), NAN for a cell without a value.

#include <string_view>
#include <vector>

namespace velmora {

enum class CellKind {
  Number,
  Empty,    // nothing but blanks: no value
  NoValue,  // NAN: the program's mark for no value
  Text,     // anything else: not a number
};

struct Cell {
  CellKind kind = CellKind::Empty;
  double value = 0;  // for a Number: finite
};

// The cell, with blanks around it ignored, a leading + and a leading
// decimal mark (",5") allowed.
Cell ReadCell(std::string_view text, char decimalMark);

// The cell read with a decimal point, or where that gives no number with a
// decimal comma: for values whose mark the file does not fix (a unit's
// "0,2s", a settings line's "35,0 kV", a heading's "35.0kV"). A number
// written with one mark is never a number with the other, so the order
// does not matter.
Cell ReadCellEitherMark(std::string_view text);

// The fields of a line split at `separator`, each without blanks at its
// ends; a blank as separator splits at every run of blanks and tabs (and
// gives no empty fields).
std::vector<std::string_view> SplitCells(std::string_view line, char separator);

}  // namespace velmora
