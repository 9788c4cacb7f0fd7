// Final assembly: jump shortening at the short/long boundaries, alignment, the code block and its
// placement, calls and tag patches resolved, run-time patch blocks installed behind the code, the
// compiled exception table and CodeInfo; code that is assembled and then run; loop heads.
#include <cstring>

#include "JITPass1.h"
#include "JITruntime.h"
#include "machine_fixture.h"

using namespace machine_test;

namespace {

// Builds short instruction lists, runs j86Assemble over them and checks both the finished bytes
// and the records left behind. The tests append through emit, tag and patched, then call
// assemble(), which hands back the CodeInfo stored in the method. They keep the X86Instr pointers
// that emit returned, because assembly rewrites offset and length in place and both are read
// afterwards. Whatever steers the assembly, such as arena.nextPlacement, the exception table or
// JITDumpList, has to be set before assemble() runs.
class Assembler : public MachineTest {
 protected:
  CodeInfo* assemble() {
    j86Assemble(&cx);
    return (CodeInfo*)method.codeInfo;
  }
  // OpCltd encodes to the single byte 99, so the number of instructions is the number of bytes.
  // The distances in the boundary cases rest on that.
  void filler(int bytes) {
    for (int i = 0; i < bytes; i++) emit(OpCltd);
  }
  // Reads the code rather than ins->bytes: where an instruction has a run-time patch the two
  // differ, because the code holds a jump there.
  std::string bytesAt(const CodeInfo* info, int32_t offset, int n) {
    return hexBytes(info->code + offset, n);
  }
};

// The field can lie at any address, so it is copied out instead of read through an int pointer. It
// is signed: a backward target gives a negative value.
int32_t rel32(const uint8_t* p) {
  int32_t v;
  memcpy(&v, p, 4);
  return v;
}

struct JumpCase {
  int gap;             // filler bytes between tag and jump, or between jump and tag
  uint8_t op;
  const char* bytes;   // the jump as assembled
};

class BackwardJump : public Assembler, public testing::WithParamInterface<JumpCase> {};

// A displacement counts from the end of the jump, so going back the jump's own two bytes use up
// part of the range: a gap of 126 gives -128, the last value a byte holds. The tag has no bytes,
// which is why the jump's offset equals the gap.
TEST_P(BackwardJump, ShortUpTo128BytesBack) {
  const JumpCase& c = GetParam();
  int32_t t = newTag();
  tag(t);
  filler(c.gap);
  X86Instr* jump = emit(c.op, j86TagOpnd(t));
  CodeInfo* info = assemble();
  EXPECT_EQ(jump->offset, c.gap);
  EXPECT_EQ(bytesAt(info, c.gap, jump->length), c.bytes);
  EXPECT_EQ(info->codeLength, (uint32_t)(c.gap + jump->length));
}

// At gap 127 the short form would need -129. The long jne has a two-byte opcode and is one byte
// longer than the long jmp, so the same gap gives -133 (7B) instead of -132 (7C).
INSTANTIATE_TEST_SUITE_P(
    Boundaries, BackwardJump,
    testing::Values(JumpCase{0, OpJmp, "EB FE"}, JumpCase{0, OpJe, "74 FE"},
                    JumpCase{126, OpJmp, "EB 80"}, JumpCase{126, OpJne, "75 80"},
                    JumpCase{127, OpJmp, "E9 7C FF FF FF"},         // -(127 + 5)
                    JumpCase{127, OpJne, "0F 85 7B FF FF FF"},      // -(127 + 6)
                    JumpCase{128, OpJmp, "E9 7B FF FF FF"}));

class ForwardJump : public Assembler, public testing::WithParamInterface<JumpCase> {};

// Going forward, the jump's own length does not enter into it: the displacement is just the number
// of bytes between its end and the tag.
TEST_P(ForwardJump, ShortWhenTheUnshrunkDistanceFits) {
  const JumpCase& c = GetParam();
  int32_t t = newTag();
  X86Instr* jump = emit(c.op, j86TagOpnd(t));
  filler(c.gap);
  tag(t);
  CodeInfo* info = assemble();
  EXPECT_EQ(bytesAt(info, 0, jump->length), c.bytes);
}

// 127 is 7F, the largest positive signed byte; 128 needs the four-byte field. The longer opcode of
// jg does not change the displacement, since it lies before the point counted from.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ForwardJump,
    testing::Values(JumpCase{0, OpJmp, "EB 00"}, JumpCase{127, OpJmp, "EB 7F"},
                    JumpCase{127, OpJg, "7F 7F"}, JumpCase{128, OpJmp, "E9 80 00 00 00"},
                    JumpCase{128, OpJg, "0F 8F 80 00 00 00"}));

