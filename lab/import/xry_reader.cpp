/*
 * Parses the file from top to bottom, with at_ as the one cursor that each stage moves on and the
 * next relies on. Run reads four blocks, of which only the first is interpreted, then the counts,
 * the rows and one settings line per series. The x values are not in the rows but are computed
 * from start and step in whole numbers. The first mismatch ends the reading with a failure. Run
 * does not look at the first line, so LooksLikeXry has to be asked before.
 */
#include "lab/import/xry_reader.h"

#include <cstdint>
#include <optional>

#include "lab/import/import_texts.h"
#include "lab/import/table_cells.h"
#include "lab/scan_settings.h"

namespace velmora {
namespace {

using Read = Result<ImportedFile>;

// A decimal as written, "0.1" = 1 x 10^-1: exact arithmetic on the grid.
// At most ten digits and six decimals, so that every row's x, start +
// k step in units of the finer decimal, stays below 2^53 and its double
// is the nearest to the decimal, as if read from its text.
struct DecimalText {
  // The value is units / 10^decimals, so "0.10" is held as 10 with 2 decimals.
  std::int64_t units = 0;
  int decimals = 0;
};

// Takes an optional minus, digits and at most one mark. A plus sign, an exponent or a second mark
// gives nullopt.
std::optional<DecimalText> DecimalOf(std::string_view text, char mark) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  DecimalText d;
  bool digits = false, afterMark = false;
  for (char c : text) {
    if (c == mark && !afterMark) {
      afterMark = true;
    } else if (c >= '0' && c <= '9') {
      // Tested before the multiplication, so units reaches at most 10,000,000,009 and cannot
      // overflow.
      if (d.units > 1'000'000'000) return std::nullopt;
      d.units = d.units * 10 + (c - '0');
      if (afterMark) ++d.decimals;
      digits = true;
    } else {
      return std::nullopt;
    }
  }
  // Without this flag a lone "-" or a lone mark would pass as 0.
  if (!digits || d.decimals > 6) return std::nullopt;
  if (negative) d.units = -d.units;
  return d;
}

std::int64_t PowerOfTen(int n) {
  std::int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

class XryReader {
 public:
  XryReader(const FileText& text, std::string_view fileName, Language language)
      : lines_(text.lines), fileName_(fileName), language_(language) {}

  Read Run();

 private:
  std::string Where(std::size_t index) const { return texts::RecordWhereLine(fileName_, LineNumber(index), language_); }
  static int LineNumber(std::size_t index) { return static_cast<int>(index) + 1; }
  Read Broken(std::size_t index, texts::XryPart expected) const {
    return Read::Failure(texts::XryBroken(Where(index), expected, language_));
  }
  void SkipEmpty() {
    while (at_ < lines_.size() && TrimBlanks(lines_[at_]).empty()) ++at_;
  }

  // Refers to the caller's text, which must outlive the reader.
  const std::vector<std::string>& lines_;
  std::string_view fileName_;
  Language language_;
  // Index from 0 of the next line to read. It can equal the number of lines, so each access needs
  // a check first.
  std::size_t at_ = 0;
};

Read XryReader::Run() {
  ImportedFile file;
  file.layout = ImportLayout::XrayProgram;
  file.fileName = std::string(fileName_);
  at_ = 1;
  if (at_ >= lines_.size() || !TrimBlanks(lines_[at_]).empty()) return Broken(at_, texts::XryPart::EmptySecondLine);

  // The four blocks; the first is x's.
  std::optional<DecimalText> start, step;
  std::size_t rangeLine = 0;
  char mark = '.';
  for (int block = 0; block < 4; ++block) {
    SkipEmpty();
    if (at_ + 3 > lines_.size()) return Broken(at_, texts::XryPart::Block);
    const std::string_view symbol = TrimBlanks(lines_[at_]);
    const std::string_view unit = TrimBlanks(lines_[at_ + 1]);
    const std::string_view numbers = lines_[at_ + 2];
    if (block == 0) {
      // The degree sign and the similar-looking ordinal sign are both accepted, and the unit is
      // kept as written.
      if (symbol == "&b" && (unit == "°" || unit == "º")) {
        file.x = ImportedX::CrystalAngle;
      } else if (symbol == "U" && unit == "kV") {
        file.x = ImportedX::TubeVoltage;
      } else {
        return Read::Failure(texts::XryUnknownX(Where(at_), symbol, unit, language_));
      }
      file.xUnit = std::string(unit);
      rangeLine = at_ + 2;
      mark = numbers.find(',') != std::string_view::npos ? ',' : '.';
      const std::vector<std::string_view> values = SplitCells(numbers, ' ');
      if (values.size() >= 4) {
        start = DecimalOf(values[0], mark);
        step = DecimalOf(values[3], mark);
      }
      // Also catches a line with fewer than four numbers, where both are still unset. A step of 0
      // or less would not move x forward.
      if (!start || !step || step->units <= 0) return Broken(at_ + 2, texts::XryPart::Range);
    }
    at_ += 3;
  }

  // S N, then the rows.
  SkipEmpty();
  if (at_ >= lines_.size()) return Broken(at_, texts::XryPart::SeriesAndRows);
  const std::vector<std::string_view> counts = SplitCells(lines_[at_], ' ');
  // With any other number of fields the cells stay Empty, which the test below rejects.
  const Cell seriesCell = counts.size() == 2 ? ReadCell(counts[0], '.') : Cell{};
  const Cell rowsCell = counts.size() == 2 ? ReadCell(counts[1], '.') : Cell{};
  // The range is tested before the cast, because casting a double that does not fit an int is
  // undefined.
  const auto whole = [](const Cell& c, double most) {
    return c.kind == CellKind::Number && c.value >= 0 && c.value <= most && c.value == static_cast<int>(c.value);
  };
  // A file may have 0 rows but needs at least one series.
  if (!whole(seriesCell, 64) || seriesCell.value < 1 || !whole(rowsCell, 1e9)) {
    return Broken(at_, texts::XryPart::SeriesAndRows);
  }
  const int seriesCount = static_cast<int>(seriesCell.value);
  const int rows = static_cast<int>(rowsCell.value);
  if (rows > kMostScanRows) return Read::Failure(texts::TooManyRows(fileName_, 1, language_));
  ++at_;

  file.series.resize(static_cast<std::size_t>(seriesCount));
  for (ImportedSeries& s : file.series) {
    s.y = ImportedY::Rate;
    s.yUnit = "1/s";
  }
  // Start and step are brought to the finer of their two decimals. For 2.5 and 0.25 that is 2,
  // giving 250 and 25 with a scale of 100; row 3 is then (250 + 75) / 100 = 3.25.
  const int decimals = start->decimals > step->decimals ? start->decimals : step->decimals;
  const std::int64_t startUnits = start->units * PowerOfTen(decimals - start->decimals);
  const std::int64_t stepUnits = step->units * PowerOfTen(decimals - step->decimals);
  const double scale = static_cast<double>(PowerOfTen(decimals));
  // Moving to the finer decimal can multiply a value by up to a million, so its size is limited
  // again here.
  constexpr std::int64_t kLargestUnits = 100'000'000'000;
  if (startUnits > kLargestUnits || startUnits < -kLargestUnits || stepUnits > kLargestUnits) {
    return Broken(rangeLine, texts::XryPart::Range);
  }
  for (int k = 0; k < rows; ++k, ++at_) {
    if (at_ >= lines_.size()) return Read::Failure(texts::XryTooFewRows(fileName_, k, rows, language_));
    // The tab after the last rate leaves an empty field, which must go before the fields are
    // counted.
    std::vector<std::string_view> values = SplitCells(lines_[at_], '\t');
    while (!values.empty() && values.back().empty()) values.pop_back();
    if (static_cast<int>(values.size()) != seriesCount) {
      return Read::Failure(texts::ValueCount(Where(at_), static_cast<int>(values.size()), seriesCount, language_));
    }
    const double x = static_cast<double>(startUnits + k * stepUnits) / scale;
    for (int s = 0; s < seriesCount; ++s) {
      const Cell cell = ReadCellEitherMark(values[s]);
      if (cell.kind == CellKind::Text) return Read::Failure(texts::NotANumber(Where(at_), values[s], language_));
      // A cell without a value adds no point, so a series can have fewer points than rows; x still
      // follows from the row's number.
      if (cell.kind == CellKind::Number) file.series[s].points.push_back({x, cell.value, LineNumber(at_)});
    }
  }

  // One line of settings per series: U U I dt dbeta.
  for (int s = 0; s < seriesCount; ++s, ++at_) {
    if (at_ >= lines_.size()) return Broken(at_, texts::XryPart::SeriesSettings);
    const std::vector<std::string_view> values = SplitCells(lines_[at_], ' ');
    std::vector<double> numbers;
    for (std::string_view v : values) {
      Cell cell = ReadCell(v, mark);
      // A value that does not read with the range line's mark gets a second try with a point.
      if (cell.kind != CellKind::Number) cell = ReadCell(v, '.');
      if (cell.kind != CellKind::Number) return Broken(at_, texts::XryPart::SeriesSettings);
      numbers.push_back(cell.value);
    }
    // Four numbers are enough; a fifth is not used but must still be a number.
    if (numbers.size() < 4) return Broken(at_, texts::XryPart::SeriesSettings);
    StatedSettings& stated = file.series[s].stated;
    // Two equal voltages are the scan's; a voltage scan's x is the voltage.
    if (file.x != ImportedX::TubeVoltage && numbers[0] == numbers[1] && numbers[0] > 0) stated.voltageKv = numbers[0];
    // A current or gate time of 0 or less is left unset, as if not stated.
    if (numbers[2] > 0) stated.currentMa = numbers[2];
    if (numbers[3] > 0) stated.gateS = numbers[3];
  }
  return Read::Success(std::move(file));
}

}  // namespace

bool LooksLikeXry(const FileText& text) { return !text.lines.empty() && TrimBlanks(text.lines[0]) == "XR01"; }

Read ReadXry(const FileText& text, std::string_view fileName, Language language) {
  return XryReader(text, fileName, language).Run();
}

}  // namespace velmora
