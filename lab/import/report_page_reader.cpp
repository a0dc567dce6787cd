/*
 * Turns the HTML of a measurement report into one series of points with its settings and date.
 * PartsOf walks the page once and yields both the table rows with their cells and a plain text
 * without tags. ReadReportPage takes the settings and the date from the lower-cased plain text and
 * the points from the rows. The first row whose first two cells are recognised as x and y headings
 * fixes the number of column pairs, and the non-empty rows after it must have the same number of
 * cells. LooksLikeReportPage only looks for two tags, so a page that passes it can still fail in
 * ReadReportPage.
 */
#include "lab/import/report_page_reader.h"

#include <cstdio>
#include <optional>

#include "lab/import/column_names.h"
#include "lab/import/file_words.h"
#include "lab/import/import_texts.h"
#include "lab/import/table_cells.h"

namespace velmora {
namespace {

struct PageCell {
  bool heading = false;  // <TH>, not <TD>
  std::string text;
  // Counted from 1, the line on which the cell's tag stands; error messages and the points carry
  // it.
  int line = 0;
};

struct PageRow {
  std::vector<PageCell> cells;
};

// A few of HTML's named characters; the page writes its own in ISO-8859-1.
std::string WithoutEntities(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool replaced = false;
    if (text[i] == '&') {
      // The output is not scanned again, so "&amp;deg;" becomes "&deg;" and not "°". An entity
      // missing here stays as written.
      for (auto [entity, character] : {std::pair<std::string_view, std::string_view>{"&nbsp;", " "},
                                       {"&deg;", "°"},
                                       {"&amp;", "&"},
                                       {"&auml;", "ä"},
                                       {"&ouml;", "ö"},
                                       {"&uuml;", "ü"}}) {
        if (text.substr(i).starts_with(entity)) {
          out += character;
          // The loop's own ++i steps over the entity's last character.
          i += entity.size() - 1;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i];
  }
  return out;
}

// The page's table rows with their cells, and its text without tags.
struct PageParts {
  std::vector<PageRow> rows;
  // Has a blank for each tag and a newline for each line, so "2016<BR>15:25" becomes "2016 15:25"
  // and the words stay apart.
  std::string plain;
};

// Text goes to the plain text and, while a cell is open, to that cell as well. The open cell
// carries over from line to line, so a cell may span several; a tag may not, since one without its
// > ends with its line.
PageParts PartsOf(const FileText& text) {
  PageParts parts;
  // The open cell, or null outside of cells. It points into a vector that can reallocate when a
  // cell is added, so it is set anew right after each addition.
  PageCell* cell = nullptr;
  for (std::size_t n = 0; n < text.lines.size(); ++n) {
    const std::string_view line = text.lines[n];
    std::size_t i = 0;
    while (i < line.size()) {
      if (line[i] != '<') {
        const std::size_t next = line.find('<', i);
        const std::string_view run = line.substr(i, next == std::string_view::npos ? next : next - i);
        parts.plain += run;
        if (cell != nullptr) cell->text += run;
        i = next == std::string_view::npos ? line.size() : next;
        continue;
      }
      const std::size_t close = line.find('>', i);
      const std::string tag = LowerCase(line.substr(i + 1, close == std::string_view::npos ? close : close - i - 1));
      i = close == std::string_view::npos ? line.size() : close + 1;
      parts.plain += ' ';
      const auto named = [&](std::string_view name) {
        // The name must end there or be followed by a blank: "td align=right" is a td, but "thead"
        // is not a th.
        return tag.starts_with(name) && (tag.size() == name.size() || tag[name.size()] == ' ');
      };
      if (named("tr")) {
        parts.rows.emplace_back();
        cell = nullptr;
      } else if ((named("td") || named("th")) && !parts.rows.empty()) {
        // Closing tags may be missing, since the next cell or row ends the one before. A cell
        // ahead of the first row is not kept.
        parts.rows.back().cells.push_back({named("th"), "", static_cast<int>(n) + 1});
        cell = &parts.rows.back().cells.back();
      } else if (named("/td") || named("/th") || named("/tr") || named("table") || named("/table")) {
        cell = nullptr;
      }
    }
    parts.plain += '\n';
    if (cell != nullptr) cell->text += ' ';
  }
  for (PageRow& row : parts.rows) {
    // Entities go first, so that a blank from &nbsp; is trimmed too: a cell with nothing else
    // becomes empty and later counts as no value.
    for (PageCell& c : row.cells) c.text = std::string(TrimBlanks(WithoutEntities(c.text)));
  }
  parts.plain = WithoutEntities(parts.plain);
  return parts;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number (decimal comma or point) at `at` in `text`, after blanks.
std::optional<double> NumberAt(std::string_view text, std::size_t at, std::size_t* end = nullptr) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  std::size_t stop = at;
  while (stop < text.size() && (IsDigit(text[stop]) || text[stop] == ',' || text[stop] == '.')) ++stop;
  // Set even when the run of digits and marks turns out not to be a number. An empty run leaves
  // `end` at the first character that is not a blank.
  if (end != nullptr) *end = stop;
  const std::string_view number = text.substr(at, stop - at);
  const Cell cell = ReadCellEitherMark(number);
  if (cell.kind == CellKind::Number) return cell.value;
  return std::nullopt;
}

// The number after "key:" in the settings line.
std::optional<double> SettingAfter(std::string_view lower, std::string_view key, std::size_t* end = nullptr) {
  // `key` must be in lower case like the text. Only the first place with the colon counts: if no
  // number follows there, the setting is missing.
  const std::string withColon = std::string(key) + ":";
  const std::size_t at = lower.find(withColon);
  if (at == std::string_view::npos) return std::nullopt;
  return NumberAt(lower, at + withColon.size(), end);
}

// "20. dez 2016" and "15:25" as "2016-12-20 15:25".
std::string DateOf(std::string_view lower) {
  // Each ". " is tried in turn until one has a day before it and a month and year after it; a
  // failed test just moves on to the next. If none fits, the date is empty.
  for (std::size_t at = lower.find(". "); at != std::string_view::npos; at = lower.find(". ", at + 1)) {
    std::size_t dayStart = at;
    while (dayStart > 0 && IsDigit(lower[dayStart - 1])) --dayStart;
    // One or two digits are required, which also keeps std::stoi within range.
    if (dayStart == at || at - dayStart > 2) continue;
    const int day = std::stoi(std::string(lower.substr(dayStart, at - dayStart)));
    const std::string_view rest = lower.substr(at + 2);
    int month = 0;
    for (int m = 0; m < 12; ++m) {
      if (rest.starts_with(file_words::kMonths[m])) month = m + 1;
    }
    if (rest.starts_with(file_words::kMarchShort)) month = 3;
    if (month == 0) continue;
    // The year starts after the first blank, so the month's name may go on beyond the prefix
    // matched above.
    std::size_t yearAt = rest.find(' ');
    if (yearAt == std::string_view::npos) continue;
    ++yearAt;
    // The length is tested first, so that the four characters of the year can be indexed.
    if (yearAt + 4 > rest.size() || !IsDigit(rest[yearAt]) || !IsDigit(rest[yearAt + 3])) continue;
    const std::string year(rest.substr(yearAt, 4));
    if (!IsDigit(year[1]) || !IsDigit(year[2]) || day < 1 || day > 31) continue;
    char date[32];
    std::snprintf(date, sizeof date, "%s-%02d-%02d", year.c_str(), month, day);
    std::string text = date;
    // The time after it: "15:25".
    const std::string_view after = rest.substr(yearAt + 4);
    // The colon must come within the first twelve characters after the year, so that one further
    // down the page, such as a setting's, is not taken for the time. Without a time the date
    // stands alone.
    const std::size_t colon = after.find(':');
    if (colon != std::string_view::npos && colon >= 1 && colon + 2 < after.size() && colon < 12 &&
        IsDigit(after[colon - 1]) && IsDigit(after[colon + 1]) && IsDigit(after[colon + 2])) {
      // A one-digit hour gets a leading zero: "9:05" becomes "09:05".
      const bool twoDigits = colon >= 2 && IsDigit(after[colon - 2]);
      text += twoDigits ? " " : " 0";
      text += std::string(after.substr(colon - (twoDigits ? 2 : 1), twoDigits ? 2 : 1)) + ":" +
              std::string(after.substr(colon + 1, 2));
    }
    return text;
  }
  return "";
}

}  // namespace

bool LooksLikeReportPage(const FileText& text) {
  bool table = false, cells = false;
  for (std::size_t i = 0; i < text.lines.size() && !(table && cells); ++i) {
    const std::string lower = LowerCase(text.lines[i]);
    if (lower.find("<table") != std::string::npos) table = true;
    if (lower.find("<td") != std::string::npos) cells = true;
  }
  return table && cells;
}

// Fails if there is no header of paired columns, if a row has another number of cells or if a
// value is text. Settings or a date that are not found are left unset and are no error.
Result<ImportedFile> ReadReportPage(const FileText& text, std::string_view fileName, Language language) {
  using Read = Result<ImportedFile>;
  const PageParts parts = PartsOf(text);
  ImportedFile file;
  file.layout = ImportLayout::ReportPage;
  file.fileName = std::string(fileName);

  // The settings line and the heading's date.
  const std::string lower = LowerCase(parts.plain);
  StatedSettings stated;
  stated.voltageKv = SettingAfter(lower, file_words::kReportVoltage);
  stated.currentMa = SettingAfter(lower, file_words::kReportCurrent);
  stated.gateS = SettingAfter(lower, file_words::kReportGate);
  file.date = DateOf(lower);

  // The header: pairs of x and y headings.
  const PageRow* header = nullptr;
  std::size_t firstData = 0;
  for (std::size_t r = 0; r < parts.rows.size() && header == nullptr; ++r) {
    // Rows of tables further up fail this test and are passed over. Only the first pair of
    // headings is checked; the further pairs are taken to repeat it.
    const PageRow& row = parts.rows[r];
    if (row.cells.size() >= 2 && row.cells[0].heading && XOfHeading(row.cells[0].text) &&
        YOfHeading(row.cells[1].text)) {
      header = &row;
      firstData = r + 1;
    }
  }
  if (header == nullptr || header->cells.size() % 2 != 0) {
    return Read::Failure(texts::ReportPageWithoutTable(fileName, language));
  }
  const int pairs = static_cast<int>(header->cells.size()) / 2;
  file.x = *XOfHeading(header->cells[0].text);
  file.xUnit = UnitOfHeading(header->cells[0].text);
  // When the voltage is the x being varied, a single stated voltage is not a setting of the scan.
  if (file.x == ImportedX::TubeVoltage) stated.voltageKv.reset();
  ImportedSeries series;
  series.name = header->cells[1].text;
  series.y = *YOfHeading(header->cells[1].text);
  series.yUnit = UnitOfHeading(header->cells[1].text);
  series.stated = stated;

  std::vector<const PageRow*> data;
  for (std::size_t r = firstData; r < parts.rows.size(); ++r) {
    const PageRow& row = parts.rows[r];
    // Skipping rows without cells also keeps cells[0] below in range.
    if (row.cells.empty()) continue;
    // Checked for each row before any is read, so that the indexes 2p and 2p + 1 below exist.
    if (static_cast<int>(row.cells.size()) != 2 * pairs) {
      return Read::Failure(texts::ValueCount(texts::RecordWhereLine(fileName, row.cells[0].line, language),
                                             static_cast<int>(row.cells.size()), 2 * pairs, language));
    }
    data.push_back(&row);
  }
  // Pairs outside, rows inside, to keep the order of the scan: with two pairs and 48 full rows,
  // point 49 comes from the third and fourth cells of the first row.
  for (int p = 0; p < pairs; ++p) {
    for (const PageRow* row : data) {
      const PageCell& xCell = row->cells[2 * p];
      const PageCell& yCell = row->cells[2 * p + 1];
      const Cell x = ReadCell(xCell.text, ',');
      const Cell y = ReadCell(yCell.text, ',');
      const auto where = [&](const PageCell& c) { return texts::RecordWhereLine(fileName, c.line, language); };
      if (x.kind == CellKind::Text) return Read::Failure(texts::NotANumber(where(xCell), xCell.text, language));
      if (y.kind == CellKind::Text) return Read::Failure(texts::NotANumber(where(yCell), yCell.text, language));
      // An empty or NAN cell on either side drops this point without an error.
      if (x.kind != CellKind::Number || y.kind != CellKind::Number) continue;
      series.points.push_back({x.value, y.value, xCell.line});
    }
  }
  // The padding after the last row.
  while (!series.points.empty() && series.points.back().x == 0 && series.points.back().y == 0) {
    // Only points at the end with both values 0 go; a rate of 0 at another angle stays. If no
    // points remain, the series is returned empty.
    series.points.pop_back();
  }
  file.series.push_back(std::move(series));
  return Read::Success(std::move(file));
}

}  // namespace velmora
