/*
 * Turns line or edge energies of several elements into a Rydberg energy and a screening constant.
 * EvaluateMoseley linearises each energy with the series' factor, hands the rows to FitLine and
 * derives both results, with propagated uncertainties, from the slope and intercept.
 */
#include "lab/moseley.h"

#include <cassert>
#include <vector>

#include "base/extended_math.h"
#include "lab/physical_constants.h"

namespace velmora {

double MoseleyFactor(MoseleySeries series) {
  switch (series) {
    case MoseleySeries::KAlpha: return static_cast<double>(Extended(3) / 4);
    case MoseleySeries::KBeta: return static_cast<double>(Extended(8) / 9);
    case MoseleySeries::KEdge: return 1;
    case MoseleySeries::L3Edge: return static_cast<double>(Extended(1) / 4);
  }
  return 1;
}

Fitted<Moseley> EvaluateMoseley(std::span<const MoseleyPoint> points, MoseleySeries series) {
  const Extended f = MoseleyFactor(series);
  std::vector<ValueRow> rows;
  rows.reserve(points.size());
  for (const MoseleyPoint& point : points) {
    assert(point.energyEv.value > 0 && point.energyEv.sigma > 0 && "an energy with its uncertainty");
    // With f = 1, an energy of 10000 ± 10 eV becomes the ordinate 100 with sigma 10 / (2 · 100) =
    // 0.05.
    const Extended root = SqrtExtended(point.energyEv.value / f);
    const Extended sigma = point.energyEv.sigma / (2 * SqrtExtended(f * point.energyEv.value));
    rows.push_back({static_cast<double>(point.atomicNumber), static_cast<double>(root), static_cast<double>(sigma)});
  }
  const Fitted<LineFit> fitted = FitLine(rows);
  if (!fitted) return Fitted<Moseley>::Failure(fitted.Problem());
  const LineFit& line = fitted.Value();
  const Extended a = line.slope, b = line.intercept;
  const Extended varA = Extended(line.slopeSigma) * line.slopeSigma;
  const Extended varB = Extended(line.interceptSigma) * line.interceptSigma;
  Moseley result;
  result.series = series;
  result.line = line;
  // Squaring drops the slope's sign, so the absolute value below keeps the uncertainty from
  // turning negative. A slope of 3.7 ± 0.01 gives 13.69 ± 0.074.
  const Extended rydberg = a * a;
  result.rydbergEv = {static_cast<double>(rydberg), static_cast<double>(2 * (a > 0 ? a : -a) * line.slopeSigma)};
  const Extended screening = -b / a;
  // Slope and intercept come from the same rows and are correlated. With positive atomic numbers
  // their covariance is negative, so for a negative intercept the last term lowers the variance;
  // without it the uncertainty would come out too large.
  const Extended varScreening = b * b * varA / (a * a * a * a) + varB / (a * a) - 2 * b * line.covariance / (a * a * a);
  result.screening = {static_cast<double>(screening), static_cast<double>(SqrtExtended(varScreening))};
  result.relativeDeviation = static_cast<double>((rydberg - kRydbergEnergyEv) / kRydbergEnergyEv);
  return Fitted<Moseley>::Success(result);
}

}  // namespace velmora
