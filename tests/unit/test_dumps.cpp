// Listings: operand images, instruction lines with bytes and comments, patch blocks, a method's
// final listing, the code-generation stack and display widths, in their exact formats.
#include <cstring>

#include "machine_fixture.h"

using namespace machine_test;

namespace {

// The meaning of aux depends on the kind: for OpndIndexed it is the scale as a power of two, so 3
// prints as 8, and for the x87 kinds it is the number inside %st(...). Registers are given as
// masks, and a plain register operand carries its mask in base.
Opnd make(uint8_t kind, RegMask base, RegMask index, int aux, int32_t value) {
  Opnd o{};
  o.kind = kind;
  o.base = base;
  o.index = index;
  o.aux = (uint8_t)aux;
  o.value = value;
  return o;
}

// An operand and the exact text that j86OpndImage must give for it.
struct ImageCase {
  Opnd o;
  const char* image;
};

// Parts that add nothing are left out: a displacement of 0, and a scale of 1, as in "8(%ebx,%esi)"
// for aux 0. The OpndPatched flag does not change how a constant prints. The mask 0x03 has two
// bits set and so names no single register, which gives "FUBAR".
TEST(OperandImage, EveryKind) {
  const ImageCase cases[] = {
      {make(OpndAbsolute, 0, 0, 0, 1234), "1234"},
      {make(OpndAbsolute, 0, 0, 0, -4), "-4"},
      {make(OpndIndexed, RegEbx, RegEsi, 2, 0), "(%ebx,%esi,4)"},
      {make(OpndIndexed, RegEbx, RegEsi, 0, 8), "8(%ebx,%esi)"},
      {make(OpndIndexed, RegEsp, RegEdi, 3, -12), "-12(%esp,%edi,8)"},
      {make(OpndBased, RegEbp, 0, 0, -8), "-8(%ebp)"},
      {make(OpndBased, RegEbx, 0, 0, 0), "(%ebx)"},
      {make(OpndStDouble, 0, 0, 1, 0), "double(%st(1))"},
      {make(OpndStFloat, 0, 0, 0, 0), "float(%st(0))"},
      {make(OpndConst, 0, 0, 0, -1), "$-1"},
      {make(OpndConst | OpndPatched, 0, 0, 0, 16), "$16"},
      {make(OpndReg, RegEdi, 0, 0, 0), "%edi"},
      {make(OpndReg, 0x03, 0, 0, 0), "FUBAR"},
      {make(OpndTag, 0, 0, 0, 5), "tag5"},
  };
  for (const ImageCase& c : cases) EXPECT_STREQ(j86OpndImage(&c.o), c.image);
}

// A caller can hold two images at a time, enough for both operands of one instruction. Text needed
// beyond the second later call has to be copied first.
TEST(OperandImage, TwoBuffersInTurn) {
  Opnd a = make(OpndConst, 0, 0, 0, 1), b = make(OpndConst, 0, 0, 0, 2);
  const char* first = j86OpndImage(&a);
  const char* second = j86OpndImage(&b);
  EXPECT_STREQ(first, "$1");
  EXPECT_STREQ(second, "$2");
  j86OpndImage(&b);
  EXPECT_STREQ(first, "$2") << "the image after next reuses the first buffer";
}

// The fatal path exits the process, so each call runs in a child process of EXPECT_EXIT. The
// zeroed operand shows that kind 0 has no image.
TEST(OperandImageDeath, UnknownKindIsFatal) {
  Opnd none{}, nine = make(9, 0, 0, 0, 0);
  EXPECT_EXIT(j86OpndImage(&none), testing::ExitedWithCode(1),
              "Unexpeced operand kind \\(0\\) in j86OpndImage\\(\\)");
  EXPECT_EXIT(j86OpndImage(&nine), testing::ExitedWithCode(1), "Unexpeced operand kind \\(9\\)");
}

// In "ab\tc" the tab moves from column 2 to 8 and the c makes 9. A tab that already stands on a
// multiple of 8 still advances, so eight digits and a tab give 16.
TEST(DisplayWidth, TabsGoToTheNextMultipleOf8) {
  EXPECT_EQ(displayWidth(""), 0);
  EXPECT_EQ(displayWidth("abc"), 3);
  EXPECT_EQ(displayWidth("\t"), 8);
  EXPECT_EQ(displayWidth("ab\tc"), 9);
  EXPECT_EQ(displayWidth("12345678\t"), 16);
}

class Listing : public MachineTest {
 protected:
  // An operand of kind 0 stands for none and is passed on as null, so the tables can write Opnd{}
  // for it. The instruction is encoded at once because its listing line shows the encoded bytes.
  X86Instr* encoded(uint8_t op, Opnd a, Opnd b, const char* comment) {
    X86Instr* ins = j86Emit(&cx, op, a.kind ? &a : nullptr, b.kind ? &b : nullptr, comment);
    j86Encode(&as, ins);
    return ins;
  }
  std::string printed(const X86Instr* ins) {
    return stderrOf([&] { j86PrintInstr(ins); });
  }
};

// A line has room for six code bytes, and the rest go on an indented second line. The ten bytes of
// the addl split after its displacement, 1000 or e8 03 00 00, which leaves the immediate of the
// same value for the second line. A tag prints neither bytes nor its comment.
TEST_F(Listing, InstructionLines) {
  struct Line {
    uint8_t op;
    Opnd a, b;
    const char* comment;
    const char* text;
  };
  const Line lines[] = {
      {OpMovl, make(OpndBased, RegEbp, 0, 0, -8), make(OpndReg, RegEax, 0, 0, 0), "load",
       "8b 45 f8           movl   -8(%ebp), %eax  (load)\n"},
      {OpMovl, make(OpndBased, RegEbp, 0, 0, -8), make(OpndReg, RegEax, 0, 0, 0), nullptr,
       "8b 45 f8           movl   -8(%ebp), %eax\n"},
      // 23 columns of text: padded by one blank to column 24
      {OpMovl, make(OpndBased, RegEbp, 0, 0, -80), make(OpndReg, RegEax, 0, 0, 0), "x",
       "8b 45 b0           movl   -80(%ebp), %eax (x)\n"},
      // 24 columns already: two blanks
      {OpMovl, make(OpndBased, RegEbp, 0, 0, -800), make(OpndReg, RegEax, 0, 0, 0), "x",
       "8b 85 e0 fc ff ff  movl   -800(%ebp), %eax  (x)\n"},
      {OpRet, Opnd{}, Opnd{}, nullptr, "c3                 ret    \n"},
      {OpPushl, make(OpndConst, 0, 0, 0, 5), Opnd{}, "arg",
       "6a 05              pushl  $5              (arg)\n"},
      {OpAddl, make(OpndConst, 0, 0, 0, 1000), make(OpndBased, RegEbx, 0, 0, 1000), nullptr,
       "81 83 e8 03 00 00  addl   $1000, 1000(%ebx)\n"
       "      e8 03 00 00 \n"},
      {OpTag, make(OpndTag, 0, 0, 0, 5), Opnd{}, "ignored", "\ntag5:\n"},
  };
  // The lines contain no code addresses, so the cases can share one assembler without their order
  // affecting the text.
  for (const Line& l : lines) EXPECT_EQ(printed(encoded(l.op, l.a, l.b, l.comment)), l.text);
}

// Unpadded, as the block's own address is printed; the fields inside the block use the eight
// digits of hex8.
std::string hex(const void* p) {
  char buf[16];
  snprintf(buf, sizeof buf, "%x", (unsigned)(uintptr_t)p);
  return buf;
}

std::string hex8(const void* p) {
  char buf[16];
  snprintf(buf, sizeof buf, "%08x", (unsigned)(uintptr_t)p);
  return buf;
}

// The block starts zeroed, so the four bytes of underJmp that are not set here must print as 00.
TEST_F(Listing, PatchBlockFields) {
  PatchBlock pb{};
  const uint8_t call[5] = {0xe8, 0x01, 0x02, 0x03, 0xff};
  memcpy(pb.call, call, 5);
  pb.underJmp[0] = 0x8b;
  pb.kind = PatchGetFieldOffset;
  pb.lp1 = 6;
  pb.jmpAdr = (uint8_t*)0x1234;
  pb.cp = constantPool;
  pb.ndx = 13;
  std::string expected = "    PatchBlock at 0x" + hex(&pb) +
                         "{\n\tcall      : e8 01 02 03 ff"
                         "\n\tunderJmp  : 8b 00 00 00 00"
                         "\n\tkind      : PatchGetFieldOffset"
                         "\n\tjmpAdr    : 0x00001234"
                         "\n\tlp1       : 6"
                         "\n\tcp        : 0x" + hex8(constantPool) +
                         "\n\tndx       : 13}\n";
  EXPECT_EQ(stderrOf([&] { j86PrintPatchBlock(&pb); }), expected);
}

TEST_F(Listing, PatchedInstructionPrintsItsBlock) {
  // The block has to exist before the operand is made: j86ConstOpnd then attaches it and the value
  // 0 passed in gives way to 9999, which is 0x270f and appears in the bytes as 0f 27 00 00.
  j86NewPatchBlock(&st, PatchClassBlock, 3);
  X86Instr* push = encoded(OpPushl, j86ConstOpnd(&st, 0), Opnd{}, nullptr);
  std::string out = printed(push);
  // Only the first line is compared whole, since the block's dump follows it in the same output.
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "68 0f 27 00 00     pushl  $9999\n");
  EXPECT_NE(out.find("    PatchBlock at 0x" + hex(push->a.patch) + "{"), std::string::npos);
  EXPECT_NE(out.find("\n\tkind      : PatchClassBlock\n\tjmpAdr    : 0x00000000\n\tlp1       : 5"),
            std::string::npos);
}

