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
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/material_data.h"
#include "engine/spectrum.h"
#include "form/accessible_texts.h"
#include "form/arrangement.h"
#include "form/closing.h"
#include "form/context_menu.h"
#include "form/covers.h"
#include "form/focus_order.h"
#include "form/form.h"
#include "form/key_map.h"
#include "form/layout.h"
#include "form/layout_json.h"
#include "form/numbers_csv.h"
#include "form/overlay_pages.h"
#include "form/station.h"
#include "form/station_json.h"
#include "render/axis_background.h"
#include "render/pixel_ratio.h"
#include "render/scaled_diagram.h"
#include "render/scan_chart.h"
#include "render/scan_marks.h"
#include "settings/state_text.h"
#include "text/language_choice.h"
#include "text/text_catalogue.h"
#include "web/page_input.h"
#include "web/page_module_state.h"

// The module's state and helpers, which its other files (page_import.cpp,
// page_papers.cpp) share through web/page_module_state.h.
namespace velmora_page {

using velmora::form::Control;

// clang-format off
EM_JS(void, JsControlChanged, (int control), { Module.velmoraView.controlChanged(control); });
EM_JS(void, JsPresentDiagram, (), { Module.velmoraView.presentDiagram(); });
EM_JS(void, JsCopyDiagram, (), { Module.velmoraView.copyDiagram(); });
EM_JS(void, JsCloseWindow, (), { Module.velmoraView.closeWindow(); });
EM_JS(void, JsPresentChart, (), { Module.velmoraView.presentChart(); });
EM_JS(void, JsPresentEvaluationChart, (), { Module.velmoraView.presentEvaluationChart(); });
EM_JS(void, JsCopyText, (const char* text), { Module.velmoraView.copyText(UTF8ToString(text)); });
EM_JS(void, JsShowStation, (int shown), { Module.velmoraView.showStation(shown !== 0); });
EM_JS(void, JsStationWakeAt, (double ms), { Module.velmoraView.stationWakeAt(ms); });
EM_JS(void, JsStoreSession, (const char* json), { Module.velmoraView.storeSession(UTF8ToString(json)); });
EM_JS(void, JsSaveRecord, (const char* name, const std::uint8_t* bytes, int size), {
  Module.velmoraView.saveRecord(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, JsAskForRecords, (), { Module.velmoraView.askForRecords(); });
EM_JS(void, JsAskForImport, (), { Module.velmoraView.askForImport(); });
EM_JS(void, JsAskForReport, (int paper), { Module.velmoraView.askForReport(paper); });
EM_JS(void, JsForgetReportHead, (), { Module.velmoraView.forgetReportHead(); });
EM_JS(double, JsNowMs, (), { return performance.now(); });
EM_JS(std::uint32_t, JsFreshSeed, (), { return crypto.getRandomValues(new Uint32Array(1))[0]; });
EM_JS(int, JsToday, (), {
  const d = new Date();
  return d.getFullYear() * 10000 + (d.getMonth() + 1) * 100 + d.getDate();
});
// clang-format on

class PageView : public velmora::form::FormView {
 public:
  explicit PageView(velmora::Language language) : language_(language) {}
  void ControlChanged(Control control) override { JsControlChanged(static_cast<int>(control)); }
  // The page has no nested event loop: the browser delivers the next input
  // after the sweep has returned.
  void ProcessPendingEvents() override {}
  void PresentDiagram() override { JsPresentDiagram(); }
  void CopyDiagramToClipboard() override { JsCopyDiagram(); }
  void CloseWindow() override { JsCloseWindow(); }
  char DecimalSeparator() const override { return velmora::DecimalSeparator(language_); }
  velmora::Language ViewLanguage() const override { return language_; }

 private:
  velmora::Language language_;
};

// The measuring station on the page: a second window element; its numbers
// and texts come from the station's behaviour.
class PageStationView : public velmora::form::StationView {
 public:
  void StationControlChanged(Control control) override { JsControlChanged(static_cast<int>(control)); }
  void PresentChart() override { JsPresentChart(); }
  void PresentEvaluationChart() override { JsPresentEvaluationChart(); }
  void CopyText(const std::string& text) override { JsCopyText(text.c_str()); }
  void ShowStation(bool shown) override { JsShowStation(shown ? 1 : 0); }
  void WakeAt(std::optional<double> ms) override { JsStationWakeAt(ms ? *ms : -1.0); }
  void StoreSession(const std::vector<velmora::form::StoredFile>& files) override {
    JsStoreSession(velmora::form::StoredFilesJson(files).c_str());
  }
  void SaveRecord(const velmora::form::RecordFile& file) override {
    JsSaveRecord(file.name.c_str(), reinterpret_cast<const std::uint8_t*>(file.text.data()),
                 static_cast<int>(file.text.size()));
  }
  void AskForRecords() override { JsAskForRecords(); }
  void AskForMeasurementFiles() override { JsAskForImport(); }
  // The report's head asked for, then the report in the print view
  // (print_view.js); the head is kept in the browser's local storage.
  static_assert(static_cast<int>(velmora::form::ReportPaper::Evaluation) == 0 &&
                    static_cast<int>(velmora::form::ReportPaper::Measurements) == 1,
                "the page's numbers of the papers");
  void PrintReport(velmora::form::ReportPaper paper) override { JsAskForReport(static_cast<int>(paper)); }
  void ForgetReportHead() override { JsForgetReportHead(); }
  double NowMs() const override { return JsNowMs(); }
  std::uint32_t FreshSeed() override { return JsFreshSeed(); }
  std::string Today() const override {
    const int today = JsToday();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", today / 10000, today / 100 % 100, today % 100);
    return text;
  }
};

// The language of the page's texts and numbers (velmora_choose_language),
// and the one the browser's languages give, which a state text names only
// where the page's differs.
velmora::Language pageLanguage = velmora::Language::German;
velmora::Language browserLanguage = velmora::Language::German;
bool languageChanged = false;
// The look of the page's window (settings/contrast.h): the last state text's
// contrast=, or the menu's choice.
velmora::Contrast pageContrast = velmora::Contrast::Normal;
// The page's arrangement as the user chose it (layout=; none: by the
// browser window's size), and the one in effect.
std::optional<velmora::Arrangement> pageArrangement;
bool pageCompact = false;
// Whether the page's window is scaled to fill the browser's (size=fit).
bool pageFit = false;
std::unique_ptr<PageView> view;
std::unique_ptr<velmora::form::Form> form;
PageStationView stationView;
std::unique_ptr<velmora::form::Station> station;

// The files of the stored session handed over by the page, until the
// station takes them; the bytes of a record file from the page's file
// picker.
std::vector<velmora::form::StoredFile> storedFromPage;
std::string recordFromPage;
// The scan of the last state text applied, until the station shows it.
std::optional<velmora::StateScan> pendingScan;
// The most bytes of a record file the module takes: as much as the
// desktop reads (ui/station_files.h).
constexpr int kRecordFromPageMaxBytes = 64 << 20;

// A text from the page (a state text from its address), written by the
// page into the module's memory; and the bytes of a file the page saves.
std::string textFromPage;
// What velmora_accessible_value and its kind last returned.
std::string accessibleText;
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

// RGB bytes, row after row, as opaque RGBA bytes in `rgba`: the form a
// canvas takes without conversion. Four pixels at a time: three words of
// RGB become four of RGBA (WebAssembly is little-endian); the rest one by
// one.
const std::uint8_t* RgbaInto(std::vector<std::uint8_t>& rgba, std::span<const std::uint8_t> rgb) {
  const std::size_t pixels = rgb.size() / 3;
  rgba.resize(pixels * 4);
  constexpr std::uint32_t kOpaque = 0xFF000000u;
  const std::size_t grouped = pixels / 4 * 4;
  std::size_t i = 0;
  std::size_t j = 0;
  for (; j < grouped * 4; i += 12, j += 16) {
    std::uint32_t w[3];
    std::memcpy(w, &rgb[i], sizeof w);
    const std::uint32_t out[4] = {w[0] | kOpaque, (w[0] >> 24) | (w[1] << 8) | kOpaque,
                                  (w[1] >> 16) | (w[2] << 16) | kOpaque, (w[2] >> 8) | kOpaque};
    std::memcpy(&rgba[j], out, sizeof out);
  }
  for (; i < rgb.size(); i += 3, j += 4) {
    rgba[j] = rgb[i];
    rgba[j + 1] = rgb[i + 1];
    rgba[j + 2] = rgb[i + 2];
    rgba[j + 3] = 255;
  }
  return rgba.data();
}
const std::uint8_t* RgbaInto(std::vector<std::uint8_t>& rgba, const velmora::RgbImage& picture) {
  return RgbaInto(rgba, picture.Bytes());
}

// A chart or picture as RGBA (page_module_state.h).
const std::uint8_t* RgbaOf(const velmora::RgbImage& chart) {
  static std::vector<std::uint8_t> rgba;
  return RgbaInto(rgba, chart);
}

// The 720 x 520 diagram as RGBA, in a buffer kept for the module's life;
// valid until the next call.
const std::uint8_t* Rgba(const velmora::DiagramBitmap& bitmap) {
  static std::vector<std::uint8_t> rgba;
  return RgbaInto(rgba, bitmap.Bytes());
}

// The device pixel ratio the page draws its diagram and charts for
// (render/pixel_ratio.h): the browser's devicePixelRatio, times the window's
// scale where it is fitted to the browser's window.
double pagePixelRatio = 1;

// The diagram drawn for that ratio above 1, as the canvas holds it.
velmora::DiagramFrame diagramFrame;

// Whether a control is the station's, and the station is there to take it.
bool AtStation(Control c) { return velmora::form::WindowOf(c) == velmora::form::FormWindow::Station; }
bool StationTakes(Control c) { return AtStation(c) && station != nullptr; }

}  // namespace velmora_page

using namespace velmora_page;

extern "C" {

// Chooses the page's language, before anything is built: the lang= of the
// address's state text where it has one, else the browser's, from its list
// of languages (navigator.languages joined with commas). Answers "de" or
// "en".
EMSCRIPTEN_KEEPALIVE const char* velmora_choose_language(const char* tags, const char* stateText) {
  browserLanguage = velmora::LanguageOfTags(tags);
  pageLanguage = velmora::LanguageInStateText(stateText).value_or(browserLanguage);
  return velmora::WordOf(pageLanguage).data();
}

// Whether the last state text applied asks for another language than the
// page's: the page then builds itself anew (it reloads).
EMSCRIPTEN_KEEPALIVE int velmora_language_changed() { return languageChanged ? 1 : 0; }

// The layout table as JSON, in the page's language, its colours in the
// page's contrast; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_layout_json() {
  static std::string json;
  json = velmora::form::LayoutJson(velmora::form::FormWindow::Main, pageLanguage, pageContrast);
  return json.c_str();
}

// The info page's (0) or the data table's (1) text in the page's language
// as JSON (form/overlay_pages.h), asked for when the page sets it, after
// the first diagram; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_page_text_json(int which) {
  static std::string json;
  json = velmora::form::OverlayPageJson(which == 0 ? velmora::form::InfoPage(pageLanguage)
                                                   : velmora::form::DataTablePage(pageLanguage));
  return json.c_str();
}

// Builds the behaviour with every control at its initial state and runs
// FormCreate; the page has built its elements before. The boxes take the
// decimal separator of the page's language, the diagram its axis titles.
EMSCRIPTEN_KEEPALIVE void velmora_start() {
  view = std::make_unique<PageView>(pageLanguage);
  form = std::make_unique<velmora::form::Form>(*view);
  form->FormCreate();
}

// The page has become active: the first time, the first diagram.
EMSCRIPTEN_KEEPALIVE void velmora_window_activated() {
  if (form != nullptr) form->WindowActivated();
}

// The station's controls go to the station, the main window's to the form.
EMSCRIPTEN_KEEPALIVE void velmora_click(int control) {
  const auto c = Valid(control);
  if (!c) return;
  if (!AtStation(*c))
    form->Click(*c);
  else if (station != nullptr)
    station->Click(*c);
}

// checked: 0 unchecked, anything else checked.
EMSCRIPTEN_KEEPALIVE void velmora_set_checked(int control, int checked) {
  const auto c = Valid(control);
  if (!c) return;
  if (!AtStation(*c))
    form->SetChecked(*c, checked != 0);
  else if (station != nullptr)
    station->SetChecked(*c, checked != 0);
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
  const auto c = Valid(control);
  if (!c || text == nullptr) return;
  if (!AtStation(*c))
    form->SetText(*c, text);
  else if (station != nullptr)
    station->SetText(*c, text);
}

// A number typed into the voltage box (Edit1) or the foil-thickness box
// (Edit3), taken on Enter or as the box loses the focus
// (Form::TypeValue): "" where it was taken, else the one line that refuses
// it, for the message line. The box shows the slider's value again either
// way. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_type_value(int control, const char* text) {
  static std::string refusal;
  refusal.clear();
  const auto c = Valid(control);
  if (!c || text == nullptr || !velmora::form::TakesTypedValue(*c)) return "";
  if (const velmora::Result<void> taken = form->TypeValue(*c, text); !taken) refusal = taken.Error();
  return refusal.c_str();
}