// When outer is decided, inner still counts with its encoded 5 bytes: 5 + 123 = 128, one too many
// for a byte. Then inner shrinks to 2 and the real distance becomes 125 (7D), but outer keeps the
// long form. The total is 5 + 2 + 123 = 130.
TEST_F(Assembler, ForwardJumpIsNotReconsideredAfterLaterShrinking) {
  int32_t far = newTag(), near = newTag();
  X86Instr* outer = emit(OpJmp, j86TagOpnd(far));
  X86Instr* inner = emit(OpJmp, j86TagOpnd(near));  // shrinks by 3 after outer was decided
  tag(near);
  filler(123);
  tag(far);
  CodeInfo* info = assemble();
  EXPECT_EQ(outer->length, 5);
  EXPECT_EQ(inner->length, 2);
  EXPECT_EQ(bytesAt(info, 0, 5), "E9 7D 00 00 00");  // 125 would have fitted a byte
  EXPECT_EQ(bytesAt(info, 5, 2), "EB 00");
  EXPECT_EQ(info->codeLength, 130u);
}

// The shrunk jump puts the first align at 2 + 0x21 = 0x23, 13 bytes short of 0x30, so it gives up.
// Six more bytes lead to 0x29, where 7 bytes of padding are within the limit. With the encoded
// 5-byte jump the second align would sit at 0x2C and pad by 4.
TEST_F(Assembler, AlignmentUsesTheShrunkOffsets) {
  int32_t skip = newTag();
  emit(OpJmp, j86TagOpnd(skip));  // 5 bytes encoded, 2 assembled
  tag(skip);
  filler(0x21);
  X86Instr* first = emit(OpAlign, j86ConstOpnd(&st, 16));
  // aux is the most padding the align may insert. It is set on the emitted instruction, as
  // j86ConstOpnd is given just the boundary.
  first->a.aux = 8;
  filler(6);
  X86Instr* second = emit(OpAlign, j86ConstOpnd(&st, 16));
  second->a.aux = 8;
  X86Instr* ret = emit(OpRet);
  CodeInfo* info = assemble();
  EXPECT_EQ(first->offset, 0x23);
  EXPECT_EQ(first->length, 0) << "13 bytes of padding is more than 8";
  EXPECT_EQ(second->offset, 0x29);
  EXPECT_EQ(second->length, 7);
  EXPECT_EQ(ret->offset, 0x30);
  EXPECT_EQ(bytesAt(info, 0x28, 9), "99 90 90 90 90 90 90 90 C3");
}

class Placement : public Assembler, public testing::WithParamInterface<int> {};

// Both placements are forced through the arena, so the shifted and the unshifted path run whatever
// an allocator would return.
TEST_P(Placement, CodeStartsOn16BytesWithTheShiftRecorded) {
  emit(OpRet);
  arena.nextPlacement = GetParam();  // the block's address modulo 16
  CodeInfo* info = assemble();
  uint8_t* code = info->code;
  EXPECT_EQ((uintptr_t)code % 16, 0u);
  // A shifted block cannot be released by its code address. The byte just before the code and the
  // flag in the method are what leads back to the start of the block.
  if (GetParam() == 8) {
    EXPECT_TRUE(arena.live.count(code - 8)) << "the block starts 8 bytes before the code";
    EXPECT_EQ(code[-1], 8);
    EXPECT_EQ(method.compiledFlags & CompiledCodeOffset8, (uint32_t)CompiledCodeOffset8);
  } else {
    EXPECT_TRUE(arena.live.count(code));
    EXPECT_EQ(method.compiledFlags & CompiledCodeOffset8, 0u);
  }
  EXPECT_EQ(code[0], 0xC3);
}

