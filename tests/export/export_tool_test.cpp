// Runs the export tool as a teacher would, in a scratch folder.
#include <gtest/gtest.h>

#include <png.h>
#include <sys/wait.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/spectrum.h"
#include "form/numbers_csv.h"
#include "lab/counting_model.h"
#include "lab/measurement_record.h"
#include "lab/scan_settings.h"
#include "render/diagram.h"
#include "render/png_reader.h"
#include "render/scaled_diagram.h"
#include "settings/state_text.h"
#include "tests/support/named_states.h"

namespace fs = std::filesystem;

namespace velmora {
namespace {

struct ToolRun {
  int exitCode;
  std::string stdOut;
  std::string stdErr;
};

class ExportTool : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmora-export-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  ToolRun Export(const std::string& args) {
    const std::string out = (dir_ / "stdout.txt").string();
    const std::string err = (dir_ / "stderr.txt").string();
    const std::string command = std::string("cd '") + dir_.string() + "' && '" VELMORA_EXPORT_PATH "' " + args + " >'" +
                                out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
    fs::remove(out);
    fs::remove(err);
    return run;
  }

  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::vector<std::string> FilesLeft() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::istringstream cellStream(line);
    std::string cell;
    while (std::getline(cellStream, cell, ',')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The whole cell as a double; a cell that is not entirely a number gives NaN.
double ReadBack(const std::string& cell) {
  double v = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
  return error == std::errc{} && end == cell.data() + cell.size() ? v : std::nan("");
}

// Whether the cell's number rounded to one significant digit fewer still
// gives the same double, i.e. whether the cell is longer than it needs be.
bool OneDigitFewerReadsBack(const std::string& cell) {
  int digits = 0;
  int trailingZeros = 0;
  bool leading = true;
  for (char c : cell.substr(0, cell.find('e'))) {
    if (c < '0' || c > '9') continue;
    if (c == '0' && leading) continue;
    leading = false;
    ++digits;
    trailingZeros = c == '0' ? trailingZeros + 1 : 0;
  }
  digits -= trailingZeros;  // "300" has one significant digit
  if (digits <= 1) return false;
  char shorter[320];  // %g of any double with any precision up to 17
  std::snprintf(shorter, sizeof shorter, "%.*g", digits - 1, ReadBack(cell));
  return std::strtod(shorter, nullptr) == ReadBack(cell);
}

// A command line and the named state it must select.
struct ArgumentsAndState {
  const char* args;
  const char* state;
};

TEST_F(ExportTool, CsvHoldsEveryStoredStep) {
  const ArgumentsAndState cases[] = {
      {"", "start"},
      {"--anode W --axis energy --scale 2 --voltage 120", "tungsten_120kv_energy_scale2"},
      {"--crystal KBr --material Gd --thickness 0.2", "kbr_gadolinium_0_2mm"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Export(std::string(c.args) + " --csv spectrum.csv");
    ASSERT_EQ(run.exitCode, 0) << run.stdErr;
    EXPECT_EQ(run.stdErr, "");
    const auto rows = CsvRows(Slurp(dir_ / "spectrum.csv"));
    const SweepResult r = ComputeSpectrum(test::StateNamed(c.state));
    ASSERT_EQ(static_cast<int>(rows.size()), r.pointCount);  // header + one row per step
    EXPECT_EQ(rows[0], (std::vector<std::string>{"step", "axis_value", "wavelength_pm", "spectrum", "transmission",
                                                 "filtered", "px", "spectrum_py", "filter_py", "filtered_py"}));
    for (int k = 1; k < r.pointCount; ++k) {
      const auto& row = rows[k];
      ASSERT_EQ(row.size(), 10u);
      EXPECT_EQ(row[0], std::to_string(k));
      const StepValues& s = r.steps[k];
      const double values[] = {s.axisValue, s.wavelengthPm, s.spectrum, s.transmission, s.filtered};
      for (int col = 1; col <= 5; ++col) {
        SCOPED_TRACE(row[col]);
        EXPECT_EQ(Bits(ReadBack(row[col])), Bits(values[col - 1]));
        EXPECT_FALSE(OneDigitFewerReadsBack(row[col]));
      }
      EXPECT_EQ(std::stoi(row[6]), r.spectrumCurve[k].x);
      EXPECT_EQ(std::stoi(row[7]), r.spectrumCurve[k].y);
      EXPECT_EQ(std::stoi(row[8]), r.filterCurve[k].y);
      EXPECT_EQ(std::stoi(row[9]), r.filteredCurve[k].y);
    }
  }
}

TEST_F(ExportTool, StartStateToStandardOutput) {
  const ToolRun run = Export("--csv -");
  ASSERT_EQ(run.exitCode, 0);
  const auto rows = CsvRows(run.stdOut);
  ASSERT_EQ(rows.size(), 641u);
  EXPECT_EQ(rows[537][6], "213");
  EXPECT_EQ(rows[537][7], "13");
  EXPECT_EQ(rows[537][8], "201");
  EXPECT_EQ(rows[537][9], "45");
}

TEST_F(ExportTool, NumbersAreWrittenAsAPersonWouldTypeThem) {
  struct Case {
    const char* args;
    int row;
    int column;
    const char* text;
  };
  const Case cases[] = {
      {"", 1, 1, "36.95"},
      {"--anode W --axis energy", 1, 1, "0.2"},
      {"--anode W --axis energy", 1, 2, "6199"},
      {"--anode W --axis energy", 1, 3, "0"},
      {"--anode W --axis energy", 2, 2, "3099.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args) + " row " + std::to_string(c.row) + " column " + std::to_string(c.column));
    const ToolRun run = Export(std::string(c.args) + " --csv -");
    ASSERT_EQ(run.exitCode, 0) << run.stdErr;
    EXPECT_EQ(CsvRows(run.stdOut)[c.row][c.column], c.text);
  }
}

TEST_F(ExportTool, PngIsTheComposedDiagram) {
  const ArgumentsAndState cases[] = {
      {"", "start"},
      {"--filter on --curves compare", "compare_spectra"},
      {"--axis energy --scale 2 --filter on --material Gd --thickness 0.05", "energy_scale2_gadolinium_0_05mm"},
      // The states of the golden images.
      {"--axis energy --scale 2 --filter on --material Gd --curves both", "energy_scale2_gadolinium"},
      {"--anode W --crystal KBr --voltage 120 --current 500", "tungsten_120kv_full_current"},
  };
  for (const ArgumentsAndState& c : cases) {
    const ToolRun run = Export(std::string(c.args) + " --png diagram.png --csv numbers.csv");
    ASSERT_EQ(run.exitCode, 0) << run.stdErr;
    const std::string png = Slurp(dir_ / "diagram.png");
    const auto decoded = DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    ASSERT_TRUE(decoded) << c.args << ": " << decoded.Error();
    const ControlState& state = test::StateNamed(c.state);
    DiagramBitmap expected;
    ComposeDiagram(state, ComputeSpectrum(state), expected);
    EXPECT_TRUE(decoded.Value() == expected) << c.args;
    EXPECT_TRUE(fs::exists(dir_ / "numbers.csv"));
  }
}

TEST_F(ExportTool, PngInEnglishCarriesTheEnglishAxisTitles) {
  const ToolRun run = Export("--axis energy --lang en --png diagram.png");
  ASSERT_EQ(run.exitCode, 0) << run.stdErr;
  const std::string png = Slurp(dir_ / "diagram.png");
  const auto decoded = DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
  ASSERT_TRUE(decoded) << decoded.Error();
  ControlState state;
  state.axis = AxisMode::Energy;
  DiagramBitmap english;
  ComposeDiagram(state, ComputeSpectrum(state), english, Language::English);
  DiagramBitmap german;
  ComposeDiagram(state, ComputeSpectrum(state), german, Language::German);
  EXPECT_FALSE(english == german);
  EXPECT_TRUE(decoded.Value() == english);
}

// A PNG of any size as RGB bytes, row by row.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};
DecodedPicture DecodeAnySize(const std::string& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  DecodedPicture picture;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.bytes.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr)) return {};
  return picture;
}

TEST_F(ExportTool, PngScaleWritesTheDiagramDrawnForThatRatio) {
  struct Case {
    const char* args;
    const char* state;
    int scale;
    int width;
    int height;
  };
  const Case cases[] = {
      {"", "start", 2, 1440, 1040},
      {"--filter on --curves compare", "compare_spectra", 3, 2160, 1560},
      {"--axis energy --scale 2 --filter on --material Gd --curves both", "energy_scale2_gadolinium", 2, 1440, 1040},
  };
  for (const Case& c : cases) {
    const ToolRun run = Export(std::string(c.args) + " --png-scale " + std::to_string(c.scale) + " --png diagram.png");
    ASSERT_EQ(run.exitCode, 0) << run.stdErr;
    const DecodedPicture picture = DecodeAnySize(Slurp(dir_ / "diagram.png"));
    ASSERT_EQ(picture.width, c.width) << c.args;
    ASSERT_EQ(picture.height, c.height) << c.args;
    const ControlState& state = test::StateNamed(c.state);
    const RgbImage expected = DrawDiagram(state, ComputeSpectrum(state, '.'), c.scale);
    EXPECT_TRUE(std::equal(picture.bytes.begin(), picture.bytes.end(), expected.Bytes().begin())) << c.args;
  }
  // Scale 1 is the picture without the option, byte for byte; standard
  // output takes the larger one too.
  EXPECT_EQ(Export("--png - --png-scale 1").stdOut, Export("--png -").stdOut);
  const ToolRun large = Export("--lang en --png - --png-scale 2");
  ASSERT_EQ(large.exitCode, 0) << large.stdErr;
  const RgbImage english = DrawDiagram(ControlState{}, ComputeSpectrum(ControlState{}, '.'), 2, Language::English);
  const DecodedPicture picture = DecodeAnySize(large.stdOut);
  ASSERT_EQ(picture.width, 1440);
  EXPECT_TRUE(std::equal(picture.bytes.begin(), picture.bytes.end(), english.Bytes().begin()));
}

TEST_F(ExportTool, BadInputLeavesNoFile) {
  for (const char* args : {"--voltage 200 --csv out.csv", "--scale 2 --csv out.csv", "--nonsense --csv out.csv",
                           "--material Ni --thickness 0.0001 --csv out.csv --png out.png", "--png out.png --current 0",
                           "--png out.png --png-scale 4"}) {
    const ToolRun run = Export(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(run.stdOut, "") << args;
    EXPECT_EQ(std::count(run.stdErr.begin(), run.stdErr.end(), '\n'), 1) << run.stdErr;
    EXPECT_EQ(run.stdErr.rfind("velmora-export: ", 0), 0u) << run.stdErr;
    EXPECT_TRUE(FilesLeft().empty()) << args;
  }
}

TEST_F(ExportTool, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  {
    std::ofstream old(dir_ / "keep.csv");
    old << "old content\n";
  }
  // A folder cannot be replaced by the file: the rename fails at the end.
  fs::create_directory(dir_ / "busy.csv");
  const ToolRun run = Export("--csv busy.csv");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.stdErr.find("busy.csv"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir_ / "busy.csv"));
  const ToolRun missingFolder = Export("--csv no/such/folder.csv");
  EXPECT_EQ(missingFolder.exitCode, 1);
  const ToolRun pngOnFolder = Export("--png busy.csv");
  EXPECT_EQ(pngOnFolder.exitCode, 1);
  auto left = FilesLeft();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"busy.csv", "keep.csv"}));
  EXPECT_EQ(Slurp(dir_ / "keep.csv"), "old content\n");
}

