// The window's behaviour as a WebAssembly module for the web page. The page
// builds its elements from the layout (velmora_layout_json), hands every
// input of the user to the behaviour through the functions below, and is
// told through Module.velmoraView which controls to show anew, when to show
// the diagram, and when to copy it or to end.
//
// Every number from the page is checked where it comes in (page_input.h):
// a control, action, arrow or axis number that names nothing is refused and
// the call does nothing (a query answers 0, "" or a null pointer); pointer
// positions are clamped to kPointerReach, scroll bar positions by the form
// to the slider's range. Calls before velmora_start do nothing either.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/spectrum.h"
#include "engine/state_text.h"
#include "form/context_menu.h"
#include "form/form.h"
#include "form/layout_json.h"
#include "form/numbers_csv.h"
#include "render/axis_background.h"
#include "web/page_input.h"

namespace {

using velmora::form::Control;

// clang-format off
EM_JS(void, JsControlChanged, (int control), { Module.velmoraView.controlChanged(control); });
EM_JS(void, JsPresentDiagram, (), { Module.velmoraView.presentDiagram(); });
EM_JS(void, JsCopyDiagram, (), { Module.velmoraView.copyDiagram(); });
EM_JS(void, JsCloseWindow, (), { Module.velmoraView.closeWindow(); });
// clang-format on

class PageView : public velmora::form::FormView {
 public:
  explicit PageView(char separator) : separator_(separator) {}
  void ControlChanged(Control control) override { JsControlChanged(static_cast<int>(control)); }
  // The page has no nested event loop: the browser delivers the next input
  // after the sweep has returned.
  void ProcessPendingEvents() override {}
  void PresentDiagram() override { JsPresentDiagram(); }
  void CopyDiagramToClipboard() override { JsCopyDiagram(); }
  void CloseWindow() override { JsCloseWindow(); }
  char DecimalSeparator() const override { return separator_; }

 private:
  char separator_;
};

std::unique_ptr<PageView> view;
std::unique_ptr<velmora::form::Form> form;

// A text from the page (a state text from its address), written by the
// page into the module's memory; and the bytes of a file the page saves.
std::string textFromPage;
std::string fileForPage;

// The most bytes of a text from the page that the module takes: far more
// than any state text may hold (kStateTextMaxLength), so that a longer one
// still arrives too long to be read.
constexpr int kTextFromPageMaxBytes = 1 << 20;

// The control a number from the page names, once the behaviour runs;
// nothing for a number that names none.
std::optional<Control> Valid(int control) {
  if (form == nullptr) return std::nullopt;
  return velmora::web::ControlFromPage(control);
}

// A 720 x 520 bitmap as RGBA bytes (opaque), row after row, the form a
// canvas takes without conversion, in a buffer kept for the module's life;
// valid until the next call. Four pixels at a time: three words of RGB
// become four of RGBA (WebAssembly is little-endian).
const std::uint8_t* Rgba(const velmora::DiagramBitmap& bitmap) {
  static std::vector<std::uint32_t> rgba(velmora::DiagramBitmap::kWidth * velmora::DiagramBitmap::kHeight);
  const std::span<const std::uint8_t> rgb = bitmap.Bytes();
  static_assert(velmora::DiagramBitmap::kWidth * velmora::DiagramBitmap::kHeight % 4 == 0, "whole groups of four");
  constexpr std::uint32_t kOpaque = 0xFF000000u;
  for (std::size_t i = 0, j = 0; i < rgb.size(); i += 12, j += 4) {
    std::uint32_t w[3];
    std::memcpy(w, &rgb[i], sizeof w);
    rgba[j] = w[0] | kOpaque;
    rgba[j + 1] = (w[0] >> 24) | (w[1] << 8) | kOpaque;
    rgba[j + 2] = (w[1] >> 16) | (w[2] << 16) | kOpaque;
    rgba[j + 3] = (w[2] >> 8) | kOpaque;
  }
  return reinterpret_cast<const std::uint8_t*>(rgba.data());
}

}  // namespace

