// The page's papers: the module's calls that make the print view's
// document (the lab report, the teacher's worksheet) and hand over its
// pictures (paper/), on the module's state (page_module_state.h).
#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "form/station_json.h"
#include "paper/document.h"
#include "paper/document_json.h"
#include "paper/lab_report.h"
#include "paper/worksheet.h"
#include "settings/state_text.h"
#include "web/page_module_state.h"
#include "web/page_paper_texts.h"

using namespace velmora_page;

extern "C" {

// --- The papers: the print view's document and its pictures ---

namespace {
// The paper the print view shows, kept until the next one is made, for its
// pictures' pixels.
velmora::paper::Document paperDocument;
std::string paperJson;

// The paper's JSON for the print view (paper/document_json.h), the
// document kept for velmora_paper_picture_rgba; valid until the next paper.
const char* ShowPaper(velmora::paper::Document document) {
  paperDocument = std::move(document);
  paperJson = velmora::paper::DocumentJson(paperDocument);
  return paperJson.c_str();
}

const velmora::paper::Bitmap* PaperPicture(int key) {
  if (key < 0 || static_cast<std::size_t>(key) >= paperDocument.pictures.size()) return nullptr;
  return &paperDocument.pictures[static_cast<std::size_t>(key)];
}
}  // namespace

// The texts of the print view and the papers' dialogs in the page's
// language, {"name": text, ...}; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_paper_texts_json() {
  static std::string json;
  json = "{";
  for (const auto& [name, german] : velmora::web::kPaperTexts) {
    if (json.size() > 1) json += ',';
    json += velmora::form::JsonText(name) + ":" + velmora::form::JsonText(velmora::Text(pageLanguage, german));
  }
  json += '}';
  return json.c_str();
}

// A picture of the paper last made, by its key: width x height RGBA bytes,
// valid as long as that paper; a null pointer and 0 for a key that names
// none.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_paper_picture_rgba(int key) {
  const velmora::paper::Bitmap* picture = PaperPicture(key);
  return picture != nullptr ? picture->rgba.data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int velmora_paper_picture_width(int key) {
  const velmora::paper::Bitmap* picture = PaperPicture(key);
  return picture != nullptr ? picture->width : 0;
}
EMSCRIPTEN_KEEPALIVE int velmora_paper_picture_height(int key) {
  const velmora::paper::Bitmap* picture = PaperPicture(key);
  return picture != nullptr ? picture->height : 0;
}

// --- The lab report (paper/lab_report.h) ---

// The report's head as the core keeps it (three lines), and read back as
// {"names": …, "group": …, "date": …}; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_report_head_text(const char* names, const char* group, const char* date) {
  static std::string text;
  text = velmora::paper::ReportHeadText(
      {names != nullptr ? names : "", group != nullptr ? group : "", date != nullptr ? date : ""});
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* velmora_report_head_of_text(const char* text) {
  static std::string json;
  const velmora::paper::ReportHead head = velmora::paper::ReportHeadOfText(text != nullptr ? text : "");
  json = "{\"names\":" + velmora::form::JsonText(head.names) + ",\"group\":" + velmora::form::JsonText(head.group) +
         ",\"date\":" + velmora::form::JsonText(head.date) + "}";
  return json.c_str();
}

// "Protokoll drucken …" from a chart's menu: 0 of the evaluation, 1 of the
// station's measurements alone (form::ReportPaper); the station asks the
// page for the head (askForReport) or says why there is no report.
EMSCRIPTEN_KEEPALIVE void velmora_station_print_report(int paper) {
  if (station != nullptr && (paper == 0 || paper == 1))
    station->AskForReport(paper == 0 ? velmora::form::ReportPaper::Evaluation
                                     : velmora::form::ReportPaper::Measurements);
}

// The report as a paper for the print view: kind 0 the evaluation's as it
// stands, 1 the station's measurements alone; "" before the station is
// made or for a kind that names none.
EMSCRIPTEN_KEEPALIVE const char* velmora_report_paper_json(int kind, const char* names, const char* group,
                                                           const char* date) {
  if (station == nullptr || (kind != 0 && kind != 1) || names == nullptr || group == nullptr || date == nullptr)
    return "";
  const velmora::paper::ReportHead head{names, group, date};
  return ShowPaper(kind == 0 ? velmora::paper::EvaluationReportDocument(station->Evaluation(), head)
                             : velmora::paper::MeasurementsReportDocument(station->Session(), head));
}

// --- The teacher's worksheet (paper/worksheet.h) ---

namespace {
velmora::paper::Worksheet worksheet;
}  // namespace

