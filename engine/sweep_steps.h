#pragma once
// What the two sweeps share: their set-up from the controls and the storing
// of one step into the three curves.

#include <array>
#include <cassert>

#include "base/extended_math.h"
#include "base/numerics.h"
#include "engine/absorption.h"
#include "engine/anode_table.h"
#include "engine/sweep_result.h"
#include "engine/tube_current.h"
#include "text/number_text.h"

namespace velmora::detail {

// The tube current in mA, which zooms the diagram along the y axis: the
// current slider's position / 50 (engine/tube_current.h).
inline double ZoomFactorOf(const ControlState& state) {
  return static_cast<double>(static_cast<Extended>(state.currentPosition) /
                             static_cast<Extended>(kCurrentPositionsPerMilliampere));
}

// The anode voltage in volts: the voltage slider's position x 100 V.
inline double TubeVoltageOf(const ControlState& state) { return static_cast<double>(state.voltagePosition * 100); }

// Starts a result: zoom factor, tube voltage and the two box texts.
inline SweepResult BeginSweep(const ControlState& state, char decimalSeparator) {
  SweepResult r;
  r.axis = state.axis;
  r.energyScale = state.energyScale;
  r.zoomFactor = ZoomFactorOf(state);
  r.tubeVoltageV = TubeVoltageOf(state);
  r.voltageText = FormatGeneral(static_cast<Extended>(r.tubeVoltageV) / 1000.0L, decimalSeparator);
  r.thicknessText = FoilThicknessText(FoilOf(state), decimalSeparator);
  return r;
}

// Strength of characteristic lines above their threshold voltage:
//   S = (U - U_threshold)^1.5 x 0.00012 x lineFactor, and 0 at or below it.
inline double LineStrength(double tubeVoltageV, double thresholdV, double lineFactor) {
  if (tubeVoltageV < thresholdV) return 0.0;
  return static_cast<double>(PowThreeHalves(tubeVoltageV - thresholdV) * 0.00012L * lineFactor);
}

// A characteristic line of strength S x weight at `linePosition`, seen at
// `position` (both in degrees or both in keV): the profile
//   weight x S / (1 + widthFactor x (position - linePosition)^2)^2
// is the full height at the line and half of it at an offset of
// sqrt((sqrt(2) - 1) / widthFactor).
// The profile's two factors, for a sweep that keeps one of them: the
// denominator p^2 depends on the positions alone, the numerator weight x S on
// the tube voltage alone. Formed in this order, they give the same bits as
// LineContribution.
inline Extended LineDenominator(double position, double linePosition, Extended widthFactor) {
  const Extended offset = static_cast<Extended>(position) - linePosition;
  const Extended p = 1.0L + widthFactor * offset * offset;
  return p * p;
}
inline Extended LineNumerator(Extended weight, double strength) { return weight * strength; }
inline double LineFromFactors(Extended numerator, Extended denominator) {
  return static_cast<double>(numerator / denominator);
}

inline double LineContribution(Extended weight, double strength, double position, double linePosition,
                               Extended widthFactor) {
  return LineFromFactors(LineNumerator(weight, strength), LineDenominator(position, linePosition, widthFactor));
}

// The filter curve shows the transmission times 500.
inline double FilterCurveValue(double transmission) {
  return static_cast<double>(static_cast<Extended>(transmission) * 500.0L);
}

// The filter foil's transmission at one step, and its filter curve value.
struct FilterStep {
  double transmission;
  double curveValue;
};

// The foil's transmission at the steps of a sweep whose wavelengths are
// fixed (the steps of one crystal, or the energy steps), which depends on
// the foil alone: a dragged voltage or current slider reuses it. Kept for
// the last steps and foil of the calling thread, and filled step by step as
// far as sweeps have gone; the values are FilterTransmission's, bit for bit.
// No memory is taken: the array is the thread's own.
class FoilSteps {
 public:
  // Makes the steps those of `steps` (any number that names a set of
  // wavelengths) and the foil.
  void Use(int steps, const Foil& foil) {
    if (filled_ > 0 && steps_ == steps && foil_ == foil) return;
    steps_ = steps;
    foil_ = foil;
    filled_ = 0;
  }
  // The values at step k of wavelength `wavelengthPm`; steps are asked for
  // in order from 1.
  const FilterStep& At(int k, double wavelengthPm) {
    assert(k >= 1 && k <= filled_ + 1 && k <= kCurveCapacity && "steps asked for in order");
    if (k > filled_) {
      const double transmission = FilterTransmission(wavelengthPm, foil_);
      values_[k] = {transmission, FilterCurveValue(transmission)};
      filled_ = k;
    }
    return values_[k];
  }

 private:
  int steps_ = 0;
  Foil foil_;
  int filled_ = 0;
  std::array<FilterStep, kCurveCapacity + 1> values_{};
};

// Stores step k at pixel column plotX. The values are rounded to doubles
// before they are mapped to rows. `filterCurveValue` is
// FilterCurveValue(transmission), which a sweep may keep from an earlier one.
inline void StoreStep(SweepResult& r, int k, std::int32_t plotX, double axisValue, double wavelengthPm, double spectrum,
                      double transmission, double filterCurveValue, double filtered) {
  assert(k >= 1 && k <= kCurveCapacity && "step within the curve capacity");
  r.filteredCurve[k] = {plotX, PlotRow(filtered, r.zoomFactor)};
  r.spectrumCurve[k] = {plotX, PlotRow(spectrum, r.zoomFactor)};
  r.filterCurve[k] = {plotX, PlotRow(filterCurveValue, r.zoomFactor)};
  r.steps[k] = {axisValue, wavelengthPm, spectrum, transmission, filtered};
}

}  // namespace velmora::detail
