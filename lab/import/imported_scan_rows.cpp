/*
 * Turns an imported scan into the rows and settings record the evaluations take. Settings without
 * which no evaluation can run are checked first, so the later code may dereference them. The
 * measured values are then copied unrounded, while the Scan beside them gets whole grid units,
 * each clamped to its range.
 */
#include "lab/import/imported_scan_rows.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/control_state.h"
#include "lab/import/import_texts.h"

namespace velmora {
namespace {

// Scales to grid units, rounds, then clamps while still a double, so the cast to int cannot
// overflow. 35.04 kV at 10 units per kV gives 350.4, hence 350.
int Nearest(double value, int unitsPerOne, int least, int most) {
  const double units = std::nearbyint(value * unitsPerOne);
  return static_cast<int>(std::clamp(units, static_cast<double>(least), static_cast<double>(most)));
}

}  // namespace

Result<ScanRows> RowsOfImportedScan(const ImportedScan& imported, std::string_view name, Language language) {
  using Rows = Result<ScanRows>;
  using Name = texts::ImportSettingName;
  const bool angleScan = imported.kind == ScanKind::Angle;
  if (!imported.anode.value) return Rows::Failure(texts::SettingUnknown(name, Name::Anode, language));
  if (!imported.crystal.value) return Rows::Failure(texts::SettingUnknown(name, Name::Crystal, language));
  if (angleScan && !imported.voltageKv.value) {
    return Rows::Failure(texts::SettingUnknown(name, Name::Voltage, language));
  }
  if (!angleScan && !imported.angleDegrees.value) {
    return Rows::Failure(texts::SettingUnknown(name, Name::Angle, language));
  }
  assert(!imported.rows.empty() && imported.gateS.value && "a scan with rows and its gate");

  ScanRows rows;
  rows.measured = true;
  rows.absorber = imported.absorber;
  Scan& scan = rows.scan;
  scan.state.anode = *imported.anode.value;
  scan.state.crystal = *imported.crystal.value;
  // A voltage scan has no single voltage. Its rows rise in x, so the last one holds the highest.
  const double topVoltage = angleScan ? *imported.voltageKv.value : imported.rows.back().x;
  scan.state.voltagePosition = Nearest(topVoltage, 10, kVoltagePositionMin, kVoltagePositionMax);
  // An unknown current does not refuse the scan: 1 mA stands in, 50 units before clamping.
  scan.state.currentPosition =
      Nearest(imported.currentMa.value.value_or(1.0), 50, kCurrentPositionMin, kCurrentPositionMax);
  scan.settings.kind = imported.kind;
  const int unitsPerOne = angleScan ? 100 : 10;
  const int n = static_cast<int>(imported.rows.size());
  const double first = imported.rows.front().x, last = imported.rows.back().x;
  scan.firstUnits = Nearest(first, unitsPerOne, 0, 1'000'000);
  // The mean spacing: 71 rows from 3 to 10 degrees give 7 / 70 = 0.1, so 10 units. A single row
  // has no spacing and takes 1, which also avoids dividing by zero.
  scan.stepUnits = n > 1 ? std::max(1, Nearest((last - first) / (n - 1), unitsPerOne, 1, 1'000'000)) : 1;
  scan.rows = n;
  scan.gateTenths = Nearest(*imported.gateS.value, 10, kGateTimeMinTenths, kGateTimeMaxTenths);
  scan.settings.from = first;
  scan.settings.to = last;
  scan.settings.step = scan.stepUnits / static_cast<double>(unitsPerOne);
  scan.settings.gateTimeS = *imported.gateS.value;
  if (!angleScan) {
    scan.angleHundredths = Nearest(*imported.angleDegrees.value, 100, kScanAngleMinHundredths, kScanAngleMaxHundredths);
    scan.settings.angleDegrees = scan.angleHundredths / 100.0;
  }
  rows.rows.reserve(imported.rows.size());
  for (const ImportedRow& row : imported.rows) rows.rows.push_back({row.x, row.counts, row.gateS});
  return Rows::Success(std::move(rows));
}

}  // namespace velmora
