#pragma once
// The other maker's measuring program's .dat export: ISO-8859-1, LF, tabs,
// decimal commas.
//   Angle<TAB>Impulses              the columns' names
//   a/º<TAB>Z/#/5s                  their units (º the byte 0xBA)
//   (empty)
//   26,1<TAB>27,5                   the rows
// The angle is the counter's, 2β, at irregular steps (a continuous scan);
// Z/#/5s are counts in gates of 5 s (also Z/#/10s, Z/#/0,2s), and may be
// fractional. A column Fit(...) is the program's fit, not a series.

#include <string_view>

#include "base/result.h"
#include "lab/import/file_text.h"
#include "lab/import/imported_file.h"
#include "text/language.h"

namespace velmora {

bool LooksLikeDatExport(const FileText& text);

Result<ImportedFile> ReadDatExport(const FileText& text, std::string_view fileName, Language language);

}  // namespace velmora
