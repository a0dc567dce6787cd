#pragma once
// Exponential, power, square root, logarithm, sine and arc sine in extended
// precision, the same bits on every target (what depends on that:
// numerics.h). Each works in double-double arithmetic (engine/
// double_double.h) from the exact split of its extended argument and rounds
// once to the extended format. Sine, arc sine, square root and x^1.5 carry
// some 100 bits and 2^f - 1 and the logarithms some 73 bits, so the result
// is the correctly rounded value except where the exact one lies within
// 2^-36 (respectively about 2^-9) of an extended ulp from a rounding
// boundary: never more than one ulp off.
//
// The exponentials are formed as the x87 unit formed them, which the
// engine's numbers were first computed with: e^x = 2^(x log2(e)) with the
// product rounded to extended precision, x^y = 2^(y log2(x)) with the
// exponent rounded once (fyl2x), and 2^t = (2^f - 1 + 1) x 2^i for the
// nearest integer i of t and f = t - i (frndint, f2xm1, fscale), each
// rounding in the same place.

#include "base/numerics.h"

namespace velmora {

// 2^x for finite x whose result is a normal extended number.
Extended Exp2Extended(Extended x);

// e^x for finite x with e^x >= 2^-16000.
Extended ExpExtended(Extended x);

// x^y for x >= 0 and finite y > 0, x a normal double's range.
Extended PowExtended(Extended x, Extended y);

// x^1.5 for x >= 0 in a normal double's range, as x sqrt(x).
Extended PowThreeHalves(Extended x);

// The square root of x >= 0 in a normal double's range (or 0).
Extended SqrtExtended(Extended x);

// The natural logarithm of x > 0 in a normal double's range.
Extended LogExtended(Extended x);

// sin(x) for |x| <= 1.4 radians.
Extended SinExtended(Extended x);

// arcsin(x) in radians for |x| <= 0.99.
Extended AsinExtended(Extended x);

}  // namespace velmora
