#include "form/station.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

#include "form/bindings.h"
#include "form/covers.h"
#include "form/station_chart.h"
#include "form/station_texts.h"
#include "lab/import/imported_record.h"
#include "lab/poisson_sampler.h"
#include "settings/state_text.h"
#include "text/csv_dialect.h"

namespace velmora::form {
namespace {

// What the station's working controls stand for.
enum class Does : std::uint8_t {
  Kind,         // radio button; value: ScanKind
  Speed,        // radio button; value: Speed
  YAxis,        // radio button; value: 1 logarithmic, 0 linear
  DeadTime,     // check box
  Expectation,  // check box
  Setting,      // edit box of the scan's settings
  Start,
  Stop,
  Delete,
  DeleteAll,
  Transmission,
  SaveRecord,
  SaveAll,
  OpenRecord,
  Close,
};

struct StationBinding {
  Control control;
  Does does;
  int value;
};

// clang-format off
constexpr StationBinding kStationBindings[] = {
    {Control::ScanKindAngle, Does::Kind, static_cast<int>(ScanKind::Angle)},
    {Control::ScanKindVoltage, Does::Kind, static_cast<int>(ScanKind::Voltage)},
    {Control::ScanKindCurrent, Does::Kind, static_cast<int>(ScanKind::Current)},
    {Control::ScanKindThickness, Does::Kind, static_cast<int>(ScanKind::Thickness)},
    {Control::Speed1, Does::Speed, static_cast<int>(Speed::Real)},
    {Control::Speed10, Does::Speed, static_cast<int>(Speed::Ten)},
    {Control::Speed100, Does::Speed, static_cast<int>(Speed::Hundred)},
    {Control::SpeedInstant, Does::Speed, static_cast<int>(Speed::Instant)},
    {Control::YLinear, Does::YAxis, 0},
    {Control::YLogarithmic, Does::YAxis, 1},
    {Control::DeadTimeBox, Does::DeadTime, 0},
    {Control::ExpectationBox, Does::Expectation, 0},
    {Control::FromEdit, Does::Setting, 0},
    {Control::ToEdit, Does::Setting, 0},
    {Control::StepEdit, Does::Setting, 0},
    {Control::AngleEdit, Does::Setting, 0},
    {Control::GateEdit, Does::Setting, 0},
    {Control::SeedEdit, Does::Setting, 0},
    {Control::StartButton, Does::Start, 0},
    {Control::StopButton, Does::Stop, 0},
    {Control::DeleteButton, Does::Delete, 0},
    {Control::DeleteAllButton, Does::DeleteAll, 0},
    {Control::TransmissionButton, Does::Transmission, 0},
    {Control::SaveRecordButton, Does::SaveRecord, 0},
    {Control::SaveAllButton, Does::SaveAll, 0},
    {Control::OpenRecordButton, Does::OpenRecord, 0},
    {Control::CloseStationButton, Does::Close, 0},
};
// clang-format on

const StationBinding* BindingOfStation(Control c) {
  for (const StationBinding& b : kStationBindings) {
    if (b.control == c) return &b;
  }
  return nullptr;
}

// The range each kind of scan starts with: an angle scan over the first
// order of a molybdenum spectrum on LiF; an isochromat at 5 degrees (some
// 35 pm, 35 kV); the current and the foil at 7 degrees, behind the
// molybdenum K edge of zirconium and in the bremsstrahlung.
struct KindStart {
  double from, to, step, angle;
};
constexpr KindStart StartOf(ScanKind kind) {
  switch (kind) {
    case ScanKind::Angle: return {3, 22, 0.2, 0};
    case ScanKind::Voltage: return {20, 50, 1, 5};
    case ScanKind::Current: return {0.2, 2, 0.2, 7};
    case ScanKind::Thickness: return {0, 0.5, 0.05, 7};
  }
  return {};
}
constexpr double kStartGateS = 5;

bool IsStation(Control c) { return IndexOf(c) >= kFirstStationIndex; }

// A number as the user types it; NaN for anything else, which the scan's
// check names.
double ParseTyped(std::string_view text) { return ParseTypedNumber(text).value_or(std::nan("")); }

std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

std::string_view WhatChanged(Meaning meaning, Language language) {
  switch (meaning) {
    case Meaning::Anode: return texts::ChangeOfAnode(language);
    case Meaning::Crystal: return texts::ChangeOfCrystal(language);
    case Meaning::Voltage: return texts::ChangeOfVoltage(language);
    case Meaning::Current: return texts::ChangeOfCurrent(language);
    default: return texts::ChangeOfFilter(language);
  }
}

}  // namespace

Station::Station(StationView& view, Form& form, Language language)
    : view_(view),
      form_(form),
      language_(language),
      values_(kControlCount - kFirstStationIndex),
      session_(language),
      chart_(kChartWidth, kChartHeight),
      evaluationChart_(kChartWidth, kChartHeight) {
  for (const LayoutRow& row : RowsOf(FormWindow::Station)) {
    ControlValue& value = MutableValueOf(row.id);
    value.visible = row.visible;
    value.checked = row.checked;
    value.position = row.kind == Kind::ListBox ? -1 : row.position;
    if (row.kind == Kind::Label) value.text = std::string(velmora::Text(language, row.caption));
  }
  ScanSettings start;
  start.gateTimeS = kStartGateS;
  start.seed = view_.FreshSeed();
  WriteSettings(start);
  MutableValueOf(Control::RunStatus).text = texts::Ready(language_);
  form_.SetApparatusWatcher(this);
  SettingsEdited();
  chart_ = DrawScanChart(StationChart(session_, false, true));
  ShowEvaluation();
}

Station::~Station() { form_.SetApparatusWatcher(nullptr); }

// --- Values ---

const ControlValue& Station::ValueOf(Control c) const {
  assert(IsStation(c) && "a control of the station");
  return values_[IndexOf(c) - kFirstStationIndex];
}

ControlValue& Station::MutableValueOf(Control c) { return const_cast<ControlValue&>(ValueOf(c)); }

void Station::Changed(Control c) { view_.StationControlChanged(c); }

void Station::SetTextOf(Control c, std::string text) {
  if (ValueOf(c).text == text) return;
  MutableValueOf(c).text = std::move(text);
  Changed(c);
}

void Station::SetVisibleOf(Control c, bool visible) {
  if (ValueOf(c).visible == visible) return;
  MutableValueOf(c).visible = visible;
  Changed(c);
}

void Station::Say(std::string text, bool refusal) {
  messageIsRefusal_ = refusal;
  SetTextOf(Control::StationMessage, std::move(text));
}

// --- The window ---

void Station::Open() {
  if (open_) return;
  open_ = true;
  SetVisibleOf(Control::Form2, true);
  view_.ShowStation(true);
  ShowMarks();
}

void Station::Close() {
  if (!open_) return;
  if (run_) Stop();
  open_ = false;
  SetVisibleOf(Control::Form2, false);
  view_.ShowStation(false);
  form_.SetScanMarks({});
}

// --- Input ---

void Station::Click(Control c) {
  if (!IsStation(c)) return;
  switch (RowOf(c).kind) {
    case Kind::RadioButton: SetChecked(c, true); break;
    case Kind::CheckBox: SetChecked(c, !Checked(c)); break;
    case Kind::PushButton: Command(c); break;
    default: break;
  }
}

void Station::SetChecked(Control c, bool checked) {
  if (!IsStation(c) || Checked(c) == checked) return;
  const LayoutRow& row = RowOf(c);
  if (row.kind == Kind::RadioButton) {
    if (!checked) return;
    for (const LayoutRow& sibling : RowsOf(FormWindow::Station)) {
      if (sibling.kind == Kind::RadioButton && sibling.parent == row.parent && sibling.id != c && Checked(sibling.id)) {
        MutableValueOf(sibling.id).checked = false;
        Changed(sibling.id);
      }
    }
  } else if (row.kind != Kind::CheckBox) {
    return;
  }
  MutableValueOf(c).checked = checked;
  Changed(c);
  RaiseEvent(c);
}

void Station::SetText(Control c, std::string text) {
  if (!IsStation(c) || RowOf(c).kind != Kind::EditBox) return;
  // The box shows what was typed already: nothing to show anew.
  MutableValueOf(c).text = std::move(text);
  if (c == Control::RangeFromEdit || c == Control::RangeToEdit) return RangeTyped();
  SettingsEdited();
}

void Station::SelectLine(Control list, int line) {
  if (list == Control::EvaluationTable) return EvaluationRowSelected(line);
  if (list != Control::ScanList || session_.Scans().empty()) return;
  line = std::clamp(line, 0, static_cast<int>(session_.Scans().size()) - 1);
  const int number = session_.Scans()[static_cast<std::size_t>(line)].number;
  if (number == session_.Selected()) return;
  session_.Select(number);
  SessionChanged(false);
}

void Station::ToggleLine(Control list, int line) {
  if (list == Control::EvaluationScanList) return EvaluationLineToggled(line);
  if (list != Control::ScanList || line < 0 || line >= static_cast<int>(session_.Scans().size())) return;
  const SessionScan& scan = session_.Scans()[static_cast<std::size_t>(line)];
  const Result<void> shown = session_.SetShown(scan.number, !scan.shown);
  if (!shown) Say(shown.Error());
  SessionChanged(true);
}

void Station::RaiseEvent(Control c) {
  if (EvaluationEvent(c)) return;
  const StationBinding* binding = BindingOfStation(c);
  if (binding == nullptr) return;
  switch (binding->does) {
    case Does::Kind: KindChosen(static_cast<ScanKind>(binding->value)); break;
    case Does::Speed:
      if (run_) {
        // The run goes on from where it is, at the new pace.
        const double now = view_.NowMs();
        const Scan& scan = session_.Find(run_->number)->record.scan;
        const double steps = run_->stepMs > 0 ? (now - run_->startMs) / run_->stepMs : 0;
        const int factor = kSpeedFactors[binding->value];
        run_->stepMs = factor == 0 ? 0 : scan.gateTenths * 100.0 / factor;
        run_->startMs = now - steps * run_->stepMs;
        Tick();
      }
      SettingsEdited();
      break;
    case Does::DeadTime: SettingsEdited(); break;
    case Does::YAxis:
    case Does::Expectation: DrawChart(); break;
    default: break;
  }
}

void Station::Command(Control c) {
  if (EvaluationEvent(c)) return;
  const StationBinding* binding = BindingOfStation(c);
  if (binding == nullptr) return;
  switch (binding->does) {
    case Does::Start: Start(); break;
    case Does::Stop: Stop(); break;
    case Does::Delete: DeleteSelected(); break;
    case Does::DeleteAll: DeleteAll(); break;
    case Does::Transmission: MakeTransmission(); break;
    case Does::SaveRecord: SaveSelected(); break;
    case Does::SaveAll: SaveAll(); break;
    case Does::OpenRecord: view_.AskForRecords(); break;
    case Does::Close: Close(); break;
    default: break;
  }
}

// --- The scan's settings ---

void Station::KindChosen(ScanKind kind) {
  const KindStart start = StartOf(kind);
  ScanSettings settings = SettingsShown();
  settings.kind = kind;
  settings.from = start.from;
  settings.to = start.to;
  settings.step = start.step;
  settings.angleDegrees = start.angle;
  WriteSettings(settings);
  SettingsEdited();
}

void Station::WriteSettings(const ScanSettings& settings) {
  const FilterMaterial material = form_.ReadControlState().material;
  const ScanQuantityGrid grid = GridOf(settings.kind, material);
  const auto text = [&](const ScanQuantityGrid& g, double value) {
    return g.Text(static_cast<long long>(std::llround(value * g.unitsPerOne)), DecimalSeparator(language_));
  };
  for (const StationBinding& b : kStationBindings) {
    if (b.does == Does::Kind && b.value == static_cast<int>(settings.kind) && !Checked(b.control)) {
      // Its event would set the kind's start range: the radio is checked
      // quietly, the rest follows here.
      for (const StationBinding& other : kStationBindings) {
        if (other.does == Does::Kind && Checked(other.control)) {
          MutableValueOf(other.control).checked = false;
          Changed(other.control);
        }
      }
      MutableValueOf(b.control).checked = true;
      Changed(b.control);
    }
  }
  SetTextOf(Control::FromEdit, text(grid, settings.from));
  SetTextOf(Control::ToEdit, text(grid, settings.to));
  SetTextOf(Control::StepEdit, text(grid, settings.step));
  const bool angleScan = settings.kind == ScanKind::Angle;
  SetTextOf(Control::AngleEdit,
            angleScan ? std::string() : text(GridOf(ScanKind::Angle, material), settings.angleDegrees));
  SetTextOf(Control::GateEdit, text(kGateTimeGrid, settings.gateTimeS));
  SetTextOf(Control::SeedEdit, std::to_string(settings.seed));
  if (settings.deadTime != Checked(Control::DeadTimeBox)) {
    MutableValueOf(Control::DeadTimeBox).checked = settings.deadTime;
    Changed(Control::DeadTimeBox);
  }
  const std::string unit(texts::UnitOf(settings.kind));
  for (Control c : {Control::FromUnit, Control::ToUnit, Control::StepUnit}) SetTextOf(c, unit);
  for (Control c : {Control::AngleLabel, Control::AngleEdit, Control::AngleUnit}) SetVisibleOf(c, !angleScan);
}

ScanSettings Station::SettingsShown() const {
  ScanSettings settings;
  for (const StationBinding& b : kStationBindings) {
    if (b.does == Does::Kind && Checked(b.control)) settings.kind = static_cast<ScanKind>(b.value);
  }
  settings.from = ParseTyped(Text(Control::FromEdit));
  settings.to = ParseTyped(Text(Control::ToEdit));
  settings.step = ParseTyped(Text(Control::StepEdit));
  settings.angleDegrees = settings.kind == ScanKind::Angle ? 0 : ParseTyped(Text(Control::AngleEdit));
  settings.gateTimeS = ParseTyped(Text(Control::GateEdit));
  settings.deadTime = Checked(Control::DeadTimeBox);
  settings.seed = ParseSeed(Text(Control::SeedEdit)).value_or(0);
  return settings;
}

Result<Scan> Station::CheckShown() const {
  if (!ParseSeed(Text(Control::SeedEdit))) {
    return Result<Scan>::Failure(texts::SeedNotValid(language_, Text(Control::SeedEdit)));
  }
  return CheckScan(form_.ReadControlState(), SettingsShown(), language_);
}

void Station::SettingsEdited() {
  const Result<Scan> scan = CheckShown();
  if (!scan) {
    SetTextOf(Control::ScanSummary, "");
    Say(scan.Error(), true);
    return;
  }
  const Scan& s = scan.Value();
  const double total = s.rows * s.GateTimeS();
  std::string summary = texts::Summary(language_, s.rows, texts::Duration(language_, total));
  int speed = 0;
  for (const StationBinding& b : kStationBindings) {
    if (b.does == Does::Speed && Checked(b.control)) speed = b.value;
  }
  if (kSpeedFactors[speed] == 0) {
    summary += texts::SummaryInstant(language_);
  } else if (kSpeedFactors[speed] > 1) {
    summary += texts::SummaryAtSpeed(language_, texts::SpeedName(language_, speed),
                                     texts::Duration(language_, total / kSpeedFactors[speed]));
  }
  SetTextOf(Control::ScanSummary, summary);
  if (messageIsRefusal_) Say("");
}

void Station::ShowSettings(const StateScan& scan) {
  ScanSettings settings = scan.settings;
  if (!scan.seedGiven) settings.seed = view_.FreshSeed();
  WriteSettings(settings);
  SettingsEdited();
}

std::optional<StateScan> Station::StateScanShown() const {
  if (!open_) return std::nullopt;
  const Result<Scan> scan = CheckShown();
  if (!scan) return std::nullopt;
  return StateScan{scan.Value().settings, false};
}

// --- Running ---

void Station::Start() {
  if (run_) return Say(std::string(texts::AlreadyRunning(language_)));
  if (session_.Full()) return Say(texts::ListFull(language_, kMostSessionScans));
  const Result<Scan> checked = CheckShown();
  if (!checked) return Say(checked.Error(), true);
  const Scan& scan = checked.Value();
  SessionScan s;
  std::string date = view_.Today();
  s.record = MeasurementRecord{scan, IsRecordDate(date) ? date : std::string(), {}, Language::German};
  s.expected = ExpectScan(scan);
  s.running = true;
  std::string note;
  const int number = session_.Add(std::move(s), &note).number;
  int speed = 0;
  for (const StationBinding& b : kStationBindings) {
    if (b.does == Does::Speed && Checked(b.control)) speed = b.value;
  }
  const int factor = kSpeedFactors[speed];
  run_ = Run{number, view_.NowMs(), factor == 0 ? 0 : scan.gateTenths * 100.0 / factor,
             std::mt19937_64(scan.settings.seed)};
  // The next scan counts anew: the seed after this one.
  SetTextOf(Control::SeedEdit, std::to_string(scan.settings.seed + 1u));
  Say("");
  SessionChanged(false);
  Tick();
  // The scan hidden to make room, after what the run has said ("sofort":
  // that it is done).
  if (!note.empty()) Say(Text(Control::StationMessage).empty() ? note : Text(Control::StationMessage) + " " + note);
}

void Station::Stop() {
  if (!run_) return;
  const SessionScan* s = session_.Find(run_->number);
  EndRun(texts::Stopped(language_, s->number, static_cast<int>(s->record.rows.size()), s->record.scan.rows));
}

void Station::EndRun(std::string message) {
  assert(run_ && "a run to end");
  SessionScan* s = session_.Find(run_->number);
  const int measured = static_cast<int>(s->record.rows.size());
  run_.reset();
  view_.WakeAt(std::nullopt);
  if (measured == 0) {
    session_.Remove(s->number);
    message = texts::StoppedBeforeFirstPoint(language_);
  } else {
    if (measured < s->record.scan.rows) {
      s->record.scan = FirstRows(s->record.scan, measured);
      s->expected.resize(static_cast<std::size_t>(measured));
    }
    s->running = false;
  }
  Say(std::move(message));
  SetTextOf(Control::RunStatus, std::string(texts::Ready(language_)));
  SessionChanged(true);
}

void Station::Tick() {
  if (!run_) {
    view_.WakeAt(std::nullopt);
    return;
  }
  const double now = view_.NowMs();
  MeasureDue(now);
  if (!run_) return;
  ShowRunState(now);
  ScheduleWake(now);
}

void Station::MeasureDue(double nowMs) {
  SessionScan* s = session_.Find(run_->number);
  const int rows = s->record.scan.rows;
  const int measured = static_cast<int>(s->record.rows.size());
  const int due = run_->stepMs <= 0
                      ? rows
                      : static_cast<int>(std::min<double>(rows, std::floor((nowMs - run_->startMs) / run_->stepMs)));
  if (due <= measured) return;
  for (int i = measured; i < due; ++i) {
    const ExpectedRow& expected = s->expected[static_cast<std::size_t>(i)];
    s->record.rows.push_back({expected.x, DrawPoisson(run_->random, expected.expectedCounts)});
  }
  if (due == rows) {
    EndRun(texts::Finished(language_, s->number, rows));
    SetVisibleOf(Control::RunProgress, true);
    MutableValueOf(Control::RunProgress).position = RowOf(Control::RunProgress).maximum;
    Changed(Control::RunProgress);
    return;
  }
  // The new points: in the chart, over the curve, in the details.
  ShowList();
  DrawChart();
  ShowMarks();
}

void Station::ShowRunState(double nowMs) {
  const SessionScan* s = session_.Find(run_->number);
  const int rows = s->record.scan.rows;
  const int measured = static_cast<int>(s->record.rows.size());
  const int position = static_cast<int>(static_cast<long long>(measured) * RowOf(Control::RunProgress).maximum / rows);
  if (Position(Control::RunProgress) != position) {
    MutableValueOf(Control::RunProgress).position = position;
    Changed(Control::RunProgress);
  }
  const double remainingMs = std::max(0.0, run_->startMs + rows * run_->stepMs - nowMs);
  SetTextOf(Control::RunStatus,
            texts::Remaining(language_, texts::Duration(language_, std::ceil(remainingMs / 1000)), measured, rows));
}

void Station::ScheduleWake(double nowMs) {
  const SessionScan* s = session_.Find(run_->number);
  const int measured = static_cast<int>(s->record.rows.size());
  const double nextStep = run_->startMs + (measured + 1) * run_->stepMs;
  // The remaining time shows whole seconds: wake when it passes the next.
  const double remainingMs = run_->startMs + s->record.scan.rows * run_->stepMs - nowMs;
  const double nextSecond = nowMs + (remainingMs - std::floor(remainingMs / 1000) * 1000);
  view_.WakeAt(std::max(std::min(nextStep, nextSecond), nowMs + kShortestWakeMs));
}

void Station::ApparatusChanged(Meaning meaning) {
  if (!run_) return;
  const SessionScan* s = session_.Find(run_->number);
  EndRun(texts::EndedBy(language_, s->number, WhatChanged(meaning, language_), static_cast<int>(s->record.rows.size()),
                        s->record.scan.rows));
}

// --- The session's scans ---

void Station::DeleteSelected() {
  const SessionScan* s = session_.Find(session_.Selected());
  if (s == nullptr) return Say(std::string(texts::NoneSelected(language_)));
  if (s->running) return Say(texts::StillRunning(language_, s->number));
  const int number = s->number;
  const std::vector<int> derived = session_.Remove(number);
  std::string list;
  for (int d : derived) list += (list.empty() ? "" : ", ") + std::to_string(d);
  Say(derived.empty() ? texts::Deleted(language_, number) : texts::DeletedWithDerived(language_, number, list));
  SessionChanged(true);
}

void Station::DeleteAll() {
  if (run_) {
    run_.reset();
    view_.WakeAt(std::nullopt);
    SetTextOf(Control::RunStatus, std::string(texts::Ready(language_)));
  }
  session_.Clear();
  view_.ForgetReportHead();
  Say(std::string(texts::DeletedAll(language_)));
  SessionChanged(true);
}

void Station::MakeTransmission() {
  std::string note;
  const Result<int> made = session_.AddTransmission(session_.Selected(), &note);
  if (!made) return Say(made.Error());
  const SessionScan* t = session_.Find(made.Value());
  Say(texts::TransmissionMade(language_, t->number, t->filteredNumber, t->openNumber) +
      (note.empty() ? "" : " " + note));
  SessionChanged(true);
}

void Station::SaveSelected() {
  const SessionScan* s = session_.Find(session_.Selected());
  if (s == nullptr) return Say(std::string(texts::NoneSelected(language_)));
  if (s->running) return Say(texts::StillRunning(language_, s->number));
  if (s->derived) return Say(texts::DerivedNotSaved(language_, s->number, s->filteredNumber, s->openNumber));
  MeasurementRecord record = s->record;
  record.language = language_;
  const ControlState& state = record.scan.state;
  view_.SaveRecord({texts::RecordFileName(language_, s->number, ControlSettingValue(state, Setting::Anode),
                                          ControlSettingValue(state, Setting::Voltage)),
                    s->imported ? WriteImportedRecord({*s->imported, language_}) : WriteMeasurementRecord(record)});
}

void Station::SaveAll() {
  std::string text;
  for (const SessionScan& s : session_.Scans()) {
    if (s.derived || s.running) continue;
    std::string one;
    if (s.imported) {
      one = WriteImportedRecord({*s.imported, language_});
    } else {
      MeasurementRecord record = s.record;
      record.language = language_;
      one = WriteMeasurementRecord(record);
    }
    // One byte-order mark, at the start of the file; a blank line between
    // the records.
    if (!text.empty()) {
      one.erase(0, kUtf8ByteOrderMark.size());
      text += "\n";
    }
    text += one;
  }
  if (text.empty()) return Say(std::string(texts::NothingToSave(language_)));
  view_.SaveRecord({std::string(texts::AllRecordsFileName(language_)), text, Control::SaveAllButton});
}

void Station::OpenRecordText(std::string_view text, std::string_view fileName) {
  std::vector<SessionScan> opened;
  for (std::string_view part : SplitRecords(text)) {
    Result<SessionScan> s = SessionScanOfRecord(part, fileName, language_);
    if (!s) return Say(s.Error());
    opened.push_back(std::move(s).Value());
  }
  std::string numbers;
  std::string note;
  for (SessionScan& s : opened) {
    if (session_.Full()) {
      note = texts::ListFull(language_, kMostSessionScans);
      break;
    }
    numbers += (numbers.empty() ? "" : ", ") + std::to_string(session_.Add(std::move(s), &note).number);
  }
  Say(numbers.empty() ? note : texts::Opened(language_, fileName, numbers) + (note.empty() ? "" : " " + note));
  SessionChanged(true);
}

void Station::AddImported(ImportedScan scan) {
  if (session_.Full()) return Say(texts::ListFull(language_, kMostSessionScans));
  const std::string file = scan.sourceFile;
  Result<SessionScan> s = ImportedSessionScan(std::move(scan), file, language_);
  if (!s) return Say(s.Error());
  std::string note;
  const int number = session_.Add(std::move(s).Value(), &note).number;
  Say(texts::Opened(language_, file, std::to_string(number)) + (note.empty() ? "" : " " + note));
  SessionChanged(true);
}

void Station::RestoreSession(std::span<const StoredFile> files) {
  const std::vector<std::string> problems = session_.Restore(files);
  if (!problems.empty()) Say(problems.front());
  SessionChanged(false);
}

void Station::RecordSaved(std::string_view fileName, bool saved) {
  Say(saved ? texts::Saved(language_, fileName) : texts::NotSaved(language_, fileName));
}

std::string Station::ChartFileName() const {
  const std::vector<const SessionScan*> charted = ChartedScans(session_);
  return texts::ChartFileName(language_, charted.size() == 1 ? charted.front()->number : 0);
}

// --- Showing the session ---

void Station::SessionChanged(bool store) {
  ShowList();
  DrawChart();
  ShowMarks();
  evaluation_.SessionChanged();
  if (Visible(Control::EvaluationPanel)) ShowEvaluation();
  if (store) view_.StoreSession(session_.Stored());
}

void Station::ShowList() {
  std::vector<ListItem> items;
  int selected = -1;
  for (const SessionScan& s : session_.Scans()) {
    if (s.number == session_.Selected()) selected = static_cast<int>(items.size());
    items.push_back({ScanLine(s, language_) + (s.running ? std::string(texts::RunningMark()) : ""), s.shown,
                     s.shown ? SwatchOf(s.slot, s.Imported()) : -1});
  }
  ControlValue& list = MutableValueOf(Control::ScanList);
  if (list.items != items || list.position != selected) {
    list.items = std::move(items);
    list.position = selected;
    Changed(Control::ScanList);
  }
  const SessionScan* s = session_.Find(session_.Selected());
  SetTextOf(Control::ScanDetails, s != nullptr ? ScanDetails(*s, language_) : std::string());
}

void Station::DrawChart() {
  chartModel_ = StationChart(session_, Checked(Control::YLogarithmic), Checked(Control::ExpectationBox));
  chart_ = DrawScanChart(chartModel_);
  view_.PresentChart();
}

RgbImage Station::ChartAt(double ratio) const {
  return ChartGrid(ratio).IsLayoutSize() ? chart_ : DrawScanChart(chartModel_, ratio);
}

RgbImage Station::EvaluationChartAt(double ratio) const {
  return ChartGrid(ratio).IsLayoutSize() ? evaluationChart_ : DrawScanChart(evaluationModel_, ratio);
}

void Station::ShowMarks() {
  if (open_) form_.SetScanMarks(MainDiagramMarks(session_));
}

bool Station::Covered(Control c) const {
  return form::Covered(c, [this](Control at) { return Visible(at); });
}

}  // namespace velmora::form
