// The dup family compiled by pass 2 on hand-made bytecode: every form over operands that are
// constants, locals, registers and stack homes, with and without a block boundary afterwards, each
// stack position read back and compared with the operand stack the Java virtual machine defines;
// the instructions that copies of each kind cost; and doubles duplicated on the x87 stack.
#include "pass2_fixture.h"

namespace {

using namespace pass2_test;

struct DupForm {
  uint8_t op;
  int k, n;  // words copied, inserted n words down
};
const DupForm forms[] = {{BcDup, 1, 1}, {BcDupX1, 1, 2}, {BcDupX2, 1, 3},
                         {BcDup2, 2, 2}, {BcDup2X1, 2, 3}, {BcDup2X2, 2, 4}};

// How the four pushed words are made: a local, a constant, a register, or a home (all four
// pushed, then a block boundary).
enum Form { Local, Constant, Register, Home, FormCount };

Code pushWord(Form f, int v) {
  switch (f) {
    case Local: return {(uint8_t)(BcIload0 + v)};
    case Constant: return {BcBipush, (uint8_t)(10 + v)};
    default: return {(uint8_t)(BcIload0 + v), BcIneg, BcIneg};
  }
}

TEST_F(Pass2Test, EveryDupFormOverEveryKindOfOperand) {
  const int32_t args[4] = {1001, -2002, 3003, -4004};
  for (const DupForm& d : forms) {
    for (int form = 0; form < FormCount; form++) {
      for (int mix = 0; mix < 2; mix++) {
        for (int boundaryAfter = 0; boundaryAfter < 2; boundaryAfter++) {
          // The JVM's stack after the op, bottom first.
          std::vector<int32_t> model;
          Code push;
          for (int v = 0; v < 4; v++) {
            // mix alternates the form with locals, so that different kinds meet.
            Form f = mix && (v & 1) ? Local : (Form)form;
            push = bytes({push, pushWord(f == Home ? Register : f, v)});
            model.push_back(f == Constant ? 10 + v : args[v]);
          }
          if (form == Home) push = bytes({push, {BcGoto}, u16(3)});
          std::vector<int32_t> copy(model.end() - d.k, model.end());
          model.insert(model.end() - d.n, copy.begin(), copy.end());
          for (size_t p = 0; p < model.size(); p++) {
            SCOPED_TRACE(std::string(bytecodeNames[d.op]) + " form " + std::to_string(form) + " mix " +
                         std::to_string(mix) + " boundary " + std::to_string(boundaryAfter) +
                         " position " + std::to_string(p));
            Code after = boundaryAfter ? bytes({{BcGoto}, u16(3)}) : Code{};
            for (size_t q = model.size() - 1; q > p; q--) after.push_back(BcPop);
            staticMethod("(IIII)I", 4, 4, 6);
            void* code = compile(bytes({push, {d.op}, after, {BcIreturn}}));
            ASSERT_NE(code, nullptr);
            EXPECT_EQ((int32_t)call(code, {(uint32_t)args[0], (uint32_t)args[1], (uint32_t)args[2],
                                           (uint32_t)args[3]}),
                      model[p]);
          }
        }
      }
    }
  }
}

TEST_F(Pass2Test, WhatCopiesCost) {
  struct Case {
    Code code;
    const char* expected;  // the instructions of the dup, "" for none
  } cases[] = {
      {{BcIload0, BcDup}, ""},
      {{BcBipush, 7, BcDup}, ""},
      {{BcIload0, BcIneg, BcDup}, "movl %eax, %ecx (dup1)\n"},
      // The copy of a register needs a register of its own, wherever it goes.
      {{BcIload1, BcIload0, BcIneg, BcDupX1}, "movl %eax, %ecx (dup1)\n"},
      {{BcIload0, BcIneg, BcIload1, BcIneg, BcDup2}, "movl %eax, %edx (dup1)\nmovl %ecx, %ebx (dup1)\n"},
  };
  for (const Case& c : cases) {
    staticMethod("(II)V", 2, 2, 6);
    ASSERT_EQ(generate(bytes({c.code, {BcReturn}})), "");
    std::string all = text(), dups;
    for (size_t at = 0; (at = all.find("(dup1)", at)) != std::string::npos; at++) {
      size_t start = all.rfind('\n', at) + 1;
      dups += all.substr(start, all.find('\n', at) + 1 - start);
    }
    EXPECT_EQ(dups, c.expected) << all;
  }
  // A middle entry in its home moves up one slot through the machine stack.
  staticMethod("(II)V", 2, 2, 6);
  ASSERT_EQ(generate(bytes({{BcIload0, BcIload1, BcIneg, BcGoto}, u16(3), {BcDupX1, BcReturn}})), "");
  EXPECT_NE(text().find("(dup tweener)"), std::string::npos) << text();
}

TEST_F(Pass2Test, DoublesOnTheX87StackAreDuplicatedThere) {
  // static double f(double a, double b) { (a + b) dup2 ... } reading either copy, and a double
  // copied under another one (dup2_x2) through the homes.
  struct Case {
    Code tail;
    double expected;
  } cases[] = {
      {{BcDup2, BcPop2, BcDreturn}, 3.75},
      {{BcDup2, BcDadd, BcDreturn}, 7.5},
      {{BcDload0, BcDup2X2, BcPop2, BcPop2, BcDreturn}, 1.25},
      {{BcDload0, BcDup2X2, BcPop2, BcDreturn}, 3.75},
      {{BcDload0, BcDup2X2, BcDsub, BcDsub, BcDreturn}, 1.25 - (3.75 - 1.25)},
  };
  for (const Case& c : cases) {
    staticMethod("(DD)D", 4, 4, 8);
    void* code = compile(bytes({{BcDload0, BcDload2, BcDadd}, c.tail}));
    ASSERT_NE(code, nullptr);
    uint64_t a = bitsOf(1.25), b = bitsOf(2.5);
    double result = 0;
    call(code, {(uint32_t)a, (uint32_t)(a >> 32), (uint32_t)b, (uint32_t)(b >> 32)}, &result);
    EXPECT_EQ(result, c.expected) << text();
  }
  // A float copied while eight values fill the x87 stack: the deepest goes home first.
  staticMethod("(FF)F", 2, 2, 10);
  Code eight;
  for (int i = 0; i < 8; i++) eight = bytes({eight, {BcFload0, BcFload1, BcFadd}});
  Code sum = {BcDup};
  for (int i = 0; i < 8; i++) sum.push_back(BcFadd);
  void* floats = compile(bytes({eight, sum, {BcFreturn}}));
  ASSERT_NE(floats, nullptr);
  double fresult = 0;
  call(floats, {bitsOf(1.5f), bitsOf(0.25f)}, &fresult);
  EXPECT_EQ(fresult, 9 * 1.75);
  ASSERT_EQ(generate(bytes({eight, sum, {BcFreturn}})), "");
  EXPECT_LT(text().find("(fp-stack spill)"), text().find("(dup1)")) << text();
  staticMethod("(DD)D", 4, 4, 8);
  ASSERT_EQ(generate(bytes({{BcDload0, BcDload2, BcDadd, BcDup2, BcDadd, BcDreturn}})), "");
  EXPECT_NE(text().find("fldl double(%st(0)) (dup2)"), std::string::npos) << text();
}

}  // namespace
