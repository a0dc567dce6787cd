#pragma once
// The numbers of one diagram as a CSV file for a spreadsheet in a language:
// what the diagram's "Messwerte speichern …" writes (German), and
// velmora-export with --csv-format (its plain table, without --csv-format,
// is engine/csv_table.h's). Laid out in the language's dialect
// (text/csv_dialect.h): UTF-8 with a byte-order mark (so that spreadsheet
// programs read "Molybdän" right), German with semicolons and decimal
// commas, English with commas and points. Like every record Velmora writes for a spreadsheet, such a file
// starts with a line that names its kind and version, then one line per
// setting (its name, its value; the tube current in mA; the last one the
// state text, which reopens the state), an empty line, the header of the
// columns and one row per step of the sweep; each line ends in "\n".
//
// The numbers are those a reader reads, not the doubles of the sweep (the
// export tool's plain table keeps those): the axis value with the decimals
// of the sweep's step (two for degrees and picometres, one for keV), the
// wavelength with two, the spectrum, the transmission and the spectrum
// behind the foil with six significant digits.
//
//   Velmora-Messwerte;Version 2
//   Anode;Kupfer (Z=29)
//   ...
//   Röhrenstrom (mA);0,62
//   ...
//   Einstellung;anode=Cu&voltage=30
//
//   Schritt;Bragg-Winkel (Grad);Wellenlänge (pm);...
//   1;36,95;242,13;8,22992;...

#include <string>

#include "engine/control_state.h"
#include "engine/sweep_result.h"
#include "text/language.h"

namespace velmora {

// `result` is the sweep of `state` (ComputeSpectrum).
std::string NumbersCsv(const ControlState& state, const SweepResult& result, Language language);

}  // namespace velmora
