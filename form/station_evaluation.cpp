// The station's evaluation panel: the events of its controls, handed to
// the evaluation's behaviour (evaluation_page.h), and what shows it.

#include <algorithm>
#include <cmath>

#include "form/evaluation_chart.h"
#include "form/evaluation_report.h"
#include "form/evaluation_texts.h"
#include "form/station.h"
#include "form/station_chart.h"
#include "form/station_texts.h"
#include "text/csv_dialect.h"
#include "text/text_catalogue.h"

namespace velmora::form {
namespace {

// Passes the events of the evaluation panel to evaluation_ and writes its state back into the
// controls. Clicks on buttons arrive in EvaluationEvent; list lines, typed ranges and the pointer
// in the charts have handlers of their own. A handler changes evaluation_ first and then calls
// ShowEvaluation, which fills the lists, the result and the chart from it. The two range boxes are
// filled apart from that by ShowRangeEdits, so that RangeTyped can refresh the rest without
// overwriting what is being typed.
struct KindButton {
  Control control;
  EvaluationKind kind;
};
// Read in both directions: EvaluationEvent goes from control to kind, ShowEvaluation from the
// current kind to the check marks. A kind without an entry here would leave all these buttons
// unmarked.
constexpr KindButton kKindButtons[] = {
    {Control::EvaluateDuaneHunt, EvaluationKind::DuaneHunt},
    {Control::EvaluateIsochromat, EvaluationKind::Isochromat},
    {Control::EvaluateMoseleyLines, EvaluationKind::MoseleyLines},
    {Control::EvaluateMoseleyEdges, EvaluationKind::MoseleyEdges},
    {Control::EvaluateLattice, EvaluationKind::LatticeSpacing},
    {Control::EvaluateAbsorption, EvaluationKind::AbsorptionLaw},
};

// A range's end as its edit box shows it: on the scan's grid.
std::string EndText(const Scan& scan, double value, Language language) {
  // With 10 units per one and 1 decimal, 12.34 becomes 123 units and reads "12.3", or "12,3" where
  // the language has a decimal comma.
  const ScanQuantityGrid grid = GridOf(scan.settings.kind, scan.state.material);
  return FormatFixedUnits(std::llround(value * grid.unitsPerOne), grid.decimals, DecimalSeparator(language));
}

// A row of the table in one line: the scan, the point, the range, the value.
std::string TableLine(const EvaluationTableRow& row) {
  std::string line = row.scan + " · " + row.point;
  // A row without a range leaves out its separator too, so no two dots stand side by side.
  if (!row.range.empty()) line += " · " + row.range;
  return line + " · " + row.value;
}

}  // namespace

bool Station::EvaluationEvent(Control c) {
  for (const KindButton& k : kKindButtons) {
    if (k.control == c) {
      // The event of a button that is now unchecked is consumed but chooses nothing, so losing the
      // mark never sets a kind.
      if (Checked(c)) EvaluationKindChosen(k.kind);
      return true;
    }
  }
  switch (c) {
    case Control::EvaluationButton:
      SetVisibleOf(Control::EvaluationPanel, true);
      // The evaluation hears of the session first, because ShowEvaluation looks up its candidates
      // in session_.
      evaluation_.SessionChanged();
      ShowEvaluation();
      return true;
    case Control::CloseEvaluationButton: SetVisibleOf(Control::EvaluationPanel, false); return true;
    case Control::ProposalButton:
      // A negative row means that none is chosen; there is then no proposal to go back to, only a
      // message.
      if (evaluation_.SelectedRow() < 0) {
        SetTextOf(Control::EvaluationMessage, std::string(texts::NoRowChosen(language_)));
        return true;
      }
      evaluation_.RestoreProposal(evaluation_.SelectedRow());
      ShowRangeEdits();
      ShowEvaluation();
      return true;
    case Control::AllProposalsButton:
      evaluation_.RestoreAllProposals();
      ShowRangeEdits();
      ShowEvaluation();
      return true;
    // The lists and the result do not depend on which chart is chosen, so redrawing the chart is
    // enough.
    case Control::ShowResultChart:
    case Control::ShowRangeChart: DrawEvaluationChart(); return true;
    case Control::CopyReportButton: {
      const std::string text = EvaluationReportText(evaluation_);
      if (!text.empty()) view_.CopyText(text);
      // An empty text counts as no report: nothing is copied, and the report's error takes the
      // place of the confirmation.
      SetTextOf(Control::EvaluationMessage,
                text.empty() ? evaluation_.Report().Error() : std::string(texts::ReportCopied(language_)));
      return true;
    }
    case Control::SaveReportButton: {
      const std::string csv = EvaluationReportCsv(evaluation_);
      if (csv.empty()) {
        SetTextOf(Control::EvaluationMessage, evaluation_.Report().Error());
      } else {
        view_.SaveRecord({texts::ReportFileName(language_, evaluation_.Kind()), csv, Control::SaveReportButton});
      }
      return true;
    }
    case Control::PrintReportButton: AskForReport(ReportPaper::Evaluation); return true;
    // False tells the caller that the control is none of those handled here.
    default: return false;
  }
}

// The evaluation's paper needs a valid report; another paper needs at least one scan that is
// neither derived nor still running. If that is missing, the reason is shown and nothing is
// printed.
void Station::AskForReport(ReportPaper paper) {
  if (paper == ReportPaper::Evaluation) {
    if (!evaluation_.Report()) return SetTextOf(Control::EvaluationMessage, evaluation_.Report().Error());
    SetTextOf(Control::EvaluationMessage, "");
    return view_.PrintReport(paper);
  }
  for (const SessionScan& s : session_.Scans()) {
    if (!s.derived && !s.running) return view_.PrintReport(paper);
  }
  Say(std::string(velmora::Text(language_, Msg("Für ein Protokoll fehlt noch eine beendete Messung."))));
}

void Station::EvaluationKindChosen(EvaluationKind kind) {
  evaluation_.ChooseKind(kind);
  SetTextOf(Control::EvaluationMessage, "");
  ShowRangeEdits();
  ShowEvaluation();
}

void Station::EvaluationLineToggled(int line) {
  const std::vector<int> candidates = evaluation_.Candidates();
  if (line < 0 || line >= static_cast<int>(candidates.size())) return;
  const int number = candidates[static_cast<std::size_t>(line)];
  evaluation_.SetUsed(number, !evaluation_.IsUsed(number));
  ShowRangeEdits();
  ShowEvaluation();
}

void Station::EvaluationRowSelected(int line) {
  evaluation_.SelectRow(line);
  SetTextOf(Control::EvaluationMessage, "");
  // A row chosen: its scan and range in the chart.
  if (evaluation_.SelectedRow() >= 0 && !Checked(Control::ShowRangeChart)) {
    // Both marks are set before either change is reported, so the pair is consistent by the first
    // call of Changed.
    MutableValueOf(Control::ShowResultChart).checked = false;
    MutableValueOf(Control::ShowRangeChart).checked = true;
    Changed(Control::ShowResultChart);
    Changed(Control::ShowRangeChart);
  }
  ShowRangeEdits();
  ShowEvaluation();
}

// An accepted range clears the message. A refused one shows its error and leaves the table, the
// result and the chart as last drawn.
void Station::RangeTyped() {
  const Result<void> typed =
      evaluation_.SetRangeText(evaluation_.SelectedRow(), Text(Control::RangeFromEdit), Text(Control::RangeToEdit));
  SetTextOf(Control::EvaluationMessage, typed ? std::string() : typed.Error());
  // The boxes keep what is typed; the rest follows.
  if (typed) ShowEvaluation();
}

void Station::PressChart(Control box, double x, double) {
  if (box == Control::ChartBox) {
    PressComparisonRange(x);
    return;
  }
  // In the evaluation's chart a range end can be grabbed only while the range chart is shown; a
  // press on the result chart does nothing.
  if (box != Control::EvaluationChart || !Checked(Control::ShowRangeChart)) return;
  evaluation_.GrabRangeEnd(x);
}

void Station::DragChart(Control box, double x, double) {
  if (box == Control::ChartBox) return DragComparisonRange(x);
  if (box != Control::EvaluationChart || !evaluation_.Dragging()) return;
  // The range is compared before and after the move, so a pointer movement that leaves it equal
  // causes no redraw.
  const std::optional<ScanRange> before = evaluation_.RangeOf(evaluation_.SelectedRow());
  evaluation_.DragRangeEnd(x);
  if (evaluation_.RangeOf(evaluation_.SelectedRow()) == before) return;
  ShowRangeEdits();
  ShowEvaluation();
}

void Station::ReleaseChart(Control box) {
  if (box == Control::ChartBox) comparisonEnd_.reset();
  if (box == Control::EvaluationChart) evaluation_.ReleaseRangeEnd();
}

std::string Station::EvaluationChartFileName() const {
  return texts::ResultChartFileName(language_, evaluation_.Kind());
}

void Station::ShowRangeEdits() {
  const int row = evaluation_.SelectedRow();
  const SessionScan* scan = evaluation_.ScanOfRow(row);
  const std::optional<ScanRange> range = evaluation_.RangeOf(row);
  // The boxes need both a scan and a range, the unit only the scan: a row whose scan has no range
  // shows empty boxes with their unit.
  const bool shown = scan != nullptr && range.has_value();
  SetTextOf(Control::RangeFromEdit, shown ? EndText(scan->record.scan, range->from, language_) : std::string());
  SetTextOf(Control::RangeToEdit, shown ? EndText(scan->record.scan, range->to, language_) : std::string());
  // No row chosen: no unit beside the empty boxes, rather than the last
  // row's (degrees beside an isochromat's voltages).
  SetTextOf(Control::RangeUnit, scan != nullptr ? std::string(texts::UnitOf(scan->Kind())) : std::string());
}

void Station::ShowEvaluation() {
  for (const KindButton& k : kKindButtons) {
    const bool checked = k.kind == evaluation_.Kind();
    // Only a control whose value differs is written and reported as changed; the lists below
    // follow the same rule.
    if (Checked(k.control) != checked) {
      MutableValueOf(k.control).checked = checked;
      Changed(k.control);
    }
  }
  std::vector<ListItem> scans;
  for (int number : evaluation_.Candidates()) {
    // Each candidate must still be in the session, as the found scan is used without a test.
    const SessionScan& s = *session_.Find(number);
    scans.push_back({ScanLine(s, language_), evaluation_.IsUsed(number), s.shown ? s.slot : -1});
  }
  ControlValue& scanList = MutableValueOf(Control::EvaluationScanList);
  if (scanList.items != scans) {
    scanList.items = std::move(scans);
    // The lines are new, so a position kept from the old list could point at another scan.
    scanList.position = -1;
    Changed(Control::EvaluationScanList);
  }
  std::vector<ListItem> rows;
  // The check mark: a value was found.
  for (const EvaluationTableRow& row : evaluation_.Table()) rows.push_back({TableLine(row), row.found, -1});
  ControlValue& table = MutableValueOf(Control::EvaluationTable);
  // The position is compared as well, since choosing another row can leave the lines themselves
  // equal.
  if (table.items != rows || table.position != evaluation_.SelectedRow()) {
    table.items = std::move(rows);
    table.position = evaluation_.SelectedRow();
    Changed(Control::EvaluationTable);
  }
  std::string result;
  if (evaluation_.Report()) {
    for (const std::string& line : evaluation_.Report().Value().resultLines) {
      result += (result.empty() ? "" : "\n") + line;
    }
  } else {
    result = evaluation_.Report().Error();
  }
  SetTextOf(Control::EvaluationResult, result);
  DrawEvaluationChart();
}

void Station::DrawEvaluationChart() {
  // The model is kept in a member and drawn from there; the view is told last, once the model and
  // the chart belong together.
  evaluationModel_ = Checked(Control::ShowRangeChart) ? evaluation_.RangeChartModel() : ResultChartModel(evaluation_);
  evaluationChart_ = DrawScanChart(evaluationModel_);
  view_.PresentEvaluationChart();
}

}  // namespace velmora::form
