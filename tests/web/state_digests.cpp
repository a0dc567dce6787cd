// The every-state sample of tests/robustness/state_space.h, reduced to one
// line of digests per sweep state. The same source is built natively and
// with emscripten; tests/web/compare_builds.py runs both and compares their
// lines, so any state in which the WebAssembly build computes other numbers,
// other CSV text or other diagram bytes than the native build is found.
//
//   velmora-state-digests [--anode N] [--every K]   one line for every K-th
//       state (kSampleEvery by default; of anode N only):
//       <index> <state> values=<digest of every number and text of the
//       sweep's result; see ValuesDigest>
//       csv=<digest of the CSV text, for every kCsvEvery-th state; "-"
//       for the others>
//       diagrams=<digest of the 8 digests of the diagrams, one per drawing
//       setting of AllDrawingSettings, in its order; see DiagramDigest>
//     It fails (exit code 3) when the states listed leave out a value that
//     a control takes in the states of the anodes asked for.
//   velmora-state-digests --state I [--rows K]   the full data of state I:
//       the CSV text, then per drawing setting a line with the digest of
//       all the diagram's bytes, and for setting K its rows in hex
//   velmora-state-digests --scans   one line per counting scan of
//       tests/support/scan_sample.h:
//       scan <index> <name> expected=<digest of the expected rows' doubles>
//       record=<digest of the measurement record's bytes>
//       chart=<digest of the station's chart of the scan, linear then
//       logarithmic, and of its marks over the diagram>
//   velmora-state-digests --scan I   the measurement record of scan I
//   velmora-state-digests --evaluations   the lines of every evaluation of
//       tests/support/evaluation_sample.h, each as
//       evaluation <name> <row or result line>
//   velmora-state-digests --ratios   one line per picture drawn for a
//       device pixel ratio above 1 (render/scaled_diagram.h,
//       render/scan_chart.h), whose letters, arrowheads and marks the
//       rasteriser of the embedded fonts draws in single precision:
//       ratio <index> <what> <width>x<height> <digest of all its bytes>
//       for the diagram of every named state (tests/support/named_states.h)
//       at ratios 2 and 1.5 in both languages, with the marks of a scan over
//       it, the station's chart of every sample scan at ratio 2, linear
//       and logarithmic, and the result chart of every sample evaluation
//       (tests/support/evaluation_sample.h) at ratio 2
//   velmora-state-digests --ratio-rows I   the rows of picture I of
//       --ratios in hex
//
// State indices run over all anodes in the order of kAnodes, so that they
// are the same with and without --anode.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/bit_cast.h"
#include "engine/csv_table.h"
#include "engine/spectrum.h"
#include "form/evaluation_chart.h"
#include "form/evaluation_page.h"
#include "form/scan_session.h"
#include "form/station_chart.h"
#include "lab/counting_model.h"
#include "lab/measurement_record.h"
#include "render/axis_background.h"
#include "render/diagram.h"
#include "render/scaled_diagram.h"
#include "tests/robustness/state_space.h"
#include "tests/support/evaluation_sample.h"
#include "tests/support/import_sample.h"
#include "tests/support/named_states.h"
#include "tests/support/scan_sample.h"
#include "tests/web/digest.h"

