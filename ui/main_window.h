#pragma once
// The program's one window: every input of the spectrum, the diagram, the
// number boxes, the buttons and the two overlays. The controls keep the
// names of the window's layout (Panel1, RadioButton14, ...), and the
// handlers are named after control and event; they are the program's entry
// points. A handler only adjusts what the window shows and runs Recompute,
// the single way into the spectrum engine.

#include <QScrollArea>
#include <QWidget>
#include <memory>
#include <string_view>

#include "engine/control_state.h"
#include "render/diagram_bitmap.h"
#include "ui/controls/check_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/label.h"
#include "ui/controls/paint_box.h"
#include "ui/controls/panel.h"
#include "ui/controls/picture.h"
#include "ui/controls/push_button.h"
#include "ui/controls/radio_button.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/shape.h"
#include "ui/controls/up_down.h"
#include "ui/form_observer.h"
#include "ui/overlay_picture_loader.h"

namespace velmora {

// Size of the window's client area that the layout needs: the panels reach
// from (8, 6) to (1001, 711), with the same margins right and below.
inline constexpr int kLayoutWidth = 1009;
inline constexpr int kLayoutHeight = 717;

// Outer bounds of the window when it is not maximised.
inline constexpr int kRestoredLeft = 109;
inline constexpr int kRestoredTop = 307;
inline constexpr int kRestoredWidth = 1220;
inline constexpr int kRestoredHeight = 1205;

class TForm1 : public QWidget {
  Q_OBJECT


 public:
  // Builds every control with its initial state, then attaches the
  // handlers, then runs FormCreate. Building runs no handler. The observer,
  // if any, sees everything from FormCreate on.
  explicit TForm1(FormObserver* observer = nullptr);
  // The same with other overlay pictures than the built-in ones; their
  // bytes must outlive the window (they are decoded when first drawn).
  TForm1(FormObserver* observer, OverlayJpegs overlayPictures);
  ~TForm1() override;

  // The window's client area: all top-level panels lie on it, at their
  // places relative to its top-left corner. On a screen too small for the
  // layout it scrolls.
  Panel* ClientSurface() const { return surface_; }
  QScrollArea* Scroller() const { return scroller_; }

  // The composed diagram, as the last sweep left it.
  const DiagramBitmap& Diagram() const { return *diagram_; }

  // The inputs as the controls show them now.
  ControlState ReadControlState() const;

  void SetObserver(FormObserver* observer) { observer_ = observer; }

  // --- Start-up ---
  void FormCreate();
  void FormActivate();

  // --- Recompute and presentation ---
  void Recompute();
  void FinishDiagram();
  void PaintBox1Paint(QPainter& painter);
  void Button1Click();

  // --- Control events ---
  void ScrollBar1Change();
  void ScrollBar2Change();
  void ScrollBar4Change();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton5Click();
  void RadioButton20Click();
  void RadioButton6Click();
  void RadioButton7Click();
  void RadioButton8Click();
  void RadioButton25Click();
  void RadioButton9Click();
  void RadioButton11Click();
  void RadioButton22Click();
  void RadioButton10Click();
  void RadioButton13Click();
  void RadioButton21Click();
  void RadioButton12Click();
  void RadioButton26Click();
  void RadioButton14Click();
  void RadioButton15Click();
  void RadioButton16Click();
  void RadioButton17Click();
  void RadioButton19Click();
  void RadioButton18Click();
  void RadioButton24Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void Label12Click();
  void UpDown1Click(UpDownArrow arrow);
  void Button2Click();

  // --- Cursor readout ---
  // The pointer over PaintBox1, in pixels of the box (which are those of
  // the diagram bitmap), with or without a button held; the buttons are
  // not read.
  void PaintBox1MouseMove(Qt::MouseButtons shift, int x, int y);
  // The pointer over the bare window surface; nothing of it is read.
  void FormMouseMove(Qt::MouseButtons shift, int x, int y);

  // --- Overlays ---
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();

  // --- Controls, by parent ---
  Panel* Panel5 = nullptr;   // filter
  Panel* Panel1 = nullptr;   // X-ray tube
  Panel* Panel2 = nullptr;   // diagram
  Panel* Panel3 = nullptr;   // curve selection
  Panel* Panel4 = nullptr;   // analysing crystal
  Panel* Panel7 = nullptr;   // buttons
  Panel* Panel10 = nullptr;  // x axis
  Panel* Panel14 = nullptr;  // data overlay
  Panel* Panel11 = nullptr;  // info overlay
  Label* Label21 = nullptr;  // credit line on the window itself, under Panel7

