#pragma once
// The measuring station (Messplatz), a second window beside the main one,
// without any window toolkit: the scan being set (its kind, range, step,
// gate time, dead time and seed, checked as the user types, with the
// refusal's line), the scan running in time, the session's scans
// with the chart and the marks over the main diagram, and the records. A
// view (the desktop window, the page) builds the station's controls from
// the layout table (form/layout.h, the rows of Form2), draws them as the
// state here says and hands the user's input here; it drives the run with
// a timer, asking nothing but Tick() at the time the station asks for.
//
// A scan runs in time: with the speed 1x, 10x or 100x each step takes its
// gate time divided by the speed ("sofort": all steps at once). The steps
// due are measured whenever the view calls Tick, from one random generator
// per scan seeded with the scan's seed, so the counts are those of
// MeasureScan however the ticks fall. "Stopp" ends the scan and keeps the
// steps measured, as a complete scan of fewer steps; a change of the
// apparatus in the main window (anode, crystal, voltage, current, filter)
// ends it the same way, with a line that says why. The scan's settings are
// those at its start.
//
// The station is also the place for the evaluation of the measured scans
// ("Auswertung …"): a panel over the station's own (EvaluationPanel), the
// evaluation's behaviour in form/evaluation_page.h, reading the same
// session.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "form/control_value.h"
#include "form/evaluation_page.h"
#include "form/form.h"
#include "form/layout.h"
#include "form/scan_session.h"
#include "render/rgb_image.h"
#include "render/scan_chart.h"
#include "settings/scan_state_settings.h"

namespace velmora::form {

// The speeds of a run: how many times faster than the gate times.
enum class Speed : std::uint8_t { Real, Ten, Hundred, Instant };
inline constexpr int kSpeedFactors[] = {1, 10, 100, 0};

// While a scan runs the view is woken at most this often: a frame's time,
// however many steps fall due in between (100x with a gate of 0.1 s is a
// step a millisecond).
inline constexpr double kShortestWakeMs = 40;

// A file the view is to save: its name and text, and the button that asked
// for it, whose caption names what is saved (a record, all records, the
// evaluation's report), as a save dialog's title does.
struct RecordFile {
  std::string name;
  std::string text;
  Control savedBy = Control::SaveRecordButton;
};

// The lab report a view is asked to print: of the evaluation as it stands,
// or of the station's measurements alone.
enum class ReportPaper { Evaluation, Measurements };

class StationView {
 public:
  virtual ~StationView() = default;
  // A control's state changed; the view shows it anew.
  virtual void StationControlChanged(Control control) = 0;
  // The chart bitmap changed.
  virtual void PresentChart() = 0;
  // The evaluation's chart bitmap changed.
  virtual void PresentEvaluationChart() = 0;
  // Puts the text on the clipboard (the evaluation's report).
  virtual void CopyText(const std::string& text) = 0;
  // Shows or hides the station's window.
  virtual void ShowStation(bool shown) = 0;
  // Call Tick() once NowMs() has reached `ms`; nothing: no call is needed.
  // A later wish replaces an earlier one.
  virtual void WakeAt(std::optional<double> ms) = 0;
  // The session changed: keep its stored form (replacing what was kept).
  virtual void StoreSession(const std::vector<StoredFile>& files) = 0;
  // Offers the record to be saved (a file dialog, a download).
  virtual void SaveRecord(const RecordFile& file) = 0;
  // Asks the user for record files to open; each comes back through
  // OpenRecordText.
  virtual void AskForRecords() = 0;
  // A steady clock in milliseconds, and today's date as a record holds it
  // (2025-03-14).
  virtual double NowMs() const = 0;
  virtual std::string Today() const = 0;
  // A seed no one chose: each student's station counts its own counts
  // unless a seed is given.
  virtual std::uint32_t FreshSeed() = 0;
  // Asks for the report's head (names, class or group, date) and puts the
  // report on paper; the view keeps the head with the session's stored
  // form, on this computer only.
  virtual void PrintReport(ReportPaper /*paper*/) {}
  // "Alle löschen": the kept head goes with the scans.
  virtual void ForgetReportHead() {}
};

class Station : private ApparatusWatcher {
 public:
  // The controls start as the layout table has them, the settings at the
  // angle scan's; the station listens to the form's apparatus. Both must
  // outlive the station. Its texts and numbers are in the language, the
  // main window's.
  Station(StationView& view, Form& form, Language language);
  ~Station() override;
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  // --- The window ---
  void Open();
  // Ends a running scan (its points kept) and takes the marks off the main
  // diagram, which is then as it was before the station opened.
  void Close();
  bool IsOpen() const { return open_; }

  // --- Input from the user (or a test) ---
  // A click on a radio button, check box or push button of the station.
  void Click(Control control);
  void SetChecked(Control control, bool checked);
  // Text typed into one of the station's edit boxes.
  void SetText(Control control, std::string text);
  // A line of the list chosen (clamped to the lines there are), and a
  // line's check mark clicked.
  void SelectLine(Control list, int line);
  void ToggleLine(Control list, int line);
  // A press, a move with the button held and a release on a chart, in its
  // pixels: the evaluation's chart showing a row's range lets an end of
  // the range be dragged (mouse or touch alike).
  void PressChart(Control box, double x, double y);
  void DragChart(Control box, double x, double y);
  void ReleaseChart(Control box);
  // Settings from outside, as a link carries them: the scan's controls
  // show them, ready for "Start"; without a seed, a fresh one.
  void ShowSettings(const StateScan& scan);
  // The scan the controls set, for a state text (without its seed, so that
  // each who opens the text counts anew): where the station is open and
  // the settings can be measured.
  std::optional<StateScan> StateScanShown() const;