INSTANTIATE_TEST_SUITE_P(BlockAddresses, Placement, testing::Values(0, 8));

TEST_F(Assembler, RuntimePatchBlocksFollowTheCode) {
  emit(OpPushl, patched(PatchClassBlock, 12, j86ConstOpnd, 0));
  // Leaves a block pending, to be taken by the next constant or memory operand built. The field
  // operand therefore has to be built before another such operand.
  j86NewPatchBlock(&st, PatchGetFieldOffset, 13);
  Opnd field = based(RegEbx, 0);
  X86Instr* load = emit(OpMovl, field, reg(RegEax));
  // The list head is the prologue tag, so the instruction after it is the push emitted first.
  X86Instr* push = as.instrHead->next;
  emit(OpRet);
  CodeInfo* info = assemble();
  uint8_t* code = info->code;
  ASSERT_EQ(info->codeLength, 12u);  // 5 + 6 + 1
  EXPECT_EQ(info->extent, 12u + 2 * 24);

  struct Expect { X86Instr* ins; PatchBlock* record; const char* under; uint32_t ndx; uint8_t kind; int lp1; };
  // The blocks lie in instruction order, push first. lp1 is where the 32-bit field ends: after
  // byte 5 of the push and after byte 6 of the load. The load is one byte longer than the jump, so
  // the bytes saved from it stop inside its field.
  const Expect expects[] = {{push, push->a.patch, "68 0F 27 00 00", 12, PatchClassBlock, 5},
                            {load, load->a.patch, "8B 83 0F 27 00", 13, PatchGetFieldOffset, 6}};
  for (int i = 0; i < 2; i++) {
    const Expect& e = expects[i];
    uint8_t* at = code + e.ins->offset;
    uint8_t* block = code + info->codeLength + 24 * i;
    ASSERT_NE(e.record, nullptr) << "the compile-time record stays with the instruction";
    EXPECT_EQ(at[0], 0xE9);
    // The jump's displacement counts from its end, five bytes on, and has to hit the start of the
    // block exactly.
    EXPECT_EQ(at + 5 + rel32(at + 1), block);
    PatchBlock* copy = (PatchBlock*)block;
    EXPECT_EQ(hexBytes(copy->underJmp, 5), e.under);
    EXPECT_EQ(copy->kind, e.kind);
    EXPECT_EQ(copy->lp1, e.lp1);
    EXPECT_EQ(copy->jmpAdr, at);
    EXPECT_EQ(copy->cp, constantPool);
    EXPECT_EQ(copy->ndx, e.ndx);
    // The call is the first thing in the block, where the jump lands. Running the unpatched
    // instruction thus enters j86DoPatch with block + 5 as return address, and the fields behind
    // the call are found from there.
    EXPECT_EQ(copy->call[0], 0xE8);
    EXPECT_EQ((uintptr_t)(block + 5 + rel32(copy->call + 1)), (uintptr_t)j86DoPatch);
    EXPECT_EQ(e.record->jmpAdr, at) << "the listing shows the installed record";
    EXPECT_EQ(memcmp(e.record->underJmp, copy->underJmp, 5), 0);
  }
  EXPECT_EQ(code[load->offset + 5], 0x00) << "bytes after the jump are left for the patch";
  // The listing shows the instruction as encoded; the jump took its first five bytes, which the
  // block keeps.
  for (const Expect& e : expects)
    EXPECT_EQ(hexBytes(e.ins->bytes, 5), e.under);
}

// Other threads may run a patched instruction while it is rewritten; each fetch of an aligned
// 16-byte block sees it whole, so it never straddles two blocks. Padding goes before it only
// when it would.
struct StraddleCase {
  int before;            // filler bytes ahead of the patched 6-byte load
  int32_t loadOffset;    // where the load is assembled
};