TEST_F(ExportTool, HelpDescribesEveryOption) {
  const ToolRun run = Export("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option :
       {"--anode", "--crystal", "--axis",   "--voltage", "--current",   "--filter", "--material",   "--thickness",
        "--x10",   "--alu2",    "--curves", "--scale",   "--state",     "--csv",    "--csv-format", "--png",
        "--scan",  "--angle",   "--gate",   "--seed",    "--dead-time", "--date",   "--png-scale"}) {
    EXPECT_NE(run.stdOut.find(option), std::string::npos) << option;
  }
}

TEST_F(ExportTool, StateTextsAndOptionsWriteTheSameBytes) {
  struct Case {
    const char* options;
    const char* state;
  };
  const Case cases[] = {
      {"", ""},
      {"--anode Cu --voltage 30 --filter on --material Ni --thickness 0.02 --curves both",
       "anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both"},
      {"--anode W --axis energy --scale 2 --voltage 120", "anode=W&axis=energy&scale=2&voltage=120"},
      {"--material Zr --thickness 0.3 --x10 --alu2 --filter on", "material=Zr&thickness=0.3&x10=on&alu2=on&filter=on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    for (const char* format : {"", " --csv-format de", " --csv-format en"}) {
      const ToolRun byOptions = Export(std::string(c.options) + format + " --csv -");
      const ToolRun byState = Export("--state '" + std::string(c.state) + "'" + format + " --csv -");
      ASSERT_EQ(byOptions.exitCode, 0) << byOptions.stdErr;
      ASSERT_EQ(byState.exitCode, 0) << byState.stdErr;
      EXPECT_EQ(byOptions.stdOut, byState.stdOut) << format;
    }
    // The German file is the one the window's menu saves.
    const Result<StateSettings> state = ParseStateText(c.state, Language::English);
    ASSERT_TRUE(state);
    const ControlState& s = state.Value().controls;
    EXPECT_EQ(Export("--state '" + std::string(c.state) + "' --csv-format de --csv -").stdOut,
              NumbersCsv(s, ComputeSpectrum(s), Language::German));
  }
  // Later ones win.
  EXPECT_EQ(Export("--state 'anode=W&voltage=30' --anode Cu --csv -").stdOut,
            Export("--voltage 30 --anode Cu --csv -").stdOut);
}