  // Panel1
  Shape* Shape1 = nullptr;
  Label* Label11 = nullptr;
  Label* Label6 = nullptr;
  Label* Label7 = nullptr;
  Label* Label24 = nullptr;
  ScrollBar* ScrollBar1 = nullptr;
  ScrollBar* ScrollBar2 = nullptr;
  EditBox* Edit1 = nullptr;
  Panel* Panel6 = nullptr;
  // Panel6
  Shape* Shape6 = nullptr;
  Label* Label1 = nullptr;
  RadioButton* RadioButton1 = nullptr;
  RadioButton* RadioButton2 = nullptr;
  RadioButton* RadioButton3 = nullptr;
  RadioButton* RadioButton4 = nullptr;
  RadioButton* RadioButton5 = nullptr;
  RadioButton* RadioButton20 = nullptr;

  // Panel5
  Shape* Shape2 = nullptr;
  Label* Label12 = nullptr;
  CheckBox* CheckBox1 = nullptr;
  RadioButton* RadioButton25 = nullptr;
  Label* Label22 = nullptr;
  RadioButton* RadioButton9 = nullptr;
  Label* Label13 = nullptr;
  RadioButton* RadioButton11 = nullptr;
  Label* Label14 = nullptr;
  RadioButton* RadioButton22 = nullptr;
  Label* Label19 = nullptr;
  CheckBox* CheckBox2 = nullptr;
  RadioButton* RadioButton10 = nullptr;
  Label* Label15 = nullptr;
  RadioButton* RadioButton13 = nullptr;
  Label* Label16 = nullptr;
  RadioButton* RadioButton21 = nullptr;
  Label* Label17 = nullptr;
  RadioButton* RadioButton12 = nullptr;
  Label* Label18 = nullptr;
  RadioButton* RadioButton26 = nullptr;
  Label* Label23 = nullptr;
  Label* Label9 = nullptr;
  CheckBox* CheckBox3 = nullptr;
  ScrollBar* ScrollBar4 = nullptr;
  EditBox* Edit3 = nullptr;
  Panel* Panel8 = nullptr;

  // Panel3
  Shape* Shape3 = nullptr;
  Label* Label8 = nullptr;
  RadioButton* RadioButton14 = nullptr;
  RadioButton* RadioButton15 = nullptr;
  RadioButton* RadioButton16 = nullptr;
  RadioButton* RadioButton17 = nullptr;
  Panel* Panel9 = nullptr;

  // Panel4
  Shape* Shape5 = nullptr;
  Label* Label2 = nullptr;
  RadioButton* RadioButton6 = nullptr;
  Label* Label3 = nullptr;
  RadioButton* RadioButton7 = nullptr;
  Label* Label4 = nullptr;
  RadioButton* RadioButton8 = nullptr;
  Label* Label5 = nullptr;
  Panel* Panel13 = nullptr;

  // Panel10
  Shape* Shape4 = nullptr;
  Label* Label10 = nullptr;
  RadioButton* RadioButton19 = nullptr;
  RadioButton* RadioButton18 = nullptr;
  RadioButton* RadioButton24 = nullptr;

  // Panel7
  PushButton* Button1 = nullptr;
  PushButton* Button3 = nullptr;
  PushButton* Button5 = nullptr;
  PushButton* Button2 = nullptr;

  // Panel2
  Picture* Image3 = nullptr;
  Picture* Image1 = nullptr;
  Picture* Image4 = nullptr;
  PaintBox* PaintBox1 = nullptr;
  EditBox* Edit5 = nullptr;
  EditBox* Edit4 = nullptr;
  UpDown* UpDown1 = nullptr;

  // Panel14
  Picture* Image5 = nullptr;
  PushButton* Button6 = nullptr;

  // Panel11
  Picture* Image2 = nullptr;
  Label* Label20 = nullptr;
  Panel* Panel12 = nullptr;
  PushButton* Button4 = nullptr;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void BuildTubePanel();
  void BuildFilterPanel();
  void BuildDiagramPanel();
  void BuildCurvePanel();
  void BuildCrystalPanel();
  void BuildButtonPanel();
  void BuildAxisPanel();
  void BuildDataOverlay();
  void BuildInfoOverlay();
  void ConnectHandlers();
  // What the three axis handlers share.
  void ShowAxisMode(AxisMode mode);
  void Notify(std::string_view handler) const;

  QScrollArea* scroller_ = nullptr;
  Panel* surface_ = nullptr;
  std::unique_ptr<DiagramBitmap> diagram_;
  FormObserver* observer_ = nullptr;
  OverlayJpegs overlayPictures_;
  bool activatedBefore_ = false;
  bool restorePending_ = false;
  bool restoredBoundsApplied_ = false;
};

}  // namespace velmora
