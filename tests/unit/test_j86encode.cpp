// The instruction model and the x86 encoder: register tables, emission and patched operands,
// exact bytes for the documented forms, every op and operand form read back by objdump, and the
// encoder's failures.
#include <csetjmp>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <vector>

#include "machine_fixture.h"

using namespace machine_test;

namespace {

// Checks the encoder against a table of expected bytes, against what objdump reads back, and
// against operands it has to reject; the first tests cover the instruction list and patched
// operands it builds on. The one-letter helpers make operands. In the byte tests Encoder::encode()
// emits and encodes one instruction and the result is read from the instruction record. The
// disassembly test instead collects instructions with their expected text, encodes them into one
// buffer and compares objdump's lines by offset. The failure tests run their statements in child
// processes, apart from the one that returns through cx.failExit.
Opnd R(RegMask r) { return j86RegOpnd(r); }
// The fields are filled in directly, not through j86ConstOpnd: that one takes a pending patch
// block and needs a compile context, which the static case table does not have.
Opnd C(int32_t v) { Opnd o{}; o.kind = OpndConst; o.value = v; return o; }
Opnd B(RegMask r, int32_t d) { Opnd o{}; o.kind = OpndBased; o.base = r; o.value = d; return o; }
// s is the scale as a power of two, kept in aux: 2 means the index counts four times.
Opnd X(RegMask b, RegMask i, int s, int32_t d) {
  Opnd o{}; o.kind = OpndIndexed; o.base = b; o.index = i; o.aux = (uint8_t)s; o.value = d; return o;
}
Opnd A(int32_t addr) { Opnd o{}; o.kind = OpndAbsolute; o.value = addr; return o; }
Opnd T(int32_t n) { return j86TagOpnd(n); }
Opnd SD(int i) { return j86StOpnd(OpndStDouble, i); }
Opnd SF(int i) { return j86StOpnd(OpndStFloat, i); }
// A zeroed operand; encode() turns its zero kind into a null pointer for j86Emit.
Opnd None() { return Opnd{}; }
// The boundary is the value and the largest permitted padding goes into aux.
Opnd Align(int boundary, int most) { Opnd o = C(boundary); o.aux = (uint8_t)most; return o; }

const RegMask allRegs[8] = {RegEax, RegEcx, RegEdx, RegEbx, RegEsp, RegEbp, RegEsi, RegEdi};

class Encoder : public MachineTest {
 protected:
  // Emits and encodes one instruction; 'a' or 'b' in patch gives that operand a patch block.
  X86Instr* encode(uint8_t op, Opnd a, Opnd b, char patch = 0) {
    if (patch) {
      // The new block is pending until an operand takes it, and it has to be attached before
      // j86Emit copies the operands into the instruction.
      j86NewPatchBlock(&cx, PatchGetFieldOffset, 7);
      j86TakePendingPatch(&cx, patch == 'a' ? &a : &b);
    }
    X86Instr* ins = j86Emit(&cx, op, a.kind ? &a : nullptr, b.kind ? &b : nullptr, nullptr);
    j86Encode(&as, ins);
    return ins;
  }
};

// ---- the model

TEST(Registers, Tables) {
  // A register is a mask with one bit set, and this table leads back to the machine's number: bit
  // 3 is register 3.
  for (int r = 0; r < 8; r++) EXPECT_EQ(regNumberOf[1 << r], r);
  EXPECT_EQ(regNumberOf[0x00], RegNone);
  // An empty set or one of several registers has no number. The name table still has an entry for
  // that result, so a broken operand can be printed.
  EXPECT_EQ(regNumberOf[0x03], RegNone);
  EXPECT_EQ(regNumberOf[0xFF], RegNone);
  EXPECT_STREQ(regNames[regNumberOf[0x03]], "FUBAR");
  EXPECT_STREQ(regNames[regNumberOf[RegEsi]], "%esi");
  // 0x2C is 00101100 in binary, whose lowest set bit is 4. The empty set gives 0.
  EXPECT_EQ(lowestBitOf[0x2C], 0x04);
  EXPECT_EQ(lowestBitOf[0x80], 0x80);
  EXPECT_EQ(lowestBitOf[0], 0);
  EXPECT_STREQ(x86OpNames[OpAdcl], "adcl");
  EXPECT_STREQ(x86OpNames[OpJmp], "jmp");
  EXPECT_STREQ(x86OpNames[OpJnp], "jnp");
  EXPECT_STREQ(x86OpNames[OpImull], "imull");
  EXPECT_STREQ(x86OpNames[OpShldl], "shldl");
  EXPECT_STREQ(x86OpNames[OpXorl], "xorl");
}

// A fresh list already holds tag 0, so head and tail are set before the first instruction is
// appended, and the prologue has a fixed place to be inserted behind.
TEST_F(MachineTest, NewListHoldsThePrologueTag) {
  X86Instr* head = as.instrHead;
  EXPECT_EQ(head, as.instrTail);
  EXPECT_EQ(head->op, OpTag);
  EXPECT_EQ(head->a.kind, OpndTag);
  EXPECT_EQ(head->a.value, 0);
  EXPECT_STREQ(head->comment, "prologue");
  EXPECT_EQ(head->next, nullptr);
  EXPECT_EQ(as.tagCount, 2);
}

TEST_F(MachineTest, PatchedOperandGetsPlaceholderAndKeepsBlock) {
  Opnd o = patched(PatchGetFieldOffset, 3, j86ConstOpnd, 16);
  EXPECT_EQ(o.kind, OpndConst | OpndPatched);
  EXPECT_EQ(as.pendingPatch, nullptr);
  X86Instr* ins = emit(OpPushl, o);
  // The flag is gone from the instruction's copy, so later code sees the plain operand kind; that
  // the operand is patched shows in its patch pointer.
  EXPECT_EQ(ins->a.kind, OpndConst);
  EXPECT_EQ(ins->a.value, PatchPlaceholder);
  EXPECT_EQ(ins->a.patch, o.patch);
  EXPECT_EQ(o.value, 16) << "the code generator's operand is not changed";

  Opnd stale = C(16);
  stale.patch = o.patch;  // not flagged: the pointer is ignored
  X86Instr* plain = emit(OpPushl, stale);
  EXPECT_EQ(plain->a.patch, nullptr);
  EXPECT_EQ(plain->a.value, 16);
}

TEST_F(MachineTest, BuildersTakeThePendingPatchButRegistersAndTagsDoNot) {
  j86NewPatchBlock(&st, PatchGetFieldOffset, 1);
  // Looked at while still pending, to show below which builder picks it up.
  PatchBlock* pb = as.pendingPatch;
  // Register and tag operands may be built between the creation of a block and the operand meant
  // for it; they leave it pending.
  EXPECT_EQ(reg(RegEax).patch, nullptr);
  EXPECT_EQ(j86TagOpnd(5).patch, nullptr);
  EXPECT_EQ(as.pendingPatch, pb);
  Opnd m = based(RegEbx, 8);
  EXPECT_EQ(m.patch, pb);
  EXPECT_EQ(m.kind, OpndBased | OpndPatched);
  EXPECT_EQ(imm(1).patch, nullptr) << "a block goes to one operand only";
}

TEST_F(MachineTest, NewPatchBlockRecordsKindIndexAndPool) {
  j86NewPatchBlock(&st, PatchStaticMethodBlock, 42);
  PatchBlock* pb = as.pendingPatch;
  EXPECT_EQ(pb->kind, PatchStaticMethodBlock);
  EXPECT_EQ(pb->ndx, 42u);
  EXPECT_EQ(pb->cp, constantPool);
  EXPECT_EQ(pb->call[0], 0xE8);
  EXPECT_EQ(as.patchCount, 1);
  // Cleared by hand because no operand took the block, and creating another while one is pending
  // is fatal.
  as.pendingPatch = nullptr;
  j86NewPatchBlock(&st, PatchTagAddress, 5);  // assembly-time kinds are not run-time patches
  EXPECT_EQ(as.pendingPatch->cp, nullptr);
  EXPECT_EQ(as.pendingPatch->call[0], 0);
  EXPECT_EQ(as.patchCount, 1);
  // The run-time kinds checked here have one bit each. PatchCallAddress is settled during assembly
  // and has none.
  EXPECT_EQ(patchKindMask[PatchClassBlock], 0x80);
  EXPECT_EQ(patchKindMask[PatchPutFieldAddress2], 0x200);
  EXPECT_EQ(patchKindMask[PatchVirtualMethodTableOffset], 0x400);
  EXPECT_EQ(patchKindMask[PatchCallAddress], 0);
  EXPECT_STREQ(patchKindNames[PatchVirtualMethodTableOffset], "PatchVirtualMethodTableOffset");
  EXPECT_STREQ(patchKindNames[PatchDone], "PatchDone");
}

TEST_F(MachineTest, EmitWithoutOperandsAndEmitAfter) {
  X86Instr* ret = emit(OpRet);
  EXPECT_EQ(ret->a.kind, OpndNone);
  EXPECT_EQ(ret->b.kind, OpndNone);
  EXPECT_EQ(ret->comment, nullptr);
  // The body starts at the first instruction appended after the prologue tag. The insertions below
  // must not move it, or the prologue would count as part of the body.
  EXPECT_EQ(as.bodyHead, ret);
  // Insertions behind tag 0 chain, and one after the tail becomes the tail.
  Opnd ebp = R(RegEbp);
  // The returned instruction is the place for the next insertion. Passing the head again would put
  // the second one in front of the first.
  X86Instr* p1 = j86EmitAfter(&cx, as.instrHead, OpPushl, &ebp, nullptr, "c1");
  X86Instr* p2 = j86EmitAfter(&cx, p1, OpLeave, nullptr, nullptr, nullptr);
  EXPECT_EQ(as.instrHead->next, p1);
  EXPECT_EQ(p1->next, p2);
  EXPECT_EQ(p2->next, ret);
  EXPECT_STREQ(p1->comment, "c1");
  // The tail has to follow this insertion, since the next plain emit appends there.
  X86Instr* last = j86EmitAfter(&cx, ret, OpCltd, nullptr, nullptr, nullptr);
  EXPECT_EQ(as.instrTail, last);
  EXPECT_EQ(as.bodyHead, ret) << "insertions do not move the start of the body";
}

TEST_F(MachineTest, EmitEchoesWhenDumping) {
  const char* all[] = {nullptr};
  // A dump list without names selects every method.
  JITDumpList = all;
  std::string out = stderrOf([&] { emit(OpMovl, B(RegEbp, -8), R(RegEax)); });
  EXPECT_EQ(out, std::string(18, ' ') + " movl   -8(%ebp), %eax\n");
  out = stderrOf([&] { j86EmitAfter(&cx, as.instrHead, OpRet, nullptr, nullptr, nullptr); });
  EXPECT_EQ(out, "") << "insertions are not echoed";
}


using MachineDeath = MachineTest;

// Three rules: no second operand without a first, no instruction with two patched operands, and no
// new block while one is pending. Each statement runs in a child process, so the block left
// pending by one does not disturb the next.
TEST_F(MachineDeath, BrokenModelRulesAreFatal) {
  Opnd eax = R(RegEax);
  EXPECT_EXIT(j86Emit(&cx, OpMovl, nullptr, &eax, nullptr), testing::ExitedWithCode(1),
              "Assertion failed, line [0-9]+ of j86emit.cpp");
  EXPECT_EXIT(
      {
        Opnd a = patched(PatchGetFieldOffset, 1, j86ConstOpnd, 1);
        j86NewPatchBlock(&st, PatchGetFieldOffset, 2);
        Opnd b = based(RegEbx, 8);
        j86Emit(&cx, OpMovl, &a, &b, nullptr);
      },
      testing::ExitedWithCode(1), "Assertion failed, line [0-9]+ of j86emit.cpp");
  EXPECT_EXIT(
      {
        j86NewPatchBlock(&st, PatchGetFieldOffset, 1);
        j86NewPatchBlock(&st, PatchGetFieldOffset, 2);
      },
      testing::ExitedWithCode(1), "Assertion failed, line [0-9]+ of patchblock.cpp");
}

// ---- exact bytes of the documented forms

struct ByteCase {
  // Also the source of the test's name, so it must stay distinct once reduced to letters and
  // digits.
  const char* what;
  uint8_t op;
  Opnd a, b;
  const char* bytes;
  char patch;   // which operand carries a patch block
  // Counted from the start of the instruction, and not always its length: adding a byte constant
  // at a patched displacement is 7 bytes long, but the field ends after byte 6.
  int lp1;      // where its 32-bit field ends
};

// The rows sit on both sides of each size limit. Constants and displacements from -128 to 127 take
// one byte, others four. A patched field takes four bytes whatever its value, because the final
// value is not known yet: adding a patched 0 to eax gives the 5-byte form, where a plain 1 gives 3
// bytes. Some forms keep a displacement even at 0: those based on ebp or esp, the indexed ones,
// and inc or add on memory.
const ByteCase byteCases[] = {
    {"push 127", OpPushl, C(127), None(), "6A 7F", 0, 0},
    {"push 128", OpPushl, C(128), None(), "68 80 00 00 00", 0, 0},
    {"push -128", OpPushl, C(-128), None(), "6A 80", 0, 0},
    {"push -129", OpPushl, C(-129), None(), "68 7F FF FF FF", 0, 0},
    {"load off ebp", OpMovl, B(RegEbp, -8), R(RegEax), "8B 45 F8", 0, 0},
    {"store to 0(esp)", OpMovl, R(RegEax), B(RegEsp, 0), "89 44 24 00", 0, 0},
    {"0(ebx) has no displacement", OpMovl, B(RegEbx, 0), R(RegEax), "8B 03", 0, 0},
    {"0(ebp) has a disp8", OpMovl, B(RegEbp, 0), R(RegEax), "8B 45 00", 0, 0},
    {"disp32", OpMovl, B(RegEcx, 128), R(RegEdx), "8B 91 80 00 00 00", 0, 0},
    {"esp disp32", OpMovl, B(RegEsp, -129), R(RegEdx), "8B 94 24 7F FF FF FF", 0, 0},
    {"indexed disp8 0", OpMovl, X(RegEbx, RegEsi, 2, 0), R(RegEax), "8B 44 B3 00", 0, 0},
    {"absolute", OpMovl, A(0x12345678), R(RegEcx), "8B 0D 78 56 34 12", 0, 0},
    {"add 1 to eax", OpAddl, C(1), R(RegEax), "83 C0 01", 0, 0},
    {"add 1000 to eax", OpAddl, C(1000), R(RegEax), "05 E8 03 00 00", 0, 0},
    {"add 1000 to ecx", OpAddl, C(1000), R(RegEcx), "81 C1 E8 03 00 00", 0, 0},
    {"add patched to eax", OpAddl, C(0), R(RegEax), "05 0F 27 00 00", 'a', 5},
    {"sub patched from ecx", OpSubl, C(0), R(RegEcx), "81 E9 0F 27 00 00", 'a', 6},
    {"cmp has no eax form", OpCmpl, C(1000), R(RegEax), "81 F8 E8 03 00 00", 0, 0},
    {"cmp patched", OpCmpl, C(0), R(RegEcx), "81 F9 0F 27 00 00", 'a', 6},
    {"imul patched", OpImull, C(0), R(RegEdx), "69 D2 0F 27 00 00", 'a', 6},
    {"shl by 33 is by 1", OpShll, C(33), R(RegEcx), "D1 E1", 0, 0},
    {"shl by 0", OpShll, C(0), R(RegEcx), "C1 E1 00", 0, 0},
    {"patched store of a constant", OpMovl, C(0), B(RegEbx, 8), "C7 43 08 0F 27 00 00", 'a', 7},
    {"patched push", OpPushl, C(0), None(), "68 0F 27 00 00", 'a', 5},
    {"patched field load", OpMovl, B(RegEbx, 0), R(RegEax), "8B 83 0F 27 00 00", 'a', 6},
    {"patched absolute", OpMovl, A(0), R(RegEax), "8B 05 0F 27 00 00", 'a', 6},
    {"patched indexed", OpMovl, R(RegEax), X(RegEbx, RegEsi, 2, 0), "89 84 B3 0F 27 00 00", 'b', 7},
    {"patched esp disp", OpMovl, B(RegEsp, 0), R(RegEax), "8B 84 24 0F 27 00 00", 'a', 7},
    {"add imm8 disp8", OpAddl, C(1), B(RegEbx, 8), "83 43 08 01", 0, 0},
    {"add imm8 to 0(ebx) keeps a disp8", OpAddl, C(1), B(RegEbx, 0), "83 43 00 01", 0, 0},
    {"add imm8 disp32", OpAddl, C(1), B(RegEbx, 1000), "83 83 E8 03 00 00 01", 0, 0},
    {"add imm32 disp8", OpAddl, C(1000), B(RegEbx, 8), "81 43 08 E8 03 00 00", 0, 0},
    {"add imm32 disp32", OpAddl, C(1000), B(RegEbx, 1000), "81 83 E8 03 00 00 E8 03 00 00", 0, 0},
    {"add imm8 esp", OpAddl, C(1), B(RegEsp, 8), "83 44 24 08 01", 0, 0},
    {"add patched imm, disp8", OpAddl, C(0), B(RegEbx, 8), "81 43 08 0F 27 00 00", 'a', 7},
    {"add patched imm, disp32", OpAddl, C(0), B(RegEbx, 1000), "81 83 E8 03 00 00 0F 27 00 00", 'a', 10},
    {"add patched imm, esp", OpAddl, C(0), B(RegEsp, 8), "81 44 24 08 0F 27 00 00", 'a', 8},
    {"add to patched disp", OpAddl, C(1), B(RegEbx, 0), "83 83 0F 27 00 00 01", 'b', 6},
    {"add to patched esp disp", OpAddl, C(1), B(RegEsp, 0), "83 84 24 0F 27 00 00 01", 'b', 7},
    {"inc 8(ebx)", OpIncl, B(RegEbx, 8), None(), "FF 43 08", 0, 0},
    {"inc 0(ebx) keeps a disp8", OpIncl, B(RegEbx, 0), None(), "FF 43 00", 0, 0},
    {"inc 8(esp)", OpIncl, B(RegEsp, 8), None(), "FF 44 24 08", 0, 0},
    {"inc patched", OpIncl, B(RegEbx, 0), None(), "FF 83 0F 27 00 00", 'a', 6},
    {"data", OpData, C(0x12345678), None(), "78 56 34 12", 0, 0},
    {"patched data", OpData, C(0), None(), "0F 27 00 00", 'a', 4},
    {"call patched", OpCall, C(0), None(), "E8 00 00 00 00", 'a', 5},
    {"align 16 at most 8", OpAlign, Align(16, 8), None(), "90 90 90 90 90 90 90 90", 0, 0},
    {"align 4 at most 8", OpAlign, Align(4, 8), None(), "90 90 90", 0, 0},
    {"fincstp", OpFincstp, None(), None(), "D9 F7", 0, 0},
    {"fdecstp", OpFdecstp, None(), None(), "D9 F6", 0, 0},
    {"fstsw", OpFstsw, R(RegEax), None(), "9B DF E0", 0, 0},
    {"store a word", OpMovw, C(0x1234), B(RegEbx, 8), "66 C7 43 08 34 12", 0, 0},
    {"store a byte", OpMovb, C(0x12), B(RegEbx, 8), "C6 43 08 12", 0, 0},
    {"store a byte at a patched offset", OpMovb, C(0x12), B(RegEbx, 0), "C6 83 0F 27 00 00 12", 'b', 6},
    {"jmp to a tag", OpJmp, T(3), None(), "E9 00 00 00 00", 0, 0},
    {"jne to a tag", OpJne, T(3), None(), "0F 85 00 00 00 00", 0, 0},
    {"tag", OpTag, T(3), None(), "", 0, 0},
};

class EncoderBytes : public Encoder, public testing::WithParamInterface<ByteCase> {};

// Jumps and alignments are expected in their largest form here, since their place is not known
// yet. An alignment to 16 with at most 8 bytes encodes 8, one to 4 encodes 3. Jumps to tags and
// the patched call hold a zero displacement for the assembler to fill in.
TEST_P(EncoderBytes, Match) {
  const ByteCase& c = GetParam();
  X86Instr* ins = encode(c.op, c.a, c.b, c.patch);
  EXPECT_EQ(hexBytes(ins->bytes, ins->length), c.bytes);
  // The block is looked up on the instruction, not in the case: encode() attached it there, and
  // the encoder then recorded lp1 in it. A patched instruction must also be on the patch list, and
  // an unpatched one must not.
  if (c.patch) {
    PatchBlock* pb = c.patch == 'a' ? ins->a.patch : ins->b.patch;
    EXPECT_EQ(pb->lp1, c.lp1);
    EXPECT_EQ(as.patchList, ins);
  } else {
    EXPECT_EQ(as.patchList, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, EncoderBytes, testing::ValuesIn(byteCases),
                         [](const testing::TestParamInfo<ByteCase>& info) {
                           // The test framework accepts letters, digits and underscores in a name
                           // and wants each name once. Spelling out the minus sign keeps "push
                           // 128" and "push -128" apart.
                           std::string name;
                           for (const char* p = info.param.what; *p; p++)
                             if (isalnum((unsigned char)*p)) name += *p;
                             else if (*p == '-') name += "minus";
                           return name;
                         });

// 33 is reduced to 1 modulo 32, as the processor would do it. Writing that back into the operand
// keeps the listing in agreement with the bytes.
TEST_F(Encoder, ShiftCountIsMaskedInTheInstructionToo) {
  X86Instr* ins = encode(OpSarl, C(33), R(RegEdx));
  EXPECT_EQ(ins->a.value, 1);
}

// A double shift has three operands but an instruction lists two, so the count appears in a dsc
// entry ahead of it. That entry has no bytes; the shift carries the count itself. In C2 of the
// first shift eax is the source (0) and edx the target (2).
TEST_F(Encoder, DoubleShiftCarriesItsCountAfterTheDscThatListsIt) {
  Opnd three = C(3), ecx = R(RegEcx), eax = R(RegEax), edx = R(RegEdx);
  // What comes back is the shift; its dsc is reached through the list.
  X86Instr* shld = j86EmitDoubleShift(&cx, OpShldl, &three, &eax, &edx);
  X86Instr* shrd = j86EmitDoubleShift(&cx, OpShrdl, &ecx, &edx, &eax);
  for (X86Instr* ins = as.instrHead->next; ins; ins = ins->next) j86Encode(&as, ins);
  X86Instr* dsc = as.instrHead->next;
  EXPECT_EQ(dsc->op, OpDsc);
  EXPECT_EQ(dsc->a.value, 3);
  EXPECT_EQ(dsc->length, 0);
  EXPECT_EQ(dsc->next, shld);
  EXPECT_EQ(hexBytes(shld->bytes, shld->length), "0F A4 C2 03");
  EXPECT_EQ(shld->next->op, OpDsc);
  EXPECT_EQ(shld->next->a.base, RegEcx);
  EXPECT_EQ(hexBytes(shrd->bytes, shrd->length), "0F AD D0");
}

// The span list collects what depends on the final layout: tags, jumps to tags, direct calls and
// alignments, in the order they were encoded. The assembler walks it later, so a missing entry
// would leave a displacement unfilled.
TEST_F(Encoder, ListsFiledInOrder) {
  X86Instr* t = encode(OpTag, T(2), None());
  X86Instr* j = encode(OpJe, T(2), None());
  X86Instr* c = encode(OpCall, C(0x1000), None());
  X86Instr* indirect = encode(OpCall, R(RegEax), None());
  X86Instr* al = encode(OpAlign, Align(16, 8), None());
  X86Instr* p = encode(OpPushl, C(0), None(), 'a');
  EXPECT_EQ(as.tagList, t);
  EXPECT_EQ(as.tagTail, t);
  EXPECT_EQ(as.spanList, t);
  EXPECT_EQ(t->spanNext, j);
  EXPECT_EQ(j->spanNext, c);
  EXPECT_EQ(c->spanNext, al) << "an indirect call needs no displacement";
  // The patched push was encoded last and yet is not the tail: a patch alone puts an instruction
  // on the patch list and not on this one.
  EXPECT_EQ(as.spanTail, al);
  EXPECT_EQ(indirect->spanNext, nullptr);
  EXPECT_EQ(as.patchList, p);
}

// ---- the second opinion: objdump reads every form back

// An operand as objdump prints it; width selects the register names and the immediate's size.
std::string objdumpText(const Opnd& o, int width = 4) {
  static const char* const names[3][8] = {
      {"%al", "%cl", "%dl", "%bl", "%ah", "%ch", "%dh", "%bh"},
      {"%ax", "%cx", "%dx", "%bx", "%sp", "%bp", "%si", "%di"},
      {"%eax", "%ecx", "%edx", "%ebx", "%esp", "%ebp", "%esi", "%edi"}};
  const char* const* regs = names[width == 1 ? 0 : width == 2 ? 1 : 2];
  char buf[64];
  // objdump prints a negative displacement as a minus sign and the magnitude, -128 as -0x80.
  // Negating in 64 bits avoids the overflow that the smallest int would cause.
  auto hex = [&](int32_t v) {
    char h[16];
    if (v < 0) snprintf(h, sizeof h, "-0x%x", (unsigned)-(int64_t)v);
    else snprintf(h, sizeof h, "0x%x", (unsigned)v);
    return std::string(h);
  };
  switch (o.kind) {
    case OpndReg:
      return regs[regNumberOf[o.base]];
    case OpndConst: {
      uint32_t v = (uint32_t)o.value;
      // An immediate is printed in the width of the instruction: 1000 is 0x3e8 and shows as 0xe8
      // in a byte move, and -1 shows as 0xff.
      if (width == 1) v &= 0xff;
      if (width == 2) v &= 0xffff;
      snprintf(buf, sizeof buf, "$0x%x", v);
      return buf;
    }
    case OpndAbsolute:
      snprintf(buf, sizeof buf, "0x%x", (unsigned)o.value);
      return buf;
    case OpndBased: {
      // The base is named as a 32-bit register whatever the width, which describes the data and
      // not the address.
      std::string base = std::string("(") + names[2][regNumberOf[o.base]] + ")";
      // A zero displacement is left out by the encoder and so does not appear in the text. With
      // ebp or esp as base the encoder writes a zero byte, and objdump prints 0x0.
      if (o.value == 0 && o.base != RegEbp && o.base != RegEsp) return base;
      return hex(o.value) + base;
    }
    case OpndIndexed:
      snprintf(buf, sizeof buf, "(%s,%s,%d)", names[2][regNumberOf[o.base]],
               names[2][regNumberOf[o.index]], 1 << o.aux);
      // Indexed operands are encoded with a displacement even when it is 0, so the number is
      // printed in each case.
      return hex(o.value) + buf;
    case OpndStDouble:
    case OpndStFloat:
      snprintf(buf, sizeof buf, "%%st(%d)", o.aux);
      return buf;
  }
  return "?";
}

// A based operand encoded with a displacement even when it is 0.
std::string withDisplacement(const Opnd& m) {
  // The text starts with a parenthesis just when objdumpText left out a zero, so other operands
  // pass through unchanged.
  std::string text = objdumpText(m);
  return text[0] == '(' ? "0x0" + text : text;
}

struct DisasmCase {
  X86Instr ins;
  Opnd count;         // the "dsc" operand before a double shift
  // Jumps to tags and direct calls are encoded with displacement 0, so objdump shows the following
  // address as their target. That is known once the case has its place in the buffer.
  std::string text;   // objdump's text; "@" stands for the address after the instruction
};

class Disassembly : public Encoder {
 protected:
  std::vector<DisasmCase> cases;
  std::vector<Opnd> memory;

  void SetUp() override {
    Encoder::SetUp();
    // 127 and -128 are the ends of the one-byte range, 128 is the first value that needs four
    // bytes, and 0 can mean no displacement at all.
    const int32_t disps[] = {0, 127, -127, 128, -128};
    for (RegMask base : allRegs)
      for (int32_t d : disps) memory.push_back(B(base, d));
    // Four bases are enough for the indexed forms; ebp and esp are among them because the x86
    // encoding treats these two specially.
    for (RegMask base : {RegEax, RegEsp, RegEbp, RegEdi})
      for (RegMask index : allRegs) {
        // In the x86 index field the number of esp means "no index".
        if (index == RegEsp) continue;
        for (int scale = 0; scale < 4; scale++)
          for (int32_t d : {0, -128, 128}) memory.push_back(X(base, index, scale, d));
      }
    memory.push_back(A(0x12345678));
    memory.push_back(A(-4));
  }

  // The instruction is filled in directly and bypasses j86Emit. The count of a double shift is
  // kept aside and copied into the instruction just before encoding.
  void add(uint8_t op, Opnd a, Opnd b, std::string text, Opnd count = Opnd{}) {
    DisasmCase c{};
    c.ins.op = op;
    c.ins.a = a;
    c.ins.b = b;
    c.count = count;
    c.text = text;
    cases.push_back(c);
  }
  void add1(uint8_t op, Opnd a, const std::string& mnemonic, int width = 4) {
    add(op, a, None(), mnemonic + " " + objdumpText(a, width));
  }
  // Operands are in AT&T order, source first. Each has its own width for the extending moves,
  // which read a byte or a word and write 32 bits.
  void add2(uint8_t op, Opnd a, Opnd b, const std::string& mnemonic, int wa = 4, int wb = 4) {
    add(op, a, b, mnemonic + " " + objdumpText(a, wa) + "," + objdumpText(b, wb));
  }
};

// objdump pads its mnemonics into columns and may leave blanks at the end. "add    $0x1,%eax"
// becomes "add $0x1,%eax", so expected texts need no padding.
std::string squeeze(const std::string& s) {
  std::string out;
  for (char ch : s) {
    if (isspace((unsigned char)ch)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += ch;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// objdump's text of each instruction start in the file.
std::map<uint32_t, std::string> disassemble(const std::vector<uint8_t>& code) {
  // mkstemp writes the chosen name into this array, so it cannot be a string constant.
  char path[] = "/tmp/j86encodeXXXXXX";
  int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, code.data(), code.size()), (ssize_t)code.size());
  close(fd);
  // Raw bytes have no sections or symbols, hence the explicit format and machine. With 16 bytes
  // per row even the longest x86 instruction stays on one line; a continuation line would lack the
  // text column the pattern below expects.
  std::string command = std::string("objdump -D -b binary -m i386 --insn-width=16 ") + path;
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::map<uint32_t, std::string> lines;
  // Address, tab, bytes, tab, text. The header lines of the output do not match and are dropped.
  std::regex line("^ *([0-9a-f]+):\t[0-9a-f ]+\t(.*)$");
  char buf[512];
  while (fgets(buf, sizeof buf, pipe)) {
    std::string s(buf);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    std::smatch m;
    if (std::regex_match(s, m, line)) lines[std::stoul(m[1], nullptr, 16)] = squeeze(m[2]);
  }
  pclose(pipe);
  unlink(path);
  return lines;
}

TEST_F(Disassembly, EveryOpAndOperandFormReadsBack) {
  struct AluName { uint8_t op; const char* name; };
  const AluName alu[] = {{OpAddl, "add"}, {OpOrl, "or"},   {OpAdcl, "adc"}, {OpSbbl, "sbb"},
                         {OpAndl, "and"}, {OpSubl, "sub"}, {OpXorl, "xor"}, {OpCmpl, "cmp"}};
  // Both sides of the one-byte limits and the extremes of 32 bits.
  const int32_t constants[] = {0, 1, 127, 128, -128, -129, 1000, 0x7fffffff, INT32_MIN};
  const RegMask byteRegs[] = {RegEax, RegEcx, RegEdx, RegEbx};

  for (const AluName& e : alu) {
    std::string n = e.name;
    for (RegMask r : allRegs)
      for (int32_t k : constants) add2(e.op, C(k), R(r), n);
    for (RegMask r : allRegs) add2(e.op, R(RegEsi), R(r), n);
    for (const Opnd& m : memory) add2(e.op, m, R(RegEdx), n);
    if (e.op == OpCmpl) continue;  // only the arithmetic ops take a memory destination
    for (const Opnd& m : memory)
      if (m.kind == OpndBased)
        for (int32_t k : {1, -128, 128, 1000})
          add(e.op, C(k), m, n + "l " + objdumpText(C(k)) + "," + withDisplacement(m));
  }
  // Multiplying by a constant is a three-operand instruction on x86; the target is also its
  // source, so objdump names the register twice.
  for (RegMask r : allRegs) {
    for (int32_t k : constants)
      add(OpImull, C(k), R(r), "imul " + objdumpText(C(k)) + "," + objdumpText(R(r)) + "," + objdumpText(R(r)));
    add2(OpImull, R(RegEcx), R(r), "imul");
  }
  for (const Opnd& m : memory) add2(OpImull, m, R(RegEbx), "imul");

  add(OpCall, C(0x1000), None(), "call @");
  add(OpJmp, T(2), None(), "jmp @");
  // Has to list the conditions in the order of the op numbers from OpJa to OpJnp, because the loop
  // below indexes it by distance from OpJa.
  const char* jcc[] = {"ja", "jae", "jb", "jbe", "je", "jg", "jge", "jl", "jle", "jne", "jp", "jnp"};
  for (int op = OpJa; op <= OpJnp; op++) add(op, T(2), None(), std::string(jcc[op - OpJa]) + " @");
  for (RegMask r : allRegs) {
    add(OpCall, R(r), None(), "call *" + objdumpText(R(r)));
    add(OpJmp, R(r), None(), "jmp *" + objdumpText(R(r)));
  }
  for (const Opnd& m : memory) {
    add(OpCall, m, None(), "call *" + objdumpText(m));
    add(OpJmp, m, None(), "jmp *" + objdumpText(m));
  }

  struct Bare { uint8_t op; const char* name; };
  const Bare bare[] = {{OpCltd, "cltd"},   {OpCmc, "cmc"},       {OpLeave, "leave"},
                       {OpRet, "ret"},     {OpSahf, "sahf"},     {OpFchs, "fchs"},
                       {OpFabs, "fabs"},   {OpFsqrt, "fsqrt"},   {OpFdecstp, "fdecstp"},
                       {OpFincstp, "fincstp"}, {OpMfence, "mfence"}, {OpFmulp, "fmulp %st,%st(1)"}};
  for (const Bare& e : bare) add(e.op, None(), None(), e.name);

  for (RegMask r : allRegs) {
    add1(OpIncl, R(r), "inc");
    add1(OpDecl, R(r), "dec");
    add1(OpNegl, R(r), "neg");
    add1(OpNotl, R(r), "not");
    add1(OpIdivl, R(r), "idiv");
    add1(OpPopl, R(r), "pop");
    add1(OpPushl, R(r), "push");
  }
  for (const Opnd& m : memory) {
    // The increment keeps a displacement even at 0, and without a register operand objdump adds
    // the size suffix to the name.
    if (m.kind == OpndBased) add(OpIncl, m, None(), "incl " + withDisplacement(m));
    add1(OpIdivl, m, "idivl");
    add1(OpPopl, m, "pop");
    add1(OpPushl, m, "push");
    add2(OpLeal, m, R(RegEdi), "lea");
  }
  for (int32_t k : constants) add1(OpPushl, C(k), "push");

  struct X87 { uint8_t op; const char* name; };
  const X87 x87mem[] = {{OpFaddl, "faddl"},   {OpFmull, "fmull"}, {OpFcompl, "fcompl"},
                        {OpFsubl, "fsubl"},   {OpFdivl, "fdivl"}, {OpFadds, "fadds"},
                        {OpFmuls, "fmuls"},   {OpFcomps, "fcomps"}, {OpFsubs, "fsubs"},
                        {OpFdivs, "fdivs"},   {OpFildl, "fildl"}, {OpFlds, "flds"},
                        {OpFldl, "fldl"},     {OpFstps, "fstps"}, {OpFstpl, "fstpl"},
                        {OpFildq, "fildll"}, {OpFistpq, "fistpll"}, {OpFldt, "fldt"}};
  for (const X87& e : x87mem)
    for (const Opnd& m : memory) add1(e.op, m, e.name);
  for (const Opnd& m : memory) add1(OpNopl, m, "nopl");
  // A stack register may come as a double or a float operand; where both are tried the instruction
  // and its text are the same.
  for (int i = 0; i < 8; i++) {
    add1(OpFlds, SF(i), "fld");
    add1(OpFldl, SD(i), "fld");
    add1(OpFstps, SD(i), "fstp");
    add1(OpFstps, SF(i), "fstp");
    add1(OpFstpl, SD(i), "fstp");
    add1(OpFxch, SD(i), "fxch");
    add1(OpFxch, SF(i), "fxch");
    add1(OpFfree, SD(i), "ffree");
    add1(OpFfree, SF(i), "ffree");
  }
  add(OpFstsw, R(RegEax), None(), "fstsw %ax");

  struct Move { uint8_t op; int width; const char* imm; };
  const Move moves[] = {{OpMovb, 1, "movb"}, {OpMovw, 2, "movw"}, {OpMovl, 4, "movl"}};
  for (const Move& e : moves) {
    // Byte moves are tried with the four registers whose low byte has a name of its own here; in a
    // byte instruction, register number 4 would mean %ah.
    const RegMask* regs = e.width == 1 ? byteRegs : allRegs;
    int count = e.width == 1 ? 4 : 8;
    for (int i = 0; i < count; i++) {
      Opnd r = R(regs[i]);
      for (const Opnd& m : memory) {
        // The first register goes through the full set of memory operands. The others skip most of
        // the indexed ones and keep those with scale 2 and displacement 0, which holds down the
        // number of cases.
        if (m.kind == OpndIndexed && (m.value != 0 || m.aux != 1) && i) continue;
        add2(e.op, r, m, "mov", e.width, e.width);
        add2(e.op, m, r, "mov", e.width, e.width);
      }
      add2(e.op, R(regs[(i + 1) % count]), r, "mov", e.width, e.width);
      for (int32_t k : constants) add2(e.op, C(k), r, "mov", e.width, e.width);
    }
    for (const Opnd& m : memory)
      for (int32_t k : {5, -1, 1000}) add2(e.op, C(k), m, e.imm, e.width, e.width);
  }

  struct Extend { uint8_t op; const char* name; int width; };
  const Extend extends[] = {{OpMovsbl, "movsbl", 1}, {OpMovswl, "movswl", 2}, {OpMovzwl, "movzwl", 2}};
  for (const Extend& e : extends) {
    for (const Opnd& m : memory) add2(e.op, m, R(RegEsi), e.name);
    for (RegMask r : byteRegs) add2(e.op, R(r), R(RegEdi), e.name, e.width, 4);
  }

  struct Shift { uint8_t op; const char* name; };
  const Shift shifts[] = {{OpSarl, "sar"}, {OpShll, "shl"}, {OpShrl, "shr"}};
  for (const Shift& e : shifts)
    for (RegMask r : allRegs) {
      std::string target = objdumpText(R(r));
      // A count of 1 has its own short opcode, which objdump prints without a count. 33 is masked
      // to 1 and must read back the same.
      add(e.op, C(1), R(r), std::string(e.name) + " " + target);
      add(e.op, C(33), R(r), std::string(e.name) + " " + target);
      add(e.op, C(5), R(r), std::string(e.name) + " $0x5," + target);
      add(e.op, C(31), R(r), std::string(e.name) + " $0x1f," + target);
      // The operand is ecx, but the instruction uses its low byte, so the text is written out
      // instead of coming from objdumpText.
      add(e.op, R(RegEcx), R(r), std::string(e.name) + " %cl," + target);
    }
  for (uint8_t op : {OpShldl, OpShrdl}) {
    std::string n = op == OpShldl ? "shld" : "shrd";
    for (RegMask r : allRegs) {
      add(op, R(RegEbx), R(r), n + " $0x7,%ebx," + objdumpText(R(r)), C(7));
      add(op, R(r), R(RegEdx), n + " %cl," + objdumpText(R(r)) + ",%edx", R(RegEcx));
    }
  }

  // Every op of the model has a case here, except the ones without bytes of their own.
  std::set<int> covered;
  // An op added to the model without a case here fails the check below, even though no existing
  // case breaks.
  for (const DisasmCase& c : cases) covered.insert(c.ins.op);
  for (int op = 0; op < X86OpCount; op++) {
    if (op == OpData || op == OpAlign || op == OpDsc || op == OpTag) continue;
    EXPECT_TRUE(covered.count(op)) << x86OpNames[op] << " has no disassembly case";
  }

  std::vector<uint8_t> code;
  std::vector<uint32_t> offsets;
  for (DisasmCase& c : cases) {
    // Encoding waits until the list of cases is complete: j86Encode links tag jumps and direct
    // calls by address, and a growing vector would move them.
    c.ins.count = c.count;
    j86Encode(&as, &c.ins);
    offsets.push_back(code.size());
    code.insert(code.end(), c.ins.bytes, c.ins.bytes + c.ins.length);
  }
  std::map<uint32_t, std::string> lines = disassemble(code);
  int failures = 0;
  // One wrong length can throw the decoding of later instructions off, so the report stops after
  // 20 failures.
  for (size_t i = 0; i < cases.size() && failures < 20; i++) {
    const DisasmCase& c = cases[i];
    uint32_t at = offsets[i], end = at + c.ins.length;
    std::string expected = c.text;
    size_t hole = expected.find('@');
    if (hole != std::string::npos) {
      char next[16];
      snprintf(next, sizeof next, "0x%x", end);
      expected.replace(hole, 1, next);
    }
    std::string context = std::string(x86OpNames[c.ins.op]) + " " + objdumpText(c.ins.a) + ", " +
                          objdumpText(c.ins.b) + " -> " + hexBytes(c.ins.bytes, c.ins.length);
    // Nothing is found if objdump decoded across this offset, which happens when an earlier
    // instruction was encoded too short.
    auto found = lines.find(at);
    bool ok = found != lines.end() && found->second == expected;
    // The instruction must be exactly as long as objdump decodes it.
    auto after = lines.upper_bound(at);
    // The next line objdump starts must lie where this instruction ends. The last case has no
    // successor to compare with and is spared the check.
    if (ok && end < code.size()) ok = after != lines.end() && after->first == end;
    if (!ok) {
      failures++;
      ADD_FAILURE() << context << "\n  objdump: " << (found == lines.end() ? "(nothing)" : found->second)
                    << "\n  expected: " << expected;
    }
  }
}

// ---- failures

TEST_F(MachineDeath, UnencodableOperandsAreFatal) {
  uint8_t bytes[16];
  Opnd k = C(5);
  // A constant and an x87 stack register cannot be expressed in a ModRM byte. The message names
  // the operand in the listing's notation.
  EXPECT_EXIT(doModRM(bytes, 1, 0, &k), testing::ExitedWithCode(1),
              "Can't cope with \\$5 in doModRM\\(\\)");
  Opnd st1 = SD(1);
  EXPECT_EXIT(doModRM(bytes, 1, 0, &st1), testing::ExitedWithCode(1),
              "Can't cope with double\\(%st\\(1\\)\\) in doModRM\\(\\)");
  X86Instr move{};
  // x86 has no such move from memory to memory. The report has to show the whole instruction,
  // comment included, so that its origin can be found.
  move.op = OpMovw;
  move.a = B(RegEbx, 4);
  move.b = B(RegEcx, 8);
  move.comment = "copy";
  EXPECT_EXIT(j86Encode(&as, &move), testing::ExitedWithCode(1),
              "Case MOVW: Source neither reg nor const; targ not a reg\n.*movw   4\\(%ebx\\), 8\\(%ecx\\)"
              "  \\(copy\\)\nGiving up\\.");
  // The 32-bit move has a branch and a message of its own, so it is tried with the same operands.
  move.op = OpMovl;
  EXPECT_EXIT(j86Encode(&as, &move), testing::ExitedWithCode(1), "Case MOVL: Source");
}

TEST_F(MachineDeath, OperandRulesOfTheTablesAreAssertions) {
  struct Bad { uint8_t op; Opnd a, b; };
  const Bad bad[] = {
      {OpDecl, B(RegEbx, 8), None()},            // only incl has a memory form
      {OpNegl, B(RegEbx, 8), None()},            // negl and notl take a register
      {OpCmpl, C(1), B(RegEbx, 8)},              // cmpl compares into a register
      {OpAddl, R(RegEax), B(RegEbx, 8)},         // no register source with a memory destination
      {OpMovl, R(RegEax), X(RegEbx, RegEsp, 0, 0)},  // esp is never an index
      {OpJe, R(RegEax), None()},                 // conditional jumps go to tags
      {OpRet, R(RegEax), None()},
      {OpLeal, R(RegEax), R(RegEcx)},            // an address needs a memory operand
      {OpMovl, B(0x03, 8), R(RegEax)},           // not one register
      {OpPushl, R(0), None()},
      {OpShldl, R(RegEax), R(RegEdx)},           // no count
      {OpAlign, Align(12, 8), None()},           // not a power of two
  };
  for (const Bad& c : bad) {
    // Filled in by hand, so that the assertion under test is the encoder's and not one of
    // j86Emit's.
    X86Instr ins{};
    ins.op = c.op;
    ins.a = c.a;
    ins.b = c.b;
    EXPECT_EXIT(j86Encode(&as, &ins), testing::ExitedWithCode(1), "Assertion failed")
        << x86OpNames[c.op];
  }
}

// Unlike the failures above, this one gives up the method and not the process: the encoder jumps
// back to cx.failExit. The op number is one past the last, so the message prints the number
// instead of a name.
TEST_F(Encoder, UnknownOpGivesTheMethodUp) {
  X86Instr ins{};
  ins.op = X86OpCount;
  std::string out = stderrOf([&] {
    // setjmp is called inside the lambda, whose frame is still active when the encoder jumps back.
    // On that second return the value is not 0, and the encoding is not repeated.
    if (setjmp(cx.failExit) == 0) j86Encode(&as, &ins);
  });
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "X86 op " + std::to_string(X86OpCount) + " not implemented yet\n");
  EXPECT_NE(out.find("Warning: JIT compiler failed for p/C.m()V"), std::string::npos);
}

}  // namespace
