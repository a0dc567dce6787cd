// Imported scans: a file's series turned into rows of x, N and dt as the
// counter counted them, with the settings from the file and the user; and
// version 2 of the measurement record, which holds them.
#include "lab/import/imported_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "lab/import/file_recognition.h"
#include "lab/import/imported_record.h"
#include "lab/import/imported_scan_rows.h"
#include "tests/lab/import/fixture_files.h"

namespace velmora {
namespace {

// Goes through the real recognition step, so a test that uses a fixture depends on RecogniseFile
// as well as on ImportScan. The check is an EXPECT because googletest's ASSERT macros return
// without a value and so don't compile in a function that returns one.
ImportedFile Fixture(const std::string& name) {
  const std::string bytes = test::LabTestFile("import/fixtures/" + name);
  const Result<ImportedFile> file = RecogniseFile({name, bytes}, Language::English);
  EXPECT_TRUE(file.Ok()) << file.Error();
  return file.Value();
}

// The usual path of these tests: fixture bytes, recognised file, scan. Empty choices leave the
// settings to what the file states. Refusals are tested with ImportScan directly, since a refusal
// here fails the test.
ImportedScan Imported(const std::string& name, const ImportChoices& choices) {
  const Result<ImportedScan> scan = ImportScan(Fixture(name), choices, Language::English);
  EXPECT_TRUE(scan.Ok()) << scan.Error();
  return scan.Value();
}

// Takes a pointer to member, so one helper serves x, counts and gateS. The values keep the order
// of the rows; comparing the whole vector therefore checks the number of rows and their order too.
std::vector<double> Column(const ImportedScan& scan, double ImportedRow::*member) {
  std::vector<double> values;
  for (const ImportedRow& row : scan.rows) values.push_back(row.*member);
  return values;
}

// The .xry's two halves joined; each rate times the file's 120 s. Ten
// significant digits make 0.4666666667 x 120 = 56.000000004 the 56 counts
// it was, and 3.141666667 x 120 = 377.00000004 377; 1208.333333 x 120 =
// 144999.99996 lies 4e-5 from a whole number, further than the digits
// allow to tell, and stays as it is.
TEST(ImportedScan, RatesTimesTheGateAreTheCountsWhereTheyAreWhole) {
  // Series are chosen by index from 0. The two halves have four rows each, 3 to 3.3 and 3.4 to
  // 3.7, and must come out as one rising scan of eight.
  const ImportedScan scan = Imported("halves.xry", {.series = {0, 1}});
  EXPECT_EQ(scan.kind, ScanKind::Angle);
  EXPECT_EQ(Column(scan, &ImportedRow::x), (std::vector<double>{3, 3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 3.7}));
  const std::vector<double> counts = Column(scan, &ImportedRow::counts);
  // EXPECT_EQ on purpose: the count must be exactly 56, not the 56.000000004 of the plain product.
  // The two rows that keep their fraction are compared with EXPECT_DOUBLE_EQ, which allows the
  // last few bits of the multiplication.
  EXPECT_EQ(counts[0], 56);
  EXPECT_EQ(counts[1], 1470);
  EXPECT_DOUBLE_EQ(counts[2], 144999.99996);
  EXPECT_EQ(counts[3], 11700);
  // The first row of the second half: 2075.008333 x 120 = 249000.99996, again 4e-5 below a whole
  // number and left unrounded.
  EXPECT_DOUBLE_EQ(counts[4], 249000.99996);
  EXPECT_EQ(counts[5], 11550);
  EXPECT_EQ(counts[6], 0);
  EXPECT_EQ(counts[7], 377);
  // Round brackets matter here: they make eight elements of 120, where braces would make the two
  // elements 8 and 120.
  EXPECT_EQ(Column(scan, &ImportedRow::gateS), std::vector<double>(8, 120));
  // The third member holds the file's own value where the user's replaced it; it is empty here
  // because nothing was overridden.
  EXPECT_EQ(scan.voltageKv, (ImportedSetting<double>{35, SettingSource::File, std::nullopt}));
  EXPECT_EQ(scan.currentMa, (ImportedSetting<double>{1, SettingSource::File, std::nullopt}));
  EXPECT_EQ(scan.gateS.source, SettingSource::File);
  // Neither a choice nor the file settles the anode, and the scan has to say so instead of
  // assuming one.
  EXPECT_EQ(scan.anode.source, SettingSource::Unknown);
  EXPECT_EQ(scan.sourceFile, "halves.xry");
}

// The counter's angle halved; counts per gate as written (27,5 stays).
TEST(ImportedScan, CounterAnglesAreHalvedAndCountsStayAsWritten) {
  const ImportedScan scan = Imported("sweep.dat", {});
  // Exact comparison works because halving a double changes just its exponent: half of the double
  // nearest 26.1 is the double nearest 13.05.
  EXPECT_EQ(Column(scan, &ImportedRow::x), (std::vector<double>{13.05, 13.15, 13.2, 13.35}));
  EXPECT_EQ(Column(scan, &ImportedRow::counts), (std::vector<double>{27.5, 30, 41, 125}));
  EXPECT_EQ(scan.gateS, (ImportedSetting<double>{5, SettingSource::File, std::nullopt}));
  // R = N / dt: 27,5 counts in 5 s.
  EXPECT_EQ(ImportedRatePerS(27.5, 5), 5.5);
  // A downward sweep is reversed.
  const ImportedScan down = Imported("sweep_down.dat", {});
  // Halving and reversing together: the file's 30, 29.7, 29.5 become 15, 14.85, 14.75 and are then
  // turned round. The counts must turn with them, so the 7 counted at 29.5 now come first.
  EXPECT_EQ(Column(down, &ImportedRow::x), (std::vector<double>{14.75, 14.85, 15}));
  EXPECT_EQ(Column(down, &ImportedRow::counts), (std::vector<double>{7, 5, 4}));
  EXPECT_EQ(Column(down, &ImportedRow::gateS), std::vector<double>(3, 0.2));
  // Taken as the crystal's angle where the user says so.
  const ImportedScan asBeta = Imported("sweep.dat", {.x = ImportedX::CrystalAngle});
  // The choice of x replaces the recognised counter angle and with it the halving: 26.1 stays 26.1
  // instead of becoming 13.05.
  EXPECT_EQ(asBeta.rows.front().x, 26.1);
}

// The user's settings win over the file's, and the description says so.
TEST(ImportedScan, TheUsersSettingsWinAndTheDescriptionSaysWhere) {
  // The page states 30 kV, 0.8 mA and 10 s. The choices repeat the voltage, contradict the gate
  // time and leave out the current, so each of these three cases shows up in the sources and in
  // the description.
  const ImportedScan scan = Imported("page.htm", {.anode = Anode::Molybdenum,
                                                  .crystal = Crystal::LiF,
                                                  .voltageKv = 30,
                                                  .gateS = 20,
                                                  .absorber = Absorber{30, AbsorberEdge::K}});
  EXPECT_EQ(scan.gateS, (ImportedSetting<double>{20, SettingSource::User, 10}));
  // The user gave 30 kV as well, but a value equal to the file's still counts as the file's; the
  // source becomes User where the two differ or the file has none.
  EXPECT_EQ(scan.voltageKv, (ImportedSetting<double>{30, SettingSource::File, std::nullopt}));
  EXPECT_EQ(scan.anode, (ImportedSetting<Anode>{Anode::Molybdenum, SettingSource::User, std::nullopt}));
  EXPECT_EQ(scan.date, "2017-01-09 09:05");
  // 12,3 per second in the user's 20 s.
  EXPECT_EQ(scan.rows.front().counts, 246);
  EXPECT_EQ(ImportedScanDescription(scan, Language::English),
            "measured, from page.htm: anode Mo (given), crystal LiF (given), anode voltage 30 kV (from the file), tube "
            "current 0.8 mA (from the file), gate time 20 s (given instead of 10 s from the file), absorber Zn (K "
            "edge)");
  // A file without settings: the missing ones are named as unknown, a given value with no file
  // value behind it has no "instead of" part, and an absorber that was not chosen is not
  // mentioned.
  EXPECT_EQ(ImportedScanDescription(Imported("blanks.txt", {.gateS = 2}), Language::German),
            "gemessen, aus blanks.txt: Anode unbekannt, Kristall unbekannt, Anodenspannung unbekannt, Röhrenstrom "
            "unbekannt, Torzeit 2 s (angegeben)");
}

// The isochromat of the shared set: a voltage scan at the angle given.
TEST(ImportedScan, VoltageScanAtTheAngleGiven) {
  const std::string bytes = test::LabTestFile("realdata/heidelberg-2016/tab1.txt");
  const ImportedFile file = RecogniseFile({"tab1.txt", bytes}, Language::English).Value();
  const Result<ImportedScan> scan = ImportScan(file, {.gateS = 10, .angleDegrees = 7.5}, Language::English);
  ASSERT_TRUE(scan.Ok()) << scan.Error();
  // The kind follows from the file's x, a tube voltage; no choice names it.
  EXPECT_EQ(scan.Value().kind, ScanKind::Voltage);
  EXPECT_EQ(scan.Value().rows.size(), 16u);
  EXPECT_EQ(scan.Value().rows[0].x, 20);
  EXPECT_EQ(scan.Value().rows[0].counts, 17.5);  // 1.75 per second in 10 s
  // 676.2 per second x 10 s. The first row's 17.5 stays fractional, as it is nowhere near a whole
  // number.
  EXPECT_EQ(scan.Value().rows[15].counts, 6762);
  EXPECT_EQ(scan.Value().angleDegrees, (ImportedSetting<double>{7.5, SettingSource::User, std::nullopt}));
}

// The message is compared whole, including the file name in front; the label just identifies the
// case when a check fails.
struct ScanRefusal {
  const char* what;
  std::string fixture;
  ImportChoices choices;
  const char* message;
};

TEST(ImportedScan, RefusalsNameTheFileAndTheReason) {
  // Choices count series from 0 but messages from 1, so index 2 is reported as series 3. The range
  // of the current excludes its lower end: 0 mA is refused although the message names 0 mA as the
  // limit. 35.05 kV and 7.555° show that a value inside its range must also lie on its grid.
  const std::vector<ScanRefusal> cases = {
      {"no gate time",
       "blanks.txt",
       {},
       "blanks.txt: The file states no gate time. Without it there are no honest uncertainties (σ = √N/Δt): please "
       "give the gate time."},
      {"a series out of range",
       "export.csv",
       {.series = {2}},
       "export.csv: There is no series 3 (series in the file: 2)."},
      {"halves that overlap",
       "export.csv",
       {.series = {0, 1}, .gateS = 1},
       "export.csv: Series 1 and 2 overlap; only two halves of one scan can be joined."},
      {"a voltage the model has not",
       "page.htm",
       {.voltageKv = 8},
       "page.htm: anode voltage 8 kV lies outside 10 kV to 120 kV."},
      {"a voltage off its grid",
       "page.htm",
       {.voltageKv = 35.05},
       "page.htm: anode voltage 35.05 kV is no multiple of 0.1 kV."},
      {"no current", "page.htm", {.currentMa = 0}, "page.htm: tube current 0 mA lies outside 0 mA to 10 mA."},
      {"an angle off the goniometer's grid",
       "voltage.txt",
       {.gateS = 1, .angleDegrees = 7.555},
       "voltage.txt: crystal angle 7.555° is no multiple of 0.01°."},
      {"an edge the table lacks",
       "page.htm",
       {.absorber = Absorber{4, AbsorberEdge::L3}},
       "page.htm: The table states no L3 edge of Be."},
  };
  for (const ScanRefusal& c : cases) {
    const Result<ImportedScan> scan = ImportScan(Fixture(c.fixture), c.choices, Language::English);
    ASSERT_FALSE(scan.Ok()) << c.what;
    EXPECT_EQ(scan.Error(), c.message) << c.what;
  }
  // A crystal angle beyond 80 degrees: a counter's angle taken for beta.
  const ImportedFile wide = RecogniseFile({"w.txt", "b [°]\tR [1/s]\n50\t3\n86\t4\n"}, Language::English).Value();
  EXPECT_EQ(ImportScan(wide, {.gateS = 1}, Language::English).Error(),
            "w.txt, line 3: x = 86° lies outside 0° to 80°.");
  // Two halves measured with other settings.
  const std::string xry = test::LabTestFile("import/fixtures/halves.xry");
  std::string other = xry;
  // rfind picks the last match, the second half's settings, so the first half keeps its own and
  // the two differ. The count 15 is the length of the text replaced; if the fixture no longer held
  // that text, replace would throw std::out_of_range.
  other.replace(other.rfind("35 35 1 120 0.1"), 15, "30 30 1 120 0.1");
  const ImportedFile differing = RecogniseFile({"h.xry", other}, Language::English).Value();
  EXPECT_EQ(ImportScan(differing, {.series = {0, 1}}, Language::English).Error(),
            "h.xry: Series 1 and 2 have different settings; only two halves of one scan can be joined.");
}

// One record with all the forms a setting can take: from the user alone (anode), from the file
// (voltage), from the user over a file value (gate time, 20 over 5) and unknown (current, angle).
// The rows add a fractional count and a zero. The tests below depend on its exact text, so a
// change here changes their expected lines.
ImportedRecord HandMadeRecord(Language language) {
  ImportedScan scan;
  scan.kind = ScanKind::Angle;
  scan.rows = {{9.7, 11905, 20}, {9.8, 27.5, 20}, {9.9, 0, 20}};
  scan.sourceFile = "LiF_K_a.txt";
  scan.date = "2016-12-20 15:45";
  scan.anode = {Anode::Molybdenum, SettingSource::User, std::nullopt};
  scan.crystal = {Crystal::LiF, SettingSource::User, std::nullopt};
  scan.voltageKv = {35, SettingSource::File, std::nullopt};
  scan.gateS = {20, SettingSource::User, 5};
  scan.absorber = Absorber{80, AbsorberEdge::L3};
  return {scan, language};
}

// 11905 counts in 20 s: R = 595.25, sigma = sqrt(11905) / 20 =
// 5.4555018100996...; 27.5 counts: 1.375 and 0.2622022120...
TEST(ImportedRecord, GermanRecordOfAMeasuredScan) {
  // The German form separates fields by semicolons because its numbers use decimal commas. The
  // fourth field of the gate time is the file's replaced value, 5. A count of 0 gives rate and
  // sigma 0.
  EXPECT_EQ(WriteImportedRecord(HandMadeRecord(Language::German)),
            "\xEF\xBB\xBF"
            "Velmora Messprotokoll;Version 2\n"
            "Herkunft;gemessen\n"
            "Quelldatei;LiF_K_a.txt\n"
            "Anode;Mo;Benutzer\n"
            "Kristall;LiF;Benutzer\n"
            "Anodenspannung (kV);35;Datei\n"
            "Röhrenstrom (mA);;unbekannt\n"
            "Messung;Winkel\n"
            "Bragg-Winkel (°);;unbekannt\n"
            "Torzeit Δt (s);20;Benutzer;5\n"
            "Absorber;Hg L3\n"
            "Datum;2016-12-20 15:45\n"
            "\n"
            "Bragg-Winkel β (°);N;Δt (s);R (1/s);σ (1/s)\n"
            "9,7;11905;20;595,25;5,455501810099599\n"
            "9,8;27,5;20;1,375;0,2622022120425379\n"
            "9,9;0;20;0;0\n");
}

TEST(ImportedRecord, BothVersionsReadBackAsWritten) {
  for (Language language : {Language::German, Language::English}) {
    const ImportedRecord record = HandMadeRecord(language);
    const std::string text = WriteImportedRecord(record);
    // The language passed to the reader is for its messages. The German record is read with
    // English too, and the equality below covers the record's language, which must therefore come
    // from the text.
    const Result<AnyRecord> read = ReadAnyRecord(text, "r.csv", Language::English);
    ASSERT_TRUE(read.Ok()) << read.Error();
    ASSERT_TRUE(std::holds_alternative<ImportedRecord>(read.Value()));
    EXPECT_EQ(std::get<ImportedRecord>(read.Value()), record);
  }
  // From a file to a record and back: the real set's fine scan.
  const std::string page = test::LabTestFile("realdata/heidelberg-2016/LiF_K_a.htm");
  const std::string values = test::LabTestFile("realdata/heidelberg-2016/LiF_K_a.txt");
  const SourceFile files[] = {{"LiF_K_a.htm", page}, {"LiF_K_a.txt", values}};
  const ImportedScan scan =
      ImportScan(RecogniseFiles(files, Language::German).Value(), {.anode = Anode::Molybdenum}, Language::German)
          .Value();
  // The .txt matters for this number: the page's rounded 595.2 would give 11904.
  EXPECT_EQ(scan.rows.front().counts, 11905);  // 595,250 per second in 20 s
  const ImportedRecord record{scan, Language::English};
  const Result<AnyRecord> read = ReadAnyRecord(WriteImportedRecord(record), "r.csv", Language::English);
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_EQ(std::get<ImportedRecord>(read.Value()), record);
  // Version 1 reads as before.
  ControlState state;
  // From 3 to 3.2 in steps of 0.1 makes three rows, matching the three counts put into the record
  // below.
  const Scan simulated = CheckScan(state, {.from = 3, .to = 3.2, .step = 0.1, .gateTimeS = 1}).Value();
  const MeasurementRecord v1{simulated, "", {{3, 1}, {3.1, 2}, {3.2, 3}}, Language::German};
  const Result<AnyRecord> old = ReadAnyRecord(WriteMeasurementRecord(v1), "v1.csv", Language::German);
  ASSERT_TRUE(old.Ok()) << old.Error();
  EXPECT_EQ(std::get<MeasurementRecord>(old.Value()), v1);
}

TEST(ImportedRecord, TextsThatAreNoRecordAreRefusedWithTheirLine) {
  const std::string good = WriteImportedRecord(HandMadeRecord(Language::English));
  // Each case alters one place in a fresh copy of a valid record, at the first match. A text that
  // is not found makes replace throw, so a change of format cannot pass unnoticed.
  const auto changed = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The rate column is derived and must agree with N and the gate time: 27.5 / 20 = 1.375, so 1.4
  // is refused. A repeated 9.8 is refused because x has to rise strictly. Be L3 is well formed but
  // names an edge that the table lacks. The line numbers count the title as 1, which puts the
  // first row of values at 15.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {changed("anode,Mo,user", "anode,Mo,someone"),
       "r.csv, line 4: “someone” is no valid value for “anode” (possible: unknown, file, user)."},
      {changed("9.8,27.5,20,1.375", "9.8,27.5,20,1.4"),
       "r.csv, line 16: The column “R (1/s)” holds “1.4”; the scan gives 1.375 there."},
      {changed("9.9,0", "9.8,0"),
       "r.csv, line 17: The column “Bragg angle β (°)” holds “9.8”; the scan gives > 9.8 there."},
      {changed("absorber,Hg L3", "absorber,Be L3"),
       "r.csv, line 11: “Be L3” is no valid value for “absorber” (possible: Be K … U L3)."},
  };
  for (const auto& [text, message] : cases) {
    const Result<AnyRecord> read = ReadAnyRecord(text, "r.csv", Language::English);
    ASSERT_FALSE(read.Ok()) << message;
    EXPECT_EQ(read.Error(), message);
  }
}

