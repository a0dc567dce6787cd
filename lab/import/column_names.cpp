/*
 * Works out from the text of column headings what a table's columns hold. SplitHeadings cuts a
 * heading line into as many names as the table has columns; XOfHeading and YOfHeading then
 * classify a single name by its words, its unit and its symbol, and VoltageInHeading picks a tube
 * voltage out of it. The classifiers compare in lower case and take the first rule that matches,
 * so the order of their tests decides ambiguous headings. A heading that fits no rule gives
 * nothing rather than a guess.
 */
#include "lab/import/column_names.h"

#include <vector>

#include "lab/import/file_text.h"
#include "lab/import/file_words.h"
#include "lab/import/table_cells.h"

namespace velmora {
namespace {

template <std::size_t N>
bool ContainsAny(std::string_view text, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words) {
    if (text.find(w) != std::string_view::npos) return true;
  }
  return false;
}

// The heading before its unit: "b" of "b [°]", "U" of "U[kV]".
std::string SymbolOfHeading(std::string_view heading) {
  heading = TrimBlanks(heading);
  std::size_t end = heading.size();
  // The earliest mark wins, whatever its place in this list. A mark at position 0 is passed over,
  // so the symbol does not become empty.
  for (std::string_view mark : {"[", " / ", "/", "("}) {
    const std::size_t at = heading.find(mark);
    if (at != std::string_view::npos && at > 0 && at < end) end = at;
  }
  return std::string(TrimBlanks(heading.substr(0, end)));
}

// U+FFFD is what decoders put in place of unreadable bytes, so a degree sign lost that way still
// counts; the second sign is the ordinal indicator, which looks like a degree sign.
bool IsDegreeUnit(std::string_view unit) {
  return unit == "°" || unit == "º" || unit == "deg" || unit == "grad" || unit == "\uFFFD" || unit == "degrees";
}

}  // namespace

std::string UnitOfHeading(std::string_view heading) {
  heading = TrimBlanks(heading);
  const std::size_t open = heading.find('[');
  if (open != std::string_view::npos) {
    // Without a closing bracket the unit runs to the end: "U [kV" still gives "kV".
    const std::size_t close = heading.find(']', open);
    return std::string(
        TrimBlanks(heading.substr(open + 1, close == std::string_view::npos ? close : close - open - 1)));
  }
  if (const std::size_t at = heading.find(" / "); at != std::string_view::npos) {
    return std::string(TrimBlanks(heading.substr(at + 3)));
  }
  if (const std::size_t at = heading.find('/'); at != std::string_view::npos && at > 0) {
    // "Imp/s" is a unit by itself, not "Imp" in seconds.
    const std::string_view after = TrimBlanks(heading.substr(at + 1));
    return std::string(after == "s" ? heading : after);
  }
  // Only a bracket that closes the heading counts, and not one that opens it: "b (deg)" gives
  // "deg", "(deg)" gives no unit.
  if (heading.ends_with(')')) {
    const std::size_t open = heading.rfind('(');
    if (open != std::string_view::npos && open > 0)
      return std::string(TrimBlanks(heading.substr(open + 1, heading.size() - open - 2)));
  }
  return "";
}

std::optional<ImportedX> XOfHeading(std::string_view heading) {
  const std::string lower = LowerCase(TrimBlanks(heading));
  if (lower.empty()) return std::nullopt;
  // Tested before the crystal angle, since a counter angle in degrees would otherwise match the
  // degree unit below.
  if (ContainsAny(lower, file_words::kCounterAngle)) return ImportedX::CounterAngle;
  const std::string unit = LowerCase(UnitOfHeading(heading));
  const std::string symbol = LowerCase(SymbolOfHeading(heading));
  if (unit == "kv" || symbol == "u" || ContainsAny(lower, file_words::kVoltage)) return ImportedX::TubeVoltage;
  if (IsDegreeUnit(unit) || symbol == "b" || ContainsAny(lower, file_words::kCrystalAngle)) {
    return ImportedX::CrystalAngle;
  }
  return std::nullopt;
}

std::optional<ImportedY> YOfHeading(std::string_view heading) {
  const std::string lower = LowerCase(TrimBlanks(heading));
  if (lower.empty()) return std::nullopt;
  // Rate words come before count names, so a heading with both is a rate.
  if (ContainsAny(lower, file_words::kRateUnits) || ContainsAny(lower, file_words::kRateNames)) {
    return ImportedY::Rate;
  }
  const std::string symbol = LowerCase(SymbolOfHeading(heading));
  if (ContainsAny(lower, file_words::kCountNames) || symbol == "n" || symbol.starts_with("n_")) {
    return ImportedY::CountsPerGate;
  }
  // A bare "r" prefix is not enough: "R", "R_1" and "R0" pass, while a word such as "range" does
  // not.
  if (symbol == "r" || symbol.starts_with("r_") ||
      (symbol.size() > 1 && symbol[0] == 'r' && symbol[1] >= '0' && symbol[1] <= '9')) {
    return ImportedY::Rate;
  }
  return std::nullopt;
}

// Looks at each "kv" in turn and reads the number directly before it, blanks between them allowed:
// "R (U = 35 kV)" gives 35. A "kv" without a positive number before it, as in "U [kV]", is skipped
// and the search goes on.
std::optional<double> VoltageInHeading(std::string_view heading) {
  const std::string lower = LowerCase(heading);
  for (std::size_t at = lower.find("kv"); at != std::string::npos; at = lower.find("kv", at + 1)) {
    std::size_t end = at;
    while (end > 0 && lower[end - 1] == ' ') --end;
    std::size_t start = end;
    while (start > 0 && ((lower[start - 1] >= '0' && lower[start - 1] <= '9') || lower[start - 1] == '.' ||
                         lower[start - 1] == ',')) {
      --start;
    }
    if (start == end) continue;
    const std::string_view number = std::string_view(lower).substr(start, end - start);
    const Cell cell = ReadCellEitherMark(number);
    if (cell.kind == CellKind::Number && cell.value > 0) return cell.value;
  }
  return std::nullopt;
}

// Tries the rows' own separator first, then the other common ones; a split counts only if it
// yields exactly the wanted number of columns.
std::optional<std::vector<std::string>> SplitHeadings(std::string_view line, char rowSeparator, int columns) {
  const auto asStrings = [](const std::vector<std::string_view>& fields) {
    return std::vector<std::string>(fields.begin(), fields.end());
  };
  for (char separator : {rowSeparator, '\t', ';', ','}) {
    // Blanks are left to the last attempt below, because a plain split there would part a unit
    // from its name.
    if (separator == ' ') continue;
    // Empty fields at the end are dropped only while there are too many, so "a;b;" fits two
    // columns and an empty last heading within the count is kept.
    std::vector<std::string_view> fields = SplitCells(line, separator);
    while (static_cast<int>(fields.size()) > columns && fields.back().empty()) fields.pop_back();
    if (static_cast<int>(fields.size()) == columns) return asStrings(fields);
  }
  // At blanks, a unit in brackets or after a slash staying with its name.
  std::vector<std::string> headings;
  for (std::string_view word : SplitCells(line, ' ')) {
    const bool unit = word.starts_with("[") || word.starts_with("(") || word.starts_with("/");
    // "b [°] R [1/s]" becomes the two headings "b [°]" and "R [1/s]". A unit at the very start has
    // no name to join and begins a heading itself.
    if (unit && !headings.empty()) {
      headings.back() += " ";
      headings.back() += word;
    } else {
      headings.emplace_back(word);
    }
  }
  if (static_cast<int>(headings.size()) == columns) return headings;
  return std::nullopt;
}

}  // namespace velmora
