#pragma once
// Numbers and fields of every CSV file Velmora writes or reads: the
// diagram's numbers (engine/csv_table.h, form/numbers_csv.h) and the
// measurement record (lab/measurement_record.h). A file for a spreadsheet
// is laid out in the user's language: German spreadsheets split at
// semicolons and read decimal commas, English ones split at commas and read
// decimal points; such a file starts with the UTF-8 byte-order mark. The
// export tool's plain table is written in the English dialect. The number
// texts do not depend on the C library's locale, which the desktop program's
// toolkit sets from the system, and each reads back to exactly the number
// written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/language.h"

namespace velmora {

struct CsvDialect {
  char fieldSeparator;
  char decimalSeparator;

  friend bool operator==(const CsvDialect&, const CsvDialect&) = default;
};

constexpr CsvDialect DialectOf(Language language) {
  return {language == Language::German ? ';' : ',', DecimalSeparator(language)};
}

// Starts a UTF-8 file, so that a spreadsheet reads its umlauts and Greek
// letters as UTF-8.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// units x 10^-decimals with exactly `decimals` digits after the separator,
// e.g. (2200, 2, ',') gives "22,00" and (5, 3, '.') gives "0.005".
std::string FormatFixedUnits(std::int64_t units, int decimals, char decimalSeparator);

// The shortest text (at most 17 significant digits) that reads back to the
// very same double, e.g. "2,4" rather than "2,3999999999999999": a
// spreadsheet shows 0.2 where 17 digits would show 0.20000000000000001, and
// nothing is lost. Exponents as printf's %g writes them ("1,5e-07").
std::string FormatShortest(double value, char decimalSeparator);
// The same text appended to `out`.
void AppendShortest(std::string& out, double value, char decimalSeparator);

// A number rounded to `digits` significant digits, as printf's %g writes it
// ("8,22992", "0,0741099", "1,01471e-288", "35"): for numbers a reader
// reads, where the last digits of a double would say nothing. It does not
// read back to the same double.
std::string FormatSignificant(double value, int digits, char decimalSeparator);

// The inverse of FormatFixedUnits: digits, optionally the separator and at
// most `decimals` digits, as a count of units (e.g. "22", "22,0" and
// "22,00" all give 2200 with 2 decimals). Nothing else: no sign, no spaces,
// no exponent, at most 15 digits.
std::optional<std::int64_t> ParseFixedUnits(std::string_view text, int decimals, char decimalSeparator);

// A decimal number as FormatShortest writes it (also with a sign or an
// exponent, "1,5e-07"), read to the nearest double. Nothing else.
std::optional<double> ParseDecimal(std::string_view text, char decimalSeparator);

// A number as a user types it into a box, in either language: spaces
// around it, a decimal comma or point; otherwise as ParseDecimal.
std::optional<double> ParseTypedNumber(std::string_view text);

// The fields of one line. The files written here never quote a field: no
// field they write holds a separator, a quote or a line break.
std::vector<std::string_view> SplitFields(std::string_view line, char fieldSeparator);

}  // namespace velmora
