#pragma once
// A scan measured on a real apparatus, from one series of a file read by
// file_recognition.h (or two halves of one scan joined), with the
// settings the file does not state given by the user. As the counter
// counted it: each row's x, its count N and its gate time dt.
//
//   - 2β becomes β = 2β / 2 (crystal and counter coupled, as the
//     recognition says it assumes), a falling x is reversed;
//   - a rate R becomes N = R dt, made whole where it lies within 1e-6 of
//     a whole number (0.4666666667 in 120 s is 56 counts) and kept as
//     written otherwise (a CSV's rates rounded to three digits); counts
//     per gate stay as written (27,5) with R = N / dt;
//   - a setting the user gives wins over the file's, and the scan says so
//     in its description; one neither states is unknown;
//   - without a gate time there are no honest uncertainties (sigma =
//     sqrt(N) / dt): such a scan is refused.
//
//   Result<ImportedFile> file = RecogniseFiles(files, language);
//   ImportChoices choices;  choices.anode = Anode::Molybdenum;  ...
//   Result<ImportedScan> scan = ImportScan(file.Value(), choices, language);

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "engine/control_values.h"
#include "lab/absorber.h"
#include "lab/import/imported_file.h"
#include "lab/scan_settings.h"
#include "text/language.h"

namespace velmora {

enum class SettingSource {
  Unknown,  // neither the file nor the user states it
  File,
  User,
};

// A setting with where it came from; where the user changed what the file
// states, the file's value beside it.
template <typename T>
struct ImportedSetting {
  std::optional<T> value;
  SettingSource source = SettingSource::Unknown;
  std::optional<T> fileValue;  // the file's, where the user gave another

  friend bool operator==(const ImportedSetting&, const ImportedSetting&) = default;
};

struct ImportedRow {
  double x = 0;       // β in degrees, or the tube voltage in kV
  double counts = 0;  // N, whole where the counter's count could be told
  double gateS = 0;   // dt

  friend bool operator==(const ImportedRow&, const ImportedRow&) = default;
};

struct ImportedScan {
  ScanKind kind = ScanKind::Angle;  // Angle, or Voltage at a fixed angle
  std::vector<ImportedRow> rows;    // x rising
  std::string sourceFile;           // the values' file, as the record names it
  std::string date;                 // the file's or the user's; may be empty
  ImportedSetting<Anode> anode;
  ImportedSetting<Crystal> crystal;
  ImportedSetting<double> voltageKv;     // of an angle scan
  ImportedSetting<double> currentMa;     //
  ImportedSetting<double> gateS;         // every row's
  ImportedSetting<double> angleDegrees;  // of a voltage scan: where the crystal stands
  std::optional<Absorber> absorber;      // the user's; none for the open beam

  friend bool operator==(const ImportedScan&, const ImportedScan&) = default;
};

// What the user chooses and gives.
struct ImportChoices {
  // The series, from 0: one, or two halves of one scan to join (equal
  // settings, x not overlapping). Empty: the first.
  std::vector<int> series{};
  std::optional<ImportedX> x{};  // where the file's x is not the one meant
  std::optional<Anode> anode{};
  std::optional<Crystal> crystal{};
  std::optional<double> voltageKv{};
  std::optional<double> currentMa{};
  std::optional<double> gateS{};
  std::optional<double> angleDegrees{};
  std::optional<Absorber> absorber{};
  std::optional<std::string> date{};  // passes IsRecordDate
};

// The settings' ranges: the model's voltages (its grid of 0.1 kV), the
// goniometer's angles (grid 0.01 degrees), currents up to 10 mA, gates up
// to 10 000 s; crystal angles between 0 and 80 degrees.
inline constexpr double kMostImportCurrentMa = 10;
inline constexpr double kMostImportGateS = 10000;
inline constexpr double kMostImportAngleDegrees = 80;

// The scan, or one line naming the file (and the line) and why it cannot
// be made: a series out of range, halves that overlap or differ, no gate
// time, a setting outside its range, an absorber edge the table lacks.
Result<ImportedScan> ImportScan(const ImportedFile& file, const ImportChoices& choices, Language language);

// The scan's description for the station's list and details: measured,
// the file, each setting and where it came from, e.g.
//   gemessen, aus LiF.txt: Anode Mo (angegeben), Kristall LiF (angegeben),
//   Anodenspannung 35 kV (aus der Datei), Röhrenstrom unbekannt, Torzeit
//   10 s (angegeben statt 5 s aus der Datei)
std::string ImportedScanDescription(const ImportedScan& scan, Language language);

}  // namespace velmora