EMSCRIPTEN_KEEPALIVE void velmora_paint_box_mouse_move(int x, int y) {
  if (form != nullptr) form->PaintBox1MouseMove(velmora::web::PointerFromPage(x), velmora::web::PointerFromPage(y));
}

// A key of the diagram's cursor, by its id in the layout's key map.
EMSCRIPTEN_KEEPALIVE void velmora_diagram_key(const char* id) {
  if (form == nullptr || id == nullptr) return;
  if (const auto action = velmora::form::KeyActionNamed(id)) form->MoveDiagramCursor(*action);
}

// What a screen reader reads: a control's value with its unit, the
// diagram's text alternative, the readout's announcement; valid until the
// next of these calls.
EMSCRIPTEN_KEEPALIVE const char* velmora_accessible_value(int control) {
  const auto c = Valid(control);
  accessibleText =
      c && form != nullptr && !AtStation(*c) ? velmora::form::AccessibleValue(*form, *c, pageLanguage) : "";
  return accessibleText.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* velmora_diagram_description() {
  accessibleText = form != nullptr ? velmora::form::DiagramDescription(*form, pageLanguage) : "";
  return accessibleText.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* velmora_readout_announcement() {
  accessibleText = form != nullptr ? velmora::form::ReadoutAnnouncement(*form, pageLanguage) : "";
  return accessibleText.c_str();
}

EMSCRIPTEN_KEEPALIVE void velmora_form_mouse_move() {
  if (form != nullptr) form->FormMouseMove();
}

EMSCRIPTEN_KEEPALIVE int velmora_checked(int control) {
  const auto c = Valid(control);
  if (c && StationTakes(*c)) return station->Checked(*c) ? 1 : 0;
  return c && !AtStation(*c) && form->Checked(*c) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int velmora_visible(int control) {
  const auto c = Valid(control);
  if (c && StationTakes(*c)) return station->Visible(*c) ? 1 : 0;
  return c && !AtStation(*c) && form->Visible(*c) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int velmora_position(int control) {
  const auto c = Valid(control);
  if (c && StationTakes(*c)) return station->Position(*c);
  return c && !AtStation(*c) ? form->Position(*c) : 0;
}
// Valid until the control's text changes.
EMSCRIPTEN_KEEPALIVE const char* velmora_text(int control) {
  const auto c = Valid(control);
  if (c && StationTakes(*c)) return station->Text(*c).c_str();
  return c && !AtStation(*c) ? form->Text(*c).c_str() : "";
}

// --- What the keyboard reaches ---

// The controls under a panel laid over them now (form/covers.h: the
// filter's covers, the overlays, the evaluation over the station), of both
// windows, as a JSON list of control numbers; the page makes them inert
// (out of the keyboard's order and the accessibility tree) until they are
// uncovered. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_covered_json() {
  static std::string json;
  json = "[";
  if (form != nullptr) {
    for (std::size_t i = 0; i < velmora::form::kControlCount; ++i) {
      const auto c = static_cast<Control>(i);
      const bool covered = AtStation(c) ? station != nullptr && station->Covered(c) : form->Covered(c);
      if (!covered) continue;
      if (json.size() > 1) json += ',';
      json += std::to_string(i);
    }
  }
  json += ']';
  return json.c_str();
}

// Whether the Tab key stops at the control (form/focus_order.h IsTabStop):
// of a radio group only its checked member.
EMSCRIPTEN_KEEPALIVE int velmora_tab_stop(int control) {
  const auto c = Valid(control);
  if (!c || (AtStation(*c) && station == nullptr)) return 0;
  const auto checked = [](Control radio) { return AtStation(radio) ? station->Checked(radio) : form->Checked(radio); };
  return velmora::form::IsTabStop(*c, checked) ? 1 : 0;
}

// The radio button an arrow key moves the choice to from a radio button
// (form/focus_order.h RadioNeighbour): step 1 the next, -1 the one before,
// round the group; -1 for a control that is no radio button or a step
// that is neither.
EMSCRIPTEN_KEEPALIVE int velmora_radio_neighbour(int control, int step) {
  const auto c = Valid(control);
  if (!c || velmora::form::RowOf(*c).kind != velmora::form::Kind::RadioButton || (step != 1 && step != -1)) return -1;
  return static_cast<int>(velmora::form::RadioNeighbour(*c, step));
}

// The button the Escape key presses in a window (0 the main window, 1 the
// station; form/closing.h): the closer of its innermost panel shown, or -1
// where none shows.
EMSCRIPTEN_KEEPALIVE int velmora_escape_closer(int window) {
  if (form == nullptr || (window != 0 && window != 1)) return -1;
  std::optional<Control> closer;
  if (window == 0) {
    closer = velmora::form::EscapeCloser(velmora::form::FormWindow::Main, [](Control c) { return form->Visible(c); });
  } else if (station != nullptr) {
    closer =
        velmora::form::EscapeCloser(velmora::form::FormWindow::Station, [](Control c) { return station->Visible(c); });
  }
  return closer ? static_cast<int>(*closer) : -1;
}

// Where a link to the page's address opens (form/context_menu.h
// ReachOfAddress): 0 in the network, 1 on this computer alone as a file,
// 2 on this computer alone from localhost.
EMSCRIPTEN_KEEPALIVE int velmora_address_reach(const char* address) {
  if (address == nullptr) return 1;
  return static_cast<int>(velmora::form::ReachOfAddress(address));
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
  const velmora::Result<velmora::StateSettings> settings = velmora::ParseStateText(textFromPage.c_str(), pageLanguage);
  if (!settings) {
    problem = settings.Error();
    return problem.c_str();
  }
  languageChanged = settings.Value().language.value_or(browserLanguage) != pageLanguage;
  pageContrast = settings.Value().contrast;
  pageFit = settings.Value().fitToWindow;
  pageArrangement = settings.Value().arrangement;
  form->ApplyControlState(settings.Value().controls);
  // A scan: the station is to open, ready to measure it
  // (velmora_station_state_scan).
  pendingScan = settings.Value().scan;
  return "";
}

// The state text of the controls as they stand, with the station's scan
// while it is open; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_state_text() {
  static std::string text;
  if (form == nullptr) return "";
  velmora::StateSettings settings{.controls = form->ReadControlState()};
  if (station != nullptr) settings.scan = station->StateScanShown();
  if (pageLanguage != browserLanguage) settings.language = pageLanguage;
  settings.contrast = pageContrast;
  settings.fitToWindow = pageFit;
  settings.arrangement = pageArrangement;
  text = velmora::PrintStateText(settings);
  return text.c_str();
}

// The page's contrast: 0 normal, 1 high; the page shows it in the colours
// of velmora_layout_json.
// Whether the page's window fills the browser's (size=fit): 0 or 1.
EMSCRIPTEN_KEEPALIVE int velmora_fit() { return pageFit ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void velmora_set_fit(int fit) { pageFit = fit != 0; }

// The page's arrangement for a browser window of this size in CSS pixels
// (form/arrangement.h): 0 the window's, 1 the compact one; the menu shows
// the last answer's.
EMSCRIPTEN_KEEPALIVE int velmora_arrangement_for(double widthCssPx, double heightCssPx) {
  pageCompact =
      velmora::form::ArrangementFor(widthCssPx, heightCssPx, pageArrangement) == velmora::Arrangement::Compact;
  return pageCompact ? 1 : 0;
}
// The arrangement the user chose (the menu's "Kompakte Anordnung"): -1
// none, the page's size chooses; 0 the window's; 1 the compact one.
EMSCRIPTEN_KEEPALIVE void velmora_choose_arrangement(int chosen) {
  pageArrangement = chosen < 0    ? std::nullopt
                    : chosen == 0 ? std::optional(velmora::Arrangement::Window)
                                  : std::optional(velmora::Arrangement::Compact);
}
// The rule's numbers; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_arrangement_json() {
  static std::string json;
  json = velmora::form::ArrangementJson();
  return json.c_str();
}

EMSCRIPTEN_KEEPALIVE int velmora_contrast() { return pageContrast == velmora::Contrast::High ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void velmora_set_contrast(int high) {
  pageContrast = high != 0 ? velmora::Contrast::High : velmora::Contrast::Normal;
}

// Whether the last state text applied holds a scan for the station.
EMSCRIPTEN_KEEPALIVE int velmora_state_scan_pending() { return pendingScan ? 1 : 0; }

// The station (made and open) shows the scan of the last state text.
EMSCRIPTEN_KEEPALIVE void velmora_station_show_state_scan() {
  if (station == nullptr || !pendingScan) return;
  station->ShowSettings(*pendingScan);
  pendingScan.reset();
}

// The diagram's context menu (form/context_menu.h) as JSON, its check
// marks as they stand in the page's contrast; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_context_menu_json() {
  static std::string json;
  json = velmora::form::ContextMenuJson(pageLanguage,
                                        {.contrast = pageContrast, .fitToWindow = pageFit, .compact = pageCompact});
  return json.c_str();
}

// The name the diagram (kind 0), its numbers (kind 1) or the diagram at double
// size (kind 2) are saved under;
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_saved_file_name(int kind) {
  static std::string name;
  if (form == nullptr || kind < 0 || kind > 2) return "";
  const velmora::ControlState state = form->ReadControlState();
  name = kind == 2 ? velmora::form::LargeDiagramFileName(state)
                   : velmora::form::SavedFileName(state, kind == 0 ? "png" : "csv");
  return name.c_str();
}

// The numbers of the diagram as the page's language's CSV file;
// velmora_file_size() bytes, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_numbers_csv() {
  if (form == nullptr) return nullptr;
  const velmora::ControlState state = form->ReadControlState();
  fileForPage = velmora::NumbersCsv(state, velmora::ComputeSpectrum(state), pageLanguage);
  return fileForPage.data();
}

EMSCRIPTEN_KEEPALIVE int velmora_file_size() { return static_cast<int>(fileForPage.size()); }

// The diagram's 720 x 520 RGB bytes, row after row; the bitmap stays at its
// place for the module's life.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_diagram() {
  return form != nullptr ? form->Diagram().Bytes().data() : nullptr;
}

