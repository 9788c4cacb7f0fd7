// Pass 2 end to end on hand-made bytecode: methods compiled by both passes and run (branches and
// joins, loops, collapsed loops, subroutines, the boolean idiom, longs, wide locals, arraylength),
// the listing of what the walk emits at block boundaries, the methods it gives up; and a javac-built
// program of such methods run by java and by cjvm under the compiler's options.
#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#include <unistd.h>

#include "pass2_fixture.h"
#include "program_text.h"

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
  as.instrTail = as.instrHead;
  as.instrHead->next = nullptr;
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
      {bytes({{BcLdcWQuick}, u16(1), {BcPop2, BcReturn}}), {}, "opcode ldc_w_quick not implemented yet\n"},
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
  // A static method with 3 locals, 2 stack words and 1 argument word: lvb 28, probe at -1820, or -18204 when it traces.
  staticMethod("(I)V", 1, 3, 2);
  static const char* all[] = {nullptr, nullptr};
  JITDumpList = all;
  testing::internal::CaptureStderr();
  m.code = {BcIconst1, BcIstore1, BcReturn};
  cx = m.context();
  ASSERT_EQ(setjmp(cx->failExit), 0);
  JITPass1(cx);
  j86GenerateCode(cx, &st, &as);
  std::string err = testing::internal::GetCapturedStderr();
  JITDumpList = nullptr;
  EXPECT_NE(err.find("\nm (nlocals=3, maxstack=2, args_size=1, static=1, lvb=28):\n"), std::string::npos) << err;
  // frame 28 + red zone 1792, and 16384 more for the trace routines a dumped method calls
  EXPECT_NE(text().find("movl %eax, -18204(%esp) (probe for red zone)"), std::string::npos) << text();
  EXPECT_NE(text().find("pushl $"), std::string::npos);  // trace calls with the method block
  ASSERT_EQ(generate({BcReturn}), "");
  EXPECT_EQ(text(), "tag0: (prologue)\nret (empty routine)\n");
}

