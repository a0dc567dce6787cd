#pragma once
// The station's evaluation ("Auswertung"), without any window toolkit: the
// evaluation chosen (lab/evaluation_kind.h), the session's scans it
// takes, its table of points with their sigmas, its result lines and its
// charts. The evaluation itself is the core's (lab/record_evaluation.h);
// here is what the student does with it:
//
//  - choose the evaluation; the scans it takes are at first every suitable
//    scan shown in the station (every suitable scan where none is shown),
//    and the student ticks scans on or off;
//  - check the range each row was taken from (a limit's flank, a peak, the
//    range searched for an edge, the thicknesses fitted), drawn on the
//    row's scan, and change it by typing its ends or by dragging an end in
//    the chart: the evaluation follows at once; "Vorschlag" restores the
//    range proposed from the scan itself;
//  - read what a row found, or why it found nothing, and the result.
//
// The page reads the session it is given (which must outlive it) and
// keeps its choices by scan number, so that scans added or removed in the
// station leave the others' ranges as they were.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "form/scan_session.h"
#include "lab/record_evaluation.h"
#include "render/scan_chart.h"

namespace velmora::form {

// A scan the evaluation can take: a counting scan that has ended, of the
// quantity the evaluation steps (the Bragg angle; the voltage for an
// isochromat, the foil's thickness for the absorption law), with the rows
// it needs.
bool SuitsEvaluation(const SessionScan& scan, EvaluationKind kind);

// A row of the table as the page shows it.
struct EvaluationTableRow {
  int scanNumber = 0;
  std::string scan;   // "Messung 3"
  std::string point;  // what the row is: "U = 20 kV", "Mo Kα, n = 2"
  std::string range;  // where it was taken from: "5,80 … 7,10°", marked where changed
  std::string value;  // what was found, with sigma, or why nothing was
  bool found = false;
  bool rangeChanged = false;
};

// How near (in pixels) a press must come to a range's end to take hold of
// it: a finger's width on a touch screen.
inline constexpr double kGrabPixels = 10;

class EvaluationPage {
 public:
  explicit EvaluationPage(const ScanSession& session);

  // --- The evaluation and its scans ---
  // Chooses the evaluation: its scans as at first, its ranges proposed.
  void ChooseKind(EvaluationKind kind);
  EvaluationKind Kind() const { return kind_; }
  const ScanSession& Session() const { return session_; }
  // The language of its texts and numbers: the session's.
  Language TextLanguage() const { return session_.TextLanguage(); }
  // The session's scans that suit the evaluation, in the session's order.
  std::vector<int> Candidates() const;
  // The scans it takes, in the session's order.
  const std::vector<int>& Used() const { return used_; }
  bool IsUsed(int number) const;
  void SetUsed(int number, bool used);
  // The session changed (a scan added, ended or removed): scans no longer
  // there are dropped, and while the student has not ticked scans himself,
  // the evaluation takes the suitable shown ones anew.
  void SessionChanged();

  // --- What it finds ---
  // The report, or one line saying why the scans do not fit.
  const Result<EvaluationReport>& Report() const { return report_; }
  std::vector<EvaluationTableRow> Table() const;
  // The session scan a row of the report was taken from.
  const SessionScan* ScanOfRow(int row) const;

  // --- The ranges ---
  void SelectRow(int row);
  int SelectedRow() const { return selectedRow_; }
  // The range the row was taken from: the proposed one or the one chosen;
  // none where the method needs none (or the row does not exist).
  std::optional<ScanRange> RangeOf(int row) const;
  bool RangeChanged(int row) const;
  // Chooses the row's range, in its scan's units, and evaluates anew.
  void SetRange(int row, ScanRange range);
  // The ends as typed (a decimal comma or point), checked to lie within the
  // scan in order; the line that says why not.
  Result<void> SetRangeText(int row, std::string_view from, std::string_view to);
  // "Vorschlag": the proposed range again, for the row or for all rows.
  void RestoreProposal(int row);
  void RestoreAllProposals();

  // --- The range chart: the selected row's scan with its range ---
  ChartModel RangeChartModel() const;
  // A press at `column` of the range chart takes hold of the nearer end
  // within kGrabPixels; a move drags it to the scan's step nearest the
  // pointer (never past the other end), the evaluation following; a
  // release lets it go.
  bool GrabRangeEnd(double column);
  void DragRangeEnd(double column);
  void ReleaseRangeEnd();
  bool Dragging() const { return dragging_.has_value(); }

 private:
  struct Choice {
    int number = 0;
    int item = 0;
    ScanRange range;
  };
  // Which end is held, and the range before the drag.
  enum class End { From, To };

  void Evaluate();
  std::vector<int> DefaultUsed() const;
  std::optional<RowKey> KeyOf(int row) const;

  const ScanSession& session_;
  EvaluationKind kind_ = EvaluationKind::DuaneHunt;
  std::vector<int> used_;
  bool usedChosen_ = false;  // the student ticked scans himself
  std::vector<Choice> choices_;
  Result<EvaluationReport> report_;
  int selectedRow_ = -1;
  std::optional<End> dragging_;
};

}  // namespace velmora::form
