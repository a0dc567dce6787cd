#pragma once
// The result chart of the station's evaluation: the points the result is
// fitted to, with their error bars, and the fitted line, over axes whose
// titles carry the units (render/scan_chart.h draws it):
//
//   Duane-Hunt       lambda_min in pm against 1/U in 1/kV, the line
//                    lambda_min = a/U + b from 1/U = 0 (where b shows);
//   isochromat       U0 in kV against 1/lambda in 1/nm, beside the line
//                    U0 = hc/(e lambda) of the known h (each scan gives
//                    its own h; there is no common fit);
//   Moseley          sqrt(E) in sqrt(eV) against Z, one series for each
//                    of K-alpha, K-beta and the K edge, each with its line
//                    sqrt(E) = sqrt(f) (s Z + i) of the fit of sqrt(E/f);
//   lattice spacing  sin(theta) against n lambda in pm, the line
//                    sin(theta) = n lambda / (2d) of the fitted d;
//   absorption law   the rate against the foil's thickness on a
//                    logarithmic axis, with the fitted R0 exp(-mu d) + B.

#include "form/evaluation_page.h"
#include "render/scan_chart.h"

namespace velmora::form {

ChartModel ResultChartModel(const EvaluationPage& page);

}  // namespace velmora::form
