#pragma once
// The scans of a session at the measuring station: those measured, those
// opened from records and the transmissions derived from pairs of them, in
// the order they were made; which of them are shown and in which colour and
// shape (up to kMarkSlots at once, render/scan_marks.h), and which is
// selected. The station's window shows and changes the session; the
// evaluation of measured scans (a window to come) reads it.
//
// Beside the scans counted here it holds scans measured on a real apparatus
// and imported from their files (lab/import/), listed as measured and
// evaluated alike.
//
// The session keeps itself over a restart in its stored form: an index and
// one measurement record (lab/measurement_record.h) per counting scan, of
// version 2 (lab/import/imported_record.h) for an imported one,
// files a view keeps where it can (the desktop in the user's data folder,
// the page in the browser's local storage). Transmissions are stored by the
// numbers of their two scans and derived again; deleting a scan deletes the
// transmissions derived from it.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "lab/counting_model.h"
#include "lab/import/imported_scan.h"
#include "lab/measured_rows.h"
#include "lab/measurement_record.h"
#include "lab/model_comparison.h"
#include "lab/scan_rows.h"
#include "render/scan_marks.h"
#include "text/language.h"

namespace velmora::form {

inline constexpr int kMostSessionScans = 60;

struct SessionScan {
  int number = 0;  // 1, 2, ... in the order made; a number is never given twice
  // A counting scan: its settings, date and the rows measured so far (all
  // of them once complete), and the model's expectation at every step.
  MeasurementRecord record;
  std::vector<ExpectedRow> expected;
  bool running = false;
  // The record file it was opened from; empty for a scan measured here.
  std::string fileName;
  // A scan measured on a real apparatus, as imported: its rows keep their
  // own x, counts and gates. `record` then stands for its settings (the
  // grid nearest to its rows, counts rounded) where only the steps count;
  // its rows and rates are Rows()'. No model's expectation.
  std::optional<ImportedScan> imported;
  // A measured angle scan beside the model (lab/model_comparison.h): the
  // fit over its range (at first the proposed one, the K lines +-0.5
  // degrees; the user may move it), and the fitted model's rate every
  // hundredth of a degree along the scan within the model's angles; none
  // where the model cannot be fitted.
  std::optional<ModelComparison> comparison;
  std::vector<ValueRow> comparedRates;
  // A transmission T = R_filter / R_open of two counting scans of the same
  // steps (lab/transmission_scan.h), with the model's T.
  bool derived = false;
  int filteredNumber = 0;
  int openNumber = 0;
  std::vector<ValueRow> transmission;
  std::vector<ValueRow> expectedTransmission;

  bool shown = false;
  int slot = -1;  // its colour and shape while shown

  ScanKind Kind() const { return record.scan.settings.kind; }
  bool Imported() const { return imported.has_value(); }
  // The rows as the evaluations take them, as counted.
  ScanRows Rows() const;
  // What the chart's axes need to show it with others.
  bool SameAxesAs(const SessionScan& other) const { return Kind() == other.Kind() && derived == other.derived; }
};

// A file of the stored form: its name and its text.
struct StoredFile {
  std::string name;
  std::string text;
  friend bool operator==(const StoredFile&, const StoredFile&) = default;
};

// The stored form's index (the first file): its name and first line.
inline constexpr std::string_view kSessionIndexName = "messplatz.txt";
inline constexpr std::string_view kSessionIndexFirstLine = "Velmora Messplatz;Version 1";

class ScanSession {
 public:
  // The session's messages (and the lines and charts drawn from it) are in
  // the language.
  explicit ScanSession(Language language = Language::German) : language_(language) {}
  Language TextLanguage() const { return language_; }

  const std::vector<SessionScan>& Scans() const { return scans_; }
  const SessionScan* Find(int number) const;
  SessionScan* Find(int number);
  bool Full() const { return static_cast<int>(scans_.size()) >= kMostSessionScans; }
  int NextNumber() const { return nextNumber_; }

  // The selected scan's number, 0 for none.
  int Selected() const { return selected_; }
  void Select(int number);

  // Adds a scan at the end, numbered, selected and shown; where
  // kMarkSlots scans were shown already, the first of them that is not
  // running is hidden to make room, and `note` says so. Not when Full().
  SessionScan& Add(SessionScan scan, std::string* note);

  // Shows or hides a scan. Refused, with the line that says why, for a seventh.
  Result<void> SetShown(int number, bool shown);

  // Removes the scan and the transmissions derived from it; the numbers of
  // those, for the message.
  std::vector<int> Remove(int number);
  void Clear();

  // The transmission of the selected counting scan and the most recent
  // scan with the same settings on the other side of the filter, added as
  // a new scan; its number, or why there is none.
  Result<int> AddTransmission(int number, std::string* note);

  // The stored form: the index, then one record per complete counting scan
  // (running scans are stored once they end).
  std::vector<StoredFile> Stored() const;
  // Replaces the session with the stored one; the lines of what
  // could not be read back (a record that no longer reads, an index line
  // not understood) are returned, and the rest is restored.
  std::vector<std::string> Restore(std::span<const StoredFile> files);

 private:
  void Show(SessionScan& scan, std::string* note);
  int FreeSlot() const;

  Language language_;
  std::vector<SessionScan> scans_;
  int nextNumber_ = 1;
  int selected_ = 0;
};

// A session's scan of an imported one, or one line naming it and the
// setting the station needs that is unknown (imported_scan_rows.h).
Result<SessionScan> ImportedSessionScan(ImportedScan scan, std::string_view fileName, Language language);

// Fits the model beside a measured angle scan (its rows, `rows`) over the
// range (the proposed one where none is given) and keeps the fit and its
// line in the scan; where it cannot be fitted, the scan keeps the fit it had
// and the problem is returned.
Fitted<ModelComparison> FitModelBeside(SessionScan& scan, const ScanRows& rows, std::optional<ScanRange> range);

// The scan of a record of either version (lab/import/imported_record.h),
// with its model's expectation where it is simulated, or one line naming
// the file and why it cannot be taken.
Result<SessionScan> SessionScanOfRecord(std::string_view text, std::string_view fileName, Language language);

// The file of a counting scan in the stored form.
std::string StoredRecordName(int number);

// The records of a file that holds one or several of them one after
// another (as "Alle Messprotokolle speichern …" writes them), each a text
// for ReadAnyRecord.
std::vector<std::string_view> SplitRecords(std::string_view text);

// A complete scan of the first `rows` rows of `scan`: the same settings,
// ending at its last row.
Scan FirstRows(const Scan& scan, int rows);

}  // namespace velmora::form
