#pragma once
// Plain tables from spreadsheets and scripts: two or more columns apart by
// tabs, semicolons, commas or blanks (blanks around a separator ignored),
// decimal points or commas, an empty field for no value; LF or CR LF,
// maybe no line end at the end. The separator is the one that splits the
// most lines into numbers. An optional header line before the rows, which
// may be the last "# ..." line and may be split otherwise than the rows
// ("b [°] n [1/s]" over tab-separated rows), names x and the series:
//   beta,R0,R1   U [kV]<TAB>n [1/s]   U[kV]<TAB>Rate[Hz]   Winkel;Zählrate
//   # 2theta<TAB>Imp/s   #2*theta/°<TAB>R(35kV)/Imp/s
// Without one, x is taken as the crystal angle in degrees and the columns
// as rates, and the recognition says that it assumed so.

#include <string_view>

#include "base/result.h"
#include "lab/import/file_text.h"
#include "lab/import/imported_file.h"
#include "text/language.h"

namespace velmora {

// Whether some line of the file holds two numbers or more.
bool LooksLikePlainTable(const FileText& text);

Result<ImportedFile> ReadPlainTable(const FileText& text, std::string_view fileName, Language language);

}  // namespace velmora