TEST_F(Pass2Test, EmptySynchronizedMethodKeepsItsMonitor) {
  staticMethod("()V", 0, 0, 0);
  m.mb.access |= AccSynchronized;
  ASSERT_EQ(generate({BcReturn}), "");
  std::string list = text();
  EXPECT_EQ(list.find("empty routine"), std::string::npos) << list;
  EXPECT_NE(list.find("call %eax (Call *j_monitorEnter)"), std::string::npos) << list;
  EXPECT_NE(list.find("(call JITSupport_monitorexit)"), std::string::npos) << list;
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

TEST_F(Pass2Test, FramesLargerThanAPageAreProbedAPageAtATime) {
  // The frame is 12 bytes, 4 for the stack word and 4 for each local past the argument.
  struct Case {
    int locals;
    std::string probes;
  } cases[] = {
      {1021, "movl %eax, -5888(%esp) (probe for red zone)\n"},  // a frame of one page: one probe
      {1022, "movl %eax, -4096(%esp) (probe stack page)\n"
             "movl %eax, -5892(%esp) (probe for red zone)\n"},
      {5001, "movl %eax, -4096(%esp) (probe stack page)\nmovl %eax, -8192(%esp) (probe stack page)\n"
             "movl %eax, -12288(%esp) (probe stack page)\nmovl %eax, -16384(%esp) (probe stack page)\n"
             "movl %eax, -20480(%esp) (probe stack page)\nmovl %eax, -21808(%esp) (probe for red zone)\n"},
  };
  for (const Case& c : cases) {
    staticMethod("(I)I", 1, c.locals, 1);
    ASSERT_EQ(generate({BcIload0, BcIreturn}), "");
    EXPECT_EQ(text().find("tag0: (prologue)\n" + c.probes + "pushl %ebp (save caller's frame ptr)\n"), 0u) << text();
  }
}

// ---- a large frame's first touch of the stack below: a thread stack with its guard zone and,
// below that, ordinary memory (as when another mapping lies right under a thread's stack).

enum : uint32_t { BelowBytes = 256 << 10, GuardBytes = 64 << 10, StackBytes = 256 << 10 };

struct GuardedRun {
  uint8_t* memory;   // BelowBytes, then the guard, then the stack
  void* code;
  ThreadEnv* env;
  bool returned;
  uintptr_t faultAddress;
  sigjmp_buf back;
};
GuardedRun* guardedRun;

void leaveOnFault(int, siginfo_t* info, void*) {
  guardedRun->faultAddress = (uintptr_t)info->si_addr;
  siglongjmp(guardedRun->back, 1);
}

// Calls the code with 16 KB of stack left above the guard zone.
void* callNearTheGuard(void* arg) {
  GuardedRun* r = (GuardedRun*)arg;
  static uint8_t altStack[64 << 10];
  stack_t alt = {};
  alt.ss_sp = altStack;
  alt.ss_size = sizeof altStack;
  sigaltstack(&alt, nullptr);
  if (sigsetjmp(r->back, 1) == 0) {
    uint8_t* left = r->memory + BelowBytes + GuardBytes + (16 << 10);
    volatile uint8_t* spent = (uint8_t*)alloca((uint8_t*)&r - left);
    spent[0] = 0;
    callWords(r->code, r->env, {0, 5});
    r->returned = true;
  }
  alt.ss_flags = SS_DISABLE;
  sigaltstack(&alt, nullptr);
  return nullptr;
}

TEST_F(Pass2Test, TheFirstTouchOfALargeFrameLandsInTheStackGuard) {
  // static int f(int a) { int b = a; ...25000 locals... return b; }: a frame of 100 KB
  staticMethod("(I)I", 1, 25001, 1);
  void* code = compile({BcIload0, BcIstore1, BcIload1, BcIreturn});
  ASSERT_NE(code, nullptr);
  uint32_t total = BelowBytes + GuardBytes + StackBytes;
  uint8_t* memory = (uint8_t*)mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  ASSERT_EQ(mprotect(memory + BelowBytes, GuardBytes, PROT_NONE), 0);
  GuardedRun run = {memory, code, &thread.env, false, 0, {}};
  guardedRun = &run;
  struct sigaction onFault = {}, before = {};
  onFault.sa_sigaction = leaveOnFault;
  onFault.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigaction(SIGSEGV, &onFault, &before);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstack(&attr, memory + BelowBytes + GuardBytes, StackBytes);
  pthread_t id;
  ASSERT_EQ(pthread_create(&id, &attr, callNearTheGuard, &run), 0);
  pthread_join(id, nullptr);
  pthread_attr_destroy(&attr);
  sigaction(SIGSEGV, &before, nullptr);
  EXPECT_FALSE(run.returned);
  EXPECT_GE(run.faultAddress, (uintptr_t)memory + BelowBytes);
  EXPECT_LT(run.faultAddress, (uintptr_t)memory + BelowBytes + GuardBytes);
  bool untouched = true;
  for (uint32_t i = 0; i < BelowBytes; i++) untouched &= memory[i] == 0;
  EXPECT_TRUE(untouched) << "the frame reached past the guard zone";
  munmap(memory, total);
}

TEST_F(Pass2Test, TagsOfBranchTargets) {
  // 0 iload_0; 1 ifeq +10 (11); 4 iload_0; 5 ifne +6 (11); 8 goto -8 (0); 11 iload_0;
  // 12 ifeq -8 (4); 15 return: 11 is targeted twice ahead, 0 and 4 behind.
  staticMethod("(I)V", 1, 1, 1);
  Code body = bytes({{BcIload0, BcIfeq}, u16(10), {BcIload0, BcIfne}, u16(6), {BcGoto}, u16(-8), {BcIload0, BcIfeq},
                     u16(-8), {BcReturn}});
  ASSERT_EQ(generate(body), "");
  std::string list = text();
  // One tag for 11, emitted once; 0 and 4 get tags inserted where their code began, after the
  // alignment of the loop at 4.
  EXPECT_NE(list.find("je tag2"), std::string::npos) << list;
  EXPECT_NE(list.find("jne tag2"), std::string::npos) << list;
  EXPECT_EQ(list.find("tag2:"), list.rfind("tag2:")) << list;
  EXPECT_NE(list.find("tag3:\nmovl 12(%ebp)"), std::string::npos) << list;
  EXPECT_NE(list.find("align $16\ntag4:\n"), std::string::npos) << list;
  EXPECT_NE(list.find("jmp tag3"), std::string::npos) << list;
  EXPECT_NE(list.find("je tag4"), std::string::npos) << list;
  // A later backward branch reuses it.
  st.curPc = 15;
  EXPECT_EQ(j86TagForOffset(&st, 4), 4);
}

TEST_F(Pass2Test, NullChecksOfQuickFormsAndTheStatistics) {
  // invokeignored_quick with 2 argument words checks the receiver under the top word;
  // nonnull_quick checks the top word.
  staticMethod("(Ljava/lang/Object;I)V", 2, 2, 2);
  ASSERT_EQ(generate({BcAload0, BcIload1, BcInvokeignoredQuick, 2, 0, BcAload0, BcNonnullQuick, BcReturn}), "");
  EXPECT_NE(text().find("movl 12(%ebp), %eax\nmovl (%eax), %eax (dummy load)\n"
                        "movl 12(%ebp), %eax\nmovl (%eax), %eax (dummy load)\n"),
            std::string::npos)
      << text();
  // With "stats", a method with spills says how many; one without says nothing.
  JITStatsFlag = 1;
  testing::internal::CaptureStdout();
  ASSERT_EQ(generate({BcReturn}), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  staticMethod("(I)I", 1, 1, 7);
  Code body;
  for (int i = 0; i < 6; i++) body.insert(body.end(), {BcIload0, BcIneg});  // six registers
  for (int i = 0; i < 5; i++) body.push_back(BcPop);
  body.push_back(BcIreturn);
  testing::internal::CaptureStdout();
  ASSERT_EQ(generate(body), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "1 spills\n");
  JITStatsFlag = 0;
}

// ---- a javac-built program whose methods use only the opcodes above, run by java and by cjvm

const char* const kernelsSource = R"JAVA(public class Kernels {
  static int min(int a, int b) { return a < b ? a : b; }
  static int max3(int a, int b, int c) { int m = a; if (b > m) m = b; if (c > m) m = c; return m; }
  static int countTo(int n) { int c = 0; for (int i = 0; i < n; i++) c++; return c; }
  static int collapsed() { int j = 5, k = 0; for (int i = 0; i < 100; i++) { j += 3; k++; } return j; }
  static int sign(int x) { if (x > 0) return 1; if (x < 0) return -1; return 0; }
  static int neg(int x) { return -x; }
  static long widen(int x) { return x; }
  static long pick(long a, long b, boolean first) { return first ? a : b; }
  static int narrow(long v) { return (int) v; }
  static double poly(double x, double a, double b, double c) { return (a * x + b) * x + c; }
  static float favg(float a, float b) { return (a + b) / 2.0f; }
  static double dmix(double a, double b) { return a / b - a * b; }
  static int fcmp(float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); }
  static boolean dless(double a, double b) { return a < b; }
  static boolean dgreaterEq(double a, double b) { return a >= b; }
  static int length(int[] a) { return a.length; }
  static int nested(int n) { int c = 0; for (int i = 0; i < n; i++) for (int j = 0; j < i; j++) c++; return c; }
  static Object same(Object o) { return o; }
  static boolean isNull(Object o) { return o == null; }
  static boolean sameRef(Object a, Object b) { return a == b; }
  static int ternaryChain(int x) { return x < 10 ? (x < 5 ? 1 : 2) : 3; }
  static float floop(int n) { float f = 1; for (int i = 0; i < n; i++) f *= 1.5f; return f; }
  static double dloop(int n) { double s = 0; for (int i = 0; i < n; i++) s += 0.1; return s; }
  static int ldcInt() { return 123456789; }
  static String str() { return "hello"; }
  static long lconst() { return 1234567890123L; }
  static double manyTemps(double a) {
    return ((a + 1) * (a + 2)) + ((a + 3) * (a + 4)) * ((a + 5) * (a + 6)) + ((a + 7) * (a + 8) + (a + 9) * (a + 10));
  }
  static int loopWithBreak(int n) { int i = 0; while (true) { if (i >= n) break; i++; } return i; }
  static int isNaN(double a) { return a != a ? 1 : 0; }
  static synchronized int syncMin(int a, int b) { return a < b ? a : b; }
  synchronized long syncWiden(int a) { return a; }
  static double dret(double a, double b) { double t = a * b; return t; }
  static float fneg0(float a) { return 0.0f - a; }
  static long countDown(long v, int n) { while (n > 0) { n--; } return v; }
  static int guardedLength(int[] a) { try { return a.length; } catch (NullPointerException e) { return -1; } }
  public static void main(String[] args) {
    System.out.println(min(3, 4) + " " + min(9, -2) + " " + max3(1, 7, 3) + " " + max3(9, 2, 11));
    System.out.println(countTo(0) + " " + countTo(17) + " " + collapsed() + " " + nested(10));
    System.out.println(sign(5) + " " + sign(-5) + " " + sign(0) + " " + neg(7) + " " + neg(Integer.MIN_VALUE));
    System.out.println(widen(-3) + " " + widen(Integer.MAX_VALUE) + " " + pick(1L << 40, -2L, true) + " " + pick(1L << 40, -2L, false) + " " + narrow(0x123456789L));
    System.out.println(poly(1.5, 2, -3, 0.25) + " " + favg(1.1f, 2.2f) + " " + dmix(1e10, 3.0) + " " + dret(0.1, 0.2));
    float nanF = 0.0f / 0.0f;
    double nanD = 0.0 / 0.0;
    System.out.println(fcmp(1, 2) + " " + fcmp(2, 1) + " " + fcmp(1, 1) + " " + fcmp(nanF, 1) + " " + fcmp(1, nanF));
    System.out.println(dless(1, 2) + " " + dless(2, 1) + " " + dless(nanD, 1) + " " + dgreaterEq(1, 1) + " " + dgreaterEq(nanD, 0) + " " + isNaN(nanD) + " " + isNaN(1.0));
    System.out.println(length(new int[5]) + " " + length(new int[0]));
    Object o = new Object();
    System.out.println((same(o) == o) + " " + isNull(null) + " " + isNull(o) + " " + sameRef(o, o) + " " + sameRef(o, null));
    System.out.println(ternaryChain(1) + " " + ternaryChain(7) + " " + ternaryChain(70));
    System.out.println(floop(10) + " " + dloop(10) + " " + ldcInt() + " " + str() + " " + lconst());
    System.out.println(manyTemps(0.5) + " " + manyTemps(-3.25));
    System.out.println(loopWithBreak(12) + " " + syncMin(5, 2) + " " + new Kernels().syncWiden(-9) + " " + fneg0(2.5f) + " " + countDown(77L, 5));
    System.out.println(guardedLength(new int[3]) + " " + guardedLength(null));
    try { length(null); } catch (NullPointerException e) { System.out.println("NPE"); }
  }
}
)JAVA";

