#include "render/repeated_addition.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

// Why a stretch of additions can be skipped exactly.
//
// Let all values involved lie in one binade [2^E, 2^(E+1)) of one sign. Every
// double there is a whole multiple of u = 2^(E-52), and every extended value
// a multiple of q = u / 2^11. With x a double of the binade and x + g still in
// it, the extended sum is x + RN_q(g): x is a multiple of q whose last bits
// are even, so even the tie-breaking of that first rounding does not depend
// on x. Storing to a double then rounds x + RN_q(g) to a multiple of u; that
// adds the same amount for every x, except when RN_q(g) lies exactly halfway
// between multiples of u. In that tie case the result is the even neighbour:
// after one addition x is even in units of u and every further addition adds
// the same even amount. So from the second addition inside the binade on,
// each addition adds the same exact amount d, and n of them add n d - which
// is exact integer arithmetic in units of u.

// The binade of a normal, non-zero double: exponent E with 2^E <= |v| < 2^(E+1).
bool NormalBinade(double v, int& exponent) {
  if (!std::isnormal(v)) return false;
  exponent = std::ilogb(v);
  return true;
}

// Below this many steps the plain loop is cheaper than setting up a jump.
constexpr std::int64_t kPlainLoopSteps = 16;

}  // namespace

double AdvanceByRepeatedAddition(double m, double g, std::int64_t count) {
  while (count > 0) {
    if (count < kPlainLoopSteps) {
      for (; count > 0; --count) m = AddOnce(m, g);
      break;
    }
    // Three plain additions: the first may still come from another binade,
    // the second settles the parity (tie case), the third shows the steady
    // increment.
    const double m1 = AddOnce(m, g);
    const double m2 = AddOnce(m1, g);
    const double m3 = AddOnce(m2, g);
    count -= 3;
    m = m3;

    int e1 = 0, e2 = 0, e3 = 0;
    if (!NormalBinade(m1, e1) || !NormalBinade(m2, e2) || !NormalBinade(m3, e3)) continue;
    if (e1 != e2 || e2 != e3 || std::signbit(m1) != std::signbit(m2) || std::signbit(m2) != std::signbit(m3)) continue;
    if (e1 < std::numeric_limits<double>::min_exponent + 52) continue;  // keep u a normal double

    // Work in whole units of u = 2^(E-52); magnitudes of the binade are
    // [2^52, 2^53) units.
    const int scale = 52 - e1;
    const double gUnits = std::ldexp(std::fabs(g), scale);
    if (!(gUnits < 0x1p40)) continue;  // g is far too big for this binade: no long stretch here
    // Safe values: x + g stays inside the binade with room to spare.
    const std::int64_t margin = static_cast<std::int64_t>(std::ceil(gUnits)) + 2;
    const std::int64_t lowMag = (std::int64_t{1} << 52) + margin;
    const std::int64_t highMag = (std::int64_t{1} << 53) - margin;
    if (lowMag > highMag) continue;

    const bool negative = std::signbit(m1);
    auto units = [&](double v) { return static_cast<std::int64_t>(std::ldexp(v, scale)); };
    const std::int64_t a1 = units(m1), a2 = units(m2), a3 = units(m3);
    const std::int64_t lo = negative ? -highMag : lowMag;
    const std::int64_t hi = negative ? -lowMag : highMag;
    auto safe = [&](std::int64_t a) { return a >= lo && a <= hi; };
    if (!safe(a1) || !safe(a2) || !safe(a3)) continue;

    // From m3 on every addition adds d while the value it starts from is safe.
    const std::int64_t d = a3 - a2;
    std::int64_t steps = count;
    if (d > 0) steps = std::min(steps, (hi - a3) / d + 1);
    if (d < 0) steps = std::min(steps, (a3 - lo) / (-d) + 1);
    if (steps <= 0) continue;
    m = std::ldexp(static_cast<double>(a3 + steps * d), -scale);
    count -= steps;
  }
  return m;
}

}  // namespace velmora
