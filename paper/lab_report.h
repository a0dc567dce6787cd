#pragma once
// The student's lab report, as a paper (paper/document.h) that every view
// prints alike:
//
//  - the head: the evaluation's title, the students' names, their class or
//    group and the date as typed, the program's name and version;
//  - the apparatus: a row per scan with anode, crystal, voltage, current,
//    filter or absorber, the scanned range and step, gate time and dead
//    time, and below it where each scan came from (simulated with its
//    seed, or measured with its source file);
//  - the measured scans' chart and the evaluation's chart, drawn by the
//    core's renderer at ratio 3 (288 dpi at the chart's layout size), the
//    drawings the station shows;
//  - the evaluation's table (each scan, what the row is, its range, its
//    value with sigma), the result lines (result with uncertainty, the
//    literature value, chi^2/ndf) and how the result follows from the
//    measurement, with its formula;
//  - an appendix with each scan's rows: x with its grid's decimals, N, the
//    gate, R and sigma rounded to two significant digits of sigma, all in
//    the language's number format.
//
// The report of the measurements alone (the station without an evaluation)
// has the head, the apparatus, the chart and the appendix.
//
// The head's names, group and date are the user's: they go onto the paper
// and nowhere else (never into a link or a record).

#include <string>

#include "form/evaluation_page.h"
#include "form/scan_session.h"
#include "paper/document.h"

namespace velmora::paper {

struct ReportHead {
  std::string names;
  std::string group;
  std::string date;

  friend bool operator==(const ReportHead&, const ReportHead&) = default;
};

// The program's name and version as the report's head prints them.
std::string ProgramNameAndVersion();

// The report of the evaluation as it stands: its scans, ranges and result.
// Without a report (the scans do not fit) it says why where the result
// would be.
Document EvaluationReportDocument(const form::EvaluationPage& page, const ReportHead& head);

// The report of the session's scans that have ended, counted or imported
// (no transmissions), with the station's chart of them.
Document MeasurementsReportDocument(const form::ScanSession& session, const ReportHead& head);

// A scan's rate and sigma as the appendix prints them: sigma to two
// significant digits, R to the same place, e.g. 1760,8 ± 18,77 as "1761"
// and "19"; 0 counts as "0" and "0".
struct RateTexts {
  std::string rate;
  std::string sigma;
};
RateTexts RoundedRate(double rate, double sigma, Language language);

// The head kept between sessions as one small text file beside the
// station's stored scans: three lines, names, group and date, in UTF-8.
inline constexpr std::string_view kReportHeadFileName = "protokollkopf.txt";
std::string ReportHeadText(const ReportHead& head);
ReportHead ReportHeadOfText(std::string_view text);

}  // namespace velmora::paper
