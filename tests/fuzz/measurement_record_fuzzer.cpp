// libFuzzer target: the measurement record's reader, on any bytes. It must
// read a record or refuse the text with a line that names the file; a
// record it reads must write back to a text that reads as the same record
// and writes to the same text again.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "lab/measurement_record.h"
#include "lab/record_evaluation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using velmora::ReadMeasurementRecord;
  using velmora::WriteMeasurementRecord;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = ReadMeasurementRecord(text, "fuzz.csv");
  if (!read) {
    if (read.Error().rfind("fuzz.csv", 0) != 0) std::abort();
    return 0;
  }
  const std::string written = WriteMeasurementRecord(read.Value());
  const auto again = ReadMeasurementRecord(written, "fuzz.csv");
  if (!again || !(again.Value() == read.Value())) std::abort();
  if (WriteMeasurementRecord(again.Value()) != written) std::abort();

  using namespace velmora;
  const NamedScan scan{"fuzz.csv", RowsOfRecord(read.Value())};
  const NamedScan scans[] = {scan, scan};
  for (EvaluationKind kind :
       {EvaluationKind::DuaneHunt, EvaluationKind::Isochromat, EvaluationKind::MoseleyLines,
        EvaluationKind::MoseleyEdges, EvaluationKind::LatticeSpacing, EvaluationKind::AbsorptionLaw}) {
    const auto report =
        EvaluateScans(kind, std::span(scans).first(kind == EvaluationKind::MoseleyEdges ? 2 : 1), {}, Language::German);
    if (!report && report.Error().rfind("fuzz.csv", 0) != 0) std::abort();
  }
  return 0;
}
