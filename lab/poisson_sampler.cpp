#include "lab/poisson_sampler.h"

#include <cassert>

#include "base/extended_math.h"

namespace velmora {
namespace {

constexpr Extended kHalfLogTwoPi = 0.9189385332046727417803297364056176398614L;  // log(2 pi) / 2

// The largest k whose factorial the extended format holds exactly:
// 20! = 2.4e18 < 2^64.
constexpr std::int64_t kExactFactorials = 20;

// log k! = log Gamma(x) for x = k + 1 >= 22 by Stirling's series:
//   log Gamma(x) = (x - 1/2) log x - x + log(2 pi)/2 + S(x),
//   S(x) = 1/(12 x) - 1/(360 x^3) + 1/(1260 x^5) - 1/(1680 x^7)
//        + 1/(1188 x^9) - 691/(360360 x^11) + 1/(156 x^13),
// whose next term, 3617/(122400 x^15), is below 2^-70 from x = 22 on.
Extended StirlingCorrection(Extended x) {
  // The coefficients are divided at run time, so that both builds round
  // them once, alike.
  const Extended r = Extended(1) / x;
  const Extended r2 = r * r;
  Extended series = Extended(1) / 156;
  series = series * r2 - Extended(691) / 360360;
  series = series * r2 + Extended(1) / 1188;
  series = series * r2 - Extended(1) / 1680;
  series = series * r2 + Extended(1) / 1260;
  series = series * r2 - Extended(1) / 360;
  series = series * r2 + Extended(1) / 12;
  return series * r;
}

// log P(k) = k log(mean) - mean - log k! for the Poisson distribution.
// For large k it is the small difference of numbers near k log k; with
// x = k + 1 and Stirling's series it is formed from terms near its own size:
//   log P(k) = k log(mean / x) - log(x)/2 + (x - mean) - log(2 pi)/2 - S(x).
Extended LogPoissonProbability(std::int64_t k, Extended mean, Extended logMean) {
  if (k <= kExactFactorials) return Extended(k) * logMean - mean - LogFactorial(k);
  const Extended x = Extended(k + 1);
  return Extended(k) * LogExtended(mean / x) - LogExtended(x) / 2 + (x - mean) - kHalfLogTwoPi - StirlingCorrection(x);
}

// Inversion: the smallest k with P(0) + ... + P(k) >= U. For means below 10
// the sum comes within 10^-17 of 1, above any U, within some 50 terms; the
// bound only guards the loop.
std::int64_t DrawByInversion(std::mt19937_64& random, Extended mean) {
  const Extended u = OpenUniform(random());
  Extended p = ExpExtended(-mean);
  Extended sum = p;
  std::int64_t k = 0;
  while (u > sum && k < 1000) {
    ++k;
    p = p * mean / Extended(k);
    sum += p;
  }
  return k;
}

// Hoermann, W. (1993): The transformed rejection method for generating
// Poisson random variables. Insurance: Mathematics and Economics 12, 39-45,
// algorithm PTRS. A hat function from a transformed uniform number U, a
// squeeze that accepts most tries at once, and the exact test
//   log(V alpha / (a / us^2 + b)) <= log P(k)
// for the rest. The constants a, b, alpha and v_r are Hoermann's.
std::int64_t DrawByTransformedRejection(std::mt19937_64& random, Extended mean) {
  const Extended b = 0.931L + 2.53L * SqrtExtended(mean);
  const Extended a = -0.059L + 0.02483L * b;
  const Extended logInverseAlpha = LogExtended(1.1239L + 1.1328L / (b - 3.4L));
  const Extended vr = 0.9277L - 3.6224L / (b - 2);
  const Extended logMean = LogExtended(mean);
  // k this large has log P(k) far below the least the test's left side can
  // be (some -120 with us >= 2^-54): rejected without forming it.
  constexpr Extended kBeyondAnyCount = 0x1p62L;
  for (;;) {
    const Extended u = OpenUniform(random()) - 0.5L;
    const Extended v = OpenUniform(random());
    const Extended us = 0.5L - (u < 0 ? -u : u);
    const Extended t = (2 * a / us + b) * u + mean + 0.43L;
    if (t < 0 || t >= kBeyondAnyCount) continue;
    std::int64_t k = RoundHalfEven(t);
    if (Extended(k) > t) --k;  // floor
    if (us >= 0.07L && v <= vr) return k;
    if (us < 0.013L && v > us) continue;
    if (LogExtended(v) + logInverseAlpha - LogExtended(a / (us * us) + b) <= LogPoissonProbability(k, mean, logMean)) {
      return k;
    }
  }
}

}  // namespace

Extended OpenUniform(std::uint64_t raw) { return (Extended(raw >> 11) + 0.5L) * 0x1p-53L; }

Extended LogFactorial(std::int64_t k) {
  assert(k >= 0 && "the factorial of a count");
  if (k <= kExactFactorials) {
    Extended factorial = 1;
    for (std::int64_t i = 2; i <= k; ++i) factorial *= Extended(i);
    return k <= 1 ? Extended(0) : LogExtended(factorial);
  }
  const Extended x = Extended(k + 1);
  return (x - 0.5L) * LogExtended(x) - x + kHalfLogTwoPi + StirlingCorrection(x);
}

std::int64_t DrawPoisson(std::mt19937_64& random, double mean) {
  assert(mean >= 0 && mean <= kLargestPoissonMean && "a Poisson mean within the sampler's range");
  if (mean < kPoissonRejectionFromMean) return DrawByInversion(random, mean);
  return DrawByTransformedRejection(random, mean);
}

}  // namespace velmora
