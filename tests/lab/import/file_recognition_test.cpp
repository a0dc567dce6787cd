// The readers of other programs' measurement files, on a small fixture of
// each layout (tests/lab/import/fixtures/) and on the shared set of real
// files: each value compared with what the file's text says at that line.
#include "lab/import/file_recognition.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lab/import/file_text.h"
#include "tests/lab/import/fixture_files.h"

namespace velmora {
namespace {

constexpr double kUnknown = -1;

struct SeriesExpected {
  std::string name;
  ImportedY y;
  std::string yUnit;
  bool yAssumed;
  std::size_t rows;
  ImportedPoint first, last;
  // The settings the file states for it; kUnknown where none.
  double voltageKv = kUnknown, currentMa = kUnknown, gateS = kUnknown;
};

struct LayoutCase {
  std::vector<std::string> files;  // under tests/lab/
  ImportLayout layout;
  ImportedX x;
  std::string xUnit;
  bool xAssumed;
  std::string date;
  std::vector<SeriesExpected> series;
};

std::optional<double> Stated(double v) { return v == kUnknown ? std::nullopt : std::optional<double>(v); }

const std::string kFixtures = "import/fixtures/";
constexpr ImportedY kRate = ImportedY::Rate;
constexpr ImportedY kCounts = ImportedY::CountsPerGate;

std::vector<LayoutCase> LayoutCases() {
  const auto f = [](const char* name) { return kFixtures + name; };
  return {
      // Two halves of one scan: each series NAN where the other has values;
      // rows at 3 + k 0.1 degrees from line 19 on.
      {{f("halves.xry")},
       ImportLayout::XrayProgram,
       ImportedX::CrystalAngle,
       "°",
       false,
       "",
       {{"", kRate, "1/s", false, 4, {3, 0.4666666667, 19}, {3.3, 97.5, 22}, 35, 1, 120},
        {"", kRate, "1/s", false, 4, {3.4, 2075.008333, 23}, {3.7, 3.141666667, 26}, 35, 1, 120}}},
      // Stopped after 5 of the rows planned up to 25.05 (off the 0.2 grid);
      // the third is NAN.
      {{f("stopped.xry")},
       ImportLayout::XrayProgram,
       ImportedX::CrystalAngle,
       "°",
       false,
       "",
       {{"", kRate, "1/s", false, 4, {2.5, 56.3, 19}, {3.3, 1234.5, 23}, 30, 0.8, 10}}},
      {{f("export.csv")},
       ImportLayout::XrayProgramCsv,
       ImportedX::CrystalAngle,
       "°",
       false,
       "",
       {{"R_0", kRate, "1/s", false, 3, {3, 23.4, 2}, {3.3, 27.6, 5}},
        {"R_1", kRate, "1/s", false, 3, {3.1, 12.3, 3}, {3.3, 14.1, 5}}}},
      {{f("export_edited.csv")},
       ImportLayout::XrayProgramCsv,
       ImportedX::CrystalAngle,
       "°",
       false,
       "",
       {{"R_0", kRate, "1/s", false, 2, {3, 23.4, 2}, {3.1, 25, 3}}}},
      {{f("export_text.txt")},
       ImportLayout::XrayProgramText,
       ImportedX::CrystalAngle,
       "°",
       false,
       "",
       {{"R_0", kRate, "1/s", false, 3, {3, 23.4, 2}, {3.2, 26.75, 4}}}},
      // Rates R_A and counts N_A per gate; their meaning assumed.
      {{f("logger.txt")},
       ImportLayout::DataLogger,
       ImportedX::CrystalAngle,
       "°",
       true,
       "",
       {{"Zählrate R_A", kRate, "1/s", true, 2, {4, 12.5, 6}, {4.2, 15, 8}},
        {"Impulse N_A", kCounts, "", true, 2, {4, 62, 6}, {4.1, 70, 7}}}},
      // The counter's angle at irregular steps; counts in 5 s, one of them
      // fractional; the fit column left aside.
      {{f("sweep.dat")},
       ImportLayout::OtherMakerDat,
       ImportedX::CounterAngle,
       "º",
       false,
       "",
       {{"Impulses", kCounts, "Z/#/5s", false, 4, {26.1, 27.5, 4}, {26.7, 125, 7}, kUnknown, kUnknown, 5}}},
      {{f("sweep_down.dat")},
       ImportLayout::OtherMakerDat,
       ImportedX::CounterAngle,
       "º",
       false,
       "",
       {{"Impulses", kCounts, "Z/#/0,2s", false, 3, {30, 4, 4}, {29.5, 7, 6}, kUnknown, kUnknown, 0.2}}},
      // Two column pairs read pair after pair; the padding 0,0 / 0,0 left out.
      {{f("page.htm")},
       ImportLayout::ReportPage,
       ImportedX::CrystalAngle,
       "°",
       false,
       "2017-01-09 09:05",
       {{"Zählrate [1/s]", kRate, "1/s", false, 5, {4, 12.3, 17}, {4.4, 16.6, 24}, 30, 0.8, 10}}},
      // With its .txt (either order): the page's settings, the .txt's values.
      {{f("page.txt"), f("page.htm")},
       ImportLayout::ReportPage,
       ImportedX::CrystalAngle,
       "°",
       false,
       "2017-01-09 09:05",
       {{"Zählrate [1/s]", kRate, "1/s", false, 5, {4, 12.3, 1}, {4.4, 16.55, 5}, 30, 0.8, 10}}},
      {{f("beta_columns.csv")},
       ImportLayout::PlainTable,
       ImportedX::CrystalAngle,
       "°",
       false,
       "",
       {{"R0", kRate, "1/s", false, 2, {3, 12, 2}, {3.2, 15.5, 4}},
        {"R1", kRate, "1/s", false, 3, {3, 13, 2}, {3.2, 16, 4}}}},
      // CR LF, decimal commas, no line end at the end.
      {{f("voltage.txt")},
       ImportLayout::PlainTable,
       ImportedX::TubeVoltage,
       "kV",
       false,
       "",
       {{"n [1/s]", kRate, "1/s", false, 3, {20, 1.5, 2}, {22, 17.25, 4}}}},
      // Windows-1252, semicolons with blanks around one, an empty field.
      {{f("winkel.csv")},
       ImportLayout::PlainTable,
       ImportedX::CrystalAngle,
       "°",
       false,
       "",
       {{"Zählrate", kRate, "1/s", false, 3, {3, 23, 2}, {3.6, 30, 5}}}},
      // A .dat that is a plain table; its header the last # line.
      {{f("counter_angle.dat")},
       ImportLayout::PlainTable,
       ImportedX::CounterAngle,
       "°",
       false,
       "",
       {{"Imp/s", kRate, "Imp/s", false, 3, {20, 100, 3}, {20.4, 131, 5}}}},
      // The degree sign already broken into U+FFFD; the voltage in the name.
      {{f("broken_header.txt")},
       ImportLayout::PlainTable,
       ImportedX::CounterAngle,
       "\uFFFD",
       false,
       "",
       {{"R(35kV)/Imp/s", kRate, "Imp/s", false, 3, {26, 3.5, 2}, {27, 4.5, 4}, 35}}},
      // A header split by blanks over tab-separated rows.
      {{f("blank_header.txt")},
       ImportLayout::PlainTable,
       ImportedX::CrystalAngle,
       "°",
       false,
       "",
       {{"n [1/s]", kRate, "1/s", false, 2, {3, 10, 2}, {3.5, 12, 3}}}},
      // No header: the crystal angle and rates assumed.
      {{f("blanks.txt")},
       ImportLayout::PlainTable,
       ImportedX::CrystalAngle,
       "°",
       true,
       "",
       {{"", kRate, "1/s", true, 3, {3, 10.5, 1}, {4, 14, 3}}}},
      // The shared set: the full scan's page with its .txt, and the
      // isochromat's table.
      {{"realdata/heidelberg-2016/LiF.htm", "realdata/heidelberg-2016/LiF.txt"},
       ImportLayout::ReportPage,
       ImportedX::CrystalAngle,
       "°",
       false,
       "2016-12-20 15:25",
       {{"Zählrate [1/s]", kRate, "1/s", false, 96, {3, 23, 1}, {22, 79, 96}, 35, 1, 5}}},
      {{"realdata/heidelberg-2016/LiF_K_a.htm"},
       ImportLayout::ReportPage,
       ImportedX::CrystalAngle,
       "°",
       false,
       "2016-12-20 15:45",
       {{"Zählrate [1/s]", kRate, "1/s", false, 7, {9.7, 595.2, 22}, {10.3, 583.7, 40}, 35, 1, 20}}},
      {{"realdata/heidelberg-2016/tab1.txt"},
       ImportLayout::PlainTable,
       ImportedX::TubeVoltage,
       "kV",
       false,
       "",
       {{"Rate[Hz]", kRate, "Hz", false, 16, {20, 1.75, 2}, {35, 676.2, 17}}}},
  };
}

TEST(FileRecognition, EveryLayoutReadsItsValuesAsWritten) {
  for (const LayoutCase& c : LayoutCases()) {
    std::vector<std::string> bytes;
    std::vector<SourceFile> files;
    for (const std::string& name : c.files) bytes.push_back(test::LabTestFile(name));
    for (std::size_t i = 0; i < c.files.size(); ++i) files.push_back({c.files[i], bytes[i]});
    const Result<ImportedFile> read = RecogniseFiles(files, Language::English);
    ASSERT_TRUE(read.Ok()) << c.files[0] << ": " << read.Error();
    const ImportedFile& file = read.Value();
    SCOPED_TRACE(c.files[0]);
    EXPECT_EQ(file.layout, c.layout);
    EXPECT_EQ(file.x, c.x);
    EXPECT_EQ(file.xUnit, c.xUnit);
    EXPECT_EQ(file.xAssumed, c.xAssumed);
    EXPECT_EQ(file.date, c.date);
    ASSERT_EQ(file.series.size(), c.series.size());
    for (std::size_t s = 0; s < c.series.size(); ++s) {
      const ImportedSeries& series = file.series[s];
      const SeriesExpected& e = c.series[s];
      EXPECT_EQ(series.name, e.name) << s;
      EXPECT_EQ(series.y, e.y) << s;
      EXPECT_EQ(series.yUnit, e.yUnit) << s;
      EXPECT_EQ(series.yAssumed, e.yAssumed) << s;
      ASSERT_EQ(series.points.size(), e.rows) << s;
      // Exactly the doubles of the texts written.
      EXPECT_EQ(series.points.front(), e.first) << s;
      EXPECT_EQ(series.points.back(), e.last) << s;
      EXPECT_EQ(series.stated.voltageKv, Stated(e.voltageKv)) << s;
      EXPECT_EQ(series.stated.currentMa, Stated(e.currentMa)) << s;
      EXPECT_EQ(series.stated.gateS, Stated(e.gateS)) << s;
    }
  }
}

// Irregular angles stay as written, in the file's order: the .dat's
// continuous scan and the .xry's grid, row by row.
TEST(FileRecognition, RowsStayAsWrittenInTheFilesOrder) {
  const std::string dat = test::LabTestFile(kFixtures + "sweep.dat");
  const ImportedFile sweep = RecogniseFile({"sweep.dat", dat}, Language::German).Value();
  std::vector<double> x, y;
  for (const ImportedPoint& p : sweep.series[0].points) x.push_back(p.x), y.push_back(p.y);
  EXPECT_EQ(x, (std::vector<double>{26.1, 26.3, 26.4, 26.7}));
  EXPECT_EQ(y, (std::vector<double>{27.5, 30, 41, 125}));
  const std::string down = test::LabTestFile(kFixtures + "sweep_down.dat");
  x.clear();
  const ImportedFile downwards = RecogniseFile({"d.dat", down}, Language::German).Value();
  for (const ImportedPoint& p : downwards.series[0].points) x.push_back(p.x);
  EXPECT_EQ(x, (std::vector<double>{30, 29.7, 29.5}));
  const std::string xry = test::LabTestFile(kFixtures + "halves.xry");
  x.clear();
  const ImportedFile halves = RecogniseFile({"h.xry", xry}, Language::German).Value();
  for (const ImportedPoint& p : halves.series[1].points) x.push_back(p.x);
  EXPECT_EQ(x, (std::vector<double>{3.4, 3.5, 3.6, 3.7}));
  // The full scan's page: five pairs of 20 rows, read pair after pair.
  const std::string page = test::LabTestFile("realdata/heidelberg-2016/LiF.htm");
  const ImportedFile lif = RecogniseFile({"LiF.htm", page}, Language::German).Value();
  ASSERT_EQ(lif.series[0].points.size(), 96u);
  EXPECT_EQ(lif.series[0].points[19].x, 6.8);
  EXPECT_EQ(lif.series[0].points[20].x, 7.0);
  EXPECT_EQ(lif.series[0].points[20].y, 706.2);
  EXPECT_EQ(lif.series[0].points[95].x, 22);
}

TEST(FileText, EncodingsAndLineEnds) {
  // Windows-1252 (the en dash 0x96, ä 0xE4), CR LF.
  const FileText cp1252 = DecodeFileText(test::LabTestFile(kFixtures + "winkel.csv"));
  EXPECT_FALSE(cp1252.utf8);
  EXPECT_EQ(cp1252.lines[0], "Winkel – Kristall;Zählrate");
  // ISO-8859-1's degree sign, CR LF.
  const FileText xry = DecodeFileText(test::LabTestFile(kFixtures + "halves.xry"));
  EXPECT_EQ(xry.lines[3], "°");
  // UTF-8 with the byte-order mark.
  const FileText csv = DecodeFileText(test::LabTestFile(kFixtures + "export.csv"));
  EXPECT_TRUE(csv.utf8 && csv.byteOrderMark);
  EXPECT_EQ(csv.lines[0], "&b / °,R_0 / 1/s,R_1 / 1/s");
  // A CR inside a line (after <TR>) is a blank; no line end at the end.
  EXPECT_EQ(DecodeFileText("<TR>\r<TD>\n").lines, (std::vector<std::string>{"<TR> <TD>"}));
  EXPECT_EQ(DecodeFileText("a\r\nb").lines, (std::vector<std::string>{"a", "b"}));
  // Broken UTF-8 after a byte-order mark becomes U+FFFD.
  EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF"
                           "a\xFF")
                .lines,
            (std::vector<std::string>{"a\uFFFD"}));
}

