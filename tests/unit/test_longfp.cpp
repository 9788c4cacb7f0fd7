// Long and floating-point lowerings through compiled methods: lneg, lmul, the long shifts by
// constant and variable counts, lcmp alone and fused with every branch, every conversion between
// int, long, float and double on the edge values (NaN, infinities, -0.0, the bounds and values just
// outside them), fneg, dneg, frem and drem; the listings of the shift, compare and conversion
// shapes; a conversion while all eight x87 registers are in use; and the javac-built program of
// tests/java/longfp run by java and by cjvm with and without the compiler.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "pass2_fixture.h"
#include "program_text.h"

namespace {

using namespace pass2_test;

typedef std::vector<uint32_t> Words;

Words longWords(int64_t v) { return {(uint32_t)v, (uint32_t)((uint64_t)v >> 32)}; }
Words doubleWords(double d) { return longWords((int64_t)bitsOf(d)); }
Words floatWords(float f) { return {bitsOf(f)}; }
Words operator+(Words a, const Words& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

float floatOfBits(uint32_t b) {
  float f;
  memcpy(&f, &b, 4);
  return f;
}

const int64_t LMin = std::numeric_limits<int64_t>::min(), LMax = std::numeric_limits<int64_t>::max();
const float FNaN = std::numeric_limits<float>::quiet_NaN(), FInf = std::numeric_limits<float>::infinity();
const double DNaN = std::numeric_limits<double>::quiet_NaN(), DInf = std::numeric_limits<double>::infinity();

const int64_t longValues[] = {0, 1, -1, 2, LMin, LMax, LMin + 1, LMax - 1, 0xFFFFFFFFll, 0x100000000ll,
                              -0x100000000ll, 0x80000000ll, -0x80000000ll, 0x123456789ABCDEFll, -0x123456789ABCDEFll};

struct LongFpTest : Pass2Test {
  int64_t callLong(void* code, Words args) { return (int64_t)call(code, args); }
  int32_t callInt(void* code, Words args) { return (int32_t)call(code, args); }
  double callDouble(void* code, Words args) {
    double r;
    call(code, args, &r);
    return r;
  }
  // Float results are stored to a local and reloaded by the methods, so they arrive rounded.
  uint32_t callFloatBits(void* code, Words args) { return bitsOf((float)callDouble(code, args)); }
};

// Java's results, written out for the long operations.
int64_t javaShl(int64_t a, int n) { return (int64_t)((uint64_t)a << (n & 63)); }
int64_t javaShr(int64_t a, int n) { return a >> (n & 63); }
int64_t javaUshr(int64_t a, int n) { return (int64_t)((uint64_t)a >> (n & 63)); }
int javaCmp(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

TEST_F(LongFpTest, NegateAndMultiply) {
  staticMethod("(J)J", 2, 2, 2);
  void* neg = compile({BcLload0, BcLneg, BcLreturn});
  ASSERT_NE(neg, nullptr);
  for (int64_t a : longValues) EXPECT_EQ(callLong(neg, longWords(a)), (int64_t)(0 - (uint64_t)a)) << a;
  // A constant: both words are loaded first.
  staticMethod("()J", 0, 0, 2);
  ASSERT_EQ(generate({BcLconst1, BcLneg, BcLreturn}), "");
  EXPECT_NE(text().find("movl $1, "), std::string::npos) << text();
  void* negConst = compile({BcLconst1, BcLneg, BcLreturn});
  ASSERT_NE(negConst, nullptr);
  EXPECT_EQ(callLong(negConst, {}), -1);
  // static long f(long a, long b, int c) { return c + a * b; }: the int stays on the cgs across the call.
  staticMethod("(JJI)J", 5, 5, 6);
  void* mul = compile({BcIload, 4, BcI2l, BcLload0, BcLload2, BcLmul, BcLadd, BcLreturn});
  ASSERT_NE(mul, nullptr);
  for (int64_t a : longValues)
    for (int64_t b : {(int64_t)3, (int64_t)-1, LMin, LMax, (int64_t)0x100000001ll})
      EXPECT_EQ(callLong(mul, longWords(a) + longWords(b) + Words{7}), (int64_t)((uint64_t)a * (uint64_t)b + 7))
          << a << " * " << b;
}

TEST_F(LongFpTest, ShiftsByConstantAndVariableCounts) {
  struct Shift {
    uint8_t op;
    int64_t (*java)(int64_t, int);
  };
  const Shift shifts[] = {{BcLshl, javaShl}, {BcLshr, javaShr}, {BcLushr, javaUshr}};
  const int counts[] = {0, 1, 5, 31, 32, 33, 40, 63, 64, 65, 95, -1, -32, 127};
  for (const Shift& s : shifts) {
    staticMethod("(JI)J", 3, 3, 3);
    void* variable = compile({BcLload0, BcIload2, s.op, BcLreturn});
    ASSERT_NE(variable, nullptr);
    for (int64_t a : longValues)
      for (int n : counts)
        EXPECT_EQ(callLong(variable, longWords(a) + Words{(uint32_t)n}), s.java(a, n))
            << bytecodeNames[s.op] << " " << a << " by " << n;
    for (int n : counts) {
      staticMethod("(J)J", 2, 2, 3);
      void* constant = compile({BcLload0, BcBipush, (uint8_t)n, s.op, BcLreturn});
      ASSERT_NE(constant, nullptr);
      for (int64_t a : longValues)
        EXPECT_EQ(callLong(constant, longWords(a)), s.java(a, n)) << bytecodeNames[s.op] << " " << a << " by $" << n;
    }
  }
  // The count already in ecx, where the long's words would otherwise go: (a << n) with n = b >> 1.
  staticMethod("(JI)J", 3, 3, 4);
  void* inEcx = compile({BcLload0, BcIload2, BcIconst1, BcIshr, BcLshl, BcLreturn});
  ASSERT_NE(inEcx, nullptr);
  EXPECT_EQ(callLong(inEcx, longWords(3) + Words{80}), javaShl(3, 40));
}

TEST_F(LongFpTest, OperandsInRegistersAndConstants) {
  // static long f(long a, int n) { return ((a + 1) << n) ^ ((a - 1) >> 3) ^ (-(a ^ 5L) >>> n); }: words
  // in registers, a constant count, a count and values competing for ecx.
  staticMethod("(JI)J", 3, 3, 6);
  Code body = {BcLload0, BcLconst1, BcLadd, BcIload2, BcLshl, BcLload0, BcLconst1, BcLsub, BcIconst3, BcLshr,
               BcLxor, BcLload0, BcIconst5, BcI2l, BcLxor, BcLneg, BcIload2, BcLushr, BcLxor, BcLreturn};
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  for (int64_t a : longValues)
    for (int n : {0, 1, 31, 32, 45, 64, -7}) {
      uint64_t u = (uint64_t)a;
      int64_t want = javaShl((int64_t)(u + 1), n) ^ javaShr((int64_t)(u - 1), 3) ^ javaUshr((int64_t)(0 - (u ^ 5)), n);
      EXPECT_EQ(callLong(code, longWords(a) + Words{(uint32_t)n}), want) << a << " " << n;
    }
  // lcmp of a sum and a constant, left on the stack; then a product compared with 0 by a fused
  // iflt, which decides the result.
  staticMethod("(J)I", 2, 2, 6);
  body = bytes({{BcLload0, BcLconst1, BcLadd, BcLconst0, BcLcmp, BcLload0, BcLload0, BcLmul, BcLconst0, BcLcmp, BcIflt},
                u16(5), {BcIconst0, BcIreturn, BcIconst1, BcIreturn}});
  code = compile(body);
  ASSERT_NE(code, nullptr);
  for (int64_t a : longValues)
    EXPECT_EQ(callInt(code, longWords(a)), (int64_t)((uint64_t)a * (uint64_t)a) < 0 ? 1 : 0) << a;
}

TEST_F(LongFpTest, ShiftListings) {
  struct Case {
    uint8_t op;
    int count;  // -1000: a variable count
    const char* expected;
  };
  const Case cases[] = {
      {BcLshl, 0, ""},
      {BcLshl, 1, "dsc $1\nshldl %eax, %ecx\nshll $1, %eax\n"},
      {BcLshl, 32, "movl %eax, %ecx\nsubl %eax, %eax\n"},
      {BcLshl, 40, "movl %eax, %ecx\nsubl %eax, %eax\ndsc $8\nshldl %eax, %ecx\n"},
      {BcLshr, 40, "movl %eax, %ecx\nsarl $31, %eax\ndsc $8\nshrdl %eax, %ecx\n"},
      {BcLshr, -1000, "andl $63, %ecx\ncmpl $32, %ecx\njb tag2\nmovl %eax, %edx\nsarl $31, %eax\ntag2:\n"
                      "dsc %ecx\nshrdl %eax, %edx\nsarl %ecx, %eax\n"},
  };
  for (const Case& c : cases) {
    staticMethod("(JI)J", 3, 3, 3);
    Code count = c.count == -1000 ? Code{BcIload2} : Code{BcBipush, (uint8_t)c.count};
    ASSERT_EQ(generate(bytes({{BcLload0}, count, {c.op, BcLreturn}})), "");
    std::string list = text();
    EXPECT_NE(list.find(c.expected), std::string::npos) << bytecodeNames[c.op] << " " << c.count << "\n" << list;
    if (c.count == 0) {
      EXPECT_EQ(list.find("dsc"), std::string::npos) << list;
    }
  }
}

TEST_F(LongFpTest, CompareAloneAndFused) {
  // static int f(long a, long b) { return Long.compare-like lcmp; }
  staticMethod("(JJ)I", 4, 4, 4);
  void* alone = compile({BcLload0, BcLload2, BcLcmp, BcIreturn});
  ASSERT_NE(alone, nullptr);
  for (int64_t a : longValues)
    for (int64_t b : longValues)
      EXPECT_EQ(callInt(alone, longWords(a) + longWords(b)), javaCmp(a, b)) << a << " " << b;
  const uint8_t branches[] = {BcIfeq, BcIfne, BcIflt, BcIfge, BcIfgt, BcIfle};
  bool (*const holds[])(int) = {[](int r) { return r == 0; }, [](int r) { return r != 0; },
                                [](int r) { return r < 0; },  [](int r) { return r >= 0; },
                                [](int r) { return r > 0; },  [](int r) { return r <= 0; }};
  for (int k = 0; k < 6; k++) {
    // 0 lload_0; 1 lload_2; 2 lcmp; 3 ifxx +5 (8); 6 iconst_0; 7 ireturn; 8 iconst_1; 9 ireturn
    staticMethod("(JJ)I", 4, 4, 4);
    Code body = bytes({{BcLload0, BcLload2, BcLcmp, branches[k]}, u16(5), {BcIconst0, BcIreturn, BcIconst1, BcIreturn}});
    ASSERT_EQ(generate(body), "");
    EXPECT_EQ(text().find("if high non-zero"), std::string::npos) << text();  // fused
    void* code = compile(body);
    ASSERT_NE(code, nullptr);
    for (int64_t a : longValues)
      for (int64_t b : longValues)
        EXPECT_EQ(callInt(code, longWords(a) + longWords(b)), holds[k](javaCmp(a, b)) ? 1 : 0)
            << bytecodeNames[branches[k]] << " " << a << " " << b;
  }
}

TEST_F(LongFpTest, CompareListings) {
  staticMethod("(JJ)I", 4, 4, 4);
  ASSERT_EQ(generate(bytes({{BcLload0, BcLload2, BcLcmp, BcIfge}, u16(5), {BcIconst0, BcIreturn, BcIconst1, BcIreturn}})), "");
  std::string list = text();
  EXPECT_NE(list.find("sbbl 24(%ebp), %"), std::string::npos) << list;
  EXPECT_NE(list.find(")\njge tag"), std::string::npos) << list;
  EXPECT_EQ(list.find("orl"), std::string::npos) << list;
  ASSERT_EQ(generate(bytes({{BcLload0, BcLload2, BcLcmp, BcIfeq}, u16(5), {BcIconst0, BcIreturn, BcIconst1, BcIreturn}})), "");
  EXPECT_NE(text().find(" (check for zero result)\nje tag"), std::string::npos) << text();
  // The boolean idiom after lcmp is not fused: 3 ifeq +7; 6 iconst_0; 7 goto +4; 10 iconst_1; 11 ireturn
  Code idiom = bytes({{BcLload0, BcLload2, BcLcmp, BcIfeq}, u16(7), {BcIconst0, BcGoto}, u16(4), {BcIconst1, BcIreturn}});
  ASSERT_EQ(generate(idiom), "");
  EXPECT_NE(text().find("(if high non-zero)"), std::string::npos) << text();
  void* code = compile(idiom);
  ASSERT_NE(code, nullptr);
  for (int64_t a : longValues)
    for (int64_t b : {(int64_t)0, LMin, LMax, a})
      EXPECT_EQ(callInt(code, longWords(a) + longWords(b)), a == b ? 1 : 0) << a << " " << b;
}

// ---- conversions

struct Conversion {
  const char* signature;
  int argWords;
  uint8_t op;
  char result;  // 'I', 'J', 'F' or 'D'
};

// static R f(A a) { R r = (R) a; return r; } with the result through a local, which rounds floats.
Code conversionBody(const Conversion& c) {
  uint8_t load = c.signature[1] == 'I' ? BcIload0 : c.signature[1] == 'J' ? BcLload0
               : c.signature[1] == 'F' ? BcFload0 : BcDload0;
  uint8_t store, reload, ret;
  switch (c.result) {
    case 'I': store = BcIstore, reload = BcIload, ret = BcIreturn; break;
    case 'J': store = BcLstore, reload = BcLload, ret = BcLreturn; break;
    case 'F': store = BcFstore, reload = BcFload, ret = BcFreturn; break;
    default: store = BcDstore, reload = BcDload, ret = BcDreturn;
  }
  return {load, c.op, store, (uint8_t)c.argWords, reload, (uint8_t)c.argWords, ret};
}

const Conversion i2f = {"(I)F", 1, BcI2f, 'F'}, i2d = {"(I)D", 1, BcI2d, 'D'}, l2f = {"(J)F", 2, BcL2f, 'F'},
                 l2d = {"(J)D", 2, BcL2d, 'D'}, f2i = {"(F)I", 1, BcF2i, 'I'}, f2l = {"(F)J", 1, BcF2l, 'J'},
                 d2i = {"(D)I", 2, BcD2i, 'I'}, d2l = {"(D)J", 2, BcD2l, 'J'}, f2d = {"(F)D", 1, BcF2d, 'D'},
                 d2f = {"(D)F", 2, BcD2f, 'F'};

struct ConversionTest : LongFpTest {
  void* compileConversion(const Conversion& c) {
    staticMethod(c.signature, c.argWords, c.argWords + 2, 2);
    return compile(conversionBody(c));
  }
};

TEST_F(ConversionTest, IntsAndLongsToFloatingPoint) {
  void* toFloat = compileConversion(i2f);
  void* toDouble = compileConversion(i2d);
  ASSERT_NE(toFloat, nullptr);
  ASSERT_NE(toDouble, nullptr);
  for (int32_t i : {0, 1, -1, INT32_MIN, INT32_MAX, 16777217, -16777217, 16777219, 0x7FFFFFBF, 123456789}) {
    EXPECT_EQ(callFloatBits(toFloat, {(uint32_t)i}), bitsOf((float)i)) << i;
    EXPECT_EQ(bitsOf(callDouble(toDouble, {(uint32_t)i})), bitsOf((double)i)) << i;
  }
  toFloat = compileConversion(l2f);
  toDouble = compileConversion(l2d);
  ASSERT_NE(toFloat, nullptr);
  ASSERT_NE(toDouble, nullptr);
  // Values whose rounding to double and then to float would differ from one rounding to float.
  const int64_t tricky[] = {(1ll << 60) + (1ll << 36) + 1, (1ll << 53) + 1, (1ll << 62) + (1ll << 38) + (1ll << 9),
                            -(1ll << 60) - (1ll << 36) - 1, 0x7FFFFFFFFFFFFDFFll};
  for (int64_t v : longValues) {
    EXPECT_EQ(callFloatBits(toFloat, longWords(v)), bitsOf((float)v)) << v;
    EXPECT_EQ(bitsOf(callDouble(toDouble, longWords(v))), bitsOf((double)v)) << v;
  }
  EXPECT_EQ(callFloatBits(toFloat, longWords(tricky[0])), 0x5D800001u);  // 2^60 + 2^37: up, once
  for (int64_t v : tricky) {
    EXPECT_EQ(callFloatBits(toFloat, longWords(v)), bitsOf((float)v)) << v;
    EXPECT_EQ(bitsOf(callDouble(toDouble, longWords(v))), bitsOf((double)v)) << v;
  }
}

TEST_F(ConversionTest, FloatingPointToIntsAndLongs) {
  struct Case {
    double value;
    int32_t asInt;
    int64_t asLong;
  };
  const Case cases[] = {
      {0.0, 0, 0},
      {-0.0, 0, 0},
      {1.9, 1, 1},
      {-1.9, -1, -1},
      {DNaN, 0, 0},
      {DInf, INT32_MAX, LMax},
      {-DInf, INT32_MIN, LMin},
      {2147483647.0, INT32_MAX, 2147483647},
      {2147483648.0, INT32_MAX, 2147483648ll},
      {-2147483648.0, INT32_MIN, -2147483648ll},
      {-2147483649.0, INT32_MIN, -2147483649ll},
      {4294967296.0, INT32_MAX, 4294967296ll},
      {9223372036854775807.0, INT32_MAX, LMax},
      {-9223372036854775808.0, INT32_MIN, LMin},
      {1e30, INT32_MAX, LMax},
      {-1e30, INT32_MIN, LMin},
      {4503599627370497.0, INT32_MAX, 4503599627370497ll},
      {1e-300, 0, 0},
  };
  void* fi = compileConversion(f2i);
  void* fl = compileConversion(f2l);
  void* di = compileConversion(d2i);
  void* dl = compileConversion(d2l);
  ASSERT_TRUE(fi && fl && di && dl);
  for (const Case& c : cases) {
    EXPECT_EQ(callInt(di, doubleWords(c.value)), c.asInt) << c.value;
    EXPECT_EQ(callLong(dl, doubleWords(c.value)), c.asLong) << c.value;
    float f = (float)c.value;
    if ((double)f != c.value && !std::isnan(c.value)) continue;  // not a float: the double cases cover it
    EXPECT_EQ(callInt(fi, floatWords(f)), c.asInt) << f;
    EXPECT_EQ(callLong(fl, floatWords(f)), c.asLong) << f;
  }
  // Floats just inside and outside the long range.
  EXPECT_EQ(callLong(fl, floatWords(9.2233715e18f)), 9223371487098961920ll);
  EXPECT_EQ(callLong(fl, floatWords(-9.2233720e18f)), LMin);
  EXPECT_EQ(callInt(fi, floatWords(2147483520.0f)), 2147483520);
  EXPECT_EQ(callInt(fi, floatWords(2147483648.0f)), INT32_MAX);
  EXPECT_EQ(callInt(fi, floatWords(-2.147483904e9f)), INT32_MIN);
}

TEST_F(ConversionTest, BetweenFloatAndDouble) {
  void* widen = compileConversion(f2d);
  void* narrow = compileConversion(d2f);
  ASSERT_TRUE(widen && narrow);
  for (float f : {0.0f, -0.0f, 1.5f, -3.25e-40f, std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                  std::numeric_limits<float>::denorm_min(), FInf, -FInf})
    EXPECT_EQ(bitsOf(callDouble(widen, floatWords(f))), bitsOf((double)f)) << f;
  EXPECT_TRUE(std::isnan(callDouble(widen, floatWords(FNaN))));
  struct Case {
    double d;
    float f;
  };
  const Case cases[] = {
      {0.1, 0.1f},
      {-0.0, -0.0f},
      {1e40, FInf},
      {-1e40, -FInf},
      {1e-50, 0.0f},
      {-1e-50, -0.0f},
      {std::nextafter(3.4028235677973366e38, 0.0), std::numeric_limits<float>::max()},  // below halfway
      {3.4028235677973366e38, FInf},  // halfway between the largest float and 2^128: to even
      {1.401298464324817e-45, std::numeric_limits<float>::denorm_min()},
      {7.006492321624085e-46, 0.0f},   // half the smallest: to even
      {7.006492321624087e-46, std::numeric_limits<float>::denorm_min()},
      {1.0000000596046448, 1.0f},      // halfway: to even
      {1.0000001788139343, 1.0000002384185791f},
      {DInf, FInf},
  };
  for (const Case& c : cases) EXPECT_EQ(callFloatBits(narrow, doubleWords(c.d)), bitsOf(c.f)) << c.d;
  EXPECT_TRUE(std::isnan(floatOfBits(callFloatBits(narrow, doubleWords(DNaN)))));
}

TEST_F(ConversionTest, HeldValuesConvertedWithARegisterBelow) {
  // static int f(double a, double b, int c) { return -c + (int) (a / b); }: the quotient is on the
  // x87 stack and -c in a register across the call of the routine.
  staticMethod("(DDI)I", 5, 5, 5);
  Code body = {BcIload, 4, BcIneg, BcDload0, BcDload2, BcDdiv, BcD2i, BcIadd, BcIreturn};
  ASSERT_EQ(generate(body), "");
  EXPECT_NE(text().find("(volatile)"), std::string::npos) << text();
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(callInt(code, doubleWords(7.0) + doubleWords(2.0) + Words{5}), -5 + 3);
  EXPECT_EQ(callInt(code, doubleWords(1.0) + doubleWords(0.0) + Words{1}), -1 + INT32_MAX);
  EXPECT_EQ(callInt(code, doubleWords(0.0) + doubleWords(0.0) + Words{9}), -9);
  // static long g(float a, float b, long c) { return c + (long) (a * b); }
  staticMethod("(FFJ)J", 4, 4, 6);
  body = {BcLload2, BcFload0, BcFload1, BcFmul, BcF2l, BcLadd, BcLreturn};
  code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(callLong(code, floatWords(3e9f) + floatWords(4.0f) + longWords(1)), 12000000001ll);
  EXPECT_EQ(callLong(code, floatWords(3e30f) + floatWords(-4e30f) + longWords(-1)), LMax);  // LMin - 1 wraps
  // Remainder and long-to-float with a long below in registers: (float) (a + 1) with c % d over it.
  staticMethod("(JFF)F", 4, 4, 6);
  body = {BcLload0, BcLconst1, BcLadd, BcL2f, BcFload2, BcFload3, BcFrem, BcFadd, BcFstore2, BcFload2, BcFreturn};
  code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(callFloatBits(code, longWords(9) + floatWords(7.5f) + floatWords(2.0f)), bitsOf(11.5f));
}

TEST_F(ConversionTest, ConversionListings) {
  // f2d of a float held in a register: ineg leaves the float's bits in one.
  staticMethod("(I)D", 1, 1, 2);
  ASSERT_EQ(generate({BcIload0, BcIneg, BcF2d, BcDreturn}), "");
  EXPECT_NE(text().find("(make flt loadable)\nflds "), std::string::npos) << text();
  // d2f of a double on the x87 stack: stored as 64 bits, reloaded, stored as 32 bits.
  staticMethod("(DD)F", 4, 4, 4);
  ASSERT_EQ(generate({BcDload0, BcDload2, BcDadd, BcD2f, BcFreturn}), "");
  EXPECT_NE(text().find("fstpl -28(%ebp) (80 to 64)\nfldl -28(%ebp)\nfstps -28(%ebp) (80 to 32)\n"), std::string::npos)
      << text();
  // d2i of a double in memory: pushed word by word, high word first.
  staticMethod("(D)I", 2, 2, 2);
  ASSERT_EQ(generate({BcDload0, BcD2i, BcIreturn}), "");
  EXPECT_NE(text().find("(exitSetup)\npushl 16(%ebp) (for j86D2i)\npushl 12(%ebp) (for j86D2i)\ncall "),
            std::string::npos)
      << text();
  EXPECT_NE(text().find("(j86D2i)\naddl $8, %esp (pop args)\n"), std::string::npos) << text();
}

TEST_F(ConversionTest, IntToFloatWithEightValuesOnTheX87Stack) {
  // static float f(float a, int b): eight sums a + 1 are held while b is converted, then all added.
  staticMethod("(FI)F", 2, 2, 10);
  Code body;
  for (int k = 0; k < 8; k++) body = bytes({body, {BcFload0, BcFconst1, BcFadd}});
  body = bytes({body, {BcIload1, BcI2f}});
  for (int k = 0; k < 8; k++) body.push_back(BcFadd);
  body = bytes({body, {BcFstore0, BcFload0, BcFreturn}});
  ASSERT_EQ(generate(body), "");
  EXPECT_NE(text().find("fdecstp"), std::string::npos) << text();
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  for (int32_t b : {1000, 16777216, -33554431}) {
    volatile float sum = (float)b;
    for (int k = 0; k < 8; k++) sum = 1.5f + sum;  // each sum rounded to float
    EXPECT_EQ(callFloatBits(code, floatWords(0.5f) + Words{(uint32_t)b}), bitsOf((float)sum)) << b;
  }
}

// ---- negation and remainder

TEST_F(LongFpTest, NegationFlipsTheSign) {
  // From memory, and of a value computed on the x87 stack (a + a).
  for (bool computed : {false, true}) {
    staticMethod("(F)F", 1, 1, 2);
    void* fneg = compile(computed ? Code{BcFload0, BcFconst0, BcFadd, BcFneg, BcFstore0, BcFload0, BcFreturn}
                                  : Code{BcFload0, BcFneg, BcFstore0, BcFload0, BcFreturn});
    staticMethod("(D)D", 2, 2, 4);
    void* dneg = compile(computed ? Code{BcDload0, BcDconst0, BcDadd, BcDneg, BcDreturn}
                                  : Code{BcDload0, BcDneg, BcDreturn});
    ASSERT_TRUE(fneg && dneg);
    for (double d : {0.0, 1.5, -2.75, 1e300, 5e-324, DInf, -DInf}) {
      double expected = computed && d == 0.0 ? -0.0 : -d;  // 0.0 + 0.0 is +0.0 for either sign
      EXPECT_EQ(bitsOf(callDouble(dneg, doubleWords(d))), bitsOf(expected)) << d;
      float f = (float)d;
      float fexpected = computed && f == 0.0f ? -0.0f : -f;
      EXPECT_EQ(callFloatBits(fneg, floatWords(f)), bitsOf(fexpected)) << f;
    }
    EXPECT_EQ(bitsOf(callDouble(dneg, doubleWords(-0.0))), bitsOf(computed ? -0.0 : 0.0));
    EXPECT_TRUE(std::isnan(callDouble(dneg, doubleWords(DNaN))));
    EXPECT_TRUE(std::isnan(floatOfBits(callFloatBits(fneg, floatWords(FNaN)))));
  }
}

TEST_F(LongFpTest, RemainderHasTheDividendsSign) {
  struct Case {
    double a, b;
  };
  const Case cases[] = {{5.5, 2}, {-5.5, 2}, {5.5, -2}, {-5.5, -2}, {1, 0}, {DInf, 1}, {1, DInf}, {-0.0, 1},
                        {0.0, -3}, {DNaN, 1}, {1, DNaN}, {1e300, 3e-300}, {7, 7}, {-1, 3}, {0.3, 0.1}};
  staticMethod("(DD)D", 4, 4, 4);
  void* drem = compile({BcDload0, BcDload2, BcDrem, BcDreturn});
  // static float f(float a, float b) { float r = (a + 0) % b; return r; }: the left operand on the x87 stack.
  staticMethod("(FF)F", 2, 2, 2);
  void* frem = compile({BcFload0, BcFconst0, BcFadd, BcFload1, BcFrem, BcFstore0, BcFload0, BcFreturn});
  ASSERT_TRUE(drem && frem);
  for (const Case& c : cases) {
    double got = callDouble(drem, doubleWords(c.a) + doubleWords(c.b)), want = std::fmod(c.a, c.b);
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got)) << c.a << " % " << c.b;
    } else {
      EXPECT_EQ(bitsOf(got), bitsOf(want)) << c.a << " % " << c.b;
    }
    float fa = (float)c.a, fb = (float)c.b;
    float fwant = (float)std::fmod((double)(fa + 0.0f), (double)fb);
    float fgot = floatOfBits(callFloatBits(frem, floatWords(fa) + floatWords(fb)));
    if (std::isnan(fwant)) {
      EXPECT_TRUE(std::isnan(fgot)) << fa << " % " << fb;
    } else {
      EXPECT_EQ(bitsOf(fgot), bitsOf(fwant)) << fa << " % " << fb;
    }
  }
}