// The worksheet's texts (paper/worksheet.h kWorksheetTexts) in the page's
// language, {"name": text, ...}; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_worksheet_texts_json() {
  static std::string json;
  const velmora::paper::WorksheetTexts& t = velmora::paper::kWorksheetTexts;
  const std::pair<std::string_view, std::string_view> texts[] = {
      {"addTitle", t.addTitle},
      {"titleLabel", t.titleLabel},
      {"taskLabel", t.taskLabel},
      {"add", t.add},
      {"cancel", t.cancel},
      {"dialogTitle", t.dialogTitle},
      {"entriesLabel", t.entriesLabel},
      {"empty", t.empty},
      {"remove", t.remove},
      {"clear", t.clear},
      {"clearQuestion", t.clearQuestion},
      {"addressLabel", t.addressLabel},
      {"addressQuestion", t.addressQuestion},
      {"addressNote", t.addressNote},
      {"close", t.close},
      {"added", t.added},
  };
  json = "{";
  for (const auto& [name, german] : texts) {
    if (json.size() > 1) json += ',';
    json += velmora::form::JsonText(name) + ":" + velmora::form::JsonText(velmora::Text(pageLanguage, german));
  }
  json += '}';
  return json.c_str();
}

// The key of the worksheet's text in the browser's local storage.
EMSCRIPTEN_KEEPALIVE const char* velmora_worksheet_storage_key() { return velmora::paper::kWorksheetStorageKey.data(); }

// The longest title, task and address the worksheet takes.
EMSCRIPTEN_KEEPALIVE int velmora_worksheet_most_title() { return static_cast<int>(velmora::paper::kMostTitleLength); }
EMSCRIPTEN_KEEPALIVE int velmora_worksheet_most_task() { return static_cast<int>(velmora::paper::kMostTaskLength); }
EMSCRIPTEN_KEEPALIVE int velmora_worksheet_most_address() {
  return static_cast<int>(velmora::paper::kMostAddressLength);
}

// The worksheet read from its stored text in the text buffer: "" where it
// was read, else the line that says why not (the worksheet then stays
// empty). Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_worksheet_read() {
  static std::string problem;
  problem.clear();
  velmora::Result<velmora::paper::Worksheet> read =
      velmora::paper::ParseWorksheetText(textFromPage.c_str(), pageLanguage);
  if (read)
    worksheet = std::move(read.Value());
  else
    problem = read.Error();
  return problem.c_str();
}

// The worksheet's text to store; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_worksheet_text() {
  static std::string text;
  text = velmora::paper::WorksheetText(worksheet);
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int velmora_worksheet_count() { return static_cast<int>(worksheet.entries.size()); }

// The entries for the worksheet's dialog, [{"title": …}, …] (an entry
// without one shown as the paper names it); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_worksheet_entries_json() {
  static std::string json;
  json = "[";
  for (const velmora::paper::WorksheetEntry& entry : worksheet.entries) {
    if (json.size() > 1) json += ',';
    const std::string_view title =
        entry.title.empty() ? velmora::Text(pageLanguage, velmora::paper::kWorksheetTexts.untitled) : entry.title;
    json += "{\"title\":" + velmora::form::JsonText(title) + "}";
  }
  json += ']';
  return json.c_str();
}

// The state shown (the controls and the station's scan while it is open,
// but not the teacher's language, contrast or size=fit: a student's tablet
// chooses its own) added at the end with its title and task: "" where it
// was added, else the line that refuses it. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_worksheet_add(const char* title, const char* task) {
  static std::string problem;
  problem.clear();
  if (form == nullptr || title == nullptr || task == nullptr) return "";
  velmora::StateSettings state{.controls = form->ReadControlState()};
  if (station != nullptr) state.scan = station->StateScanShown();
  const velmora::Result<void> added =
      velmora::paper::AddToWorksheet(worksheet, {velmora::PrintStateText(state), title, task}, pageLanguage);
  if (!added) problem = added.Error();
  return problem.c_str();
}

EMSCRIPTEN_KEEPALIVE void velmora_worksheet_remove(int index) {
  if (index >= 0) velmora::paper::RemoveFromWorksheet(worksheet, static_cast<std::size_t>(index));
}
EMSCRIPTEN_KEEPALIVE void velmora_worksheet_clear() { velmora::paper::ClearWorksheet(worksheet); }

// Whether the page at this address asks for the school page's address (a
// page opened from disk): 0 or 1.
EMSCRIPTEN_KEEPALIVE int velmora_worksheet_asks_address(const char* pageAddress) {
  return pageAddress == nullptr || velmora::paper::AsksForSchoolAddress(pageAddress) ? 1 : 0;
}

// The school page's address kept with the worksheet, "" until given.
EMSCRIPTEN_KEEPALIVE const char* velmora_worksheet_address() { return worksheet.address.c_str(); }

// The school page's address as typed: "" where it was taken, else the line
// that refuses it. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_worksheet_set_address(const char* typed) {
  static std::string problem;
  problem.clear();
  if (typed == nullptr) return "";
  velmora::Result<std::string> address = velmora::paper::CheckSchoolAddress(typed, pageLanguage);
  if (address)
    worksheet.address = std::move(address.Value());
  else
    problem = address.Error();
  return problem.c_str();
}

// The worksheet as a paper for the print view, its links to `address`.
EMSCRIPTEN_KEEPALIVE const char* velmora_worksheet_paper_json(const char* address) {
  return ShowPaper(velmora::paper::WorksheetDocument(worksheet, address != nullptr ? address : "", pageLanguage));
}

}  // extern "C"
