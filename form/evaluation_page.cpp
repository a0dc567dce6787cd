#include "form/evaluation_page.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "form/evaluation_texts.h"
#include "form/station_chart.h"
#include "form/station_texts.h"
#include "lab/scan_rows.h"
#include "text/csv_dialect.h"

namespace velmora::form {
namespace {

ScanKind StepsOf(EvaluationKind kind) {
  switch (kind) {
    case EvaluationKind::Isochromat: return ScanKind::Voltage;
    case EvaluationKind::AbsorptionLaw: return ScanKind::Thickness;
    default: return ScanKind::Angle;
  }
}

std::string ValueText(const Scan& scan, double value, Language language) {
  const ScanQuantityGrid grid = GridOf(scan.settings.kind, scan.state.material);
  return FormatFixedUnits(std::llround(value * grid.unitsPerOne), grid.decimals, DecimalSeparator(language));
}

}  // namespace

bool SuitsEvaluation(const SessionScan& scan, EvaluationKind kind) {
  return !scan.derived && !scan.running && scan.Kind() == StepsOf(kind) &&
         static_cast<int>(scan.record.rows.size()) >= FewestScanRows(kind);
}

EvaluationPage::EvaluationPage(const ScanSession& session)
    : session_(session), report_(Result<EvaluationReport>::Failure(texts::NoSuitableScans(TextLanguage(), kind_))) {
  used_ = DefaultUsed();
  Evaluate();
}

void EvaluationPage::ChooseKind(EvaluationKind kind) {
  kind_ = kind;
  usedChosen_ = false;
  choices_.clear();
  selectedRow_ = -1;
  dragging_.reset();
  used_ = DefaultUsed();
  Evaluate();
}

std::vector<int> EvaluationPage::Candidates() const {
  std::vector<int> numbers;
  for (const SessionScan& s : session_.Scans()) {
    if (SuitsEvaluation(s, kind_)) numbers.push_back(s.number);
  }
  return numbers;
}

std::vector<int> EvaluationPage::DefaultUsed() const {
  std::vector<int> shown;
  for (const SessionScan& s : session_.Scans()) {
    if (s.shown && SuitsEvaluation(s, kind_)) shown.push_back(s.number);
  }
  return shown.empty() ? Candidates() : shown;
}

bool EvaluationPage::IsUsed(int number) const { return std::find(used_.begin(), used_.end(), number) != used_.end(); }

void EvaluationPage::SetUsed(int number, bool used) {
  const SessionScan* scan = session_.Find(number);
  if (scan == nullptr || !SuitsEvaluation(*scan, kind_) || IsUsed(number) == used) return;
  usedChosen_ = true;
  std::vector<int> numbers;
  for (int candidate : Candidates()) {
    if (candidate == number ? used : IsUsed(candidate)) numbers.push_back(candidate);
  }
  used_ = std::move(numbers);
  selectedRow_ = -1;
  dragging_.reset();
  Evaluate();
}

void EvaluationPage::SessionChanged() {
  if (usedChosen_) {
    std::vector<int> numbers;
    for (int candidate : Candidates()) {
      if (IsUsed(candidate)) numbers.push_back(candidate);
    }
    used_ = std::move(numbers);
  } else {
    used_ = DefaultUsed();
  }
  std::erase_if(choices_, [&](const Choice& c) { return !IsUsed(c.number); });
  dragging_.reset();
  Evaluate();
  if (!report_ || selectedRow_ >= static_cast<int>(report_.Value().rows.size())) selectedRow_ = -1;
}

void EvaluationPage::Evaluate() {
  if (used_.empty()) {
    report_ = Result<EvaluationReport>::Failure(texts::NoSuitableScans(TextLanguage(), kind_));
    return;
  }
  std::vector<NamedScan> scans;
  std::vector<RangeChoice> ranges;
  for (int i = 0; i < static_cast<int>(used_.size()); ++i) {
    const SessionScan* s = session_.Find(used_[i]);
    assert(s != nullptr && "the scans used are the session's");
    scans.push_back({texts::EvaluatedScanName(TextLanguage(), s->number), s->Rows()});
    for (const Choice& c : choices_) {
      if (c.number == s->number) ranges.push_back({{i, c.item}, c.range});
    }
  }
  report_ = EvaluateScans(kind_, scans, ranges, TextLanguage());
}

std::vector<EvaluationTableRow> EvaluationPage::Table() const {
  std::vector<EvaluationTableRow> table;
  if (!report_) return table;
  for (int i = 0; i < static_cast<int>(report_.Value().rows.size()); ++i) {
    const EvaluationRow& row = report_.Value().rows[i];
    const SessionScan* s = ScanOfRow(i);
    EvaluationTableRow shown;
    shown.scanNumber = s->number;
    shown.scan = texts::EvaluatedScanName(TextLanguage(), s->number);
    shown.point = row.label;
    shown.value = row.valueText;
    shown.found = row.value.has_value();
    shown.rangeChanged = RangeChanged(i);
    if (row.range) {
      const Scan& scan = s->record.scan;
      shown.range = texts::RangeText(ValueText(scan, row.range->from, TextLanguage()),
                                     ValueText(scan, row.range->to, TextLanguage()), texts::UnitOf(scan.settings.kind));
      if (shown.rangeChanged) shown.range += texts::ChangedMark(TextLanguage());
    }
    table.push_back(std::move(shown));
  }
  return table;
}

std::optional<RowKey> EvaluationPage::KeyOf(int row) const {
  if (!report_ || row < 0 || row >= static_cast<int>(report_.Value().rows.size())) return std::nullopt;
  return report_.Value().rows[row].key;
}

const SessionScan* EvaluationPage::ScanOfRow(int row) const {
  const std::optional<RowKey> key = KeyOf(row);
  if (!key) return nullptr;
  assert(key->scan >= 0 && key->scan < static_cast<int>(used_.size()) && "a row of a scan used");
  return session_.Find(used_[key->scan]);
}

void EvaluationPage::SelectRow(int row) {
  selectedRow_ = KeyOf(row) ? row : -1;
  dragging_.reset();
}

std::optional<ScanRange> EvaluationPage::RangeOf(int row) const {
  if (!KeyOf(row)) return std::nullopt;
  return report_.Value().rows[row].range;
}

bool EvaluationPage::RangeChanged(int row) const {
  const std::optional<RowKey> key = KeyOf(row);
  if (!key) return false;
  const int number = used_[key->scan];
  return std::any_of(choices_.begin(), choices_.end(),
                     [&](const Choice& c) { return c.number == number && c.item == key->item; });
}

void EvaluationPage::SetRange(int row, ScanRange range) {
  const std::optional<RowKey> key = KeyOf(row);
  if (!key) return;
  const int number = used_[key->scan];
  std::erase_if(choices_, [&](const Choice& c) { return c.number == number && c.item == key->item; });
  choices_.push_back({number, key->item, range});
  Evaluate();
}

Result<void> EvaluationPage::SetRangeText(int row, std::string_view from, std::string_view to) {
  const SessionScan* s = ScanOfRow(row);
  if (s == nullptr) return Result<void>::Failure(std::string(texts::NoRowChosen(TextLanguage())));
  const std::optional<double> a = ParseTypedNumber(from);
  const std::optional<double> b = ParseTypedNumber(to);
  if (!a || !b) return Result<void>::Failure(std::string(texts::RangeNotANumber(TextLanguage())));
  const Scan& scan = s->record.scan;
  const double first = s->record.rows.front().x;
  const double last = s->record.rows.back().x;
  if (*a < first || *b > last) {
    return Result<void>::Failure(texts::RangeOutsideScan(TextLanguage(), ValueText(scan, first, TextLanguage()),
                                                         ValueText(scan, last, TextLanguage()),
                                                         texts::UnitOf(scan.settings.kind)));
  }
  if (!(*a < *b)) return Result<void>::Failure(std::string(texts::RangeReversed(TextLanguage())));
  SetRange(row, {*a, *b});
  return Result<void>::Success();
}

void EvaluationPage::RestoreProposal(int row) {
  const std::optional<RowKey> key = KeyOf(row);
  if (!key) return;
  const int number = used_[key->scan];
  std::erase_if(choices_, [&](const Choice& c) { return c.number == number && c.item == key->item; });
  dragging_.reset();
  Evaluate();
}

void EvaluationPage::RestoreAllProposals() {
  choices_.clear();
  dragging_.reset();
  Evaluate();
}

ChartModel EvaluationPage::RangeChartModel() const {
  ChartModel model;
  model.decimalSeparator = DecimalSeparator(TextLanguage());
  model.emptyText = std::string(texts::NoRowChosen(TextLanguage()));
  const SessionScan* s = ScanOfRow(selectedRow_);
  if (s == nullptr) return model;
  const Scan& scan = s->record.scan;
  model.xTitle = texts::XTitleOf(TextLanguage(), scan.settings.kind);
  model.yTitle = texts::RateTitle(TextLanguage());
  ChartSeries series;
  series.slot = std::max(s->slot, 0);
  series.legend = ScanLine(*s, TextLanguage());
  series.xFrom = s->record.rows.front().x;
  series.xTo = s->record.rows.back().x;
  series.points = RatePoints(*s);
  model.series.push_back(std::move(series));
  if (const std::optional<ScanRange> range = RangeOf(selectedRow_)) model.range = ChartRange{range->from, range->to};
  return model;
}

bool EvaluationPage::GrabRangeEnd(double column) {
  dragging_.reset();
  const ChartModel model = RangeChartModel();
  if (!model.range) return false;
  const ChartAxes axes = AxesOf(model);
  const double from = std::fabs(ChartColumn(axes, model.range->from) - column);
  const double to = std::fabs(ChartColumn(axes, model.range->to) - column);
  if (std::min(from, to) > kGrabPixels) return false;
  dragging_ = to < from ? End::To : End::From;
  return true;
}

void EvaluationPage::DragRangeEnd(double column) {
  if (!dragging_) return;
  const SessionScan* s = ScanOfRow(selectedRow_);
  const std::optional<ScanRange> range = RangeOf(selectedRow_);
  if (s == nullptr || !range) return;
  const ChartAxes axes = AxesOf(RangeChartModel());
  // The step nearest the pointer, one step short of the other end at most.
  const std::vector<MeasuredRow>& rows = s->record.rows;
  int nearest = -1;
  double nearestDistance = 0;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const double x = rows[i].x;
    if (*dragging_ == End::From ? !(x < range->to) : !(x > range->from)) continue;
    const double distance = std::fabs(ChartColumn(axes, x) - column);
    if (nearest < 0 || distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  if (nearest < 0) return;
  ScanRange moved = *range;
  (*dragging_ == End::From ? moved.from : moved.to) = rows[nearest].x;
  if (moved != *range) SetRange(selectedRow_, moved);
}

void EvaluationPage::ReleaseRangeEnd() { dragging_.reset(); }

}  // namespace velmora::form
