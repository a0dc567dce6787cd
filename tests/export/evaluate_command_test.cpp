// velmora-export --evaluate as a student would use it: records written as
// the window and the export tool write them, in a scratch folder.
#include "tools/export/evaluate_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lab/counting_model.h"
#include "lab/measurement_record.h"
#include "tools/export/export_run.h"

namespace fs = std::filesystem;

namespace velmora {
namespace {

struct ToolOutput {
  int exitCode;
  std::string out;
  std::string err;
};

std::string ReadBack(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

class EvaluateCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmora-evaluate-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool in-process on the arguments, file names taken in the
  // scratch folder.
  ToolOutput Evaluate(std::vector<std::string> args) {
    for (std::string& arg : args) {
      if (arg.ends_with(".csv")) arg = (dir_ / arg).string();
    }
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int code = RunExport(args, out, err);
    std::string errText = ReadBack(err);
    // Messages name the files as given; the test names them without the
    // folder.
    for (std::size_t at; (at = errText.find(dir_.string() + "/")) != std::string::npos;) {
      errText.erase(at, dir_.string().size() + 1);
    }
    return {code, ReadBack(out), errText};
  }

  // A counted scan's record, written as the window saves it.
  void Record(const std::string& name, const ControlState& state, const ScanSettings& settings,
              Language language = Language::German) {
    const Scan scan = CheckScan(state, settings).Value();
    std::ofstream(dir_ / name) << WriteMeasurementRecord({scan, "2025-03-14", MeasureScan(scan), language});
  }

  // The Duane-Hunt series, Mo anode at 1 mA, LiF, 3 to 12 degrees in 0.1
  // degree steps, 5 s per step.
  std::vector<std::string> DuaneHuntRecords(Language language, const std::string& prefix) {
    std::vector<std::string> names;
    for (int kilovolts : {20, 23, 26, 29, 32}) {
      ControlState state;
      state.voltagePosition = 10 * kilovolts;
      state.currentPosition = 50;
      const std::string name = prefix + std::to_string(kilovolts) + "kV.csv";
      Record(name, state, {.from = 3, .to = 12, .step = 0.1, .gateTimeS = 5, .seed = static_cast<unsigned>(kilovolts)},
             language);
      names.push_back(name);
    }
    return names;
  }

  fs::path dir_;
};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& files) {
  args.insert(args.end(), files.begin(), files.end());
  return args;
}

TEST_F(EvaluateCommand, DuaneHuntSeriesGivesPlanckConstant) {
  const std::vector<std::string> files = DuaneHuntRecords(Language::German, "mo");
  const ToolOutput run = Evaluate(With({"--evaluate", "duane-hunt"}, files));
  ASSERT_EQ(run.exitCode, kExportOk) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  // Five rows, a blank line, h, the intercept and the fit's quality.
  ASSERT_EQ(lines.size(), 9u) << run.out;
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(lines[i].find(": U = " + std::to_string(20 + 3 * i) + " kV: λmin = (") != std::string::npos)
        << lines[i];
  }
  EXPECT_EQ(lines[5], "");
  EXPECT_TRUE(lines[6].starts_with("h = (6,6")) << lines[6];
  EXPECT_TRUE(lines[6].find(")·10⁻³⁴ J·s (Literatur: 6,626·10⁻³⁴ J·s, Abweichung ") != std::string::npos) << lines[6];
  EXPECT_TRUE(lines[7].starts_with("Achsenabschnitt b = ")) << lines[7];
}

