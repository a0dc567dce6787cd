/*
 * Reads a table of unknown make by trying four separators and keeping the one under which the most
 * lines are numbers. The winning trial also gives the first row, the number of columns and the
 * decimal mark. Headings are then sought above that row to name x and the series, with defaults
 * marked as assumed where they say nothing known. ReadPlainTable needs a file that
 * LooksLikePlainTable accepts, because it uses the trial's first row unchecked.
 */
#include "lab/import/plain_table_reader.h"

#include <array>
#include <optional>

#include "lab/import/column_names.h"
#include "lab/import/import_texts.h"
#include "lab/import/number_columns.h"
#include "lab/import/table_cells.h"

namespace velmora {
namespace {

// The order settles ties: BestTrial replaces its choice only for a strictly higher count, so the
// earlier separator stays.
constexpr std::array<char, 4> kSeparators = {'\t', ';', ',', ' '};

// How the lines split at one separator.
struct SeparatorTrial {
  char separator = '\t';
  int numberRows = 0;
  std::optional<std::size_t> firstRow;  // the first line of numbers
  int columns = 0;
  bool commaMarks = false;  // some cell needs a decimal comma
};

bool IsComment(std::string_view line) { return TrimBlanks(line).starts_with('#'); }

// Counts the lines that are rows of numbers under this separator. Other lines are passed over
// without an error, as headers are expected among them.
SeparatorTrial Try(const FileText& text, char separator) {
  SeparatorTrial trial;
  trial.separator = separator;
  for (std::size_t i = 0; i < text.lines.size(); ++i) {
    const std::string_view line = text.lines[i];
    if (TrimBlanks(line).empty() || IsComment(line)) continue;
    std::vector<std::string_view> cells = SplitCells(line, separator);
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    // One cell alone is no row: it would have an x and no y.
    if (cells.size() < 2) continue;
    bool numbers = true, comma = false;
    for (std::size_t c = 0; c < cells.size() && numbers; ++c) {
      Cell cell = ReadCell(cells[c], '.');
      // A point is tried first, then a comma, so 27,5 can still count as a number. With the comma
      // as separator there is no second try, as it cannot be both.
      if (cell.kind == CellKind::Text && separator != ',') {
        cell = ReadCell(cells[c], ',');
        comma = comma || cell.kind == CellKind::Number;
      }
      // The first cell is x and must hold a number; a later one may be without a value.
      numbers = cell.kind != CellKind::Text && (c != 0 || cell.kind == CellKind::Number);
    }
    if (!numbers) continue;
    ++trial.numberRows;
    if (!trial.firstRow) trial.firstRow = i;
    if (static_cast<int>(cells.size()) > trial.columns) trial.columns = static_cast<int>(cells.size());
    trial.commaMarks = trial.commaMarks || comma;
  }
  return trial;
}

SeparatorTrial BestTrial(const FileText& text) {
  SeparatorTrial best = Try(text, kSeparators[0]);
  for (std::size_t k = 1; k < kSeparators.size(); ++k) {
    const SeparatorTrial trial = Try(text, kSeparators[k]);
    if (trial.numberRows > best.numberRows) best = trial;
  }
  return best;
}

// The header's text: the last line before the rows that is not empty,
// without a leading #.
std::optional<std::string_view> HeaderBefore(const FileText& text, std::size_t firstRow) {
  // Tests i before lowering it, so the unsigned index ends at 0 without wrapping. With firstRow 0
  // the body is never entered and there is no header.
  for (std::size_t i = firstRow; i-- > 0;) {
    std::string_view line = TrimBlanks(text.lines[i]);
    if (line.empty()) continue;
    while (line.starts_with('#')) line = TrimBlanks(line.substr(1));
    return line;
  }
  return std::nullopt;
}

}  // namespace

bool LooksLikePlainTable(const FileText& text) { return BestTrial(text).numberRows > 0; }

Result<ImportedFile> ReadPlainTable(const FileText& text, std::string_view fileName, Language language) {
  const SeparatorTrial trial = BestTrial(text);
  ImportedFile file;
  file.layout = ImportLayout::PlainTable;
  file.fileName = std::string(fileName);
  std::vector<std::string> headings;
  if (const std::optional<std::string_view> header = HeaderBefore(text, *trial.firstRow)) {
    // A header that cannot be split into the table's columns counts as no headings, and the
    // defaults below apply.
    headings = SplitHeadings(*header, trial.separator, trial.columns).value_or(std::vector<std::string>{});
  }
  const auto heading = [&](int c) { return c < static_cast<int>(headings.size()) ? headings[c] : std::string(); };

  const std::optional<ImportedX> x = XOfHeading(heading(0));
  file.x = x.value_or(ImportedX::CrystalAngle);
  file.xAssumed = !x;
  file.xUnit = x ? UnitOfHeading(heading(0)) : "";
  if (file.xUnit.empty()) file.xUnit = file.x == ImportedX::TubeVoltage ? "kV" : "°";

  // One mark serves the whole table: a single cell that needed a comma sets it for all rows.
  const char mark = trial.separator != ',' && trial.commaMarks ? ',' : '.';
  // Reading starts at the first row of numbers and runs to the file's end. Text lines further
  // down, which the trial passed over, are refused there unless they begin with #.
  NumberColumns columns{*trial.firstRow, text.lines.size(), trial.separator, mark, 0, {}, trial.columns};
  for (int c = 1; c < trial.columns; ++c) {
    ImportedSeries series;
    series.name = heading(c);
    const std::optional<ImportedY> y = YOfHeading(series.name);
    series.y = y.value_or(ImportedY::Rate);
    series.yAssumed = !y;
    series.yUnit = UnitOfHeading(series.name);
    if (series.yUnit.empty()) series.yUnit = series.y == ImportedY::Rate ? "1/s" : "";
    // A heading such as R(35kV) can state an angle scan's voltage. In a voltage scan the voltage
    // is x, so none is stated for the series.
    series.stated.voltageKv = file.x == ImportedX::TubeVoltage ? std::nullopt : VoltageInHeading(series.name);
    file.series.push_back(std::move(series));
    columns.yColumns.push_back(c);
  }
  return WithPointsRead(std::move(file), text, columns, fileName, language);
}

}  // namespace velmora
