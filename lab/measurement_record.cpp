/*
 * Writes a finished scan as a text table and reads such a text back, refusing whatever departs
 * from the written form. Both directions draw on the same Vocabulary tables, grids, header builder
 * and rate functions, so a change to one of these changes writer and reader together. The order of
 * the setting lines, however, is spelled out twice, in WriteMeasurementRecord and in
 * RecordReader::Settings, and must be kept equal by hand. Reading goes from the format line, which
 * fixes language and dialect, through the settings, which yield a checked Scan, to the table,
 * whose cells are compared with that Scan.
 */
#include "lab/measurement_record.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

#include "base/extended_math.h"
#include "engine/material_data.h"
#include "lab/record_lines.h"
#include "lab/scan_texts.h"
#include "text/text_lines.h"

namespace velmora {
namespace {

// The words of one language's records.
struct Vocabulary {
  std::string_view formatName;
  std::string_view versionWord;
  std::string_view anode, crystal, voltage, current, filter, foil, thickness, twoMmAluminium, kind, angle;
  std::string_view from, to, step;  // followed by the scanned quantity's unit
  std::string_view gateTime, deadTime, seed, date;
  std::string_view yes, no;
  // Kept apart from yes and no because English says on and off here, while German uses the same
  // words for both.
  std::string_view filterOn, filterOff;
  std::array<std::string_view, 4> kinds;     // by ScanKind
  std::array<std::string_view, 4> xHeaders;  // by ScanKind
};

// The initialisers are positional and nearly all of one type, so they must follow the order of
// Vocabulary's members; two swapped texts would still compile.
constexpr Vocabulary kGerman{
    "Velmora Messprotokoll",
    "Version",
    "Anode",
    "Kristall",
    "Anodenspannung (kV)",
    "Röhrenstrom (mA)",
    "Filter anwenden",
    "Folie",
    "Dicke der Folie (mm)",
    "+ 2mm Alu",
    "Messung",
    "Bragg-Winkel (°)",
    "von",
    "bis",
    "Schrittweite",
    "Torzeit Δt (s)",
    "Totzeit τ (µs)",
    "Startwert",
    "Datum",
    "ja",
    "nein",
    "ja",
    "nein",
    {"Winkel", "Spannung", "Strom", "Dicke"},
    {"Bragg-Winkel β (°)", "Anodenspannung U (kV)", "Röhrenstrom I (mA)", "Dicke der Folie d (mm)"},
};

constexpr Vocabulary kEnglish{
    "Velmora measurement record",
    "version",
    "anode",
    "crystal",
    "anode voltage (kV)",
    "tube current (mA)",
    "filter",
    "foil",
    "foil thickness (mm)",
    "+ 2 mm Al",
    "scan",
    "Bragg angle (°)",
    "from",
    "to",
    "step",
    "gate time Δt (s)",
    "dead time τ (µs)",
    "seed",
    "date",
    "yes",
    "no",
    "on",
    "off",
    {"angle", "voltage", "current", "thickness"},
    {"Bragg angle β (°)", "anode voltage U (kV)", "tube current I (mA)", "foil thickness d (mm)"},
};

// Any language other than German gets the English words.
const Vocabulary& VocabularyOf(Language language) { return language == Language::German ? kGerman : kEnglish; }

constexpr std::array<std::string_view, 4> kUnits = {"°", "kV", "mA", "mm"};  // by ScanKind
constexpr std::array<std::string_view, 4> kCountColumns = {"N", "Δt (s)", "R (1/s)", "σ (1/s)"};
// Written for a scan with dead time and expected again on reading; a scan without it has "0".
constexpr std::string_view kDeadTimeMicrosecondsText = "100";  // kDeadTimeS
// 4194304 bytes, tested before any line is parsed.
constexpr std::size_t kMostRecordBytes = 4 << 20;              // 20000 rows of some 80 bytes, and room

// Anode, crystal and foil by their chemical symbols, as the export tool
// names them; the same in both languages.
// The words by their enumerators' values (the anodes' from 1 on, index 0
// unused).
constexpr auto kAnodeSymbols = [] {
  // Each symbol is placed by its enumerator's value, so the order of the entries in kAnodeData
  // does not matter. An enumerator beyond the array would stop the compilation, because the table
  // is built as a constant.
  std::array<std::string_view, kAnodeData.size() + 1> symbols{};
  for (const AnodeData& a : kAnodeData) symbols[static_cast<std::size_t>(a.anode)] = a.symbol;
  return symbols;
}();
constexpr auto kCrystalNames = [] {
  // No spare entry as for the anodes: the crystals' enumerators, like the foils' below, must run
  // from 0 without a gap.
  std::array<std::string_view, kCrystalData.size()> names{};
  for (const CrystalData& c : kCrystalData) names[static_cast<std::size_t>(c.crystal)] = c.name;
  return names;
}();
constexpr auto kFoilSymbols = [] {
  std::array<std::string_view, kFoilData.size()> symbols{};
  for (const FoilData& f : kFoilData) symbols[static_cast<std::size_t>(f.material)] = f.symbol;
  return symbols;
}();

// The scanned quantity's unit is part of the key: "from" becomes "from (°)" for an angle scan and
// "from (kV)" for a voltage scan. The reader can thus build these keys only once it knows the
// kind.
std::string RangeKey(std::string_view word, ScanKind kind) {
  return std::string(word) + " (" + std::string(kUnits[static_cast<int>(kind)]) + ")";
}

// The whole line, version number included, is what FormatLine compares, so raising
// kRecordFormatVersion makes records with the older number an unknown version.
std::string FormatLineOf(Language language) {
  const Vocabulary& v = VocabularyOf(language);
  return std::string(v.formatName) + DialectOf(language).fieldSeparator + std::string(v.versionWord) + " " +
         std::to_string(kRecordFormatVersion);
}

// The grids of the settings that are not scanned (no foil's).
constexpr ScanQuantityGrid kAngleGrid = GridOf(ScanKind::Angle, FilterMaterial::Aluminium);
constexpr ScanQuantityGrid kVoltageGrid = GridOf(ScanKind::Voltage, FilterMaterial::Aluminium);
constexpr ScanQuantityGrid kCurrentGrid = GridOf(ScanKind::Current, FilterMaterial::Aluminium);

// The x header and the entries of kCountColumns make five columns. The row loop of the writer and
// the field count in Table have to change along with them.
std::string HeaderLine(const Vocabulary& v, ScanKind kind, char separator) {
  std::string line(v.xHeaders[static_cast<int>(kind)]);
  for (std::string_view column : kCountColumns) {
    line += separator;
    line += column;
  }
  return line;
}

}  // namespace

// The factor 10 turns tenths of a second into seconds: 8804 counts in 50 tenths give 88040 / 50 =
// 1760.8. The reader recomputes this and compares doubles exactly, so a change in the arithmetic
// can make existing records unreadable. gateTenths must not be zero.
double CountRatePerS(std::int64_t counts, int gateTenths) {
  return static_cast<double>(Extended(counts) * 10 / Extended(gateTenths));
}

// Zero counts give an error of zero. The reader compares this value exactly as well.
double CountRateErrorPerS(std::int64_t counts, int gateTenths) {
  return static_cast<double>(SqrtExtended(Extended(counts)) * 10 / Extended(gateTenths));
}

bool IsRecordDate(std::string_view date) {
  // The limit counts bytes, not characters, so letters outside ASCII use up more of it. An empty
  // date passes.
  if (date.size() > 64) return false;
  for (char c : date) {
    // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would count as
    // control characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == ';' || c == ',' || c == '"') return false;
  }
  return true;
}

std::string WriteMeasurementRecord(const MeasurementRecord& record) {
  const Scan& scan = record.scan;
  const ControlState& s = scan.state;
  const ScanSettings& settings = scan.settings;
  assert(static_cast<int>(record.rows.size()) == scan.rows && "a row for every step of the scan");
  assert(IsRecordDate(record.date) && "a date without separators");
  const Vocabulary& v = VocabularyOf(record.language);
  const CsvDialect dialect = DialectOf(record.language);
  const char sep = dialect.fieldSeparator;
  const char dec = dialect.decimalSeparator;
  // The scanned quantity's grid serves the range and the x column. The foil thickness line needs
  // its own grid, because it is written whatever is being scanned.
  const ScanQuantityGrid grid = GridOf(settings.kind, s.material);
  const ScanQuantityGrid foilGrid = GridOf(ScanKind::Thickness, s.material);

  std::string out(kUtf8ByteOrderMark);
  out.reserve(out.size() + 600 + 60 * record.rows.size());
  // Keys and values go out without quoting, so none of them may contain the field separator or a
  // line break; for the date IsRecordDate sees to that.
  const auto setting = [&](std::string_view key, std::string_view value) {
    out += key;
    out += sep;
    out += value;
    out += '\n';
  };
  out += FormatLineOf(record.language);
  out += '\n';
  setting(v.anode, kAnodeSymbols[static_cast<int>(s.anode)]);
  setting(v.crystal, kCrystalNames[static_cast<int>(s.crystal)]);
  setting(v.voltage, kVoltageGrid.Text(s.voltagePosition, dec));
  setting(v.current, kCurrentGrid.Text(s.currentPosition, dec));
  setting(v.filter, s.filterOn ? v.filterOn : v.filterOff);
  setting(v.foil, kFoilSymbols[static_cast<int>(s.material)]);
  setting(v.thickness, foilGrid.Text(FoilStepsOf(s), dec));
  setting(v.twoMmAluminium, s.plusTwoMmAluminium ? v.yes : v.no);
  setting(v.kind, v.kinds[static_cast<int>(settings.kind)]);
  // In an angle scan the crystal angle changes from row to row, so the line stays but its value is
  // empty. The reader insists on that.
  setting(v.angle, settings.kind == ScanKind::Angle ? std::string() : kAngleGrid.Text(scan.angleHundredths, dec));
  setting(RangeKey(v.from, settings.kind), grid.Text(scan.RowUnits(0), dec));
  // The upper end is the position of the last row, not settings.to.
  setting(RangeKey(v.to, settings.kind), grid.Text(scan.RowUnits(scan.rows - 1), dec));
  setting(RangeKey(v.step, settings.kind), grid.Text(scan.stepUnits, dec));
  setting(v.gateTime, kGateTimeGrid.Text(scan.gateTenths, dec));
  setting(v.deadTime, settings.deadTime ? kDeadTimeMicrosecondsText : "0");
  setting(v.seed, std::to_string(settings.seed));
  setting(v.date, record.date);
  out += '\n';
  out += HeaderLine(v, settings.kind, sep);
  out += '\n';

  // One gate holds for the whole scan, so its text is made once and repeated in each row.
  const std::string gateText = kGateTimeGrid.Text(scan.gateTenths, dec);
  for (int i = 0; i < scan.rows; ++i) {
    const MeasuredRow& row = record.rows[static_cast<std::size_t>(i)];
    // The comparison of x is exact: rows must take x from RowValue and not compute it in another
    // way.
    assert(row.x == scan.RowValue(i) && row.counts >= 0 && "the scan's steps, counted");
    out += grid.Text(scan.RowUnits(i), dec);
    out += sep;
    out += std::to_string(row.counts);
    out += sep;
    out += gateText;
    out += sep;
    AppendShortest(out, CountRatePerS(row.counts, scan.gateTenths), dec);
    out += sep;
    AppendShortest(out, CountRateErrorPerS(row.counts, scan.gateTenths), dec);
    out += '\n';
  }
  return out;
}

namespace {

// Reads a record line by line. The first refusal is kept, names the file
// and the line, and ends the reading: every later read gives a default.
class RecordReader {
 public:
  RecordReader(std::string_view text, std::string_view fileName, Language language)
      : text_(text), fileName_(fileName), language_(language) {}

