// The characteristic lines appear only above their excitation voltage, on
// every axis: the line strength grows as (U - U_threshold)^1.5, so at the
// threshold itself it is still 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anode_table.h"
#include "engine/spectrum.h"
#include "sweep_test_support.h"

namespace velmora {
namespace {

using test::LineExcess;

// Where an anode's lines lie in the unit of an axis, and its Z/10.
struct LinePositions {
  std::vector<double> kLines;  // first-order K-alpha, K-beta
  std::vector<double> lLines;  // tungsten L-alpha, L-beta1, L-beta2
  double zFactor;
};

LinePositions LinesOn(AxisMode axis, Anode anode) {
  if (axis == AxisMode::Energy) {
    const AnodeRecord r = RecordOf(LoadEnergyLineTable(), anode);
    return {{r.kAlphaFirst, r.kBetaFirst}, {r.lAlpha, r.lBeta1, r.lBeta2}, r.zFactor};
  }
  const double d = LatticeSpacingMetres(Crystal::LiF, axis);
  const AnodeRecord r = RecordOf(LoadAngleLineTable(d), anode);
  LinePositions p{{r.kAlphaFirst, r.kBetaFirst}, {r.lAlpha, r.lBeta1, r.lBeta2}, r.zFactor};
  if (axis == AxisMode::Wavelength) {
    // The first-order wavelength 2 d sin(angle), in pm.
    for (std::vector<double>* lines : {&p.kLines, &p.lLines}) {
      for (double& line : *lines) line = 2 * d * std::sin(line * M_PI / 180) * 1e12;
    }
  }
  return p;
}

TEST(CharacteristicLines, NeedTheirThresholdOnEveryAxis) {
  struct Case {
    const char* what;
    Anode anode;
    int voltagePosition;
    bool kLines;
    bool lLines;
  };
  const Case cases[] = {
      {"Mo, 10 kV: no K lines", Anode::Molybdenum, 100, false, false},
      {"Mo, exactly 20 kV: strength 0", Anode::Molybdenum, 200, false, false},
      {"Mo, 20.1 kV", Anode::Molybdenum, 201, true, false},
      {"Mo, 35 kV", Anode::Molybdenum, 350, true, false},
      {"W, 10 kV: neither K nor L lines", Anode::Tungsten, 100, false, false},
      {"W, 11 kV: the L lines but no K lines", Anode::Tungsten, 110, false, true},
      {"W, 120 kV: both", Anode::Tungsten, 1200, true, true},
  };
  struct Axis {
    AxisMode mode;
    const char* name;
  };
  for (const auto& [axis, axisName] :
       {Axis{AxisMode::Angle, "angle"}, Axis{AxisMode::Wavelength, "wavelength"}, Axis{AxisMode::Energy, "energy"}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", " + axisName + " axis");
      ControlState s;
      s.axis = axis;
      s.anode = c.anode;
      s.voltagePosition = c.voltagePosition;
      const SweepResult r = ComputeSpectrum(s);
      const LinePositions lines = LinesOn(axis, c.anode);
      const bool tungsten = c.anode == Anode::Tungsten;
      for (double line : lines.kLines) {
        if (c.kLines)
          EXPECT_GT(LineExcess(r, line, lines.zFactor, tungsten), 1.003);
        else
          EXPECT_NEAR(LineExcess(r, line, lines.zFactor, tungsten), 1.0, 1e-4);
      }
      if (!tungsten) continue;
      for (double line : lines.lLines) {
        if (c.lLines)
          EXPECT_GT(LineExcess(r, line, lines.zFactor, tungsten), 1.003);
        else
          EXPECT_NEAR(LineExcess(r, line, lines.zFactor, tungsten), 1.0, 1e-4);
      }
    }
  }
}

}  // namespace
}  // namespace velmora
