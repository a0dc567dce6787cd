#pragma once
// Which program wrote a measurement file, and what it holds: the one way
// in for every layout (imported_file.h). The layout is known by the
// content, not by the file's name (plain tables are .dat files too):
//   .xry             its first line is XR01
//   report page      an HTML table (<TABLE>, <TD>)
//   data logger      a DEF= line among the first
//   other maker .dat a line of units starting a/º, then an empty line
//   X-ray export     a header beginning &b (CSV, or the text export's tabs)
//   plain table      lines of two or more numbers
// Every series read is checked as the apparatus measures: x runs one way
// (a falling x is a scan made downwards; one that goes back and forth is
// refused), no rate or count is negative, at most 20 000 rows.
//
//   Result<ImportedFile> file = RecogniseFile(bytes, "LiF.htm", language);
//   if (!file) Show(file.Error());   // "LiF.htm, Zeile 7: ..."

#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "lab/import/imported_file.h"
#include "text/language.h"

namespace velmora {

struct SourceFile {
  std::string name;  // as the user knows it: what the lines of a refusal name
  std::string_view bytes;
};

// The file read, or one line naming the file (and the line, where there
// is one) and why it is not read: larger than 20 MB, of no known layout,
// a cell that is no number, a negative value, x back and forth.
Result<ImportedFile> RecogniseFile(const SourceFile& file, Language language);

// One file as RecogniseFile reads it, or a report page (.htm) with the
// .txt beside it, in either order: the page's settings and date, the
// .txt's values (three decimals rather than the page's one), checked to be
// the page's rows.
Result<ImportedFile> RecogniseFiles(std::span<const SourceFile> files, Language language);

}  // namespace velmora
