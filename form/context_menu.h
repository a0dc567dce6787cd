#pragma once
// The diagram's context menu: its entries with their captions, and where
// each is offered. Both views build their menu from this table (the desktop
// window directly, the page through ContextMenuJson) and open it on a right
// click, on a long press (kLongPressMs with no more than kLongPressSlopPx of
// movement; a shorter touch goes on driving the readout) and on the Menu key
// or Shift+F10 while the diagram (PaintBox1) has the keyboard focus; each
// view carries out the commands in its own way, with the names and bytes
// given here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/control_state.h"
#include "settings/contrast.h"
#include "settings/state_text.h"
#include "text/text_catalogue.h"

namespace velmora::form {

enum class MenuCommand : std::uint8_t {
  CopyDiagram,  // what "Diagramm Clipboard" does
  SaveDiagram,  // the 720 x 520 PNG under SavedFileName(state, "png")
  // The diagram drawn for kLargeDiagramRatio (1440 x 1040), for worksheets
  // and slides, under LargeDiagramFileName(state).
  SaveLargeDiagram,
  SaveNumbers,  // NumbersCsv in the program's language under SavedFileName(state, "csv")
  CopySetting,  // the page its address with the state text; the desktop StateCommandLine
  ShowQrCode,   // the page's address as a QR code, large, for a projector
  OpenStation,  // the measuring station's window (form/station.h)
  // The state shown, with a title and a task typed in, onto the teacher's
  // worksheet (paper/worksheet.h); and the worksheet's dialog: its
  // entries, the school page's address, printing.
  AddToWorksheet,
  Worksheet,
  // Switches the window between its normal look and the high-contrast one
  // (settings/contrast.h, form/palette.h); shown with a check mark while on.
  HighContrast,
  // The desktop window's zoom (ui/zoom.h): a submenu of the zooms, the one
  // in effect checked.
  Zoom,
  // The page's window scaled to fill the browser's (size=fit); shown with a
  // check mark while on.
  FitToWindow,
  // The page's compact arrangement for phones and upright tablets
  // (form/arrangement.h) and back to the window's; shown with a check mark
  // while compact.
  CompactLayout,
};

// Where an entry is offered.
enum class MenuOffer : std::uint8_t {
  Always,
  // On a page loaded over http or https only: a link to a page opened from
  // a file would not open on another device.
  PageOverHttp,
  // In the desktop program only.
  Desktop,
  // On the page only.
  Page,
};

// The view's settings that menu entries switch on and off and show with a
// check mark while on (a menu item checkbox for assistive technology): the
// view settings of the state text (settings/state_text.h).
enum class MenuSwitch : std::uint8_t { None, HighContrast, FitToWindow, CompactLayout };

struct MenuView {
  Contrast contrast = Contrast::Normal;
  bool fitToWindow = false;  // the page's size=fit
  bool compact = false;      // the page's compact arrangement, chosen or by its size
};

struct MenuEntry {
  MenuCommand command;
  std::string_view id;  // the command's name for the page
  std::string_view caption;
  MenuOffer offer;
  MenuSwitch switches = MenuSwitch::None;
};

constexpr bool IsCheckable(const MenuEntry& entry) { return entry.switches != MenuSwitch::None; }

// Whether the entry shows its check mark in this view.
constexpr bool IsChecked(const MenuEntry& entry, const MenuView& view) {
  switch (entry.switches) {
    case MenuSwitch::None: return false;
    case MenuSwitch::HighContrast: return view.contrast == Contrast::High;
    case MenuSwitch::FitToWindow: return view.fitToWindow;
    case MenuSwitch::CompactLayout: return view.compact;
  }
  return false;
}

inline constexpr std::array kContextMenu = {
    MenuEntry{MenuCommand::CopyDiagram, "copyDiagram", Msg("Diagramm kopieren"), MenuOffer::Always},
    MenuEntry{MenuCommand::SaveDiagram, "saveDiagram", Msg("Diagramm speichern …"), MenuOffer::Always},
    MenuEntry{MenuCommand::SaveLargeDiagram, "saveLargeDiagram", Msg("Diagramm doppelt groß speichern …"),
              MenuOffer::Always},
    MenuEntry{MenuCommand::SaveNumbers, "saveNumbers", Msg("Messwerte speichern …"), MenuOffer::Always},
    MenuEntry{MenuCommand::CopySetting, "copySetting", Msg("Einstellung kopieren"), MenuOffer::Always},
    MenuEntry{MenuCommand::HighContrast, "highContrast", Msg("Hoher Kontrast"), MenuOffer::Always,
              MenuSwitch::HighContrast},
    MenuEntry{MenuCommand::Zoom, "zoom", Msg("Vergrößerung"), MenuOffer::Desktop},
    MenuEntry{MenuCommand::FitToWindow, "fitToWindow", Msg("An Fenster anpassen"), MenuOffer::Page,
              MenuSwitch::FitToWindow},
    MenuEntry{MenuCommand::CompactLayout, "compactLayout", Msg("Kompakte Anordnung"), MenuOffer::Page,
              MenuSwitch::CompactLayout},
    MenuEntry{MenuCommand::ShowQrCode, "showQrCode", Msg("QR-Code zeigen"), MenuOffer::PageOverHttp},
    MenuEntry{MenuCommand::AddToWorksheet, "addToWorksheet", Msg("Zum Arbeitsblatt hinzufügen …"), MenuOffer::Always},
    MenuEntry{MenuCommand::Worksheet, "worksheet", Msg("Arbeitsblatt …"), MenuOffer::Always},
    MenuEntry{MenuCommand::OpenStation, "openStation", Msg("Messplatz …"), MenuOffer::Always},
};

// The key that opens the measuring station in either window, as Qt names
// it and as the page compares a key event: Ctrl+M.
inline constexpr std::string_view kStationShortcut = "Ctrl+M";
inline constexpr std::string_view kStationShortcutKey = "m";

// The station chart's context menu, opened as the diagram's is.
enum class ChartCommand : std::uint8_t {
  CopyChart,  // the chart's bitmap to the clipboard
  SaveChart,  // the chart as a PNG file under Station::ChartFileName()
  // The lab report: of the evaluation from its chart, of the measurements
  // alone from the station's (Station::AskForReport).
  PrintReport,
};
struct ChartMenuEntry {
  ChartCommand command;
  std::string_view id;
  std::string_view caption;
};
inline constexpr std::array kChartMenu = {
    ChartMenuEntry{ChartCommand::CopyChart, "copyChart", Msg("Grafik kopieren")},
    ChartMenuEntry{ChartCommand::SaveChart, "saveChart", Msg("Grafik speichern …")},
    ChartMenuEntry{ChartCommand::PrintReport, "printReport", Msg("Protokoll drucken …")},
};

// Where the menu opens.
struct MenuPlace {
  bool page = false;            // the web page, not the desktop program
  bool servedOverHttp = false;  // the page came from a web server
};

constexpr bool IsOffered(const MenuEntry& entry, MenuPlace place) {
  switch (entry.offer) {
    case MenuOffer::Always: return true;
    case MenuOffer::PageOverHttp: return place.page && place.servedOverHttp;
    case MenuOffer::Desktop: return !place.page;
    case MenuOffer::Page: return place.page;
  }
  return false;
}

// The entries offered there, in the order of the table.
std::vector<MenuEntry> OfferedEntries(MenuPlace place);

// A press held at least this long, moving no further than this, opens the
// menu.
inline constexpr int kLongPressMs = 500;
inline constexpr int kLongPressSlopPx = 8;
// Opened from the keyboard, the menu stands this far right of and below the
// diagram's top-left corner, inside its axes.
inline constexpr int kKeyboardMenuOffsetPx = 24;
// The page writes the state into its address once a control has settled:
// when the pointer is released, and this long after the last change while
// a thumb is still dragged.
inline constexpr int kAddressSettleMs = 300;

// The texts the views show with the commands.
struct MenuTexts {
  std::string_view pngFiles;  // the file dialog's filter
  std::string_view csvFiles;
  std::string_view notSaved;    // followed by the file's name
  std::string_view linkCopied;  // the page's message line
  std::string_view linkNotCopied;
  std::string_view qrCodeLabel;  // the QR code's accessible name
  std::string_view qrCodeClose;  // below the QR code
  std::string_view recordFiles;  // the file dialogs' filter for measurement records
  std::string_view reportFiles;  // the save dialog's filter for an evaluation's report
  std::string_view chartCopied;  // the page's message line
  std::string_view chartDownloaded;
  std::string_view diagramCopied;  // the page's message line after "Diagramm Clipboard"
  std::string_view diagramDownloaded;
  std::string_view diagramNotCopied;
  std::string_view diagramMenuLabel;  // the accessible names of the menus and the chart
  std::string_view chartMenuLabel;
  std::string_view chartLabel;
  std::string_view pageEnded;  // the page's notice once "Schließen" ended it
  std::string_view restart;
  // The page's message line where a link (copied, or left in the address
  // bar) or a QR code would not open on a student's tablet
  // (ReachOfAddress), naming the README's section that says how to serve
  // the page.
  std::string_view linkOpensHereOnlyFromFile;  // after linkCopied or linkNotCopied
  std::string_view linkOpensHereOnlyFromThisComputer;
  std::string_view qrCodeOfThisComputer;
  // The page's question before "Ende" ends it while the station's scans
  // could not be kept in the browser's storage, and its two answers.
  std::string_view endQuestion;
  std::string_view endAnyway;
  std::string_view endCancel;
};
inline constexpr MenuTexts kMenuTexts = {
    .pngFiles = Msg("PNG-Bild (*.png)"),
    .csvFiles = Msg("CSV-Datei für Tabellenkalkulationen (*.csv)"),
    .notSaved = Msg("Die Datei konnte nicht gespeichert werden:"),
    .linkCopied = Msg("Link zu dieser Einstellung kopiert."),
    .linkNotCopied = Msg("Zwischenablage nicht erlaubt – der Link zu dieser Einstellung steht in der Adresszeile."),
    .qrCodeLabel = Msg("QR-Code mit dem Link zu dieser Einstellung"),
    .qrCodeClose = Msg("Klicken oder Esc schließt den QR-Code."),
    .recordFiles = Msg("Velmora-Messprotokoll (*.csv)"),
    .reportFiles = Msg("Velmora-Auswertung (*.csv)"),
    .chartCopied = Msg("Grafik in die Zwischenablage kopiert."),
    .chartDownloaded = Msg("Zwischenablage nicht erlaubt – die Grafik wurde heruntergeladen."),
    .diagramCopied = Msg("Diagramm in die Zwischenablage kopiert."),
    .diagramDownloaded = Msg("Zwischenablage nicht erlaubt – Diagramm als velmora-diagramm.png heruntergeladen."),
    .diagramNotCopied = Msg("Das Diagramm konnte nicht kopiert werden."),
    .diagramMenuLabel = Msg("Diagramm"),
    .chartMenuLabel = Msg("Grafik"),
    .chartLabel = Msg("Grafik der Messungen"),
    .pageEnded = Msg("Velmora wurde beendet."),
    .restart = Msg("Neu starten"),
    .linkOpensHereOnlyFromFile = Msg("Er öffnet sich aber nur auf diesem Rechner, denn die Seite ist als Datei "
                                     "geöffnet: für die Tablets der Klasse die Seite von einem Webserver anbieten "
                                     "(README, Abschnitt „In the browser“)."),
    .linkOpensHereOnlyFromThisComputer = Msg("Er öffnet sich aber nur auf diesem Rechner, denn die Seite kommt von "
                                             "localhost: für die Tablets der Klasse die Seite unter der Netzadresse "
                                             "des Rechners öffnen (README, Abschnitt „In the browser“)."),
    .qrCodeOfThisComputer = Msg("Dieser QR-Code führt zu localhost, also zu dem Gerät, das ihn liest: auf einem Tablet "
                                "öffnet er die Seite nicht. Die Seite unter der Netzadresse des Rechners öffnen "
                                "(README, Abschnitt „In the browser“)."),
    .endQuestion = Msg("Die Messungen konnten nicht im Browser gespeichert werden und gehen beim Beenden verloren "
                       "(sichern mit „Alle Messprotokolle speichern …“ im Messplatz). Velmora trotzdem beenden?"),
    .endAnyway = Msg("Beenden"),
    .endCancel = Msg("Abbrechen"),
};

// Where a link to the page's address opens: on any device of the network,
// or on this computer alone, for a page opened from a file (file://) or
// served by this computer to itself (localhost, 127.0.0.1, [::1]). Any
// other scheme than http and https counts as a file.
enum class AddressReach : std::uint8_t { Network, File, ThisComputer };
AddressReach ReachOfAddress(std::string_view address);

// The name a diagram of `state` is saved under: velmora-<anode>-<kV>kV with
// the extension, e.g. "velmora-Mo-35kV.png", "velmora-W-87.5kV.csv".
std::string SavedFileName(const ControlState& state, std::string_view extension);

// The ratio the diagram is drawn for when it is saved at double size, and
// the name it is saved under: "velmora-Mo-35kV-2x.png".
inline constexpr double kLargeDiagramRatio = 2;
std::string LargeDiagramFileName(const ControlState& state);

// The command line that starts the desktop program in `state`:
// velmora --state '<state text>'.
std::string StateCommandLine(const ControlState& state);
// The same with the station's scan, where one is set (StateSettings::scan).
std::string StateCommandLine(const StateSettings& settings);

// The menu for the page, as JSON: {"entries": [{"id", "caption", "offer":
// "always" | "pageOverHttp" | "page" | "desktop", "checkable", and for a
// checkable entry "checked" in a window of the contrast, or with the window
// fitted to the browser's}, ...], "chartEntries": [{"id",
// "caption"}], "stationKey", "longPressMs", "longPressSlopPx",
// "addressSettleMs", "keyboardMenuOffsetPx", "texts": {...}}, every text in
// the language.
std::string ContextMenuJson(Language language, const MenuView& view);

}  // namespace velmora::form
