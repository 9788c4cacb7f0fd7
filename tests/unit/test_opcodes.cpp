// The opcode tables, instruction lengths (switch padding, wide forms) and the bytecode listing.
#include <gtest/gtest.h>

#include <string>

#include "JITopcodes.h"
#include "analysis_fixture.h"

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
      {185, "invokeinterface", 5}, {186, "xxxunusedxxx", 0}, {196, "wide", 0},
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
