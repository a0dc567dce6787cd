/*
 * Writes a measured scan as the text of a version 2 record and reads records of either version
 * back. ReadAnyRecord looks at the first line: if it is the format line of one of the two
 * languages, the rest goes to a reader that takes the settings first and then the table; any other
 * text goes whole to the version 1 reader. Writer and reader share the word tables, the format and
 * header lines and the two rate functions, and the reader compares with them exactly. A change to
 * a word, a line or a formula therefore changes which records can still be read.
 */
#include "lab/import/imported_record.h"

#include <array>
#include <cassert>
#include <cmath>
#include <optional>

#include "base/extended_math.h"
#include "engine/control_state.h"
#include "engine/material_data.h"
#include "lab/import/import_texts.h"
#include "lab/record_lines.h"
#include "text/csv_dialect.h"
#include "text/text_lines.h"

namespace velmora {
namespace {

// The words of one language's records.
struct Words {
  // Besides the format name and version word, these are the keys that open the settings lines, and
  // "measured" is the one value accepted for "origin".
  std::string_view formatName, versionWord, origin, measured, sourceFile;
  std::string_view anode, crystal, voltage, current, kind, angle, gate, absorber, date;
  // The writer indexes this with the SettingSource value and the reader casts the index back to
  // one, so the order here has to follow the enum.
  std::array<std::string_view, 3> sources;   // by SettingSource
  std::array<std::string_view, 2> kinds;     // angle, voltage
  std::array<std::string_view, 2> xHeaders;  // angle, voltage
};

// Filled by position: the strings have to stand in the order of the members of Words. Two swapped
// keys would still compile, and records written earlier would then be refused.
constexpr Words kGerman{
    "Velmora Messprotokoll",
    "Version",
    "Herkunft",
    "gemessen",
    "Quelldatei",
    "Anode",
    "Kristall",
    "Anodenspannung (kV)",
    "Röhrenstrom (mA)",
    "Messung",
    "Bragg-Winkel (°)",
    "Torzeit Δt (s)",
    "Absorber",
    "Datum",
    {"unbekannt", "Datei", "Benutzer"},
    {"Winkel", "Spannung"},
    {"Bragg-Winkel β (°)", "Anodenspannung U (kV)"},
};

// The same order as kGerman. The two format lines have to differ, since ReadAnyRecord tells a
// record's language by nothing else.
constexpr Words kEnglish{
    "Velmora measurement record",
    "version",
    "origin",
    "measured",
    "source file",
    "anode",
    "crystal",
    "anode voltage (kV)",
    "tube current (mA)",
    "scan",
    "Bragg angle (°)",
    "gate time Δt (s)",
    "absorber",
    "date",
    {"unknown", "file", "user"},
    {"angle", "voltage"},
    {"Bragg angle β (°)", "anode voltage U (kV)"},
};

const Words& WordsOf(Language language) { return language == Language::German ? kGerman : kEnglish; }

// The same in both languages. Table() also names a bad cell by its index here: 0 for N, 1 for the
// gate time, 2 for the rate, 3 for its error.
constexpr std::array<std::string_view, 4> kCountColumns = {"N", "Δt (s)", "R (1/s)", "σ (1/s)"};
// 4 << 20 is 4,194,304 bytes. The limit applies to version 1 texts as well, because the size is
// checked before the version is known.
constexpr std::size_t kMostRecordBytes = 4 << 20;
constexpr std::array<std::string_view, 2> kEdgeWords = {"K", "L3"};  // by AbsorberEdge

// Without a line end: the writer adds one, and ReadAnyRecord compares with a first line whose end
// it has cut off.
std::string FormatLine(Language language) {
  const Words& w = WordsOf(language);
  return std::string(w.formatName) + DialectOf(language).fieldSeparator + std::string(w.versionWord) + " " +
         std::to_string(kImportedRecordVersion);
}

// The x column depends on the kind of scan, so a reader has to know the kind before it can check
// this line.
std::string HeaderLine(const Words& w, ScanKind kind, char separator) {
  std::string line(w.xHeaders[kind == ScanKind::Angle ? 0 : 1]);
  for (std::string_view column : kCountColumns) {
    line += separator;
    line += column;
  }
  return line;
}

// A file's name fits a record: no separator, quote or control character,
// at most 200 bytes.
bool IsRecordFileName(std::string_view name) {
  if (name.size() > 200) return false;
  for (char c : name) {
    // Without the cast, a UTF-8 byte from 0x80 up would be negative where char is signed, fall
    // below 0x20 and make a name with an umlaut unfit. The limit of 200 counts bytes, so such a
    // letter counts twice.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == ';' || c == ',' || c == '"') return false;
  }
  return true;
}

// Symbol, one blank, edge word, or nothing without an absorber. Settings() splits the text at that
// first blank.
std::string AbsorberText(const std::optional<Absorber>& absorber) {
  if (!absorber) return "";
  return std::string(ElementOf(absorber->atomicNumber).symbol) + " " +
         std::string(kEdgeWords[static_cast<int>(absorber->edge)]);
}

}  // namespace

// Divides in Extended and rounds to double at the end. Table() computes the same quotient and
// compares it with ==, so writer and reader both have to go through this function. The gate must
// not be 0; Table() refuses such a row before it calls this.
double ImportedRatePerS(double counts, double gateS) { return static_cast<double>(Extended(counts) / Extended(gateS)); }

// 400 counts in 10 s give 20 / 10 = 2 per second; 0 counts give an error of 0. The reader compares
// this exactly too.
double ImportedRateErrorPerS(double counts, double gateS) {
  return static_cast<double>(SqrtExtended(Extended(counts)) / Extended(gateS));
}

// The lines come in the order in which Settings() and Table() ask for them, so a new setting has
// to be added at the same place in both. The assertion holds the caller to a file name and a date
// that fit a record.
std::string WriteImportedRecord(const ImportedRecord& record) {
  const ImportedScan& scan = record.scan;
  const Words& w = WordsOf(record.language);
  const CsvDialect dialect = DialectOf(record.language);
  const char sep = dialect.fieldSeparator;
  const char dec = dialect.decimalSeparator;
  assert(IsRecordDate(scan.date) && IsRecordFileName(scan.sourceFile) && "names without separators");
  // The shortest text that reads back to the same double. A fixed number of digits would break the
  // exact comparison of rates and errors on reading.
  const auto number = [dec](double v) { return FormatShortest(v, dec); };

  std::string out(kUtf8ByteOrderMark);
  // A rough size, 500 bytes for the settings and 60 for each row, to spare reallocations; the text
  // may grow past it.
  out.reserve(out.size() + 500 + 60 * scan.rows.size());
  const auto line = [&](std::string_view key, std::string_view value) {
    out += key;
    out += sep;
    out += value;
    out += '\n';
  };
  // Writes key, value and source, then the file's value if there is one. A gate of 10 s given by
  // the user over the file's 5 s has the fields 10, Benutzer, 5 after its key; an unknown setting
  // has an empty value field and "unbekannt". Sourced() reads back these two or three fields.
  const auto sourced = [&](std::string_view key, const auto& setting, auto text) {
    out += key;
    out += sep;
    if (setting.value) out += text(*setting.value);
    out += sep;
    out += w.sources[static_cast<int>(setting.source)];
    if (setting.fileValue) {
      out += sep;
      out += text(*setting.fileValue);
    }
    out += '\n';
  };
  out += FormatLine(record.language);
  out += '\n';
  line(w.origin, w.measured);
  line(w.sourceFile, scan.sourceFile);
  sourced(w.anode, scan.anode, [](Anode a) { return std::string(AnodeDataOf(a).symbol); });
  sourced(w.crystal, scan.crystal, [](Crystal c) { return std::string(CrystalDataOf(c).name); });
  sourced(w.voltage, scan.voltageKv, number);
  sourced(w.current, scan.currentMa, number);
  line(w.kind, w.kinds[scan.kind == ScanKind::Angle ? 0 : 1]);
  sourced(w.angle, scan.angleDegrees, number);
  sourced(w.gate, scan.gateS, number);
  line(w.absorber, AbsorberText(scan.absorber));
  line(w.date, scan.date);
  // Table() insists on this blank line between the settings and the header.
  out += '\n';
  out += HeaderLine(w, scan.kind, sep);
  out += '\n';
  for (const ImportedRow& row : scan.rows) {
    AppendShortest(out, row.x, dec);
    out += sep;
    AppendShortest(out, row.counts, dec);
    out += sep;
    AppendShortest(out, row.gateS, dec);
    out += sep;
    // Rate and error are worked out from N and the gate, not kept in the row, so the columns
    // cannot disagree in a written record.
    AppendShortest(out, ImportedRatePerS(row.counts, row.gateS), dec);
    out += sep;
    AppendShortest(out, ImportedRateErrorPerS(row.counts, row.gateS), dec);
    out += '\n';
  }
  return out;
}

namespace {

// Reads a record of version 2 line by line; the first refusal ends it.
class ImportedRecordReader {
 public:
  // The two languages do different work: recordLanguage picks the words and the decimal and field
  // separators of the text, language the wording of refusals.
  ImportedRecordReader(std::string_view text, std::string_view fileName, Language recordLanguage, Language language)
      : text_(text),
        fileName_(fileName),
        language_(language),
        words_(WordsOf(recordLanguage)),
        dialect_(DialectOf(recordLanguage)),
        lines_(fileName, language, dialect_, TextLines(text, 0, 1)) {  // the format line is read
    record_.language = recordLanguage;
  }

