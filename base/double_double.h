#pragma once
// Double-double arithmetic: a value hi + lo held as two doubles with
// |lo| <= half an ulp of hi, some 106 significant bits. Built from IEEE
// double operations alone (Knuth's two-sum, Dekker's exact product), which
// give the same bits on x86-64 (SSE2) and WebAssembly as long as no
// multiply-add is contracted (-ffp-contract=off). The transcendental
// functions of the engine compute in it, well beyond the 64 bits of the
// extended format, and round once at the end.

namespace velmora::dd {

struct DoubleDouble {
  double hi = 0;
  double lo = 0;
};

// a + b exactly, for |a| >= |b| or a == 0.
constexpr DoubleDouble QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly.
constexpr DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bPart = s - a;
  return {s, (a - (s - bPart)) + (b - bPart)};
}

// a x b exactly (no overflow, no underflow), by Dekker's splitting into
// 26-bit halves.
constexpr DoubleDouble TwoProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ta = kSplitter * a;
  const double aHigh = ta - (ta - a);
  const double aLow = a - aHigh;
  const double tb = kSplitter * b;
  const double bHigh = tb - (tb - b);
  const double bLow = b - bHigh;
  return {p, ((aHigh * bHigh - p) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

constexpr DoubleDouble operator+(DoubleDouble x, DoubleDouble y) {
  DoubleDouble s = TwoSum(x.hi, y.hi);
  const DoubleDouble t = TwoSum(x.lo, y.lo);
  s.lo += t.hi;
  s = QuickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return QuickTwoSum(s.hi, s.lo);
}

constexpr DoubleDouble operator-(DoubleDouble x) { return {-x.hi, -x.lo}; }
constexpr DoubleDouble operator-(DoubleDouble x, DoubleDouble y) { return x + -y; }

constexpr DoubleDouble operator*(DoubleDouble x, DoubleDouble y) {
  DoubleDouble p = TwoProduct(x.hi, y.hi);
  p.lo += x.hi * y.lo + x.lo * y.hi;
  return QuickTwoSum(p.hi, p.lo);
}

constexpr DoubleDouble operator/(DoubleDouble x, DoubleDouble y) {
  const double q1 = x.hi / y.hi;
  DoubleDouble r = x - y * DoubleDouble{q1, 0};
  const double q2 = r.hi / y.hi;
  r = r - y * DoubleDouble{q2, 0};
  const double q3 = r.hi / y.hi;
  return QuickTwoSum(q1, q2) + DoubleDouble{q3, 0};
}

// Nearest integer, ties to even, for |v| < 2^51: adding and removing
// 1.5 x 2^52 leaves no fraction bits.
constexpr double NearestInteger(double v) { return (v + 0x1.8p52) - 0x1.8p52; }

}  // namespace velmora::dd
