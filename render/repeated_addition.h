#pragma once
// The running coordinate of a line walk is advanced by adding the gradient
// once per pixel step, each sum formed in extended precision and stored back
// as a double. The rounding of every single sum is part of the result, so
// jumping over steps by multiplying would land on a slightly different
// value. AdvanceByRepeatedAddition gives the exact value the step-by-step
// additions give, at a cost that does not grow with the number of steps.

#include <cstdint>

namespace velmora {

// One step: start + increment, formed in extended precision, stored as a
// double.
inline double AddOnce(double start, double increment) {
  return static_cast<double>(static_cast<long double>(start) + static_cast<long double>(increment));
}

// The value after `count` (>= 0) applications of AddOnce to `start`.
double AdvanceByRepeatedAddition(double start, double increment, std::int64_t count);

}  // namespace velmora
