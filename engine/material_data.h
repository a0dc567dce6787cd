#pragma once
// The physics data of the anodes, the filter foils and the analysing
// crystals, each material in one record: what the sweeps compute with,
// what the evaluations of measured scans compare against, what the data
// overlay's table lists, and the symbols the state text, the export tool
// and the measurement records name them by. Everything else reads them from
// here (anode_table, absorption, control_settings.h, the record, the
// evaluations, the data table of form/overlay_pages.cpp).
//
// The numbers are the ones the results have always been computed with: the
// diagrams are compared pixel for pixel with reviewed images, and a
// changed bit in one of them can move a point by a row (numerics.h).

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/control_values.h"

namespace velmora {

// Tungsten's three L lines, in eV: L-alpha, L-beta1, L-beta2.
struct LLineEnergies {
  double alphaEv = 0;
  double beta1Ev = 0;
  double beta2Ev = 0;
};

struct AnodeData {
  Anode anode;
  std::string_view symbol;      // "Fe": the state text's, the export tool's and the records' word
  std::string_view germanName;  // "Eisen"
  int atomicNumber;
  double lineFactor;  // weight of the characteristic lines
  double kBetaRatio;  // intensity of K-beta relative to K-alpha
  // The K shell's ionisation energy, in eV: the tube voltage in volts from
  // which on the K lines appear.
  double kExcitationV;
  double kAlphaEv;  // photon energies of the K lines
  double kBetaEv;
  // Tungsten's L lines (the other anodes' lines lie below the tube window's
  // reach and are not drawn): from the L shell's ionisation at
  // lExcitationV, 0 for none. The two sweeps have always placed them by
  // slightly different energies, and both sets stay: the angle sweep's
  // (also the data overlay's) and the energy sweep's.
  double lExcitationV = 0;
  LLineEnergies lLinesAngle{};
  LLineEnergies lLinesEnergy{};

  // The weight of the bremsstrahlung, Z / 10: the same double as the
  // decimal literal (2.6 for iron), the quotient being correctly rounded.
  constexpr double ZFactor() const { return atomicNumber / 10.0; }
  constexpr bool HasLLines() const { return lExcitationV > 0; }
};

// clang-format off
inline constexpr std::array kAnodeData = {
    AnodeData{Anode::Iron, "Fe", "Eisen", 26, 3.0, 0.135, 7111, 6404, 7058},
    AnodeData{Anode::Copper, "Cu", "Kupfer", 29, 3.0, 0.135, 8980, 8048, 8905},
    AnodeData{Anode::Molybdenum, "Mo", "Molybdän", 42, 3.0, 0.197, 20000, 17479, 19608},
    AnodeData{Anode::Rhodium, "Rh", "Rhodium", 45, 3.0, 0.21, 23220, 20216, 22723},
    AnodeData{Anode::Silver, "Ag", "Silber", 47, 3.0, 0.21, 25516, 22163.67, 24943},
    AnodeData{Anode::Tungsten, "W", "Wolfram", 74, 3.0, 0.27, 69525, 59318, 67244,
              10875, {8335, 9672, 9962}, {8396, 9671, 9819}},
};
// clang-format on

inline constexpr int kAnodeCount = static_cast<int>(kAnodeData.size());

// The anodes are numbered 1 .. kAnodeCount (control_values.h), in the
// records' order.
constexpr const AnodeData& AnodeDataOf(Anode anode) {
  return kAnodeData[static_cast<std::size_t>(static_cast<int>(anode) - 1)];
}

// How a foil's mass attenuation coefficient mu/rho is modelled
// (absorption.h): by a polynomial in the wavelength (beryllium, aluminium),
// or by power laws mu/rho = C lambda^n, one per range between absorption
// edges.
enum class AttenuationModel { BerylliumPolynomial, AluminiumPolynomial, PowerLaws };

// mu/rho = c lambda^n in m^2/kg (lambda in metres) from `fromM` up to the
// previous piece's `fromM`.
struct PowerLawPiece {
  double fromM = 0;
  double c = 0;
  double n = 0;
};

inline constexpr std::size_t kMostPowerLawPieces = 5;

struct FoilData {
  FilterMaterial material;
  std::string_view symbol;      // "Ni"
  std::string_view germanName;  // "Nickel"
  int atomicNumber;
  double densityKgPerM3;
  // One step of the thickness slider is 10^-thicknessStepDecimals mm.
  int thicknessStepDecimals;
  AttenuationModel model;
  // The power laws from long wavelengths to short; the first whose fromM
  // the wavelength reaches applies, so a boundary belongs to the longer
  // side. The boundaries are the absorption edges, the last (shortest) one
  // the K edge; the last piece starts at 0.
  std::array<PowerLawPiece, kMostPowerLawPieces> pieces{};
  // The edges as the data overlay's table lists them, in keV, 0 for none:
  // rounded values from the tables, which differ from the model's edges by
  // up to 0.3 % (copper's 8,99 keV against the model's 8.979 keV at
  // 138.079 pm; gadolinium's L2 edge at 7,94 keV against the model's range
  // boundary at 156 pm, 7.95 keV).
  double tableKEdgeKev = 0;
  double tableL1EdgeKev = 0;
  double tableL2EdgeKev = 0;
  double tableL3EdgeKev = 0;

