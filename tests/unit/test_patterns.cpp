// Collapsed counted loops (their shapes, counts and value entries, the loops left alone) and the
// trivial-method classifier.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "JITPass1.h"
#include "analysis_fixture.h"
#include "patterns.h"

namespace {

using fake::bytes;
using fake::u16;
using fake::u32;
typedef std::vector<uint8_t> Code;

// "init; istore v; goto T; B: body; T: iload v; limit; test B" followed by a return.
struct Loop {
  Code init = {BcIconst0};
  Code store = {BcIstore1};
  Code body;
  Code load = {BcIload1};
  Code limit = {BcBipush, 10};
  uint8_t test = BcIfIcmplt;

  Code code(Code before = {}, Code after = {BcReturn}) const {
    int32_t b = (int32_t)(before.size() + init.size() + store.size() + 3);
    int32_t t = b + (int32_t)body.size();
    Code c = bytes({before, init, store, {BcGoto}, u16(t - (b - 3)), body, load, limit});
    c = bytes({c, {test}, u16(b - (int32_t)c.size())});
    return bytes({c, after});
  }
};

Code iinc(int v, int d) { return {BcIinc, (uint8_t)v, (uint8_t)d}; }

struct Patterns : testing::Test {
  fake::HostScope scope;
  fake::Method m;
  CompileContext* cx = nullptr;