// The diagram as opaque RGBA bytes, row after row, drawn for the page's ratio
// (velmora_diagram_device_width() x _height(), 720 x 520 at ratio 1); valid until
// the next call of this or velmora_background.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_diagram_rgba() {
  if (form == nullptr) return nullptr;
  const velmora::PixelGrid grid = velmora::DiagramGrid(pagePixelRatio);
  if (grid.IsLayoutSize()) return Rgba(form->Diagram());
  // Drawn into the frame kept for the canvas: only what changed is put
  // back, and handed over (velmora_diagram_changed).
  form->DrawDiagramFor(grid, diagramFrame);
  return diagramFrame.Bytes().data();
}

// The rectangles of the last velmora_diagram_rgba() outside which its bytes
// are those of the one before: velmora_diagram_changed_count() times left,
// top, width, height in device pixels. At ratio 1 the whole diagram.
EMSCRIPTEN_KEEPALIVE int velmora_diagram_changed_count() {
  return velmora::DiagramGrid(pagePixelRatio).IsLayoutSize() ? 1 : static_cast<int>(diagramFrame.Changed().size());
}
EMSCRIPTEN_KEEPALIVE const int* velmora_diagram_changed() {
  static std::vector<int> rects;
  rects.clear();
  const velmora::PixelGrid grid = velmora::DiagramGrid(pagePixelRatio);
  if (grid.IsLayoutSize()) {
    rects = {0, 0, grid.Width(), grid.Height()};
  } else {
    for (const velmora::DiagramFrame::Rect& r : diagramFrame.Changed())
      rects.insert(rects.end(), {r.left, r.top, r.width, r.height});
  }
  return rects.data();
}

