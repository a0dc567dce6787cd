#pragma once
// The X-ray apparatus program's own file (.xry): ISO-8859-1, CR LF or LF.
//
//   XR01
//   (empty)
//   &b          four blocks of a symbol, a unit and 16 numbers, apart by
//   °           empty lines: the crystal angle's start (1st number),
//   2 25 10 0.1 ...     planned end (2nd) and step (4th); the blocks n&l
//   ...                 (pm), E (keV) and R (1/s) hold display ranges
//   S N         series and rows, directly after the R block
//   v v         N rows, one rate per series, each followed by a tab;
//   ...         NAN where a series has no value
//   U U I dt db one line per series: kV, kV, mA, s, degrees
//   ...         lines to ignore
//
// Row k (from 0) lies at beta = start + k step; N, not the planned end,
// says how far the scan went.

#include <string_view>

#include "base/result.h"
#include "lab/import/file_text.h"
#include "lab/import/imported_file.h"
#include "text/language.h"

namespace velmora {

bool LooksLikeXry(const FileText& text);

Result<ImportedFile> ReadXry(const FileText& text, std::string_view fileName, Language language);

}  // namespace velmora
