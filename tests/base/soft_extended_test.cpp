// The software extended format against the x87 unit: every operation on many
// random operands (fixed seed) and on the edge cases of rounding must give
// the same bits as the hardware's long double.
#include "base/soft_extended.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the reference is the x87 format");

struct Bits {
  std::uint16_t signExponent;
  std::uint64_t significand;
  friend bool operator==(const Bits&, const Bits&) = default;
};

Bits BitsOf(long double v) {
  unsigned char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  Bits b{};
  std::memcpy(&b.significand, bytes, 8);
  std::memcpy(&b.signExponent, bytes + 8, 2);
  return b;
}
Bits BitsOf(SoftExtended v) { return {v.SignExponent(), v.Significand()}; }

long double Hardware(Bits b) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &b.significand, 8);
  std::memcpy(bytes + 8, &b.signExponent, 2);
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}
SoftExtended Soft(Bits b) { return SoftExtended::FromBits(b.signExponent, b.significand); }

std::string Describe(Bits b) {
  std::ostringstream s;
  s << std::hex << b.signExponent << ":" << b.significand;
  return s.str();
}

bool IsNaN(Bits b) { return (b.signExponent & 0x7FFF) == 0x7FFF && b.significand != (std::uint64_t{1} << 63); }

// Same bits, or both NaN (payloads are not reproduced).
::testing::AssertionResult SameResult(Bits hardware, Bits soft) {
  if (hardware == soft || (IsNaN(hardware) && IsNaN(soft))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "hardware " << Describe(hardware) << ", soft " << Describe(soft);
}

// Canonical encodings only (the integer bit set exactly for exponents > 0),
// as every operation produces them.
Bits Canonical(std::uint16_t signExponent, std::uint64_t significand) {
  constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  if ((signExponent & 0x7FFF) == 0) return {signExponent, significand & ~kIntegerBit};
  return {signExponent, significand | kIntegerBit};
}

// Operand pairs of several kinds, each drawn from a fixed seed.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  Bits Any() {
    const auto exponent = static_cast<std::uint16_t>(Uniform(0, 0x7FFE));
    return Canonical(static_cast<std::uint16_t>(exponent | Sign()), random_());
  }
  // Exponents around `centre`; few significand bits set now and then, so
  // that ties and exact results are frequent.
  Bits Near(int centre, int spread) {
    const int exponent = std::clamp(centre + Uniform(-spread, spread), 0, 0x7FFE);
    std::uint64_t significand = random_();
    if (Uniform(0, 3) == 0) significand &= ~std::uint64_t{0} << Uniform(1, 63);
    if (Uniform(0, 7) == 0) significand |= std::uint64_t{1} << Uniform(0, 12);
    return Canonical(static_cast<std::uint16_t>(exponent | Sign()), significand);
  }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::uint64_t Raw() { return random_(); }

 private:
  std::uint16_t Sign() { return (random_() & 1) != 0 ? 0x8000 : 0; }
  std::mt19937_64 random_;
};

struct OperandKind {
  const char* name;
  Bits (*draw)(OperandSource&, Bits first);
};

const OperandKind kOperandKinds[] = {
    {"any", [](OperandSource& s, Bits) { return s.Any(); }},
    // The engine's range: magnitudes 2^-1100 to 2^100.
    {"engine range", [](OperandSource& s, Bits) { return s.Near(16383 - 500, 600); }},
    // Close to the first operand: cancellation in + and -, ties in / and *.
    {"close",
     [](OperandSource& s, Bits a) {
       Bits b = s.Near(a.signExponent & 0x7FFF, 2);
       if (s.Uniform(0, 1) == 0) b.significand = a.significand ^ (s.Raw() & 0xFFF);
       return Canonical(b.signExponent, b.significand);
     }},
    // 60 to 68 binades from the first operand: in + and - the alignment
    // shifts around 64, where the exact sum stops fitting in 128 bits.
    {"binades apart",
     [](OperandSource& s, Bits a) {
       const int apart = s.Uniform(60, 68) * (s.Uniform(0, 1) == 0 ? 1 : -1);
       return s.Near((a.signExponent & 0x7FFF) + apart, 0);
     }},
    // Sums, products and quotients that overflow or just do not.
    {"near the largest", [](OperandSource& s, Bits) { return s.Near(0x7FFE, 3); }},
    // Products and quotients that land at and below the smallest normal.
    {"near subnormal", [](OperandSource& s, Bits) { return s.Near(70, 80); }},
    {"subnormal",
     [](OperandSource& s, Bits) {
       return Canonical(static_cast<std::uint16_t>(s.Uniform(0, 1) << 15), s.Raw() >> s.Uniform(1, 63));
     }},
    // Powers of two and their neighbours.
    {"power of two",
     [](OperandSource& s, Bits) {
       const std::uint64_t significand = (std::uint64_t{1} << 63) + static_cast<std::uint64_t>(s.Uniform(-1, 1));
       return Canonical(static_cast<std::uint16_t>(s.Uniform(16383 - 70, 16383 + 70)), significand);
     }},
};

