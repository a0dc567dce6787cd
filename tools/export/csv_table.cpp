#include "tools/export/csv_table.h"

#include <charconv>

namespace velmora {
namespace {

// The shortest text that reads back to the same double: a spreadsheet
// shows 0.2 where 17 digits would show 0.20000000000000001, and nothing is
// lost. std::to_chars writes no locale's decimal comma.
void AppendValue(std::string& out, double v) {
  char buffer[32];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, written.ptr);
  out += ',';
}

}  // namespace

std::string CsvTable(const SweepResult& r) {
  std::string out = "step,axis_value,wavelength_pm,spectrum,transmission,filtered,px,spectrum_py,filter_py,filtered_py\n";
  out.reserve(out.size() + 160 * r.StepCount());
  for (int k = 1; k < r.pointCount; ++k) {
    const StepValues& s = r.steps[k];
    out += std::to_string(k);
    out += ',';
    for (double v : {s.axisValue, s.wavelengthPm, s.spectrum, s.transmission, s.filtered}) AppendValue(out, v);
    out += std::to_string(r.spectrumCurve[k].x) + ',' + std::to_string(r.spectrumCurve[k].y) + ',' +
           std::to_string(r.filterCurve[k].y) + ',' + std::to_string(r.filteredCurve[k].y) + '\n';
  }
  return out;
}

}  // namespace velmora