  Result<ImportedRecord> Read();

 private:
  std::optional<std::string_view> NextLine() { return lines_.Next(); }
  std::string Where() const { return lines_.Where(); }
  bool Refused() const { return lines_.Refused(); }
  void Refuse(std::string reason) { lines_.Refuse(std::move(reason)); }
  std::vector<std::string_view> Fields(std::string_view key, std::size_t least, std::size_t most) {
    return lines_.Fields(key, least, most);
  }
  std::string_view Plain(std::string_view key) { return lines_.Setting(key); }

  // A number in its range: least < v (or <= where leastIncluded) and v <= most.
  std::optional<double> Number(std::string_view key, std::string_view text, double least, bool leastIncluded,
                               double most) {
    // The comparisons are negated so that a NaN, for which each of them is false, is refused along
    // with numbers out of range.
    const std::optional<double> v = ParseDecimal(text, dialect_.decimalSeparator);
    if (!v || !(leastIncluded ? *v >= least : *v > least) || !(*v <= most)) {
      const char d = dialect_.decimalSeparator;
      Refuse(texts::RecordBadValue(Where(), key, text, FormatShortest(least, d) + " … " + FormatShortest(most, d),
                                   language_));
      return std::nullopt;
    }
    return v;
  }

  // A setting with its source: value;source[;file's value].
  template <typename T, typename Parse>
  ImportedSetting<T> Sourced(std::string_view key, Parse parse) {
    // The parser's last argument tells it whether the text is the setting itself (false) or what
    // the file had said (true). A number is held to its limits only in the first case.
    ImportedSetting<T> setting;
    const std::vector<std::string_view> fields = Fields(key, 2, 3);
    // A refused line need not have the two fields that are indexed below.
    if (Refused()) return setting;
    int source = -1;
    for (int s = 0; s < 3; ++s) {
      if (fields[1] == words_.sources[s]) source = s;
    }
    if (source < 0) {
      Refuse(texts::RecordBadValue(Where(), key, fields[1],
                                   std::string(words_.sources[0]) + ", " + std::string(words_.sources[1]) + ", " +
                                       std::string(words_.sources[2]),
                                   language_));
      return setting;
    }
    setting.source = static_cast<SettingSource>(source);
    const bool unknown = setting.source == SettingSource::Unknown;
    // The value is empty exactly when the source is "unknown", and a third field goes only with
    // the source "user". So 35 with "unbekannt", an empty value with "Datei", and 35, Datei, 40
    // are all refused. Merged() in the import builds settings by the same rule.
    if (unknown != fields[0].empty() || (fields.size() == 3 && setting.source != SettingSource::User)) {
      Refuse(texts::RecordBadValue(Where(), key, fields[0], std::string(words_.sources[0]) + " ⇔ –", language_));
      return setting;
    }
    if (!unknown) setting.value = parse(key, fields[0], false);
    // What the file said, where the user changed it: as the file said it,
    // in range or not.
    if (fields.size() == 3) setting.fileValue = parse(key, fields[2], true);
    return setting;
  }