TEST(SoftExtended, ArithmeticMatchesTheX87Unit) {
  OperandSource source(20240611);
  for (const OperandKind& firstKind : kOperandKinds) {
    for (const OperandKind& secondKind : kOperandKinds) {
      SCOPED_TRACE(std::string(firstKind.name) + " with " + secondKind.name);
      for (int i = 0; i < 20000; ++i) {
        const Bits a = firstKind.draw(source, Bits{});
        const Bits b = secondKind.draw(source, a);
        const long double ha = Hardware(a), hb = Hardware(b);
        const SoftExtended sa = Soft(a), sb = Soft(b);
        ASSERT_TRUE(SameResult(BitsOf(ha + hb), BitsOf(sa + sb))) << Describe(a) << " + " << Describe(b);
        ASSERT_TRUE(SameResult(BitsOf(ha - hb), BitsOf(sa - sb))) << Describe(a) << " - " << Describe(b);
        ASSERT_TRUE(SameResult(BitsOf(ha * hb), BitsOf(sa * sb))) << Describe(a) << " * " << Describe(b);
        ASSERT_TRUE(SameResult(BitsOf(ha / hb), BitsOf(sa / sb))) << Describe(a) << " / " << Describe(b);
        ASSERT_EQ(ha < hb, sa < sb) << Describe(a) << " < " << Describe(b);
        ASSERT_EQ(ha == hb, sa == sb) << Describe(a) << " == " << Describe(b);
        ASSERT_EQ(ha >= hb, sa >= sb) << Describe(a) << " >= " << Describe(b);
      }
    }
  }
}

TEST(SoftExtended, ZerosInfinitiesAndSignsMatchTheX87Unit) {
  // clang-format off
  const long double specials[] = {0.0L, -0.0L, 1.0L, -1.0L, 3.5L, std::numeric_limits<long double>::infinity(),
                                  -std::numeric_limits<long double>::infinity(),
                                  std::numeric_limits<long double>::denorm_min(),
                                  -std::numeric_limits<long double>::min(), std::numeric_limits<long double>::max(),
                                  std::numeric_limits<long double>::quiet_NaN()};
  // clang-format on
  for (long double x : specials) {
    for (long double y : specials) {
      const SoftExtended sx = Soft(BitsOf(x)), sy = Soft(BitsOf(y));
      EXPECT_TRUE(SameResult(BitsOf(x + y), BitsOf(sx + sy)))
          << static_cast<double>(x) << " + " << static_cast<double>(y);
      EXPECT_TRUE(SameResult(BitsOf(x - y), BitsOf(sx - sy)))
          << static_cast<double>(x) << " - " << static_cast<double>(y);
      EXPECT_TRUE(SameResult(BitsOf(x * y), BitsOf(sx * sy)))
          << static_cast<double>(x) << " * " << static_cast<double>(y);
      EXPECT_TRUE(SameResult(BitsOf(x / y), BitsOf(sx / sy)))
          << static_cast<double>(x) << " / " << static_cast<double>(y);
      EXPECT_EQ(x < y, sx < sy);
      EXPECT_EQ(x == y, sx == sy);
      EXPECT_EQ(x != y, sx != sy);
    }
    EXPECT_TRUE(SameResult(BitsOf(-x), BitsOf(-Soft(BitsOf(x)))));
  }
}

std::uint64_t DoubleBits(double d) { return std::bit_cast<std::uint64_t>(d); }

