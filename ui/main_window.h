#pragma once
// The program's one window on the desktop: a view of the window's behaviour
// (form/). It builds a widget for every control of the layout table, draws
// each as the behaviour's state says, and hands the user's input to the
// behaviour; the event rules, the handlers and Recompute live there. The
// widgets keep the names of the layout (Panel1, RadioButton14, ...).

#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "engine/control_state.h"
#include "form/context_menu.h"
#include "form/form.h"
#include "render/diagram_bitmap.h"
#include "render/rgb_image.h"
#include "settings/contrast.h"
#include "ui/controls/check_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/focus_mark.h"
#include "ui/controls/label.h"
#include "ui/controls/paint_box.h"
#include "ui/controls/panel.h"
#include "ui/controls/picture.h"
#include "ui/controls/push_button.h"
#include "ui/controls/radio_button.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/shape.h"
#include "ui/controls/up_down.h"

namespace velmora {

class TForm2;

using form::kLayoutHeight;
using form::kLayoutWidth;
using form::kRestoredHeight;
using form::kRestoredLeft;
using form::kRestoredTop;
using form::kRestoredWidth;

class TForm1 : public QWidget, private form::FormView {
  Q_OBJECT

 public:
  // Builds every control with its initial state, then attaches the
  // forwarding of input, then runs FormCreate. Building runs no handler.
  // The observer, if any, sees everything from FormCreate on.
  explicit TForm1(FormObserver* observer = nullptr);
  ~TForm1() override;

  // The window's client area: all top-level panels lie on it, at their
  // places relative to its top-left corner. On a screen too small for the
  // layout it scrolls.
  Panel* ClientSurface() const { return surface_; }
  QScrollArea* Scroller() const { return scroller_; }

  // The window's behaviour, for input from code.
  form::Form& Behaviour() { return form_; }
  const form::Form& Behaviour() const { return form_; }

  // The composed diagram, as the last sweep left it.
  const DiagramBitmap& Diagram() const { return form_.Diagram(); }
  // The inputs as the controls show them now.
  ControlState ReadControlState() const { return form_.ReadControlState(); }
  // The state as a state text keeps it: the controls and, while the station
  // is open, its scan.
  StateSettings StateShown() const;

  void SetObserver(FormObserver* observer) { form_.SetObserver(observer); }

  // Shows `text` in a message box once the window has first been activated,
  // after the first diagram (a start that was not understood says so).
  void ShowMessageOnceActive(const QString& text);

  // The diagram's context menu (form/context_menu.h), opened at a point of
  // PaintBox1; the menu while it is open, else nullptr.
  void OpenDiagramMenu(QPoint at);
  QMenu* DiagramMenu() const { return menu_; }
  // Carries out a command of the menu.
  void RunMenuCommand(form::MenuCommand command);
  // The zooms of the desktop window, and a zoom chosen (ui/zoom.h).
  void AddZoomMenu(QMenu& menu, const form::MenuEntry& entry);
  void ChangeZoom(int zoom);

  // The look of the window's surfaces and texts (settings/contrast.h,
  // form/palette.h); the diagram is drawn the same in both. The window
  // starts in the normal look.
  void SetContrast(Contrast contrast);
  Contrast ShownContrast() const { return contrast_; }

  // The widget of a control.
  QWidget* Widget(form::Control control) const { return widgets_[form::IndexOf(control)]; }

  // The measuring station's window (ui/station_window.h), made when first
  // opened (by the diagram's menu or Ctrl+M); its session is kept in the
  // folder given here beforehand, by default the user's data folder. The
  // focus goes into it (its first control, or where it was in a station
  // already open), and comes back to the control that had it here when the
  // station closes.
  void OpenStation();
  TForm2* Station() const { return station_.get(); }
  void SetStationFolder(const QString& folder) { stationFolder_ = folder; }

  // The teacher's worksheet (ui/worksheet_dialogs.h), kept in the file given
  // here beforehand, by default in the user's data folder: the state shown
  // added with a title and a task, and the worksheet's dialog.
  void AddToWorksheet();
  void OpenWorksheet();
  void SetWorksheetFile(const QString& file) { worksheetFile_ = file; }

  // The mark of the keyboard's focus (ui/controls/focus_mark.h).
  const FocusMark* FocusMarkShown() const { return focusMark_; }

  // One member per control, named as in the layout.
#define VELMORA_FORM_MEMBER(name, kind) kind* name = nullptr;
  VELMORA_MAIN_CONTROLS(VELMORA_FORM_MEMBER)
#undef VELMORA_FORM_MEMBER

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // form::FormView
  void ControlChanged(form::Control control) override;
  void ProcessPendingEvents() override;
  void PresentDiagram() override;
  void CopyDiagramToClipboard() override;
  void CloseWindow() override;
  char DecimalSeparator() const override;
  Language ViewLanguage() const override;

  void BuildControls();
  QWidget* BuildControl(const form::LayoutRow& row, QWidget* parent);
  void ForwardInput();
  void SaveFile(form::MenuCommand command);
  void ShowPendingMessage();
  // The bars' values with their units for assistive technology: the
  // current's from its position, the voltage's and the foil's from the
  // boxes beside them; the current also in its slider's hint.
  void ShowBarValues();
  // What the keyboard and assistive technology reach now: nothing under a
  // shown cover, of a radio group only its checked member by the Tab key
  // (ui/controls/reach.h). The focus leaves a control that becomes covered.
  void ShowReach();
  bool IsStop(form::Control control) const;
  // An overlay opened or closed: the focus into it, or back to the control
  // that had it before.
  void FollowOverlay(form::Control panel);
  // A number typed into the voltage or the thickness box, taken or refused.
  void TakeTyped(form::Control box, const QString& text);
  void ShowRefusal(const QString& text);

  form::Form form_;
  QScrollArea* scroller_ = nullptr;
  Panel* surface_ = nullptr;
  std::array<QWidget*, form::kControlCount> widgets_{};
  bool restorePending_ = false;
  bool restoredBoundsApplied_ = false;
  QString pendingMessage_;
  QPointer<QMenu> menu_;
  // Where the focus was when the menu, an overlay or the station opened,
  // to come back to.
  QPointer<QWidget> menuOpener_;
  std::map<form::Control, QPointer<QWidget>> overlayOpeners_;
  QPointer<QWidget> stationOpener_;
  FocusMark* focusMark_ = nullptr;
  QString stationFolder_;
  QString worksheetFile_;
  std::unique_ptr<TForm2> station_;
  Contrast contrast_ = Contrast::Normal;
  // The diagram drawn for the device pixel ratio, above ratio 1.
  std::unique_ptr<RgbImage> sharpDiagram_;
};

}  // namespace velmora
