// For no state of the controls is any value infinite or NaN, every sweep
// stays within its arrays and below the x axis row, and the diagram drawn
// from it touches no pixel outside the bitmap.
//
// One test per anode and axis setting, so that CTest can spread them over
// its jobs; each runs every sweep of its share once and draws the result
// with every filter switch and curve choice.
#include <gtest/gtest.h>

#include <cfenv>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "engine/spectrum.h"
#include "render/axis_background.h"
#include "render/curve_tracing.h"
#include "render/diagram.h"
#include "tests/robustness/bordered_diagram.h"
#include "tests/robustness/state_space.h"

namespace velmora {
namespace {

using test::AxisSetting;
using test::BorderedDiagram;
using test::DrawingSetting;

std::string Describe(const ControlState& s) {
  std::ostringstream text;
  text << "anode " << static_cast<int>(s.anode) << ", crystal " << static_cast<int>(s.crystal) << ", axis "
       << static_cast<int>(s.axis) << " scale " << s.energyScale << ", material " << static_cast<int>(s.material)
       << (s.thicknessTimes10 ? " X10" : "") << (s.plusTwoMmAluminium ? " +2mm Al" : "") << ", sliders "
       << s.voltagePosition << "/" << s.currentPosition << "/" << s.thicknessPosition << ", filter "
       << (s.filterOn ? "on" : "off") << ", curves " << static_cast<int>(s.curves);
  return text.str();
}

void ExpectSweepWithinBounds(const ControlState& s, const SweepResult& r) {
  SCOPED_TRACE(Describe(s));
  ASSERT_GE(r.pointCount, 2);
  ASSERT_LE(r.pointCount, kCurveCapacity + 1);
  if (s.axis == AxisMode::Energy) {
    ASSERT_EQ(r.pointCount, 601);
  }
  for (double value : {r.zoomFactor, r.tubeVoltageV, r.cutoffWavelengthPm}) ASSERT_TRUE(std::isfinite(value));
  for (int k = 1; k < r.pointCount; ++k) {
    const StepValues& v = r.steps[k];
    for (double value : {v.axisValue, v.wavelengthPm, v.spectrum, v.transmission, v.filtered}) {
      ASSERT_TRUE(std::isfinite(value)) << "step " << k;
    }
    ASSERT_GT(v.wavelengthPm, 0.0);
    ASSERT_GE(v.transmission, 0.0);
    ASSERT_LE(v.transmission, 1.0);
    for (const CurvePoints* curve : {&r.spectrumCurve, &r.filterCurve, &r.filteredCurve}) {
      ASSERT_LE((*curve)[k].y, 490) << "step " << k;
    }
  }
  ASSERT_FALSE(r.voltageText.empty());
  ASSERT_FALSE(r.thicknessText.empty());
}

// What a drawing is made of: the axis mode and energy scale (the
// background), the point count, the filter switch and curve choice, and the
// curves these select (as TraceSelectedCurves documents). Many states of
// the controls give the same drawing (with the filter off, say, the foil
// does not matter); it is checked once. Equal keys stand for equal drawings
// up to a 64-bit hash collision, which among the few thousand drawings of a
// test is far less likely than any fault it could hide.
std::size_t DrawingKey(const SweepResult& r, const DrawingSetting& d) {
  std::string bytes;
  const auto append = [&bytes](const void* data, std::size_t size) {
    bytes.append(static_cast<const char*>(data), size);
  };
  const int header[] = {static_cast<int>(r.axis), r.energyScale, r.pointCount, d.filterOn ? 1 : 0,
                        d.filterOn ? static_cast<int>(d.curves) : -1};
  append(header, sizeof header);
  const auto appendCurve = [&](const CurvePoints& curve) {
    append(&curve[1], sizeof(PlotPoint) * static_cast<std::size_t>(r.pointCount - 1));
  };
  if (!d.filterOn) {
    appendCurve(r.spectrumCurve);
  } else {
    switch (d.curves) {
      case CurveChoice::Spectrum: appendCurve(r.filteredCurve); break;
      case CurveChoice::FilterCurve: appendCurve(r.filterCurve); break;
      case CurveChoice::FilterAndSpectrum:
        appendCurve(r.spectrumCurve);
        appendCurve(r.filterCurve);
        break;
      case CurveChoice::CompareSpectra:
        appendCurve(r.spectrumCurve);
        appendCurve(r.filteredCurve);
        break;
    }
  }
  return std::hash<std::string_view>{}(bytes);
}

class EveryState : public ::testing::TestWithParam<std::tuple<Anode, AxisSetting>> {};

TEST_P(EveryState, SweepsStayInTheirBoundsAndDiagramsInsideTheBitmap) {
  const auto [anode, axis] = GetParam();
  DiagramBitmap background;
  DrawAxisBackground(background, axis.axis, axis.energyScale);
  DiagramBitmap diagram;
  BorderedDiagram bordered;
  const std::vector<DrawingSetting> settings = test::AllDrawingSettings();
  std::unordered_set<std::size_t> drawn;
  long sweeps = 0;
  bool someCurveLeftTheBitmap = false;
  // No invalid operation, division by zero or overflow anywhere; results
  // too small for a double are a normal outcome (underflow, inexact).
  std::feclearexcept(FE_ALL_EXCEPT);

  test::ForEachSweepState(anode, axis, [&](const ControlState& state) {
    if (HasFatalFailure()) return;
    const SweepResult result = ComputeSpectrum(state, ',');
    ++sweeps;
    ExpectSweepWithinBounds(state, result);
    if (HasFatalFailure()) return;

    for (const DrawingSetting& setting : settings) {
      if (!drawn.insert(DrawingKey(result, setting)).second) continue;
      ControlState shown = state;
      shown.filterOn = setting.filterOn;
      shown.curves = setting.curves;
      ComposeDiagram(shown, result, diagram);
      bordered.Reset(background);
      TraceSelectedCurves(bordered.Surface(), result, setting.filterOn, setting.curves);
      int x = 0, y = 0;
      ASSERT_TRUE(bordered.DiagramEquals(diagram, x, y))
          << Describe(shown) << ": the bitmap differs from the unbounded drawing first at (" << x << ", " << y << ")";
      if (!someCurveLeftTheBitmap) someCurveLeftTheBitmap = bordered.FrameTouched();
    }
  });

  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
  EXPECT_GT(sweeps, 0);
  // Without curves that leave the bitmap the comparison above proves
  // little; tall peaks and the stretched energy axis must give some.
  EXPECT_TRUE(someCurveLeftTheBitmap);
}

std::string AnodeName(Anode anode) {
  switch (anode) {
    case Anode::Iron: return "Iron";
    case Anode::Copper: return "Copper";
    case Anode::Molybdenum: return "Molybdenum";
    case Anode::Rhodium: return "Rhodium";
    case Anode::Silver: return "Silver";
    case Anode::Tungsten: return "Tungsten";
  }
  return "Anode";
}

std::string AxisName(AxisSetting axis) {
  switch (axis.axis) {
    case AxisMode::Angle: return "Angle";
    case AxisMode::Wavelength: return "Wavelength";
    case AxisMode::Energy: return "EnergyScale" + std::to_string(axis.energyScale);
  }
  return "Axis";
}

INSTANTIATE_TEST_SUITE_P(AnodesAndAxes, EveryState,
                         ::testing::Combine(::testing::ValuesIn(test::kAnodes),
                                            ::testing::ValuesIn(test::kAxisSettings)),
                         [](const auto& info) {
                           return AnodeName(std::get<0>(info.param)) + "_" + AxisName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace velmora
