/*
 * Sorts the text of a cell into number, empty, no value or other text, and splits lines into such
 * cells. ReadCell does the work for one given decimal mark, and ReadCellEitherMark builds on it.
 */
#include "lab/import/table_cells.h"

#include <cmath>
#include <string>

#include "lab/import/file_text.h"
#include "text/csv_dialect.h"

namespace velmora {

Cell ReadCell(std::string_view text, char decimalMark) {
  text = TrimBlanks(text);
  if (text.empty()) return {CellKind::Empty, 0};
  if (text == "NAN" || text == "NaN" || text == "nan") return {CellKind::NoValue, 0};
  if (text.size() > 40) return {CellKind::Text, 0};
  std::string number(text);
  if (number.front() == '+') number.erase(0, 1);
  // ",5" and "-,5" for 0,5 and -0,5.
  const std::size_t digitsAt = !number.empty() && number.front() == '-' ? 1 : 0;
  // In "-,5" digitsAt is 1, so the 0 goes in behind the sign and gives "-0,5".
  if (number.size() > digitsAt && number[digitsAt] == decimalMark) number.insert(digitsAt, 1, '0');
  const std::optional<double> value = ParseDecimal(number, decimalMark);
  if (!value || !std::isfinite(*value)) return {CellKind::Text, 0};
  // -0 is written as 0.
  return {CellKind::Number, *value == 0 ? 0.0 : *value};
}

Cell ReadCellEitherMark(std::string_view text) {
  const Cell withPoint = ReadCell(text, '.');
  // Empty and NAN cells come out the same with either mark, so only Text needs the second try.
  return withPoint.kind == CellKind::Text ? ReadCell(text, ',') : withPoint;
}

std::vector<std::string_view> SplitCells(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  if (separator == ' ') {
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      const std::size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      // Blanks at the line's end leave i equal to start, which would otherwise add an empty field.
      if (i > start) cells.push_back(line.substr(start, i - start));
    }
    return cells;
  }
  for (std::string_view field : SplitFields(line, separator)) cells.push_back(TrimBlanks(field));
  return cells;
}

}  // namespace velmora
