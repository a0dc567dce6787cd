#pragma once
// The settings of a counting scan, as on the real apparatus: the goniometer
// steps the crystal (and the counter with it, at twice the angle) through
// the angles, or the crystal stands still and the tube voltage, the tube
// current or the foil thickness is stepped; at each step the counter counts
// for the gate time.
//
// ScanSettings holds what a user asks for, in the units he types; CheckScan
// turns it, with the state of the apparatus at the start of the scan, into
// a Scan on the integer grids of the controls, or refuses it with one line
// that says which setting and why.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "engine/control_state.h"
#include "engine/tube_current.h"
#include "text/language.h"

namespace velmora {

enum class ScanKind {
  Angle,      // the Bragg angle, crystal and counter coupled
  Voltage,    // the anode voltage at a fixed angle (the isochromat)
  Current,    // the tube current at a fixed angle
  Thickness,  // the foil thickness at a fixed angle (the absorption law)
};

struct ScanSettings {
  ScanKind kind = ScanKind::Angle;
  // The range of the scanned quantity in degrees, kV, mA or mm: from `from`
  // to `to` in steps of `step`, both ends included.
  double from = 3;
  double to = 22;
  double step = 0.2;
  double angleDegrees = 0;  // where the crystal stands in voltage, current and thickness scans
  double gateTimeS = 5;     // counting time per step
  bool deadTime = false;    // the counter loses counts after each one (kDeadTimeS)
  std::uint32_t seed = 0;   // chooses the counts' random draws

  friend bool operator==(const ScanSettings&, const ScanSettings&) = default;
};

// The angles the goniometer reaches: those of the angle sweep, from its
// first step at 36.95 degrees down to its lowest, 0.85 degrees (KBr at
// 120 kV). In hundredths of a degree.
inline constexpr int kScanAngleMinHundredths = 85;
inline constexpr int kScanAngleMaxHundredths = 3695;
// Gate time from 0.1 s to 1000 s in tenths of a second.
inline constexpr int kGateTimeMinTenths = 1;
inline constexpr int kGateTimeMaxTenths = 10000;
inline constexpr int kMostScanRows = 20000;

// The foil thickness in foil steps (0.01 mm for beryllium and aluminium,
// 0.001 mm for the others): up to 500 steps by the slider, beyond that up
// to 5000 in tens ("X10").
inline constexpr int kMostFoilSteps = 10 * kThicknessPositionMax;

// A checked scan, every value on its grid.
struct Scan {
  // The apparatus at the start of the scan: anode, crystal, voltage,
  // current and filter. Controls that play no part in counting (axis,
  // curve choice, energy scale) are at their start values, and the foil
  // thickness is in its plain form ("X10" only beyond 500 steps).
  ControlState state;
  ScanSettings settings;  // the values exactly as their grid units give them
  // The scanned quantity in units of its control's grid: hundredths of a
  // degree, voltage slider positions (0.1 kV), current slider positions
  // (0.02 mA) or foil steps.
  int firstUnits = 0;
  int stepUnits = 1;
  int rows = 1;
  int angleHundredths = 0;  // of voltage, current and thickness scans
  int gateTenths = 50;

  // Row i of 0 .. rows - 1.
  int RowUnits(int i) const;
  double RowValue(int i) const;         // degrees, kV, mA or mm
  int RowAngleHundredths(int i) const;  // where the crystal stands
  ControlState RowState(int i) const;   // the apparatus, the scanned control set
  double GateTimeS() const;

  friend bool operator==(const Scan&, const Scan&) = default;
};

// The grid of a quantity: grid units per unit of the quantity (100 per
// degree, 10 per kV, 50 per mA, 100 or 1000 per mm, 10 per second) and the
// decimals that show every grid value exactly.
struct ScanQuantityGrid {
  int unitsPerOne;
  int decimals;

  // The value of `units` with the grid's decimals, e.g. 2200 hundredths of
  // a degree as "22,00" or "22.00".
  std::string Text(long long units, char decimalSeparator) const;
  // The grid units a text names ("22,00", "22,0" or "22"), if it names a
  // grid value.
  std::optional<long long> UnitsOf(std::string_view text, char decimalSeparator) const;
};
// The scanned quantity's grid. The foil's depends on its material: steps
// of 0.01 mm for beryllium and aluminium, 0.001 mm for the others.
constexpr ScanQuantityGrid GridOf(ScanKind kind, FilterMaterial material) {
  switch (kind) {
    case ScanKind::Angle: return {100, 2};
    case ScanKind::Voltage: return {10, 1};
    case ScanKind::Current: return {kCurrentPositionsPerMilliampere, 2};
    case ScanKind::Thickness: break;
  }
  const int decimals = FoilStepDecimals(material);
  int unitsPerMillimetre = 1;
  for (int i = 0; i < decimals; ++i) unitsPerMillimetre *= 10;
  return {unitsPerMillimetre, decimals};
}
inline constexpr ScanQuantityGrid kGateTimeGrid{10, 1};

// The foil thickness of a state in foil steps, and the state with the foil
// as the window sets it for `steps` foil steps (0 .. kMostFoilSteps, beyond
// 500 a multiple of 10).
int FoilStepsOf(const ControlState& state);
ControlState WithFoilSteps(ControlState state, int steps);

// The scan, or one line that names the setting and says why it cannot be
// measured: German for the window and the page, English for the export
// tool.
Result<Scan> CheckScan(const ControlState& state, const ScanSettings& settings, Language language = Language::German);

}  // namespace velmora
