// Integer arithmetic in pass 2 on hand-made bytecode: every int operator over a table of values
// against C++, division and remainder by constants (powers of two, their negatives, others, folded
// constant pairs) with the instructions each choice emits, multiplications by constants, shifts
// with the count moved to ecx, narrowing, and long operations with the zero test of a long divisor.
#include <climits>

#include "pass2_fixture.h"
#include "lower.h"

namespace {

using namespace pass2_test;

const int32_t values[] = {0, 1, -1, 2, -2, 5, -5, 7, -8, 1000, -1024, 12345678, INT32_MAX, INT32_MIN, INT32_MIN + 1};

int32_t javaDivide(int32_t a, int32_t b) { return a == INT32_MIN && b == -1 ? a : a / b; }
int32_t javaRemainder(int32_t a, int32_t b) { return a == INT32_MIN && b == -1 ? 0 : a % b; }

TEST_F(Pass2Test, EveryIntOperatorOnVariables) {
  struct Case {
    uint8_t op;
    int32_t (*java)(int32_t, int32_t);
  };
  const Case cases[] = {
      {BcIadd, [](int32_t a, int32_t b) { return (int32_t)((uint32_t)a + (uint32_t)b); }},
      {BcIsub, [](int32_t a, int32_t b) { return (int32_t)((uint32_t)a - (uint32_t)b); }},
      {BcImul, [](int32_t a, int32_t b) { return (int32_t)((uint32_t)a * (uint32_t)b); }},
      {BcIand, [](int32_t a, int32_t b) { return a & b; }},
      {BcIor, [](int32_t a, int32_t b) { return a | b; }},
      {BcIxor, [](int32_t a, int32_t b) { return a ^ b; }},
      {BcIshl, [](int32_t a, int32_t b) { return (int32_t)((uint32_t)a << (b & 31)); }},
      {BcIshr, [](int32_t a, int32_t b) { return a >> (b & 31); }},
      {BcIushr, [](int32_t a, int32_t b) { return (int32_t)((uint32_t)a >> (b & 31)); }},
      {BcIdiv, javaDivide},
      {BcIrem, javaRemainder},
  };
  for (const Case& c : cases) {
    staticMethod("(II)I", 2, 2, 2);
    void* code = compile({BcIload0, BcIload1, c.op, BcIreturn});
    ASSERT_NE(code, nullptr) << bytecodeNames[c.op];
    for (int32_t a : values)
      for (int32_t b : values) {
        // A zero divisor and the most negative int over -1 take the fault handler, not here.
        if ((c.op == BcIdiv || c.op == BcIrem) && (b == 0 || (a == INT32_MIN && b == -1))) continue;
        EXPECT_EQ((int32_t)call(code, {(uint32_t)a, (uint32_t)b}), c.java(a, b)) << bytecodeNames[c.op] << " " << a << " " << b;
      }
  }
}

// The body "iload_0; sipush m; OP; ireturn".
Code byConstant(uint8_t op, int32_t m) { return bytes({{BcIload0, BcSipush}, u16(m), {op, BcIreturn}}); }

TEST_F(Pass2Test, DivisionAndRemainderByConstants) {
  for (int32_t m : {1, -1, 2, -2, 4, -4, 8, 1024, -1024, 16384, 3, -7, 10, 1000}) {
    for (uint8_t op : {BcIdiv, BcIrem}) {
      staticMethod("(I)I", 1, 1, 2);
      Code body = byConstant(op, m);
      ASSERT_EQ(generate(body), "");
      std::string list = text();
      // Only a divisor that is no power of two (nor its negative) needs the divide instruction.
      int k = j86Log2((uint32_t)(m < 0 ? -m : m));
      EXPECT_EQ(list.find("idivl") != std::string::npos, k < 0) << m << "\n" << list;
      void* code = compile(body);
      ASSERT_NE(code, nullptr);
      for (int32_t a : values)
        EXPECT_EQ((int32_t)call(code, {(uint32_t)a}), op == BcIdiv ? javaDivide(a, m) : javaRemainder(a, m))
            << bytecodeNames[op] << " " << a << " by " << m;
    }
  }
}

TEST_F(Pass2Test, WhatDivisionByOneAndMinusOneEmits) {
  staticMethod("(I)I", 1, 1, 2);
  ASSERT_EQ(generate({BcIload0, BcIconstM1, BcIdiv, BcIreturn}), "");
  EXPECT_NE(text().find("movl 12(%ebp), %eax\nnegl %eax\n"), std::string::npos) << text();
  ASSERT_EQ(generate({BcIload0, BcIconst1, BcIrem, BcIreturn}), "");
  EXPECT_NE(text().find("movl 12(%ebp), %eax\nmovl $0, %eax\n"), std::string::npos) << text();
  // A variable divisor: the dividend in eax, sign-extended into edx, the divisor in a register.
  staticMethod("(II)I", 2, 2, 2);
  ASSERT_EQ(generate({BcIload0, BcIload1, BcIrem, BcIreturn}), "");
  EXPECT_NE(text().find("movl 12(%ebp), %eax (dividend)\ncltd (sign-extend eax to edx)\nidivl %ecx\n"
                        "movl %edx, %eax (fn result)\n"),
            std::string::npos)
      << text();
}

TEST_F(Pass2Test, ConstantDivisionsFold) {
  struct Case {
    int32_t x, m, quotient, remainder;
  };
  const Case cases[] = {{7, -2, -3, 1}, {-7, 2, -3, -1}, {INT32_MIN, -1, INT32_MIN, 0}, {0, 5, 0, 0}};
  for (const Case& c : cases)
    for (uint8_t op : {BcIdiv, BcIrem}) {
      staticMethod("()I", 0, 0, 2);
      m.cls.count = 1;
      int x = m.cls.integer(c.x), y = m.cls.integer(c.m);
      Code body = bytes({{BcLdcW}, u16(x), {BcLdcW}, u16(y), {op, BcIreturn}});
      ASSERT_EQ(generate(body), "");
      char expected[64];
      snprintf(expected, sizeof expected, "movl $%d, %%eax (fn result)", op == BcIdiv ? c.quotient : c.remainder);
      EXPECT_NE(text().find(expected), std::string::npos) << c.x << " " << c.m << "\n" << text();
    }
}

TEST_F(Pass2Test, MultiplicationByConstants) {
  struct Case {
    int32_t m;
    const char* emitted;  // the instruction after the load, or "" for none
  };
  const Case cases[] = {{8, "shll $3, %eax"}, {1, ""}, {6, "imull $6, %eax"}, {-4, "imull $-4, %eax"}};
  for (const Case& c : cases) {
    staticMethod("(I)I", 1, 1, 2);
    Code body = byConstant(BcImul, c.m);
    ASSERT_EQ(generate(body), "");
    std::string after = text().substr(text().find("movl 12(%ebp), %eax\n") + 20);
    std::string next = after.substr(0, after.find('\n'));
    EXPECT_EQ(next, *c.emitted ? c.emitted : "tag1: (epilogue)") << c.m << "\n" << text();
    void* code = compile(body);
    for (int32_t a : values)
      EXPECT_EQ((int32_t)call(code, {(uint32_t)a}), (int32_t)((uint32_t)a * (uint32_t)c.m)) << a << " * " << c.m;
  }
}

TEST_F(Pass2Test, ShiftCountMovesToEcxAndConstantsLeftAreLoaded) {
  // static int f(int a, int b) { return 3 + (a << -b); }: the count, negated in eax, moves to ecx.
  staticMethod("(II)I", 2, 2, 3);
  Code body = {BcIconst3, BcIload0, BcIload1, BcIneg, BcIshl, BcIadd, BcIreturn};
  ASSERT_EQ(generate(body), "");
  EXPECT_NE(text().find("movl %eax, %ecx (shiftcount)"), std::string::npos) << text();
  void* code = compile(body);
  for (int32_t a : values)
    for (int32_t b : {0, 1, 5, 31, 32, 33, -1})
      EXPECT_EQ((int32_t)call(code, {(uint32_t)a, (uint32_t)b}), (int32_t)(3 + ((uint32_t)a << (-b & 31)))) << a << " " << b;
}

TEST_F(Pass2Test, NarrowingConversions) {
  const std::pair<uint8_t, int32_t (*)(int32_t)> cases[] = {
      {BcI2b, [](int32_t a) { return (int32_t)(int8_t)a; }},
      {BcI2c, [](int32_t a) { return (int32_t)(uint16_t)a; }},
      {BcI2s, [](int32_t a) { return (int32_t)(int16_t)a; }},
  };
  for (auto& c : cases) {
    // Five values in registers put the narrowed one in esi, which has no byte form.
    staticMethod("(I)I", 1, 1, 6);
    Code body;
    for (int i = 0; i < 5; i++) body.insert(body.end(), {BcIload0, BcIneg});
    body.push_back(c.first);
    for (int i = 0; i < 4; i++) body.push_back(BcIadd);
    body.push_back(BcIreturn);
    ASSERT_EQ(generate(body), "");
    if (c.first == BcI2b) {
      EXPECT_NE(text().find("(into x reg)"), std::string::npos) << text();
    }
    void* code = compile(body);
    for (int32_t a : values)
      EXPECT_EQ((int32_t)call(code, {(uint32_t)a}), (int32_t)(4u * (uint32_t)-a + (uint32_t)c.second(-a)))
          << bytecodeNames[c.first] << " " << a;
  }
}

TEST_F(Pass2Test, LongOperationsAndTheDivisorTest) {
  struct Case {
    uint8_t op;
    int64_t (*java)(int64_t, int64_t);
  };
  const Case cases[] = {
      {BcLadd, [](int64_t a, int64_t b) { return (int64_t)((uint64_t)a + (uint64_t)b); }},
      {BcLsub, [](int64_t a, int64_t b) { return (int64_t)((uint64_t)a - (uint64_t)b); }},
      {BcLand, [](int64_t a, int64_t b) { return a & b; }},
      {BcLor, [](int64_t a, int64_t b) { return a | b; }},
      {BcLxor, [](int64_t a, int64_t b) { return a ^ b; }},
      {BcLdiv, [](int64_t a, int64_t b) { return a == INT64_MIN && b == -1 ? a : a / b; }},
      {BcLrem, [](int64_t a, int64_t b) { return a == INT64_MIN && b == -1 ? 0 : a % b; }},
  };
  const int64_t longs[] = {1, -1, 3, -7, 0xFFFFFFFFLL, 1LL << 32, -(1LL << 40) + 5, INT64_MAX, INT64_MIN};
  for (const Case& c : cases) {
    staticMethod("(JJ)J", 4, 4, 4);
    Code body = {BcLload0, BcLload2, c.op, BcLreturn};
    ASSERT_EQ(generate(body), "");
    if (c.op == BcLdiv) {
      EXPECT_NE(text().find("(if divisor nz)"), std::string::npos) << text();
    }
    void* code = compile(body);
    ASSERT_NE(code, nullptr);
    for (int64_t a : longs)
      for (int64_t b : longs) {
        uint64_t r = call(code, {(uint32_t)a, (uint32_t)((uint64_t)a >> 32), (uint32_t)b, (uint32_t)((uint64_t)b >> 32)});
        EXPECT_EQ((int64_t)r, c.java(a, b)) << bytecodeNames[c.op] << " " << a << " " << b;
      }
  }
  // A constant divisor other than zero needs no test; the constant zero keeps it.
  staticMethod("(J)J", 2, 2, 4);
  ASSERT_EQ(generate({BcLload0, BcLconst1, BcLdiv, BcLreturn}), "");
  EXPECT_EQ(text().find("(if divisor nz)"), std::string::npos) << text();
  ASSERT_EQ(generate({BcLload0, BcLconst0, BcLdiv, BcLreturn}), "");
  EXPECT_NE(text().find("(if divisor nz)\ncall $9999 (exitSetup)\npushl $4 (exception nbr)"), std::string::npos) << text();
  EXPECT_NE(text().find("(JITThrowInternalException)\ntag"), std::string::npos) << text();
}

}  // namespace