  Result<MeasurementRecord> Read();

 private:
  std::optional<std::string_view> NextLine() { return lines_.Next(); }
  std::string Where() const { return lines_.Where(); }
  bool Refused() const { return lines_.Refused(); }
  void Refuse(std::string reason) { lines_.Refuse(std::move(reason)); }
  std::string_view Setting(std::string_view key) { return lines_.Setting(key); }

  // A setting that names one of `words`: the index of the word.
  template <std::size_t N>
  int Choice(std::string_view key, const std::array<std::string_view, N>& words, std::size_t first = 0) {
    // Once the reading is refused, the first allowed index is returned so that callers can cast it
    // without a check of their own.
    const std::string_view value = Setting(key);
    if (Refused()) return static_cast<int>(first);
    std::string accepted;
    // Starting at `first` keeps the unused entry 0 of kAnodeSymbols, an empty text, from matching
    // an empty setting or showing up among the accepted words. The list is gathered during the
    // search, so it is complete exactly when no word has matched.
    for (std::size_t i = first; i < N; ++i) {
      if (words[i] == value) return static_cast<int>(i);
      if (!accepted.empty()) accepted += ", ";
      accepted += words[i];
    }
    Refuse(texts::RecordBadValue(Where(), key, value, accepted, language_));
    return static_cast<int>(first);
  }