// A file's value that the user corrects need not lie in range: the page
// says 8 kV, the user 35 kV, and the record keeps both.
TEST(ImportedRecord, TheFilesValueIsKeptAsTheFileSaidIt) {
  std::string page = test::LabTestFile("import/fixtures/page.htm");
  page.replace(page.find("30,0 kV"), 7, "8,0 kV");
  const ImportedFile file = RecogniseFile({"page.htm", page}, Language::English).Value();
  // With no correction the file's 8 kV is the value in force, so it is checked and refused.
  EXPECT_EQ(ImportScan(file, {}, Language::English).Error(),
            "page.htm: anode voltage 8 kV lies outside 10 kV to 120 kV.");
  // The range applies to the value in force, 35 kV; the replaced 8 is carried along unchecked. The
  // reader must accept it as well, or the record written below could not be read back.
  const ImportedScan scan = ImportScan(file, {.voltageKv = 35}, Language::English).Value();
  EXPECT_EQ(scan.voltageKv, (ImportedSetting<double>{35, SettingSource::User, 8}));
  const ImportedRecord record{scan, Language::German};
  const Result<AnyRecord> read = ReadAnyRecord(WriteImportedRecord(record), "r.csv", Language::English);
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_EQ(std::get<ImportedRecord>(read.Value()), record);
}

