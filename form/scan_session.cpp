#include "form/scan_session.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <optional>

#include "form/station_texts.h"
#include "lab/import/imported_record.h"
#include "lab/import/imported_scan_rows.h"
#include "lab/transmission_scan.h"

namespace velmora::form {
namespace {

// The first lines of a record in either language (measurement_record.cpp).
constexpr std::string_view kRecordStarts[] = {"Velmora Messprotokoll", "Velmora measurement record"};

std::optional<int> Whole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == separator) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return fields;
}

// A file name as the index keeps it: no separator, no line break.
std::string IndexSafe(std::string_view name) {
  std::string out(name.substr(0, 200));
  for (char& c : out) {
    if (c == ';' || c == '\n' || c == '\r') c = '_';
  }
  return out;
}

// Two counting scans that differ only by the filter: the same steps of the
// same quantity on the same apparatus.
bool Partners(const SessionScan& a, const SessionScan& b) {
  if (a.derived || b.derived || a.running || b.running || a.Imported() || b.Imported()) return false;
  const Scan& x = a.record.scan;
  const Scan& y = b.record.scan;
  if (x.settings.kind != y.settings.kind || x.firstUnits != y.firstUnits || x.stepUnits != y.stepUnits ||
      x.rows != y.rows || x.angleHundredths != y.angleHundredths)
    return false;
  if (x.state.filterOn == y.state.filterOn || x.state.anode != y.state.anode || x.state.crystal != y.state.crystal)
    return false;
  if (x.settings.kind != ScanKind::Voltage && x.state.voltagePosition != y.state.voltagePosition) return false;
  if (x.settings.kind != ScanKind::Current && x.state.currentPosition != y.state.currentPosition) return false;
  return a.record.rows.size() == b.record.rows.size();
}

void Derive(SessionScan& t, const SessionScan& filtered, const SessionScan& open) {
  t.derived = true;
  t.filteredNumber = filtered.number;
  t.openNumber = open.number;
  // The axes and the foil are the filtered scan's.
  t.record = filtered.record;
  t.record.rows.clear();
  t.transmission = TransmissionRows(filtered.record.rows, filtered.record.scan.gateTenths, open.record.rows,
                                    open.record.scan.gateTenths);
  t.expectedTransmission = ExpectedTransmission(filtered.expected, open.expected);
}

}  // namespace

ScanRows SessionScan::Rows() const {
  if (!imported) return RowsOfRecord(record);
  Result<ScanRows> rows = RowsOfImportedScan(*imported, fileName, Language::German);
  assert(rows && "a session's imported scan states what the station needs");
  return std::move(rows).Value();
}

Result<SessionScan> ImportedSessionScan(ImportedScan scan, std::string_view fileName, Language language) {
  Result<ScanRows> rows = RowsOfImportedScan(scan, fileName, language);
  if (!rows) return Result<SessionScan>::Failure(rows.Error());
  SessionScan s;
  s.record.scan = rows.Value().scan;
  s.record.date = IsRecordDate(scan.date) ? scan.date : std::string();
  for (const CountRow& r : rows.Value().rows) s.record.rows.push_back({r.x, std::llround(r.counts)});
  s.fileName = std::string(fileName);
  s.imported = std::move(scan);
  if (s.Kind() == ScanKind::Angle) FitModelBeside(s, rows.Value(), std::nullopt);
  return Result<SessionScan>::Success(std::move(s));
}

