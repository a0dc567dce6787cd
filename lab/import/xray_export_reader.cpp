/*
 * Reads a table whose header line starts with the crystal angle, separated by commas or tabs.
 * XrayExportLayout decides from the header alone. ReadXrayExport calls it again and dereferences
 * the result, so it may only be given a text for which a layout was found. It sets up one series
 * per further heading and leaves the rows to WithPointsRead.
 */
#include "lab/import/xray_export_reader.h"

#include "lab/import/column_names.h"
#include "lab/import/import_texts.h"
#include "lab/import/number_columns.h"
#include "lab/import/table_cells.h"

namespace velmora {
namespace {

char SeparatorOf(ImportLayout layout) { return layout == ImportLayout::XrayProgramCsv ? ',' : '\t'; }

// The header's first field is the program's β: "&b", with " / °" in the CSV.
bool StartsWithBeta(std::string_view header, char separator) {
  const std::vector<std::string_view> fields = SplitCells(header, separator);
  return fields.size() >= 2 && (fields[0] == "&b" || fields[0].starts_with("&b /"));
}

}  // namespace

std::optional<ImportLayout> XrayExportLayout(const FileText& text) {
  if (text.lines.empty()) return std::nullopt;
  const std::string_view header = text.lines[0];
  const ImportLayout layout =
      header.find('\t') != std::string_view::npos ? ImportLayout::XrayProgramText : ImportLayout::XrayProgramCsv;
  if (!StartsWithBeta(header, SeparatorOf(layout))) return std::nullopt;
  return layout;
}

Result<ImportedFile> ReadXrayExport(const FileText& text, std::string_view fileName, Language language) {
  const ImportLayout layout = *XrayExportLayout(text);
  const char separator = SeparatorOf(layout);
  // Empty headings at the end are dropped, but the angle and one more column are kept.
  std::vector<std::string_view> headings = SplitCells(text.lines[0], separator);
  while (headings.size() > 2 && headings.back().empty()) headings.pop_back();
  ImportedFile file;
  file.layout = layout;
  file.fileName = std::string(fileName);
  file.x = ImportedX::CrystalAngle;
  file.xUnit = "°";
  NumberColumns columns{1, text.lines.size(), separator, layout == ImportLayout::XrayProgramCsv ? '.' : ',', 0, {}};
  for (int c = 1; c < static_cast<int>(headings.size()); ++c) {
    ImportedSeries series;
    const std::string_view heading = headings[c];
    const std::size_t unitAt = heading.find(" / ");
    // "R_0 / 1/s" is cut at the first slash with blanks around it, which gives "R_0".
    series.name = std::string(unitAt == std::string_view::npos ? heading : TrimBlanks(heading.substr(0, unitAt)));
    const std::string unit = UnitOfHeading(heading);
    // A heading that is not recognised counts as a rate.
    series.y = YOfHeading(heading).value_or(ImportedY::Rate);
    series.yUnit = unit.empty() ? "1/s" : unit;
    file.series.push_back(std::move(series));
    // Added in step with file.series, so that both lists have the same order.
    columns.yColumns.push_back(c);
  }
  return WithPointsRead(std::move(file), text, columns, fileName, language);
}

}  // namespace velmora