// German and English records of the same counts give the same result, in
// the language asked for.
TEST_F(EvaluateCommand, RecordsInEitherLanguageAndLinesInEither) {
  const std::vector<std::string> german = DuaneHuntRecords(Language::German, "de");
  const std::vector<std::string> english = DuaneHuntRecords(Language::English, "en");
  const ToolOutput fromGerman = Evaluate(With({"--evaluate=duane-hunt", "--csv-format", "en"}, german));
  const ToolOutput fromEnglish = Evaluate(With({"--csv-format=en", "--evaluate", "duane-hunt"}, english));
  ASSERT_EQ(fromGerman.exitCode, kExportOk) << fromGerman.err;
  ASSERT_EQ(fromEnglish.exitCode, kExportOk) << fromEnglish.err;
  const std::vector<std::string> a = Lines(fromGerman.out), b = Lines(fromEnglish.out);
  ASSERT_EQ(a.size(), b.size());
  // The rows differ in the file names only; the results not at all.
  for (std::size_t i = 6; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
  EXPECT_TRUE(a[6].find("(literature: 6.626·10⁻³⁴ J·s, deviation ") != std::string::npos) << a[6];
}

TEST_F(EvaluateCommand, RecordsThatDoNotFitAreRefusedWithFileAndReason) {
  ControlState start;
  Record("u.csv", start,
         {.kind = ScanKind::Voltage, .from = 15, .to = 35, .step = 0.5, .angleDegrees = 7, .gateTimeS = 1});
  Record("mo1.csv", start, {.from = 3, .to = 25, .step = 0.1, .gateTimeS = 1});
  Record("mo2.csv", start, {.from = 3, .to = 25, .step = 0.1, .gateTimeS = 1, .seed = 1});
  Record("short.csv", start, {.from = 3, .to = 3.3, .step = 0.1, .gateTimeS = 1});
  std::ofstream(dir_ / "notes.csv") << "Messung vom Dienstag\n";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--evaluate", "duane-hunt", "u.csv"},
       "velmora-export: u.csv: eine Spannungsmessung; für Duane–Hunt ist eine Winkelmessung nötig\n"},
      {{"--evaluate", "lattice", "--csv-format", "en", "u.csv"},
       "velmora-export: u.csv: a voltage scan; the lattice spacing needs an angle scan\n"},
      {{"--evaluate", "moseley-lines", "mo1.csv", "mo2.csv"},
       "velmora-export: mo1.csv, mo2.csv: alle Messungen mit der Anode Mo; für Moseley sind die Linien mindestens "
       "zweier Anoden nötig\n"},
      {{"--evaluate", "lattice", "short.csv"},
       "velmora-export: short.csv: nur 4 Messpunkte; für die Gitterkonstante sind mindestens 8 nötig\n"},
      {{"--evaluate", "lattice", "missing.csv"}, "velmora-export: missing.csv: die Datei lässt sich nicht lesen\n"},
      {{"--evaluate", "lattice", "notes.csv"}, nullptr},
      {{"--evaluate", "gravity", "mo1.csv"},
       "velmora-export: --evaluate accepts duane-hunt|isochromat|moseley-lines|moseley-edges|lattice|absorption, "
       "not 'gravity'\n"},
      {{"--evaluate", "lattice"}, "velmora-export: --evaluate needs at least one record file; see --help\n"},
      {{"--evaluate", "lattice", "--csv", "x.csv", "mo1.csv"},
       "velmora-export: with --evaluate only --csv-format and record files may follow, not '--csv'\n"},
      {{"--evaluate", "lattice", "--csv-format", "fr", "mo1.csv"},
       "velmora-export: --csv-format accepts de|en, not 'fr'\n"},
  };
  for (const Case& c : cases) {
    const ToolOutput run = Evaluate(c.args);
    EXPECT_EQ(run.exitCode, kExportBadInput) << c.args[1];
    EXPECT_EQ(run.out, "") << c.args[1];
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    if (c.message != nullptr) {
      EXPECT_EQ(run.err, c.message);
    }
  }
  // The record reader's own refusal names the file too.
  EXPECT_TRUE(Evaluate({"--evaluate", "lattice", "notes.csv"}).err.starts_with("velmora-export: notes.csv"));
  // No file was written.
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"mo1.csv", "mo2.csv", "notes.csv", "short.csv", "u.csv"}));
}

// Records that fit but give no result: the rows and the reason on standard
// output, exit status 2.
TEST_F(EvaluateCommand, NoResultIsSaidAndExitsWithTwo) {
  // At 0.02 mA and 0.1 s per step the limits hardly count.
  std::vector<std::string> files;
  for (int kilovolts : {20, 26, 32}) {
    ControlState faint;
    faint.voltagePosition = 10 * kilovolts;
    faint.currentPosition = 1;
    files.push_back("faint" + std::to_string(kilovolts) + ".csv");
    Record(files.back(), faint, {.from = 3, .to = 12, .step = 0.1, .gateTimeS = 0.1});
  }
  const ToolOutput run = Evaluate(With({"--evaluate", "duane-hunt"}, files));
  EXPECT_EQ(run.exitCode, kExportBadInput);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Lines(run.out).back(), "kein Ergebnis: zu wenige Messpunkte") << run.out;
}

TEST_F(EvaluateCommand, HelpNamesTheEvaluations) {
  const ToolOutput run = Evaluate({"--evaluate", "lattice", "--help"});
  EXPECT_EQ(run.exitCode, kExportOk);
  for (const char* word :
       {"--evaluate KIND", "duane-hunt", "isochromat", "moseley-lines", "moseley-edges", "lattice", "absorption"}) {
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace velmora
