#include "engine/anode_table.h"

#include "base/extended_math.h"
#include "base/numerics.h"

namespace velmora {
namespace {

// Angle for lines an anode does not have: beyond the 36.95 degrees where every
// angle sweep starts, so the peak they feed stays far below one pixel.
constexpr double kNoLineDegrees = 90;
// Copper's third-order slots: 90 degrees expressed in the radian-to-degree
// factor once more; equally out of reach.
constexpr double kCopperNoThirdOrder = 5156.620156177409;
// Energy slot of the L lines for anodes without them; never read.
constexpr double kNoLineKev = 90;

constexpr Extended kHalfHcOverE = 6.19921e-7L;  // hc/2e in V m; why so rounded: numerics.h
constexpr Extended kDegreesPerRadian = 57.29577951308232L;

double BraggAngleDegrees(int order, double latticeSpacingMetres, double energyEv) {
  const Extended sine = (order * kHalfHcOverE) / (static_cast<Extended>(latticeSpacingMetres) * energyEv);
  return static_cast<double>(AsinExtended(sine) * kDegreesPerRadian);
}

AnodeRecord CommonFields(const AnodeData& data) {
  AnodeRecord r;
  r.zFactor = data.ZFactor();
  r.lineFactor = data.lineFactor;
  r.kBetaRatio = data.kBetaRatio;
  r.excitationVoltage = data.kExcitationV;
  return r;
}

}  // namespace

Crystal CrystalInUse(Crystal chosen, AxisMode axis) { return axis == AxisMode::Angle ? chosen : Crystal::LiF; }

double LatticeSpacingMetres(Crystal chosen, AxisMode axis) {
  return CrystalDataOf(CrystalInUse(chosen, axis)).latticeSpacingM;
}

AnodeTable LoadAngleLineTable(double d) {
  AnodeTable table{};
  for (const AnodeData& data : kAnodeData) {
    AnodeRecord r = CommonFields(data);
    const double ka = data.kAlphaEv;
    const double kb = data.kBetaEv;
    r.kAlphaFirst = BraggAngleDegrees(1, d, ka);
    r.kBetaFirst = BraggAngleDegrees(1, d, kb);
    r.kAlphaSecond = BraggAngleDegrees(2, d, ka);
    r.kBetaSecond = BraggAngleDegrees(2, d, kb);
    const Anode anode = data.anode;
    // Iron and copper lines have no third order on these crystals (the
    // sine would exceed 1 on LiF): fixed out-of-range angles instead.
    if (anode == Anode::Iron) {
      r.kAlphaThird = r.kBetaThird = kNoLineDegrees;
    } else if (anode == Anode::Copper) {
      r.kAlphaThird = r.kBetaThird = kCopperNoThirdOrder;
    } else {
      r.kAlphaThird = BraggAngleDegrees(3, d, ka);
      r.kBetaThird = BraggAngleDegrees(3, d, kb);
    }
    if (data.HasLLines()) {
      r.lAlpha = BraggAngleDegrees(1, d, data.lLinesAngle.alphaEv);
      r.lBeta1 = BraggAngleDegrees(1, d, data.lLinesAngle.beta1Ev);
      r.lBeta2 = BraggAngleDegrees(1, d, data.lLinesAngle.beta2Ev);
    } else {
      r.lAlpha = r.lBeta1 = r.lBeta2 = kNoLineDegrees;
    }
    table[static_cast<int>(anode)] = r;
  }
  return table;
}

AnodeTable LoadEnergyLineTable() {
  AnodeTable table{};
  for (const AnodeData& data : kAnodeData) {
    AnodeRecord r = CommonFields(data);
    r.kAlphaFirst = static_cast<double>(static_cast<Extended>(data.kAlphaEv) / 1000.0L);
    r.kBetaFirst = static_cast<double>(static_cast<Extended>(data.kBetaEv) / 1000.0L);
    if (data.HasLLines()) {
      r.lAlpha = static_cast<double>(static_cast<Extended>(data.lLinesEnergy.alphaEv) / 1000.0L);
      r.lBeta1 = static_cast<double>(static_cast<Extended>(data.lLinesEnergy.beta1Ev) / 1000.0L);
      r.lBeta2 = static_cast<double>(static_cast<Extended>(data.lLinesEnergy.beta2Ev) / 1000.0L);
    } else {
      r.lAlpha = r.lBeta1 = r.lBeta2 = kNoLineKev;
    }
    table[static_cast<int>(data.anode)] = r;
  }
  return table;
}

}  // namespace velmora