TEST_F(Listing, MethodListing) {
  Opnd ebp = reg(RegEbp), esp = reg(RegEsp);
  // The list already begins with tag0, so the push goes in right after the head and the later
  // instructions follow it.
  j86EmitAfter(&cx, as.instrHead, OpPushl, &ebp, nullptr, nullptr);
  emit(OpMovl, esp, ebp);
  emit(OpTag, j86TagOpnd(1), "epilogue");
  emit(OpLeave);
  emit(OpRet);
  // Every instruction is encoded before the listing, whose offsets add up the encoded lengths: 1
  // for the push, 2 for the movl, 1 each for leave and ret, hence the closing 0005.
  for (X86Instr* ins = as.instrHead; ins; ins = ins->next) j86Encode(&as, ins);
  std::string out = stderrOf([&] { j86ListCode(&cx, (const uint8_t*)0x12340, "again"); });
  EXPECT_EQ(out,
            "\n12340: m (again)\n"
            "\ntag0:\n"
            "0000: 55                 pushl  %ebp\n"
            "0001: 89 e5              movl   %esp, %ebp\n"
            "\ntag1:\n"
            "0003: c9                 leave  \n"
            "0004: c3                 ret    \n"
            "0005:\n");
  out = stderrOf([&] { j86ListCode(&cx, (const uint8_t*)0x12340, nullptr); });
  // Without a note the parentheses disappear too. The eleventh character is the newline that opens
  // the line of tag0.
  EXPECT_EQ(out.substr(0, 11), "\n12340: m\n\n");
}

