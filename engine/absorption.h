#pragma once
// Transmission of the two absorbers in the beam: the tube's fixed aluminium
// pre-filtering (anode and exit window) and the filter foil. Both follow the
// attenuation law
//   T = exp(-(mu/rho)(lambda) x rho x t)
// with a regression model of the mass attenuation coefficient mu/rho in m^2/kg,
// the density rho in kg/m^3 and the thickness t in metres. Each foil's
// density, thickness step and model are its record's (material_data.h).

#include <string>

#include "base/numerics.h"
#include "engine/control_state.h"

namespace velmora {

// The filter foil as the filter panel sets it.
struct Foil {
  FilterMaterial material = FilterMaterial::Aluminium;
  int thicknessPosition = 5;        // slider position, 0..500
  bool times10 = false;             // "X10"
  bool plusTwoMmAluminium = false;  // "+ 2mm Alu", applies to the copper foil only

  friend bool operator==(const Foil&, const Foil&) = default;
};

Foil FoilOf(const ControlState& state);

// Density in kg/m^3 and thickness per slider position in metres of a material.
double DensityKgPerM3(FilterMaterial material);
double ThicknessStepMetres(FilterMaterial material);

// Foil thickness in metres: (slider position x 10 with "X10") x step.
double FoilThicknessMetres(const Foil& foil);

// Foil thickness in millimetres as the thickness box shows it, e.g. "0.05"
// for aluminium at position 5 (with ',' as separator: "0,05").
std::string FoilThicknessText(const Foil& foil, char decimalSeparator);

// Mass attenuation coefficients in m^2/kg for a wavelength in metres.
Extended AluminiumAttenuation(Extended wavelengthM);
Extended BerylliumAttenuation(Extended wavelengthM);
Extended FoilAttenuation(FilterMaterial material, double wavelengthM);

// Transmission of the tube's aluminium pre-filtering at a wavelength in pm:
// 0.1 mm with the tungsten anode, else 0.05 mm.
double WindowTransmission(double wavelengthPm, bool tungstenAnode);

// Transmission of the filter foil at a wavelength in pm, including the fixed
// 2 mm of aluminium that "+ 2mm Alu" adds to a copper foil.
double FilterTransmission(double wavelengthPm, const Foil& foil);

}  // namespace velmora