// ---- the program of tests/java/longfp

// The lines of text that start with prefix, with the prefix removed.
std::string linesAfter(const std::string& text, const std::string& prefix, bool keep) {
  std::string out;
  for (size_t start = 0, end; start < text.size(); start = end) {
    end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(start, end - start);
    bool match = line.compare(0, prefix.size(), prefix) == 0;
    if (match == keep) out += keep ? line.substr(prefix.size()) : line;
  }
  return out;
}

TEST(LongFpProgram, PrintsWhatJavaPrintsAndCompiles) {
  if (access(CJIT_OUT "/cjvm", X_OK) != 0) GTEST_SKIP() << "no cjvm in this build";
  std::string dir = CJIT_OUT "/longfp_program." + std::to_string(getpid());  // one per process
  ASSERT_EQ(system(("rm -rf " + dir + " && mkdir -p " + dir).c_str()), 0);
  std::string javac = "javac -source 8 -target 8 -nowarn -Xlint:-options -encoding UTF-8 -bootclasspath " CJIT_OUT
                      "/classes -d " + dir + " " CJIT_SOURCE_DIR "/tests/java/longfp/LongFp.java 2>&1";
  ASSERT_EQ(system(javac.c_str()), 0);
  ASSERT_EQ(system(("java -cp " + dir + " LongFp > " + dir + "/expected").c_str()), 0);
  std::string expected = readFile(dir + "/expected");
  ASSERT_NE(expected, "");
  auto run = [&](const char* jitArgs, const char* options) {
    std::string command = std::string(jitArgs ? "JIT_ARGS='" + std::string(jitArgs) + "' " : "env -u JIT_ARGS ") +
                          CJIT_OUT "/cjvm " + options + " -cp " + dir + " LongFp > " + dir + "/out 2> " + dir +
                          "/err < /dev/null";
    EXPECT_EQ(system(command.c_str()), 0) << command << "\n" << readFile(dir + "/err");
    return std::make_pair(linesAfter(readFile(dir + "/out"), "DYNAMICALLY COMPILING ", false), readFile(dir + "/err"));
  };
  EXPECT_EQ(run(nullptr, "-Xint").first, expected);
  EXPECT_EQ(run(nullptr, "").first, expected);
  for (const char* args : {"dump", "trail"}) EXPECT_EQ(run(args, "").first, expected) << args;
  auto traced = run("trace", "");
  EXPECT_EQ(traced.first, expected);
  std::string failed = linesAfter(traced.second, "Warning: JIT compiler failed for ", true);
  // Only main and the two printers, which allocate and call, and the static initialiser may stay
  // interpreted: every other method is made of the operations under test.
  for (const char* kept : {"LongFp.main([Ljava/lang/String;)V\n", "LongFp.f(F)Ljava/lang/String;\n",
                                  "LongFp.d(D)Ljava/lang/String;\n", "LongFp.<clinit>()V\n"}) {
    size_t at = failed.find(kept);
    if (at != std::string::npos) failed.erase(at, strlen(kept));
  }
  EXPECT_EQ(failed, "");
  system(("rm -rf " + dir).c_str());
}

}  // namespace
