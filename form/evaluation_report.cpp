#include "form/evaluation_report.h"

#include <cassert>

#include "engine/csv_dialect.h"
#include "engine/measurement_record.h"
#include "form/evaluation_texts.h"

namespace velmora::form {
namespace {

constexpr CsvDialect kDialect = DialectOf(Language::German);

// Appends the fields as one line; no field holds the separator.
void AppendLine(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    assert(field.find(kDialect.fieldSeparator) == std::string_view::npos && "a field without the separator");
    if (!first) out += kDialect.fieldSeparator;
    out += field;
    first = false;
  }
  out += '\n';
}

std::string Number(double value) { return FormatShortest(value, kDialect.decimalSeparator); }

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
  std::string out(kUtf8ByteOrderMark);
  out += texts::ReportFirstLine();
  out += '\n';
  AppendLine(out, {texts::ReportKindField(), texts::EvaluationName(page.Kind())});
  out += '\n';
  out += texts::ReportPointsHeading();
  out += '\n';
  std::string columns(texts::ReportColumns(page.Kind()));
  for (char& c : columns) {
    if (c == '\t') c = kDialect.fieldSeparator;
  }
  out += columns + '\n';
  const bool withEnergy = page.Kind() == EvaluationKind::MoseleyLines || page.Kind() == EvaluationKind::MoseleyEdges;
  for (int i = 0; i < static_cast<int>(report.rows.size()); ++i) {
    const EvaluationRow& row = report.rows[i];
    const std::string name = texts::EvaluatedScanName(page.ScanOfRow(i)->number);
    const std::string from = row.range ? Number(row.range->from) : "";
    const std::string to = row.range ? Number(row.range->to) : "";
    const std::string value = row.value ? Number(row.value->value) : "";
    const std::string sigma = row.value ? Number(row.value->sigma) : "";
    if (withEnergy) {
      const std::string energy = row.energyEv ? Number(row.energyEv->value) : "";
      const std::string energySigma = row.energyEv ? Number(row.energyEv->sigma) : "";
      AppendLine(out, {name, row.label, from, to, value, sigma, energy, energySigma, row.valueText});
    } else {
      AppendLine(out, {name, row.label, from, to, value, sigma, row.valueText});
    }
  }
  out += '\n';
  out += texts::ReportResultHeading();
  out += '\n';
  for (const std::string& line : report.resultLines) AppendLine(out, {line});
  out += '\n';
  out += texts::ReportScansHeading();
  out += '\n';
  for (int number : page.Used()) {
    MeasurementRecord record = page.Session().Find(number)->record;
    record.language = Language::German;
    out += '\n';
    out += texts::EvaluatedScanName(number);
    out += '\n';
    out += SettingsLines(WriteMeasurementRecord(record));
  }
  return out;
}

}  // namespace velmora::form
