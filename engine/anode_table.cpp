#include "engine/anode_table.h"

#include "engine/extended_math.h"
#include "engine/numerics.h"

namespace velmora {
namespace {

struct AnodeData {
  double zFactor, lineFactor, kBetaRatio, excitationVoltage;
  double kAlphaEv, kBetaEv;
};

// Indexed like the anode table (0 unused).
constexpr std::array<AnodeData, 7> kAnodes = {{
    {},
    {2.6, 3.0, 0.135, 7111, 6404, 7058},       // iron
    {2.9, 3.0, 0.135, 8980, 8048, 8905},       // copper
    {4.2, 3.0, 0.197, 20000, 17479, 19608},    // molybdenum
    {4.5, 3.0, 0.21, 23220, 20216, 22723},     // rhodium
    {4.7, 3.0, 0.21, 25516, 22163.67, 24943},  // silver
    {7.4, 3.0, 0.27, 69525, 59318, 67244},     // tungsten
}};

// Tungsten L lines in eV. The two tables hold slightly different values: the
// angle table places the lines by 8335, 9672 and 9962 eV, the energy table by
// 8396, 9671 and 9819 eV.
constexpr double kTungstenLAngleEv[3] = {8335, 9672, 9962};
constexpr double kTungstenLEnergyEv[3] = {8396, 9671, 9819};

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

AnodeRecord CommonFields(int index) {
  AnodeRecord r;
  r.zFactor = kAnodes[index].zFactor;
  r.lineFactor = kAnodes[index].lineFactor;
  r.kBetaRatio = kAnodes[index].kBetaRatio;
  r.excitationVoltage = kAnodes[index].excitationVoltage;
  return r;
}

}  // namespace

Crystal CrystalInUse(Crystal chosen, AxisMode axis) { return axis == AxisMode::Angle ? chosen : Crystal::LiF; }

double LatticeSpacingMetres(Crystal chosen, AxisMode axis) {
  switch (CrystalInUse(chosen, axis)) {
    case Crystal::LiF: return 2.014e-10;
    case Crystal::NaCl: return 2.825e-10;
    case Crystal::KBr: return 3.29e-10;
  }
  return 2.014e-10;
}

AnodeTable LoadAngleLineTable(double d) {
  AnodeTable table{};
  for (int i = 1; i <= 6; ++i) {
    AnodeRecord r = CommonFields(i);
    const double ka = kAnodes[i].kAlphaEv;
    const double kb = kAnodes[i].kBetaEv;
    r.kAlphaFirst = BraggAngleDegrees(1, d, ka);
    r.kBetaFirst = BraggAngleDegrees(1, d, kb);
    r.kAlphaSecond = BraggAngleDegrees(2, d, ka);
    r.kBetaSecond = BraggAngleDegrees(2, d, kb);
    const auto anode = static_cast<Anode>(i);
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
    if (anode == Anode::Tungsten) {
      r.lAlpha = BraggAngleDegrees(1, d, kTungstenLAngleEv[0]);
      r.lBeta1 = BraggAngleDegrees(1, d, kTungstenLAngleEv[1]);
      r.lBeta2 = BraggAngleDegrees(1, d, kTungstenLAngleEv[2]);
    } else {
      r.lAlpha = r.lBeta1 = r.lBeta2 = kNoLineDegrees;
    }
    table[i] = r;
  }
  return table;
}

AnodeTable LoadEnergyLineTable() {
  AnodeTable table{};
  for (int i = 1; i <= 6; ++i) {
    AnodeRecord r = CommonFields(i);
    r.kAlphaFirst = static_cast<double>(static_cast<Extended>(kAnodes[i].kAlphaEv) / 1000.0L);
    r.kBetaFirst = static_cast<double>(static_cast<Extended>(kAnodes[i].kBetaEv) / 1000.0L);
    if (static_cast<Anode>(i) == Anode::Tungsten) {
      r.lAlpha = static_cast<double>(static_cast<Extended>(kTungstenLEnergyEv[0]) / 1000.0L);
      r.lBeta1 = static_cast<double>(static_cast<Extended>(kTungstenLEnergyEv[1]) / 1000.0L);
      r.lBeta2 = static_cast<double>(static_cast<Extended>(kTungstenLEnergyEv[2]) / 1000.0L);
    } else {
      r.lAlpha = r.lBeta1 = r.lBeta2 = kNoLineKev;
    }
    table[i] = r;
  }
  return table;
}

}  // namespace velmora
