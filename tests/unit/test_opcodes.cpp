// The opcode tables, instruction lengths (switch padding, wide forms) and the bytecode listing.
#include <gtest/gtest.h>

#include <string>

#include "JITopcodes.h"
#include "analysis_fixture.h"
#include "codegen.h"

using fake::bytes;
using fake::u16;
using fake::u32;

TEST(OpcodeTable, NamesAndLengthsOfSpecialOpcodes) {
  struct Case {
    int op;
    const char* name;
    int length;
  } cases[] = {
      {0, "nop", 1},           {16, "bipush", 2},           {17, "sipush", 3},
      {132, "iinc", 3},        {170, "tableswitch", 99},    {171, "lookupswitch", 99},
      {185, "invokeinterface", 5}, {186, "invokedynamic", 5}, {196, "wide", 0},
      {197, "multianewarray", 4}, {200, "goto_w", 5},       {201, "jsr_w", 5},
      {202, "breakpoint", 1},  {203, "ldc_quick", 2},       {206, "getfield_quick", 3},
      {218, "invokeinterface_quick", 5}, {223, "multianewarray_quick", 4},
      {229, "nonnull_quick", 1}, {230, "??", -1},           {240, "??", -1},
      {255, "??", -1},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(bytecodeNames[c.op], c.name) << c.op;
    EXPECT_EQ(bytecodeLength[c.op], c.length) << c.op;
  }
}

TEST(OpcodeTable, ShortFormLocals) {
  EXPECT_EQ(ShortFormLocalCount, 53);
  EXPECT_EQ(ShortFormLocalBase, 26);
  for (int op = BcIload0; op <= BcAstore3; op++) {
    int expected = (op >= BcIaload && op <= BcAstore) ? -1 : (op - BcIload0) % 4;
    if (op >= BcIstore0) expected = (op - BcIstore0) % 4;
    EXPECT_EQ(shortFormLocal[op - ShortFormLocalBase], expected) << bytecodeNames[op];
  }
}

// A switch placed at `at` in otherwise empty code, so that its padding depends on the offset.
static std::vector<uint8_t> placed(uint32_t at, std::vector<uint8_t> instruction) {
  std::vector<uint8_t> code(at, BcNop);
  code.insert(code.end(), instruction.begin(), instruction.end());
  return code;
}

static std::vector<uint8_t> tableswitch(uint32_t at, int32_t low, int32_t high) {
  std::vector<uint8_t> ins = {BcTableswitch};
  ins.resize(((at + 4) & ~3u) - at, 0);
  ins = bytes({ins, u32(99), u32(low), u32(high)});
  for (int32_t i = low; i <= high; i++) ins = bytes({ins, u32(i)});
  return ins;
}

static std::vector<uint8_t> lookupswitch(uint32_t at, int32_t pairs) {
  std::vector<uint8_t> ins = {BcLookupswitch};
  ins.resize(((at + 4) & ~3u) - at, 0);
  ins = bytes({ins, u32(99), u32(pairs)});
  for (int32_t i = 0; i < pairs; i++) ins = bytes({ins, u32(i * 10), u32(i)});
  return ins;
}

TEST(BytecodeLength, SwitchesAtEveryAlignment) {
  for (uint32_t at = 0; at < 4; at++) {
    std::vector<uint8_t> t = tableswitch(at, -1, 1);
    EXPECT_EQ(JITBytecodeLength(placed(at, t).data(), at, 0), (int)t.size()) << at;
    std::vector<uint8_t> l = lookupswitch(at, 3);
    EXPECT_EQ(JITBytecodeLength(placed(at, l).data(), at, 0), (int)l.size()) << at;
  }
  // The worked figures: a tableswitch 0..2 at offset 1 and a two-pair lookupswitch at offset 3.
  EXPECT_EQ(JITBytecodeLength(placed(1, tableswitch(1, 0, 2)).data(), 1, 0), 27);
  EXPECT_EQ(JITBytecodeLength(placed(3, lookupswitch(3, 2)).data(), 3, 0), 25);
  EXPECT_EQ(JITBytecodeLength(placed(2, lookupswitch(2, 0)).data(), 2, 0), 10);
}

