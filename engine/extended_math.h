#pragma once
// Exponential and power in extended precision, computed the way the x87
// unit does it: 2^x from f2xm1 on the fraction and fscale by the integer
// part. The library's expl and powl are accurate to the last extended bit but
// take 0.1 and 0.4 microseconds a call; these take a few dozen cycles and are
// accurate to a few units in the last extended place, far below what a
// double keeps. Every sweep step needs two or three of them.

#include <cmath>

namespace velmora {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

namespace detail {

inline long double RoundToInteger(long double x) {
  long double r;
  __asm__("frndint" : "=t"(r) : "0"(x));
  return r;
}

// 2^f - 1 for |f| <= 1.
inline long double TwoToTheFractionMinusOne(long double f) {
  long double r;
  __asm__("f2xm1" : "=t"(r) : "0"(f));
  return r;
}

// v x 2^i for integral i.
inline long double Scale(long double v, long double i) {
  long double r;
  __asm__("fscale" : "=t"(r) : "0"(v), "u"(i));
  return r;
}

// y x log2(x) for x > 0.
inline long double YLog2X(long double x, long double y) {
  long double r;
  __asm__("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}

}  // namespace detail

// 2^x for finite x.
inline long double Exp2Extended(long double x) {
  const long double i = detail::RoundToInteger(x);
  return detail::Scale(detail::TwoToTheFractionMinusOne(x - i) + 1.0L, i);
}

// e^x for finite x.
inline long double ExpExtended(long double x) {
  return Exp2Extended(x * 1.442695040888963407359924681001892137L);  // log2(e)
}

// x^y for x >= 0 and finite y > 0.
inline long double PowExtended(long double x, long double y) {
  if (x == 0.0L) return 0.0L;
  return Exp2Extended(detail::YLog2X(x, y));
}

#else

inline long double ExpExtended(long double x) { return std::exp(x); }
inline long double PowExtended(long double x, long double y) { return std::pow(x, y); }

#endif

}  // namespace velmora
