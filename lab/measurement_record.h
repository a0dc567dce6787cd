#pragma once
// The measurement record: one scan as a CSV file for a spreadsheet, German
// (semicolons, decimal commas) or English (commas, points), UTF-8 with a
// byte-order mark. Its first line names the format and its version; then
// one line per setting (name, value), a blank line, the table's header and
// one row per step: x, N, dt, R = N / dt, sigma = sqrt(N) / dt. For example
// (German):
//
//   Velmora Messprotokoll;Version 1
//   Anode;Mo
//   Kristall;LiF
//   Anodenspannung (kV);35,0
//   Röhrenstrom (mA);1,00
//   Filter anwenden;nein
//   Folie;Al
//   Dicke der Folie (mm);0,05
//   + 2mm Alu;nein
//   Messung;Winkel
//   Bragg-Winkel (°);
//   von (°);3,00
//   bis (°);22,00
//   Schrittweite (°);0,20
//   Torzeit Δt (s);5,0
//   Totzeit τ (µs);0
//   Startwert;1
//   Datum;2025-03-14
//
//   Bragg-Winkel β (°);N;Δt (s);R (1/s);σ (1/s)
//   3,00;1;5,0;0,2;0,2
//   ...
//   10,20;8804;5,0;1760,8;18,76592656918384
//   ...
//
// The crystal angle is given for voltage, current and thickness scans and
// left empty for angle scans. x and dt are written with the decimals of
// their grids, R and sigma as the shortest texts that read back to the
// same doubles, so a record reads back to exactly what was written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "lab/counting_model.h"
#include "lab/scan_settings.h"
#include "text/csv_dialect.h"

namespace velmora {

inline constexpr int kRecordFormatVersion = 1;

struct MeasurementRecord {
  Scan scan;
  std::string date;               // as given; CheckRecordDate says which texts a record holds
  std::vector<MeasuredRow> rows;  // scan.rows of them, x as the scan's rows
  Language language = Language::German;

  friend bool operator==(const MeasurementRecord&, const MeasurementRecord&) = default;
};

// R = N / dt and sigma = sqrt(N) / dt in counts per second, for a gate
// time of gateTenths / 10 seconds.
double CountRatePerS(std::int64_t counts, int gateTenths);
double CountRateErrorPerS(std::int64_t counts, int gateTenths);

// A date (or any note of when) fits a record in both languages: at most 64
// bytes, no separator (; or ,), no quote and no control character.
bool IsRecordDate(std::string_view date);

// The file's text. The record's rows are its scan's (same count, same x)
// and its date passes IsRecordDate.
std::string WriteMeasurementRecord(const MeasurementRecord& record);

// A record in either language, or one line in `language` naming the file
// and why the text is no record: anything but what WriteMeasurementRecord writes is
// refused, except that the byte-order mark may be missing, lines may end
// in CR LF, numbers on a grid may drop trailing zeros ("3" for "3,00"), the
// last line break may be missing and blank lines may follow the table.
Result<MeasurementRecord> ReadMeasurementRecord(std::string_view text, std::string_view fileName,
                                                Language language = Language::German);

}  // namespace velmora
