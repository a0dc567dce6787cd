#pragma once
// The values the window's choices can take: the anodes, crystals, axis
// modes, curve choices and filter foils. What they are called, in which
// order they are listed and which one the window starts with is the
// description of the settings (control_settings.h).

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

}  // namespace velmora