  // A setting on a grid, from min to max grid units.
  long long Units(std::string_view key, ScanQuantityGrid grid, long long min, long long max) {
    const std::string_view value = Setting(key);
    return Refused() ? min : UnitsOf(key, value, grid, min, max);
  }

  long long UnitsOf(std::string_view key, std::string_view text, ScanQuantityGrid grid, long long min, long long max) {
    // The decimal separator is that of the record's dialect, so FormatLine must have run before.
    // Text that is off the grid and text out of range get the same refusal, which shows the
    // allowed range.
    const std::optional<long long> units = grid.UnitsOf(text, lines_.Dialect().decimalSeparator);
    if (!units || *units < min || *units > max) {
      const char d = lines_.Dialect().decimalSeparator;
      Refuse(texts::RecordBadValue(Where(), key, text, grid.Text(min, d) + " … " + grid.Text(max, d), language_));
      return min;
    }
    return *units;
  }

  // The foil thickness in foil steps: up to 500, beyond in tens.
  int FoilStepsSetting(std::string_view key, FilterMaterial material) {
    const ScanQuantityGrid grid = GridOf(ScanKind::Thickness, material);
    const long long steps = Units(key, grid, 0, kMostFoilSteps);
    // The range is already checked by Units; this adds the coarser steps above
    // kThicknessPositionMax. With that limit at 500, 505 steps are refused and 510 pass this test.
    if (!Refused() && steps > kThicknessPositionMax && steps % 10 != 0) {
      const char d = lines_.Dialect().decimalSeparator;
      Refuse(texts::RecordBadValue(
          Where(), key, grid.Text(steps, d),
          texts::FoilThicknessChoices(grid.Text(0, d), grid.Text(kThicknessPositionMax, d),
                                      grid.Text(kMostFoilSteps, d), grid.Text(1, d), grid.Text(10, d), language_),
          language_));
    }
    return Refused() ? 0 : static_cast<int>(steps);
  }