  // The K edge of the model, in metres: its shortest power-law boundary; 0
  // for the polynomial models, which have none.
  constexpr double KEdgeWavelengthM() const {
    double edge = 0;
    for (const PowerLawPiece& piece : pieces) {
      if (piece.fromM > 0) edge = piece.fromM;
    }
    return edge;
  }
};

// clang-format off
inline constexpr std::array kFoilData = {
    FoilData{FilterMaterial::Beryllium, "Be", "Beryllium", 4, 1848, 2, AttenuationModel::BerylliumPolynomial},
    FoilData{FilterMaterial::Aluminium, "Al", "Aluminium", 13, 2710, 2, AttenuationModel::AluminiumPolynomial},
    FoilData{FilterMaterial::Nickel, "Ni", "Nickel", 28, 8910, 3, AttenuationModel::PowerLaws,
             {{{1.4879e-10, 7.6e26, 2.6681}, {0, 1.3627e28, 2.7076}}}, 8.33},
    FoilData{FilterMaterial::Copper, "Cu", "Kupfer", 29, 8960, 3, AttenuationModel::PowerLaws,
             {{{1.38079e-10, 6.8785e26, 2.6616}, {0, 1.33242e28, 2.7045}}}, 8.99},
    FoilData{FilterMaterial::Zirconium, "Zr", "Zirkonium", 40, 6490, 3, AttenuationModel::PowerLaws,
             {{{6.88893e-11, 2e27, 2.6715}, {0, 2e28, 2.6873}}}, 18},
    FoilData{FilterMaterial::Molybdenum, "Mo", "Molybdän", 42, 10280, 3, AttenuationModel::PowerLaws,
             {{{6.19935e-11, 1.95e27, 2.662}, {0, 1.76e28, 2.6779}}}, 20},
    FoilData{FilterMaterial::Rhodium, "Rh", "Rhodium", 45, 12380, 3, AttenuationModel::PowerLaws,
             {{{5.339566e-11, 3e27, 2.6717}, {0, 1.94e28, 2.6748}}}, 23.3},
    FoilData{FilterMaterial::Palladium, "Pd", "Palladium", 46, 11990, 3, AttenuationModel::PowerLaws,
             {{{5.09168e-11, 3e27, 2.6677}, {0, 1.81e28, 2.6707}}}, 24.4},
    // One range between each two of the L3, L2, L1 and K edges.
    FoilData{FilterMaterial::Gadolinium, "Gd", "Gadolinium", 64, 7886, 3, AttenuationModel::PowerLaws,
             {{{1.71e-10, 7.801e25, 2.533},     // longer than the L3 edge
               {1.56e-10, 3.4591e26, 2.555},    // between L2 and L3
               {1.48e-10, 4.688e25, 2.453},     // between L1 and L2
               {2.47e-11, 3.231e27, 2.633},     // between K and L1
               {0, 5.403e27, 2.589}}},          // shorter than the K edge
             50.3, 8.39, 7.94, 7.25},
};
// clang-format on

inline constexpr int kFoilCount = static_cast<int>(kFoilData.size());

constexpr const FoilData& FoilDataOf(FilterMaterial material) { return kFoilData[static_cast<std::size_t>(material)]; }

struct CrystalData {
  Crystal crystal;
  std::string_view name;  // "LiF"
  double latticeSpacingM;
};

inline constexpr std::array kCrystalData = {
    CrystalData{Crystal::LiF, "LiF", 2.014e-10},
    CrystalData{Crystal::NaCl, "NaCl", 2.825e-10},
    CrystalData{Crystal::KBr, "KBr", 3.29e-10},
};

constexpr const CrystalData& CrystalDataOf(Crystal crystal) { return kCrystalData[static_cast<std::size_t>(crystal)]; }

// Each record stands at the place of its material.
constexpr bool MaterialRecordsFollowTheirOrder() {
  for (std::size_t i = 0; i < kAnodeData.size(); ++i) {
    if (static_cast<std::size_t>(kAnodeData[i].anode) != i + 1) return false;
  }
  for (std::size_t i = 0; i < kFoilData.size(); ++i) {
    if (static_cast<std::size_t>(kFoilData[i].material) != i) return false;
  }
  for (std::size_t i = 0; i < kCrystalData.size(); ++i) {
    if (static_cast<std::size_t>(kCrystalData[i].crystal) != i) return false;
  }
  return true;
}
static_assert(MaterialRecordsFollowTheirOrder(), "the material records must follow the order of their enumerators");

}  // namespace velmora
