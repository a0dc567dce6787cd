// The evaluations on hand-made points whose answer is known.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "lab/attenuation_law.h"
#include "lab/bragg_relation.h"
#include "lab/lattice_spacing.h"
#include "lab/moseley.h"
#include "lab/planck_constant.h"
#include "tests/lab/counting_draws.h"

namespace velmora {
namespace {

// SI, exact: e, c, h; hc/e in pm V follows from them.
constexpr long double kE = 1.602176634e-19L;
constexpr long double kC = 299792458.0L;
constexpr long double kH = 6.62607015e-34L;
constexpr long double kHcOverEPmV = kH * kC / kE * 1e12L;

TEST(BraggRelation, MolybdenumKAlphaOnLiF) {
  // 17479 eV: lambda = 1239841.98 / 17479 = 70.934 pm; on LiF (2d =
  // 402.8 pm) in first order at arcsin(70.934 / 402.8) = 10.143 degrees.
  const double lambda = WavelengthOfEnergyPm(17479);
  EXPECT_NEAR(lambda, static_cast<double>(kHcOverEPmV / 17479), 1e-12);
  EXPECT_NEAR(PhotonEnergyEv(lambda), 17479, 1e-9);
  const double angle = AngleForWavelength(lambda, 201.4, 1);
  EXPECT_NEAR(angle, std::asin(lambda / 402.8) * 180 / M_PI, 1e-12);
  EXPECT_NEAR(angle, 10.143, 0.001);
  EXPECT_NEAR(WavelengthAtAngle(angle, 201.4, 1), lambda, 1e-12);
  // The same wavelength in second order at twice the sine.
  EXPECT_NEAR(std::sin(AngleForWavelength(lambda, 201.4, 2) * M_PI / 180), 2 * lambda / 402.8, 1e-15);
  // sigma_lambda = 2d cos(theta) sigma_theta: 0.01 degrees is 0.0692 pm.
  const Measured withSigma = WavelengthAtAngle(Measured{angle, 0.01}, 201.4, 1);
  EXPECT_NEAR(withSigma.sigma, 402.8 * std::cos(angle * M_PI / 180) * 0.01 * M_PI / 180, 1e-15);
  const Measured energy = PhotonEnergyEv(Measured{lambda, 0.07});
  EXPECT_NEAR(energy.sigma, 17479 * 0.07 / lambda, 1e-9);
}

std::vector<LimitPoint> ExactLimits(long double hcOverEPmV, double offsetPm) {
  std::vector<LimitPoint> limits;
  for (double kilovolts : {20.0, 23.0, 26.0, 29.0, 32.0}) {
    const double volts = kilovolts * 1000;
    limits.push_back({volts, {static_cast<double>(hcOverEPmV / volts) + offsetPm, 0.2}});
  }
  return limits;
}

TEST(DuaneHunt, ExactLimitsGiveHBack) {
  const DuaneHunt result = EvaluateDuaneHunt(ExactLimits(kHcOverEPmV, 0)).Value();
  EXPECT_NEAR(result.planck.planckJs.value / static_cast<double>(kH), 1, 1e-12);
  EXPECT_NEAR(result.planck.relativeDeviation, 0, 1e-12);
  EXPECT_NEAR(result.line.intercept, 0, 1e-7);
  // sigma_h = e sigma_a / c, a in pm V.
  EXPECT_NEAR(result.planck.planckJs.sigma, static_cast<double>(result.line.slopeSigma * 1e-12L * kE / kC), 1e-45);
  EXPECT_EQ(result.line.errorScale, 1);
}

// The model's own hc/e, 1239840 pm V, is its h = 6.62606e-34 J s; a
// constant offset of the limits stays in b and leaves h alone.
TEST(DuaneHunt, ModelsHcOverEAndAnOffsetInTheIntercept) {
  const DuaneHunt result = EvaluateDuaneHunt(ExactLimits(1239840.0L, 0.3)).Value();
  EXPECT_NEAR(result.planck.planckJs.value, static_cast<double>(1239840e-12L * kE / kC), 1e-45);
  EXPECT_NEAR(result.planck.planckJs.value, 6.62606e-34, 0.00001e-34);
  EXPECT_NEAR(result.line.intercept, 0.3, 1e-7);
  EXPECT_NEAR(result.planck.relativeDeviation, -1.6e-6, 0.05e-6);
}

TEST(DuaneHunt, RefusesTooFewOrOneVoltage) {
  const std::vector<LimitPoint> two = {{20000, {62, 0.2}}, {30000, {41, 0.2}}};
  const std::vector<LimitPoint> oneVoltage = {{20000, {62, 0.2}}, {20000, {62.1, 0.2}}, {20000, {61.9, 0.2}}};
  EXPECT_EQ(EvaluateDuaneHunt(two).Problem().problem, FitProblem::TooFewPoints);
  EXPECT_EQ(EvaluateDuaneHunt(oneVoltage).Problem().problem, FitProblem::NoSpread);
}

TEST(Isochromat, OnsetAtAWavelengthGivesH) {
  // U0 = 24797 V at 50 pm: hc/e = 1239850 pm V.
  const Isochromat result = EvaluateIsochromat({24797, 31}, 50);
  const long double h = 24797.0L * 50e-12L * kE / kC;
  EXPECT_NEAR(result.planck.planckJs.value, static_cast<double>(h), 1e-46);
  EXPECT_NEAR(result.planck.planckJs.sigma, static_cast<double>(h * 31 / 24797), 1e-46);
  EXPECT_NEAR(result.planck.relativeDeviation, static_cast<double>(h / kH - 1), 1e-15);
}

struct Element {
  int z;
  double energyEv;
};

std::vector<MoseleyPoint> WithRelativeSigma(const std::vector<Element>& elements, double relative) {
  std::vector<MoseleyPoint> points;
  for (const Element& e : elements) points.push_back({e.z, {e.energyEv, relative * e.energyEv}});
  return points;
}

// E = f R (Z - sigma)^2 exactly gives R and sigma back, for each series'
// factor f.
TEST(Moseley, ExactLawGivesRydbergAndScreeningBack) {
  for (MoseleySeries series : {MoseleySeries::KAlpha, MoseleySeries::KBeta, MoseleySeries::KEdge}) {
    const double f = series == MoseleySeries::KAlpha ? 0.75 : series == MoseleySeries::KBeta ? 8.0 / 9 : 1.0;
    EXPECT_NEAR(MoseleyFactor(series), f, 1e-16);
    std::vector<Element> elements;
    for (int z : {26, 29, 42, 45, 47}) elements.push_back({z, f * 13.6 * (z - 1.2) * (z - 1.2)});
    const Moseley result = EvaluateMoseley(WithRelativeSigma(elements, 0.001), series).Value();
    EXPECT_NEAR(result.rydbergEv.value, 13.6, 1e-9);
    EXPECT_NEAR(result.screening.value, 1.2, 1e-9);
    EXPECT_NEAR(result.relativeDeviation, 13.6 / 13.605693122994 - 1, 1e-12);
  }
}

// With tabulated energies the law shows what it leaves out: K-alpha of Fe,
// Cu, Mo, Rh and Ag give R = 14.3 eV and sigma = 1.6, the K edges of Ni,
// Cu, Zr and Mo R = 12.8 eV and sigma = 2.5, beside 13.6 eV.
TEST(Moseley, TabulatedEnergiesShowTheLawIsApproximate) {
  const Moseley lines =
      EvaluateMoseley(WithRelativeSigma({{26, 6404}, {29, 8048}, {42, 17479}, {45, 20216}, {47, 22163}}, 0.001),
                      MoseleySeries::KAlpha)
          .Value();
  EXPECT_NEAR(lines.rydbergEv.value, 14.3, 0.05);
  EXPECT_NEAR(lines.screening.value, 1.6, 0.05);
  const Moseley edges = EvaluateMoseley(WithRelativeSigma({{28, 8333}, {29, 8979}, {40, 17998}, {42, 20000}}, 0.001),
                                        MoseleySeries::KEdge)
                            .Value();
  EXPECT_NEAR(edges.rydbergEv.value, 12.8, 0.05);
  EXPECT_NEAR(edges.screening.value, 2.5, 0.05);
}

// The uncertainties of R and sigma (R = a^2, sigma = -b/a, with the
// covariance of a and b) against their scatter over noisy energies.
TEST(Moseley, UncertaintiesMatchTheScatter) {
  std::vector<double> rydbergPulls, screeningPulls;
  std::mt19937_64 random(7);
  for (int draw = 0; draw < 400; ++draw) {
    std::vector<MoseleyPoint> points;
    for (int z : {26, 29, 42, 45, 47}) {
      const double e = 0.75 * 13.6 * (z - 1.2) * (z - 1.2);
      const double sigma = 0.002 * e;
      points.push_back({z, {e + sigma * test::Gaussian(random), sigma}});
    }
    const Moseley result = EvaluateMoseley(points, MoseleySeries::KAlpha).Value();
    rydbergPulls.push_back((result.rydbergEv.value - 13.6) / result.rydbergEv.sigma);
    screeningPulls.push_back((result.screening.value - 1.2) / result.screening.sigma);
  }
  // With three degrees of freedom the scaling by max(1, sqrt(chi^2/ndf))
  // widens about half the fits' error bars: the pulls' rms is about 0.9.
  for (const auto& pulls : {rydbergPulls, screeningPulls}) {
    const test::PullSummary s = test::Summarise(pulls);
    EXPECT_NEAR(s.mean, 0, 0.12);
    EXPECT_GT(s.rms, 0.75);
    EXPECT_LT(s.rms, 1.05);
  }
}

// Molybdenum's K-alpha and K-beta in the orders 1 to 3 on LiF.
std::vector<OrderPeak> MolybdenumPeaks(double spacingPm, double angleStep) {
  std::vector<OrderPeak> peaks;
  for (double energy : {17479.0, 19608.0}) {
    const double lambda = WavelengthOfEnergyPm(energy);
    for (int n = 1; n <= 3; ++n) {
      double angle = AngleForWavelength(lambda, spacingPm, n);
      if (angleStep > 0) angle = std::round(angle / angleStep) * angleStep;
      peaks.push_back({n, lambda, {angle, 0.01}});
    }
  }
  return peaks;
}

TEST(LatticeSpacingEvaluation, PeaksInThreeOrdersGiveTheSpacing) {
  const LatticeSpacing exact = EvaluateLatticeSpacing(MolybdenumPeaks(201.4, 0), 201.4).Value();
  EXPECT_NEAR(exact.spacingPm.value, 201.4, 1e-9);
  EXPECT_NEAR(exact.relativeDeviation, 0, 1e-12);
  EXPECT_EQ(exact.degreesOfFreedom, 5);
  // Angles read to 0.01 degrees: d within 0.05 %, with sigma of that order
  // (0.01 degrees at 10 to 30 degrees: 0.1 to 0.03 % of d per peak).
  const LatticeSpacing read = EvaluateLatticeSpacing(MolybdenumPeaks(201.4, 0.01), 201.4).Value();
  EXPECT_NEAR(read.spacingPm.value, 201.4, 0.1);
  EXPECT_GT(read.spacingPm.sigma, 0.01);
  EXPECT_LT(read.spacingPm.sigma, 0.1);
  const std::vector<OrderPeak> one = {{1, 70.9, {10.14, 0.01}}};
  EXPECT_EQ(EvaluateLatticeSpacing(one, 201.4).Problem().problem, FitProblem::TooFewPoints);
}

// Copper of 8960 kg/m^3 with mu/rho = 0.558 m^2/kg: mu = 5000 per metre.
constexpr double kCoefficientPerM = 5000;
double BehindFoil(double thicknessM) { return 200 * std::exp(-kCoefficientPerM * thicknessM) + 0.5; }

TEST(AbsorptionLaw, ThicknessScanGivesTheCoefficient) {
  const std::vector<CountRow> rows = test::ExpectedRows(0, 0.6e-3, 0.05e-3, 5, BehindFoil);
  const AttenuationFit fit = FitAttenuation(rows, 0.5).Value();
  EXPECT_NEAR(fit.coefficientPerM.value, kCoefficientPerM, 1e-6);
  EXPECT_NEAR(fit.unattenuatedRate.value, 200, 1e-9);
  const AbsorptionLaw law = EvaluateAbsorptionLaw(fit, 8960, 71, 0.56);
  EXPECT_NEAR(law.massCoefficientM2PerKg.value, 5000.0 / 8960, 1e-12);
  EXPECT_NEAR(law.massCoefficientM2PerKg.sigma, fit.coefficientPerM.sigma / 8960, 1e-15);
  EXPECT_NEAR(law.relativeDeviation, 5000.0 / 8960 / 0.56 - 1, 1e-12);
}

TEST(AbsorptionLaw, CoefficientPullsOverCountedScansAreStandardNormal) {
  std::vector<double> pulls;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    std::mt19937_64 random(seed);
    const std::vector<CountRow> rows = test::CountedRows(0, 0.6e-3, 0.05e-3, 5, BehindFoil, random);
    const Fitted<AttenuationFit> fit = FitAttenuation(rows, 0.5);
    ASSERT_TRUE(fit.Ok()) << seed;
    pulls.push_back((fit.Value().coefficientPerM.value - kCoefficientPerM) / fit.Value().coefficientPerM.sigma);
  }
  const test::PullSummary s = test::Summarise(pulls);
  EXPECT_NEAR(s.mean, 0, 0.15);
  EXPECT_GT(s.rms, 0.85);
  EXPECT_LT(s.rms, 1.1);
}

}  // namespace
}  // namespace velmora
