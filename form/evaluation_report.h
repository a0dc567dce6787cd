#pragma once
// The station's evaluation as a lab report takes it: as a text to copy
// (the table's lines, a blank line and the result lines, as
// `velmora-export --evaluate` prints them) and as a CSV file with the
// conventions of the measurement record in the evaluation's language
// (text/csv_dialect.h; German: semicolons, decimal commas, the byte-order
// mark; a field holding the separator quoted): the evaluation's name,
// the table with the ranges, values and sigmas as numbers that read back
// exactly, the result lines, and the settings of each scan it used as its
// record names them.

#include <string>

#include "form/evaluation_page.h"

namespace velmora::form {

// Empty where the scans do not fit the evaluation.
std::string EvaluationReportText(const EvaluationPage& page);
std::string EvaluationReportCsv(const EvaluationPage& page);

}  // namespace velmora::form
