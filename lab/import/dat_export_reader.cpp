#include "lab/import/dat_export_reader.h"

#include <optional>

#include "lab/import/import_texts.h"
#include "lab/import/number_columns.h"
#include "lab/import/table_cells.h"

namespace velmora {
namespace {

bool IsAngleUnit(std::string_view unit) {
  return unit.starts_with("a/") && (unit.ends_with("º") || unit.ends_with("°"));
}

// The gate of "Z/#/5s" in seconds.
std::optional<double> GateOfCountUnit(std::string_view unit) {
  constexpr std::string_view kCounts = "Z/#/";
  if (!unit.starts_with(kCounts) || !unit.ends_with('s')) return std::nullopt;
  // The two tests above need five characters between them, so the count cannot drop below zero.
  // "Z/#/0,2s" has eight, which leaves 8 - 4 - 1 = 3, the "0,2" that is read as a number.
  const std::string_view number = unit.substr(kCounts.size(), unit.size() - kCounts.size() - 1);
  const Cell cell = ReadCellEitherMark(number);
  if (cell.kind == CellKind::Number && cell.value > 0) return cell.value;
  return std::nullopt;
}

bool IsRateUnit(std::string_view unit) { return unit.ends_with("/1/s") || unit == "1/s"; }

}  // namespace

bool LooksLikeDatExport(const FileText& text) {
  if (text.lines.size() < 3 || !TrimBlanks(text.lines[2]).empty()) return false;
  const std::vector<std::string_view> units = SplitCells(text.lines[1], '\t');
  return units.size() >= 2 && IsAngleUnit(units[0]);
}

Result<ImportedFile> ReadDatExport(const FileText& text, std::string_view fileName, Language language) {
  const std::vector<std::string_view> names = SplitCells(text.lines[0], '\t');
  const std::vector<std::string_view> units = SplitCells(text.lines[1], '\t');
  ImportedFile file;
  file.layout = ImportLayout::OtherMakerDat;
  file.fileName = std::string(fileName);
  file.x = ImportedX::CounterAngle;
  file.xUnit = std::string(units[0].substr(2));
  NumberColumns columns{3, text.lines.size(), '\t', ',', 0, {}, static_cast<int>(units.size())};
  for (int c = 1; c < static_cast<int>(units.size()); ++c) {
    const std::string_view name = c < static_cast<int>(names.size()) ? names[c] : std::string_view();
    // Skipped before the unit is looked at, so a fit column with an unfamiliar unit cannot fail
    // the file.
    if (name.starts_with("Fit(") || units[c].empty()) continue;
    ImportedSeries series;
    series.name = std::string(name);
    series.yUnit = std::string(units[c]);
    if (const std::optional<double> gate = GateOfCountUnit(units[c])) {
      series.y = ImportedY::CountsPerGate;
      series.stated.gateS = gate;
    } else if (IsRateUnit(units[c])) {
      series.y = ImportedY::Rate;
    } else {
      return Result<ImportedFile>::Failure(
          texts::UnknownColumnUnit(texts::RecordWhereLine(fileName, 2, language), units[c], language));
    }
    file.series.push_back(std::move(series));
    // Pushed together with the series, so entry k here is the source column of series k even after
    // skipped columns.
    columns.yColumns.push_back(c);
  }
  return WithPointsRead(std::move(file), text, columns, fileName, language);
}

}  // namespace velmora
