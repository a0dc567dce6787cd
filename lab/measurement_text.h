#pragma once
// Measured values as a lab report prints them, e.g.
//   (6,63 ± 0,04)·10⁻³⁴ J·s    (14,3 ± 0,2) eV    1,6 ± 0,1
//
// Rounding rule: the uncertainty keeps two significant digits when they
// begin with 1 or 2 and one otherwise (0,14 and 0,25 but 0,4 and 3), so
// that its rounding changes it by at most some 20 %; the value is rounded
// to the uncertainty's last digit. Where rounding to one digit carries into
// a new leading 1 (0,95 to 1,0) the result is written with the two digits
// a leading 1 keeps. Ties are rounded away from zero, on the number's
// decimal form of 15 significant digits (so 0,95 stored as
// 0,94999999999999996 is the tie it was written as).
//
// Power of ten: none while the leading digit of the value (or of the
// uncertainty, if larger) lies between 10⁻² and 10³, e.g. 0,0123 or 1234;
// otherwise ·10ⁿ with n that digit's power, and the mantissa between 1 and
// 10. Negative numbers carry a minus sign (U+2212); a value that rounds to
// zero none.

#include <string>
#include <string_view>

#include "text/language.h"

namespace velmora {

// value ± sigma (sigma > 0) with the unit after it ("" for none; a unit
// that begins with a degree sign follows without a space).
std::string FormatMeasurement(double value, double sigma, std::string_view unit, Language language);

// A reference value rounded to `significantDigits`, with the same power of
// ten rule, e.g. 6,626·10⁻³⁴ J·s.
std::string FormatReference(double value, int significantDigits, std::string_view unit, Language language);

// |fraction| as a percentage, with one decimal below 10 % and none from
// there on, e.g. 0,1 % or 12 %.
std::string FormatPercent(double fraction, Language language);

// A plain number with `decimals` digits after the separator (ties away from
// zero), e.g. 4,2 for a chi^2.
std::string FormatDecimals(double value, int decimals, Language language);

}  // namespace velmora
