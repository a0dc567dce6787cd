#pragma once
// The measuring station on the desktop: a window of its own (Form2), a view
// of the station's behaviour (form/station.h). It builds a widget for every
// row of the station in the layout table, shows each as the behaviour's
// state says and hands the user's input to it; a single-shot timer wakes
// the behaviour when it asks to be woken, so a running scan never blocks
// the event loop. The session's scans are kept in a folder (the user's data
// folder), read back when the window is first made.

#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "form/context_menu.h"
#include "form/station.h"
#include "settings/contrast.h"
#include "ui/controls/check_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/focus_mark.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/controls/paint_box.h"
#include "ui/controls/panel.h"
#include "ui/controls/progress_bar.h"
#include "ui/controls/push_button.h"
#include "ui/controls/radio_button.h"
#include "ui/controls/shape.h"

namespace velmora {

class TForm2 : public QWidget, private form::StationView {
  Q_OBJECT

 public:
  // The station of the main window's behaviour; the session is kept in
  // `storeFolder` (made when first needed).
  TForm2(form::Form& form, const QString& storeFolder);
  ~TForm2() override;

  // The look of the window's surfaces and texts, as the main window's
  // (TForm1::SetContrast).
  void SetContrast(Contrast contrast);

  form::Station& Behaviour() { return station_; }
  const form::Station& Behaviour() const { return station_; }
  Panel* ClientSurface() const { return surface_; }
  QWidget* Widget(form::Control control) const;
  const QString& StoreFolder() const { return storeFolder_; }

  // A chart's context menu (the station's chart, or the evaluation's),
  // opened at a point of the chart; the menu while it is open, else
  // nullptr.
  void OpenChartMenu(QPoint at, form::Control chart = form::Control::ChartBox);
  QMenu* ChartMenu() const { return menu_; }
  void RunChartCommand(form::ChartCommand command);

  // The user's data folder's place for the station.
  static QString DefaultStoreFolder();

  // Runs when the station's window closes, to give the focus back.
  void SetOnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }
  // The focus into the window: where it was, else at the first control of
  // what shows (the evaluation, or the station's own panels).
  void TakeFocus();
  // The mark of the keyboard's focus (ui/controls/focus_mark.h).
  const FocusMark* FocusMarkShown() const { return focusMark_; }

  // One member per control of the station, named as in the layout; the
  // window's own row is the window itself.
  using Window = QWidget;
#define VELMORA_STATION_MEMBER(name, kind) kind* name = nullptr;
  VELMORA_STATION_CONTROLS(VELMORA_STATION_MEMBER)
#undef VELMORA_STATION_MEMBER

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // form::StationView
  void StationControlChanged(form::Control control) override;
  void PresentChart() override;
  void PresentEvaluationChart() override;
  void CopyText(const std::string& text) override;
  void ShowStation(bool shown) override;
  void WakeAt(std::optional<double> ms) override;
  void StoreSession(const std::vector<form::StoredFile>& files) override;
  void SaveRecord(const form::RecordFile& file) override;
  void AskForRecords() override;
  double NowMs() const override;
  std::string Today() const override;
  std::uint32_t FreshSeed() override;
  void PrintReport(form::ReportPaper paper) override;
  void ForgetReportHead() override;

  void BuildControls();
  void ForwardInput();
  void Restore();
  void ShowAll();
  // As the main window's (TForm1::ShowReach): nothing under the evaluation
  // while it shows, of a radio group its checked member by the Tab key.
  void ShowReach();
  bool IsStop(form::Control control) const;
  // A save or open dialog, titled by the button that opened it.
  QFileDialog* FileDialog(const QString& name, form::Control button, const QString& path, std::string_view filter);

  // Declared before the behaviour, which reports its first state while it
  // is made (before the widgets exist).
  std::vector<QWidget*> widgets_;
  QScrollArea* scroller_ = nullptr;
  Panel* surface_ = nullptr;
  QPointer<QMenu> menu_;
  form::Control menuChart_ = form::Control::ChartBox;  // the chart the menu is for
  QPointer<QWidget> menuOpener_;
  QString storeFolder_;
  std::function<void()> onClosed_;
  FocusMark* focusMark_ = nullptr;
  // The control that opened the evaluation, to come back to.
  QPointer<QWidget> evaluationOpener_;
  QElapsedTimer clock_;
  QTimer wake_;
  // The charts drawn for the device pixel ratio, above ratio 1; before the
  // station, which presents its charts as it is made.
  std::unique_ptr<RgbImage> sharpChart_;
  std::unique_ptr<RgbImage> sharpEvaluationChart_;
  form::Station station_;
};

}  // namespace velmora