TEST(BytecodeLength, WideForms) {
  struct Case {
    std::vector<uint8_t> code;
    int offset, wide, length;
  } cases[] = {
      {{BcWide, BcIinc, 0, 1, 0, 2}, 0, 0, 1},
      {{BcWide, BcIinc, 0, 1, 0, 2}, 1, 1, 5},
      {{BcIinc, 1, 2}, 0, 0, 3},
      {{BcWide, BcIload, 1, 0}, 1, 1, 3},
      {{BcIload, 1}, 0, 0, 2},
      {{BcWide, BcAstore, 1, 0}, 1, 1, 3},
      {{BcWide, BcRet, 1, 0}, 1, 1, 3},
      {{BcRet, 1}, 0, 0, 2},
      {{BcDload, 1}, 0, 0, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JITBytecodeLength(c.code.data(), c.offset, c.wide), c.length) << bytecodeNames[c.code[c.offset]];
  std::vector<uint8_t> wideIinc = {BcWide, BcIinc, 0, 1, 0, 2};
  EXPECT_EQ(JITInstructionSpan(wideIinc.data(), 0), 6);
  std::vector<uint8_t> wideIload = {BcWide, BcIload, 1, 0};
  EXPECT_EQ(JITInstructionSpan(wideIload.data(), 0), 4);
}

static std::string listing(const std::vector<uint8_t>& code, uint32_t offset, int wide) {
  testing::internal::CaptureStderr();
  JITPrintBytecode(code.data(), offset, wide);
  return testing::internal::GetCapturedStderr();
}

TEST(PrintBytecode, AlignedOperandsNeedNoLead) {
  std::vector<uint8_t> code = {BcNop, BcNop, BcNop, BcBipush, 5};
  EXPECT_EQ(listing(code, 3, 0), "\n     3 bipush         10 05\n");
}

TEST(PrintBytecode, LeadBytesUpToTheFirstBoundary) {
  std::vector<uint8_t> code = {BcSipush, 0x12, 0x34, BcNop};
  EXPECT_EQ(listing(code, 0, 0), "\n     0 sipush         11 1234\n");
  std::vector<uint8_t> wide = {BcWide, BcIinc, 0x01, 0x02, 0x03, 0x04};
  // The lead's space comes before any byte is known to follow, so a lone opcode keeps it.
  EXPECT_EQ(listing(wide, 0, 0), "\n     0 wide           c4 \n");
  EXPECT_EQ(listing(wide, 1, 1), "\n     1 iinc           84 0102 0304\n");
}

TEST(PrintBytecode, SwitchWordsStayInAlignedColumns) {
  // Offset 1: two padding bytes lead, then six words; the sixth goes on a continuation line
  // indented past the lead so that it sits under the first line's words.
  std::vector<uint8_t> code = placed(1, tableswitch(1, 0, 2));
  std::string first = "\n     1 tableswitch    aa 0000 00000063 00000000 00000002 00000000 00000001";
  std::string second = "\n" + std::string(30, ' ') + "00000002";
  EXPECT_EQ(listing(code, 1, 0), first + second + "\n");
  // Offset 3: no lead; continuation lines carry no extra indentation.
  code = placed(3, lookupswitch(3, 3));
  first = "\n     3 lookupswitch   ab 00000063 00000003 00000000 00000000 0000000a";
  second = "\n" + std::string(25, ' ') + "00000001 00000014 00000002";
  EXPECT_EQ(listing(code, 3, 0), first + second + "\n");
}

// ---- lookahead and skipping over the pass-2 state

struct Lookahead : testing::Test {
  std::vector<uint8_t> code;
  std::vector<PcInfo> info;
  CompileContext cx = {};
  CodeGenState st = {};

  // flags: one entry per code byte.
  void set(std::vector<uint8_t> bytes, std::vector<uint8_t> flags) {
    code = std::move(bytes);
    info.assign(code.size(), PcInfo{});
    for (size_t i = 0; i < flags.size(); i++) info[i].flags = flags[i];
    cx.pcInfo = info.data();
    st.context = &cx;
    st.bytecode = code.data();
    st.codeLength = (uint32_t)code.size();
  }
  uint32_t peek(uint32_t at, int n, int wide = 0) {
    st.curPc = at;
    return j86PeekBytecode(n, &st, wide);
  }
};

enum { V = PcVisited, RV = PcRecorded | PcVisited };

TEST_F(Lookahead, StaysInsideTheBlock) {
  // 0 iload_1; 1 iconst_1; 2 iadd; 3 istore_1 (a block start); 4 iload_1; 5 ireturn; 6 nop (dead)
  set({BcIload1, BcIconst1, BcIadd, BcIstore1, BcIload1, BcIreturn, BcNop}, {RV, V, V, RV, V, V, 0});
  EXPECT_EQ(peek(0, 1), 1u);
  EXPECT_EQ(peek(0, 2), 2u);
  EXPECT_EQ(peek(0, 3), 3u);  // the block start itself may be the answer
  EXPECT_EQ(peek(0, 4), 0u);  // but nothing beyond it
  EXPECT_EQ(peek(2, 1), 3u);
  EXPECT_EQ(peek(2, 2), 0u);
  EXPECT_EQ(peek(4, 1), 5u);
  EXPECT_EQ(peek(5, 1), 0u);  // not reachable
  EXPECT_EQ(peek(6, 1), 0u);  // past the end
  EXPECT_EQ(peek(5, 3), 0u);
}

TEST_F(Lookahead, WideInstructions) {
  // 0 iload_1; 1 wide iinc 1 +1; 7 wide iload 1; 11 ireturn
  set({BcIload1, BcWide, BcIinc, 0, 1, 0, 1, BcWide, BcIload, 0, 1, BcIreturn},
      {RV, V, V, 0, 0, 0, 0, V, V, 0, 0, V});
  EXPECT_EQ(peek(0, 1), 1u);
  EXPECT_EQ(peek(0, 2), 7u);
  EXPECT_EQ(peek(0, 3), 11u);
  EXPECT_EQ(peek(2, 1, 1), 7u);  // from the iinc that the prefix at 1 modifies
  EXPECT_EQ(peek(8, 1, 1), 11u);
}

TEST_F(Lookahead, SkipMovesBothOffsets) {
  set({BcIload1, BcIconst1, BcIadd, BcWide, BcIstore, 0, 1, BcReturn}, {RV, V, V, V, V, 0, 0, V});
  st.curPc = 0;
  st.nextPc = 1;
  j86SkipBytecodes(0, &st, 0);
  EXPECT_EQ(st.curPc, 0u);
  EXPECT_EQ(st.nextPc, 1u);
  j86SkipBytecodes(4, &st, 0);
  EXPECT_EQ(st.curPc, 7u);
  EXPECT_EQ(st.nextPc, 7u);
  j86SkipBytecodes(5, &st, 0);  // stops at the end of the code
  EXPECT_EQ(st.curPc, 8u);
  j86SkipBytecodes(1, &st, 0);
  EXPECT_EQ(st.curPc, 8u);
  st.curPc = 4;
  j86SkipBytecodes(1, &st, 1);
  EXPECT_EQ(st.nextPc, 7u);
}

TEST_F(Lookahead, SkipListsFoldedInstructionsUnderDump) {
  set({BcIload1, BcIconst1, BcWide, BcIstore, 0, 1, BcReturn}, {RV, V, V, V, 0, 0, V});
  const char* all[] = {nullptr};
  JITDumpList = all;
  st.curPc = 0;
  testing::internal::CaptureStderr();
  j86SkipBytecodes(3, &st, 0);
  std::string out = testing::internal::GetCapturedStderr();
  JITDumpList = nullptr;
  EXPECT_EQ(out,
            "  cgs:    fpHeight = 0\n"
            "\n     1 iconst_1       04 \n"
            "\n     2 wide           c4 \n"
            "\n     3 istore         36 0001\n");
  EXPECT_EQ(st.curPc, 6u);
}
