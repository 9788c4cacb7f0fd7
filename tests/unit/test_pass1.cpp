// Pass 1 on hand-made bytecode: flags and depths, handlers, branches and back edges, subroutines,
// the boolean shape, the refusals, the pattern triggers, and the loop tree.
#include <gtest/gtest.h>

#include <string>

#include "JITPass1.h"
#include "JITresolve.h"
#include "analysis_fixture.h"

namespace {

using fake::bytes;
using fake::u16;
using fake::u32;
typedef std::vector<uint8_t> Code;

enum { Rec = PcRecorded, Vis = PcVisited, Lab = PcLabel, Han = PcHandler, Join = PcJoin };

struct Pass1 : testing::Test {
  fake::HostScope scope;
  fake::Method m;
  CompileContext* cx = nullptr;

  // Runs pass 1 over code: "" on success, else the first warning line.
  std::string run(Code code) {
    m.code = std::move(code);
    cx = m.context();
    return fake::failureOf(cx, [&] { JITPass1(cx); });
  }
  int flags(uint32_t pc) const { return m.at(pc).flags; }
  int depth(uint32_t pc) const { return m.at(pc).depth; }
};

TEST_F(Pass1, SmallestMethod) {
  ASSERT_EQ(run({BcIconst1, BcIreturn}), "");
  EXPECT_EQ(flags(0), Rec | Vis | Lab | Join);
  EXPECT_EQ(depth(0), 0);
  EXPECT_EQ(flags(1), Vis);
  EXPECT_EQ(cx->backEdgeCount, 0);
  EXPECT_EQ(cx->patternsWanted, 0);
}

TEST_F(Pass1, HandlerEntry) {
  // 0 aconst_null; 1 pop; 2 return; 3 astore_1 (handler of 0..2); 4 return; 5 return (dead)
  m.handler(0, 2, 3);
  ASSERT_EQ(run({BcAconstNull, BcPop, BcReturn, BcAstore1, BcReturn, BcReturn}), "");
  EXPECT_EQ(flags(3), Rec | Vis | Lab | Han | Join);
  EXPECT_EQ(depth(3), 1);
  EXPECT_EQ(flags(4), Vis);
  EXPECT_EQ(flags(5), 0);  // unreachable
}

TEST_F(Pass1, ForwardBackwardAndSelfBranches) {
  // 0 iload_1; 1 ifeq +5 (6); 4 iconst_0; 5 ireturn; 6 iconst_1; 7 ireturn
  ASSERT_EQ(run(bytes({{BcIload1, BcIfeq}, u16(5), {BcIconst0, BcIreturn, BcIconst1, BcIreturn}})), "");
  EXPECT_EQ(flags(4), Rec | Vis | Join);
  EXPECT_EQ(flags(6), Rec | Vis | Lab | Join);
  EXPECT_EQ(depth(4), 0);
  EXPECT_EQ(depth(6), 0);
  EXPECT_EQ(cx->backEdgeCount, 0);

  // 0 iconst_0; 1 istore_1; 2 iinc 1 1; 5 iload_1; 6 bipush 10; 8 if_icmplt -6 (2); 11 return
  ASSERT_EQ(run(bytes({{BcIconst0, BcIstore1, BcIinc, 1, 1, BcIload1, BcBipush, 10, BcIfIcmplt}, u16(-6),
                       {BcReturn}})),
            "");
  EXPECT_EQ(flags(2), Rec | Vis | Lab | Join);
  EXPECT_EQ(flags(11), Rec | Vis | Join);
  ASSERT_EQ(cx->backEdgeCount, 1);
  EXPECT_EQ(cx->backEdges[0].target, 2);
  EXPECT_EQ(cx->backEdges[0].source, 8);

  // 0 iload_1; 1 ifne +0 (itself); 4 return
  ASSERT_EQ(run(bytes({{BcIload1, BcIfne}, u16(0), {BcReturn}})), "");
  EXPECT_EQ(cx->backEdgeCount, 0);
  EXPECT_EQ(flags(1), Rec | Vis | Lab | Join);
  EXPECT_EQ(depth(1), 0);  // the first recording wins: the state after the pop
}

TEST_F(Pass1, GotoIsNoBackEdgeAndEndsTheRun) {
  // 0 goto +4 (4); 3 return (dead); 4 iload_1; 5 ifeq -5 (0); 8 goto -8 (0)
  ASSERT_EQ(run(bytes({{BcGoto}, u16(4), {BcReturn, BcIload1, BcIfeq}, u16(-5), {BcGoto}, u16(-8)})), "");
  EXPECT_EQ(flags(3), 0);
  EXPECT_EQ(flags(4), Rec | Vis | Lab | Join);
  ASSERT_EQ(cx->backEdgeCount, 1);
  EXPECT_EQ(cx->backEdges[0].source, 5);
}

TEST_F(Pass1, Subroutines) {
  // 0 jsr +4 (4); 3 return; 4 astore_1; 5 ret 1
  ASSERT_EQ(run(bytes({{BcJsr}, u16(4), {BcReturn, BcAstore1, BcRet, 1}})), "");
  EXPECT_EQ(flags(4), Rec | Vis | Lab | Join);
  EXPECT_EQ(depth(4), 1);
  EXPECT_EQ(flags(3), Rec | Vis | Join);
  EXPECT_EQ(depth(3), 0);
  // jsr_w, and a wide ret
  ASSERT_EQ(run(bytes({{BcJsrW}, u32(6), {BcReturn, BcNop, BcAstore1, BcWide, BcRet, 0, 1}})), "");
  EXPECT_EQ(depth(6), 1);
  EXPECT_EQ(flags(8), Vis);

  EXPECT_EQ(run(bytes({{BcIconst0, BcJsr}, u16(4), {BcReturn, BcAstore1, BcRet, 1}})),
            "Warning: Non-empty operand stack at JSR\n");
  EXPECT_EQ(run(bytes({{BcJsr}, u16(4), {BcReturn, BcIconst0, BcRet, 1}})),
            "Warning: Non-empty operand stack at RET\n");
}

TEST_F(Pass1, BooleanShape) {
  // 0 iload_1; 1 ifeq +7; 4 iconst_0; 5 goto +4; 8 iconst_1; 9 ireturn
  Code code = bytes({{BcIload1, BcIfeq}, u16(7), {BcIconst0, BcGoto}, u16(4), {BcIconst1, BcIreturn}});
  ASSERT_EQ(run(code), "");
  EXPECT_EQ(flags(4), Rec | Vis);
  EXPECT_EQ(flags(5), Vis);
  EXPECT_EQ(flags(8), Rec | Vis | Lab);
  EXPECT_EQ(flags(9), Rec | Vis | Lab);
  EXPECT_EQ(depth(4), 0);
  EXPECT_EQ(depth(8), 0);
  EXPECT_EQ(depth(9), 1);

  // When pc + 7 is already a block start (here a handler), the branch is an ordinary one.
  m.handler(0, 1, 8);
  ASSERT_EQ(run(code), "");
  EXPECT_EQ(flags(4), Rec | Vis | Join);
  EXPECT_EQ(flags(9), Rec | Vis | Join | Lab);
  EXPECT_EQ(depth(9), 1);
}

TEST_F(Pass1, Refusals) {
  m.cls.integer(5);                      // 1
  int c = m.cls.classRef("Other");       // 3
  int f = m.cls.fieldRef(c, "x", "I");
  struct Case {
    Code code;
    const char* message;
  } cases[] = {
      {{BcGetfieldQuick, 1, 0, BcReturn}, "Unexpected quick bytecode\n"},
      {{BcPutfield2Quick, 1, 0, BcReturn}, "Unexpected quick bytecode\n"},
      {{BcInvokevirtualQuick, 1, 1, BcReturn}, "Unexpected quick bytecode\n"},
      {{BcInvokevirtualobjectQuick, 1, 1, BcReturn}, "Unexpected quick bytecode\n"},
      {{BcBreakpoint, BcReturn}, "Unknown bytecode\n"},
      {{BcXxxunusedxxx, BcReturn}, "Unknown bytecode\n"},
      {{240, BcReturn}, "Unknown bytecode\n"},
      {{BcWide, BcGoto, 0, 0, BcReturn}, "Unknown bytecode\n"},
      {{BcLdc, (uint8_t)c, BcReturn}, "Unexpected constant pool type\n"},
      {{BcIconst0}, "Bytecode offset outside the code\n"},
      {bytes({{BcGoto}, u16(100)}), "Bytecode offset outside the code\n"},
      {bytes({{BcAload0, BcGetfieldQuickW}, u16(f), {BcReturn}}), ""},
      {bytes({{BcLdc, 1, BcReturn}}), ""},
  };
  for (const Case& k : cases) {
    std::string expected = k.message[0] ? std::string("Warning: ") + k.message : "";
    EXPECT_EQ(run(k.code), expected) << bytecodeNames[k.code[0]];
  }
  m.handler(0, 1, 7);
  EXPECT_EQ(run({BcReturn}), "Warning: Bytecode offset outside the code\n");
}

// Each instruction's effect on the depth, seen at the target of a goto that follows it.
TEST_F(Pass1, DepthEffects) {
  fake::Class& k = m.cls;
  int ci = k.integer(7);
  int cf = k.add(ConstFloat | ConstResolved, 0);
  int cl = k.add(ConstLong | ConstResolved, 0);
  k.add(0, 0);
  int cd = k.add(ConstDouble | ConstResolved, 0);
  k.add(0, 0);
  int cs = k.add(ConstString, (uint32_t)k.utf8("s"));
  int cls = k.classRef("Other");
  int fJ = k.fieldRef(cls, "j", "J");
  int fD = k.fieldRef(cls, "d", "D");
  int fA = k.fieldRef(cls, "a", "[I");
  int fL = k.fieldRef(cls, "s", "Ljava/lang/String;");
  int mIJD = k.methodRef(cls, "f", "(IJ)D");
  int mIV = k.methodRef(cls, "g", "(I)V");
  int mVJ = k.memberRef(ConstInterfaceMethodref, cls, "h", "()J");
  MethodBlock callee = {};
  callee.signature = "(Ljava/lang/Object;)F";
  callee.argWords = 2;
  int mq = k.add(ConstInterfaceMethodref | ConstResolved, (uint32_t)(uintptr_t)&callee);
  // invokesuper_quick reads slot 1 of the superclass's method table.
  fake::Class super("Super");
  struct {
    Handle cls;
    MethodBlock* slot[2];
  } table = {super.self(), {nullptr, &callee}};
  super.block.methodTable = (MethodTable*)&table;
  k.block.superclass = super.self();

  struct Case {
    Code ins;
    int depth;
  } cases[] = {
      {{BcNop}, 0},
      {{BcAconstNull}, 1},
      {{BcSipush, 1, 2}, 1},
      {{BcLconst1}, 2},
      {{BcDload, 2}, 2},
      {{BcIload3}, 1},
      {{BcLdc, (uint8_t)ci}, 1},
      {bytes({{BcLdcW}, u16(cf)}), 1},
      {bytes({{BcLdc2W}, u16(cl)}), 2},
      {bytes({{BcLdc2WQuick}, u16(cd)}), 2},
      {{BcLdcQuick, (uint8_t)cs}, 1},
      {{BcLaload}, 0},
      {{BcIaload}, -1},
      {{BcLstore1}, -2},
      {{BcDastore}, -4},
      {{BcAastore}, -3},
      {{BcDup2X1}, 2},
      {{BcSwap}, 0},
      {{BcLadd}, -2},
      {{BcLshl}, -1},
      {{BcI2d}, 1},
      {{BcD2f}, -1},
      {{BcDcmpg}, -3},
      {{BcMultianewarray, 0, 1, 3}, -2},
      {bytes({{BcGetstatic}, u16(fJ)}), 2},
      {bytes({{BcGetfield}, u16(fA)}), 0},
      {bytes({{BcGetstaticQuick}, u16(fL)}), 1},
      {bytes({{BcPutstatic}, u16(fD)}), -2},
      {bytes({{BcPutfieldQuickW}, u16(fJ)}), -3},
      {bytes({{BcInvokevirtual}, u16(mIJD)}), -2},
      {bytes({{BcInvokespecial}, u16(mIV)}), -2},
      {bytes({{BcInvokestatic}, u16(mIV)}), -1},
      {bytes({{BcInvokestaticQuick}, u16(mIJD)}), -1},
      {bytes({{BcInvokeinterface}, u16(mVJ), {1, 0}}), 1},
      {bytes({{BcInvokeinterfaceQuick}, u16(mq), {2, 0}}), -1},
      {bytes({{BcInvokesuperQuick}, u16(1)}), -1},
      {{BcInvokeignoredQuick, 3, 0}, -3},
      {{BcNonnullQuick}, -1},
      {bytes({{BcNewQuick}, u16(cls)}), 1},
      {{BcWide, BcLload, 0, 1}, 2},
      {{BcWide, BcIstore, 0, 1}, -1},
      {{BcWide, BcIinc, 0, 1, 0, 1}, 0},
  };
  for (const Case& c : cases) {
    Code code = c.ins;
    uint32_t target = (uint32_t)code.size() + 3;
    code = bytes({code, {BcGoto}, u16(3), {BcReturn}});
    ASSERT_EQ(run(code), "") << bytecodeNames[c.ins[0]];
    EXPECT_EQ(depth(target), c.depth) << bytecodeNames[c.ins[0]] << " " << bytecodeNames[c.ins[1 % c.ins.size()]];
  }
}

TEST_F(Pass1, SignatureFailures) {
  int cls = m.cls.classRef("Other");
  int fV = m.cls.fieldRef(cls, "v", "V");
  int mQ = m.cls.methodRef(cls, "q", "()Q");
  EXPECT_EQ(run(bytes({{BcGetstatic}, u16(fV), {BcReturn}})), "Warning: Invalid signature component\n");
  EXPECT_EQ(run(bytes({{BcPutstatic}, u16(fV), {BcReturn}})), "Warning: Unknown signature component\n");
  EXPECT_EQ(run(bytes({{BcInvokestatic}, u16(mQ), {BcReturn}})), "Warning: Unknown signature component\n");
}

TEST_F(Pass1, SwitchesEnterEveryTarget) {
  // 0 iload_1; 1 tableswitch (pad 2..3) default, 0..59; then 61 one-byte returns from 256 on.
  // Offsets are relative to the switch at 1; the default goes to the last return.
  const uint32_t first = 16 + 60 * 4;
  Code code = bytes({{BcIload1, BcTableswitch, 0, 0}, u32((int32_t)first + 60 - 1), u32(0), u32(59)});
  for (int i = 0; i < 60; i++) code = bytes({code, u32((int32_t)first + i - 1)});
  code.insert(code.end(), 61, BcReturn);
  ASSERT_EQ(run(code), "");
  for (uint32_t t = first; t <= first + 60; t++) ASSERT_EQ(flags(t), Rec | Vis | Lab | Join) << t;
  EXPECT_GE(cx->workCapacity, 100);

  // 0 iload_1; 1 lookupswitch (pad 2..3) default, 2 pairs; targets after it.
  code = bytes({{BcIload1, BcLookupswitch, 0, 0}, u32(27), u32(2), u32(5), u32(28), u32(9), u32(29)});
  code.insert(code.end(), 3, BcReturn);
  ASSERT_EQ(run(code), "");
  for (uint32_t t = 28; t <= 30; t++) EXPECT_EQ(flags(t), Rec | Vis | Lab | Join) << t;
}

TEST_F(Pass1, BackEdgesGrow) {
  // 0 nop; then 60 times "iload_1; ifne back to 0"; return
  Code code = {BcNop};
  for (int i = 0; i < 60; i++) code = bytes({code, {BcIload1, BcIfne}, u16(-(int)code.size() - 1)});
  code.push_back(BcReturn);
  ASSERT_EQ(run(code), "");
  ASSERT_EQ(cx->backEdgeCount, 60);
  EXPECT_EQ(cx->backEdgeCapacity, 100);
  for (int i = 0; i < 60; i++) {
    EXPECT_EQ(cx->backEdges[i].target, 0);
    EXPECT_EQ(cx->backEdges[i].source, 2 + 4 * i);
  }
}

TEST_F(Pass1, MatchIncrement) {
  struct Case {
    Code code;
    uint32_t end;
  } cases[] = {
      {{BcIload1, BcIconst1, BcIadd, BcIstore1}, 4},
      {{BcIload, 5, BcBipush, 7, BcIadd, BcIstore, 5}, 7},
      {{BcIload0, BcSipush, 1, 0, BcIadd, BcIstore0}, 6},
      {{BcIload3, BcIconstM1, BcIadd, BcIstore3}, 4},
      {{BcIload1, BcIconst1, BcIadd, BcIstore, 1}, 0},  // short load, long store
      {{BcIload, 1, BcIconst1, BcIadd, BcIstore1}, 0},
      {{BcIload1, BcIconst0, BcIadd, BcIstore1}, 0},
      {{BcIload1, BcIconst1, BcIsub, BcIstore1}, 0},
      {{BcIload2, BcIconst1, BcIadd, BcIstore1}, 0},
      {{BcIload1, BcIload2, BcIadd, BcIstore1}, 0},
  };
  for (const Case& c : cases) {
    m.code = c.code;
    cx = m.context();
    EXPECT_EQ(JITMatchIncrement(cx, 0), c.end) << testing::PrintToString(c.code);
  }
}

TEST_F(Pass1, PatternTriggers) {
  Code inc = {BcIload1, BcIconst1, BcIadd, BcIstore1};
  Code zero = {BcIload1, BcIconst0, BcIadd, BcIstore1};
  struct Case {
    Code code;
    int wanted;
  } cases[] = {
      {{BcNop, BcIinc, 1, 1, BcIinc, 2, 1, BcReturn}, 1},
      {{BcIinc, 1, 1, BcIinc, 1, 1, BcIinc, 2, 1, BcReturn}, 1},
      {{BcNop, BcIinc, 1, 1, BcNop, BcIinc, 2, 1, BcReturn}, 0},
      {bytes({inc, inc, inc, {BcReturn}}), 1},
      {bytes({inc, inc, {BcReturn}}), 0},
      {bytes({inc, zero, inc, {BcReturn}}), 0},
      {bytes({inc, inc, {BcNop}, inc, {BcReturn}}), 0},
      {bytes({inc, {BcIload2, BcPop}, inc, inc, inc, {BcReturn}}), 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(c.code), "");
    EXPECT_EQ(cx->patternsWanted, c.wanted) << testing::PrintToString(c.code);
  }
}

TEST_F(Pass1, WorkStack) {
  m.code = {BcReturn};
  cx = m.context();
  ASSERT_EQ(fake::failureOf(cx, [&] { JITPass1(cx); }), "");
  for (uint32_t i = 0; i < 120; i++) JITPushWork(cx, i);
  EXPECT_EQ(cx->workCapacity, 200);
  for (uint32_t i = 120; i-- > 0;) ASSERT_EQ(JITPopWork(cx), i);
  EXPECT_DEATH(JITPopWork(cx), "Assertion failed");
}

// ---- the loop tree

struct LoopTree : Pass1 {
  LoopNode* build(std::vector<BackEdge> edges) {
    m.code.assign(60, BcNop);
    cx = m.context();
    cx->backEdges = (BackEdge*)JITWorkspaceCalloc(cx, edges.size() + 1, sizeof(BackEdge));
    for (size_t i = 0; i < edges.size(); i++) cx->backEdges[i] = edges[i];
    cx->backEdgeCount = (int32_t)edges.size();
    return JITBuildLoopTree(cx);
  }
};

static std::string shape(const LoopNode* n) {
  std::string s = "(" + std::to_string(n->headPc) + "," + std::to_string(n->endPc) + "@" +
                  std::to_string(n->depth);
  for (const LoopNode* c = n->firstChild; c; c = c->nextSibling) s += " " + shape(c);
  return s + ")";
}

TEST_F(LoopTree, Examples) {
  struct Case {
    std::vector<BackEdge> edges;
    const char* tree;
  } cases[] = {
      {{}, "(0,60@0)"},
      {{{10, 40}, {10, 50}, {20, 30}}, "(0,60@0 (10,50@1 (20,30@2)))"},
      {{{20, 30}, {10, 50}, {10, 40}}, "(0,60@0 (10,50@1 (20,30@2)))"},
      {{{10, 20}, {30, 40}}, "(0,60@0 (10,20@1) (30,40@1))"},
      {{{30, 40}, {10, 20}}, "(0,60@0 (10,20@1) (30,40@1))"},
      {{{10, 30}, {20, 40}}, "(0,60@0 (10,30@1) (20,40@1))"},  // overlapping: siblings
      {{{5, 50}, {10, 20}, {25, 40}, {30, 35}}, "(0,60@0 (5,50@1 (10,20@2) (25,40@2 (30,35@3))))"},
  };
  for (const Case& c : cases) EXPECT_EQ(shape(build(c.edges)), c.tree);
}

TEST_F(LoopTree, SortIsInPlaceTakingTheLastOfEqualTargets) {
  build({{10, 40}, {5, 9}, {10, 50}});
  EXPECT_EQ(cx->backEdges[0].target, 5);
  EXPECT_EQ(cx->backEdges[1].source, 50);
  EXPECT_EQ(cx->backEdges[2].source, 40);
}

}  // namespace
