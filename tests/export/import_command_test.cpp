// velmora-export --import as a teacher would use it on the lab's files:
// what it recognises, the record it writes for --evaluate, and every
// refusal, which exits with 2, names the file, the line and the reason, and
// writes nothing.
#include "tools/export/import_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "lab/import/imported_record.h"
#include "tools/export/export_run.h"

namespace fs = std::filesystem;

namespace velmora {
namespace {

struct ImportRun {
  int exitCode;
  std::string out;
  std::string err;
};

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  return text;
}

const fs::path kFixtures = fs::path(VELMORA_LAB_TEST_DATA) / "import" / "fixtures";
const fs::path kRealData = fs::path(VELMORA_LAB_TEST_DATA) / "realdata" / "heidelberg-2016";

class ImportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmora-import-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool in-process; names without a folder are the scratch
  // folder's, and the lines name them without it.
  ImportRun Run(std::vector<std::string> args) {
    for (std::string& arg : args) {
      const bool file = arg.ends_with(".txt") || arg.ends_with(".csv") || arg.ends_with(".png");
      if (file && !arg.starts_with("/")) arg = (dir_ / arg).string();
    }
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int code = RunExport(args, out, err);
    std::string outText = ReadAll(out), errText = ReadAll(err);
    for (std::string* text : {&outText, &errText}) {
      for (const std::string& folder : {dir_.string() + "/", kFixtures.string() + "/", kRealData.string() + "/"}) {
        for (std::size_t at; (at = text->find(folder)) != std::string::npos;) text->erase(at, folder.size());
      }
    }
    return {code, outText, errText};
  }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

std::string Fixture(const char* name) { return (kFixtures / name).string(); }
std::string Real(const char* name) { return (kRealData / name).string(); }

TEST_F(ImportCommand, WithoutCsvItPrintsWhatItRecognised) {
  const ImportRun run = Run({"--import", Real("LiF.htm"), Real("LiF.txt"), "--csv-format", "en", "--anode", "Mo"});
  EXPECT_EQ(run.exitCode, kExportOk) << run.err;
  EXPECT_EQ(run.out,
            "LiF.txt: measurement report page (LiF.htm) with the values of its .txt\n"
            "series 1 “Zählrate [1/s]”: 96 rows, x: crystal angle β (°) from 3 to 22, y: rate (1/s)\n"
            "from the file: anode voltage 35 kV, tube current 1 mA, gate time 5 s, date 2016-12-20 15:25\n"
            "missing: crystal\n");
  // Two series, the counter's angle taken as coupled, German.
  const ImportRun halves = Run({"--import", Fixture("halves.xry")});
  EXPECT_EQ(halves.out,
            "halves.xry: Datei des Röntgengeräteprogramms (.xry)\n"
            "Reihe 1: 4 Zeilen, x: Kristallwinkel β (°) von 3 bis 3,3, y: Zählrate (1/s)\n"
            "Reihe 2: 4 Zeilen, x: Kristallwinkel β (°) von 3,4 bis 3,7, y: Zählrate (1/s)\n"
            "Aus der Datei: Anodenspannung 35 kV, Röhrenstrom 1 mA, Torzeit 120 s\n"
            "Fehlt: Anode, Kristall\n");
  const ImportRun sweep = Run({"--import", Fixture("sweep.dat"), "--csv-format", "en"});
  EXPECT_EQ(sweep.out,
            "sweep.dat: .dat export of another measuring program\n"
            "series 1 “Impulses”: 4 rows, x: counter angle 2β (º), taken as a coupled scan: β = 2β/2 from 26.1 to "
            "26.7, y: counts per gate time (Z/#/5s)\n"
            "from the file: gate time 5 s\n"
            "missing: anode, crystal, anode voltage, tube current\n");
  EXPECT_EQ(Files(), std::vector<std::string>{});
}

// The record written reads back, and --evaluate takes it.
TEST_F(ImportCommand, WithCsvItWritesTheRecordThatEvaluateReads) {
  const ImportRun run = Run({"--import", Real("tab1.txt"), "--anode", "Mo", "--crystal", "LiF", "--angle", "7.5",
                             "--gate", "10", "--csv-format", "en", "--csv", "tab1.csv"});
  ASSERT_EQ(run.exitCode, kExportOk) << run.err;
  EXPECT_EQ(run.out,
            "measured, from tab1.txt: anode Mo (given), crystal LiF (given), crystal angle 7.5° (given), tube current "
            "unknown, gate time 10 s (given)\n");
  std::ifstream in(dir_ / "tab1.csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const Result<AnyRecord> record = ReadAnyRecord(text.str(), "tab1.csv", Language::English);
  ASSERT_TRUE(record.Ok()) << record.Error();
  const ImportedScan& scan = std::get<ImportedRecord>(record.Value()).scan;
  EXPECT_EQ(scan.kind, ScanKind::Voltage);
  EXPECT_EQ(scan.rows.size(), 16u);
  EXPECT_EQ(scan.rows[1].counts, 27);  // 2.70 per second in 10 s
  const ImportRun evaluated = Run({"--evaluate", "isochromat", "--csv-format", "en", "tab1.csv"});
  EXPECT_EQ(evaluated.exitCode, kExportOk) << evaluated.err;
  EXPECT_NE(evaluated.out.find("h = ("), std::string::npos) << evaluated.out;
  // To standard output with "-".
  const ImportRun piped = Run({"--import", Fixture("halves.xry"), "--series", "1+2", "--csv", "-"});
  EXPECT_EQ(piped.exitCode, kExportOk) << piped.err;
  EXPECT_TRUE(piped.out.starts_with("\xEF\xBB\xBFVelmora Messprotokoll;Version 2\n")) << piped.out;
}

struct Refusal {
  const char* what;
  std::vector<std::string> args;
  const char* message;
};

TEST_F(ImportCommand, EveryRefusalExitsWithTwoNamesFileLineAndReasonAndWritesNothing) {
  Write("notes.txt", "Messung vom Dienstag\nkeine Zahlen\n");
  Write("back.txt", "b [°]\tR [1/s]\n3.0\t12\n3.2\t14\n3.1\t13\n");
  Write("negative.txt", "b [°]\tR [1/s]\n3.0\t12\n3.2\t-4\n");
  Write("words.txt", "b [°]\tR [1/s]\n3.0\t12\n3.2\tviele\n");
  Write("big.txt", std::string(20'000'001, '7'));
  const std::vector<Refusal> cases = {
      {"no gate time",
       {"--import", Real("tab1.txt"), "--angle", "7.5", "--csv", "r.csv"},
       "velmora-export: tab1.txt: Die Datei nennt keine Torzeit. Ohne sie gibt es keine ehrlichen Unsicherheiten "
       "(σ = √N/Δt): bitte die Torzeit angeben.\n"},
      {"an unknown layout",
       {"--import", "notes.txt"},
       "velmora-export: notes.txt: Das Format der Datei ist unbekannt: keine Datei des Röntgengeräts, des "
       "Datenloggers oder eines Messprotokolls und keine Tabelle aus Zahlen.\n"},
      {"x back and forth",
       {"--import", "back.txt", "--gate", "1", "--csv", "r.csv"},
       "velmora-export: back.txt, Zeile 4: x läuft hier zurück (von 3,2 nach 3,1); eine Messung läuft in einer "
       "Richtung.\n"},
      {"a negative rate",
       {"--import", "negative.txt", "--csv-format", "en"},
       "velmora-export: negative.txt, line 3: The value -4 is negative; rates and counts are never below 0.\n"},
      {"a rate that is no number",
       {"--import", "words.txt", "--csv-format", "en", "--gate", "1", "--csv", "r.csv"},
       "velmora-export: words.txt, line 3: “viele” is not a number.\n"},
      {"a file over 20 MB",
       {"--import", "big.txt", "--csv-format", "en"},
       "velmora-export: big.txt: The file is larger than 20 MB; no measurement file is that large.\n"},
      {"a series out of range",
       {"--import", Fixture("halves.xry"), "--series", "3", "--csv-format", "en", "--csv", "r.csv"},
       "velmora-export: halves.xry: There is no series 3 (series in the file: 2).\n"},
      {"a series out of range, without --csv",
       {"--import", Fixture("halves.xry"), "--series", "1+3", "--csv-format", "en"},
       "velmora-export: halves.xry: There is no series 3 (series in the file: 2).\n"},
      {"halves that overlap",
       {"--import", Fixture("export.csv"), "--series", "1+2", "--gate", "1", "--csv-format", "en", "--csv", "r.csv"},
       "velmora-export: export.csv: Series 1 and 2 overlap; only two halves of one scan can be joined.\n"},
      {"a file that is not there",
       {"--import", "gone.txt", "--csv-format", "en"},
       "velmora-export: gone.txt: the file cannot be read\n"},
      {"a series counted from 0",
       {"--import", "back.txt", "--series", "0"},
       "velmora-export: --series accepts a series from 1, or two joined: K+L, not '0'\n"},
      {"an absorber that is no element",
       {"--import", "back.txt", "--absorber", "Xy:K"},
       "velmora-export: --absorber accepts an element Be to U, and :K or :L3, not 'Xy:K'\n"},
      {"an edge that is not K or L3",
       {"--import", "back.txt", "--absorber", "Hg:L2"},
       "velmora-export: --absorber accepts an element Be to U, and :K or :L3, not 'Hg:L2'\n"},
      {"an unknown x",
       {"--import", "back.txt", "--x", "theta"},
       "velmora-export: --x accepts beta|2beta|voltage, not 'theta'\n"},
      {"a gate that is no number",
       {"--import", "back.txt", "--gate", "kurz"},
       "velmora-export: --gate accepts a number, not 'kurz'\n"},
      {"three files",
       {"--import", "a.txt", "b.txt", "c.txt"},
       "velmora-export: --import reads one file, or a report page and its .txt\n"},
      {"an option of the diagram",
       {"--import", "back.txt", "--png", "x.png"},
       "velmora-export: with --import only the import's options may follow, not '--png'; see --help\n"},
  };
  const std::vector<std::string> before = Files();
  for (const Refusal& c : cases) {
    const ImportRun run = Run(c.args);
    EXPECT_EQ(run.exitCode, kExportBadInput) << c.what;
    EXPECT_EQ(run.err, c.message) << c.what;
    EXPECT_EQ(Files(), before) << c.what;
  }
}

}  // namespace
}  // namespace velmora
