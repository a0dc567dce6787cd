#pragma once
// The number texts of the window's boxes, with the decimal separator as a
// parameter (a comma on German systems, a point under the C locale).

#include <string>

#include "base/numerics.h"

namespace velmora {

// General format: the shortest text with up to 15 significant digits,
// e.g. 35, 0.05, 35.45. No exponent for the magnitudes the program shows.
std::string FormatGeneral(Extended value, char decimalSeparator);

// Fixed format with one digit after the separator, rounded to at most
// `precision` significant digits (precision 5 for every box of the window),
// e.g. 236.3, -1.7. Ties are rounded to even.
std::string FormatFixed1(Extended value, char decimalSeparator, int precision = 5);

}  // namespace velmora