namespace velmora {
namespace {

using test::Digest;
using test::DigestOf;
using test::DrawingSetting;
using test::Hasher;

// Which states are listed, and so compared between the builds: every
// kSampleEvery-th by its index. That the two extended-precision arithmetics
// (the x87 unit's and SoftExtended, which the WebAssembly build runs) agree
// on every sweep state is shown natively by tests/portability; what this
// comparison adds, the WebAssembly compiler and C library, the drawing and
// the texts, takes the same code paths in a sample. The stride shares no
// factor with the lengths of the loops of ForEachSweepState, so every
// anode, crystal, axis setting, foil, switch setting and slider setting
// comes in the sample, each in every drawing setting; main() checks that it
// does. --every 1 lists every state.
constexpr long kSampleEvery = 7;

// The CSV text is a function of the result's numbers, which every listed
// state compares bit for bit; its formatting (printf and strtod of each
// build's C library) is compared on every kCsvEvery-th state, as writing
// the text costs more than the sweep: in the sample, on every state.
constexpr long kCsvEvery = 7;

// The values of the controls that ForEachSweepState varies, as (control,
// value) pairs, the control by its place in kVariedControls, for the check
// that a sample holds every one.
constexpr const char* kVariedControls[] = {"anode", "crystal", "axis and scale", "material", "x10", "alu2", "sliders"};
using ControlValue = std::pair<int, long>;
std::vector<ControlValue> ControlValues(const ControlState& s) {
  return {{0, static_cast<long>(s.anode)},
          {1, static_cast<long>(s.crystal)},
          {2, 10 * static_cast<long>(s.axis) + s.energyScale},
          {3, static_cast<long>(s.material)},
          {4, s.thicknessTimes10 ? 1 : 0},
          {5, s.plusTwoMmAluminium ? 1 : 0},
          {6, 1000000L * s.voltagePosition + 1000L * s.currentPosition + s.thicknessPosition}};
}

std::string Describe(const ControlState& s) {
  char text[160];
  std::snprintf(text, sizeof text, "anode=%d crystal=%d axis=%d scale=%d material=%d x10=%d alu2=%d sliders=%d/%d/%d",
                static_cast<int>(s.anode), static_cast<int>(s.crystal), static_cast<int>(s.axis), s.energyScale,
                static_cast<int>(s.material), s.thicknessTimes10 ? 1 : 0, s.plusTwoMmAluminium ? 1 : 0,
                s.voltagePosition, s.currentPosition, s.thicknessPosition);
  return text;
}

ControlState Shown(const ControlState& state, const DrawingSetting& setting) {
  ControlState shown = state;
  shown.filterOn = setting.filterOn;
  shown.curves = setting.curves;
  return shown;
}

// Everything a composed diagram depends on, as TraceSelectedCurves and
// DrawAxisBackground document: axis mode, energy scale, point count, filter
// switch, curve choice and the points of the curves these select. Many
// states share a drawing (with the filter off the foil does not matter, for
// one); each distinct drawing is composed and hashed once per run.
Digest DrawingInputs(const SweepResult& r, const DrawingSetting& d) {
  Hasher hash;
  const std::int32_t header[] = {static_cast<std::int32_t>(r.axis), r.energyScale, r.pointCount, d.filterOn ? 1 : 0,
                                 static_cast<std::int32_t>(d.curves)};
  hash.Update(std::span(reinterpret_cast<const std::uint8_t*>(header), sizeof header));
  const auto add = [&](const CurvePoints& curve) {
    hash.Update(std::span(reinterpret_cast<const std::uint8_t*>(&curve[1]),
                          sizeof(PlotPoint) * static_cast<std::size_t>(r.pointCount - 1)));
  };
  add(r.spectrumCurve);
  if (d.filterOn) {
    add(r.filterCurve);
    add(r.filteredCurve);
  }
  return hash.Finish();
}

void AddNumber(Hasher& hash, std::uint32_t value) {
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                 static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  hash.Update(bytes);
}

void AddDouble(Hasher& hash, double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  AddNumber(hash, static_cast<std::uint32_t>(bits));
  AddNumber(hash, static_cast<std::uint32_t>(bits >> 32));
}

void AddText(Hasher& hash, const std::string& text) {
  AddNumber(hash, static_cast<std::uint32_t>(text.size()));
  hash.Update(text);
}

// Every number of the result that the CSV text, the boxes and the diagram
// are made from, by its bits: the point count, the scalars, the two box
// texts, and for each stored step its values and the rows and column of its
// curves' points.
Digest ValuesDigest(const SweepResult& r) {
  Hasher hash;
  AddNumber(hash, static_cast<std::uint32_t>(r.pointCount));
  for (double v : {r.zoomFactor, r.tubeVoltageV, r.cutoffWavelengthPm}) AddDouble(hash, v);
  AddText(hash, r.voltageText);
  AddText(hash, r.thicknessText);
  for (int k = 1; k < r.pointCount; ++k) {
    const StepValues& s = r.steps[k];
    for (double v : {s.axisValue, s.wavelengthPm, s.spectrum, s.transmission, s.filtered}) AddDouble(hash, v);
    for (const CurvePoints* curve : {&r.spectrumCurve, &r.filterCurve, &r.filteredCurve}) {
      AddNumber(hash, static_cast<std::uint32_t>((*curve)[k].x));
      AddNumber(hash, static_cast<std::uint32_t>((*curve)[k].y));
    }
  }
  return hash.Finish();
}

std::uint64_t Word(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

class DiagramDigests {
 public:
  Digest Of(const ControlState& state, const SweepResult& result) {
    Hasher all;
    for (const DrawingSetting& setting : settings_) {
      const Digest inputs = DrawingInputs(result, setting);
      auto known = digests_.find(inputs);
      if (known == digests_.end()) {
        ComposeDiagram(Shown(state, setting), result, diagram_);
        known = digests_.emplace(inputs, DiagramDigest(result)).first;
      }
      all.Update(known->second);
    }
    return all.Finish();
  }

 private:
  struct Background {
    DiagramBitmap bitmap;
    Digest digest;
  };

  // The digest of diagram_: digest over the digest of all bytes of its
  // background and the runs of bytes where diagram_ differs from that
  // background (offset, length, bytes). These determine every byte of the
  // diagram, and curves cover little of it, so this costs a fraction of
  // hashing all its bytes.
  Digest DiagramDigest(const SweepResult& result) {
    const Background& background = BackgroundOf(result.axis, result.energyScale);
    const std::span<const std::uint8_t> drawn = diagram_.Bytes();
    const std::span<const std::uint8_t> blank = background.bitmap.Bytes();
    Hasher hash;
    hash.Update(background.digest);
    std::size_t i = 0;
    while (i < drawn.size()) {
      // Equal stretches are skipped eight bytes at a time (as two words:
      // WebAssembly calls a library function for memcmp, byte by byte).
      if (i + 8 <= drawn.size() && Word(&drawn[i]) == Word(&blank[i])) {
        i += 8;
        continue;
      }
      if (drawn[i] == blank[i]) {
        ++i;
        continue;
      }
      const std::size_t start = i;
      while (i < drawn.size() && drawn[i] != blank[i]) ++i;
      AddNumber(hash, static_cast<std::uint32_t>(start));
      AddNumber(hash, static_cast<std::uint32_t>(i - start));
      hash.Update(drawn.subspan(start, i - start));
    }
    return hash.Finish();
  }

  const Background& BackgroundOf(AxisMode axis, int energyScale) {
    const int key = 10 * static_cast<int>(axis) + energyScale;
    auto known = backgrounds_.find(key);
    if (known == backgrounds_.end()) {
      Background background;
      DrawAxisBackground(background.bitmap, axis, energyScale);
      background.digest = DigestOf(background.bitmap.Bytes());
      known = backgrounds_.emplace(key, std::move(background)).first;
    }
    return known->second;
  }

  const std::vector<DrawingSetting> settings_ = test::AllDrawingSettings();
  std::map<Digest, Digest> digests_;
  std::map<int, Background> backgrounds_;
  DiagramBitmap diagram_;
};

// The CSV text of the state, then per drawing setting a line
// "diagram <setting> <digest of all its bytes>", followed by its rows in
// hex when `rowsOf` names that setting (its index in AllDrawingSettings).
void PrintFullData(const ControlState& state, int rowsOf) {
  const SweepResult result = ComputeSpectrum(state, ',');
  std::printf("state %s\n", Describe(state).c_str());
  const std::string csv = CsvTable(result);
  std::fwrite(csv.data(), 1, csv.size(), stdout);
  DiagramBitmap diagram;
  const std::vector<DrawingSetting> settings = test::AllDrawingSettings();
  for (int k = 0; k < static_cast<int>(settings.size()); ++k) {
    ComposeDiagram(Shown(state, settings[k]), result, diagram);
    std::printf("diagram %d filter=%d curves=%d %s\n", k, settings[k].filterOn ? 1 : 0,
                static_cast<int>(settings[k].curves), test::Hex(DigestOf(diagram.Bytes())).c_str());
    if (k != rowsOf) continue;
    for (int y = 0; y < diagram.Height(); ++y) {
      std::printf("%s\n", test::Hex(std::span(diagram.Row(y), DiagramBitmap::kBytesPerRow)).c_str());
    }
  }
}

// The measurement record of a sample scan, with a fixed date.
std::string SampleRecord(const test::SampleScan& sample, std::vector<ExpectedRow>& expected) {
  const Scan scan = CheckScan(sample.state, sample.settings).Value();
  expected = ExpectScan(scan);
  return WriteMeasurementRecord({scan, "2025-03-14", DrawCounts(expected, scan.settings.seed), sample.language});
}

// One line per sample scan; with `only` >= 0 the record of that scan alone.
int PrintScans(long only) {
  const std::vector<test::SampleScan> samples = test::SampleScans();
  if (only >= static_cast<long>(samples.size())) return 2;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (only >= 0 && static_cast<long>(i) != only) continue;
    std::vector<ExpectedRow> expected;
    const std::string record = SampleRecord(samples[i], expected);
    if (only >= 0) {
      std::fwrite(record.data(), 1, record.size(), stdout);
      continue;
    }
    Hasher rows;
    for (const ExpectedRow& r : expected) {
      for (double d : {r.x, r.intensity, r.photonRatePerS, r.countRatePerS, r.expectedCounts}) {
        rows.Update(std::span(reinterpret_cast<const std::uint8_t*>(&d), sizeof d));
      }
    }
    Hasher text;
    text.Update(record);
    // The station's chart and marks of the scan alone, as the page draws
    // them.
    form::ScanSession session;
    form::SessionScan shown;
    shown.record = ReadMeasurementRecord(record, "sample").Value();
    shown.expected = expected;
    session.Add(std::move(shown), nullptr);
    Hasher chart;
    for (const bool logarithmic : {false, true})
      chart.Update(DrawScanChart(form::StationChart(session, logarithmic, true)).Bytes());
    for (const ScanMark& m : form::MainDiagramMarks(session)) {
      for (const int v : {m.x, m.y, m.slot})
        chart.Update(std::span(reinterpret_cast<const std::uint8_t*>(&v), sizeof v));
    }
    std::printf("scan %zu %s expected=%s record=%s chart=%s\n", i, samples[i].name, test::Hex(rows.Finish()).c_str(),
                test::Hex(text.Finish()).c_str(), test::Hex(chart.Finish()).c_str());
  }
  return 0;
}

// The rows and result lines of every sample evaluation.
int PrintEvaluations() {
  for (const test::EvaluationSample& sample : test::EvaluationSamples()) {
    for (const std::string& line : test::SampleEvaluationLines(sample)) {
      std::printf("evaluation %s %s\n", sample.name, line.c_str());
    }
  }
  for (const std::string& line : test::ImportSampleLines()) std::printf("evaluation import %s\n", line.c_str());
  return 0;
}

// The pictures of --ratios, each made when asked for: what it shows and
// how to draw it.
struct RatioPicture {
  std::string what;
  std::function<RgbImage()> draw;
};

std::vector<RatioPicture> RatioPictures() {
  std::vector<RatioPicture> pictures;
  // The marks of the first sample scan over every diagram.
  const std::vector<test::SampleScan> samples = test::SampleScans();
  const auto sessionOf = [](const test::SampleScan& sample) {
    std::vector<ExpectedRow> expected;
    const std::string record = SampleRecord(sample, expected);
    auto session = std::make_shared<form::ScanSession>();
    form::SessionScan shown;
    shown.record = ReadMeasurementRecord(record, "sample").Value();
    shown.expected = expected;
    session->Add(std::move(shown), nullptr);
    return session;
  };
  const std::vector<ScanMark> marks = form::MainDiagramMarks(*sessionOf(samples.front()));
  for (const test::NamedState& named : test::NamedStates()) {
    for (const double ratio : {2.0, 1.5}) {
      for (const Language language : {Language::German, Language::English}) {
        char what[120];
        std::snprintf(what, sizeof what, "diagram %s at %g %s", named.name, ratio,
                      language == Language::German ? "de" : "en");
        const ControlState state = named.state;
        pictures.push_back({what, [state, ratio, language, marks] {
                              return DrawDiagram(state, ComputeSpectrum(state, ','), ratio, language, marks);
                            }});
      }
    }
  }
  for (const test::SampleScan& sample : samples) {
    for (const bool logarithmic : {false, true}) {
      const std::string what =
          std::string("chart ") + sample.name + (logarithmic ? " logarithmic" : " linear") + " at 2";
      pictures.push_back({what, [sample, logarithmic, sessionOf] {
                            return DrawScanChart(form::StationChart(*sessionOf(sample), logarithmic, true), 2.0);
                          }});
    }
  }
  // The evaluations' result charts, each from its sample's scans, and the
  // chart of a row's range.
  for (const test::EvaluationSample& sample : test::EvaluationSamples()) {
    const std::string what = std::string("evaluation ") + sample.name + " at 2";
    pictures.push_back({what, [sample] {
                          form::ScanSession session(sample.language);
                          for (const test::SampleScan& scan : sample.scans) {
                            std::vector<ExpectedRow> expected;
                            form::SessionScan shown;
                            shown.record = ReadMeasurementRecord(SampleRecord(scan, expected), scan.name).Value();
                            shown.expected = expected;
                            session.Add(std::move(shown), nullptr);
                          }
                          form::EvaluationPage page(session);
                          page.ChooseKind(sample.kind);
                          return DrawScanChart(form::ResultChartModel(page), 2.0);
                        }});
  }
  return pictures;
}

// One line per picture; with `rowsOf` >= 0 the rows of that picture alone.
int PrintRatioPictures(long rowsOf) {
  const std::vector<RatioPicture> pictures = RatioPictures();
  if (rowsOf >= static_cast<long>(pictures.size())) return 2;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (rowsOf >= 0 && static_cast<long>(i) != rowsOf) continue;
    const RgbImage picture = pictures[i].draw();
    if (rowsOf >= 0) {
      for (int y = 0; y < picture.Height(); ++y)
        std::printf("%s\n",
                    test::Hex(picture.Bytes().subspan(y * picture.BytesPerRow(), picture.BytesPerRow())).c_str());
      continue;
    }
    std::printf("ratio %zu %s %dx%d %s\n", i, pictures[i].what.c_str(), picture.Width(), picture.Height(),
                test::Hex(DigestOf(picture.Bytes())).c_str());
  }
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: velmora-state-digests [--anode 1..6] [--every K] | --state INDEX [--rows SETTING] | --scans | "
               "--scan INDEX | --evaluations | --ratios | --ratio-rows INDEX\n");
  return 2;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  int onlyAnode = 0;
  long every = kSampleEvery;
  long onlyState = -1;
  int rowsOf = -1;
  if (argc == 2 && std::strcmp(argv[1], "--scans") == 0) return PrintScans(-1);
  if (argc == 2 && std::strcmp(argv[1], "--evaluations") == 0) return PrintEvaluations();
  if (argc == 2 && std::strcmp(argv[1], "--ratios") == 0) return PrintRatioPictures(-1);
  if (argc == 3 && std::strcmp(argv[1], "--ratio-rows") == 0) {
    const long picture = std::atol(argv[2]);
    return picture < 0 || PrintRatioPictures(picture) != 0 ? Usage() : 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--scan") == 0) {
    const long scan = std::atol(argv[2]);
    return scan < 0 || PrintScans(scan) != 0 ? Usage() : 0;
  }
  if ((argc == 3 || argc == 5) && std::strcmp(argv[1], "--state") == 0) {
    onlyState = std::atol(argv[2]);
    if (onlyState < 0) return Usage();
    if (argc == 5) {
      if (std::strcmp(argv[3], "--rows") != 0) return Usage();
      rowsOf = std::atoi(argv[4]);
    }
  } else {
    for (int i = 1; i < argc; i += 2) {
      if (i + 1 == argc) return Usage();
      if (std::strcmp(argv[i], "--anode") == 0) {
        onlyAnode = std::atoi(argv[i + 1]);
        if (onlyAnode < 1 || onlyAnode > kAnodeCount) return Usage();
      } else if (std::strcmp(argv[i], "--every") == 0) {
        every = std::atol(argv[i + 1]);
        if (every < 1) return Usage();
      } else {
        return Usage();
      }
    }
  }