// The device pixel ratio to draw for (held within the core's range, a ratio
// that is not a number counting as 1), and the diagram's backing store that
// it gives, in device pixels: round(720 r) x round(520 r).
EMSCRIPTEN_KEEPALIVE void velmora_set_pixel_ratio(double ratio) {
  pagePixelRatio = ratio;
  // The canvas is sized again, and so cleared: the next diagram is handed
  // over whole.
  diagramFrame.Forget();
}
// The diagram drawn for the ratio of "save at double size"
// (form::kLargeDiagramRatio), velmora_large_diagram_width() x _height() RGBA
// bytes; valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_large_diagram_rgba() {
  if (form == nullptr) return nullptr;
  static velmora::RgbImage picture(1, 1);
  static std::vector<std::uint8_t> rgba;
  form->DrawDiagramFor(velmora::DiagramGrid(velmora::form::kLargeDiagramRatio), picture);
  return RgbaInto(rgba, picture);
}
EMSCRIPTEN_KEEPALIVE int velmora_large_diagram_width() {
  return velmora::DiagramGrid(velmora::form::kLargeDiagramRatio).Width();
}
EMSCRIPTEN_KEEPALIVE int velmora_large_diagram_height() {
  return velmora::DiagramGrid(velmora::form::kLargeDiagramRatio).Height();
}

