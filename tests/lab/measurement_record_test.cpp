// The measurement record: its layout for a spreadsheet in both languages,
// its round trip, and every way a text can fail to be a record.
#include "lab/measurement_record.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <string>

#include "tests/support/checked_scan.h"
#include "text/csv_dialect.h"

namespace velmora {
namespace {

// The counts come from MeasureScan on the checked scan and the date is fixed, so a test chooses
// just the controls, the settings and the language. The braces fill the record in the order scan,
// date, counts, language.
MeasurementRecord Measured(const ControlState& state, const ScanSettings& settings, Language language) {
  const Scan scan = test::CheckedScan(state, settings);
  return {scan, "2025-03-14", MeasureScan(scan), language};
}

// A small record with counts chosen by hand, so that its rates and errors
// are known: 2 s gate, N = 0, 9 and 2500 give R = 0, 4.5, 1250 and
// sigma = 0, 1.5, 25.
MeasurementRecord HandMade(Language language) {
  // The controls hold whole positions, not physical values. Position 255 is written as 25.5 kV, at
  // 0.1 kV a step; 50 as 1.00 mA, at 0.02 mA a step; 15 as 0.015 mm. The expected texts below
  // depend on these numbers.
  ControlState state;
  state.anode = Anode::Copper;
  state.crystal = Crystal::NaCl;
  state.voltagePosition = 255;
  state.currentPosition = 50;
  state.filterOn = true;
  state.material = FilterMaterial::Nickel;
  state.thicknessPosition = 15;
  // From 20 to 21 kV in steps of 0.5 the scan has three rows, so the list of counts below needs
  // three entries. The seed is 2^32 - 1, the largest the record accepts.
  const Scan scan = test::CheckedScan(state, {.kind = ScanKind::Voltage,
                                              .from = 20,
                                              .to = 21,
                                              .step = 0.5,
                                              .angleDegrees = 15.9,
                                              .gateTimeS = 2,
                                              .deadTime = true,
                                              .seed = 4294967295u});
  // The counts are set by hand instead of being drawn, so the seed has no influence on them. A
  // row's rate is N/Δt and its error √N/Δt: 9 counts in 2 s give 4.5 and 3/2 = 1.5. The date is
  // free text with a non-ASCII letter, which has to pass through unchanged.
  return {scan, "14. März 2025", {{20, 0}, {20.5, 9}, {21, 2500}}, language};
}

// Since the comma is the decimal sign, semicolons part the fields. The three bytes in front are
// the UTF-8 byte-order mark, from which a spreadsheet can tell the encoding of ö, ° and σ.
// Settings have a fixed number of decimals (21,0 and 1,00), rates and errors their shortest form
// (1250 and 4,5). The control's own 25,5 kV is kept although the scan runs the voltage from 20 to
// 21 kV.
TEST(MeasurementRecord, GermanRecordIsLaidOutForASpreadsheet) {
  EXPECT_EQ(WriteMeasurementRecord(HandMade(Language::German)),
            "\xEF\xBB\xBF"
            "Velmora Messprotokoll;Version 1\n"
            "Anode;Cu\n"
            "Kristall;NaCl\n"
            "Anodenspannung (kV);25,5\n"
            "Röhrenstrom (mA);1,00\n"
            "Filter anwenden;ja\n"
            "Folie;Ni\n"
            "Dicke der Folie (mm);0,015\n"
            "+ 2mm Alu;nein\n"
            "Messung;Spannung\n"
            "Bragg-Winkel (°);15,90\n"
            "von (kV);20,0\n"
            "bis (kV);21,0\n"
            "Schrittweite (kV);0,5\n"
            "Torzeit Δt (s);2,0\n"
            "Totzeit τ (µs);100\n"
            "Startwert;4294967295\n"
            "Datum;14. März 2025\n"
            "\n"
            "Anodenspannung U (kV);N;Δt (s);R (1/s);σ (1/s)\n"
            "20,0;0;2,0;0;0\n"
            "20,5;9;2,0;4,5;1,5\n"
            "21,0;2500;2,0;1250;25\n");
}

// The same record with commas between the fields and decimal points. The two switches have
// different words here, on for the filter and no for the extra aluminium, where the German text
// has ja and nein. The date isn't translated: it stays as it was entered.
TEST(MeasurementRecord, EnglishRecordIsLaidOutForASpreadsheet) {
  EXPECT_EQ(WriteMeasurementRecord(HandMade(Language::English)),
            "\xEF\xBB\xBF"
            "Velmora measurement record,version 1\n"
            "anode,Cu\n"
            "crystal,NaCl\n"
            "anode voltage (kV),25.5\n"
            "tube current (mA),1.00\n"
            "filter,on\n"
            "foil,Ni\n"
            "foil thickness (mm),0.015\n"
            "+ 2 mm Al,no\n"
            "scan,voltage\n"
            "Bragg angle (°),15.90\n"
            "from (kV),20.0\n"
            "to (kV),21.0\n"
            "step (kV),0.5\n"
            "gate time Δt (s),2.0\n"
            "dead time τ (µs),100\n"
            "seed,4294967295\n"
            "date,14. März 2025\n"
            "\n"
            "anode voltage U (kV),N,Δt (s),R (1/s),σ (1/s)\n"
            "20.0,0,2.0,0,0\n"
            "20.5,9,2.0,4.5,1.5\n"
            "21.0,2500,2.0,1250,25\n");
}

// Text to record to text gives the same bytes, and record to text to
// record the same record, for each kind of scan in both languages.
TEST(MeasurementRecord, RecordsReadBackExactlyInBothLanguages) {
  // Voltage position 1200 and current position 500 are the upper ends of their ranges, 120.0 kV
  // and 10.00 mA, so the largest settings go through the text as well.
  ControlState tungsten;
  tungsten.anode = Anode::Tungsten;
  tungsten.crystal = Crystal::KBr;
  tungsten.voltagePosition = 1200;
  tungsten.currentPosition = 500;
  tungsten.filterOn = true;
  tungsten.material = FilterMaterial::Copper;
  tungsten.plusTwoMmAluminium = true;
  // No material is set here, so the foil is the one ControlState starts with.
  ControlState aluminium;
  aluminium.filterOn = true;
  aluminium.anode = Anode::Silver;
  // Angle, current, voltage and thickness all appear, some over their whole range: the angle from
  // 0.85 to 36.95 by 0.01 gives 3611 rows, the current from 0.02 to 10 by 0.02 gives 500. Steps
  // such as 0.1 and 0.01 have no exact binary form, which makes it a real test that settings and
  // row positions survive their decimal text.
  const struct {
    ControlState state;
    ScanSettings settings;
  } scans[] = {
      {ControlState{}, {.kind = ScanKind::Angle, .from = 3, .to = 22, .step = 0.2, .gateTimeS = 5, .seed = 1}},
      {tungsten, {.kind = ScanKind::Angle, .from = 0.85, .to = 36.95, .step = 0.01, .gateTimeS = 0.1, .seed = 9}},
      {tungsten,
       {.kind = ScanKind::Current,
        .from = 0.02,
        .to = 10,
        .step = 0.02,
        .angleDegrees = 4.5,
        .gateTimeS = 1000,
        .deadTime = true,
        .seed = 123456789}},
      {ControlState{},
       {.kind = ScanKind::Voltage, .from = 10, .to = 120, .step = 0.1, .angleDegrees = 36.95, .seed = 0}},
      {aluminium,
       {.kind = ScanKind::Thickness,
        .from = 0,
        .to = 50,
        .step = 0.1,
        .angleDegrees = 8.85,
        .gateTimeS = 12.3,
        .seed = 77}},
  };
  // Two languages over five scans make ten round trips. The reader isn't told the record's
  // language and has to find it from the text.
  for (Language language : {Language::German, Language::English}) {
    for (const auto& s : scans) {
      const MeasurementRecord record = Measured(s.state, s.settings, language);
      const std::string text = WriteMeasurementRecord(record);
      const Result<MeasurementRecord> read = ReadMeasurementRecord(text, "messung.csv");
      // A refused text has no record to compare, so the test ends here and prints the reason.
      ASSERT_TRUE(read.Ok()) << read.Error();
      EXPECT_TRUE(read.Value() == record);
      // Writing the record just read is a second check that doesn't rest on its ==: a lost digit,
      // date or language would show in the bytes.
      EXPECT_EQ(WriteMeasurementRecord(read.Value()), text);
    }
  }
}

// What spreadsheets and editors do to a file that keeps the same numbers.
TEST(MeasurementRecord, ReaderForgivesWhatKeepsTheNumbers) {
  const MeasurementRecord record = HandMade(Language::German);
  const std::string text = WriteMeasurementRecord(record);
  std::string crlf;
  // Both arms are made std::string because they have to share one type: a line break becomes two
  // characters, any other character stays one.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string shortened = text;
  // The lengths 13 and 11 are those of the searched texts, which are plain ASCII, and must change
  // with them. Since 21 stands for 21,0 and 2 for 2,0, the reader has to compare numbers and not
  // their spelling.
  shortened.replace(shortened.find("bis (kV);21,0"), 13, "bis (kV);21");
  shortened.replace(shortened.find("20,5;9;2,0;"), 11, "20,5;9;2;");
  const std::string variants[] = {
      text.substr(3),                   // without the byte-order mark
      crlf,                             // CR LF line breaks
      text.substr(0, text.size() - 1),  // without the last line break
      text + "\n\n",                    // blank lines after the table
      shortened,                        // trailing zeros dropped
  };
  // The variants differ in bytes but not in content, so being accepted isn't enough: the record
  // must equal the one that was written.
  for (const std::string& variant : variants) {
    const Result<MeasurementRecord> read = ReadMeasurementRecord(variant, "messung.csv");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_TRUE(read.Value() == record);
  }
}

// Every way a text can fail to be a record: the refusal names the file,
// the line and the reason.
TEST(MeasurementRecord, AnythingElseIsRefusedNamingFileLineAndReason) {
  // Apart from the empty, foreign and oversized texts, the cases start from one of these two valid
  // records and change one place, so that a refusal can be traced to that change.
  const std::string german = WriteMeasurementRecord(HandMade(Language::German));
  const std::string english = WriteMeasurementRecord(HandMade(Language::English));
  // The first occurrence is replaced, so the search text must be long enough to hit the right
  // field: "20,5;9;" meets the table row and no setting. If it isn't found, the expectation names
  // it and replace then throws, since the position lies past the end. Taking the text by value
  // leaves the valid records unchanged for the next case.
  const auto replaced = [](std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // Some values are picked to break one rule alone. An end of 130 kV is still 110 / 0.5 = 220
  // whole steps from 20, so just its range is wrong, while a step of 0.3 gives 1 / 0.3 = 3.33
  // steps. A foil of 0,505 mm lies between two positions, which are 0.01 mm apart above 0.5 mm. In
  // the table the rate is checked against the counts: 9 / 2 gives 4,5, so 4,6 is refused.
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"",
       "m.csv: Die Datei ist kein Velmora-Messprotokoll: ihre erste Zeile lautet nicht „Velmora "
       "Messprotokoll;Version 1“ oder „Velmora measurement record,version 1“."},
      {"Winkel;N\n3,00;5\n",
       "m.csv: Die Datei ist kein Velmora-Messprotokoll: ihre erste Zeile lautet nicht „Velmora "
       "Messprotokoll;Version 1“ oder „Velmora measurement record,version 1“."},
      {replaced(german, "Version 1", "Version 2"),
       "m.csv: Das Messprotokoll hat die Version 2, die diese Velmora-Version nicht lesen kann."},
      {replaced(english, "version 1", "version 17"),
       "m.csv: Das Messprotokoll hat die Version 17, die diese Velmora-Version nicht lesen kann."},
      {std::string(5 << 20, ' '), "m.csv: Die Datei ist zu groß für ein Messprotokoll."},
      {replaced(german, "Anode;Cu", "Anode;Au"),
       "m.csv, Zeile 2: „Au“ ist keine gültige Angabe für „Anode“ (möglich: "
       "Fe, Cu, Mo, Rh, Ag, W)."},
      {replaced(german, "Kristall;NaCl\n", ""), "m.csv, Zeile 3: Hier wird die Angabe „Kristall“ erwartet."},
      {replaced(german, "Kristall;NaCl", "Kristall;NaCl;KBr"), "m.csv, Zeile 3: Die Zeile hat 3 Felder statt 2."},
      {replaced(german, "Anodenspannung (kV);25,5", "Anodenspannung (kV);25,55"),
       "m.csv, Zeile 4: „25,55“ ist keine gültige Angabe für „Anodenspannung (kV)“ (möglich: 10,0 … 120,0)."},
      {replaced(german, "Anodenspannung (kV);25,5", "Anodenspannung (kV);25.5"),
       "m.csv, Zeile 4: „25.5“ ist keine gültige Angabe für „Anodenspannung (kV)“ (möglich: 10,0 … 120,0)."},
      {replaced(german, "Röhrenstrom (mA);1,00", "Röhrenstrom (mA);1,01"),
       "m.csv, Zeile 5: „1,01“ ist keine gültige Angabe für „Röhrenstrom (mA)“ (möglich: 0,02 … 10,00)."},
      {replaced(german, "Filter anwenden;ja", "Filter anwenden;on"),
       "m.csv, Zeile 6: „on“ ist keine gültige Angabe für „Filter anwenden“ (möglich: nein, ja)."},
      {replaced(german, "Dicke der Folie (mm);0,015", "Dicke der Folie (mm);0,505"),
       "m.csv, Zeile 8: „0,505“ ist keine gültige Angabe für „Dicke der Folie (mm)“ (möglich: 0,000 … 0,500 in "
       "Schritten von 0,001, darüber bis 5,000 in Schritten von 0,010)."},
      {replaced(german, "Messung;Spannung", "Messung;Energie"),
       "m.csv, Zeile 10: „Energie“ ist keine gültige Angabe für „Messung“ (möglich: Winkel, Spannung, Strom, Dicke)."},
      {replaced(german, "Bragg-Winkel (°);15,90", "Bragg-Winkel (°);"),
       "m.csv, Zeile 11: „“ ist keine gültige Angabe für „Bragg-Winkel (°)“ (möglich: 0,85 … 36,95)."},
      {replaced(german, "von (kV);20,0", "von (°);20,0"), "m.csv, Zeile 12: Hier wird die Angabe „von (kV)“ erwartet."},
      {replaced(german, "bis (kV);21,0", "bis (kV);130,0"),
       "m.csv: Die Einstellungen der Messung sind ungültig. Das Ende der Messung (130,0 kV) liegt außerhalb des "
       "einstellbaren Bereichs von 10,0 kV bis 120,0 kV."},
      {replaced(german, "Schrittweite (kV);0,5", "Schrittweite (kV);0,3"),
       "m.csv: Die Einstellungen der Messung sind ungültig. Von 20,0 kV bis 21,0 kV sind es keine ganzen Schritte von "
       "0,3 kV: das Ende muss auf einem Schritt liegen."},
      {replaced(german, "Torzeit Δt (s);2,0", "Torzeit Δt (s);0,0"),
       "m.csv, Zeile 15: „0,0“ ist keine gültige Angabe für „Torzeit Δt (s)“ (möglich: 0,1 … 1000,0)."},
      {replaced(german, "Totzeit τ (µs);100", "Totzeit τ (µs);50"),
       "m.csv, Zeile 16: „50“ ist keine gültige Angabe für „Totzeit τ (µs)“ (möglich: 0, 100)."},
      {replaced(german, "Startwert;4294967295", "Startwert;4294967296"),
       "m.csv, Zeile 17: „4294967296“ ist keine gültige Angabe für „Startwert“ (möglich: 0 … 4294967295)."},
      {replaced(german, "Datum;14. März 2025", "Datum;14.\t3."),
       "m.csv, Zeile 18: Das Datum darf weder Trennzeichen (; oder ,) noch Anführungszeichen oder Steuerzeichen "
       "enthalten."},
      {replaced(german, "\n\nAnodenspannung U", "\nAnodenspannung U"),
       "m.csv, Zeile 19: Hier wird die Leerzeile vor der Tabelle erwartet."},
      {replaced(german, "U (kV);N;", "U (kV);n;"),
       "m.csv, Zeile 20: Hier wird die Kopfzeile der Tabelle erwartet: „Anodenspannung U (kV);N;Δt (s);R (1/s);σ "
       "(1/s)“."},
      {replaced(german, "20,5;9;2,0;4,5;1,5\n", "20,5;9;2,0;4,5\n"),
       "m.csv, Zeile 22: Die Zeile hat 4 Felder statt 5."},
      {replaced(german, "20,5;9;", "20,6;9;"),
       "m.csv, Zeile 22: In der Spalte „Anodenspannung U (kV)“ steht „20,6“, die Messung ergibt dort 20,5."},
      {replaced(german, "20,5;9;", "20,5;-9;"), "m.csv, Zeile 22: „-9“ ist keine Anzahl von Impulsen."},
      {replaced(german, "20,5;9;", "20,5;9,0;"), "m.csv, Zeile 22: „9,0“ ist keine Anzahl von Impulsen."},
      {replaced(german, "20,5;9;2,0;", "20,5;9;5,0;"),
       "m.csv, Zeile 22: In der Spalte „Δt (s)“ steht „5,0“, die Messung ergibt dort 2,0."},
      {replaced(german, "4,5;1,5", "4,6;1,5"),
       "m.csv, Zeile 22: In der Spalte „R (1/s)“ steht „4,6“, die Messung "
       "ergibt dort 4,5."},
      {replaced(german, "4,5;1,5", "4,5;1.5"),
       "m.csv, Zeile 22: In der Spalte „σ (1/s)“ steht „1.5“, die Messung "
       "ergibt dort 1,5."},
      {replaced(german, "21,0;2500;2,0;1250;25\n", ""),
       "m.csv: Die Tabelle hat 2 Zeilen, die Einstellungen der "
       "Messung ergeben 3."},
      {german + "21,5;3;2,0;1,5;0,8660254037844386\n",
       "m.csv, Zeile 24: Nach der letzten Zeile der Messung folgt noch "
       "Text."},
      // English words in a German record, and German numbers in an English one.
      {replaced(german, "Anode;Cu", "anode;Cu"), "m.csv, Zeile 2: Hier wird die Angabe „Anode“ erwartet."},
      {replaced(english, "anode voltage (kV),25.5", "anode voltage (kV),25,5"),
       "m.csv, Zeile 4: Die Zeile hat 3 Felder statt 2."},
  };
  // Without a language argument the reader answers in German, also for the English records above.
  // The expected message labels a text that was wrongly accepted, and the test stops there, as
  // such a text has no error to compare.
  for (const Case& c : cases) {
    const Result<MeasurementRecord> read = ReadMeasurementRecord(c.text, "m.csv");
    ASSERT_FALSE(read.Ok()) << c.message;
    EXPECT_EQ(read.Error(), c.message);
  }
  // The refusals in the language of the program that reads, whatever the
  // record's own language.
  const Case inEnglish[] = {
      {std::string(5 << 20, ' '), "m.csv: The file is too large for a measurement record."},
      {replaced(english, "anode,Cu", "anode,Au"),
       "m.csv, line 2: “Au” is no valid value for “anode” (possible: Fe, Cu, Mo, Rh, Ag, W)."},
      {replaced(german, "bis (kV);21,0", "bis (kV);130,0"),
       "m.csv: The settings of the scan are not valid. The end of the scan (130.0 kV) lies outside the range that "
       "can be set, 10.0 kV to 120.0 kV."},
  };
  // The third text holds 130,0 in a German record, yet its message says 130.0 kV: the numbers are
  // written anew in the language of the refusal, not copied from the file.
  for (const Case& c : inEnglish) {
    const Result<MeasurementRecord> read = ReadMeasurementRecord(c.text, "m.csv", Language::English);
    ASSERT_FALSE(read.Ok()) << c.message;
    EXPECT_EQ(read.Error(), c.message);
  }
}

// The equality is exact, without a tolerance, because the reader compares rates and errors in the
// file with those the measurement gives. One digit fewer in 0.3333333333333333 would already be
// another double.
TEST(CsvDialect, NumbersReadBackToTheSameDoubles) {
  for (double v : {0.0, 0.2, 1.0 / 3, 2469.0, 22.221611103303034, 1e-7, 123456789.123, 0.34641016151377546}) {
    for (char separator : {',', '.'}) {
      const std::string text = FormatShortest(v, separator);
      EXPECT_EQ(ParseDecimal(text, separator), v) << text;
      // The other decimal sign must not appear, not even to group thousands: in an English record
      // a comma inside 123456789.123 would split the field.
      EXPECT_EQ(text.find(separator == ',' ? '.' : ','), std::string::npos) << text;
    }
  }
  EXPECT_EQ(FormatShortest(0.2, ','), "0,2");
  EXPECT_EQ(FormatShortest(1.0 / 3, '.'), "0.3333333333333333");
  // Fixed units are whole numbers of the last decimal: 2200 with two decimals is 22,00, and 5 with
  // three is padded to 0.005. The sign of -20 has to survive although the whole part of -0,20 is
  // zero.
  EXPECT_EQ(FormatFixedUnits(2200, 2, ','), "22,00");
  EXPECT_EQ(FormatFixedUnits(5, 3, '.'), "0.005");
  EXPECT_EQ(FormatFixedUnits(-20, 2, ','), "-0,20");
  EXPECT_EQ(ParseFixedUnits("22", 2, ','), 2200);
  // Missing decimals count as zeros, so 0,5 is 50 hundredths and not 5.
  EXPECT_EQ(ParseFixedUnits("0,5", 2, ','), 50);
  // More decimals than asked for are refused, not rounded, as 5,123 shows. A minus is refused too,
  // although FormatFixedUnits writes one, so negative units don't read back.
  for (const char* bad : {"", ",5", "5,", "5,123", "+5", "-5", " 5", "5 ", "1e3", "0x10", "5.0"}) {
    EXPECT_FALSE(ParseFixedUnits(bad, 2, ',')) << bad;
  }
  // Digits are needed on both sides of the separator and of an e, and the whole text has to be
  // used up, so a trailing space is enough for a refusal.
  for (const char* bad : {"", ",5", "5,", "5,,1", "e5", "5e", "nan", "inf", "5 "}) {
    EXPECT_FALSE(ParseDecimal(bad, ',')) << bad;
  }
}

// For a reader: so many significant digits, rounded, in the dialect's
// separator, the exponent where printf's %g gives one.
TEST(CsvDialect, SignificantDigitsForAReader) {
  struct Case {
    double value;
    const char* text;
  };
  // With six digits %g turns to an exponent below 10^-4 and from 10^6 on: 1234567 becomes
  // 1,23457e+06, while 123456.7 is still rounded to 123457. Trailing zeros are dropped, so 35
  // stays 35.
  for (const Case& c : {Case{8.229916245432316, "8,22992"}, Case{0.07410989382336855, "0,0741099"},
                        Case{1.014706422527485e-288, "1,01471e-288"}, Case{35, "35"}, Case{0, "0"},
                        Case{123456.7, "123457"}, Case{1234567, "1,23457e+06"}}) {
    EXPECT_EQ(FormatSignificant(c.value, 6, ','), c.text);
  }
  EXPECT_EQ(FormatSignificant(0.07410989382336855, 6, '.'), "0.0741099");
}

// The desktop program's toolkit sets the C library's locale from the
// system, which in Germany has a decimal comma: the texts stay the same.
TEST(CsvDialect, TextsDoNotDependOnTheLocale) {
  const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
  // Where the locale is missing there is nothing to set or free, so the test can end here.
  if (german == static_cast<locale_t>(0)) GTEST_SKIP() << "no German locale installed";
  // This changes the locale of the calling thread alone. Until it is set back the checks are
  // EXPECT and not ASSERT, because an early return would leave the German locale on for the tests
  // that follow.
  const locale_t previous = uselocale(german);
  EXPECT_EQ(FormatShortest(2.5, '.'), "2.5");
  EXPECT_EQ(FormatShortest(2.5, ','), "2,5");
  // A conversion that followed the locale would stop at the point and read 2.
  EXPECT_EQ(ParseDecimal("2.5", '.'), 2.5);
  EXPECT_EQ(ParseDecimal("2,5", ','), 2.5);
  // The earlier locale goes back first, since one that is still in use must not be freed.
  uselocale(previous);
  freelocale(german);
}

}  // namespace
}  // namespace velmora
