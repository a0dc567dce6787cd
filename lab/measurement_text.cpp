#include "lab/measurement_text.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {
namespace {

// A decimal number: digits[k] stands at the power lead - k.
struct Decimal {
  bool negative = false;
  std::string digits = "0";
  int lead = 0;

  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
  char DigitAt(int power) const {
    const int k = lead - power;
    return k >= 0 && k < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(k)] : '0';
  }
};

// The 15 significant digits of a double: every decimal of up to 15 digits
// reads back as it was written. The C libraries convert exactly and round
// correctly, so both builds see the same digits.
Decimal ToDecimal(double value) {
  assert(std::isfinite(value) && "a finite number");
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);  // e.g. -6.62606957000000e-34
  Decimal d;
  const char* p = buffer;
  if (*p == '-') d.negative = true, ++p;
  d.digits.assign(1, *p++);
  ++p;  // the point
  while (*p >= '0' && *p <= '9') d.digits += *p++;
  assert(*p == 'e' && "the exponent form");
  d.lead = std::atoi(p + 1);
  return d;
}

// Rounded to the power `place` (the last kept digit's), ties away from zero.
Decimal RoundAt(const Decimal& d, int place) {
  Decimal r;
  r.negative = d.negative;
  const int keep = d.lead - place + 1;
  if (keep < 0 || d.IsZero()) {
    r.lead = place;
    return r;  // below half a unit of the place: zero
  }
  std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
  kept.resize(static_cast<std::size_t>(keep), '0');
  r.lead = d.lead;
  if (d.DigitAt(place - 1) >= '5') {
    int k = keep - 1;
    while (k >= 0 && kept[static_cast<std::size_t>(k)] == '9') kept[static_cast<std::size_t>(k--)] = '0';
    if (k >= 0) {
      ++kept[static_cast<std::size_t>(k)];
    } else {
      kept.insert(kept.begin(), '1');
      ++r.lead;
    }
  }
  if (kept.empty()) {
    r.lead = place;
    return r;
  }
  r.digits = kept;
  return r;
}

// The digits from the larger of the leading power and `integerPower` down
// to `place`, with the separator after the digit at `integerPower`.
std::string Render(const Decimal& d, int place, int integerPower, char separator) {
  std::string text;
  const int top = d.IsZero() || d.lead < integerPower ? integerPower : d.lead;
  for (int power = top; power >= integerPower; --power) text += d.DigitAt(power);
  if (place < integerPower) {
    text += separator;
    for (int power = integerPower - 1; power >= place; --power) text += d.DigitAt(power);
  }
  if (d.negative && !d.IsZero()) text.insert(0, "\u2212");
  return text;
}

// The power of ten a number is written with: 0 while the leading digit lies
// between 10^-2 and 10^3.
int DisplayExponent(int leadingPower) { return leadingPower >= 4 || leadingPower <= -3 ? leadingPower : 0; }

std::string Superscript(int n) {
  static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  const std::string plain = std::to_string(n);
  std::string text;
  for (char c : plain) text += c == '-' ? "⁻" : kDigits[c - '0'];
  return text;
}

std::string PowerOfTen(int n) { return n == 0 ? "" : "·10" + Superscript(n); }

std::string WithUnit(std::string number, std::string_view unit) {
  if (unit.empty()) return number;
  if (unit.starts_with("°")) return number + std::string(unit);
  return number + " " + std::string(unit);
}

}  // namespace

std::string FormatMeasurement(double value, double sigma, std::string_view unit, Language language) {
  assert(sigma > 0 && std::isfinite(sigma) && "a positive uncertainty");
  const char separator = DecimalSeparator(language);
  const Decimal s = ToDecimal(sigma);
  const Decimal twoDigits = RoundAt(s, s.lead - 1);
  Decimal roundedSigma = twoDigits;
  int place = twoDigits.lead - 1;
  if (twoDigits.digits[0] >= '3') {
    roundedSigma = RoundAt(s, s.lead);
    // A carry into a new leading 1 (0,95 to 1,0) keeps the second digit.
    place = roundedSigma.lead > s.lead ? roundedSigma.lead - 1 : roundedSigma.lead;
  }
  const Decimal roundedValue = RoundAt(ToDecimal(value), place);
  const int leading =
      roundedValue.IsZero() || roundedSigma.lead > roundedValue.lead ? roundedSigma.lead : roundedValue.lead;
  const int n = DisplayExponent(leading);
  const std::string pair =
      Render(roundedValue, place, n, separator) + " ± " + Render(roundedSigma, place, n, separator);
  if (n == 0 && unit.empty()) return pair;
  return WithUnit("(" + pair + ")" + PowerOfTen(n), unit);
}

std::string FormatReference(double value, int significantDigits, std::string_view unit, Language language) {
  assert(significantDigits >= 1 && "at least one digit");
  const Decimal d = ToDecimal(value);
  const Decimal rounded = RoundAt(d, d.lead - significantDigits + 1);
  // After a carry (9,9996 to 10,00) the digits start one place higher.
  const int place = rounded.lead - significantDigits + 1;
  const int n = DisplayExponent(rounded.lead);
  return WithUnit(Render(rounded, place, n, DecimalSeparator(language)) + PowerOfTen(n), unit);
}

std::string FormatPercent(double fraction, Language language) {
  const double percent = std::fabs(fraction) * 100;
  const Decimal d = ToDecimal(percent);
  Decimal rounded = RoundAt(d, -1);
  int place = -1;
  if (!rounded.IsZero() && rounded.lead >= 1) {
    place = 0;
    rounded = RoundAt(d, 0);
  }
  return Render(rounded, place, 0, DecimalSeparator(language)) + " %";
}

std::string FormatDecimals(double value, int decimals, Language language) {
  assert(decimals >= 0 && "a count of decimals");
  return Render(RoundAt(ToDecimal(value), -decimals), -decimals, 0, DecimalSeparator(language));
}

}  // namespace velmora