EMSCRIPTEN_KEEPALIVE int velmora_diagram_device_width() { return velmora::DiagramGrid(pagePixelRatio).Width(); }
EMSCRIPTEN_KEEPALIVE int velmora_diagram_device_height() { return velmora::DiagramGrid(pagePixelRatio).Height(); }

// A background picture (0 angle, 1 wavelength, 2 energy axis), its titles in
// the page's language, as RGBA bytes (opaque) of the diagram's size at the
// page's ratio, for the picture
// controls beneath the paint box; valid
// until the next call of this or velmora_diagram_rgba.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_background(int axis) {
  static velmora::DiagramBitmap picture;
  const auto mode = velmora::web::AxisFromPage(axis);
  if (!mode) return nullptr;
  const velmora::PixelGrid grid = velmora::DiagramGrid(pagePixelRatio);
  if (!grid.IsLayoutSize()) {
    static velmora::RgbImage scaled(1, 1);
    static std::vector<std::uint8_t> rgba;
    if (scaled.Width() != grid.Width() || scaled.Height() != grid.Height())
      scaled = velmora::RgbImage(grid.Width(), grid.Height());
    velmora::DrawAxisBackground(scaled, grid, *mode, 1, pageLanguage);
    return RgbaInto(rgba, scaled);
  }
  velmora::DrawAxisBackground(picture, *mode, 1, pageLanguage);
  return Rgba(picture);
}

