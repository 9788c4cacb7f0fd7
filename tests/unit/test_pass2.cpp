// Pass 2 end to end on hand-made bytecode: methods compiled by both passes and run (branches and
// joins, loops, collapsed loops, subroutines, the boolean idiom, longs, wide locals, arraylength),
// the listing of what the walk emits at block boundaries, and the methods it gives up.
#include "pass2_fixture.h"

namespace {

using namespace pass2_test;

TEST_F(Pass2Test, MinimumRunsWithAJoinOfDepthOne) {
  // static int min(int a, int b) { return a < b ? a : b; }
  // 0 iload_0; 1 iload_1; 2 if_icmpge +7 (9); 5 iload_0; 6 goto +4 (10); 9 iload_1; 10 ireturn
  staticMethod("(II)I", 2, 2, 2);
  void* code = compile(bytes({{BcIload0, BcIload1, BcIfIcmpge}, u16(7), {BcIload0, BcGoto}, u16(4),
                              {BcIload1, BcIreturn}}));
  ASSERT_NE(code, nullptr);
  const int32_t cases[][3] = {{1, 2, 1}, {2, 1, 1}, {-5, 3, -5}, {7, 7, 7}, {INT32_MIN, INT32_MAX, INT32_MIN}};
  for (auto& c : cases)
    EXPECT_EQ((int32_t)call(code, {(uint32_t)c[0], (uint32_t)c[1]}), c[2]) << c[0] << " " << c[1];
}

TEST_F(Pass2Test, BranchesOnZeroAndOnComparisons) {
  // static int f(int a, int b) { return a OP b ? 1 : 0; } for every conditional branch, and
  // static int g(int a) { return a OP 0 ? 1 : 0; }
  struct Case {
    uint8_t op;
    bool (*holds)(int32_t, int32_t);
  };
  const Case cmp[] = {
      {BcIfIcmpeq, [](int32_t a, int32_t b) { return a == b; }},
      {BcIfIcmpne, [](int32_t a, int32_t b) { return a != b; }},
      {BcIfIcmplt, [](int32_t a, int32_t b) { return a < b; }},
      {BcIfIcmpge, [](int32_t a, int32_t b) { return a >= b; }},
      {BcIfIcmpgt, [](int32_t a, int32_t b) { return a > b; }},
      {BcIfIcmple, [](int32_t a, int32_t b) { return a <= b; }},
  };
  const int32_t values[] = {-3, 0, 4, INT32_MIN};
  for (const Case& c : cmp) {
    // The left operand a local or a constant, the right one a local or a register (negated twice).
    for (int variant = 0; variant < 4; variant++) {
      bool constantLeft = variant & 1;
      staticMethod("(II)I", 2, 2, 2);
      Code left = constantLeft ? Code{BcBipush, 4} : Code{BcIload0};
      Code right = variant & 2 ? Code{BcIload1, BcIneg, BcIneg} : Code{BcIload1};
      void* code = compile(bytes({left, right, {c.op}, u16(5), {BcIconst0, BcIreturn, BcIconst1, BcIreturn}}));
      ASSERT_NE(code, nullptr);
      for (int32_t a : values)
        for (int32_t b : values) {
          int32_t l = constantLeft ? 4 : a;
          EXPECT_EQ((int32_t)call(code, {(uint32_t)a, (uint32_t)b}), c.holds(l, b) ? 1 : 0)
              << bytecodeNames[c.op] << " " << l << " " << b;
        }
    }
    uint8_t zeroOp = (uint8_t)(c.op - BcIfIcmpeq + BcIfeq);
    staticMethod("(I)I", 1, 1, 1);
    void* code = compile(bytes({{BcIload0, zeroOp}, u16(5), {BcIconst0, BcIreturn, BcIconst1, BcIreturn}}));
    ASSERT_NE(code, nullptr);
    for (int32_t a : values)
      EXPECT_EQ((int32_t)call(code, {(uint32_t)a}), c.holds(a, 0) ? 1 : 0) << bytecodeNames[zeroOp] << " " << a;
  }
}

TEST_F(Pass2Test, CountingLoopWithIinc) {
  // static int count(int n) { int c = 0; for (int i = 0; i < n; i++) c += 3; return c; }
  // 0 iconst_0; 1 istore_1; 2 iconst_0; 3 istore_2; 4 goto +9 (13); 7 iinc 1 3; 10 iinc 2 1;
  // 13 iload_2; 14 iload_0; 15 if_icmplt -8 (7); 18 iload_1; 19 ireturn
  staticMethod("(I)I", 1, 3, 2);
  Code body = bytes({{BcIconst0, BcIstore1, BcIconst0, BcIstore2, BcGoto}, u16(9), {BcIinc, 1, 3},
                     {BcIinc, 2, 1}, {BcIload2, BcIload0, BcIfIcmplt}, u16(-8), {BcIload1, BcIreturn}});
  ASSERT_EQ(generate(body), "");
  std::string list = text();
  // The loop head is aligned, its tag inserted by the backward branch, and the loop jumps back.
  EXPECT_NE(list.find("align $16"), std::string::npos) << list;
  EXPECT_NE(list.find("tag3:\naddl $3, -28(%ebp) (bump)\nincl -24(%ebp) (iinc)\ntag2:"), std::string::npos) << list;
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  for (int32_t n : {0, 1, 10, 1000}) EXPECT_EQ((int32_t)call(code, {(uint32_t)n}), 3 * n);
}

TEST_F(Pass2Test, CollapsedLoopStoresTheFinalValues) {
  // int j = 5, k = 0; for (int i = 0; i < 10; i++) { j += 3; k += 1; } return j * 1000 + ... is
  // beyond these opcodes, so the method returns j and a second one returns i.
  // 0 iconst_5; 1 istore_1; 2 iconst_0; 3 istore_3; 4 iconst_0; 5 istore_2; 6 goto +12 (18);
  // 9 iinc 1 3; 12 iinc 3 1; 15 iinc 2 1; 18 iload_2; 19 bipush 10; 21 if_icmplt -12 (9);
  // 24 iload_x; 25 ireturn
  for (uint8_t result : {BcIload1, BcIload2, BcIload3}) {
    staticMethod("()I", 0, 4, 2);
    Code body = bytes({{BcIconst5, BcIstore1, BcIconst0, BcIstore3, BcIconst0, BcIstore2, BcGoto}, u16(12),
                       {BcIinc, 1, 3}, {BcIinc, 3, 1}, {BcIinc, 2, 1}, {BcIload2, BcBipush, 10, BcIfIcmplt},
                       u16(-12), {result, BcIreturn}});
    ASSERT_EQ(generate(body), "");
    std::string list = text();
    EXPECT_NE(list.find("movl $10, -28(%ebp) (Index var store in Collapsed IV Loop)"), std::string::npos) << list;
    EXPECT_NE(list.find("(Add IV Final val in Collapsed IV Loop)"), std::string::npos) << list;
    EXPECT_EQ(list.find("jl"), std::string::npos) << list;  // no loop is left
    void* code = compile(body);
    ASSERT_NE(code, nullptr);
    int32_t expected = result == BcIload1 ? 35 : result == BcIload2 ? 10 : 10;
    EXPECT_EQ((int32_t)call(code, {}), expected) << bytecodeNames[result];
  }
}

TEST_F(Pass2Test, CollapsedLoopAtABranchTarget) {
  // The loop begins where a branch lands, so its first offset starts a block:
  // 0 iload_0; 1 ifeq +6 (7); 4 iconst_2; 5 istore_0; 6 nop; 7 iconst_0; 8 istore_1;
  // 9 goto +12 (21); 12 iinc 0 2; 15 iinc 0 1; 18 iinc 1 1; 21 iload_1; 22 bipush 4;
  // 24 if_icmplt -12 (12); 27 iload_0; 28 ireturn
  staticMethod("(I)I", 1, 2, 2);
  Code body = bytes({{BcIload0, BcIfeq}, u16(6), {BcIconst2, BcIstore0, BcNop, BcIconst0, BcIstore1, BcGoto},
                     u16(12), {BcIinc, 0, 2}, {BcIinc, 0, 1}, {BcIinc, 1, 1}, {BcIload1, BcBipush, 4, BcIfIcmplt},
                     u16(-12), {BcIload0, BcIreturn}});
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ((int32_t)call(code, {0}), 12);
  EXPECT_EQ((int32_t)call(code, {5}), 14);
}

TEST_F(Pass2Test, SubroutineReturnsThroughItsLocal) {
  // 0 iconst_1; 1 istore_0; 2 jsr +6 (8); 5 iload_0; 6 ireturn; 7 nop; 8 astore_1;
  // 9 iinc 0 5; 12 ret 1
  staticMethod("()I", 0, 2, 1);
  Code body = bytes({{BcIconst1, BcIstore0, BcJsr}, u16(6), {BcIload0, BcIreturn, BcNop, BcAstore1},
                     {BcIinc, 0, 5}, {BcRet, 1}});
  ASSERT_EQ(generate(body), "");
  std::string list = text();
  EXPECT_NE(list.find("(jsr return)"), std::string::npos) << list;
  EXPECT_NE(list.find("jmp -20(%ebp) (jsr ret)"), std::string::npos) << list;
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ((int32_t)call(code, {}), 6);
}

TEST_F(Pass2Test, BooleanIdiom) {
  // 0 iload_0 or iconst_5; 1 ifeq +7 (8); 4 iconst_0; 5 goto +4 (9); 8 iconst_1; 9 ireturn
  staticMethod("(I)I", 1, 1, 1);
  Code body = bytes({{BcIload0, BcIfeq}, u16(7), {BcIconst0, BcGoto}, u16(4), {BcIconst1, BcIreturn}});
  ASSERT_EQ(generate(body), "");
  EXPECT_NE(text().find("subl $1, %eax\nmovl $0, %eax\nadcl $0, %eax\n"), std::string::npos) << text();
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  for (int32_t a : {0, 1, -1, 77}) EXPECT_EQ((int32_t)call(code, {(uint32_t)a}), a == 0);
  body[0] = BcIconst5;
  ASSERT_EQ(generate(body), "");
  EXPECT_NE(text().find("movl $0, %eax (fn result)"), std::string::npos) << text();
}

TEST_F(Pass2Test, LongsAndConversions) {
  // static long f(int a) { return (long) a; } and the long constants and loads
  staticMethod("(I)J", 1, 1, 2);
  void* code = compile({BcIload0, BcI2l, BcLreturn});
  ASSERT_NE(code, nullptr);
  for (int32_t a : {0, 5, -1, INT32_MIN}) EXPECT_EQ((int64_t)call(code, {(uint32_t)a}), (int64_t)a);
  staticMethod("(J)J", 2, 2, 2);
  code = compile({BcLload0, BcLreturn});
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(call(code, {0x89ABCDEF, 0x01234567}), 0x0123456789ABCDEFull);
  // static int f(long v) { long w = v; return (int) w; } through a long store
  staticMethod("(J)I", 2, 4, 2);
  code = compile({BcLload0, BcLstore2, BcLload2, BcL2i, BcIreturn});
  ASSERT_NE(code, nullptr);
  EXPECT_EQ((uint32_t)call(code, {0x89ABCDEF, 0x01234567}), 0x89ABCDEFu);
  staticMethod("()J", 0, 0, 2);
  code = compile({BcLconst1, BcLreturn});
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(call(code, {}), 1u);
}

TEST_F(Pass2Test, LongHalvesSwappedInRegisters) {
  // The long's low word ends up in edx and its high word in eax: both are exchanged by way of
  // the machine stack. Built by hand: the low word in edx, the high word in eax.
  staticMethod("()J", 0, 0, 2);
  ASSERT_EQ(generate({BcLconst0, BcLreturn}), "");
  st.instrTail = st.instrHead;
  st.instrHead->next = nullptr;
  st.curPc = 1;
  st.nextPc = 2;
  st.cgsDepth = 2;
  st.cgs[0] = j86RegOpnd(RegEdx);
  st.cgs[1] = j86RegOpnd(RegEax);
  j86Return(&st, BcLreturn);
  EXPECT_EQ(text(), "tag0: (prologue)\npushl %edx (push 1st wd of fn res)\nmovl %eax, %edx (2nd wd of fn res)\n"
                    "popl %eax (pop 1st wd of fn res)\n");
}

TEST_F(Pass2Test, WideLocalsAndArrayLength) {
  // static int f(int[] a) { int x300 = a.length; x300 += 1000; return x300; }
  staticMethod("([I)I", 1, 301, 1);
  void* code = compile(bytes({{BcAload0, BcArraylength, BcWide, BcIstore}, u16(300), {BcWide, BcIinc},
                              u16(300), u16(1000), {BcWide, BcIload}, u16(300), {BcIreturn}}));
  ASSERT_NE(code, nullptr);
  int32_t elements[7] = {};
  ObjectHandle array = {elements, 7u << ArrayLengthShift | ArrayOfInt};
  EXPECT_EQ((int32_t)call(code, {(uint32_t)(uintptr_t)&array}), 1007);
}

TEST_F(Pass2Test, StackOperationsAndReturnJumps) {
  // static int f(int a, int b) { swap; pop; ...}: 0 iload_0; 1 iload_1; 2 swap; 3 pop;
  // 4 dup is not ours, so: 4 iload_0; 5 ifne +4 (9); 8 ireturn; 9 pop; 10 iconst_m1; 11 ireturn
  staticMethod("(II)I", 2, 2, 3);
  Code body = bytes({{BcIload0, BcIload1, BcSwap, BcPop, BcIload0, BcIfne}, u16(4),
                     {BcIreturn, BcPop, BcIconstM1, BcIreturn}});
  ASSERT_EQ(generate(body), "");
  // The first return jumps to the epilogue; the last falls into it.
  EXPECT_NE(text().find("jmp tag1 (return)"), std::string::npos) << text();
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ((int32_t)call(code, {0, 9}), 9);
  EXPECT_EQ((int32_t)call(code, {3, 9}), -1);
}

TEST_F(Pass2Test, BlockBoundaryStoresOnlyWhatIsNotHome) {
  // 0 iconst_1; 1 iload_0; 2 ifeq +4 (6); 5 iconst_2 ... a depth-1 block falls into a label:
  // 0 iload_0; 1 iconst_3; 2 iload_1; 3 ifeq +4 (7); 6 pop; 7 ireturn -- a join of depth 2 would
  // be needed for pop; keep it simple with depth 1:
  // 0 iconst_3; 1 iload_0; 2 ifeq +4 (6); 5 nop; 6 ireturn
  staticMethod("(I)I", 1, 1, 2);
  ASSERT_EQ(generate(bytes({{BcIconst3, BcIload0, BcIfeq}, u16(4), {BcNop, BcIreturn}})), "");
  std::string list = text();
  // The constant under the tested value goes home before the branch, once.
  EXPECT_NE(list.find("movl $3, -20(%ebp) (blk bdry (jump))"), std::string::npos) << list;
  EXPECT_EQ(list.find("blk bdry (tag)"), std::string::npos) << list;
  EXPECT_NE(list.find("movl -20(%ebp), %eax (fn result)"), std::string::npos) << list;
}

TEST_F(Pass2Test, DeadCodeProducesNothing) {
  // 0 goto +5 (5); 3 iconst_1; 4 ireturn (dead); 5 iconst_2; 6 ireturn
  staticMethod("()I", 0, 0, 1);
  ASSERT_EQ(generate(bytes({{BcGoto}, u16(5), {BcIconst1, BcIreturn, BcIconst2, BcIreturn}})), "");
  EXPECT_EQ(text().find("movl $1,"), std::string::npos) << text();
  void* code = compile(bytes({{BcGoto}, u16(5), {BcIconst1, BcIreturn, BcIconst2, BcIreturn}}));
  ASSERT_NE(code, nullptr);
  EXPECT_EQ((int32_t)call(code, {}), 2);
}

TEST_F(Pass2Test, HandlerTagIsReservedBeforeAnyCode) {
  // 0 iconst_1; 1 ireturn; 2 astore_0 (handler of 0..1); 3 iconst_2; 4 ireturn
  staticMethod("()I", 0, 1, 1);
  m.handler(0, 1, 2);
  ASSERT_EQ(generate({BcIconst1, BcIreturn, BcAstore0, BcIconst2, BcIreturn}), "");
  // The handler's tag is taken first; its code reads the exception from home 0.
  EXPECT_NE(text().find("tag2:\nmovl -16(%ebp), %eax\nmovl %eax, -20(%ebp)"), std::string::npos) << text();
}

TEST_F(Pass2Test, Refusals) {
  struct Case {
    Code code;
    std::vector<ExceptionEntry> handlers;
    const char* message;
  };
  ExceptionEntry endAtLength = {0, 2, 1, 0, 0, 0};
  const Case cases[] = {
      {bytes({{BcLdc2WQuick}, u16(1), {BcPop2, BcReturn}}), {}, "opcode ldc2_w_quick not implemented yet\n"},
      {{BcIconst1, BcIconst2, BcIadd, BcIreturn}, {}, "opcode iadd not implemented yet\n"},
      {{BcNop, BcReturn}, {endAtLength}, "Warning: Exception Table malformed\n"},
  };
  m.cls.add(ConstLong, 5);  // the pool entry of ldc2_w_quick
  m.cls.add(0, 0);
  for (const Case& c : cases) {
    staticMethod("()I", 0, 1, 2);
    m.handlers = c.handlers;
    std::string failure;
    EXPECT_EQ(compile(c.code, &failure), nullptr);
    EXPECT_EQ(failure, c.message);
  }
}

TEST_F(Pass2Test, DumpHeaderAndEmptyRoutine) {
  // A static method with 3 locals, 2 stack words and 1 argument word: lvb 28, probe at -1820.
  staticMethod("(I)V", 1, 3, 2);
  static const char* all[] = {nullptr, nullptr};
  JITDumpList = all;
  testing::internal::CaptureStderr();
  m.code = {BcIconst1, BcIstore1, BcReturn};
  cx = m.context();
  ASSERT_EQ(setjmp(cx->failExit), 0);
  JITPass1(cx);
  j86GenerateCode(cx, &st);
  std::string err = testing::internal::GetCapturedStderr();
  JITDumpList = nullptr;
  EXPECT_NE(err.find("\nm (nlocals=3, maxstack=2, args_size=1, static=1, lvb=28):\n"), std::string::npos) << err;
  EXPECT_NE(text().find("movl %eax, -1820(%esp) (probe for red zone)"), std::string::npos) << text();
  EXPECT_NE(text().find("pushl $"), std::string::npos);  // trace calls with the method block
  ASSERT_EQ(generate({BcReturn}), "");
  EXPECT_EQ(text(), "tag0: (prologue)\nret (empty routine)\n");
}

TEST_F(Pass2Test, PrologueAndEpilogueShapes) {
  staticMethod("(I)I", 1, 1, 1);
  ASSERT_EQ(generate({BcIload0, BcIreturn}), "");
  EXPECT_EQ(text(),
            "tag0: (prologue)\n"
            "movl %eax, -1808(%esp) (probe for red zone)\n"
            "pushl %ebp (save caller's frame ptr)\n"
            "movl %esp, %ebp (set ebp)\n"
            "subl $16, %esp (allocate java frame)\n"
            "movl 4(%edi), %eax (ee->current_frame)\n"
            "movl 12(%ebp), %eax (fn result)\n"
            "tag1: (epilogue)\n"
            "leave (pop frame)\n"
            "ret\n");
}

}  // namespace