Fitted<ModelComparison> FitModelBeside(SessionScan& s, const ScanRows& rows, std::optional<ScanRange> range) {
  assert(s.imported && s.Kind() == ScanKind::Angle && "a measured angle scan");
  const double currentMa = s.imported->currentMa.value.value_or(1.0);
  const Fitted<ModelComparison> fit = CompareWithModel(rows, currentMa, range);
  if (!fit.Ok()) return fit;
  s.comparison = fit.Value();
  // The fitted model along the whole scan, every hundredth of a degree
  // within the model's angles: how it fares beyond the range shows too.
  s.comparedRates.clear();
  std::vector<double> angles;
  const long first = std::max(std::lround(std::ceil(rows.rows.front().x * 100 - 1e-6)), long{kScanAngleMinHundredths});
  const long last = std::min(std::lround(std::floor(rows.rows.back().x * 100 + 1e-6)), long{kScanAngleMaxHundredths});
  for (long h = first; h <= last; ++h) angles.push_back(h / 100.0);
  const std::vector<std::optional<double>> rates = ComparedModelRates(rows.scan.state, currentMa, fit.Value(), angles);
  for (std::size_t i = 0; i < angles.size(); ++i) {
    if (rates[i]) s.comparedRates.push_back({angles[i], *rates[i], 0});
  }
  return fit;
}

Result<SessionScan> SessionScanOfRecord(std::string_view text, std::string_view fileName, Language language) {
  Result<AnyRecord> read = ReadAnyRecord(text, fileName, language);
  if (!read) return Result<SessionScan>::Failure(read.Error());
  if (ImportedRecord* imported = std::get_if<ImportedRecord>(&read.Value())) {
    return ImportedSessionScan(std::move(imported->scan), fileName, language);
  }
  SessionScan s;
  s.record = std::get<MeasurementRecord>(std::move(read).Value());
  s.expected = ExpectScan(s.record.scan);
  s.fileName = std::string(fileName);
  return Result<SessionScan>::Success(std::move(s));
}

std::string StoredRecordName(int number) { return "messung-" + std::to_string(number) + ".csv"; }

std::vector<std::string_view> SplitRecords(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size();) {
    std::string_view line = text.substr(at);
    line = line.substr(0, line.find('\n'));
    if (at == 0 && line.starts_with(kUtf8ByteOrderMark)) line.remove_prefix(kUtf8ByteOrderMark.size());
    for (std::string_view start : kRecordStarts) {
      if (line.starts_with(start)) {
        starts.push_back(at);
        break;
      }
    }
    const std::size_t next = text.find('\n', at);
    if (next == std::string_view::npos) break;
    at = next + 1;
  }
  if (starts.empty() || starts.front() != 0) starts.insert(starts.begin(), 0);
  std::vector<std::string_view> records;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    records.push_back(text.substr(starts[i], end - starts[i]));
  }
  return records;
}

Scan FirstRows(const Scan& scan, int rows) {
  assert(rows >= 1 && rows <= scan.rows && "some of the scan's rows");
  Scan first = scan;
  first.rows = rows;
  first.settings.to = scan.RowValue(rows - 1);
  return first;
}

const SessionScan* ScanSession::Find(int number) const {
  for (const SessionScan& s : scans_) {
    if (s.number == number) return &s;
  }
  return nullptr;
}

SessionScan* ScanSession::Find(int number) {
  return const_cast<SessionScan*>(static_cast<const ScanSession&>(*this).Find(number));
}

void ScanSession::Select(int number) { selected_ = Find(number) != nullptr ? number : 0; }

int ScanSession::FreeSlot() const {
  for (int slot = 0; slot < kMarkSlots; ++slot) {
    const bool taken =
        std::any_of(scans_.begin(), scans_.end(), [&](const SessionScan& s) { return s.shown && s.slot == slot; });
    if (!taken) return slot;
  }
  return -1;
}

void ScanSession::Show(SessionScan& scan, std::string* note) {
  if (scan.shown) return;
  int slot = FreeSlot();
  if (slot < 0) {
    // Room for the new one: the first shown scan that is not running.
    for (SessionScan& s : scans_) {
      if (s.shown && !s.running && &s != &scan) {
        s.shown = false;
        slot = s.slot;
        s.slot = -1;
        if (note != nullptr) *note = texts::HiddenToMakeRoom(language_, s.number, kMarkSlots);
        break;
      }
    }
  }
  assert(slot >= 0 && "at most one scan runs, so a place can be made");
  scan.shown = true;
  scan.slot = slot;
}