  // --- Running ---
  // Measures the steps that are due by now and asks to be woken for the
  // next.
  void Tick();
  bool Running() const { return run_.has_value(); }

  // --- Records ---
  // The text of a record file (one or several records, as saved), opened
  // as scans of the session; its name for the messages.
  void OpenRecordText(std::string_view text, std::string_view fileName);
  // A scan measured on a real apparatus, as the import dialog took it
  // (import_dialog.h), added to the session as a measured scan.
  void AddImported(ImportedScan scan);
  // The stored session, read back at start.
  void RestoreSession(std::span<const StoredFile> files);
  // The view has saved a record (or failed to): the message line says so.
  void RecordSaved(std::string_view fileName, bool saved);

  // --- State ---
  bool Checked(Control c) const { return ValueOf(c).checked; }
  int Position(Control c) const { return ValueOf(c).position; }
  bool Visible(Control c) const { return ValueOf(c).visible; }
  // Whether a panel laid over the control is shown now: the evaluation over
  // the station's panels (form/covers.h).
  bool Covered(Control c) const;
  const std::string& Text(Control c) const { return ValueOf(c).text; }
  const std::vector<ListItem>& Items(Control c) const { return ValueOf(c).items; }
  const ControlValue& ValueOf(Control c) const;
  // The chart as the last change left it, kChartWidth x kChartHeight.
  const RgbImage& Chart() const { return chart_; }
  // The name the chart is saved under.
  std::string ChartFileName() const;
  // The evaluation's chart (the result or a row's range), kChartWidth x
  // kChartHeight, and the name it is saved under.
  const RgbImage& EvaluationChart() const { return evaluationChart_; }
  // The two charts as they are now, drawn for a device pixel ratio
  // (render/scan_chart.h: ChartGrid(ratio)'s size; at ratio 1 Chart() and
  // EvaluationChart(), byte for byte).
  RgbImage ChartAt(double ratio) const;
  RgbImage EvaluationChartAt(double ratio) const;
  std::string EvaluationChartFileName() const;
  const EvaluationPage& Evaluation() const { return evaluation_; }
  // "Protokoll drucken …" (the evaluation's button, or either chart's
  // menu): the view is asked to print the report, or the evaluation's
  // message (the station's line) says why there is none.
  void AskForReport(ReportPaper paper);
  const ScanSession& Session() const { return session_; }
  // The settings as the controls hold them (not yet checked).
  ScanSettings SettingsShown() const;

 private:
  struct Run {
    int number = 0;
    double startMs = 0;
    double stepMs = 0;  // 0: all at once
    std::mt19937_64 random;
  };

  ControlValue& MutableValueOf(Control c);
  void Changed(Control c);
  void SetTextOf(Control c, std::string text);
  void SetVisibleOf(Control c, bool visible);
  void RaiseEvent(Control c);
  void Command(Control c);
  void KindChosen(ScanKind kind);
  void WriteSettings(const ScanSettings& settings);
  // The settings of the controls checked against the apparatus; the
  // refusal's line where they fail.
  Result<Scan> CheckShown() const;
  void SettingsEdited();
  void Say(std::string text, bool refusal = false);

  void Start();
  void Stop();
  void EndRun(std::string message);
  void MeasureDue(double nowMs);
  void ScheduleWake(double nowMs);
  void ShowRunState(double nowMs);

  void DeleteSelected();
  void DeleteAll();
  void MakeTransmission();
  void SaveSelected();
  void SaveAll();

  // Everything that shows the session: the list, the details, the chart
  // and the marks; the stored form too where `store` says so.
  void SessionChanged(bool store);
  void ShowList();
  void DrawChart();
  void ShowMarks();
  void ApparatusChanged(Meaning meaning) override;

  // The evaluation (station_evaluation.cpp): its controls' events, and
  // everything that shows it.
  bool EvaluationEvent(Control c);
  void EvaluationKindChosen(EvaluationKind kind);
  void EvaluationLineToggled(int line);
  void EvaluationRowSelected(int line);
  void RangeTyped();
  void ShowEvaluation();
  void ShowRangeEdits();
  void DrawEvaluationChart();

  StationView& view_;
  Form& form_;
  Language language_;                 // of the station's texts and numbers
  std::vector<ControlValue> values_;  // the station's controls, from Form2 on
  ScanSession session_;
  std::optional<Run> run_;
  RgbImage chart_;
  // What the two charts were drawn from, for drawing them at a ratio.
  ChartModel chartModel_;
  ChartModel evaluationModel_;
  EvaluationPage evaluation_{session_};
  RgbImage evaluationChart_;
  bool open_ = false;
  bool messageIsRefusal_ = false;
};

}  // namespace velmora::form
