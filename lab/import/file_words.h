#pragma once
// The words by which the readers know the columns and settings of other
// programs' files: German and English, as those programs and the labs
// write them, in lower case (file_text.h's LowerCase). They are parts of
// file formats, not texts for the user, and stay the same in every
// language of the program.

#include <array>
#include <string_view>

namespace velmora::file_words {

// A counter's angle 2β: "2θ", "2*theta", "Zählrohrwinkel", ...
inline constexpr std::array<std::string_view, 16> kCounterAngle = {
    "2θ",    "2ϑ",     "2β",  "2theta",         "2*theta",  "2 theta",   "2*θ",     "2*ϑ",
    "2beta", "2*beta", "2&b", "zählrohrwinkel", "zählrohr", "zaehlrohr", "counter", "z\uFFFDhlrohr",
};
// The crystal's angle β.
inline constexpr std::array<std::string_view, 10> kCrystalAngle = {
    "β", "beta", "&b", "θ", "ϑ", "theta", "winkel", "angle", "kristall", "bragg",
};
// The tube voltage.
inline constexpr std::array<std::string_view, 4> kVoltage = {"spannung", "voltage", "röhrenspannung", "anodenspannung"};
// A rate's units and names.
inline constexpr std::array<std::string_view, 8> kRateUnits = {"1/s", "/s", "hz", "s^-1", "s-1", "cps", "imp/s", "s⁻¹"};
inline constexpr std::array<std::string_view, 4> kRateNames = {"rate", "zählrate", "z\uFFFDhlrate", "intensit"};
// Counts in a gate.
inline constexpr std::array<std::string_view, 5> kCountNames = {"imp", "counts", "zähl", "z\uFFFDhl", "anzahl"};

// The lab's report page: its title, the settings line's keys and the
// table's column headings.
inline constexpr std::string_view kReportTitle = "messprotokoll";
inline constexpr std::string_view kReportVoltage = "spannung";
inline constexpr std::string_view kReportCurrent = "strom";
inline constexpr std::string_view kReportRange = "scanbereich";
inline constexpr std::string_view kReportStep = "schrittweite";
inline constexpr std::string_view kReportGate = "messzeit";
inline constexpr std::string_view kReportAngleColumn = "winkel";
inline constexpr std::string_view kReportVoltageColumn = "spannung";
inline constexpr std::string_view kReportRateColumn = "rate";
// The months as its heading abbreviates them ("Di, 20. Dez 2016"), from
// January; March also as "Mrz".
inline constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mär", "apr", "mai", "jun",
                                                             "jul", "aug", "sep", "okt", "nov", "dez"};
inline constexpr std::string_view kMarchShort = "mrz";

}  // namespace velmora::file_words