SessionScan& ScanSession::Add(SessionScan scan, std::string* note) {
  assert(!Full() && "room in the list");
  scan.number = nextNumber_++;
  scan.shown = false;
  scan.slot = -1;
  scans_.push_back(std::move(scan));
  SessionScan& added = scans_.back();
  Show(added, note);
  selected_ = added.number;
  return added;
}

Result<void> ScanSession::SetShown(int number, bool shown) {
  SessionScan* scan = Find(number);
  if (scan == nullptr || scan->shown == shown) return Result<void>::Success();
  if (!shown) {
    scan->shown = false;
    scan->slot = -1;
    return Result<void>::Success();
  }
  const int slot = FreeSlot();
  if (slot < 0) return Result<void>::Failure(texts::TooManyShown(language_, kMarkSlots));
  scan->shown = true;
  scan->slot = slot;
  return Result<void>::Success();
}

std::vector<int> ScanSession::Remove(int number) {
  std::vector<int> derived;
  for (const SessionScan& s : scans_) {
    if (s.derived && (s.filteredNumber == number || s.openNumber == number)) derived.push_back(s.number);
  }
  std::erase_if(scans_, [&](const SessionScan& s) {
    return s.number == number || std::find(derived.begin(), derived.end(), s.number) != derived.end();
  });
  if (Find(selected_) == nullptr) selected_ = scans_.empty() ? 0 : scans_.back().number;
  return derived;
}

void ScanSession::Clear() {
  scans_.clear();
  selected_ = 0;
}

Result<int> ScanSession::AddTransmission(int number, std::string* note) {
  const SessionScan* chosen = Find(number);
  if (chosen == nullptr) return Result<int>::Failure(std::string(texts::NoneSelected(language_)));
  if (chosen->derived) return Result<int>::Failure(texts::TransmissionNeedsCounts(language_, number));
  if (chosen->running) return Result<int>::Failure(texts::StillRunning(language_, number));
  if (chosen->Kind() == ScanKind::Thickness)
    return Result<int>::Failure(std::string(texts::TransmissionNotOfThickness(language_)));
  const SessionScan* partner = nullptr;
  for (const SessionScan& s : scans_) {
    if (Partners(*chosen, s)) partner = &s;  // the most recent
  }
  if (partner == nullptr) {
    return Result<int>::Failure(
        texts::TransmissionWithoutPartner(language_, number, chosen->record.scan.state.filterOn));
  }
  if (Full()) return Result<int>::Failure(texts::ListFull(language_, kMostSessionScans));
  const bool chosenFiltered = chosen->record.scan.state.filterOn;
  const SessionScan& filtered = chosenFiltered ? *chosen : *partner;
  const SessionScan& open = chosenFiltered ? *partner : *chosen;
  SessionScan t;
  Derive(t, filtered, open);
  if (t.transmission.empty()) {
    return Result<int>::Failure(texts::TransmissionWithoutCounts(language_, filtered.number, open.number));
  }
  return Result<int>::Success(Add(std::move(t), note).number);
}

std::vector<StoredFile> ScanSession::Stored() const {
  StoredFile index{std::string(kSessionIndexName), std::string(kSessionIndexFirstLine) + "\n"};
  std::vector<StoredFile> files;
  index.text += "Nummer;" + std::to_string(nextNumber_) + "\n";
  for (const SessionScan& s : scans_) {
    if (s.running) continue;
    const std::string shown = std::string(s.shown ? "1" : "0") + ";" + std::to_string(s.slot);
    if (s.derived) {
      index.text += "Transmission;" + std::to_string(s.number) + ";" + std::to_string(s.filteredNumber) + ";" +
                    std::to_string(s.openNumber) + ";" + shown + "\n";
    } else {
      index.text += "Messung;" + std::to_string(s.number) + ";" + shown + ";" + IndexSafe(s.fileName) + "\n";
      if (s.imported) {
        files.push_back({StoredRecordName(s.number), WriteImportedRecord({*s.imported, Language::German})});
      } else {
        MeasurementRecord record = s.record;
        record.language = Language::German;
        files.push_back({StoredRecordName(s.number), WriteMeasurementRecord(record)});
      }
    }
  }
  if (selected_ != 0) index.text += "Auswahl;" + std::to_string(selected_) + "\n";
  files.insert(files.begin(), std::move(index));
  return files;
}