// --- The measuring station ---

// The station's rows of the layout table as JSON, with the number of its
// first control; valid as long as the module lives.
EMSCRIPTEN_KEEPALIVE const char* velmora_station_layout_json() {
  static std::string json;
  json = velmora::form::LayoutJson(velmora::form::FormWindow::Station, pageLanguage, pageContrast);
  return json.c_str();
}

// Makes the station's behaviour (once; the page has built its elements)
// with the stored session the page has handed over through
// velmora_station_stored_file.
EMSCRIPTEN_KEEPALIVE void velmora_station_create() {
  if (form == nullptr || station != nullptr) return;
  station = std::make_unique<velmora::form::Station>(stationView, *form, pageLanguage);
  if (!storedFromPage.empty()) station->RestoreSession(storedFromPage);
  storedFromPage.clear();
}

// A file of the stored session, its text in the text buffer.
EMSCRIPTEN_KEEPALIVE void velmora_station_stored_file(const char* name) {
  if (name != nullptr && station == nullptr) storedFromPage.push_back({name, textFromPage.c_str()});
}

EMSCRIPTEN_KEEPALIVE void velmora_station_open() {
  if (station != nullptr) station->Open();
}
EMSCRIPTEN_KEEPALIVE void velmora_station_close() {
  if (station != nullptr) station->Close();
}
EMSCRIPTEN_KEEPALIVE int velmora_station_is_open() { return station != nullptr && station->IsOpen() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int velmora_station_running() { return station != nullptr && station->Running() ? 1 : 0; }

// The page is being left: a running scan ends, its points kept and stored.
EMSCRIPTEN_KEEPALIVE void velmora_station_leave() {
  if (station != nullptr && station->Running()) station->Click(Control::StopButton);
}

// The time the station asked to be woken has come.
EMSCRIPTEN_KEEPALIVE void velmora_station_tick() {
  if (station != nullptr) station->Tick();
}

// A line of a list box chosen, and a line's check mark clicked.
EMSCRIPTEN_KEEPALIVE void velmora_select_line(int control, int line) {
  if (const auto c = Valid(control); c && StationTakes(*c)) station->SelectLine(*c, line);
}
EMSCRIPTEN_KEEPALIVE void velmora_toggle_line(int control, int line) {
  if (const auto c = Valid(control); c && StationTakes(*c)) station->ToggleLine(*c, line);
}

// A list box's lines as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_list_json(int control) {
  static std::string json;
  const auto c = Valid(control);
  json = c && StationTakes(*c) ? velmora::form::ListItemsJson(station->ValueOf(*c)) : "{\"selected\":-1,\"lines\":[]}";
  return json.c_str();
}