class PatchedInstructionPlacement : public Assembler, public testing::WithParamInterface<StraddleCase> {};

// The load covers six bytes. At offset 10 it ends with byte 15 and stays; at 11 it would reach
// byte 16, so five bytes of padding move it to 16. The same happens one block later with 26 and
// 27.
TEST_P(PatchedInstructionPlacement, StaysInOneFetchBlock) {
  const StraddleCase& c = GetParam();
  filler(c.before);
  j86NewPatchBlock(&st, PatchGetFieldOffset, 13);
  // The patched displacement takes the full 32 bits although its value is 0; that is what makes
  // this load six bytes long rather than two.
  X86Instr* load = emit(OpMovl, based(RegEbx, 0), reg(RegEax));
  X86Instr* ret = emit(OpRet);
  CodeInfo* info = assemble();
  EXPECT_EQ(load->offset, c.loadOffset);
  EXPECT_EQ(ret->offset, c.loadOffset + 6);
  for (int32_t at = c.before; at < c.loadOffset; at++) EXPECT_EQ(info->code[at], 0x90) << "padding at " << at;
  EXPECT_EQ(info->code[load->offset], 0xE9) << "the jump into the block starts the instruction";
}

INSTANTIATE_TEST_SUITE_P(Offsets, PatchedInstructionPlacement,
                         testing::Values(StraddleCase{0, 0}, StraddleCase{10, 10}, StraddleCase{11, 16},
                                         StraddleCase{15, 16}, StraddleCase{16, 16}, StraddleCase{26, 26},
                                         StraddleCase{27, 32}));

// The test code calls this through an absolute call target.
extern "C" int seven() { return 7; }

class RunAssembled : public Assembler, public testing::WithParamInterface<int> {};

// A loop with a long backward branch, a forward jump over dead code, a call to a C function, a
// call to a tag and the address of a tag in a data word, assembled at both block placements.
TEST_P(RunAssembled, ComputesTheRightSum) {
  int32_t loop = newTag(), end = newTag(), sub = newTag(), table = newTag();
  emit(OpMovl, imm(0), reg(RegEax));
  emit(OpMovl, imm(10), reg(RegEcx));
  tag(loop);
  emit(OpAddl, reg(RegEcx), reg(RegEax));
  // The C function may change eax, ecx and edx, so the sum and the counter are saved around the
  // call. Its result goes to edx before the pops, which restore in reverse order.
  emit(OpPushl, reg(RegEax));
  emit(OpPushl, reg(RegEcx));
  emit(OpCall, imm((int32_t)(uintptr_t)seven));
  emit(OpMovl, reg(RegEax), reg(RegEdx));
  emit(OpPopl, reg(RegEcx));
  emit(OpPopl, reg(RegEax));
  emit(OpAddl, reg(RegEdx), reg(RegEax));
  // Seventy moves of two bytes make 140, more than the 128 a short branch can go back.
  for (int i = 0; i < 70; i++) emit(OpMovl, reg(RegEcx), reg(RegEdx));
  // The decrement sets the zero flag that jne tests, so nothing that changes flags may come
  // between them. The loop ends after ten rounds.
  emit(OpDecl, reg(RegEcx));
  X86Instr* back = emit(OpJne, j86TagOpnd(loop));
  X86Instr* skip = emit(OpJmp, j86TagOpnd(end));
  // 200 bytes exceed a short forward jump, and the jump keeps them from running.
  filler(200);
  tag(end);
  X86Instr* callSub = emit(OpCall, patched(PatchCallAddress, sub, j86ConstOpnd, 0));
  // The record is remembered now because assembly clears the operand's patch pointer; the address
  // is needed later to check that the record was freed.
  PatchBlock* callRecord = callSub->a.patch;
  // eax += *(int*)(table address + 4)
  X86Instr* load = emit(OpMovl, patched(PatchTagAddress, table, j86ConstOpnd, 0), reg(RegEcx));
  PatchBlock* loadRecord = load->a.patch;
  emit(OpAddl, based(RegEcx, 4), reg(RegEax));
  emit(OpRet);
  tag(sub);
  emit(OpAddl, imm(1000), reg(RegEax));
  emit(OpRet);
  // Three bytes is the most an alignment to 4 can need, so with this limit the table is aligned
  // wherever the code ends.
  emit(OpAlign, j86ConstOpnd(&st, 4))->a.aux = 3;
  tag(table);
  emit(OpData, imm(0));
  emit(OpData, imm(20000));

  arena.nextPlacement = GetParam();
  CodeInfo* info = assemble();
  EXPECT_EQ(back->bytes[0], 0x0F) << "the loop is too long for a short branch";
  EXPECT_EQ(skip->length, 5);
  // Call and tag addresses are resolved during assembly, so they are not counted as run-time
  // patches and no blocks follow the code.
  EXPECT_EQ(as.patchCount, 0);
  EXPECT_EQ(info->extent, info->codeLength);
  EXPECT_TRUE(arena.freed.count(callRecord) && arena.freed.count(loadRecord))
      << "assembly-time records are released";
  EXPECT_EQ(callSub->a.patch, nullptr);
  EXPECT_EQ(load->a.patch, nullptr);
  // The listing prints each instruction's bytes: they are the code's, assembly-time fields included.
  for (X86Instr* ins = as.instrHead; ins; ins = ins->next)
    EXPECT_EQ(hexBytes(ins->bytes, ins->length), hexBytes(info->code + ins->offset, ins->length))
        << x86OpNames[ins->op] << " at " << ins->offset;
  int (*f)() = (int (*)())info->code;
  // 55 is 10 + 9 + ... + 1 from the loop, 70 is ten calls of seven(), 1000 comes from the
  // subroutine and 20000 from the second word of the table. Each part fails visibly on its own.
  EXPECT_EQ(f(), 55 + 70 + 1000 + 20000);
}