  // The format line: sets the language.
  void FormatLine(MeasurementRecord& record);
  // The settings' lines: the checked scan and the date.
  void Settings(MeasurementRecord& record);
  // The blank line, the header and the rows.
  void Table(MeasurementRecord& record);

  std::string_view text_;
  std::string_view fileName_;
  Language language_;  // of the refusals, not of the record
  // Must stay the last member: its initialiser reads the three above, and members are initialised
  // in the order of their declaration. The dialect is a default one until FormatLine sets the
  // record's.
  RecordLines lines_{fileName_, language_, CsvDialect{}, TextLines(text_)};
};

void RecordReader::FormatLine(MeasurementRecord& record) {
  const std::optional<std::string_view> first = NextLine();
  for (Language language : {Language::German, Language::English}) {
    // The language is recognised by comparing the complete line with what the writer would
    // produce, and the dialect follows from it. Everything read later depends on this dialect.
    if (first && *first == FormatLineOf(language)) {
      record.language = language;
      lines_.SetDialect(DialectOf(language));
      return;
    }
  }
  // Our format, but another version?
  for (Language language : {Language::German, Language::English}) {
    const Vocabulary& v = VocabularyOf(language);
    const std::string prefix =
        std::string(v.formatName) + DialectOf(language).fieldSeparator + std::string(v.versionWord) + " ";
    if (first && first->substr(0, prefix.size()) == prefix) {
      const std::string_view version = first->substr(prefix.size());
      // Only a short text that parses without decimals counts as a version. "Version 2" is
      // reported as an unknown version, while a longer or unparsable text falls through to the
      // general refusal.
      if (!version.empty() && version.size() <= 9 && ParseFixedUnits(version, 0, '.')) {
        Refuse(texts::RecordUnknownVersion(fileName_, version, language_));
        return;
      }
    }
  }
  Refuse(
      texts::RecordNotARecord(fileName_, FormatLineOf(Language::German), FormatLineOf(Language::English), language_));
}

void RecordReader::Settings(MeasurementRecord& record) {
  const Vocabulary& v = VocabularyOf(record.language);
  ControlState state;
  // From here on the settings are read in the order in which WriteMeasurementRecord puts them out.
  // The casts are sound because Choice returns only indices of its table, from 1 on for the anode.
  state.anode = static_cast<Anode>(Choice(v.anode, kAnodeSymbols, 1));
  state.crystal = static_cast<Crystal>(Choice(v.crystal, kCrystalNames));
  state.voltagePosition = static_cast<int>(Units(v.voltage, kVoltageGrid, kVoltagePositionMin, kVoltagePositionMax));
  state.currentPosition = static_cast<int>(Units(v.current, kCurrentGrid, kCurrentPositionMin, kCurrentPositionMax));
  // The word for off comes first, so index 1 means on. The yes or no setting and the dead time
  // below are arranged likewise.
  state.filterOn = Choice(v.filter, std::array{v.filterOff, v.filterOn}) == 1;
  state.material = static_cast<FilterMaterial>(Choice(v.foil, kFoilSymbols));
  // The material has to be read before the thickness, since the grid of the thickness depends on
  // it.
  state = WithFoilSteps(state, FoilStepsSetting(v.thickness, state.material));
  state.plusTwoMmAluminium = Choice(v.twoMmAluminium, std::array{v.no, v.yes}) == 1;

  ScanSettings settings;
  settings.kind = static_cast<ScanKind>(Choice(v.kind, v.kinds));
  const ScanQuantityGrid grid = GridOf(settings.kind, state.material);
  // Read for every kind of scan, as the line is always there; only what it may contain depends on
  // the kind.
  const std::string_view angle = Setting(v.angle);
  if (settings.kind == ScanKind::Angle) {
    if (!angle.empty()) Refuse(texts::RecordBadValue(Where(), v.angle, angle, "–", language_));
  } else if (!Refused()) {
    // The grid counts hundredths of a degree, so 1020 units become 10.2 degrees.
    settings.angleDegrees =
        UnitsOf(v.angle, angle, kAngleGrid, kScanAngleMinHundredths, kScanAngleMaxHundredths) / 100.0;
  }
  // Here only their grid: the scan's check below says what is wrong with
  // the range.
  constexpr long long kAnyUnits = 1000000000;
  // Converts grid units to the quantity itself: with 100 units per one, "0,20" is read as 20 units
  // and becomes 0.2. It is a double, so the divisions below keep their fractions.
  const double unitsPerOne = grid.unitsPerOne;
  settings.from = Units(RangeKey(v.from, settings.kind), grid, 0, kAnyUnits) / unitsPerOne;
  settings.to = Units(RangeKey(v.to, settings.kind), grid, 0, kAnyUnits) / unitsPerOne;
  settings.step = Units(RangeKey(v.step, settings.kind), grid, 0, kAnyUnits) / unitsPerOne;
  settings.gateTimeS = Units(v.gateTime, kGateTimeGrid, kGateTimeMinTenths, kGateTimeMaxTenths) / 10.0;
  settings.deadTime = Choice(v.deadTime, std::array<std::string_view, 2>{"0", kDeadTimeMicrosecondsText}) == 1;
  // The upper bound is the largest 32-bit value, so the cast loses nothing.
  settings.seed = static_cast<std::uint32_t>(Units(v.seed, ScanQuantityGrid{1, 0}, 0, UINT32_MAX));
  const std::string_view date = Setting(v.date);
  if (!Refused() && !IsRecordDate(date)) Refuse(texts::RecordBadDate(Where(), language_));
  // After a refusal the settings hold defaults in part, so they must not reach CheckScan.
  if (Refused()) return;
  // Setting returns a view; the record keeps a copy of its own.
  record.date = std::string(date);

  // The same check turns settings into a Scan, and its row count, positions and gate time are what
  // Table holds the rows against.
  const Result<Scan> scan = CheckScan(state, settings, language_);
  if (!scan) {
    Refuse(texts::RecordSettingsRefused(fileName_, scan.Error(), language_));
    return;
  }
  record.scan = scan.Value();
}

void RecordReader::Table(MeasurementRecord& record) {
  const Vocabulary& v = VocabularyOf(record.language);
  const Scan& scan = record.scan;
  const char d = lines_.Dialect().decimalSeparator;
  const ScanQuantityGrid grid = GridOf(scan.settings.kind, scan.state.material);

  const std::optional<std::string_view> blank = NextLine();
  if (!blank || !blank->empty()) return Refuse(texts::RecordExpectedBlankLine(Where(), language_));
  const std::string header = HeaderLine(v, scan.settings.kind, lines_.Dialect().fieldSeparator);
  const std::optional<std::string_view> headerLine = NextLine();
  // The header must match to the byte, which also ties the table to the kind of scan named in the
  // settings.
  if (!headerLine || *headerLine != header) return Refuse(texts::RecordExpectedHeader(Where(), header, language_));

  // The size comes from the checked scan, not from the text.
  record.rows.reserve(static_cast<std::size_t>(scan.rows));
  for (int i = 0; i < scan.rows; ++i) {
    const std::optional<std::string_view> line = NextLine();
    if (!line) return Refuse(texts::RecordTooFewRows(fileName_, i, scan.rows, language_));
    const std::vector<std::string_view> cells = SplitFields(*line, lines_.Dialect().fieldSeparator);
    if (cells.size() != 5)
      return Refuse(texts::RecordFieldCount(Where(), static_cast<int>(cells.size()), 5, language_));
    // An unreadable cell gives an empty optional, which equals no number, so this one test refuses
    // both bad text and a wrong position. Comparing units and not texts lets "3" stand for "3,00".
    if (grid.UnitsOf(cells[0], d) != scan.RowUnits(i)) {
      return Refuse(texts::RecordBadCell(Where(), v.xHeaders[static_cast<int>(scan.settings.kind)], cells[0],
                                         grid.Text(scan.RowUnits(i), d), language_));
    }
    const std::optional<std::int64_t> counts = ParseFixedUnits(cells[1], 0, d);
    if (!counts) return Refuse(texts::RecordBadCount(Where(), cells[1], language_));
    if (kGateTimeGrid.UnitsOf(cells[2], d) != scan.gateTenths) {
      return Refuse(
          texts::RecordBadCell(Where(), kCountColumns[1], cells[2], kGateTimeGrid.Text(scan.gateTenths, d), language_));
    }
    const double rate = CountRatePerS(*counts, scan.gateTenths);
    // Comparing doubles with != is intended: the written text reads back to the same double, and
    // the rate is computed here by the writer's function from the same counts and gate. A count
    // edited without its rate is therefore noticed unless the rate stays the same.
    if (ParseDecimal(cells[3], d) != rate) {
      return Refuse(texts::RecordBadCell(Where(), kCountColumns[2], cells[3], FormatShortest(rate, d), language_));
    }
    const double error = CountRateErrorPerS(*counts, scan.gateTenths);
    if (ParseDecimal(cells[4], d) != error) {
      return Refuse(texts::RecordBadCell(Where(), kCountColumns[3], cells[4], FormatShortest(error, d), language_));
    }
    // x comes from the scan and not from the cell, so it is exactly the value that the writer's
    // assertion asks for.
    record.rows.push_back({scan.RowValue(i), *counts});
  }
  // Blank lines may follow, nothing else.
  while (const std::optional<std::string_view> line = NextLine()) {
    if (!line->empty()) return Refuse(texts::RecordTrailingText(Where(), language_));
  }
}

Result<MeasurementRecord> RecordReader::Read() {
  if (text_.size() > kMostRecordBytes)
    return Result<MeasurementRecord>::Failure(texts::RecordTooLarge(fileName_, language_));
  // substr shortens its result for a text smaller than the mark, so short and empty texts are fine
  // here. Without the skip, the mark would be part of the first line and the format line would not
  // match.
  if (text_.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
    lines_.StartAt(TextLines(text_, kUtf8ByteOrderMark.size()));
  MeasurementRecord record;
  // The order is fixed: Settings needs the language and dialect found here, and Table needs the
  // scan that Settings checked. A refusal skips the later stages.
  FormatLine(record);
  if (!Refused()) Settings(record);
  if (!Refused()) Table(record);
  // A record filled only in part is dropped; the caller gets either the complete record or the
  // first refusal.
  if (Refused()) return Result<MeasurementRecord>::Failure(lines_.Refusal());
  return Result<MeasurementRecord>::Success(std::move(record));
}

}  // namespace

// `language` is that of the refusal messages; the record's own language comes from its first line.
// The reader keeps views of both texts, which need to last only for this call.
Result<MeasurementRecord> ReadMeasurementRecord(std::string_view text, std::string_view fileName, Language language) {
  return RecordReader(text, fileName, language).Read();
}

}  // namespace velmora
