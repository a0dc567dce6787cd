#include "engine/csv_table.h"

namespace velmora {

std::string CsvTable(const SweepResult& r) {
  return std::string(kCsvHeader) + "\n" + CsvRows(r, DialectOf(Language::English));
}

std::string CsvRows(const SweepResult& r, const CsvDialect& dialect) {
  std::string out;
  out.reserve(160 * r.StepCount());
  const char column = dialect.fieldSeparator;
  for (int k = 1; k < r.pointCount; ++k) {
    const StepValues& s = r.steps[k];
    out += std::to_string(k);
    out += column;
    for (double v : {s.axisValue, s.wavelengthPm, s.spectrum, s.transmission, s.filtered}) {
      AppendShortest(out, v, dialect.decimalSeparator);
      out += column;
    }
    out += std::to_string(r.spectrumCurve[k].x) + column + std::to_string(r.spectrumCurve[k].y) + column +
           std::to_string(r.filterCurve[k].y) + column + std::to_string(r.filteredCurve[k].y) + '\n';
  }
  return out;
}

}  // namespace velmora
