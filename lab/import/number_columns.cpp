/*
 * Reads the lines of a table into one list of points per y column and puts these lists into an
 * ImportedFile. ReadNumberColumns does the parsing and stops at the first line it must refuse, so
 * a failure yields no points at all. WithPointsRead passes that failure on, or moves each list
 * into the series with the same index.
 */
#include "lab/import/number_columns.h"

#include <algorithm>
#include <cassert>

#include "lab/import/import_texts.h"
#include "lab/import/table_cells.h"
#include "lab/scan_settings.h"

namespace velmora {

Result<std::vector<std::vector<ImportedPoint>>> ReadNumberColumns(const FileText& text, const NumberColumns& columns,
                                                                  std::string_view fileName, Language language) {
  using Read = Result<std::vector<std::vector<ImportedPoint>>>;
  std::vector<std::vector<ImportedPoint>> series(columns.yColumns.size());
  // A width of 0 or one set too small grows to reach the last column that is read.
  int width = std::max(columns.width, columns.xColumn + 1);
  for (int c : columns.yColumns) width = std::max(width, c + 1);
  const std::size_t end = std::min(columns.endLine, text.lines.size());
  for (std::size_t i = columns.firstLine; i < end; ++i) {
    const std::string_view line = text.lines[i];
    if (TrimBlanks(line).empty() || TrimBlanks(line).starts_with('#')) continue;
    const int lineNumber = static_cast<int>(i) + 1;
    const auto where = [&] { return texts::RecordWhereLine(fileName, lineNumber, language); };
    const std::vector<std::string_view> cells = SplitCells(line, columns.separator);
    // With a width of 3, a fourth cell is accepted if empty, as a separator at the line's end
    // leaves one, and refused if it holds something.
    for (std::size_t c = static_cast<std::size_t>(width); c < cells.size(); ++c) {
      if (!cells[c].empty()) {
        return Read::Failure(texts::ValueCount(where(), static_cast<int>(cells.size()), width, language));
      }
    }
    // A row may end before this column. A default Cell then stands in, so cells is not read past
    // its end.
    const auto cellAt = [&](int c) -> std::pair<Cell, std::string_view> {
      if (c >= static_cast<int>(cells.size())) return {Cell{}, std::string_view()};
      return {ReadCell(cells[c], columns.decimalMark), cells[c]};
    };
    const auto [x, xText] = cellAt(columns.xColumn);
    // Text in x refuses the row even where no y has a value.
    if (x.kind == CellKind::Text) return Read::Failure(texts::NotANumber(where(), xText, language));
    for (std::size_t k = 0; k < columns.yColumns.size(); ++k) {
      const auto [y, yText] = cellAt(columns.yColumns[k]);
      if (y.kind == CellKind::Text) return Read::Failure(texts::NotANumber(where(), yText, language));
      // Skipping here affects this series alone, so the series of one table can differ in length.
      if (y.kind != CellKind::Number) continue;
      // A missing x matters only once some y has a value; a row with neither passes without adding
      // a point.
      if (x.kind != CellKind::Number) return Read::Failure(texts::NotANumber(where(), xText, language));
      // Tested before adding, so a series may reach the limit exactly but not pass it.
      if (series[k].size() >= static_cast<std::size_t>(kMostScanRows)) {
        return Read::Failure(texts::TooManyRows(fileName, static_cast<int>(k) + 1, language));
      }
      series[k].push_back({x.value, y.value, lineNumber});
    }
  }
  return Read::Success(std::move(series));
}

// Takes the file by value and hands it back, so callers move theirs in. On failure the file is
// dropped and only the error returned.
Result<ImportedFile> WithPointsRead(ImportedFile file, const FileText& text, const NumberColumns& columns,
                                    std::string_view fileName, Language language) {
  assert(file.series.size() == columns.yColumns.size() && "a series for each y column");
  Result<std::vector<std::vector<ImportedPoint>>> points = ReadNumberColumns(text, columns, fileName, language);
  if (!points) return Result<ImportedFile>::Failure(points.Error());
  for (std::size_t k = 0; k < file.series.size(); ++k) file.series[k].points = std::move(points.Value()[k]);
  return Result<ImportedFile>::Success(std::move(file));
}

}  // namespace velmora
