// The page's import panel: the module's calls that open another program's
// measurement files and take the chosen series as a measured scan
// (form/import_dialog.h), on the module's state (page_module_state.h).
#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "form/import_dialog.h"
#include "form/import_dialog_json.h"
#include "lab/import/file_text.h"
#include "render/scan_chart.h"
#include "web/page_module_state.h"

using namespace velmora_page;

extern "C" {

// --- Importing a measurement file ("Messung importieren …") ---
//
// The page hands over the files of one selection or one drop, each through
// the record buffer (velmora_import_add_file), then opens them as one
// (velmora_import_open: a report page with its .txt goes together); the
// panel shows velmora_import_json and hands back every change the student
// makes. Each call that changes the dialog answers its JSON anew; valid
// until the next call.
namespace {
struct ImportFromPage {
  std::string name;
  std::string bytes;
};
std::vector<ImportFromPage> importFiles;
std::optional<velmora::form::ImportDialog> importDialog;
// The line that refused the files, a cell or taking; "" for none.
std::string importProblem;
std::string importJson;

const char* ImportJson() {
  if (importDialog)
    importJson = velmora::form::ImportDialogJson(*importDialog, importProblem);
  else
    importJson = velmora::form::ImportClosedJson(pageLanguage);
  return importJson.c_str();
}

// A refusal that a call answered, or none: the panel shows the last.
void Answered(const velmora::Result<void>& result) { importProblem = result ? std::string() : result.Error(); }
}  // namespace

// How many bytes of a file the page hands over at most: one beyond the
// most a measurement file may have, so that a larger one arrives too large
// and its reader refuses it (the browser need not read a huge file whole).
EMSCRIPTEN_KEEPALIVE int velmora_import_most_bytes() { return static_cast<int>(velmora::kMostImportBytes) + 1; }

// The bytes in the record buffer as one file of the selection, by its name.
EMSCRIPTEN_KEEPALIVE void velmora_import_add_file(const char* name) {
  if (name != nullptr) importFiles.push_back({name, std::move(recordFromPage)});
  recordFromPage.clear();
}

// The files handed over, recognised as one, with the main window's anode
// and crystal proposed (Station::OpenImport): their dialog's JSON, or, where
// they are not read, that of no dialog ("series" empty), the station's
// message line saying why. The files are let go either way.
EMSCRIPTEN_KEEPALIVE const char* velmora_import_open() {
  importDialog.reset();
  importProblem.clear();
  if (station != nullptr) {
    std::vector<velmora::SourceFile> files;
    for (const ImportFromPage& file : importFiles) files.push_back({file.name, file.bytes});
    if (std::optional<velmora::form::ImportDialog> dialog = station->OpenImport(files))
      importDialog.emplace(std::move(*dialog));
  }
  importFiles.clear();
  return ImportJson();
}

// A file the browser could not read at all: the message line names it.
EMSCRIPTEN_KEEPALIVE void velmora_import_not_read(const char* fileName) {
  importFiles.clear();
  if (station != nullptr && fileName != nullptr) station->ImportNotRead(fileName);
}

EMSCRIPTEN_KEEPALIVE const char* velmora_import_json() { return ImportJson(); }

// A cell's text as typed (column 0 the voltage or, for a voltage scan,
// the angle; 1 the current; 2 the gate time), series from 0.
EMSCRIPTEN_KEEPALIVE const char* velmora_import_set_cell(int series, int column, const char* text) {
  if (importDialog && text != nullptr && column >= 0 && column < velmora::form::kImportColumns)
    Answered(importDialog->SetCell(series, static_cast<velmora::form::ImportColumn>(column), text));
  return ImportJson();
}

// A choice leaves the last refusal behind: it spoke of what was chosen
// before.
EMSCRIPTEN_KEEPALIVE const char* velmora_import_choose_series(int series) {
  if (importDialog) importDialog->ChooseSeries(series);
  importProblem.clear();
  return ImportJson();
}

// An anode by its number (1 .. kAnodeCount), a crystal by its (from 0), as
// the JSON's "value" names them; another number changes nothing.
EMSCRIPTEN_KEEPALIVE const char* velmora_import_choose_anode(int anode) {
  if (importDialog && anode >= 1 && anode <= velmora::kAnodeCount)
    importDialog->ChooseAnode(static_cast<velmora::Anode>(anode));
  importProblem.clear();
  return ImportJson();
}
EMSCRIPTEN_KEEPALIVE const char* velmora_import_choose_crystal(int crystal) {
  if (importDialog && crystal >= 0 && crystal < static_cast<int>(velmora::kCrystalData.size()))
    importDialog->ChooseCrystal(static_cast<velmora::Crystal>(crystal));
  importProblem.clear();
  return ImportJson();
}

// What the x column is taken as: 0 the crystal's angle β, 1 the counter's
// angle 2β, 2 the tube voltage (ImportedX).
EMSCRIPTEN_KEEPALIVE const char* velmora_import_choose_x(int x) {
  if (importDialog && x >= 0 && x <= static_cast<int>(velmora::ImportedX::TubeVoltage))
    importDialog->ChooseX(static_cast<velmora::ImportedX>(x));
  importProblem.clear();
  return ImportJson();
}

// The series joined to the chosen one as its other half, from 0; -1 (or
// any number that names no other series) for none.
EMSCRIPTEN_KEEPALIVE const char* velmora_import_join_series(int series) {
  if (importDialog) importDialog->JoinSeries(series >= 0 ? std::optional<int>(series) : std::nullopt);
  importProblem.clear();
  return ImportJson();
}

// The absorber in front of the counter by its atomic number (Be 4 to U
// 92), its edge 0 for K, 1 for L3, -1 for the one the scan can have
// measured (ImportDialog::ProposedEdge: as an element is chosen); 0 for
// the open beam.
EMSCRIPTEN_KEEPALIVE const char* velmora_import_choose_absorber(int atomicNumber, int edge) {
  if (importDialog && atomicNumber == 0) importDialog->ChooseAbsorber(std::nullopt);
  if (importDialog && atomicNumber >= velmora::kFirstElementZ && atomicNumber <= velmora::kLastElementZ && edge >= -1 &&
      edge <= 1) {
    const velmora::AbsorberEdge chosen = edge < 0    ? importDialog->ProposedEdge(atomicNumber)
                                         : edge == 0 ? velmora::AbsorberEdge::K
                                                     : velmora::AbsorberEdge::L3;
    importDialog->ChooseAbsorber(velmora::Absorber{atomicNumber, chosen});
  }
  importProblem.clear();
  return ImportJson();
}

// The preview chart as opaque RGBA bytes at the page's ratio, of the
// charts' device size (velmora_chart_device_width() x _height()); valid
// until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_import_preview_rgba() {
  if (!importDialog) return nullptr;
  return RgbaOf(velmora::DrawScanChart(importDialog->Preview(), pagePixelRatio));
}

// "Übernehmen": 1 where the chosen series joined the session as a measured
// scan (the dialog is closed), 0 where it was refused (the line in the
// JSON's "problem").
EMSCRIPTEN_KEEPALIVE int velmora_import_take() {
  if (!importDialog || station == nullptr) return 0;
  velmora::Result<velmora::ImportedScan> scan = importDialog->Take();
  if (!scan) {
    importProblem = scan.Error();
    return 0;
  }
  importDialog.reset();
  importProblem.clear();
  station->AddImported(std::move(scan).Value());
  return 1;
}

// "Abbrechen": the dialog closed, nothing taken.
EMSCRIPTEN_KEEPALIVE void velmora_import_cancel() {
  importDialog.reset();
  importProblem.clear();
  importFiles.clear();
}

}  // extern "C"