TEST_F(ExportTool, BadStateTextsNameThePair) {
  for (const char* args :
       {"--state 'voltage=35.05' --csv x.csv", "--state 'anode=W&&voltage=30' --csv x.csv",
        "--state 'foo=1' --csv x.csv", "--csv-format fr --csv x.csv", "--csv-format de --png x.png"}) {
    const ToolRun run = Export(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(std::count(run.stdErr.begin(), run.stdErr.end(), '\n'), 1) << run.stdErr;
    EXPECT_TRUE(FilesLeft().empty()) << args;
  }
  EXPECT_NE(Export("--state 'voltage=35.05' --csv x.csv").stdErr.find("'voltage=35.05'"), std::string::npos);
}

// --- Counting scans ---

// Today's date on this machine's clock, as the record writes it.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

Result<MeasurementRecord> ReadRecord(const std::string& text) { return ReadMeasurementRecord(text, "record"); }

// The lab's classic: molybdenum and LiF at 35 kV, 3 to 22 degrees in steps
// of 0.2 degrees, 5 s at each step, for a German spreadsheet.
TEST_F(ExportTool, MeasuresTheScanAsTheCoreCountsIt) {
  const std::string before = Today();
  const ToolRun run = Export("--scan angle:3:22:0.2 --gate 5 --seed 1 --csv-format de --csv messung.csv");
  const std::string after = Today();
  ASSERT_EQ(run.exitCode, 0) << run.stdErr;
  EXPECT_EQ(run.stdErr, "");
  EXPECT_EQ(run.stdOut, "");
  const std::string text = Slurp(dir_ / "messung.csv");
  const Result<MeasurementRecord> record = ReadRecord(text);
  ASSERT_TRUE(record) << record.Error();
  const MeasurementRecord& r = record.Value();
  EXPECT_EQ(r.language, Language::German);
  ASSERT_EQ(r.rows.size(), 96u);
  EXPECT_EQ(r.rows.front().x, 3.0);
  EXPECT_EQ(r.rows.back().x, 22.0);
  EXPECT_TRUE(r.date == before || r.date == after) << r.date;
  // The spreadsheet's columns: x, N, dt, R and sigma, split at semicolons.
  EXPECT_NE(text.find("\nBragg-Winkel β (°);N;Δt (s);R (1/s);σ (1/s)\n3,00;"), std::string::npos);
  // The bytes the core writes for this scan, in the window and the page
  // alike.
  const Result<Scan> scan =
      CheckScan(ControlState{}, ScanSettings{.from = 3, .to = 22, .step = 0.2, .gateTimeS = 5, .seed = 1});
  ASSERT_TRUE(scan);
  EXPECT_EQ(text, WriteMeasurementRecord({scan.Value(), r.date, MeasureScan(scan.Value()), Language::German}));
}

TEST_F(ExportTool, AScanWritesItsRecordOrNothing) {
  struct Case {
    const char* args;
    int exitCode;
  };
  const Case cases[] = {
      {"--scan angle:3:22:0.2 --csv r.csv", 0},
      {"--anode Cu --voltage 30 --scan voltage:10:30:0.5 --angle 8 --gate 2 --dead-time on --csv r.csv", 0},
      {"--filter on --material Ni --scan thickness:0:0.05:0.005 --angle 10.14 --csv-format de --csv r.csv", 0},
      {"--state 'scan=current&from=0.02&to=2&step=0.02&angle=10.14&seed=5' --csv r.csv", 0},
      {"--scan angle:3:40:0.2 --csv r.csv", 2},
      {"--scan voltage:10:30:0.5 --csv r.csv", 2},
      {"--scan angle:3:22:0.2 --gate 0 --csv r.csv", 2},
      {"--scan angle:3:22:0.2 --seed x --csv r.csv", 2},
      {"--scan thickness:0:0.5:0.05 --angle 10 --csv r.csv", 2},
      {"--scan angle:3:22:0.2 --date 'a,b' --csv r.csv", 2},
      {"--scan angle:3:22:0.2 --png r.png --csv r.csv", 2},
      {"--state 'scan=angle&from=22&to=3' --csv r.csv", 2},
      {"--gate 5 --csv r.csv", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Export(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.stdErr;
    EXPECT_EQ(run.stdOut, "");
    if (c.exitCode == 0) {
      EXPECT_EQ(run.stdErr, "");
      const Result<MeasurementRecord> record = ReadRecord(Slurp(dir_ / "r.csv"));
      EXPECT_TRUE(record) << record.Error();
      fs::remove(dir_ / "r.csv");
    } else {
      EXPECT_EQ(std::count(run.stdErr.begin(), run.stdErr.end(), '\n'), 1) << run.stdErr;
      EXPECT_EQ(run.stdErr.rfind("velmora-export: ", 0), 0u) << run.stdErr;
    }
    EXPECT_TRUE(FilesLeft().empty());
  }
  // Without --csv-format the record is English.
  const ToolRun english = Export("--scan angle:3:4:0.5 --csv -");
  ASSERT_EQ(english.exitCode, 0);
  EXPECT_EQ(ReadRecord(english.stdOut).Value().language, Language::English);
}

TEST_F(ExportTool, ScanOptionsAndStateTextsWriteTheSameRecord) {
  struct Case {
    const char* options;
    const char* state;
    const char* format;
  };
  const Case cases[] = {
      {"--scan angle:3:22:0.2 --gate 5 --seed 1", "scan=angle&from=3&to=22&step=0.2&gate=5&seed=1", " --csv-format de"},
      {"--anode W --crystal KBr --voltage 120 --scan voltage:60:120:2 --angle 4.5 --dead-time on --seed 4294967295",
       "anode=W&crystal=KBr&voltage=120&scan=voltage&from=60&to=120&step=2&angle=4.5&deadtime=on&seed=4294967295", ""},
      {"--filter on --material Zr --scan thickness:0.4:0.7:0.1 --angle 10.14 --gate 0.1 --seed 0",
       "filter=on&material=Zr&scan=thickness&from=0.4&to=0.7&step=0.1&angle=10.14&gate=0.1&seed=0", " --csv-format en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const std::string common = std::string(" --date 2025-03-14") + c.format + " --csv -";
    const ToolRun byOptions = Export(c.options + common);
    const ToolRun byState = Export("--state '" + std::string(c.state) + "'" + common);
    ASSERT_EQ(byOptions.exitCode, 0) << byOptions.stdErr;
    ASSERT_EQ(byState.exitCode, 0) << byState.stdErr;
    EXPECT_EQ(byOptions.stdOut, byState.stdOut);
  }
}

TEST_F(ExportTool, TheDateAndTheSeedMakeARecordAgain) {
  const std::string args = "--scan angle:10:11:0.05 --date 2025-03-14";
  const ToolRun first = Export(args + " --seed 7 --csv -");
  ASSERT_EQ(first.exitCode, 0) << first.stdErr;
  EXPECT_EQ(Export(args + " --seed 7 --csv -").stdOut, first.stdOut);
  EXPECT_NE(first.stdOut.find("\nseed,7\ndate,2025-03-14\n"), std::string::npos) << first.stdOut;
  // Without --seed the tool draws one and writes it into the record: with
  // it the same file again. Another run draws another.
  const ToolRun drawn = Export(args + " --csv -");
  ASSERT_EQ(drawn.exitCode, 0) << drawn.stdErr;
  const Result<MeasurementRecord> record = ReadRecord(drawn.stdOut);
  ASSERT_TRUE(record) << record.Error();
  const std::uint32_t seed = record.Value().scan.settings.seed;
  EXPECT_EQ(Export(args + " --seed " + std::to_string(seed) + " --csv -").stdOut, drawn.stdOut);
  EXPECT_NE(ReadRecord(Export(args + " --csv -").stdOut).Value().scan.settings.seed, seed);
}

}  // namespace
}  // namespace velmora