  DiagramDigests diagrams;
  std::set<ControlValue> taken, listed;
  long index = 0;
  for (Anode anode : test::kAnodes) {
    test::ForEachSweepState(anode, [&](const ControlState& state) {
      const long current = index++;
      if (onlyState >= 0) {
        if (current == onlyState) PrintFullData(state, rowsOf);
        return;
      }
      if (onlyAnode != 0 && static_cast<int>(anode) != onlyAnode) return;
      for (const auto& value : ControlValues(state)) taken.insert(value);
      if (current % every != 0) return;
      for (const auto& value : ControlValues(state)) listed.insert(value);
      const SweepResult result = ComputeSpectrum(state, ',');
      std::string csv = "-";
      if (current % kCsvEvery == 0) {
        Hasher hash;
        hash.Update(CsvTable(result));
        csv = test::Hex(hash.Finish());
      }
      std::printf("%ld %s values=%s csv=%s diagrams=%s\n", current, Describe(state).c_str(),
                  test::Hex(ValuesDigest(result)).c_str(), csv.c_str(), test::Hex(diagrams.Of(state, result)).c_str());
    });
  }
  if (onlyState >= index) return Usage();
  for (const auto& [control, value] : taken) {
    if (!listed.contains({control, value})) {
      std::fprintf(stderr, "the states listed leave out %s %ld\n", kVariedControls[control], value);
      return 3;
    }
  }
  return 0;
}
