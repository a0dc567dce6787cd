#pragma once
// The two loaders that put the anodes' characteristic lines
// (material_data.h) into the form a sweep needs: Bragg angles in degrees
// for the angle sweep, photon energies in keV for the energy sweep; and the
// crystal a sweep uses.

#include <array>
#include <cassert>

#include "engine/control_state.h"
#include "engine/material_data.h"

namespace velmora {

struct AnodeRecord {
  double zFactor = 0;            // atomic number / 10: weight of the bremsstrahlung
  double lineFactor = 0;         // weight of the characteristic lines
  double kBetaRatio = 0;         // intensity of K-beta relative to K-alpha
  double excitationVoltage = 0;  // tube voltage in volts at which the K lines begin
  // Line positions: Bragg angles in degrees (angle table) or energies in keV
  // (energy table, which fills only the first-order K lines and the L lines).
  double kAlphaFirst = 0;
  double kBetaFirst = 0;
  double kAlphaSecond = 0;
  double kBetaSecond = 0;
  double kAlphaThird = 0;
  double kBetaThird = 0;
  double lAlpha = 0;  // tungsten L-alpha
  double lBeta1 = 0;  // tungsten L-beta1
  double lBeta2 = 0;  // tungsten L-beta2
};

// Records 1..kAnodeCount by anode (index 0 unused), so that
// table[static_cast<int>(anode)] is the record of that anode.
using AnodeTable = std::array<AnodeRecord, kAnodeCount + 1>;

// A copy, so that it may be taken from a table returned by a loader.
inline AnodeRecord RecordOf(const AnodeTable& table, Anode anode) {
  assert(static_cast<int>(anode) >= 1 && static_cast<int>(anode) < static_cast<int>(table.size()) &&
         "an anode of the table");
  return table[static_cast<int>(anode)];
}

// The crystal whose spacing a sweep uses: the chosen one on the angle axis;
// LiF on the wavelength and energy axes, whose diagrams do not depend on the
// crystal.
Crystal CrystalInUse(Crystal chosen, AxisMode axis);

// Lattice plane spacing d in metres of the crystal in use.
double LatticeSpacingMetres(Crystal chosen, AxisMode axis);

// Every line as a Bragg angle in degrees for the lattice spacing d (metres):
//   angle = arcsin(n x 6.19921e-7 V m / (d x E)) in degrees,
// with 6.19921e-7 V m = hc/2e and E in eV, n the diffraction order. Slots for
// which an anode has no line hold a fixed angle beyond the sweep's range.
AnodeTable LoadAngleLineTable(double latticeSpacingMetres);

// The first-order K lines and the tungsten L lines as energies in keV.
// The higher-order slots are not used on the energy axis and stay 0.
AnodeTable LoadEnergyLineTable();

}  // namespace velmora