// The relative call to seven() and the absolute table address both depend on where the code
// finally starts, so the shifted block has to be run as well.
INSTANTIATE_TEST_SUITE_P(Placements, RunAssembled, testing::Values(0, 8));

// ---- exception table and CodeInfo

class ExceptionTable : public Assembler {
 protected:
  ExceptionEntry entries[3] = {};
  // Class and method name in turn, closed by a null pointer.
  const char* dumpList[3] = {"p/C", "m", nullptr};

  // Code as pass 2 lays it out: offsets 0, 3 and 10 generate code, 2 was begun but generated
  // nothing, 5 none, 7 holds a tag number reserved for it but was never generated; then the
  // prologue goes in behind tag 0.
  void generate() {
    // An entry points at the last instruction emitted before the offset's code. For offset 0 that
    // is the prologue tag, and since the prologue is later inserted right behind it, the next
    // instruction is not where the body begins.
    st.tagAtOffset[0] = (uintptr_t)as.instrTail;
    emit(OpMovl, based(RegEbp, 8), reg(RegEax));
    emit(OpMovl, based(RegEax, 0), reg(RegEcx));
    // Offsets 2 and 3 record the same tail, which is how an offset that generated nothing shows.
    st.tagAtOffset[2] = (uintptr_t)as.instrTail;
    st.tagAtOffset[3] = (uintptr_t)as.instrTail;
    emit(OpCall, imm(0x1000));
    int32_t handler = newTag();
    // Here the entry is a small tag number instead of an instruction pointer, and the tag is not
    // put into the list.
    st.tagAtOffset[7] = (uintptr_t)newTag();
    st.tagAtOffset[10] = (uintptr_t)as.instrTail;
    tag(handler);
    emit(OpMovl, based(RegEbp, -12), reg(RegEax));
    emit(OpRet);
    Opnd ebp = reg(RegEbp), esp = reg(RegEsp);
    // Each insertion goes behind the instruction given, so the move is chained to the push;
    // inserting both behind the head would swap them.
    X86Instr* p = j86EmitAfter(&cx, as.instrHead, OpPushl, &ebp, nullptr, nullptr);
    j86EmitAfter(&cx, p, OpMovl, &esp, &ebp, nullptr);
  }
};

