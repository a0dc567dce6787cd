#pragma once
// The X-ray apparatus program's exports of a table.
//
// CSV: UTF-8 with a byte-order mark, CR LF (LF where edited), commas
// between the fields, decimal points, trailing zeros dropped, an empty
// field for no value, the header naming symbol and unit:
//   &b / °,R_0 / 1/s,R_1 / 1/s
//   3,23.4,
// Its rates are rounded to 3 significant digits.
//
// Text: tabs, decimal commas, the header without units, its fields maybe
// ending in a blank ("&b \tR_0 "), LF.
//
// &b is the program's β, the crystal's angle; each R column is a series.

#include <string_view>

#include "base/result.h"
#include "lab/import/file_text.h"
#include "lab/import/imported_file.h"
#include "text/language.h"

namespace velmora {

// The layout of an export, if the file is one.
std::optional<ImportLayout> XrayExportLayout(const FileText& text);

Result<ImportedFile> ReadXrayExport(const FileText& text, std::string_view fileName, Language language);

}  // namespace velmora
