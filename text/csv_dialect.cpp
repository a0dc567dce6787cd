#include "text/csv_dialect.h"

#include <locale.h>

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace velmora {
namespace {

// The C library's printf writes the decimal point of the thread's locale;
// the desktop program runs in the system's. For the time of one conversion
// the thread uses the C locale.
class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  static locale_t CLocale() {
    static const locale_t kC = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    assert(kC != static_cast<locale_t>(0) && "the C locale exists everywhere");
    return kC;
  }
  locale_t previous_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The double nearest to a decimal number of the C locale's form (sign?
// digits (. digits)? (e sign? digits)?), whatever the locale: fast_float
// rounds exactly as strtod does, in both builds alike, without the
// WebAssembly C library's slow software long double.
double ReadDouble(std::string_view text) {
  double value = 0;
  const fast_float::from_chars_result read = fast_float::from_chars(text.data(), text.data() + text.size(), value);
  assert(read.ptr == text.data() + text.size() && "a whole number of the C locale's form");
  (void)read;
  return value;
}

// The number of leading digits of `text`.
std::size_t DigitRun(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  return n;
}

}  // namespace

std::string FormatFixedUnits(std::int64_t units, int decimals, char decimalSeparator) {
  assert(decimals >= 0 && decimals <= 6 && "a few decimals");
  const bool negative = units < 0;
  // Negated as unsigned: defined for every value.
  std::string digits = std::to_string(negative ? 0 - static_cast<std::uint64_t>(units) : units);
  if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - decimals, 1, decimalSeparator);
  return negative ? "-" + digits : digits;
}

void AppendShortest(std::string& out, double value, char decimalSeparator) {
  // The fewest significant digits whose %g text reads back to the very same
  // double; at most 17 are ever needed. Written with printf rather than
  // std::to_chars, whose shortest form the WebAssembly build's C++ library
  // lacks: both builds must write the same text.
  //
  // Fifteen digits come first: %g drops trailing zeros, and a double whose
  // shortest text has k <= 15 digits lies within half a unit of its last
  // place (1.1e-16 relative) of that text, far closer than half a step of
  // fifteen digits (at least 5e-16 relative), so %.15g prints exactly that
  // shortest text. Only the doubles that need more try 16 and 17; seventeen
  // digits always read back (IEEE 754), so they need no check.
  char buffer[40];
  int length = 0;
  {
    const CLocaleScope cLocale;
    for (int digits = 15; digits <= 17; ++digits) {
      length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
      assert(length > 0 && length < static_cast<int>(sizeof buffer) && "a double in at most 24 characters");
      if (digits == 17 || ReadDouble(std::string_view(buffer, length)) == value) break;
    }
  }
  for (int i = 0; i < length; ++i) out += buffer[i] == '.' ? decimalSeparator : buffer[i];
}

std::string FormatSignificant(double value, int digits, char decimalSeparator) {
  assert(digits >= 1 && digits <= 17 && "a count of significant digits");
  char buffer[40];
  int length = 0;
  {
    const CLocaleScope cLocale;
    length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  }
  assert(length > 0 && length < static_cast<int>(sizeof buffer) && "a double in at most 24 characters");
  std::string text(buffer, static_cast<std::size_t>(length));
  for (char& c : text) c = c == '.' ? decimalSeparator : c;
  return text;
}

std::string FormatShortest(double value, char decimalSeparator) {
  std::string text;
  AppendShortest(text, value, decimalSeparator);
  return text;
}

std::optional<std::int64_t> ParseFixedUnits(std::string_view text, int decimals, char decimalSeparator) {
  assert(decimals >= 0 && decimals <= 6 && "a few decimals");
  const std::size_t whole = DigitRun(text);
  if (whole == 0) return std::nullopt;
  std::string_view fraction;
  if (whole < text.size()) {
    if (text[whole] != decimalSeparator) return std::nullopt;
    fraction = text.substr(whole + 1);
    if (fraction.empty() || DigitRun(fraction) != fraction.size()) return std::nullopt;
  }
  if (static_cast<int>(fraction.size()) > decimals || whole + decimals > 15) return std::nullopt;
  std::int64_t units = 0;
  for (char c : text.substr(0, whole)) units = units * 10 + (c - '0');
  for (int i = 0; i < decimals; ++i) {
    units = units * 10 + (i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0);
  }
  return units;
}

std::optional<double> ParseDecimal(std::string_view text, char decimalSeparator) {
  // sign? digits (separator digits)? (e sign? digits)?
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t whole = DigitRun(text.substr(i));
  i += whole;
  std::size_t fraction = 0;
  if (i < text.size() && text[i] == decimalSeparator) {
    fraction = DigitRun(text.substr(i + 1));
    if (fraction == 0) return std::nullopt;
    i += 1 + fraction;
  }
  if (whole == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t exponent = DigitRun(text.substr(i));
    if (exponent == 0 || exponent > 4) return std::nullopt;
    i += exponent;
  }
  if (i != text.size() || text.size() > 40) return std::nullopt;
  std::string c(text);
  for (char& ch : c) {
    if (ch == decimalSeparator) ch = '.';
  }
  return ReadDouble(c);
}

std::optional<double> ParseTypedNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string point(text);
  std::replace(point.begin(), point.end(), ',', '.');
  return ParseDecimal(point, '.');
}

std::vector<std::string_view> SplitFields(std::string_view line, char fieldSeparator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(fieldSeparator, start);
    if (end == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace velmora