struct RefusalCase {
  const char* what;
  std::string bytes;
  const char* message;
};

TEST(FileRecognition, RefusalsNameTheFileTheLineAndTheReason) {
  const std::vector<RefusalCase> cases = {
      {"no layout", "Messung vom Dienstag\nohne Zahlen\n",
       "f.txt: The file's format is unknown: no file of the X-ray apparatus, the data logger or a measurement report, "
       "and no table of numbers."},
      {"text among the rates", "3.0\t12\n3.1\tviel\n3.2\t14\n", "f.txt, line 2: “viel” is not a number."},
      {"a negative rate", "3,0;12\n3,1;-2\n",
       "f.txt, line 2: The value -2 is negative; rates and counts are never below 0."},
      {"more than a counter counts", "3.0\t12\n3.1\t2e28\n",
       "f.txt, line 2: The value 2e+28 is larger than 10¹⁰; no counter counts that much."},
      {"back and forth", "3.0\t12\n3.2\t14\n3.1\t13\n",
       "f.txt, line 3: x runs back here (from 3.2 to 3.1); a scan runs one way."},
      {"x standing still", "3.0\t12\n3.0\t14\n", "f.txt, line 2: x runs back here (from 3 to 3); a scan runs one way."},
      {"an .xry without its rows", "XR01\n\n&b\n°\n2 25 10 0.1\n",
       "f.txt, line 6: No complete .xry file: a block of symbol, unit and numbers is expected here."},
      {"an .xry that ends early", "XR01\n\n&b\n°\n2 25 10 0.1\n\nn&l\npm\n0\n\nE\nkeV\n0\n\nR\n1/s\n0\n1 3\n5\t\n6\t\n",
       "f.txt: The file ends after 2 of 3 rows."},
      {"a page without its table", "<HTML><TABLE><TR><TD>Messprotokoll</TD></TR></TABLE></HTML>\n",
       "f.txt: The page holds no table of angle (or voltage) and rate."},
      {"no values", "&b / °,R_0 / 1/s\n3,\n3.1,\n", "f.txt: The file holds no measured values."},
  };
  for (const RefusalCase& c : cases) {
    const Result<ImportedFile> read = RecogniseFile({"f.txt", c.bytes}, Language::English);
    ASSERT_FALSE(read.Ok()) << c.what;
    EXPECT_EQ(read.Error(), c.message) << c.what;
  }
  // Larger than 20 MB: refused before it is read.
  const std::string huge(kMostImportBytes + 1, '1');
  EXPECT_EQ(RecogniseFile({"big.txt", huge}, Language::English).Error(),
            "big.txt: The file is larger than 20 MB; no measurement file is that large.");
  // A .txt that is not the page's.
  const std::string page = test::LabTestFile(kFixtures + "page.htm");
  const std::string other = "4,0\t12,3\r\n4,1\t99\r\n4,2\t14,2\r\n4,3\t15,1\r\n4,4\t16,6\r\n";
  const SourceFile pair[] = {{"page.htm", page}, {"other.txt", other}};
  EXPECT_EQ(RecogniseFiles(pair, Language::English).Error(),
            "other.txt, line 2: The value differs from the page's (page.htm, line 22); the files do not belong "
            "together.");
}

}  // namespace
}  // namespace velmora