TEST_F(ExceptionTable, TranslatedToCodeOffsets) {
  entries[0] = {0, 3, 10, 0, 5, 0};
  entries[1] = {3, 10, 10, 0, 0, 0};
  entries[2] = {5, 7, 10, 0, 0xFFFF, 0};
  method.exceptionTable = entries;
  method.exceptionCount = 3;
  generate();
  CodeInfo* info = assemble();
  // push ebp (1), mov esp,ebp (2); body: load (3), load (2), call (5) at 8; handler at 13.
  ASSERT_NE(info->exceptionTable, nullptr);
  const ExceptionEntry* t = info->exceptionTable;
  EXPECT_EQ(t[0].start, 3u) << "offset 0 begins after the prologue";
  EXPECT_EQ(t[0].end, 8u);
  EXPECT_EQ(t[0].handler, 13u);
  EXPECT_EQ(t[0].catchType, 5);
  EXPECT_EQ(t[1].start, 8u);
  EXPECT_EQ(t[1].end, 13u);
  // Offset 5 has no entry and 7 has just a tag number, so both move on to offset 10 at 13. The
  // range becomes empty.
  EXPECT_EQ(t[2].start, 13u) << "offsets without code map to the next that has some";
  EXPECT_EQ(t[2].end, 13u);
  EXPECT_EQ(t[2].catchType, 0xFFFF);
  EXPECT_EQ(info->exceptionCount, 3u);
}

TEST_F(ExceptionTable, ListedForADumpedMethod) {
  entries[0] = {0, 3, 10, 0, 5, 0};
  entries[1] = {3, 10, 10, 0, 0xFFFF, 0};
  method.exceptionTable = entries;
  method.exceptionCount = 2;
  generate();
  JITDumpList = dumpList;
  std::string out = stderrOf([&] { assemble(); });
  const char* tail =
      "\nOutgoing exception table:\n"
      "    s=0003 e=0008 h=000d t=5\n"
      "    s=0008 e=000d h=000d t=-1\n";
  // Without this check a shorter output would make the subtraction below wrap around.
  ASSERT_GE(out.size(), strlen(tail));
  EXPECT_EQ(out.substr(out.size() - strlen(tail)), tail);
  EXPECT_EQ(out.substr(0, 1), "\n") << "a newline before the listing";
  EXPECT_NE(out.find(": m\n"), std::string::npos);
  EXPECT_NE(out.find("0011:\n"), std::string::npos) << "the listing ends with the code length";
}

TEST_F(ExceptionTable, NoneWithoutHandlers) {
  generate();
  JITDumpList = dumpList;
  std::string out = stderrOf([&] { assemble(); });
  CodeInfo* info = (CodeInfo*)method.codeInfo;
  EXPECT_EQ(info->exceptionTable, nullptr);
  EXPECT_EQ(info->exceptionCount, 0u);
  EXPECT_EQ(out.find("Outgoing"), std::string::npos);
}

TEST_F(ExceptionTable, NotListedForOtherMethods) {
  entries[0] = {0, 3, 10, 0, 5, 0};
  method.exceptionTable = entries;
  method.exceptionCount = 1;
  generate();
  const char* other[] = {"p/C", "n", nullptr};
  JITDumpList = other;
  std::string out = stderrOf([&] { assemble(); });
  EXPECT_EQ(out.find("Outgoing"), std::string::npos);
  EXPECT_EQ(out.find(": m\n"), std::string::npos);
}

