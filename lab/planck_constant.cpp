/*
 * Reduces each kind of measurement to hc/e in pm V, as a fitted slope or as onset times
 * wavelength, then converts it to h through one shared helper.
 */
#include "lab/planck_constant.h"

#include <cassert>
#include <vector>

#include "lab/physical_constants.h"

namespace velmora {
namespace {

// h in J s from hc/e in pm V, with its uncertainty.
PlanckResult PlanckFromHcOverE(Extended hcOverEPmV, Extended sigmaPmV) {
  // The 1e-12 takes pm to m: the factor is about 5.344e-40, so 1239842 pm V gives 6.626e-34 J s.
  const Extended perPmV = kElementaryChargeC * 1e-12L / kSpeedOfLightMPerS;
  const Extended h = hcOverEPmV * perPmV;
  return {{static_cast<double>(h), static_cast<double>(sigmaPmV * perPmV)},
          static_cast<double>((h - kPlanckConstantJs) / kPlanckConstantJs)};
}

}  // namespace

Fitted<DuaneHunt> EvaluateDuaneHunt(std::span<const LimitPoint> limits) {
  std::vector<ValueRow> rows;
  rows.reserve(limits.size());
  for (const LimitPoint& limit : limits) {
    assert(limit.voltageV > 0 && "a positive tube voltage");
    // The voltage enters as exact; only the wavelength carries a sigma into the fit.
    rows.push_back(
        {static_cast<double>(1 / Extended(limit.voltageV)), limit.wavelengthPm.value, limit.wavelengthPm.sigma});
  }
  const Fitted<LineFit> line = FitLine(rows);
  if (!line) return Fitted<DuaneHunt>::Failure(line.Problem());
  DuaneHunt result;
  result.line = line.Value();
  // The intercept stays in the line and does not enter h.
  result.planck = PlanckFromHcOverE(result.line.slope, result.line.slopeSigma);
  return Fitted<DuaneHunt>::Success(result);
}

Isochromat EvaluateIsochromat(Measured onsetV, double wavelengthPm) {
  assert(onsetV.value > 0 && wavelengthPm > 0 && "a positive onset and wavelength");
  Isochromat result;
  result.onsetV = onsetV;
  result.wavelengthPm = wavelengthPm;
  // For example, 20000 +- 100 V at 62 pm gives 1240000 +- 6200 pm V.
  result.planck = PlanckFromHcOverE(Extended(onsetV.value) * wavelengthPm, Extended(onsetV.sigma) * wavelengthPm);
  return result;
}

}  // namespace velmora
