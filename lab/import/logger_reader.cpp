/*
 * Reads a data logger's text export by finding its DEF line and choosing columns by symbol and
 * unit. One column becomes x, and each rate or count column becomes a series. The column numbers
 * then go to WithPointsRead, which reads the rows below the header. Call LooksLikeLoggerText
 * first: ReadLoggerText takes it for granted that a DEF line exists within the searched lines.
 */
#include "lab/import/logger_reader.h"

#include "lab/import/import_texts.h"
#include "lab/import/number_columns.h"
#include "lab/import/table_cells.h"

namespace velmora {
namespace {

// Both the check and the reader stop here, so they see the same header lines. A key further down
// would count as a row.
constexpr std::size_t kHeaderSearchLines = 40;

// A header line's key: "MIN" of "MIN=...", or "".
std::string_view KeyOf(std::string_view line) {
  // Only capitals directly followed by = make a key, so a row starting with a digit, a sign or NAN
  // gives "".
  std::size_t i = 0;
  while (i < line.size() && line[i] >= 'A' && line[i] <= 'Z') ++i;
  return i > 0 && i < line.size() && line[i] == '=' ? line.substr(0, i) : std::string_view();
}

// The fields after "KEY=", one per column.
std::vector<std::string_view> FieldsAfterKey(std::string_view line) {
  // The line must have a key: the 1 skips its = sign.
  std::string_view rest = line.substr(KeyOf(line).size() + 1);
  if (!rest.empty() && rest.front() == '\t') rest.remove_prefix(1);
  // The tab after every field leaves an empty one at the end, and the loop below drops those.
  // Empty fields in the middle stay, because a field's position is its column number.
  std::vector<std::string_view> fields = SplitCells(rest, '\t');
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
  return fields;
}

struct ColumnDefinition {
  std::string name, symbol, unit;
};

// "Name" sym / unit, or "Name" sym.
ColumnDefinition DefinitionOf(std::string_view field) {
  // "Spannung" U / kV gives the name Spannung, the symbol U and the unit kV. Without a slash the
  // unit stays empty; without a closing quote the name stays empty and the quote remains in the
  // symbol.
  ColumnDefinition d;
  std::string_view rest = field;
  if (rest.starts_with('"')) {
    const std::size_t close = rest.find('"', 1);
    if (close != std::string_view::npos) {
      d.name = std::string(rest.substr(1, close - 1));
      rest = rest.substr(close + 1);
    }
  }
  rest = TrimBlanks(rest);
  const std::size_t slash = rest.find('/');
  d.symbol = std::string(TrimBlanks(rest.substr(0, slash)));
  if (slash != std::string_view::npos) d.unit = std::string(TrimBlanks(rest.substr(slash + 1)));
  return d;
}

// The unit must match too, so an angle in other units is not taken for x. Two similar-looking
// signs are accepted as degrees.
bool IsAngleSymbol(const ColumnDefinition& d) {
  return (d.symbol == "&b" || d.symbol == "β" || d.symbol == "ϑ" || d.symbol == "θ") &&
         (d.unit == "°" || d.unit == "º");
}

}  // namespace

bool LooksLikeLoggerText(const FileText& text) {
  for (std::size_t i = 0; i < text.lines.size() && i < kHeaderSearchLines; ++i) {
    if (KeyOf(text.lines[i]) == "DEF") return true;
  }
  return false;
}

Result<ImportedFile> ReadLoggerText(const FileText& text, std::string_view fileName, Language language) {
  std::size_t definitions = 0, firstRow = 0;
  // The rows start after the last key line found, whatever the order of the keys. With several DEF
  // lines the last one counts.
  for (std::size_t i = 0; i < text.lines.size() && i < kHeaderSearchLines; ++i) {
    const std::string_view key = KeyOf(text.lines[i]);
    if (key.empty()) continue;
    if (key == "DEF") definitions = i;
    firstRow = i + 1;
  }
  std::vector<ColumnDefinition> columnsDefined;
  for (std::string_view field : FieldsAfterKey(text.lines[definitions])) columnsDefined.push_back(DefinitionOf(field));

  ImportedFile file;
  file.layout = ImportLayout::DataLogger;
  file.fileName = std::string(fileName);
  file.xAssumed = true;
  int xColumn = -1;
  // The first angle column wins. The voltage loop below runs only if none was found, because both
  // loops stop once xColumn is set.
  for (int c = 0; c < static_cast<int>(columnsDefined.size()) && xColumn < 0; ++c) {
    if (IsAngleSymbol(columnsDefined[c])) {
      xColumn = c;
      file.x = ImportedX::CrystalAngle;
    }
  }
  for (int c = 0; c < static_cast<int>(columnsDefined.size()) && xColumn < 0; ++c) {
    if (columnsDefined[c].symbol == "U" && columnsDefined[c].unit == "kV") {
      xColumn = c;
      file.x = ImportedX::TubeVoltage;
    }
  }
  const auto where = [&] { return texts::RecordWhereLine(fileName, static_cast<int>(definitions) + 1, language); };
  if (xColumn < 0) return Result<ImportedFile>::Failure(texts::LoggerWithoutX(where(), language));
  file.xUnit = columnsDefined[xColumn].unit;

  // The width is the number of defined columns, including those left aside, so a row may fill
  // these without being refused.
  NumberColumns columns{firstRow, text.lines.size(), '\t', ',', xColumn, {}, static_cast<int>(columnsDefined.size())};
  for (int c = 0; c < static_cast<int>(columnsDefined.size()); ++c) {
    const ColumnDefinition& d = columnsDefined[c];
    const bool rate = d.symbol.starts_with('R') && (d.unit == "1/s" || d.unit == "Hz");
    // A count is recognised by having no unit; an N column with one is left aside.
    const bool counts = d.symbol.starts_with('N') && d.unit.empty();
    if (c == xColumn || !(rate || counts)) continue;
    ImportedSeries series;
    series.name = d.name.empty() ? d.symbol : d.name + " " + d.symbol;
    series.y = rate ? ImportedY::Rate : ImportedY::CountsPerGate;
    series.yUnit = d.unit;
    series.yAssumed = true;
    // The series and its column number are added together, since WithPointsRead pairs them by
    // index.
    file.series.push_back(std::move(series));
    columns.yColumns.push_back(c);
  }
  if (file.series.empty()) return Result<ImportedFile>::Failure(texts::LoggerWithoutY(where(), language));
  return WithPointsRead(std::move(file), text, columns, fileName, language);
}

}  // namespace velmora
