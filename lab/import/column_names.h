#pragma once
// What a column's heading says it holds: "b [°]", "2*theta/°",
// "U[kV]", "Rate[Hz]", "R_0 / 1/s", "R(35kV)/Imp/s", "Zählrate", "N".
// The unit is the part in brackets, after " / " or after the first "/".

#include <optional>
#include <string>
#include <string_view>

#include "lab/import/imported_file.h"

namespace velmora {

// The unit a heading names, as written, or "".
std::string UnitOfHeading(std::string_view heading);

// The x quantity a heading names, if it names one: the counter's angle
// (2θ, 2*theta, Zählrohrwinkel, ...), the tube voltage (U in kV) or the
// crystal's angle (β, θ, &b, Winkel, a unit of degrees).
std::optional<ImportedX> XOfHeading(std::string_view heading);

// The y quantity a heading names, if it names one: a rate (a unit per
// second, Hz, "Rate") or counts ("Imp", "N", "Counts").
std::optional<ImportedY> YOfHeading(std::string_view heading);

// A tube voltage a heading names with its column, "R(35kV)": 35.
std::optional<double> VoltageInHeading(std::string_view heading);

// The headings of a header line for `columns` columns: split at the
// rows' separator, at a tab, semicolon or comma, or at blanks with a unit
// in brackets kept with its name ("b [°] n [1/s]"); none where no split
// gives that many.
std::optional<std::vector<std::string>> SplitHeadings(std::string_view line, char rowSeparator, int columns);

}  // namespace velmora
