#include "engine/csv_table.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {
namespace {

// The shortest text that reads back to the same double: a spreadsheet
// shows 0.2 where 17 digits would show 0.20000000000000001, and nothing is
// lost. The fewest significant digits (at most 17 are ever needed) whose
// %g text reads back to the very same double. Written with printf rather
// than std::to_chars, whose shortest form the WebAssembly build's C++
// library lacks: both builds must write the same text. The tool sets no
// locale, so the decimal separator is a point.
//
// Fifteen digits come first: %g drops trailing zeros, and a double whose
// shortest text has k <= 15 digits lies within half a unit of its last
// place (1.1e-16 relative) of that text, far closer than half a step of
// fifteen digits (at least 5e-16 relative), so %.15g prints exactly that
// shortest text. Only the doubles that need more try 16 and 17.
void AppendValue(std::string& out, double v, const CsvSeparators& separators) {
  char buffer[40];
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
    if (std::strtod(buffer, nullptr) == v) break;
  }
  for (const char* c = buffer; *c != '\0'; ++c) out += *c == '.' ? separators.decimal : *c;
  out += separators.column;
}

}  // namespace

std::string CsvTable(const SweepResult& r) { return std::string(kCsvHeader) + "\n" + CsvRows(r, CsvSeparators{}); }

std::string CsvRows(const SweepResult& r, const CsvSeparators& separators) {
  std::string out;
  out.reserve(160 * r.StepCount());
  const char column = separators.column;
  for (int k = 1; k < r.pointCount; ++k) {
    const StepValues& s = r.steps[k];
    out += std::to_string(k);
    out += column;
    for (double v : {s.axisValue, s.wavelengthPm, s.spectrum, s.transmission, s.filtered}) {
      AppendValue(out, v, separators);
    }
    out += std::to_string(r.spectrumCurve[k].x) + column + std::to_string(r.spectrumCurve[k].y) + column +
           std::to_string(r.filterCurve[k].y) + column + std::to_string(r.filteredCurve[k].y) + '\n';
  }
  return out;
}

}  // namespace velmora
