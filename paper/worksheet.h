#pragma once
// The teacher's worksheet: prepared states collected one at a time from the
// diagram's menu ("Zum Arbeitsblatt hinzufügen"), each with a title and a
// task for the students, kept until the teacher clears them, and printed as
// one block per state: its diagram drawn at 2x, its title and task, its link
// as text and as a QR code a tablet's camera reads, and ruled space for the
// answer.
//
// A link opens the page in the entry's state: ADDRESS#STATE, the state text
// (settings/state_text.h) as the address's fragment, as the page writes its
// own address. Where the page is served from a web address, that is its
// address; the desktop and a page opened from a file have none that would
// open on a student's tablet, so they ask once for the school page's
// address and keep it with the entries.
//
// Both views keep the worksheet in the same serialised form (WorksheetText):
// the desktop in a file in the user's data folder beside the station's
// files, the page in the browser's local storage. Such a text may have been
// changed by hand or cut short; ParseWorksheetText refuses anything but a
// whole worksheet of checked entries with one line, and never reads beyond
// its input.
//
//   Velmora worksheet 1
//   address https://school.example/velmora.html
//   state anode=Cu&voltage=30
//   title Copper at 30 kV
//   task Read off the K lines' wavelengths.\nWhich is K-alpha?
//
// One field a line, its name, one space and its value with "\\" for a
// backslash and "\n", "\r", "\t" for those characters; every entry starts
// with its state line, followed by its title and task lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "paper/document.h"
#include "text/language.h"
#include "text/text_catalogue.h"

namespace velmora::paper {

struct WorksheetEntry {
  std::string state;  // the state text, as PrintStateText writes it
  std::string title;
  std::string task;

  friend bool operator==(const WorksheetEntry&, const WorksheetEntry&) = default;
};

struct Worksheet {
  // The school page's address the links point at; empty until asked for.
  std::string address;
  std::vector<WorksheetEntry> entries;

