#pragma once
// The rows the evaluation methods take: a counting scan's steps, and derived
// quantities with their standard uncertainty. A method takes a span of rows
// sorted by x in ascending order, as a scan records them.

namespace velmora {

// One step of a counting scan: `counts` counted at x in a gate of `gateS`
// seconds. x is what the scan steps through (a Bragg angle in degrees, a
// wavelength in pm, a tube voltage in V, a foil thickness in m). Counts are
// whole numbers from a counter; the model's expected counts (a noiseless
// scan) are not, which the methods accept alike.
struct CountRow {
  double x = 0;
  double counts = 0;
  double gateS = 0;
};

// A value at x with its standard uncertainty sigma > 0.
struct ValueRow {
  double x = 0;
  double value = 0;
  double sigma = 0;
};

// A result with its standard uncertainty.
struct Measured {
  double value = 0;
  double sigma = 0;
};

}  // namespace velmora