// A chart as RGBA bytes (opaque), velmora_chart_width() x
// velmora_chart_height(): the station's (velmora_chart_rgba) or the
// evaluation's; valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_chart_rgba() {
  return station != nullptr ? RgbaOf(station->ChartAt(pagePixelRatio)) : nullptr;
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_evaluation_chart_rgba() {
  return station != nullptr ? RgbaOf(station->EvaluationChartAt(pagePixelRatio)) : nullptr;
}
// The charts' backing store at the page's ratio, in device pixels.
EMSCRIPTEN_KEEPALIVE int velmora_chart_device_width() { return velmora::ChartGrid(pagePixelRatio).Width(); }
EMSCRIPTEN_KEEPALIVE int velmora_chart_device_height() { return velmora::ChartGrid(pagePixelRatio).Height(); }
// The chart's layout size, in the pixels its pointer works in.
EMSCRIPTEN_KEEPALIVE int velmora_chart_width() { return velmora::kChartWidth; }
EMSCRIPTEN_KEEPALIVE int velmora_chart_height() { return velmora::kChartHeight; }

// The name a chart is saved under; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_chart_file_name() {
  static std::string name;
  name = station != nullptr ? station->ChartFileName() : std::string();
  return name.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* velmora_evaluation_chart_file_name() {
  static std::string name;
  name = station != nullptr ? station->EvaluationChartFileName() : std::string();
  return name.c_str();
}