class KernelsThroughCjvm : public testing::Test {
 protected:
  std::string dir = std::string(CJIT_OUT) + "/pass2_program." + std::to_string(getpid());  // one per process
  void TearDown() override { system(("rm -rf " + dir).c_str()); }
  std::string expected;
  void SetUp() override {
    if (access(CJIT_OUT "/cjvm", X_OK) != 0) GTEST_SKIP() << "no cjvm in this build";
    ASSERT_EQ(system(("mkdir -p " + dir).c_str()), 0);
    FILE* f = fopen((dir + "/Kernels.java").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(kernelsSource, f);
    fclose(f);
    std::string javac = "javac -source 8 -target 8 -nowarn -Xlint:-options -bootclasspath " CJIT_OUT
                        "/classes -d " + dir + " " + dir + "/Kernels.java 2>&1";
    ASSERT_EQ(system(javac.c_str()), 0);
    ASSERT_EQ(system(("java -cp " + dir + " Kernels > " + dir + "/expected").c_str()), 0);
    expected = readFile(dir + "/expected");
  }
  // cjvm's standard output and error under JIT_ARGS (none when null) and the options.
  std::pair<std::string, std::string> run(const char* jitArgs, const char* options = "") {
    std::string command = std::string(jitArgs ? "JIT_ARGS='" + std::string(jitArgs) + "' " : "env -u JIT_ARGS ") +
                          CJIT_OUT "/cjvm " + options + " -cp " + dir + " Kernels > " + dir + "/out 2> " + dir + "/err";
    EXPECT_EQ(system(command.c_str()), 0) << command;
    return {readFile(dir + "/out"), readFile(dir + "/err")};
  }
};

TEST_F(KernelsThroughCjvm, EveryKernelCompilesAndPrintsWhatJavaPrints) {
  ASSERT_NE(expected, "");
  EXPECT_EQ(run(nullptr, "-Xint").first, expected);
  EXPECT_EQ(run(nullptr).first, expected);
  for (const char* args : {"trace", "dump", "trail", "stats", "exclude(Kernels.min)"})
    EXPECT_EQ(withoutCompilerLines(run(args).first), expected) << args;
  // Every method of the program compiles.
  std::string err = run("trace").second;
  size_t at = 0;
  std::string failed;
  while ((at = err.find("JIT compiler failed for Kernels.", at)) != std::string::npos) {
    size_t end = err.find('\n', at);
    failed += err.substr(at + 24, end - at - 24) + "\n";
    at = end;
  }
  EXPECT_EQ(failed, "");
}

}  // namespace
