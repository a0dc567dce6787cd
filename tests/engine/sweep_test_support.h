#pragma once
// Helpers for reading sweep results in tests.

#include <cmath>

#include "engine/absorption.h"
#include "engine/sweep_result.h"

namespace velmora::test {

// The step whose axis value lies nearest to `axisValue`.
inline int NearestStep(const SweepResult& r, double axisValue) {
  int best = 1;
  for (int k = 1; k < r.pointCount; ++k) {
    if (std::fabs(r.steps[k].axisValue - axisValue) < std::fabs(r.steps[best].axisValue - axisValue)) best = k;
  }
  return best;
}

// The step with the largest spectrum value among those drawn in columns
// [fromX, toX].
inline int HighestStepBetween(const SweepResult& r, int fromX, int toX) {
  int best = 0;
  for (int k = 1; k < r.pointCount; ++k) {
    const int x = r.spectrumCurve[k].x;
    if (x >= fromX && x <= toX && (best == 0 || r.steps[k].spectrum > r.steps[best].spectrum)) best = k;
  }
  return best;
}

// Kramers' continuum alone behind the tube window at step k, with Z/10 =
// zFactor: on the angle axis with the second and third diffraction order.
inline double ContinuumAlone(const SweepResult& r, int k, double zFactor, bool tungsten) {
  const double l = r.steps[k].wavelengthPm;
  double sum;
  if (r.axis == AxisMode::Energy) {
    sum = (r.tubeVoltageV / 1000 / r.steps[k].axisValue - 1) * zFactor * 35;
  } else {
    const double c = r.cutoffWavelengthPm;
    auto kramers = [&](double lambda, double weight) {
      return lambda < c && weight != 1 ? 0.0 : (lambda - c) * weight * zFactor * 200000 / (lambda * lambda * c);
    };
    sum = kramers(l, 1);
    if (r.axis == AxisMode::Angle) sum += kramers(l / 2, 0.16) + kramers(l / 3, 0.032);
  }
  return WindowTransmission(l, tungsten) * sum;
}

// The spectrum over the continuum alone at the step nearest to a line
// (given in the axis unit): 1 where the line is absent, clearly above 1
// where it shows.
inline double LineExcess(const SweepResult& r, double linePosition, double zFactor, bool tungsten) {
  const int k = NearestStep(r, linePosition);
  return r.steps[k].spectrum / ContinuumAlone(r, k, zFactor, tungsten);
}

}  // namespace velmora::test
