#pragma once
// The texts of the page's papers (web/page/print_view.js): the print view's
// bar and the dialog that asks for the report's names, class and date (the
// worksheet's dialogs take the core's texts, paper/worksheet.h). The desktop
// has its own dialogs for the same papers; where a text says the same, it is
// the same entry of the catalogue.

#include <array>
#include <string_view>
#include <utility>

#include "text/text_catalogue.h"

namespace velmora::web {

// By the name the page's script looks them up under.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kPaperTexts = {{
    {"printView", Msg("Druckansicht")},
    {"print", Msg("Drucken …")},
    {"close", Msg("Schließen")},
    {"cancel", Msg("Abbrechen")},
    {"printHint", Msg("„Drucken …“ öffnet den Druckdialog des Browsers, dort auch „Als PDF speichern“.")},
    // The report's head.
    {"reportTitle", Msg("Protokoll drucken")},
    {"names", Msg("Namen")},
    {"group", Msg("Klasse oder Gruppe")},
    {"date", Msg("Datum")},
    {"reportNote", Msg("Namen, Klasse und Datum bleiben in diesem Browser auf diesem Rechner, bei den gespeicherten "
                       "Messungen, und kommen in keinen Link und kein Messprotokoll; „Alle löschen“ löscht sie mit.")},
    {"showReport", Msg("Protokoll zeigen")},
    // The worksheet where the browser keeps nothing (storage off or full).
    {"worksheetNotKept", Msg("Der Browser speichert nichts: das Arbeitsblatt gilt nur, bis die Seite geschlossen "
                             "wird.")},
}};

}  // namespace velmora::web
