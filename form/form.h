#pragma once
// The behaviour of the program's one window, `Form1`, without any window
// toolkit: the state of every control, the rules by which controls raise
// their events, the handlers, Recompute and the presentation of the
// diagram, the cursor readout and the two overlays. A view (the desktop
// window, the web page) draws the controls from this state and forwards
// the user's input here.
//
// Event rules, as the handlers rely on them:
// - a radio button raises its click when it becomes checked, by the user
//   or by code; checking one unchecks the other radio buttons of its
//   parent, which raise nothing; clicking a checked one raises nothing;
// - a check box raises its click whenever its state changes, by the user
//   or by code;
// - a scroll bar raises its change for every change of position (arrow
//   +-1, trough +-10, keyboard, each position of a dragged thumb), and
//   nothing where the position stays as it was;
// - the up-down control raises its click after an arrow changed its
//   position; setting its position from code raises nothing;
// - building the window raises nothing.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "engine/control_state.h"
#include "engine/sweep_result.h"
#include "form/control_value.h"
#include "form/controls.h"
#include "form/form_observer.h"
#include "form/form_view.h"
#include "form/layout.h"
#include "render/diagram_bitmap.h"
#include "render/pixel_ratio.h"
#include "render/rgb_image.h"
#include "render/scaled_diagram.h"
#include "render/scan_marks.h"

namespace velmora::form {

// What the user did to a scroll bar.
enum class ScrollAction : std::uint8_t { ArrowLeft, ArrowRight, TroughLeft, TroughRight, Home, End };

// The position a scroll action leads to, within [minimum, maximum].
int PositionAfter(ScrollAction action, int position, int minimum, int maximum);

// An arrow of the up-down control: left counts down, right counts up.
enum class Arrow : std::uint8_t { Left, Right };

enum class Meaning : std::uint8_t;
enum class KeyAction : std::uint8_t;

// The boxes that take a typed number (Form::TypeValue): the voltage's and
// the foil thickness's.
constexpr bool TakesTypedValue(Control box) { return box == Control::Edit1 || box == Control::Edit3; }

// Hears of the changes to the apparatus made in the main window: the
// measuring station ends a running scan when the anode, the crystal, the
// voltage, the current or the filter change under it.
class ApparatusWatcher {
 public:
  virtual ~ApparatusWatcher() = default;
  // A control of that meaning raised its event (form/bindings.h).
  virtual void ApparatusChanged(Meaning meaning) = 0;
};

class Form {
 public:
  // Where the diagram's keyboard cursor starts: the origin of the axes
  // (base/diagram_geometry.h).
  static constexpr int kCursorStartX = 10;
  static constexpr int kCursorStartY = 490;

  // Every control with its initial state from the layout table; no handler
  // runs. The view must outlive the form; the observer, if any, too.
  explicit Form(FormView& view, FormObserver* observer = nullptr);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  void SetObserver(FormObserver* observer) { observer_ = observer; }
  // The one that hears of changes to the apparatus, or nullptr.
  void SetApparatusWatcher(ApparatusWatcher* watcher) { watcher_ = watcher; }

  // --- Start-up ---
  // Once the view has built its controls: the diagram bitmap with the
  // angle-axis background, until the first sweep replaces it.
  void FormCreate();
  // The window has become the program's active window. Only the first time
  // counts: the program has one window, and returning to it from another
  // program does not raise the event again.
  void WindowActivated();

  // --- Input from the user or from code ---
  // A click on a control: checks a radio button, toggles a check box, runs
  // the handler of a push button or of the filter heading; nothing for
  // other controls.
  void Click(Control control);
  // Sets the checked state of a radio button or check box, raising its
  // click by the rules above. A radio button is unchecked only by checking
  // another one of its group; asking to uncheck it changes nothing.
  void SetChecked(Control control, bool checked);
  // A scroll action on a scroll bar.
  void Scroll(Control control, ScrollAction action);
  // A new position of a scroll bar (dragged thumb, keyboard, code), raising
  // its change if it differs; or of the up-down control, raising nothing.
  // Clamped to the control's range.
  void SetPosition(Control control, int position);
  // A press of an arrow of the up-down control.
  void PressArrow(Control control, Arrow arrow);
  // Text typed into an edit box, as it stands while the user types; a
  // read-only box takes none. The program's next write replaces it.
  void SetText(Control control, std::string text);
  // A number typed into the voltage box (Edit1) or the foil-thickness box
  // (Edit3), taken on Enter or when the box loses the focus: the slider
  // moves to the value rounded to its step (and "X10" turns on for a
  // thickness beyond the slider's end), raising its events, so that the
  // diagram follows. A value outside the slider's range or not a number is
  // refused with the one line that says so. Either way the box shows the
  // slider's value again.
  Result<void> TypeValue(Control box, std::string_view text);
  // Sets every control to `state` as the user would, setting by setting in
  // the order of the settings (engine/control_settings.h: the axis before
  // the energy scale, the filter switch before the curve choice, the
  // material before the thickness), each change raising its events by the
  // rules above, so that covers, pictures and the energy-scale control
  // follow. The sweeps these events ask for are held back; one runs at the
  // end if any was asked for. Before the window's first activation none
  // runs: the activation's sweep is the first, and already shows `state`;
  // until then the diagram holds the background of its axis.
  void ApplyControlState(const ControlState& state);
  // The pointer over the paint box, in pixels of the diagram (also beyond
  // its edges while a button is held), and over the bare window surface.
  void PaintBox1MouseMove(int x, int y);
  void FormMouseMove();
  // A key of the diagram's cursor (form/key_map.h) while the diagram has
  // the keyboard focus: the cursor moves from where the pointer or the
  // keyboard last left it (at first the origin of the axes), stays within
  // the diagram, and feeds the readout as the pointer does. Other actions
  // do nothing here.
  void MoveDiagramCursor(KeyAction action);

