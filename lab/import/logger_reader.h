#pragma once
// The data logger's text export: ISO-8859-1, CR LF, a tab after every
// field, decimal commas, NAN for no value. Before the rows, lines with one
// value per column:
//   MIN=  MAX=  SCALE=  DEC=    ranges and decimals of the display
//   DEF=  "Name" sym / unit     (or "Name" sym) naming each column
// No Bragg scan in this layout has been published, so the columns'
// meaning is assumed from their symbols: the crystal angle &b, β or ϑ in
// degrees is x (or, where there is none, a voltage U in kV); each rate
// R... in 1/s and each count N... per gate is a series; other columns
// (a time, a temperature) are left aside.

#include <string_view>

#include "base/result.h"
#include "lab/import/file_text.h"
#include "lab/import/imported_file.h"
#include "text/language.h"

namespace velmora {

bool LooksLikeLoggerText(const FileText& text);

Result<ImportedFile> ReadLoggerText(const FileText& text, std::string_view fileName, Language language);

}  // namespace velmora