  // Pass 1 over code (which runs the pattern pass if its triggers ask).
  void pass1(Code code) {
    m.code = std::move(code);
    cx = m.context();
    ASSERT_EQ(fake::failureOf(cx, [&] { JITPass1(cx); }), "");
  }
  // Pass 1, then a collapse attempt at offset at: the end offset, or 0 when left alone.
  uint32_t collapse(Code code, uint32_t at = 0) {
    pass1(std::move(code));
    uint32_t p = at;
    if (!JITCollapseIVLoop(cx, &p, cx->pcInfo)) {
      EXPECT_EQ(p, at);
      return 0;
    }
    return p;
  }
  // The value entries from at + 1 on, as "(local,value)" text.
  std::string entries(uint32_t at = 0) const {
    std::string s;
    for (uint32_t p = at + 1; m.at(p).flags & PcRecorded; p++)
      s += "(" + std::to_string((uint16_t)m.at(p).depth) + "," + std::to_string(m.at(p).value) + ")";
    return s;
  }
};

TEST_F(Patterns, CollapsedLoopRecords) {
  Loop loop;
  loop.body = bytes({iinc(2, 3), iinc(1, 1)});
  Code code = loop.code();
  uint32_t end = collapse(code);
  ASSERT_EQ(end, code.size() - 1);
  EXPECT_EQ(entries(), "(1,10)(2,30)");
  // The first offset keeps its block-start flags (here those of offset 0) for pass 2.
  EXPECT_EQ(m.at(0).flags, PcRecorded | PcVisited | PcLabel | PcJoin | PcCollapsed);
  EXPECT_EQ(m.at(0).depth, 0);
  EXPECT_EQ(m.at(end - 1).flags, PcVisited | PcCollapsed);
  EXPECT_EQ(m.at(1).flags, PcVisited | PcRecorded);
  for (uint32_t p = 3; p < end - 1; p++) EXPECT_EQ(m.at(p).flags, PcVisited) << p;
  EXPECT_EQ(m.at(end).flags & PcRecorded, PcRecorded);  // the code after the loop is untouched
}

TEST_F(Patterns, CountsAndEntries) {
  Code inc2j = {BcIload2, BcBipush, 7, BcIadd, BcIstore2};
  Code dec3 = {BcIload3, BcIconst1, BcIsub, BcIstore3};
  struct Case {
    Code init, limit, body;
    const char* entries;
  } cases[] = {
      {{BcIconst0}, {BcBipush, 10}, iinc(1, 3), "(1,12)"},
      {{BcIconst0}, {BcIconst5}, bytes({iinc(2, 1), iinc(3, 2), iinc(2, 3), iinc(1, 1)}),
       "(1,5)(2,5)(3,10)(2,15)"},
      {{BcIconst0}, {BcIconst5}, bytes({iinc(2, 1), iinc(2, 3), iinc(1, 1)}), "(1,5)(2,20)"},
      {{BcIconst2}, {BcSipush, 1, 0}, bytes({inc2j, dec3, {BcIload1, BcIconst2, BcIadd, BcIstore1}}),
       "(1,256)(2,889)(3,-127)"},
      {{BcIconstM1}, {BcIconst0}, bytes({iinc(2, (uint8_t)-2), iinc(1, 1)}), "(1,0)(2,-2)"},
      // init not below the limit: the body never runs, whatever the step
      {{BcBipush, 9}, {BcIconst4}, bytes({iinc(2, 1), iinc(1, 0)}), "(1,9)(2,0)"},
      {{BcBipush, 9}, {BcIconst4}, bytes({iinc(2, 1), iinc(1, (uint8_t)-1)}), "(1,9)(2,0)"},
      // the largest range that ends without the index wrapping; other locals wrap
      {{BcBipush, (uint8_t)-10}, {BcLdc, 1}, bytes({iinc(2, 2), iinc(1, 1)}), "(1,2147483647)(2,18)"},
  };
  m.cls.integer(INT_MAX);  // constant-pool entry 1
  for (const Case& c : cases) {
    Loop loop;
    loop.init = c.init;
    loop.limit = c.limit;
    loop.body = c.body;
    Code code = loop.code();
    EXPECT_EQ(collapse(code), code.size() - 1) << c.entries;
    EXPECT_EQ(entries(), c.entries);
  }
}

TEST_F(Patterns, LoopsLeftAlone) {
  Loop base;
  base.body = bytes({iinc(2, 1), iinc(1, 1)});
  std::vector<Loop> loops(10, base);
  loops[0].body = bytes({{BcIload2, BcPop}, iinc(1, 1)});      // another instruction
  loops[1].test = BcIfIcmple;                                   // another test
  loops[2].limit = {BcIload2};                                  // a bound that is not constant
  loops[3].load = {BcIload2};                                   // the test reads another local
  loops[4].body = iinc(2, 1);                                   // no index step
  loops[5].body = bytes({iinc(1, 1), iinc(2, 1)});              // the index step is not last
  loops[6].body = bytes({iinc(2, 1), iinc(1, 0)});              // step 0: never ends
  loops[7].body = bytes({iinc(2, 1), iinc(1, (uint8_t)-1)});    // negative step: wraps around
  loops[8].limit = {BcLdc, 1};                                  // last step passes the largest int
  loops[8].body = bytes({iinc(2, 1), iinc(1, 2)});
  loops[9].init = {BcLdc, 2};                                   // a String constant
  m.cls.integer(INT_MAX);
  m.cls.add(ConstString | ConstResolved, 0);
  for (size_t i = 0; i < loops.size(); i++) EXPECT_EQ(collapse(loops[i].code()), 0u) << i;
  Loop wideInc = base;
  wideInc.body = bytes({{BcWide}, {BcIinc, 0, 2, 0, 1}, iinc(1, 1)});
  EXPECT_EQ(collapse(wideInc.code()), 0u);
}

TEST_F(Patterns, LoopEnteredFromOutsideIsLeftAlone) {
  // After the loop, a branch back into its body (to the second increment) makes that offset a join.
  Loop loop;
  loop.body = bytes({iinc(2, 1), iinc(3, 1), iinc(1, 1)});
  Code code = loop.code({}, {});
  int32_t into = 5 + 3, at = (int32_t)code.size() + 1;
  code = bytes({code, {BcIload2, BcIfne}, u16(into - at), {BcReturn}});
  EXPECT_EQ(collapse(code), 0u);
  // A store of the init that is itself a branch target.
  Loop plain;
  plain.body = bytes({iinc(2, 1), iinc(1, 1)});
  code = plain.code({}, {});
  at = (int32_t)code.size() + 1;
  code = bytes({code, {BcIload2, BcIfne}, u16(1 - at), {BcReturn}});
  EXPECT_EQ(collapse(code), 0u);
}

TEST_F(Patterns, ExceptionRangeInsideIsLeftAlone) {
  Loop loop;
  loop.body = bytes({iinc(2, 1), iinc(1, 1)});
  Code code = loop.code();
  m.handler(5, 8, (uint32_t)code.size() - 1);  // covers the first increment only
  EXPECT_EQ(collapse(code), 0u);
  m.handlers.clear();
  m.handler(0, (uint32_t)code.size() - 1, (uint32_t)code.size() - 1);  // the whole loop
  EXPECT_EQ(collapse(code), code.size() - 1);
}

TEST_F(Patterns, PassOneRunsThePatternPass) {
  // Three increment sequences in a row in the body trigger the pattern pass; the loop sits after
  // other code of the same block and after dead code that follows a goto.
  Loop loop;
  Code inc2 = {BcIload2, BcIconst1, BcIadd, BcIstore2};
  loop.body = bytes({inc2, inc2, inc2, iinc(1, 1)});
  Code before = bytes({{BcGoto}, u16(4), {BcReturn}, {BcIconst0, BcIstore3}});
  Code code = loop.code(before);
  pass1(code);
  EXPECT_EQ(cx->patternsWanted, 1);
  EXPECT_EQ(m.at(6).flags, PcVisited | PcCollapsed);
  EXPECT_EQ(entries(6), "(1,10)(2,30)");
  EXPECT_EQ(m.at(code.size() - 2).flags, PcVisited | PcCollapsed);

  // Without a trigger the same method keeps its loop.
  loop.body = bytes({iinc(2, 3), iinc(1, 1)});
  pass1(loop.code(before));
  EXPECT_EQ(cx->patternsWanted, 0);
  EXPECT_EQ(m.at(6).flags & PcCollapsed, 0);
}

TEST_F(Patterns, TwoLoopsInOneMethod) {
  Loop first, second;
  first.body = bytes({iinc(2, 1), iinc(2, 1), iinc(1, 1)});  // iinc, iinc after iinc: trigger A
  second.store = {BcIstore3};
  second.load = {BcIload3};
  second.limit = {BcIconst3};
  second.body = bytes({iinc(2, 5), iinc(3, 1)});
  Code a = first.code({}, {});
  Code code = bytes({a, second.code()});
  pass1(code);
  EXPECT_EQ(cx->patternsWanted, 1);
  EXPECT_EQ(entries(0), "(1,10)(2,20)");
  EXPECT_EQ(entries((uint32_t)a.size()), "(3,3)(2,15)");
}

// ---- trivial methods

struct Trivial : testing::Test {
  MethodBlock mb = {};
  Code code;
  int32_t a = 99, b = 99;
  int classify(Code c, int args = 1, int locals = 1, int handlers = 0) {
    code = std::move(c);
    mb.code = code.data();
    mb.codeLength = (uint32_t)code.size();
    mb.argWords = (uint16_t)args;
    mb.localWords = (uint16_t)locals;
    mb.exceptionCount = (uint32_t)handlers;
    a = b = 99;
    return JITClassifyTrivialMethod(&mb, &a, &b);
  }
};

TEST_F(Trivial, Kinds) {
  Code sum = bytes({{BcIload1, BcIfne}, u16(5), {BcIconst0, BcIreturn, BcIload1, BcAload0, BcIload1, BcIconst1,
                                                 BcIsub, BcInvokespecial},
                    u16(0x1234), {BcIadd, BcIreturn}});
  ASSERT_EQ(sum.size(), 16u);
  struct Case {
    Code code;
    int kind, a, b;
  } cases[] = {
      {{BcIconstM1, BcIreturn}, TrivialConstant, -1, 99},
      {{BcIconst5, BcIreturn}, TrivialConstant, 5, 99},
      {{BcAconstNull, BcAreturn}, TrivialConstant, 0, 99},
      {{BcIconst1, BcAreturn}, TrivialNone, 99, 99},
      {{BcReturn}, TrivialEmpty, 99, 99},
      {{BcAload0, BcAreturn}, TrivialSelf, 99, 99},
      {{BcAload0, BcGetfieldQuickW, 0, 12, BcAreturn}, TrivialGetter, 12, 99},
      {{BcAload0, BcGetfield, 1, 2, BcIreturn}, TrivialGetter, 258, 99},
      {{BcAload0, BcGetfield, 1, 2, BcLreturn}, TrivialNone, 99, 99},
      {{BcAload0, BcGetfieldQuick, 7, 0, BcIreturn}, TrivialQuickGetter, 7, 99},
      {{BcAload0, BcAload1, BcPutfield, 0, 9, BcReturn}, TrivialSetter, 9, 99},
      {{BcAload0, BcIload1, BcPutfieldQuickW, 0, 9, BcReturn}, TrivialSetter, 9, 99},
      {{BcAload0, BcIconst3, BcPutfield, 0, 9, BcReturn}, TrivialConstantSetter, 9, 3},
      {{BcAload0, BcIconst0, BcPutfield, 0, 9, BcIreturn}, TrivialNone, 99, 99},
      {{BcGetstatic, 0, 4, BcAreturn}, TrivialStaticGetter, 4, 99},
      {{BcGetstaticQuick, 0, 4, BcIreturn}, TrivialStaticGetter, 4, 99},
      {sum, TrivialRecursiveSum, 0x1234, 99},
      {{BcNop, BcReturn}, TrivialNone, 99, 99},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classify(c.code, 2, 2), c.kind) << testing::PrintToString(c.code);
    if (c.kind == TrivialNone) continue;
    if (c.a != 99) {
      EXPECT_EQ(a, c.a) << testing::PrintToString(c.code);
    }
    if (c.b != 99) {
      EXPECT_EQ(b, c.b) << testing::PrintToString(c.code);
    }
  }
}

TEST_F(Trivial, OnlySmallSelfContainedBodies) {
  EXPECT_EQ(classify({BcAload0, BcAreturn}, 1, 2), TrivialNone);     // a local beyond the arguments
  EXPECT_EQ(classify({BcAload0, BcAreturn}, 1, 1, 1), TrivialNone);  // an exception handler
  Code sum = bytes({{BcIload1, BcIfne}, u16(5), {BcIconst0, BcIreturn, BcIload1, BcAload0, BcIload1, BcIconst1,
                                                 BcIsub, BcInvokespecial},
                    u16(1), {BcIadd, BcIreturn, BcNop}});
  EXPECT_EQ(classify(sum, 2, 2), TrivialNone);                     // 17 bytes
}

}  // namespace