// Entries print from index 0 upwards. A double fills two neighbouring entries and both are
// printed, although the pair counts once in fpHeight: one double and one float make 2.
TEST_F(Listing, CodeGenerationStack) {
  Opnd entries[6] = {make(OpndBased, RegEbp, 0, 0, -20), make(OpndReg, RegEax, 0, 0, 0),
                     make(OpndConst | OpndPatched, 0, 0, 0, 3), make(OpndStDouble, 0, 0, 0, 0),
                     make(OpndStDouble, 0, 0, 0, 0), make(OpndStFloat, 0, 0, 1, 0)};
  st.cgs = entries;
  st.cgsDepth = 6;
  st.fpHeight = 2;
  EXPECT_EQ(stderrOf([&] { j86PrintCgs(&st, "pre-block "); }),
            "  pre-block cgs: -20(%ebp), %eax, $3, double(%st(0)), double(%st(0)), float(%st(1))"
            "   fpHeight = 2\n");
  // An empty stack keeps the blank after the colon and the three before fpHeight.
  st.cgsDepth = 0;
  st.fpHeight = 0;
  EXPECT_EQ(stderrOf([&] { j86PrintCgs(&st, ""); }), "  cgs:    fpHeight = 0\n");
}

using ListingDeath = Listing;

// The entry after the first half of a double must be its other half; here a register follows
// instead. The expected end is exit code 1, not the abort signal that the C library's assert would
// raise.
TEST_F(ListingDeath, HalfADoubleIsFatal) {
  Opnd entries[2] = {make(OpndStDouble, 0, 0, 0, 0), make(OpndReg, RegEax, 0, 0, 0)};
  st.cgs = entries;
  st.cgsDepth = 2;
  EXPECT_EXIT(j86PrintCgs(&st, ""), testing::ExitedWithCode(1), "Assertion failed");
}

}  // namespace
