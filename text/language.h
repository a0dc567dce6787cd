#pragma once
// The language of the texts the core writes for the user: German today, the
// default, with a decimal comma; English with a decimal point. One choice
// for every kind of text: the evaluations' result lines, the line that says
// why a state text or a scan was refused (German for the window and the
// page, English for the export tool), and the files for a spreadsheet
// (text/csv_dialect.h).

namespace velmora {

enum class Language { German, English };

constexpr char DecimalSeparator(Language language) { return language == Language::German ? ',' : '.'; }

}  // namespace velmora
