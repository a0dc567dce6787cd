#pragma once
// A lab's measurement report page (.htm, as LabVIEW's report generator
// writes it): ISO-8859-1, LF, a stray CR after each <TR>. The heading
// table holds the date and time ("Di, 20. Dez 2016<BR>15:25 Uhr"); a
// settings line inside <B>…<BR>,
//   Röhrenspannung: 35,0 kV / Röhrenstrom: 1,0 mA  / Scanbereich: 3,0° bis
//   22,0° / Schrittweite: 0,2°  / Messzeit: 5,0 s
// (Messzeit is the gate time of each step); then a table whose header
// repeats "Winkel [°]" / "Zählrate [1/s]" once per pair of columns. A long
// scan stands in several pairs side by side, read pair after pair; after
// its last row the remaining cells hold 0,0 / 0,0, padding rather than a
// measurement at 0°. The page rounds to one decimal; the .txt beside it
// (see file_recognition.h) holds three.

#include <string_view>

#include "base/result.h"
#include "lab/import/file_text.h"
#include "lab/import/imported_file.h"
#include "text/language.h"

namespace velmora {

bool LooksLikeReportPage(const FileText& text);

Result<ImportedFile> ReadReportPage(const FileText& text, std::string_view fileName, Language language);

}  // namespace velmora
