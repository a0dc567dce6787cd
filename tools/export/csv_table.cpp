#include "tools/export/csv_table.h"

#include <cstdio>

namespace velmora {
namespace {

void AppendValue(std::string& out, double v) {
  char buffer[40];
  // '#' keeps the decimal point and the trailing zeros.
  std::snprintf(buffer, sizeof buffer, "%#.17g,", v);
  out += buffer;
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
