// The arithmetic routines of compiled code against the Java virtual machine's results. The
// expected values were computed by the system java (casts, % and the long operators) and are
// written as bit patterns; a NaN result is checked as a NaN of any payload.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "supportarith.h"

namespace {

// Compiled code runs with the x87 unit at 53-bit precision, round to nearest, exceptions masked;
// the routines are checked under that control word.
class Arith : public testing::Test {
  // Holds the control word found at the start of a test until TearDown puts it back; the zero is
  // overwritten by SetUp before it can be loaded.
  uint16_t saved = 0;

 protected:
  void SetUp() override {
    // In 0x027f the low six bits mask the six x87 exceptions, bits 8 and 9 hold binary 10 for a
    // 53-bit significand, and bits 10 and 11 are zero for rounding to nearest.
    uint16_t doublePrecision = 0x027f;
    // The old word must be stored before the new one is loaded, or TearDown would restore the
    // test's own setting.
    __asm__ volatile("fnstcw %0" : "=m"(saved));
    __asm__ volatile("fldcw %0" : : "m"(doublePrecision));
  }
  // gtest runs this after a failed expectation too, so the changed control word does not leak into
  // later tests of the same binary.
  void TearDown() override { __asm__ volatile("fldcw %0" : : "m"(saved)); }
};

// Copies the bits instead of converting the number, so signed zeros, denormals and infinities can
// be given exactly: 0x400f333333333333 becomes about 3.9.
double doubleOf(uint64_t bits) {
  double d;
  memcpy(&d, &bits, sizeof d);
  return d;
}
float floatOf(uint32_t bits) {
  float f;
  memcpy(&f, &bits, sizeof f);
  return f;
}
// Comparing bits tells -0.0 from 0.0, which == treats as equal; several remainder rows depend on
// that difference.
uint64_t bitsOf(double d) {
  uint64_t b;
  memcpy(&b, &d, sizeof b);
  return b;
}
// The argument's static type selects the overload, so a float result must stay a float to be
// compared with a 32-bit pattern.
uint32_t bitsOf(float f) {
  uint32_t b;
  memcpy(&b, &f, sizeof b);
  return b;
}

struct DoubleToInteger {
  // Bit pattern of the double to convert. asLong is unsigned as well, so negative results can be
  // written as two's complement, -3 being 0xfffffffffffffffd.
  uint64_t in;
  int32_t asInt;
  uint64_t asLong;
};
const DoubleToInteger doubleConversions[] = {
    {0x0000000000000000ULL, 0, 0x0000000000000000ULL},
    {0x8000000000000000ULL, 0, 0x0000000000000000ULL},
    {0x400f333333333333ULL, 3, 0x0000000000000003ULL},
    {0xc00f333333333333ULL, -3, 0xfffffffffffffffdULL},
    {0x3fe0000000000000ULL, 0, 0x0000000000000000ULL},
    {0xbfe0000000000000ULL, 0, 0x0000000000000000ULL},
    {0x4202a05f20000000ULL, 2147483647, 0x00000002540be400ULL},
    {0xc202a05f20000000ULL, -2147483648, 0xfffffffdabf41c00ULL},
    {0x41dfffffffc00000ULL, 2147483647, 0x000000007fffffffULL},
    {0x41dfffffffe00000ULL, 2147483647, 0x000000007fffffffULL},
    {0x41e0000000000000ULL, 2147483647, 0x0000000080000000ULL},
    {0xc1e0000000000000ULL, -2147483648, 0xffffffff80000000ULL},
    {0xc1e0000000100000ULL, -2147483648, 0xffffffff80000000ULL},
    {0xc1e0000000200000ULL, -2147483648, 0xffffffff7fffffffULL},
    {0x43dfeb3dd0676600ULL, 2147483647, 0x7facf7419d980000ULL},
    {0xc3dfeb3dd0676600ULL, -2147483648, 0x805308be62680000ULL},
    {0x43e02207973f6440ULL, 2147483647, 0x7fffffffffffffffULL},
    {0xc3e02207973f6440ULL, -2147483648, 0x8000000000000000ULL},
    {0x43e0000000000000ULL, 2147483647, 0x7fffffffffffffffULL},
    {0xc3e0000000000000ULL, -2147483648, 0x8000000000000000ULL},
    {0x0000000000000001ULL, 0, 0x0000000000000000ULL},
    {0x7fefffffffffffffULL, 2147483647, 0x7fffffffffffffffULL},
    {0xffefffffffffffffULL, -2147483648, 0x8000000000000000ULL},
    {0x7ff0000000000000ULL, 2147483647, 0x7fffffffffffffffULL},
    {0xfff0000000000000ULL, -2147483648, 0x8000000000000000ULL},
    {0x7ff8000000000000ULL, 0, 0x0000000000000000ULL},
    {0x4340000000000000ULL, 2147483647, 0x0020000000000000ULL},
    {0x423cbe991a14c000ULL, 2147483647, 0x0000001cbe991a14ULL},
};

TEST_F(Arith, DoubleToIntAndLong) {
  for (const DoubleToInteger& c : doubleConversions) {
    double d = doubleOf(c.in);
    EXPECT_EQ(j86D2i(d), c.asInt) << d;
    // The cast only reinterprets the signed result, so it can be compared with the unsigned
    // pattern in the table.
    EXPECT_EQ((uint64_t)j86D2l(d), c.asLong) << d;
  }
}

struct FloatToInteger {
  uint32_t in;
  int32_t asInt;
  uint64_t asLong;
};
// Floats have 24 significant bits, so the neighbours of the int limits lie far apart. 2147483647
// has no float of its own and becomes 2^31, 0x4f000000, which clamps as an int. The next float
// below -2^31 is 256 lower, hence 0xffffffff7fffff00 as a long.
const FloatToInteger floatConversions[] = {
    {0x00000000, 0, 0x0000000000000000ULL},
    {0x80000000, 0, 0x0000000000000000ULL},
    {0x4079999a, 3, 0x0000000000000003ULL},
    {0xc079999a, -3, 0xfffffffffffffffdULL},
    {0x501502f9, 2147483647, 0x00000002540be400ULL},
    {0xd01502f9, -2147483648, 0xfffffffdabf41c00ULL},
    {0x4f000000, 2147483647, 0x0000000080000000ULL},
    {0x4f000000, 2147483647, 0x0000000080000000ULL},
    {0xcf000000, -2147483648, 0xffffffff80000000ULL},
    {0xcf000001, -2147483648, 0xffffffff7fffff00ULL},
    {0x5effffff, 2147483647, 0x7fffff8000000000ULL},
    {0xdeffffff, -2147483648, 0x8000008000000000ULL},
    {0x5f000000, 2147483647, 0x7fffffffffffffffULL},
    {0x7f7fffff, 2147483647, 0x7fffffffffffffffULL},
    {0x7f800000, 2147483647, 0x7fffffffffffffffULL},
    {0xff800000, -2147483648, 0x8000000000000000ULL},
    {0x7fc00000, 0, 0x0000000000000000ULL},
    {0x00000001, 0, 0x0000000000000000ULL},
    {0x4b800000, 16777216, 0x0000000001000000ULL},
};

TEST_F(Arith, FloatToIntAndLong) {
  for (const FloatToInteger& c : floatConversions) {
    float f = floatOf(c.in);
    EXPECT_EQ(j86F2i(f), c.asInt) << f;
    EXPECT_EQ((uint64_t)j86F2l(f), c.asLong) << f;
  }
}

struct DoubleRemainder {
  uint64_t x, y, r;
};
// The quotient is truncated, so the remainder takes the dividend's sign: 5.5 % -2 is 1.5, and -5 %
// 5 is -0.0, not 0.0. A finite dividend with an infinite divisor comes back unchanged; an infinite
// dividend or a zero divisor gives NaN.
const DoubleRemainder doubleRemainders[] = {
    {0xc014000000000000ULL, 0x4014000000000000ULL, 0x8000000000000000ULL},
    {0x4014000000000000ULL, 0x7ff0000000000000ULL, 0x4014000000000000ULL},
    {0x7ff0000000000000ULL, 0x4000000000000000ULL, 0xfff8000000000000ULL},
    {0x3ff0000000000000ULL, 0x7ff8000000000000ULL, 0x7ff8000000000000ULL},
    {0x7ff8000000000000ULL, 0x3ff0000000000000ULL, 0x7ff8000000000000ULL},
    {0x4016000000000000ULL, 0x4000000000000000ULL, 0x3ff8000000000000ULL},
    {0xc016000000000000ULL, 0x4000000000000000ULL, 0xbff8000000000000ULL},
    {0x4016000000000000ULL, 0xc000000000000000ULL, 0x3ff8000000000000ULL},
    {0x0000000000000000ULL, 0x3ff0000000000000ULL, 0x0000000000000000ULL},
    {0x8000000000000000ULL, 0x3ff0000000000000ULL, 0x8000000000000000ULL},
    {0x3ff0000000000000ULL, 0x0000000000000000ULL, 0xfff8000000000000ULL},
    {0xc01c000000000000ULL, 0xfff0000000000000ULL, 0xc01c000000000000ULL},
    {0x7e37e43c8800759cULL, 0x4008000000000000ULL, 0x0000000000000000ULL},
    {0x0000000000000001ULL, 0x3ff0000000000000ULL, 0x0000000000000001ULL},
    {0x3ff0000000000000ULL, 0x0000000000000001ULL, 0x0000000000000000ULL},
    {0x81a56e1fc2f8f359ULL, 0x7e37e43c8800759cULL, 0x81a56e1fc2f8f359ULL},
    {0x4018000000000000ULL, 0x4008000000000000ULL, 0x0000000000000000ULL},
    {0xc018000000000000ULL, 0x4008000000000000ULL, 0x8000000000000000ULL},
    {0xfff0000000000000ULL, 0x7ff0000000000000ULL, 0xfff8000000000000ULL},
};

// The expected value picks the check. NaN compares unequal even to itself and its sign and payload
// may differ, so an expected 0xfff8000000000000 accepts any NaN; other results must match bit for
// bit.
void expectSameDouble(double got, uint64_t want, const char* what) {
  if (std::isnan(doubleOf(want)))
    EXPECT_TRUE(std::isnan(got)) << what;
  else
    EXPECT_EQ(bitsOf(got), want) << what << " " << got;
}

TEST_F(Arith, DoubleRemainder) {
  for (const DoubleRemainder& c : doubleRemainders) {
    double x = doubleOf(c.x), y = doubleOf(c.y);
    // The named string keeps the text alive for the c_str() pointer below. std::to_string prints
    // six decimals, so a denormal operand appears as 0.000000 in a failure message.
    std::string what = std::to_string(x) + " % " + std::to_string(y);
    expectSameDouble(j86Drem(x, y), c.r, what.c_str());
  }
}

struct FloatRemainder {
  uint32_t x, y, r;
};
// Operands are the stored floats, not their decimal spellings. The last row divides 16777215 by
// 0x3dcccccd, slightly more than 0.1; over some 167 million multiples the excess adds up to about
// 0.25, leaving a remainder near 0.05 instead of 0.
const FloatRemainder floatRemainders[] = {
    {0xc0a00000, 0x40a00000, 0x80000000},
    {0x40a00000, 0x7f800000, 0x40a00000},
    {0x7f800000, 0x40000000, 0xffc00000},
    {0x3f800000, 0x7fc00000, 0x7fc00000},
    {0x40b00000, 0x40000000, 0x3fc00000},
    {0xc0b00000, 0xc0000000, 0xbfc00000},
    {0x7f7fffff, 0x3f8ccccd, 0x3f85c773},
    {0x3f800000, 0x00000000, 0xffc00000},
    {0x80000000, 0x40400000, 0x80000000},
    {0x00000001, 0x3f800000, 0x00000001},
    {0x4b7fffff, 0x3dcccccd, 0x3d4cccd2},
};

TEST_F(Arith, FloatRemainder) {
  for (const FloatRemainder& c : floatRemainders) {
    float x = floatOf(c.x), y = floatOf(c.y);
    // Storing into a float selects the 32-bit bitsOf, matching the width of c.r.
    float r = j86Frem(x, y);
    if (std::isnan(floatOf(c.r)))
      EXPECT_TRUE(std::isnan(r)) << x << " % " << y;
    else
      EXPECT_EQ(bitsOf(r), c.r) << x << " % " << y;
  }
}

// The routines leave the exact value; the stores of the caller round it once, to nearest.
struct LongToFloating {
  // The two's complement bits of the long; asDouble and asFloat are each rounded from this value,
  // not one from the other.
  uint64_t in;
  uint64_t asDouble;
  uint32_t asFloat;
};
// Ties go to the even significand: 2^53+1 becomes 2^53, and 2^53+3 becomes 2^53+4. The last row
// exposes double rounding: 0x7fffffbfffffffff lies just below the midpoint of two floats and gives
// 0x5effffff, but going through a double would land on the midpoint and round up to 0x5f000000.
const LongToFloating longConversions[] = {
    {0x0000000000000000ULL, 0x0000000000000000ULL, 0x00000000},
    {0x0000000000000001ULL, 0x3ff0000000000000ULL, 0x3f800000},
    {0xffffffffffffffffULL, 0xbff0000000000000ULL, 0xbf800000},
    {0x7fffffffffffffffULL, 0x43e0000000000000ULL, 0x5f000000},
    {0x8000000000000000ULL, 0xc3e0000000000000ULL, 0xdf000000},
    {0x0020000000000001ULL, 0x4340000000000000ULL, 0x5a000000},
    {0xffdfffffffffffffULL, 0xc340000000000000ULL, 0xda000000},
    {0x0020000000000003ULL, 0x4340000000000002ULL, 0x5a000000},
    {0x0000000001000001ULL, 0x4170000010000000ULL, 0x4b800000},
    {0x0000000001000003ULL, 0x4170000030000000ULL, 0x4b800002},
    {0x7fffff4000000001ULL, 0x43dfffffd0000000ULL, 0x5effffff},
    {0x0020000000000003ULL, 0x4340000000000002ULL, 0x5a000000},
    {0x01b69b4bacd05f15ULL, 0x437b69b4bacd05f1ULL, 0x5bdb4da6},
    {0xfe4964b4532fa0ebULL, 0xc37b69b4bacd05f1ULL, 0xdbdb4da6},
    {0x7fffffbfffffffffULL, 0x43dffffff0000000ULL, 0x5effffff},
};

TEST_F(Arith, LongToDoubleAndFloat) {
  for (const LongToFloating& c : longConversions) {
    // volatile forces a store to memory, which narrows the result to 64 bits; otherwise the
    // compiler could keep a wider value in an x87 register.
    volatile double d = (double)j86L2d((int64_t)c.in);
    // Converts again from the integer instead of from d, so the float is rounded once.
    volatile float f = (float)j86L2f((int64_t)c.in);
    EXPECT_EQ(bitsOf((double)d), c.asDouble) << (int64_t)c.in;
    EXPECT_EQ(bitsOf((float)f), c.asFloat) << (int64_t)c.in;
  }
}

// In each row a equals quotient * b + remainder modulo 2^64, and product is the low 64 bits of a *
// b.
struct LongArithmetic {
  uint64_t a, b, quotient, remainder, product;
};
// Division truncates toward zero: -7 / 2 is -3 with remainder -1. The smallest long divided by -1
// wraps to itself with remainder 0, a case C++ leaves undefined for its own operators. No row has
// a zero divisor.
const LongArithmetic longOperations[] = {
    {0x0000000000000007ULL, 0x0000000000000002ULL, 0x0000000000000003ULL, 0x0000000000000001ULL, 0x000000000000000eULL},
    {0xfffffffffffffff9ULL, 0x0000000000000002ULL, 0xfffffffffffffffdULL, 0xffffffffffffffffULL, 0xfffffffffffffff2ULL},
    {0x0000000000000007ULL, 0xfffffffffffffffeULL, 0xfffffffffffffffdULL, 0x0000000000000001ULL, 0xfffffffffffffff2ULL},
    {0xfffffffffffffff9ULL, 0xfffffffffffffffeULL, 0x0000000000000003ULL, 0xffffffffffffffffULL, 0x000000000000000eULL},
    {0x8000000000000000ULL, 0xffffffffffffffffULL, 0x8000000000000000ULL, 0x0000000000000000ULL, 0x8000000000000000ULL},
    {0x8000000000000000ULL, 0x0000000000000001ULL, 0x8000000000000000ULL, 0x0000000000000000ULL, 0x8000000000000000ULL},
    {0x7fffffffffffffffULL, 0xffffffffffffffffULL, 0x8000000000000001ULL, 0x0000000000000000ULL, 0x8000000000000001ULL},
    {0x8000000000000000ULL, 0x7fffffffffffffffULL, 0xffffffffffffffffULL, 0xffffffffffffffffULL, 0x8000000000000000ULL},
    {0x7fffffffffffffffULL, 0x8000000000000000ULL, 0x0000000000000000ULL, 0x7fffffffffffffffULL, 0x8000000000000000ULL},
    {0x0123456789abcdefULL, 0x0000000000010001ULL, 0x0000012344444567ULL, 0x0000000000008888ULL, 0x468acf13579acdefULL},
    {0xfedcba9876543211ULL, 0x000000007fffffffULL, 0xfffffffffdb97531ULL, 0xfffffffff40da742ULL, 0x3c4d5e7009abcdefULL},
    {0x0000000100000000ULL, 0x0000000000000003ULL, 0x0000000055555555ULL, 0x0000000000000001ULL, 0x0000000300000000ULL},
    {0x00000000ffffffffULL, 0x00000000ffffffffULL, 0x0000000000000001ULL, 0x0000000000000000ULL, 0xfffffffe00000001ULL},
    {0xffffffffffffffffULL, 0xffffffffffffffffULL, 0x0000000000000001ULL, 0x0000000000000000ULL, 0x0000000000000001ULL},
    {0x0000000000000000ULL, 0x0000000000000005ULL, 0x0000000000000000ULL, 0x0000000000000000ULL, 0x0000000000000000ULL},
};

TEST_F(Arith, LongDivideRemainderMultiply) {
  for (const LongArithmetic& c : longOperations) {
    // Signed copies give the routines their operand type and make failure messages show decimals
    // such as -7 / 2.
    int64_t a = (int64_t)c.a, b = (int64_t)c.b;
    EXPECT_EQ((uint64_t)j86Ldiv(a, b), c.quotient) << a << " / " << b;
    EXPECT_EQ((uint64_t)j86Lrem(a, b), c.remainder) << a << " % " << b;
    EXPECT_EQ((uint64_t)j86Lmul(a, b), c.product) << a << " * " << b;
  }
}

}  // namespace