extern "C" {

// The layout table as JSON; valid as long as the module lives.
EMSCRIPTEN_KEEPALIVE const char* velmora_layout_json() {
  static const std::string json = velmora::form::LayoutJson();
  return json.c_str();
}

// Builds the behaviour with every control at its initial state and runs
// FormCreate; the page has built its elements before. `separator` is the
// decimal separator of the browser's language.
EMSCRIPTEN_KEEPALIVE void velmora_start(int separator) {
  view = std::make_unique<PageView>(velmora::web::SeparatorFromPage(separator));
  form = std::make_unique<velmora::form::Form>(*view);
  form->FormCreate();
}

// The page has become active: the first time, the first diagram.
EMSCRIPTEN_KEEPALIVE void velmora_window_activated() {
  if (form != nullptr) form->WindowActivated();
}

EMSCRIPTEN_KEEPALIVE void velmora_click(int control) {
  if (const auto c = Valid(control)) form->Click(*c);
}

// checked: 0 unchecked, anything else checked.
EMSCRIPTEN_KEEPALIVE void velmora_set_checked(int control, int checked) {
  if (const auto c = Valid(control)) form->SetChecked(*c, checked != 0);
}

// action: 0 left arrow, 1 right arrow, 2 trough left, 3 trough right,
// 4 home, 5 end.
EMSCRIPTEN_KEEPALIVE void velmora_scroll(int control, int action) {
  const auto c = Valid(control);
  const auto a = velmora::web::ScrollActionFromPage(action);
  if (c && a) form->Scroll(*c, *a);
}

// Any position: the form clamps it to the slider's range.
EMSCRIPTEN_KEEPALIVE void velmora_set_position(int control, int position) {
  if (const auto c = Valid(control)) form->SetPosition(*c, position);
}

// arrow: 0 left, 1 right.
EMSCRIPTEN_KEEPALIVE void velmora_press_arrow(int control, int arrow) {
  const auto c = Valid(control);
  const auto a = velmora::web::ArrowFromPage(arrow);
  if (c && a) form->PressArrow(*c, *a);
}

EMSCRIPTEN_KEEPALIVE void velmora_set_text(int control, const char* text) {
  if (const auto c = Valid(control); c && text != nullptr) form->SetText(*c, text);
}

EMSCRIPTEN_KEEPALIVE void velmora_paint_box_mouse_move(int x, int y) {
  if (form != nullptr) form->PaintBox1MouseMove(velmora::web::PointerFromPage(x), velmora::web::PointerFromPage(y));
}

EMSCRIPTEN_KEEPALIVE void velmora_form_mouse_move() {
  if (form != nullptr) form->FormMouseMove();
}

EMSCRIPTEN_KEEPALIVE int velmora_checked(int control) {
  const auto c = Valid(control);
  return c && form->Checked(*c) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int velmora_visible(int control) {
  const auto c = Valid(control);
  return c && form->Visible(*c) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int velmora_position(int control) {
  const auto c = Valid(control);
  return c ? form->Position(*c) : 0;
}
// Valid until the control's text changes.
EMSCRIPTEN_KEEPALIVE const char* velmora_text(int control) {
  const auto c = Valid(control);
  return c ? form->Text(*c).c_str() : "";
}

// --- States as texts, and the diagram's context menu ---

// Room for a text of `bytes` bytes (at most kTextFromPageMaxBytes) and its
// terminating zero, for the page to write into; valid until the next call.
EMSCRIPTEN_KEEPALIVE char* velmora_text_buffer(int bytes) {
  textFromPage.assign(static_cast<std::size_t>(std::clamp(bytes, 0, kTextFromPageMaxBytes)) + 1, '\0');
  return textFromPage.data();
}

// How many bytes the text buffer holds before its terminating zero: fewer
// than asked for where that was more than the module takes.
EMSCRIPTEN_KEEPALIVE int velmora_text_buffer_room() { return static_cast<int>(textFromPage.size()) - 1; }

// Sets the controls to the state text in the text buffer, as the user would
// (Form::ApplyControlState: one sweep at the end, none before the first
// activation). Answers "" when the text was understood; otherwise the
// controls stay as they are and the answer is one German line that says
// what was not understood. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_apply_state_text() {
  static std::string problem;
  if (form == nullptr) return "";
  const velmora::Result<velmora::StateSettings> settings =
      velmora::ParseStateText(textFromPage.c_str(), velmora::Language::German);
  if (!settings) {
    problem = settings.Error();
    return problem.c_str();
  }
  form->ApplyControlState(settings.Value().controls);
  return "";
}

// The state text of the controls as they stand; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_state_text() {
  static std::string text;
  text = form != nullptr ? velmora::PrintStateText(form->ReadControlState()) : std::string();
  return text.c_str();
}

// The diagram's context menu (form/context_menu.h) as JSON.
EMSCRIPTEN_KEEPALIVE const char* velmora_context_menu_json() {
  static const std::string json = velmora::form::ContextMenuJson();
  return json.c_str();
}

// The name the diagram (kind 0) or its numbers (kind 1) are saved under;
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_saved_file_name(int kind) {
  static std::string name;
  if (form == nullptr || (kind != 0 && kind != 1)) return "";
  name = velmora::form::SavedFileName(form->ReadControlState(), kind == 0 ? "png" : "csv");
  return name.c_str();
}

// The numbers of the diagram as the page's language's CSV file (German);
// velmora_file_size() bytes, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_numbers_csv() {
  if (form == nullptr) return nullptr;
  const velmora::ControlState state = form->ReadControlState();
  fileForPage = velmora::NumbersCsv(state, velmora::ComputeSpectrum(state), velmora::Language::German);
  return fileForPage.data();
}

EMSCRIPTEN_KEEPALIVE int velmora_file_size() { return static_cast<int>(fileForPage.size()); }

// The diagram's 720 x 520 RGB bytes, row after row; the bitmap stays at its
// place for the module's life.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_diagram() {
  return form != nullptr ? form->Diagram().Bytes().data() : nullptr;
}

// The diagram as 720 x 520 RGBA bytes (opaque), row after row; valid until
// the next call of this or velmora_background.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_diagram_rgba() {
  return form != nullptr ? Rgba(form->Diagram()) : nullptr;
}

// A background picture (0 angle, 1 wavelength, 2 energy axis) as 720 x 520
// RGBA bytes (opaque), for the picture controls beneath the paint box; valid
// until the next call of this or velmora_diagram_rgba.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_background(int axis) {
  static velmora::DiagramBitmap picture;
  const auto mode = velmora::web::AxisFromPage(axis);
  if (!mode) return nullptr;
  velmora::DrawAxisBackground(picture, *mode, 1);
  return Rgba(picture);
}

}  // extern "C"
