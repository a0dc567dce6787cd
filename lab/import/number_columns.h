#pragma once
// The rows of numbers under a table's header, read into series: one x
// column and one series per y column. A cell without a value (empty, or
// NAN) leaves its series without that row; a row that holds text where a
// number belongs is refused with its line.

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "lab/import/file_text.h"
#include "lab/import/imported_file.h"
#include "text/language.h"

namespace velmora {

struct NumberColumns {
  std::size_t firstLine = 0;  // index into the file's lines
  std::size_t endLine = 0;    // one past the last
  char separator = '\t';      // ' ' for runs of blanks
  char decimalMark = '.';
  int xColumn = 0;
  std::vector<int> yColumns;
  int width = 0;  // the table's columns, some perhaps left aside; 0: those read
};

// The points of each y column, in the order of `columns.yColumns`. Empty
// lines and comments (# ...) are skipped; cells beyond the last column must be empty; more than
// 20 000 rows in a series is refused.
Result<std::vector<std::vector<ImportedPoint>>> ReadNumberColumns(const FileText& text, const NumberColumns& columns,
                                                                  std::string_view fileName, Language language);

// `file` with the points of its series read from the columns: series k
// from `columns.yColumns[k]`, one for each.
Result<ImportedFile> WithPointsRead(ImportedFile file, const FileText& text, const NumberColumns& columns,
                                    std::string_view fileName, Language language);

}  // namespace velmora
