#pragma once
// What was recognised in a file, one line each, for the import's preview
// and the command line: the layout; each series with its rows, x and y
// with their units; the settings the file states for the series chosen;
// the settings still missing, given what the user has chosen. E.g.
//   LiF.txt: Messprotokollseite (LiF.htm) mit den Werten ihrer .txt
//   Reihe 1 „Zählrate [1/s]“: 96 Zeilen, x: Kristallwinkel β (°) von 3 bis 22, y: Zählrate (1/s)
//   Aus der Datei: Anodenspannung 35 kV, Röhrenstrom 1 mA, Torzeit 5 s, Datum 2016-12-20 15:25
//   Fehlt: Anode, Kristall
// A counter's angle is said to be taken as coupled (β = 2β/2), so that a
// file of a counter swept at a fixed crystal shows its wrong coupling in
// the preview; columns whose meaning is assumed say so.

#include <string>
#include <vector>

#include "lab/import/imported_file.h"
#include "lab/import/imported_scan.h"
#include "text/language.h"

namespace velmora {

std::vector<std::string> RecognitionLines(const ImportedFile& file, const ImportChoices& choices, Language language);

}  // namespace velmora