// Offset 2 gets no map entry of its own, because no code lies between it and 3. A lookup takes the
// last entry at or before the code offset: 7 still belongs to 0, 12 to 3. Offsets 0 to 2 are the
// prologue, ahead of the first entry, and yield 0.
TEST_F(ExceptionTable, BytecodeMapTakesCodeOffsetsBackToBytecode) {
  generate();
  CodeInfo* info = assemble();
  // Code of offset 0 at 3, of 3 (which 2 shares) at 8, of 10 at 13; 17 bytes in all.
  const BytecodeMapEntry* map = info->bytecodeMap;
  ASSERT_NE(map, nullptr);
  const BytecodeMapEntry want[] = {{3, 0}, {8, 3}, {13, 10}, {BytecodeMapEnd, 0}};
  for (size_t i = 0; i < sizeof want / sizeof want[0]; i++) {
    EXPECT_EQ(map[i].codeOffset, want[i].codeOffset) << i;
    EXPECT_EQ(map[i].bytecodeOffset, want[i].bytecodeOffset) << i;
  }
  const struct {
    uint32_t code, bytecode;
  } lookups[] = {{0, 0}, {2, 0}, {3, 0}, {7, 0}, {8, 3}, {12, 3}, {13, 10}, {16, 10}};
  for (const auto& l : lookups) EXPECT_EQ(JITBytecodeOffsetAt(info, l.code), l.bytecode) << l.code;
}

TEST_F(Assembler, CodeInfoRecord) {
  method.maxStack = 7;
  method.localWords = 9;
  emit(OpRet);
  CodeInfo* info = assemble();
  ASSERT_EQ((void*)info, method.codeInfo);
  EXPECT_EQ(info->zero, 0u);
  EXPECT_EQ(info->savedMaxStack, 7);
  EXPECT_EQ(info->savedLocalWords, 9);
  EXPECT_EQ(info->codeLength, 1u);
  EXPECT_EQ(info->extent, 1u);
  EXPECT_EQ(info->exceptionTable, nullptr);
  EXPECT_EQ(info->bytecodeMap, nullptr) << "no bytecode offset generated code";
  EXPECT_EQ(JITBytecodeOffsetAt(info, 0), 0u);
}

using AssemblerDeath = Assembler;

// The tag is used without asking newTag() for it, so its number lies beyond the counter.
TEST_F(AssemblerDeath, TagsOutsideTheCounterAreFatal) {
  emit(OpJmp, j86TagOpnd(7));
  EXPECT_EXIT(assemble(), testing::ExitedWithCode(1), "Assertion failed");
}

TEST_F(AssemblerDeath, UndefinedTagIsFatal) {
  emit(OpJmp, j86TagOpnd(newTag()));
  EXPECT_EXIT(assemble(), testing::ExitedWithCode(1), "Assertion failed");
}

TEST_F(AssemblerDeath, TagDefinedTwiceIsFatal) {
  int32_t t = newTag();
  tag(t);
  tag(t);
  EXPECT_EXIT(assemble(), testing::ExitedWithCode(1), "Assertion failed");
}

// The jump into the block would run one byte past the data word, into whatever follows.
TEST_F(AssemblerDeath, RuntimePatchNeedsFiveBytes) {
  emit(OpData, patched(PatchClassBlock, 1, j86ConstOpnd, 0));  // 4 bytes cannot hold the jump
  EXPECT_EXIT(assemble(), testing::ExitedWithCode(1), "Assertion failed");
}

// ---- loop heads

TEST(LoopHeads, FoundAlongTheTree) {
  // root 0..100: first 5..20 (inner 8..15), second 30..60 (a 32..40, b 45..50)
  LoopNode b{nullptr, nullptr, 2, 45, 50};
  // The fields are first child, next sibling, depth, start and end. Nodes are declared from the
  // inside out so that each pointer names one that exists.
  LoopNode a{nullptr, &b, 2, 32, 40};
  LoopNode inner{nullptr, nullptr, 2, 8, 15};
  LoopNode second{&a, nullptr, 1, 30, 60};
  LoopNode first{&inner, &second, 1, 5, 20};
  LoopNode root{&first, nullptr, 0, 0, 100};
  // A loop is found just at its start: 6 lies inside the first loop and still gives null. 16 is
  // past the inner loop, 25 and 41 fall between siblings, and 101 is beyond the root.
  const struct { int32_t pc; LoopNode* loop; } cases[] = {
      {0, &root},  {5, &first}, {8, &inner}, {30, &second}, {32, &a},     {45, &b},
      {6, nullptr}, {16, nullptr}, {25, nullptr}, {41, nullptr}, {101, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(j86LoopStartsAt(c.pc, &root), c.loop) << "pc " << c.pc;
}

}  // namespace
