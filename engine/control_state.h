#pragma once
// The inputs of one recompute: everything the spectrum engine and the
// diagram renderer read from the window's controls. A sweep takes a copy of
// this snapshot; nothing changes the controls while a sweep runs, so the
// result is the same as reading the controls directly.

namespace velmora {

// Anode material; the numeric value is the index into the anode table (1..6).
enum class Anode { Iron = 1, Copper = 2, Molybdenum = 3, Rhodium = 4, Silver = 5, Tungsten = 6 };

// Analysing crystal of the Bragg spectrometer.
enum class Crystal { LiF, NaCl, KBr };

// Quantity on the x axis of the diagram.
enum class AxisMode { Angle, Wavelength, Energy };

// Which curves are drawn while the filter is switched on.
enum class CurveChoice {
  Spectrum,           // "Spektrum": the filtered spectrum
  FilterCurve,        // "Filterkurve ": the foil's transmission
  FilterAndSpectrum,  // "Filterkurve und Spektrum"
  CompareSpectra,     // "Spektren (Vergleich) "
};

// Filter foil material, in the order of the filter panel from top to bottom.
// clang-format off
enum class FilterMaterial {
  Beryllium, Aluminium, Nickel, Copper, Zirconium, Molybdenum, Rhodium, Palladium, Gadolinium
};
// clang-format on

// Slider ranges of the window; the engine relies on them (no divisor is zero,
// no sweep overruns its point arrays).
inline constexpr int kVoltagePositionMin = 100;   // x 100 V = 10 kV
inline constexpr int kVoltagePositionMax = 1200;  // x 100 V = 120 kV
inline constexpr int kCurrentPositionMin = 1;
inline constexpr int kCurrentPositionMax = 500;
inline constexpr int kThicknessPositionMin = 0;
inline constexpr int kThicknessPositionMax = 500;

struct ControlState {
  Anode anode = Anode::Molybdenum;
  Crystal crystal = Crystal::LiF;
  AxisMode axis = AxisMode::Angle;
  CurveChoice curves = CurveChoice::Spectrum;
  bool filterOn = false;  // "Filter anwenden"
  FilterMaterial material = FilterMaterial::Aluminium;
  int thicknessPosition = 5;        // foil slider, 0..500
  bool thicknessTimes10 = false;    // "X10"
  bool plusTwoMmAluminium = false;  // "+ 2mm Alu", copper foil only
  int voltagePosition = 350;        // anode voltage slider, in units of 100 V
  int currentPosition = 31;         // tube current slider, 1..500
  int energyScale = 1;              // 1 or 2, stretches the energy axis

  friend bool operator==(const ControlState&, const ControlState&) = default;
};

}  // namespace velmora
