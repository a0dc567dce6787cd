#pragma once
// A sample of evaluations of measurement records for the checks that two
// builds (hardware and software extended format, native and WebAssembly)
// print the same result texts: each evaluation once, counted scans written
// as records and read back as files are, in both languages.

#include <string>
#include <vector>

#include "lab/counting_model.h"
#include "lab/measurement_record.h"
#include "lab/record_evaluation.h"
#include "tests/support/scan_sample.h"

namespace velmora::test {

struct EvaluationSample {
  const char* name;
  EvaluationKind kind;
  std::vector<SampleScan> scans;
  Language language;
};

inline std::vector<EvaluationSample> EvaluationSamples() {
  const auto apparatus = [](Anode anode, int kilovolts) {
    ControlState state;
    state.anode = anode;
    state.voltagePosition = 10 * kilovolts;
    state.currentPosition = 50;  // 1 mA
    return state;
  };
  const auto withFoil = [](ControlState state, FilterMaterial material) {
    state.filterOn = true;
    state.material = material;
    state.thicknessPosition = 10;
    return state;
  };
  const auto angles = [](double from, double to, std::uint32_t seed) {
    return ScanSettings{.from = from, .to = to, .step = 0.1, .gateTimeS = 5, .seed = seed};
  };
  std::vector<EvaluationSample> samples;

  EvaluationSample duaneHunt{"duane-hunt", EvaluationKind::DuaneHunt, {}, Language::German};
  for (int kilovolts : {20, 23, 26, 29, 32}) {
    duaneHunt.scans.push_back(
        {"mo.csv", apparatus(Anode::Molybdenum, kilovolts), angles(3, 12, 100u + kilovolts), Language::German});
  }
  samples.push_back(duaneHunt);

  samples.push_back(
      {"isochromat",
       EvaluationKind::Isochromat,
       {{"iso.csv",
         apparatus(Anode::Molybdenum, 35),
         {.kind = ScanKind::Voltage, .from = 15, .to = 50, .step = 0.5, .angleDegrees = 7, .gateTimeS = 5, .seed = 7},
         Language::English}},
       Language::English});

  EvaluationSample lines{"moseley-lines", EvaluationKind::MoseleyLines, {}, Language::English};
  std::uint32_t seed = 20;
  for (Anode anode : {Anode::Iron, Anode::Copper, Anode::Molybdenum, Anode::Rhodium, Anode::Silver}) {
    lines.scans.push_back({"anode.csv", apparatus(anode, 35), angles(3, 36.9, ++seed), Language::German});
  }
  samples.push_back(lines);

  EvaluationSample edges{"moseley-edges", EvaluationKind::MoseleyEdges, {}, Language::German};
  const ControlState mo = apparatus(Anode::Molybdenum, 35);
  edges.scans.push_back({"open.csv", mo, angles(3, 25, 30), Language::English});
  for (FilterMaterial foil :
       {FilterMaterial::Nickel, FilterMaterial::Copper, FilterMaterial::Zirconium, FilterMaterial::Molybdenum}) {
    edges.scans.push_back({"foil.csv", withFoil(mo, foil), angles(3, 25, ++seed), Language::German});
  }
  samples.push_back(edges);

  samples.push_back({"lattice",
                     EvaluationKind::LatticeSpacing,
                     {{"mo.csv", mo, angles(3, 36.9, 40), Language::English}},
                     Language::German});

  samples.push_back({"absorption",
                     EvaluationKind::AbsorptionLaw,
                     {{"cu.csv",
                       withFoil(mo, FilterMaterial::Copper),
                       {.kind = ScanKind::Thickness,
                        .from = 0,
                        .to = 0.1,
                        .step = 0.005,
                        .angleDegrees = 10.15,
                        .gateTimeS = 5,
                        .seed = 50},
                       Language::German}},
                     Language::English});
  return samples;
}

// The sample's scans counted, written as records and read back.
inline std::vector<NamedScan> SampleRecords(const EvaluationSample& sample) {
  std::vector<NamedScan> scans;
  for (const SampleScan& s : sample.scans) {
    const Scan scan = CheckScan(s.state, s.settings).Value();
    const std::string text = WriteMeasurementRecord({scan, "2025-03-14", MeasureScan(scan), s.language});
    scans.push_back({s.name, RowsOfRecord(ReadMeasurementRecord(text, s.name).Value())});
  }
  return scans;
}

// The rows' lines and the result lines, or the refusal.
inline std::vector<std::string> SampleEvaluationLines(const EvaluationSample& sample) {
  const Result<EvaluationReport> report = EvaluateScans(sample.kind, SampleRecords(sample), {}, sample.language);
  if (!report) return {report.Error()};
  std::vector<std::string> lines;
  for (const EvaluationRow& row : report.Value().rows) lines.push_back(row.line);
  for (const std::string& line : report.Value().resultLines) lines.push_back(line);
  return lines;
}

}  // namespace velmora::test
