#pragma once
// Poisson-distributed counts with the same numbers on every target: the
// draws use the raw 64-bit output of std::mt19937_64 (which every standard
// library produces alike; their distributions differ) and only + - x / and
// the engine's own square root, exponential and logarithm in the extended
// format (base/extended_math.h), so the desktop program, the export tool
// and the page draw the same counts from the same seed.
//
// Two exact methods, chosen by the mean:
//   mean < 10   inversion: one uniform number U, and the smallest k with
//               P(0) + ... + P(k) >= U, the terms P(k) = P(k-1) mean / k
//               from P(0) = e^-mean;
//   mean >= 10  Hoermann's transformed rejection with squeeze (PTRS, 1993):
//               two uniform numbers per try, about 1.15 tries per draw,
//               accepted exactly by comparing with log P(k).
// Both consume the generator's output in order and nothing else, so one
// generator gives one reproducible stream of counts.

#include <cstdint>
#include <random>

#include "base/numerics.h"

namespace velmora {

// Means from here on are drawn by transformed rejection, below by inversion.
inline constexpr double kPoissonRejectionFromMean = 10;

// The largest mean drawn: far above any count a scan can expect (some
// 10^11), far below where the extended format's 64 bits would no longer
// resolve single counts.
inline constexpr double kLargestPoissonMean = 1e15;

// A number in the open interval (0, 1) from one raw output: its top 53
// bits, and a half, times 2^-53, exact in the extended format. Never 0 or 1,
// so its logarithm and 1/(1/2 - |U - 1/2|) are finite.
Extended OpenUniform(std::uint64_t raw);

// log(k!), exact to the extended format's last few bits.
Extended LogFactorial(std::int64_t k);

// One count from the Poisson distribution with the mean given
// (0 <= mean <= kLargestPoissonMean).
std::int64_t DrawPoisson(std::mt19937_64& random, double mean);

}  // namespace velmora