TEST(SoftExtended, ConversionToDoubleMatchesTheX87Unit) {
  OperandSource source(77);
  std::vector<Bits> values;
  for (int i = 0; i < 200000; ++i) {
    // Exponents across the double range and beyond, in and under its
    // subnormals; the bits below the double's 53 are random, exactly half,
    // or half plus or minus one.
    Bits b = source.Near(16383, 1120);
    switch (source.Uniform(0, 3)) {
      case 0: b.significand = (b.significand & ~std::uint64_t{0x7FF}) | 0x400; break;
      case 1: b.significand = (b.significand & ~std::uint64_t{0x7FF}) | 0x3FF; break;
      case 2: b.significand = (b.significand & ~std::uint64_t{0x7FF}) | 0x401; break;
      default: break;
    }
    values.push_back(b);
  }
  // Halfway points inside the double subnormal range, where the rounding
  // position moves up bit by bit.
  for (int shift = 0; shift < 66; ++shift) {
    for (std::uint64_t low : {0ULL, 1ULL}) {
      const auto exponent = static_cast<std::uint16_t>(16383 - 1022 - shift);
      values.push_back({exponent, (std::uint64_t{1} << 63) | (std::uint64_t{1} << std::min(62, 10 + shift)) | low});
      values.push_back({static_cast<std::uint16_t>(exponent | 0x8000), (std::uint64_t{3} << 62) | low});
    }
  }
  for (const Bits& b : values) {
    const double hardware = static_cast<double>(Hardware(b));
    const double soft = static_cast<double>(Soft(b));
    ASSERT_EQ(DoubleBits(hardware), DoubleBits(soft)) << Describe(b);
  }
}

TEST(SoftExtended, ConversionsFromDoubleAndIntegersAreExact) {
  OperandSource source(5);
  for (int i = 0; i < 100000; ++i) {
    const double d = std::bit_cast<double>(source.Raw());
    ASSERT_TRUE(SameResult(BitsOf(static_cast<long double>(d)), BitsOf(SoftExtended(d)))) << d;
    const auto n = static_cast<std::int64_t>(source.Raw() >> source.Uniform(0, 63));
    ASSERT_EQ(BitsOf(static_cast<long double>(n)), BitsOf(SoftExtended(n))) << n;
    ASSERT_EQ(BitsOf(static_cast<long double>(-n)), BitsOf(SoftExtended(-n))) << n;
    const int small = source.Uniform(-1000, 1000);
    ASSERT_EQ(BitsOf(static_cast<long double>(small)), BitsOf(SoftExtended(small))) << small;
  }
  EXPECT_EQ(BitsOf(static_cast<long double>(INT64_MIN)), BitsOf(SoftExtended(INT64_MIN)));
}

std::int64_t HardwareRound(long double v) {
  long long r;
  __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");
  return r;
}

TEST(SoftExtended, RoundingToIntegersMatchesFistp) {
  OperandSource source(9);
  // clang-format off
  std::vector<long double> values = {0.5L, 1.5L, 2.5L, -0.5L, -2.5L, 0.49999999999999999997L, -1e30L,
                                     9223372036854775807.0L, -9223372036854775808.0L, 9223372036854775808.0L};
  // clang-format on
  for (int i = 0; i < 100000; ++i) {
    values.push_back(Hardware(source.Near(16383 + 20, 45)));
    // Exact halves and their neighbours.
    const long double half = static_cast<long double>(source.Uniform(-100000, 100000)) + 0.5L;
    values.push_back(half);
    values.push_back(std::nextafter(half, 0.0L));
  }
  for (long double v : values) {
    ASSERT_EQ(HardwareRound(v), Soft(BitsOf(v)).RoundToInt64()) << Describe(BitsOf(v));
  }
}

// Literals of the engine's constants and some awkward ones.
// clang-format off
constexpr long double kLiterals[] = {0.2L, 0.05L, 1.2398e-9L, 6.19921e-7L, 57.29577951308232L,
                                     3.141592653589793238462643383279502884L,
                                     1.442695040888963407359924681001892137L, 1.328e30L, 0.01076L, 0.00012L, 1e12L,
                                     3e12L, 1e-12L, 0.1L, 2.0L};
// clang-format on

template <std::size_t... I>
consteval std::array<SoftExtended, sizeof...(I)> SoftLiterals(std::index_sequence<I...>) {
  return {SoftExtended(kLiterals[I])...};
}

TEST(SoftExtended, LiteralsRoundLikeTheCompiler) {
  // Built at compile time from each literal; the hardware value is the
  // compiler's rounding of the same literal.
  constexpr auto kSoft = SoftLiterals(std::make_index_sequence<std::size(kLiterals)>());
  for (std::size_t i = 0; i < std::size(kLiterals); ++i) {
    EXPECT_EQ(BitsOf(kLiterals[i]), BitsOf(kSoft[i])) << i;
  }
}

TEST(SoftExtended, ConvertsToTheLibraryLongDoubleExactly) {
  OperandSource source(13);
  for (int i = 0; i < 10000; ++i) {
    const Bits b = source.Any();
    ASSERT_EQ(BitsOf(Soft(b).ToLongDouble()), b);
  }
}

}  // namespace
}  // namespace velmora