  friend bool operator==(const Worksheet&, const Worksheet&) = default;
};

// A worksheet of more entries is more than a lesson's; longer texts are
// refused by the dialogs as by the parser.
inline constexpr std::size_t kMostWorksheetEntries = 30;
inline constexpr std::size_t kMostTitleLength = 200;
inline constexpr std::size_t kMostTaskLength = 2000;
inline constexpr std::size_t kMostAddressLength = 500;
inline constexpr std::size_t kMostWorksheetTextLength = 200000;

// The name of the desktop's file, in the user's data folder beside the
// station's folder; the page's key in its local storage.
inline constexpr std::string_view kWorksheetFileName = "Arbeitsblatt.txt";
inline constexpr std::string_view kWorksheetStorageKey = "velmora-worksheet";

// The texts of the worksheet's dialogs and paper, in German for the
// catalogue.
struct WorksheetTexts {
  std::string_view addTitle;  // the add dialog's title
  std::string_view titleLabel;
  std::string_view taskLabel;
  std::string_view add;  // the add dialog's button
  std::string_view cancel;
  std::string_view dialogTitle;  // the worksheet dialog's
  std::string_view entriesLabel;
  std::string_view empty;  // in place of the list where there is no entry
  std::string_view remove;
  std::string_view clear;
  std::string_view clearQuestion;
  std::string_view addressLabel;
  std::string_view addressQuestion;  // asked once, where no address is kept
  std::string_view addressNote;
  std::string_view print;
  std::string_view savePdf;
  std::string_view close;
  std::string_view pdfFiles;  // the save dialog's filter
  std::string_view pdfFileName;
  std::string_view notSaved;
  std::string_view added;  // followed by the count of entries
  std::string_view paperTitle;
  std::string_view studentLine;  // under the paper's title
  std::string_view link;         // before the link
  std::string_view diagramAlt;   // followed by the entry's title
  std::string_view qrAlt;
  std::string_view untitled;  // an entry's title where none was typed
  std::string_view full;
  std::string_view tooLong;
  std::string_view badAddress;
};
inline constexpr WorksheetTexts kWorksheetTexts = {
    .addTitle = Msg("Zum Arbeitsblatt hinzufügen"),
    .titleLabel = Msg("&Überschrift:"),
    .taskLabel = Msg("&Aufgabe:"),
    .add = Msg("&Hinzufügen"),
    .cancel = Msg("Abbrechen"),
    .dialogTitle = Msg("Arbeitsblatt"),
    .entriesLabel = Msg("&Einstellungen auf dem Arbeitsblatt:"),
    .empty = Msg("Noch keine Einstellung: im Menü des Diagramms „Zum Arbeitsblatt hinzufügen …“ wählen."),
    .remove = Msg("&Entfernen"),
    .clear = Msg("&Alle löschen"),
    .clearQuestion = Msg("Alle Einstellungen vom Arbeitsblatt löschen?"),
    .addressLabel = Msg("A&dresse der Schulseite:"),
    .addressQuestion = Msg("Unter welcher Adresse bietet die Schule die Velmora-Seite an? Die Links und QR-Codes "
                           "des Arbeitsblatts führen dorthin, z. B. https://schule.example/velmora.html"),
    .addressNote = Msg("Die Links öffnen diese Adresse mit der Einstellung hinter #."),
    .print = Msg("&Drucken …"),
    .savePdf = Msg("Als &PDF speichern …"),
    .close = Msg("Schließen"),
    .pdfFiles = Msg("PDF-Dokument (*.pdf)"),
    .pdfFileName = Msg("velmora-arbeitsblatt.pdf"),
    .notSaved = Msg("Die Datei konnte nicht gespeichert werden:"),
    .added = Msg("Einstellungen auf dem Arbeitsblatt:"),
    .paperTitle = Msg("Arbeitsblatt: Röntgenspektren"),
    .studentLine = Msg("Name: ______________________   Klasse: ________   Datum: ____________"),
    .link = Msg("Link:"),
    .diagramAlt = Msg("Diagramm der Einstellung"),
    .qrAlt = Msg("QR-Code mit dem Link zur Einstellung"),
    .untitled = Msg("Einstellung"),
    .full = Msg("Das Arbeitsblatt ist voll: erst eine Einstellung entfernen."),
    .tooLong = Msg("Überschrift oder Aufgabe ist zu lang."),
    .badAddress = Msg("Die Adresse muss mit http:// oder https:// beginnen, z. B. "
                      "https://schule.example/velmora.html"),
};

// Adds an entry at the end; refused where the worksheet is full, a text is
// too long, or the state text does not read (the refusal in `language`).
// The state is kept as PrintStateText writes it.
Result<void> AddToWorksheet(Worksheet& worksheet, WorksheetEntry entry, Language language);

// Removes the entry at `index` (nothing where there is none).
void RemoveFromWorksheet(Worksheet& worksheet, std::size_t index);

// Removes every entry; the school page's address stays.
void ClearWorksheet(Worksheet& worksheet);

// Whether the view asks for the school page's address: the desktop (no
// address of its own, `pageAddress` empty) and a page opened from a file.
// A page from a web server, also from localhost, links to its own address.
bool AsksForSchoolAddress(std::string_view pageAddress);

// The address typed in, trimmed, without a fragment; refused unless it
// begins with http:// or https:// and has a host.
Result<std::string> CheckSchoolAddress(std::string_view typed, Language language);

// ADDRESS#STATE, the address without any fragment of its own; the address
// alone for the start state (the empty text).
std::string WorksheetLink(std::string_view address, std::string_view state);

// The serialised form, and the worksheet read back from it.
std::string WorksheetText(const Worksheet& worksheet);
Result<Worksheet> ParseWorksheetText(std::string_view text, Language language);

// The worksheet on paper in `language`, every link to `address` (the
// page's own or the worksheet's school address): the title and a line for
// the student's name, then for each entry on a page of its own its title,
// its diagram drawn at 2x (without the station's marks), its task, its link
// as text and as a QR code kWorksheetQrMm square, and kWorksheetAnswerLines
// ruled lines for the answer.
inline constexpr double kWorksheetQrMm = 40;
inline constexpr double kWorksheetDiagramMm = 140;
inline constexpr int kWorksheetAnswerLines = 7;
Document WorksheetDocument(const Worksheet& worksheet, std::string_view address, Language language);

}  // namespace velmora::paper
