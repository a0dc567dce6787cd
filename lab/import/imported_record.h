#pragma once
// Version 2 of the measurement record (measurement_record.h): a scan
// measured on a real apparatus and imported from its file, for the station
// to keep and for --evaluate to read. Like version 1 a CSV for a
// spreadsheet, German (semicolons, decimal commas) or English, UTF-8 with
// a byte-order mark; each setting with where it came from (Datei /
// Benutzer / unbekannt; file / user / unknown) and, where the user changed
// what the file states, the file's value after it; each row with its own
// gate time, and N as counted (or as the file's rate times the gate, where
// that is no whole number). For example (German):
//
//   Velmora Messprotokoll;Version 2
//   Herkunft;gemessen
//   Quelldatei;LiF_K_a.txt
//   Anode;Mo;Benutzer
//   Kristall;LiF;Benutzer
//   Anodenspannung (kV);35;Datei
//   Röhrenstrom (mA);1;Datei
//   Messung;Winkel
//   Bragg-Winkel (°);;unbekannt
//   Torzeit Δt (s);20;Datei
//   Absorber;
//   Datum;2016-12-20 15:45
//
//   Bragg-Winkel β (°);N;Δt (s);R (1/s);σ (1/s)
//   9,7;11905;20;595,25;5,455272678794342
//   ...
//
// The absorber reads "Zn K" or "Hg L3", or nothing for the open beam.
// Numbers are the shortest texts that read back to the same doubles.
// Version 1 stays the simulated scans' record, read and written as before.

#include <string>
#include <string_view>
#include <variant>

#include "base/result.h"
#include "lab/import/imported_scan.h"
#include "lab/measurement_record.h"
#include "text/language.h"

namespace velmora {

inline constexpr int kImportedRecordVersion = 2;

struct ImportedRecord {
  ImportedScan scan;
  Language language = Language::German;  // of the file

  friend bool operator==(const ImportedRecord&, const ImportedRecord&) = default;
};

// R = N / dt and sigma = sqrt(N) / dt, as the record writes them.
double ImportedRatePerS(double counts, double gateS);
double ImportedRateErrorPerS(double counts, double gateS);

// The record's text. The scan is ImportScan's or a record's: rows rising,
// its file's name and date fit a record (no separators).
std::string WriteImportedRecord(const ImportedRecord& record);

// A record of version 1 (a simulated scan) or 2 (a measured one).
using AnyRecord = std::variant<MeasurementRecord, ImportedRecord>;

// Either version, or one line naming the file (and the line) and why the
// text is no record; version 1 as ReadMeasurementRecord reads it.
Result<AnyRecord> ReadAnyRecord(std::string_view text, std::string_view fileName, Language language);

}  // namespace velmora
