#include "form/form.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "base/diagram_geometry.h"
#include "engine/spectrum.h"
#include "form/bindings.h"
#include "form/covers.h"
#include "form/cursor_readout.h"
#include "form/key_map.h"
#include "render/axis_background.h"
#include "render/diagram.h"
#include "render/scaled_diagram.h"
#include "settings/state_text.h"
#include "settings/typed_value.h"

namespace velmora::form {
namespace {

// What the readout boxes show while the pointer is over the bare window.
constexpr std::string_view kBlankReadout = "     ";

template <class Value>
Value ValueAs(int value) {
  return static_cast<Value>(value);
}

}  // namespace

int PositionAfter(ScrollAction action, int position, int minimum, int maximum) {
  int next = position;
  switch (action) {
    case ScrollAction::ArrowLeft: next = position - kScrollArrowStep; break;
    case ScrollAction::ArrowRight: next = position + kScrollArrowStep; break;
    case ScrollAction::TroughLeft: next = position - kScrollTroughStep; break;
    case ScrollAction::TroughRight: next = position + kScrollTroughStep; break;
    case ScrollAction::Home: next = minimum; break;
    case ScrollAction::End: next = maximum; break;
  }
  return std::clamp(next, minimum, maximum);
}

Form::Form(FormView& view, FormObserver* observer) : view_(view), observer_(observer) {
  for (const LayoutRow& row : kLayout) {
    ControlValue& value = ValueOf(row.id);
    value.visible = row.visible;
    value.checked = row.checked;
    value.position = row.position;
  }
}

static_assert(Form::kCursorStartX == kOriginColumn && Form::kCursorStartY == kBaselineRow,
              "the keyboard cursor starts at the origin of the axes");

// --- Start-up ---

void Form::FormCreate() {
  Notify("FormCreate");
  diagram_ = std::make_unique<DiagramBitmap>();
  // Until the first sweep the diagram shows the angle-axis background,
  // Image1's picture.
  DrawAxisBackground(*diagram_, AxisMode::Angle, 1, view_.ViewLanguage());
}

void Form::WindowActivated() {
  if (activatedBefore_) return;
  activatedBefore_ = true;
  Notify("FormActivate");
  Recompute();
}

// --- Input ---

void Form::Click(Control c) {
  switch (RowOf(c).kind) {
    case Kind::RadioButton: SetChecked(c, true); break;
    case Kind::CheckBox: SetChecked(c, !Checked(c)); break;
    case Kind::Label:
    case Kind::PushButton:
      // Of the labels only the filter heading reacts to a click.
      if (BindingOf(c) != nullptr) RaiseEvent(c);
      break;
    default: break;
  }
}

void Form::SetChecked(Control c, bool checked) {
  const LayoutRow& row = RowOf(c);
  if (Checked(c) == checked) return;
  if (row.kind == Kind::RadioButton) {
    if (!checked) return;
    // The group is the parent: its other members lose their check silently.
    for (const LayoutRow& sibling : kLayout) {
      if (sibling.kind == Kind::RadioButton && sibling.parent == row.parent && sibling.id != c && Checked(sibling.id)) {
        ValueOf(sibling.id).checked = false;
        Changed(sibling.id);
      }
    }
  } else if (row.kind != Kind::CheckBox) {
    return;
  }
  ValueOf(c).checked = checked;
  Changed(c);
  RaiseEvent(c);
}

void Form::Scroll(Control c, ScrollAction action) {
  const LayoutRow& row = RowOf(c);
  if (row.kind != Kind::ScrollBar) return;
  SetPosition(c, PositionAfter(action, Position(c), row.minimum, row.maximum));
}

void Form::SetPosition(Control c, int position) {
  const LayoutRow& row = RowOf(c);
  if (row.kind != Kind::ScrollBar && row.kind != Kind::UpDown) return;
  position = std::clamp(position, row.minimum, row.maximum);
  if (position == Position(c)) return;
  ValueOf(c).position = position;
  Changed(c);
  // The up-down control set from code raises nothing.
  if (row.kind == Kind::ScrollBar) RaiseEvent(c);
}

void Form::PressArrow(Control c, Arrow arrow) {
  const LayoutRow& row = RowOf(c);
  if (row.kind != Kind::UpDown) return;
  const int step = arrow == Arrow::Right ? 1 : -1;
  const int next = std::clamp(Position(c) + step, row.minimum, row.maximum);
  // At either end a press towards the outside changes nothing and raises
  // nothing.
  if (next == Position(c)) return;
  ValueOf(c).position = next;
  Changed(c);
  RaiseEvent(c);
}

void Form::SetText(Control c, std::string text) {
  if (RowOf(c).kind != Kind::EditBox || RowOf(c).readOnly) return;
  ValueOf(c).text = std::move(text);
}

Result<void> Form::TypeValue(Control box, std::string_view text) {
  assert(TakesTypedValue(box) && "the voltage or the thickness box");
  const Language language = view_.ViewLanguage();
  Result<void> taken = Result<void>::Success();
  if (box == Control::Edit1) {
    const Result<int> position = TypedVoltagePosition(text, language);
    if (position)
      SetPosition(Control::ScrollBar1, position.Value());
    else
      taken = Result<void>::Failure(position.Error());
  } else {
    const Result<TypedThickness> thickness = TypedThicknessPosition(text, ReadControlState().material, language);
    if (thickness) {
      // The switch first, so that the slider's change sweeps the thickness
      // typed; each raises its event only where it changes.
      SetChecked(Control::CheckBox3, thickness.Value().times10);
      SetPosition(Control::ScrollBar4, thickness.Value().position);
    } else {
      taken = Result<void>::Failure(thickness.Error());
    }
  }
  // Taken or not, the box shows what the slider stands for: the sweep's
  // text where one ran, else the text it had before the typing.
  if (Text(box) != ValueOf(box).written) WriteText(box, ValueOf(box).written);
  return taken;
}

bool Form::Covered(Control c) const {
  return form::Covered(c, [this](Control at) { return Visible(at); });
}

// --- Cursor readout: never a sweep, no curve data ---

void Form::PaintBox1MouseMove(int x, int y) {
  Notify("PaintBox1MouseMove");
  cursorX_ = std::clamp(x, 0, DiagramBitmap::kWidth - 1);
  cursorY_ = std::clamp(y, 0, DiagramBitmap::kHeight - 1);
  const ControlState state = ReadControlState();
  CursorReadoutTexts texts = CursorReadout(state.axis, state.energyScale, x, y, view_.DecimalSeparator());
  WriteText(Control::Edit4, std::move(texts.x));
  WriteText(Control::Edit5, std::move(texts.height));
}

void Form::MoveDiagramCursor(KeyAction action) {
  int x = cursorX_;
  int y = cursorY_;
  switch (action) {
    case KeyAction::CursorLeft: x -= kCursorStepPx; break;
    case KeyAction::CursorRight: x += kCursorStepPx; break;
    case KeyAction::CursorUp: y -= kCursorStepPx; break;
    case KeyAction::CursorDown: y += kCursorStepPx; break;
    case KeyAction::CursorFarLeft: x -= kCursorFarStepPx; break;
    case KeyAction::CursorFarRight: x += kCursorFarStepPx; break;
    case KeyAction::CursorFarUp: y -= kCursorFarStepPx; break;
    case KeyAction::CursorFarDown: y += kCursorFarStepPx; break;
    case KeyAction::CursorAxisStart: x = kOriginColumn; break;
    case KeyAction::CursorAxisEnd: x = DiagramBitmap::kWidth - 1; break;
    default: return;
  }
  PaintBox1MouseMove(std::clamp(x, 0, DiagramBitmap::kWidth - 1), std::clamp(y, 0, DiagramBitmap::kHeight - 1));
}

void Form::FormMouseMove() {
  Notify("FormMouseMove");
  // Off the diagram and its panel: both boxes blank.
  WriteText(Control::Edit4, std::string(kBlankReadout));
  WriteText(Control::Edit5, std::string(kBlankReadout));
}

// --- Handlers ---

void Form::RaiseEvent(Control c) {
  const Binding* binding = BindingOf(c);
  if (binding == nullptr) return;
  Notify(c, RowOf(c).kind == Kind::ScrollBar ? "Change" : "Click");
  if (watcher_ != nullptr && ChangesTheApparatus(binding->meaning)) watcher_->ApparatusChanged(binding->meaning);
  switch (binding->meaning) {
    case Meaning::Anode:
    case Meaning::Crystal:
    case Meaning::Curves:
    case Meaning::FilterMaterial:
    case Meaning::ThicknessTimes10:
    case Meaning::Voltage:
    case Meaning::Current:
    case Meaning::Thickness:
    case Meaning::EnergyScale:
      // A new input, a new diagram; the sweep reads every input afresh.
      Recompute();
      break;
    case Meaning::Axis: ShowAxisMode(ValueAs<AxisMode>(binding->value)); break;
    case Meaning::FilterOn: FilterSwitched(); break;
    case Meaning::PlusTwoMmAluminium:
      // "+ 2mm Alu" belongs to the copper foil; the engine applies it to
      // that foil only, so the box acts as a renewed choice of copper.
      RaiseEvent(RadioFor(Meaning::FilterMaterial, static_cast<int>(FilterMaterial::Copper)));
      break;
    case Meaning::FilterHeading: FilterHeadingClicked(); break;
    case Meaning::CopyDiagram: view_.CopyDiagramToClipboard(); break;
    case Meaning::End: view_.CloseWindow(); break;
    // The overlays: each button changes one visibility and nothing else.
    case Meaning::ShowInfo: SetVisible(Control::Panel11, true); break;
    case Meaning::HideInfo: SetVisible(Control::Panel11, false); break;
    case Meaning::ShowData: SetVisible(Control::Panel14, true); break;
    case Meaning::HideData: SetVisible(Control::Panel14, false); break;
  }
}

// The crystal matters on the angle axis only, the energy scale on the
// energy axis only; each axis has its own background picture. Leaving the
// energy axis puts the scale back to 1, so the energy axis always starts at
// scale 1 (the control cannot be used while hidden); setting the position
// from code raises nothing.
void Form::ShowAxisMode(AxisMode mode) {
  SetVisible(Control::Panel13, mode != AxisMode::Angle);
  SetVisible(Control::UpDown1, mode == AxisMode::Energy);
  if (mode != AxisMode::Energy) SetPosition(Control::UpDown1, 1);
  SetVisible(Control::Image3, mode == AxisMode::Wavelength);
  SetVisible(Control::Image1, mode == AxisMode::Angle);
  SetVisible(Control::Image4, mode == AxisMode::Energy);
  Recompute();
}

void Form::FilterSwitched() {
  const bool filterOn = Checked(Control::CheckBox1);
  // The filter's materials and thickness and the choice of curves apply
  // only with the filter on; otherwise they are covered.
  SetVisible(Control::Panel8, !filterOn);
  SetVisible(Control::Panel9, !filterOn);
  // Without the filter only the spectrum can be drawn. If another curve was
  // chosen, checking "Spektrum" raises its click, and so a whole sweep, at
  // once.
  if (!filterOn) SetChecked(RadioFor(Meaning::Curves, static_cast<int>(CurveChoice::Spectrum)), true);
  Recompute();
}

// The heading " Filter anwenden " works as the box beside it: toggling the
// box raises its click, which does the rest.
void Form::FilterHeadingClicked() { SetChecked(Control::CheckBox1, !Checked(Control::CheckBox1)); }

void Form::ApplyControlState(const ControlState& state) {
  assert(IsWithinControlRanges(state) && "a state within the slider ranges (the state text's reader keeps them)");
  sweepsHeld_ = true;
  sweepAsked_ = false;
  for (const SettingDescription& d : kControlSettings) ApplySetting(d.setting, state);
  sweepsHeld_ = false;
  if (!activatedBefore_) {
    // No flash of the start state's background before the first diagram.
    if (diagram_ != nullptr) DrawAxisBackground(*diagram_, state.axis, state.energyScale, view_.ViewLanguage());
    return;
  }
  if (sweepAsked_) Recompute();
}

void Form::ApplySetting(Setting setting, const ControlState& state) {
  const Meaning meaning = MeaningOf(setting);
  const int value = SettingValue(state, setting);
  if (IsRadioMeaning(meaning)) {
    SetChecked(RadioFor(meaning, value), true);
    return;
  }
  const Control control = ControlFor(meaning);
  switch (RowOf(control).kind) {
    case Kind::CheckBox: SetChecked(control, value != 0); break;
    case Kind::ScrollBar: SetPosition(control, value); break;
    case Kind::UpDown:
      // Its arrows, as the user would press them: setting its position from
      // code would raise nothing. The axis has been set before, so the
      // control shows where the scale can be other than 1.
      for (int presses = 0; Position(control) != value && presses < 2; ++presses) {
        PressArrow(control, Position(control) < value ? Arrow::Right : Arrow::Left);
      }
      break;
    default: assert(false && "a setting is made on a radio group, a check box, a scroll bar or the up-down control");
  }
}

void Form::Recompute() {
  if (sweepsHeld_) {
    sweepAsked_ = true;
    return;
  }
  const ControlState state = ReadControlState();
  if (observer_ != nullptr) observer_->SweepStarted(state);
  // The engine sweeps the angle (also for the wavelength axis) or the
  // energy, as the state's axis mode says.
  SweepResult result = ComputeSpectrum(state, view_.DecimalSeparator());
  WriteText(Control::Edit1, result.voltageText);
  WriteText(Control::Edit3, result.thicknessText);
  ComposeDiagram(state, result, *diagram_, view_.ViewLanguage());
  sweptState_ = std::make_unique<ControlState>(state);
  sweep_ = std::make_unique<SweepResult>(std::move(result));
  marksDrawn_ = false;
  OverlayMarks();
  FinishDiagram();
}

void Form::SetScanMarks(std::vector<ScanMark> marks) {
  if (marks == marks_) return;
  marks_ = std::move(marks);
  // Before the first sweep the diagram holds only the background.
  if (!activatedBefore_ || diagram_ == nullptr) return;
  if (marksDrawn_) *diagram_ = *curves_;
  marksDrawn_ = false;
  OverlayMarks();
  view_.PresentDiagram();
  if (observer_ != nullptr) observer_->DiagramPresented();
}

void Form::OverlayMarks() {
  // The marks stand at the Bragg angles of their points: on the angle axis
  // only.
  if (marks_.empty() || ReadControlState().axis != AxisMode::Angle) return;
  if (curves_ == nullptr) curves_ = std::make_unique<DiagramBitmap>();
  *curves_ = *diagram_;
  DrawScanMarks(*diagram_, marks_);
  marksDrawn_ = true;
}

template <typename Target>
void Form::ComposeDiagramFor(const PixelGrid& grid, Target& target) const {
  if (sweep_ == nullptr) {
    const ControlState state = ReadControlState();
    DrawAxisBackground(target, grid, state.axis, state.energyScale, view_.ViewLanguage());
    return;
  }
  // The marks as OverlayMarks lays them over the curves: on the angle axis.
  const bool marked = sweptState_->axis == AxisMode::Angle;
  ComposeDiagram(*sweptState_, *sweep_, grid, target, view_.ViewLanguage(),
                 marked ? std::span<const ScanMark>(marks_) : std::span<const ScanMark>());
}

void Form::DrawDiagramFor(const PixelGrid& grid, RgbImage& target) const {
  if (target.Width() != grid.Width() || target.Height() != grid.Height())
    target = RgbImage(grid.Width(), grid.Height());
  if (grid.IsLayoutSize()) {
    std::memcpy(target.Bytes().data(), diagram_->Bytes().data(), diagram_->Bytes().size());
    return;
  }
  ComposeDiagramFor(grid, target);
}

void Form::DrawDiagramFor(const PixelGrid& grid, const RgbaPicture& target) const { ComposeDiagramFor(grid, target); }

void Form::DrawDiagramFor(const PixelGrid& grid, DiagramFrame& frame) const {
  if (sweep_ == nullptr) {
    const ControlState state = ReadControlState();
    frame.ShowBackground(grid, state.axis, state.energyScale, view_.ViewLanguage());
    return;
  }
  const bool marked = sweptState_->axis == AxisMode::Angle;
  frame.Compose(*sweptState_, *sweep_, grid, view_.ViewLanguage(),
                marked ? std::span<const ScanMark>(marks_) : std::span<const ScanMark>());
}

void Form::FinishDiagram() {
  // Let the events that came in during the sweep run now, once. One of them
  // may start a whole nested Recompute, which overwrites the diagram and
  // presents it before it returns; what is presented below is then that
  // latest diagram, so the screen always shows the present state.
  view_.ProcessPendingEvents();
  view_.PresentDiagram();
  if (observer_ != nullptr) observer_->DiagramPresented();
}

// --- State ---

bool Form::Showing(Control c) const {
  for (Control at = c; at != kWindow; at = RowOf(at).parent) {
    if (!Visible(at)) return false;
  }
  return true;
}

ControlState Form::ReadControlState() const {
  ControlState state;
  for (const Binding& b : kBindings) {
    const bool checked = Checked(b.control);
    // One line per meaning, as in the table of bindings.
    // clang-format off
    switch (b.meaning) {
      case Meaning::Anode: if (checked) state.anode = ValueAs<Anode>(b.value); break;
      case Meaning::Crystal: if (checked) state.crystal = ValueAs<Crystal>(b.value); break;
      case Meaning::Axis: if (checked) state.axis = ValueAs<AxisMode>(b.value); break;
      case Meaning::Curves: if (checked) state.curves = ValueAs<CurveChoice>(b.value); break;
      case Meaning::FilterMaterial: if (checked) state.material = ValueAs<FilterMaterial>(b.value); break;
      case Meaning::FilterOn: state.filterOn = checked; break;
      case Meaning::PlusTwoMmAluminium: state.plusTwoMmAluminium = checked; break;
      case Meaning::ThicknessTimes10: state.thicknessTimes10 = checked; break;
      case Meaning::Voltage: state.voltagePosition = Position(b.control); break;
      case Meaning::Current: state.currentPosition = Position(b.control); break;
      case Meaning::Thickness: state.thicknessPosition = Position(b.control); break;
      case Meaning::EnergyScale: state.energyScale = Position(b.control); break;
      default: break;
    }
    // clang-format on
  }
  // The sliders keep their positions within their ranges (SetPosition
  // clamps), and the ranges are the engine's (SlidersKeepTheControlRanges).
  assert(IsWithinControlRanges(state) && "control state within the slider ranges");
  return state;
}

void Form::Changed(Control c) { view_.ControlChanged(c); }

void Form::SetVisible(Control c, bool visible) {
  if (Visible(c) == visible) return;
  ValueOf(c).visible = visible;
  Changed(c);
}

void Form::WriteText(Control c, std::string text) {
  ControlValue& value = ValueOf(c);
  value.written = text;
  value.text = std::move(text);
  Changed(c);
}

void Form::Notify(Control c, std::string_view event) const {
  if (observer_ == nullptr) return;
  std::string handler(RowOf(c).name);
  handler += event;
  observer_->HandlerStarted(handler);
}

void Form::Notify(std::string_view handler) const {
  if (observer_ != nullptr) observer_->HandlerStarted(handler);
}

}  // namespace velmora::form