// The rows the evaluations take; a scan without its anode cannot be evaluated.
TEST(ImportedScanRows, RowsAsCountedAndTheSettingsEveryEvaluationNeeds) {
  const ImportedScan scan = Imported("page.htm", {.anode = Anode::Molybdenum, .crystal = Crystal::LiF});
  const Result<ScanRows> rows = RowsOfImportedScan(scan, "page.htm", Language::English);
  ASSERT_TRUE(rows.Ok()) << rows.Error();
  EXPECT_TRUE(rows.Value().measured);
  // 30 kV on the grid of 0.1 kV is position 300: the evaluations get the settings as control
  // positions, not in kV and mA.
  EXPECT_EQ(rows.Value().scan.state.voltagePosition, 300);
  EXPECT_EQ(rows.Value().scan.state.currentPosition, 40);  // 0.8 mA
  ASSERT_EQ(rows.Value().rows.size(), 5u);
  EXPECT_EQ(rows.Value().rows[4].x, 4.4);
  // 16.6 per second x 10 s, the last of the page's five rows.
  EXPECT_EQ(rows.Value().rows[4].counts, 166);
  EXPECT_EQ(rows.Value().rows[4].gateS, 10);
  // The import itself succeeds without an anode; the refusal comes when rows for an evaluation are
  // asked for. The message starts with the name passed in, p.csv, not with the scan's source file.
  EXPECT_EQ(RowsOfImportedScan(Imported("page.htm", {.crystal = Crystal::LiF}), "p.csv", Language::English).Error(),
            "p.csv: anode unknown; without it the scan cannot be evaluated.");
}

}  // namespace
}  // namespace velmora