  void Settings();
  void Table();

  std::string_view text_;
  std::string_view fileName_;
  Language language_;
  const Words& words_;
  CsvDialect dialect_;
  RecordLines lines_;
  ImportedRecord record_;
};

// Takes the settings in the order they are written. After a refusal the later steps still run, but
// what they put into the scan no longer matters, because Read() then returns the refusal and drops
// the record.
void ImportedRecordReader::Settings() {
  ImportedScan& scan = record_.scan;
  const Words& w = words_;
  if (const std::string_view origin = Plain(w.origin); !Refused() && origin != w.measured) {
    Refuse(texts::RecordBadValue(Where(), w.origin, origin, w.measured, language_));
  }
  scan.sourceFile = std::string(Plain(w.sourceFile));
  if (!Refused() && !IsRecordFileName(scan.sourceFile)) Refuse(texts::RecordBadFileName(Where(), language_));
  // The flag for the file's value is ignored: a symbol has no range, so it must be in the table
  // either way. The list in the refusal is plain text and does not follow kAnodeData, so a new
  // anode has to be added there too.
  scan.anode = Sourced<Anode>(w.anode, [&](std::string_view key, std::string_view text, bool) {
    for (const AnodeData& a : kAnodeData) {
      if (a.symbol == text) return a.anode;
    }
    Refuse(texts::RecordBadValue(Where(), key, text, "Fe, Cu, Mo, Rh, Ag, W", language_));
    // Only fills the return value; the refusal just made keeps it from reaching a caller.
    return Anode::Molybdenum;
  });
  scan.crystal = Sourced<Crystal>(w.crystal, [&](std::string_view key, std::string_view text, bool) {
    for (const CrystalData& c : kCrystalData) {
      if (c.name == text) return c.crystal;
    }
    Refuse(texts::RecordBadValue(Where(), key, text, "LiF, NaCl, KBr", language_));
    return Crystal::LiF;
  });
  // Builds the parser for one number setting. The limits are captured by copy because the parser
  // is used after this call has returned. A grid of 10 means steps of 0.1: 35.1 gives 351 and
  // passes, 35.04 gives 350.4 and is refused. A grid of 0 means no steps.
  const auto numberIn = [&](double least, bool included, double most, int grid) {
    return [=, this](std::string_view key, std::string_view text, bool asTheFileSaid) {
      // The file's own value is kept even where the apparatus could not be set to it, so just a
      // finite number is asked for, without range or grid.
      if (asTheFileSaid) return Number(key, text, -1e300, true, 1e300).value_or(0);
      const double v = Number(key, text, least, included, most).value_or(least);
      // The tolerance of 1e-6 takes up the rounding of decimal fractions such as 0.1 in binary.
      // After a failed Number(), v is just the fallback, so the grid is not checked.
      if (!Refused() && grid > 0 && std::fabs(v * grid - std::nearbyint(v * grid)) > 1e-6) {
        Refuse(texts::RecordBadValue(Where(), key, text, FormatShortest(1.0 / grid, dialect_.decimalSeparator) + " …",
                                     language_));
      }
      return v;
    };
  };
  scan.voltageKv =
      Sourced<double>(w.voltage, numberIn(kVoltagePositionMin / 10.0, true, kVoltagePositionMax / 10.0, 10));
  scan.currentMa = Sourced<double>(w.current, numberIn(0, false, kMostImportCurrentMa, 0));
  const std::string_view kind = Plain(w.kind);
  if (!Refused()) {
    if (kind == w.kinds[0]) {
      scan.kind = ScanKind::Angle;
    } else if (kind == w.kinds[1]) {
      scan.kind = ScanKind::Voltage;
    } else {
      Refuse(texts::RecordBadValue(Where(), w.kind, kind, std::string(w.kinds[0]) + ", " + std::string(w.kinds[1]),
                                   language_));
    }
  }
  // The limits are kept in hundredths of a degree, hence the division by 100 and the grid of
  // 0.01°.
  scan.angleDegrees =
      Sourced<double>(w.angle, numberIn(kScanAngleMinHundredths / 100.0, true, kScanAngleMaxHundredths / 100.0, 100));
  scan.gateS = Sourced<double>(w.gate, numberIn(0, false, kMostImportGateS, 0));
  // Anode, crystal, voltage, current and angle may be unknown, the gate time may not: every import
  // has one, and ImportScan refuses a file without it.
  if (!Refused() && !scan.gateS.value) Refuse(texts::RecordExpectedField(Where(), w.gate, language_));
  // A voltage belongs to an angle scan, a crystal angle to a voltage scan.
  if (!Refused() && ((scan.kind == ScanKind::Voltage && scan.voltageKv.source != SettingSource::Unknown) ||
                     (scan.kind == ScanKind::Angle && scan.angleDegrees.source != SettingSource::Unknown))) {
    Refuse(texts::RecordBadValue(Where(), scan.kind == ScanKind::Angle ? w.angle : w.voltage, "", "–", language_));
  }
  const std::string_view absorber = Plain(w.absorber);
  if (!Refused() && !absorber.empty()) {
    // "Hg L3" splits into "Hg" and "L3". Without a blank the whole text is taken as the symbol and
    // the edge stays empty, which gives index -1 and a refusal.
    const std::size_t blank = absorber.find(' ');
    const ElementData* element = ElementOfSymbol(absorber.substr(0, blank));
    const std::string_view edge = blank == std::string_view::npos ? std::string_view() : absorber.substr(blank + 1);
    const int edgeIndex = edge == kEdgeWords[0] ? 0 : edge == kEdgeWords[1] ? 1 : -1;
    // The order of the tests matters: the element must be found and the index valid before both
    // are used to look up whether the element has that edge.
    if (element == nullptr || edgeIndex < 0 ||
        !AbsorberEdgeEv({element->atomicNumber, static_cast<AbsorberEdge>(edgeIndex)})) {
      Refuse(texts::RecordBadValue(Where(), w.absorber, absorber, "Be K … U L3", language_));
    } else {
      scan.absorber = Absorber{element->atomicNumber, static_cast<AbsorberEdge>(edgeIndex)};
    }
  }
  scan.date = std::string(Plain(w.date));
  if (!Refused() && !IsRecordDate(scan.date)) Refuse(texts::RecordBadDate(Where(), language_));
}

// Expects a blank line, the header, at least one row, and after the table nothing but blank lines.
// It needs the kind of scan that Settings() has read, for the header as well as for the largest x.
void ImportedRecordReader::Table() {
  ImportedScan& scan = record_.scan;
  const char d = dialect_.decimalSeparator;
  const std::optional<std::string_view> blank = NextLine();
  if (!blank || !blank->empty()) return Refuse(texts::RecordExpectedBlankLine(Where(), language_));
  const std::string header = HeaderLine(words_, scan.kind, dialect_.fieldSeparator);
  const std::optional<std::string_view> headerLine = NextLine();
  if (!headerLine || *headerLine != header) return Refuse(texts::RecordExpectedHeader(Where(), header, language_));
  const std::string_view xColumn = words_.xHeaders[scan.kind == ScanKind::Angle ? 0 : 1];
  const double mostX = scan.kind == ScanKind::Angle ? kMostImportAngleDegrees : kVoltagePositionMax / 10.0;
  while (const std::optional<std::string_view> line = NextLine()) {
    if (line->empty()) break;
    // Checked before the row is added, so a table of exactly kMostScanRows rows passes and the
    // next line that is not blank is refused.
    if (scan.rows.size() >= static_cast<std::size_t>(kMostScanRows)) {
      return Refuse(texts::RecordTrailingText(Where(), language_));
    }
    const std::vector<std::string_view> cells = SplitFields(*line, dialect_.fieldSeparator);
    if (cells.size() != 5)
      return Refuse(texts::RecordFieldCount(Where(), static_cast<int>(cells.size()), 5, language_));
    const std::optional<double> x = Number(xColumn, cells[0], 0, false, mostX);
    // N may be 0 and need not be whole, since it can come from a rate times the gate. Up to 1e15,
    // which is below 2^53, a double holds each whole count exactly.
    const std::optional<double> counts = Number(kCountColumns[0], cells[1], 0, true, 1e15);
    const std::optional<double> gate = Number(kCountColumns[1], cells[2], 0, false, kMostImportGateS);
    // The three numbers are dereferenced from here on, and a refused one is empty.
    if (Refused()) return;
    // Strictly rising: an x equal to the one before is refused as well.
    if (!scan.rows.empty() && !(*x > scan.rows.back().x)) {
      return Refuse(
          texts::RecordBadCell(Where(), xColumn, cells[0], "> " + FormatShortest(scan.rows.back().x, d), language_));
    }
    const double rate = ImportedRatePerS(*counts, *gate);
    // An unreadable cell gives an empty optional, which differs from any number and so is refused
    // here too. With N 200 and a gate of 10 s the cell must read as 20; a record whose N was
    // edited without its rate does not pass.
    if (ParseDecimal(cells[3], d) != rate) {
      return Refuse(texts::RecordBadCell(Where(), kCountColumns[2], cells[3], FormatShortest(rate, d), language_));
    }
    const double error = ImportedRateErrorPerS(*counts, *gate);
    if (ParseDecimal(cells[4], d) != error) {
      return Refuse(texts::RecordBadCell(Where(), kCountColumns[3], cells[4], FormatShortest(error, d), language_));
    }
    scan.rows.push_back({*x, *counts, *gate});
  }
  if (scan.rows.empty()) return Refuse(texts::RecordTooFewRows(fileName_, 0, 1, language_));
  // The first blank line ended the table, so a row after a gap counts as trailing text.
  while (const std::optional<std::string_view> line = NextLine()) {
    if (!line->empty()) return Refuse(texts::RecordTrailingText(Where(), language_));
  }
}

Result<ImportedRecord> ImportedRecordReader::Read() {
  Settings();
  if (!Refused()) Table();
  if (Refused()) return Result<ImportedRecord>::Failure(lines_.Refusal());
  // The record is moved out, so a reader serves for one Read().
  return Result<ImportedRecord>::Success(std::move(record_));
}

}  // namespace

// The language of the record is found from its first line; the language passed in is for refusals.
Result<AnyRecord> ReadAnyRecord(std::string_view text, std::string_view fileName, Language language) {
  using Read = Result<AnyRecord>;
  if (text.size() > kMostRecordBytes) return Read::Failure(texts::RecordTooLarge(fileName, language));
  std::string_view body = text;
  if (body.starts_with(kUtf8ByteOrderMark)) body.remove_prefix(kUtf8ByteOrderMark.size());
  const std::size_t end = body.find('\n');
  std::string_view first = body.substr(0, end);
  // A record saved with CR LF line ends still matches its format line.
  if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
  for (Language recordLanguage : {Language::German, Language::English}) {
    if (first == FormatLine(recordLanguage)) {
      // Without a line end there is nothing after the format line. The check also guards the next
      // step: npos + 1 wraps to 0, and the reader would get the format line again as its first
      // setting.
      if (end == std::string_view::npos) return Read::Failure(texts::RecordTooFewRows(fileName, 0, 1, language));
      Result<ImportedRecord> read =
          ImportedRecordReader(body.substr(end + 1), fileName, recordLanguage, language).Read();
      if (!read) return Read::Failure(read.Error());
      return Read::Success(std::move(read.Value()));
    }
  }
  // Gets the text as it came, byte-order mark included. A text that is no record at all also ends
  // up here, so its refusal is the version 1 reader's.
  Result<MeasurementRecord> simulated = ReadMeasurementRecord(text, fileName, language);
  if (!simulated) return Read::Failure(simulated.Error());
  return Read::Success(std::move(simulated.Value()));
}

}  // namespace velmora