// A pointer on a chart, in its pixels: pressed (0), moved while pressed
// (1), let go (2).
EMSCRIPTEN_KEEPALIVE void velmora_chart_pointer(int control, double x, double y, int phase) {
  const auto c = Valid(control);
  if (!c || !StationTakes(*c)) return;
  if (phase == 0) station->PressChart(*c, x, y);
  if (phase == 1) station->DragChart(*c, x, y);
  if (phase == 2) station->ReleaseChart(*c);
}

// The swatch of a mark (its number: render/scan_marks.h) drawn for the page's
// ratio, velmora_swatch_size() pixels square (kSwatchSize at ratio 1), as
// RGBA; valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_swatch_rgba(int slot) {
  static std::vector<std::uint8_t> rgba;
  if (slot < 0 || slot >= velmora::kMarkSwatches) return nullptr;
  const velmora::RgbImage swatch = velmora::MarkSwatch(slot, pagePixelRatio);
  rgba.assign(swatch.Bytes().size() / 3 * 4, 255);
  for (std::size_t i = 0, j = 0; i < swatch.Bytes().size(); i += 3, j += 4) {
    rgba[j] = swatch.Bytes()[i];
    rgba[j + 1] = swatch.Bytes()[i + 1];
    rgba[j + 2] = swatch.Bytes()[i + 2];
  }
  return rgba.data();
}
EMSCRIPTEN_KEEPALIVE int velmora_swatch_size() {
  return velmora::PixelGrid::For(velmora::kSwatchSize, velmora::kSwatchSize, pagePixelRatio).Width();
}

// Room for a record file of `bytes` bytes (at most kRecordFromPageMaxBytes),
// for the page to write into; valid until the next call.
EMSCRIPTEN_KEEPALIVE std::uint8_t* velmora_record_buffer(int bytes) {
  recordFromPage.assign(static_cast<std::size_t>(std::clamp(bytes, 0, kRecordFromPageMaxBytes)), '\0');
  return reinterpret_cast<std::uint8_t*>(recordFromPage.data());
}

// How many bytes the record buffer holds: fewer than asked for where that
// was more than the module takes.
EMSCRIPTEN_KEEPALIVE int velmora_record_buffer_room() { return static_cast<int>(recordFromPage.size()); }

// Opens the record file in the record buffer as scans of the session.
EMSCRIPTEN_KEEPALIVE void velmora_station_open_record(const char* fileName) {
  if (station != nullptr && fileName != nullptr) station->OpenRecordText(recordFromPage, fileName);
  recordFromPage.clear();
}

// The page has downloaded a record.
EMSCRIPTEN_KEEPALIVE void velmora_station_record_saved(const char* fileName) {
  if (station != nullptr && fileName != nullptr) station->RecordSaved(fileName, true);
}

}  // extern "C"
