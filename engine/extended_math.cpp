#include "engine/extended_math.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/bit_cast.h"
#include "engine/double_double.h"

namespace velmora {
namespace {

using dd::DoubleDouble;

// Extended to double-double: the 64-bit significand splits exactly into the
// nearest double and the (at most 11-bit) rest. x lies in the normal double
// range.
DoubleDouble ToDoubleDouble(Extended x) {
  // The conversion rounds to nearest, so the rest below can have either sign. With x = 1 + 2^-60,
  // hi is 1 and lo is 2^-60; with x = 1 + 2^-52 - 2^-60, hi is 1 + 2^-52 and lo is -2^-60.
  const double hi = static_cast<double>(x);
  // The subtraction has to happen in Extended: hi is x rounded to a double, so in double
  // arithmetic the difference would come out as 0 and the low bits of x would be lost.
  return {hi, static_cast<double>(x - Extended(hi))};
}

// Double-double to extended: one rounding of the exact sum hi + lo.
Extended ToExtended(DoubleDouble v) { return Extended(v.hi) + Extended(v.lo); }

// 2^k as a double, for -1022 <= k <= 1023.
double PowerOfTwo(int k) { return BitCast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

// Each constant is a double plus the part of the number that the double cannot hold. The two are
// reciprocals: kLn2 turns a base-2 exponent into a natural one and a base-2 logarithm into ln, and
// kLog2E brings the natural logarithm of a small ratio back to base 2.
constexpr DoubleDouble kLn2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr DoubleDouble kLog2E = {0x1.71547652b82fep+0, 0x1.777d0ffda0d24p-56};

// 2^(j/32) - 1 for j = -16..16, rounded to double-double.
constexpr DoubleDouble kTwoToTheJ32MinusOne[33] = {
    {-0x1.2bec333018867p-2, 0x1.08b2fb1366ea9p-57},
    {-0x1.1c1142e274118p-2, -0x1.16e4786887a99p-56},
    {-0x1.0bdd71829fcf2p-2, -0x1.41577ee04992fp-56},
    {-0x1.f69d99accc7b6p-3, 0x1.59f115f566940p-58},
    {-0x1.d4c6af7557c93p-3, 0x1.ba7c55a192c9cp-57},
    {-0x1.b23213cc8e86cp-3, -0x1.75fc781b57ebcp-58},
    {-0x1.8edb9f5703dc0p-3, 0x1.c7c46b071f2bep-57},
    {-0x1.6abf137076a8ep-3, 0x1.684892395f0f8p-58},
    {-0x1.45d819a94b14bp-3, 0x1.e8734d1773206p-57},
    {-0x1.20224341286e4p-3, -0x1.5584f7e54ac3bp-57},
    {-0x1.f332113d56b1fp-4, 0x1.1065895048dd3p-60},
    {-0x1.a46f918837cb7p-4, -0x1.5f8685c2d6c49p-58},
    {-0x1.53f391822dbc7p-4, 0x1.76816bad9b837p-59},
    {-0x1.01b466423250ap-4, -0x1.a5cd4f184b5b9p-59},
    {-0x1.5b505d5b6f268p-5, 0x1.63dce863d76ccp-59},
    {-0x1.5f134923757f3p-6, -0x1.60f6913af3a8ap-62},
    {0x0.0p+0, 0x0.0p+0},
    {0x1.66c34c5615d0fp-6, -0x1.183ab7149735cp-60},
    {0x1.6ab0d9f3121ecp-5, 0x1.4c5c95b8c2155p-59},
    {0x1.1301d0125b50ap-4, 0x1.3aefc6bb64c63p-58},
    {0x1.72b83c7d517aep-4, -0x1.9041b9d78a75bp-59},
    {0x1.d4873168b9aa8p-4, -0x1.fe91ff5d9bc3ep-58},
    {0x1.1c3d373ab11c3p-3, 0x1.b07eb6c70572dp-58},
    {0x1.4f4efa8fef709p-3, 0x1.84ba2beb44954p-57},
    {0x1.837f0518db8a9p-3, 0x1.bd1ab48c60b91p-57},
    {0x1.b8d39b9d54e55p-3, 0x1.c51540bd151e6p-58},
    {0x1.ef5326091a112p-3, -0x1.497dbb83d8512p-57},
    {0x1.13821818624b4p-2, 0x1.89b7a04ef80d0p-59},
    {0x1.2ff6b54d8a89cp-2, 0x1.d4397afec42e2p-56},
    {0x1.4d0ad5a753e07p-2, 0x1.f0a83c49d86a6p-56},
    {0x1.6ac1f752150a5p-2, 0x1.8c93015191eb3p-56},
    {0x1.891fac0e95613p-2, -0x1.c1e0bf205a4b8p-57},
    {0x1.a827999fcef32p-2, 0x1.08b2fb1366ea9p-56},
};

// log2(j/64) for j = 45..91, rounded to double-double.
constexpr int kFirstLogNode = 45;
constexpr DoubleDouble kLog2OfJ64[47] = {
    {-0x1.042bd4b9a7c99p-1, 0x1.9c32630008a1fp-55},
    {-0x1.e7df5fe538ab3p-2, -0x1.3bed456b24ed1p-56},
    {-0x1.c819dc2d45fe4p-2, -0x1.c4aec56233279p-57},
    {-0x1.a8ff971810a5ep-2, -0x1.817fd3b7d7e5dp-58},
    {-0x1.8a8980abfbd32p-2, -0x1.99aa6df8b7d83p-56},
    {-0x1.6cb0f6865c8eap-2, -0x1.b6d40900b2502p-61},
    {-0x1.4f6fbb2cec598p-2, -0x1.e393a16b94b52p-56},
    {-0x1.32bfee370ee68p-2, -0x1.968925e378d68p-56},
    {-0x1.169c05363f158p-2, -0x1.c8d43e017579bp-56},
    {-0x1.f5fd8a9063e35p-3, 0x1.bdc0426c3c274p-57},
    {-0x1.bfc67a7fff4ccp-3, -0x1.bc0af7b82e7d7p-61},
    {-0x1.8a8980abfbd32p-3, -0x1.99aa6df8b7d83p-57},
    {-0x1.563dc29ffacb2p-3, -0x1.90e41bca6ef96p-60},
    {-0x1.22dadc2ab3497p-3, 0x1.696e2866c718ep-58},
    {-0x1.e0b1ae8f2fd56p-4, -0x1.92ce9636c90a0p-58},
    {-0x1.7d60496cfbb4cp-4, -0x1.9ced1447e30adp-58},
    {-0x1.1bb32a600549dp-4, -0x1.98c5452bbce74p-61},
    {-0x1.77394c9d958d5p-5, -0x1.77970e03f821cp-59},
    {-0x1.743ee861f3556p-6, -0x1.b2a41b08fbe06p-61},
    {0x0.0p+0, 0x0.0p+0},
    {0x1.6e79685c2d22ap-6, -0x1.d6476077b9fbdp-60},
    {0x1.6bad3758efd87p-5, 0x1.89b03784b5be1p-60},
    {0x1.0eb389fa29f9bp-4, -0x1.30c22d15199b8p-58},
    {0x1.663f6fac91316p-4, 0x1.f3314e0985116p-58},
    {0x1.bc84240adabbap-4, 0x1.8ecb169b9465fp-58},
    {0x1.08c588cda79e4p-3, -0x1.a7610e40bd6abp-57},
    {0x1.32ae9e278ae1ap-3, 0x1.f51f2c075a74cp-59},
    {0x1.5c01a39fbd688p-3, -0x1.817fd3b7d7e5dp-57},
    {0x1.84c2bd02f03b3p-3, -0x1.16edb88c4e2b5p-62},
    {0x1.acf5e2db4ec94p-3, -0x1.01ee1343fe7cap-59},
    {0x1.d49ee4c325970p-3, -0x1.b85a54d7ee2fdp-58},
    {0x1.fbc16b902680ap-3, 0x1.1d46ccc53c278p-58},
    {0x1.11307dad30b76p-2, -0x1.a7b47d2c352d9p-57},
    {0x1.24407ab0e073ap-2, -0x1.f6e91ad16ecffp-56},
    {0x1.37124cea4cdedp-2, -0x1.3376649b4fc09p-57},
    {0x1.49a784bcd1b8bp-2, -0x1.b6d40900b2502p-62},
    {0x1.5c01a39fbd688p-2, -0x1.817fd3b7d7e5dp-56},
    {0x1.6e221cd9d0cdep-2, 0x1.5e35482d13dc1p-56},
    {0x1.800a563161c54p-2, 0x1.9575b04fa6fbdp-57},
    {0x1.91bba891f1709p-2, -0x1.2d352bea51e59p-56},
    {0x1.a33760a7f6051p-2, -0x1.8a0efca1a184fp-56},
    {0x1.b47ebf73882a1p-2, -0x1.6fae441c09d76p-56},
    {0x1.c592fad295b56p-2, 0x1.f9fb952bbbcccp-56},
    {0x1.d6753e032ea0fp-2, -0x1.c141e66faaaadp-62},
    {0x1.e726aa1e754d2p-2, 0x1.8a33c25e8e226p-59},
    {0x1.f7a8568cb06cfp-2, -0x1.8f3673ffdd785p-57},
    {0x1.03fda8b97997fp-1, 0x1.9ca1a3202b3d7p-56},
};

// The Taylor coefficient 1/n! as double-double.
constexpr DoubleDouble InverseFactorial(int n) {
  // Dividing step by step avoids forming n! itself, which for the larger n used here has more
  // digits than a double can hold. For n = 3 the value goes 1, 1/2, 1/6; for n = 0 and n = 1 the
  // loop does not run and 1 is returned, as 0! = 1! = 1 requires.
  DoubleDouble c{1, 0};
  for (int k = 2; k <= n; ++k) c = c / DoubleDouble{static_cast<double>(k), 0};
  return c;
}

// e^x - 1 for |x| <= ln2 / 64 (some 0.011): the series to x^11 leaves
// under 2^-90 relative. The terms from x^5 on are below 2^-31 of the sum
// and are formed in double precision.
DoubleDouble ExpMinusOneSmall(DoubleDouble x) {
  constexpr DoubleDouble kHalf{0.5, 0};
  constexpr DoubleDouble kSixth = InverseFactorial(3);
  constexpr DoubleDouble kTwentyFourth = InverseFactorial(4);
  constexpr double c5 = InverseFactorial(5).hi, c6 = InverseFactorial(6).hi, c7 = InverseFactorial(7).hi,
                   c8 = InverseFactorial(8).hi, c9 = InverseFactorial(9).hi, c10 = InverseFactorial(10).hi,
                   c11 = InverseFactorial(11).hi;
  const double h = x.hi;
  const double tail = c5 + h * (c6 + h * (c7 + h * (c8 + h * (c9 + h * (c10 + h * c11)))));
  DoubleDouble p = kTwentyFourth + DoubleDouble{h * tail, 0};
  p = kSixth + x * p;
  p = kHalf + x * p;
  p = DoubleDouble{1, 0} + x * p;
  return x * p;
}

// 2^f - 1 for |f| <= 1/2. f = j/32 + r with |r| <= 1/64, and
//   2^f - 1 = (2^(j/32) - 1) + 2^(j/32) x (e^(r ln2) - 1).
DoubleDouble TwoToTheFractionMinusOne(DoubleDouble f) {
  const double j = dd::NearestInteger(f.hi * 32);
  const DoubleDouble r = dd::TwoSum(f.hi - j / 32, f.lo);  // f.hi - j/32 is exact (Sterbenz)
  const DoubleDouble e = ExpMinusOneSmall(r * kLn2);
  const DoubleDouble tableMinusOne = kTwoToTheJ32MinusOne[static_cast<int>(j) + 16];
  return tableMinusOne + (DoubleDouble{1, 0} + tableMinusOne) * e;
}

// log2(x) for a positive normal x. x = 2^k m with m in [sqrt(1/2), sqrt(2)),
// c = j/64 the node nearest to m, and
//   ln(m / c) = 2 atanh(s),  s = (m - c) / (m + c),  |s| < 0.0056,
// whose series s + s^3/3 + s^5/5 + ... leaves under 2^-95 after s^11/11.
DoubleDouble Log2(DoubleDouble x) {
  const auto bits = BitCast<std::uint64_t>(x.hi);
  int k = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  const double unscale = PowerOfTwo(-k);
  DoubleDouble m{x.hi * unscale, x.lo * unscale};
  if (m.hi > 0x1.6a09e667f3bcdp+0) {  // sqrt(2) rounded
    m = {m.hi * 0.5, m.lo * 0.5};
    ++k;
  }
  const double j = dd::NearestInteger(m.hi * 64);
  const double c = j / 64;
  const DoubleDouble s = dd::TwoSum(m.hi - c, m.lo) / (m + DoubleDouble{c, 0});
  const DoubleDouble s2 = s * s;
  constexpr DoubleDouble kThird = DoubleDouble{1, 0} / DoubleDouble{3, 0};
  const double h = s2.hi;
  const double tail = h * h * (1.0 / 5 + h * (1.0 / 7 + h * (1.0 / 9 + h * (1.0 / 11))));
  const DoubleDouble series = DoubleDouble{1, 0} + (s2 * kThird + DoubleDouble{tail, 0});
  const DoubleDouble lnRatio = s * series * DoubleDouble{2, 0};
  return DoubleDouble{static_cast<double>(k), 0} + kLog2OfJ64[static_cast<int>(j) - kFirstLogNode] +
         lnRatio * kLog2E;
}

// sin and cos by their Taylor series in double-double for |x| <= 1.4: the
// terms to x^33 and x^32 leave under 2^-100.
constexpr int kSineTerms = 17;

// (-1)^n / (2n + offset)! for n = 0 .. kSineTerms - 1: offset 1 for the
// sine, 0 for the cosine.
struct TaylorCoefficients {
  // c[n] belongs to x^(2n). The struct is there because a function cannot return a plain array,
  // while it can return this one and so fill it at compile time.
  DoubleDouble c[kSineTerms];
};
constexpr TaylorCoefficients AlternatingInverseFactorials(int offset) {
  TaylorCoefficients t{};
  // Offset 1 gives 1, -1/6, 1/120 and so on up to 1/33!; offset 0 gives 1, -1/2, 1/24 up to 1/32!.
  // A change of kSineTerms lengthens or shortens both series together.
  for (int n = 0; n < kSineTerms; ++n) {
    const DoubleDouble c = InverseFactorial(2 * n + offset);
    t.c[n] = n % 2 == 0 ? c : -c;
  }
  return t;
}
constexpr TaylorCoefficients kSineCoefficients = AlternatingInverseFactorials(1);
constexpr TaylorCoefficients kCosineCoefficients = AlternatingInverseFactorials(0);

// sum of c[n] x^(2n), by Horner's scheme in x^2.
DoubleDouble EvenSeries(const TaylorCoefficients& t, DoubleDouble x) {
  // Starting from the highest coefficient, the rounding error of a step is multiplied by x^2 and
  // divided down by the growing coefficients before the end. The number of steps is fixed, so a
  // small x costs as much as a large one; x = 0 gives c[0] = 1.
  const DoubleDouble x2 = x * x;
  DoubleDouble p = t.c[kSineTerms - 1];
  for (int n = kSineTerms - 2; n >= 0; --n) p = t.c[n] + x2 * p;
  return p;
}

// Keeping the factor x outside the series makes the sine exactly odd and, for small x, precise
// relative to its own size; Sine(0) is 0.
DoubleDouble Sine(DoubleDouble x) { return x * EvenSeries(kSineCoefficients, x); }
DoubleDouble Cosine(DoubleDouble x) { return EvenSeries(kCosineCoefficients, x); }

}  // namespace

Extended Exp2Extended(Extended x) {
  // Splitting off the nearest integer, not the one below, keeps f within the range of
  // TwoToTheFractionMinusOne. For x = 10.75, i is 11 and f is -0.25, so the result is 2^-0.25 x
  // 2^11 = 0.8409 x 2048 = 1722.2.
  const std::int64_t i = RoundHalfEven(x);
  const Extended f = x - Extended(i);  // exact, |f| <= 1/2
  // The 1 is added last, in Extended. The value rounded before lies between -0.293 and 0.414, so
  // its rounding error is smaller than that of the final sum.
  Extended r = ToExtended(TwoToTheFractionMinusOne(ToDoubleDouble(f))) + 1;
  // Scaling by 2^i is exact while the result stays normal, which it does
  // far beyond the engine's range (2^-1100 at the smallest).
  int k = static_cast<int>(i);
  while (k < -1000) r *= Extended(PowerOfTwo(-1000)), k += 1000;
  while (k > 1000) r *= Extended(PowerOfTwo(1000)), k -= 1000;
  // The loops above have brought k into -1000..1000, where PowerOfTwo can build the factor as a
  // normal double. For i = -1100 one pass multiplies by 2^-1000 and leaves k = -100 for this line.
  return r * Extended(PowerOfTwo(k));
}

Extended ExpExtended(Extended x) {
  // The product is rounded to Extended before 2^x sees it, and an error in the exponent becomes a
  // relative error of the result, about ln2 times as large. It therefore grows with |x|.
  return Exp2Extended(x * 1.442695040888963407359924681001892137L);  // log2(e)
}

Extended PowExtended(Extended x, Extended y) {
  // Log2 cannot take 0, so a zero base is answered here, with 0 for whatever y is passed, y = 0
  // included. A negative base is outside what Log2 accepts.
  if (x == 0) return 0;
  // The logarithm stays in double-double until it has been multiplied by y, because a large y
  // would magnify an earlier rounding. For 12^2 the exponent is 2 x 3.58496 = 7.16993, which
  // Exp2Extended splits into 7 and 0.16993: 1.125 x 128 = 144.
  return Exp2Extended(ToExtended(ToDoubleDouble(y) * Log2(ToDoubleDouble(x))));
}

Extended PowThreeHalves(Extended x) {
  if (x == 0) return 0;
  const DoubleDouble v = ToDoubleDouble(x);
  // The double square root is correctly rounded on every IEEE target; one
  // Newton step in double-double, sqrt(v) = s + (v - s^2) / (2 s), takes it
  // to some 105 bits.
  const double s = std::sqrt(v.hi);
  const DoubleDouble root = DoubleDouble{s, 0} + (v - dd::TwoProduct(s, s)) / DoubleDouble{2 * s, 0};
  return ToExtended(v * root);
}

// The angle is in radians and is not reduced by multiples of pi, so the caller has to keep it
// within the range of the series. At x = 10 the first term left out, x^35/35!, would already be
// about 10⁻⁵.
Extended SinExtended(Extended x) { return ToExtended(Sine(ToDoubleDouble(x))); }

Extended AsinExtended(Extended x) {
  // Newton's method on sin(y) = x from y = x: sin is concave on [0, pi/2],
  // so the iterates rise monotonically to the root (and fall for x < 0),
  // quadratically near it. Twelve steps reach the double-double limit from
  // |x| = 0.99.
  const DoubleDouble target = ToDoubleDouble(x);
  // The start y = x lies between 0 and the root, since |sin y| < |y|, and is close to the root for
  // small x. For x = 0 the residual is 0 and y stays 0.
  DoubleDouble y = target;
  // For x = 0.5 the first step adds (0.5 - 0.479426) / 0.877583 = 0.023444 and gives 0.523444,
  // against the root 0.523599. The count is fixed and there is no test for convergence; steps
  // after the limit is reached change nothing that survives the rounding to Extended. The nearer
  // |x| comes to 1, the smaller the cosine becomes and the more steps are needed.
  for (int step = 0; step < 12; ++step) y = y + (target - Sine(y)) / Cosine(y);
  return ToExtended(y);
}

}  // namespace velmora
