#include "form/evaluation_report.h"

#include <cassert>

#include "form/evaluation_texts.h"
#include "lab/measurement_record.h"
#include "text/csv_dialect.h"

namespace velmora::form {
namespace {

// Appends the fields as one line; a field that holds the separator or a
// quotation mark is quoted, its quotation marks doubled (the way
// spreadsheets read it).
void AppendLine(std::string& out, const CsvDialect& dialect, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) out += dialect.fieldSeparator;
    first = false;
    if (field.find_first_of(std::string{dialect.fieldSeparator, '"'}) == std::string_view::npos) {
      out += field;
      continue;
    }
    out += '"';
    for (char c : field) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  out += '\n';
}

// The settings lines of the scan's record, from its anode to its date.
std::string_view SettingsLines(const std::string& recordText) {
  std::string_view text(recordText);
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  text.remove_prefix(text.find('\n') + 1);  // the record's first line
  const std::size_t end = text.find("\n\n");
  return text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
}

}  // namespace

std::string EvaluationReportText(const EvaluationPage& page) {
  if (!page.Report()) return {};
  const EvaluationReport& report = page.Report().Value();
  std::string text;
  for (const EvaluationRow& row : report.rows) text += row.line + "\n";
  text += "\n";
  for (const std::string& line : report.resultLines) text += line + "\n";
  return text;
}

std::string EvaluationReportCsv(const EvaluationPage& page) {
  if (!page.Report()) return {};
  const EvaluationReport& report = page.Report().Value();
  const Language language = page.TextLanguage();
  const CsvDialect dialect = DialectOf(language);
  const auto numberText = [&](double value) { return FormatShortest(value, dialect.decimalSeparator); };
  std::string out(kUtf8ByteOrderMark);
  AppendLine(out, dialect, {texts::ReportName(language), "Version 1"});
  AppendLine(out, dialect, {texts::ReportKindField(language), texts::EvaluationName(language, page.Kind())});
  out += '\n';
  out += texts::ReportPointsHeading(language);
  out += '\n';
  std::string columns(texts::ReportColumns(language, page.Kind()));
  for (char& c : columns) {
    if (c == '\t') c = dialect.fieldSeparator;
  }
  out += columns + '\n';
  const bool withEnergy = page.Kind() == EvaluationKind::MoseleyLines || page.Kind() == EvaluationKind::MoseleyEdges;
  for (int i = 0; i < static_cast<int>(report.rows.size()); ++i) {
    const EvaluationRow& row = report.rows[i];
    const std::string name = texts::EvaluatedScanName(language, page.ScanOfRow(i)->number);
    const std::string from = row.range ? numberText(row.range->from) : "";
    const std::string to = row.range ? numberText(row.range->to) : "";
    const std::string value = row.value ? numberText(row.value->value) : "";
    const std::string sigma = row.value ? numberText(row.value->sigma) : "";
    if (withEnergy) {
      const std::string energy = row.energyEv ? numberText(row.energyEv->value) : "";
      const std::string energySigma = row.energyEv ? numberText(row.energyEv->sigma) : "";
      AppendLine(out, dialect, {name, row.label, from, to, value, sigma, energy, energySigma, row.valueText});
    } else {
      AppendLine(out, dialect, {name, row.label, from, to, value, sigma, row.valueText});
    }
  }
  out += '\n';
  out += texts::ReportResultHeading(language);
  out += '\n';
  for (const std::string& line : report.resultLines) AppendLine(out, dialect, {line});
  out += '\n';
  out += texts::ReportScansHeading(language);
  out += '\n';
  for (int number : page.Used()) {
    MeasurementRecord record = page.Session().Find(number)->record;
    record.language = language;
    out += '\n';
    out += texts::EvaluatedScanName(language, number);
    out += '\n';
    out += SettingsLines(WriteMeasurementRecord(record));
  }
  return out;
}

}  // namespace velmora::form