  // --- Recompute and presentation ---
  void Recompute();
  void FinishDiagram();

  // --- Measured points over the curve ---
  // The marks of the measuring station's scans (render/scan_marks.h), drawn
  // over the curves while the x axis is the Bragg angle, and part of what
  // is copied and saved. Setting them redraws the marks over the last
  // sweep's curves and presents the diagram, without a sweep; with none the
  // diagram is exactly the sweep's.
  void SetScanMarks(std::vector<ScanMark> marks);
  const std::vector<ScanMark>& ScanMarks() const { return marks_; }

  // --- State ---
  bool Checked(Control c) const { return values_[IndexOf(c)].checked; }
  int Position(Control c) const { return values_[IndexOf(c)].position; }
  bool Visible(Control c) const { return values_[IndexOf(c)].visible; }
  const std::string& Text(Control c) const { return values_[IndexOf(c)].text; }
  // The decimal separator of the view's numbers.
  char DecimalSeparator() const { return view_.DecimalSeparator(); }
  // Whether the control shows on screen: it and all its parents visible.
  bool Showing(Control c) const;
  // Whether a panel laid over the control is shown now (form/covers.h):
  // then no one reaches it, by the mouse, the keyboard or a screen reader.
  bool Covered(Control c) const;
  // The inputs as the controls hold them now.
  ControlState ReadControlState() const;
  // The composed diagram, as the last sweep left it.
  const DiagramBitmap& Diagram() const { return *diagram_; }
  // The same diagram drawn for a device pixel ratio's grid
  // (render/scaled_diagram.h): the last sweep's curves and the marks shown
  // over them, at the device's size; before the first sweep the background
  // of the axis. `target` takes the grid's size. At the layout size it is
  // Diagram(), byte for byte.
  void DrawDiagramFor(const PixelGrid& grid, RgbImage& target) const;
  // The same straight into RGBA bytes of the grid's size, for a canvas.
  void DrawDiagramFor(const PixelGrid& grid, const RgbaPicture& target) const;
  // The same into a frame that a view keeps (above ratio 1), which puts
  // back and tells only what changed since its drawing before.
  void DrawDiagramFor(const PixelGrid& grid, DiagramFrame& frame) const;

 private:
  // DrawDiagramFor's drawing into either kind of target (RgbImage,
  // RgbaPicture) above the layout size.
  template <typename Target>
  void ComposeDiagramFor(const PixelGrid& grid, Target& target) const;
  ControlValue& ValueOf(Control c) { return values_[IndexOf(c)]; }
  void Changed(Control c);
  void SetVisible(Control c, bool visible);
  void WriteText(Control c, std::string text);
  // The event of a control: runs its handler.
  void RaiseEvent(Control c);
  void Notify(Control c, std::string_view event) const;
  void Notify(std::string_view handler) const;
  void ApplySetting(Setting setting, const ControlState& state);
  // The handlers that do more than run Recompute.
  void ShowAxisMode(AxisMode mode);
  void FilterSwitched();
  void FilterHeadingClicked();
  // Draws the marks over the sweep's curves, keeping the curves alone in
  // curves_ so that other marks can replace them.
  void OverlayMarks();

  FormView& view_;
  FormObserver* observer_;
  ApparatusWatcher* watcher_ = nullptr;
  std::vector<ScanMark> marks_;
  // The diagram as the last sweep drew it, while marks lie over it.
  std::unique_ptr<DiagramBitmap> curves_;
  bool marksDrawn_ = false;
  std::array<ControlValue, kControlCount> values_;
  std::unique_ptr<DiagramBitmap> diagram_;
  // What the last sweep was made of and gave, for drawing it at a ratio.
  std::unique_ptr<ControlState> sweptState_;
  std::unique_ptr<SweepResult> sweep_;
  bool activatedBefore_ = false;
  // Where the pointer or the keyboard cursor last stood on the diagram.
  int cursorX_ = kCursorStartX;
  int cursorY_ = kCursorStartY;
  // While a state is applied: Recompute only notes that it was asked for.
  bool sweepsHeld_ = false;
  bool sweepAsked_ = false;
};

}  // namespace velmora::form