std::vector<std::string> ScanSession::Restore(std::span<const StoredFile> files) {
  std::vector<std::string> problems;
  scans_.clear();
  selected_ = 0;
  nextNumber_ = 1;
  const StoredFile* index = nullptr;
  for (const StoredFile& f : files) {
    if (f.name == kSessionIndexName) index = &f;
  }
  if (index == nullptr) return problems;
  const auto fileOf = [&](std::string_view name) -> const StoredFile* {
    for (const StoredFile& f : files) {
      if (f.name == name) return &f;
    }
    return nullptr;
  };
  std::string_view text = index->text;
  bool first = true;
  int selected = 0;
  std::vector<bool> slotTaken(kMarkSlots, false);
  const auto placeShown = [&](SessionScan& s, std::string_view shown, std::string_view slot) {
    const std::optional<int> place = Whole(slot);
    if (shown == "1" && place && *place >= 0 && *place < kMarkSlots && !slotTaken[static_cast<std::size_t>(*place)]) {
      s.shown = true;
      s.slot = *place;
      slotTaken[static_cast<std::size_t>(*place)] = true;
    }
  };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      first = false;
      if (line != kSessionIndexFirstLine) {
        problems.push_back(texts::StoredScanUnreadable(language_, std::string(kSessionIndexName)));
        return problems;
      }
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string_view> f = Split(line, ';');
    // Numbers are positive: -1 for one not understood.
    const int number = (f.size() >= 2 ? Whole(f[1]) : std::nullopt).value_or(-1);
    if (f[0] == "Nummer" && number > 0) {
      nextNumber_ = std::max(nextNumber_, number);
    } else if (f[0] == "Auswahl" && number > 0) {
      selected = number;
    } else if (f[0] == "Messung" && f.size() == 5 && number > 0 && Find(number) == nullptr && !Full()) {
      const StoredFile* record = fileOf(StoredRecordName(number));
      if (record == nullptr) {
        problems.push_back(texts::StoredScanUnreadable(language_, StoredRecordName(number)));
        continue;
      }
      Result<SessionScan> read = SessionScanOfRecord(record->text, record->name, language_);
      if (!read) {
        problems.push_back(texts::StoredScanUnreadable(language_, read.Error()));
        continue;
      }
      SessionScan s = std::move(read).Value();
      s.number = number;
      s.fileName = std::string(f[4]);
      placeShown(s, f[2], f[3]);
      scans_.push_back(std::move(s));
      nextNumber_ = std::max(nextNumber_, number + 1);
    } else if (f[0] == "Transmission" && f.size() == 6 && number > 0 && Find(number) == nullptr && !Full()) {
      const std::optional<int> filtered = Whole(f[2]);
      const std::optional<int> open = Whole(f[3]);
      const SessionScan* a = filtered ? Find(*filtered) : nullptr;
      const SessionScan* b = open ? Find(*open) : nullptr;
      if (a == nullptr || b == nullptr || !Partners(*a, *b) || !a->record.scan.state.filterOn) {
        problems.push_back(texts::StoredScanUnreadable(language_, std::string(line)));
        continue;
      }
      SessionScan t;
      Derive(t, *a, *b);
      t.number = number;
      placeShown(t, f[4], f[5]);
      scans_.push_back(std::move(t));
      nextNumber_ = std::max(nextNumber_, number + 1);
    } else {
      problems.push_back(texts::StoredScanUnreadable(language_, std::string(line)));
    }
  }
  Select(selected);
  return problems;
}

}  // namespace velmora::form
