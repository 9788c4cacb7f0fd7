// The optimising tier's assembler, read back by objdump: every emitter's forms (registers,
// frame, based, indexed and absolute memory, byte and 32-bit immediates, SSE2 and x87 forms),
// and labels resolved forwards and backwards.
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "T2asm.h"
#include "machine_fixture.h"

using namespace machine_test;

namespace {

// One emitter call and the text it must read back as. An entry has to emit exactly one
// instruction, because the test pairs entries with objdump's lines by position.
struct Case {
  // These lambdas capture nothing; they reach the operands below because those are at namespace
  // scope.
  std::function<void(T2Code*)> emit;
  const char* text;  // objdump's, with runs of spaces squeezed
};

// Displacements on both sides of the signed-byte limit: -24 and 8 fit in one byte, 0x1234 needs
// four.
const T2Mem frameSlot = t2Frame(-24), based = t2At(Esi, 8), farBased = t2At(Ecx, 0x1234);
// The fields are base, index, scale and displacement, with the scale given as a shift: 3 reads
// back as a factor of 8 and 2 as 4. Esp as a base is a case of its own, since x86 can encode it
// only with an extra SIB byte.
const T2Mem indexed = T2Mem{Ebx, Edx, 3, 0}, indexedDisp = T2Mem{Ebx, Ecx, 2, -4}, stackTop = t2At(Esp, 8);
// -1 stands for no register; without base and index the displacement is the whole address.
const T2Mem absoluteWord = T2Mem{-1, -1, 0, 0x1000};

// The emitters take the destination first, whereas objdump's AT&T syntax prints it last: t2MovRR
// with Eax, Edi reads "mov %edi,%eax". The immediates 127, 128 and -128 straddle the signed-byte
// limit: 128 wrongly put in the sign-extended byte form would read back as $0xffffff80. The flag
// of the SSE and x87 emitters selects double when true; for SseToOther it is the precision of the
// source. Byte operands stay within Eax to Ebx, the registers whose low byte can be named in
// 32-bit code.
const Case cases[] = {
    {[](T2Code* c) { t2MovRR(c, Eax, Edi); }, "mov %edi,%eax"},
    {[](T2Code* c) { t2MovRM(c, Ecx, frameSlot); }, "mov -0x18(%ebp),%ecx"},
    {[](T2Code* c) { t2MovMR(c, based, Edx); }, "mov %edx,0x8(%esi)"},
    {[](T2Code* c) { t2MovRM(c, Ebx, t2At(Ebx, 0)); }, "mov (%ebx),%ebx"},
    {[](T2Code* c) { t2MovRM(c, Eax, stackTop); }, "mov 0x8(%esp),%eax"},
    {[](T2Code* c) { t2MovRM(c, Esi, absoluteWord); }, "mov 0x1000,%esi"},
    {[](T2Code* c) { t2MovRI(c, Ebx, -5); }, "mov $0xfffffffb,%ebx"},
    {[](T2Code* c) { t2MovMI(c, farBased, 0x12345678); }, "movl $0x12345678,0x1234(%ecx)"},
    {[](T2Code* c) { t2AluRR(c, AluSub, Ecx, Eax); }, "sub %eax,%ecx"},
    {[](T2Code* c) { t2AluRM(c, AluAdc, Edx, frameSlot); }, "adc -0x18(%ebp),%edx"},
    {[](T2Code* c) { t2AluMR(c, AluCmp, frameSlot, Esi); }, "cmp %esi,-0x18(%ebp)"},
    {[](T2Code* c) { t2AluRI(c, AluAnd, Edi, 127); }, "and $0x7f,%edi"},
    {[](T2Code* c) { t2AluRI(c, AluXor, Edi, 128); }, "xor $0x80,%edi"},
    {[](T2Code* c) { t2AluMI(c, AluCmp, frameSlot, -128); }, "cmpl $0xffffff80,-0x18(%ebp)"},
    {[](T2Code* c) { t2AluMI(c, AluXor, frameSlot, (int32_t)0x80000000); }, "xorl $0x80000000,-0x18(%ebp)"},
    {[](T2Code* c) { t2ImulRR(c, Eax, Ecx); }, "imul %ecx,%eax"},
    {[](T2Code* c) { t2ImulRM(c, Edx, based); }, "imul 0x8(%esi),%edx"},
    {[](T2Code* c) { t2ImulRRI(c, Esi, Esi, 1000); }, "imul $0x3e8,%esi,%esi"},
    {[](T2Code* c) { t2NegR(c, Edx); }, "neg %edx"},
    {[](T2Code* c) { t2ShiftRI(c, ShiftSar, Edx, 31); }, "sar $0x1f,%edx"},
    {[](T2Code* c) { t2ShiftRCl(c, ShiftShr, Ebx); }, "shr %cl,%ebx"},
    {[](T2Code* c) { t2DoubleShiftCl(c, 0xA5, Edx, Ebx); }, "shld %cl,%ebx,%edx"},
    {[](T2Code* c) { t2DoubleShiftCl(c, 0xAD, Ebx, Edx); }, "shrd %cl,%edx,%ebx"},
    {[](T2Code* c) { t2TestClI(c, 32); }, "test $0x20,%cl"},
    {[](T2Code* c) { t2TestRR(c, Esi, Esi); }, "test %esi,%esi"},
    {[](T2Code* c) { t2Cltd(c); }, "cltd"},
    {[](T2Code* c) { t2IdivR(c, Ebx); }, "idiv %ebx"},
    {[](T2Code* c) { t2MulM(c, frameSlot); }, "mull -0x18(%ebp)"},
    {[](T2Code* c) { t2ExtendRR(c, 0xBE, Ebx, Ebx); }, "movsbl %bl,%ebx"},
    {[](T2Code* c) { t2ExtendRM(c, 0xB7, Eax, indexed); }, "movzwl (%ebx,%edx,8),%eax"},
    {[](T2Code* c) { t2ExtendRM(c, 0xBF, Ecx, indexedDisp); }, "movswl -0x4(%ebx,%ecx,4),%ecx"},
    {[](T2Code* c) { t2Lea(c, Ebx, indexed); }, "lea (%ebx,%edx,8),%ebx"},
    {[](T2Code* c) { t2MovbMR(c, t2At(Ebx, 0), Edx); }, "mov %dl,(%ebx)"},
    {[](T2Code* c) { t2MovwMR(c, indexedDisp, Esi); }, "mov %si,-0x4(%ebx,%ecx,4)"},
    {[](T2Code* c) { t2Setcc(c, CcA, Ebx); }, "seta %bl"},
    {[](T2Code* c) { t2Mfence(c); }, "mfence"},
    {[](T2Code* c) { t2CallR(c, Ebx); }, "call *%ebx"},
    {[](T2Code* c) { t2CallM(c, absoluteWord); }, "call *0x1000"},
    {[](T2Code* c) { t2CallM(c, t2At(Eax, 0x44)); }, "call *0x44(%eax)"},
    {[](T2Code* c) { t2PushR(c, Edx); }, "push %edx"},
    {[](T2Code* c) { t2PushI(c, 4); }, "push $0x4"},
    {[](T2Code* c) { t2PushM(c, t2Frame(-8)); }, "push -0x8(%ebp)"},
    {[](T2Code* c) { t2Leave(c); }, "leave"},
    {[](T2Code* c) { t2Ret(c); }, "ret"},
    {[](T2Code* c) { t2SseRR(c, SseAdd, true, 1, 6); }, "addsd %xmm6,%xmm1"},
    {[](T2Code* c) { t2SseRM(c, SseMul, false, 7, frameSlot); }, "mulss -0x18(%ebp),%xmm7"},
    {[](T2Code* c) { t2SseRM(c, SseLoad, true, 0, indexed); }, "movsd (%ebx,%edx,8),%xmm0"},
    {[](T2Code* c) { t2SseRR(c, SseDiv, false, 2, 3); }, "divss %xmm3,%xmm2"},
    {[](T2Code* c) { t2SseRR(c, SseSub, true, 4, 5); }, "subsd %xmm5,%xmm4"},
    {[](T2Code* c) { t2SseRR(c, SseToOther, false, 1, 2); }, "cvtss2sd %xmm2,%xmm1"},
    {[](T2Code* c) { t2SseRR(c, SseToOther, true, 1, 2); }, "cvtsd2ss %xmm2,%xmm1"},
    {[](T2Code* c) { t2SseStore(c, false, based, 3); }, "movss %xmm3,0x8(%esi)"},
    {[](T2Code* c) { t2SseMove(c, 5, 1); }, "movaps %xmm1,%xmm5"},
    {[](T2Code* c) { t2SseFromGpr(c, 7, Ebx); }, "movd %ebx,%xmm7"},
    {[](T2Code* c) { t2SseFromIntR(c, true, 2, Ecx); }, "cvtsi2sd %ecx,%xmm2"},
    {[](T2Code* c) { t2SseToIntR(c, false, Ebx, 4); }, "cvttss2si %xmm4,%ebx"},
    {[](T2Code* c) { t2SseToIntM(c, true, Ebx, frameSlot); }, "cvttsd2si -0x18(%ebp),%ebx"},
    {[](T2Code* c) { t2SseUcomiRR(c, true, 7, 2); }, "ucomisd %xmm2,%xmm7"},
    {[](T2Code* c) { t2SseUcomiRM(c, false, 1, frameSlot); }, "ucomiss -0x18(%ebp),%xmm1"},
    {[](T2Code* c) { t2SseXor(c, 6, 6); }, "xorps %xmm6,%xmm6"},
    {[](T2Code* c) { t2FpLoad(c, true, frameSlot); }, "fldl -0x18(%ebp)"},
    {[](T2Code* c) { t2FpStorePop(c, false, t2Frame(-20)); }, "fstps -0x14(%ebp)"},
};

// objdump's instruction texts, in order.
std::vector<std::string> readBack(const T2Code& code) {
  // mkstemp writes the chosen name over the six X's, so this must be a writable array and not a
  // pointer to a literal.
  char path[] = "/tmp/t2asmXXXXXX";
  int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, code.bytes, (size_t)code.length), (ssize_t)code.length);
  close(fd);
  std::vector<std::string> texts;
  // The raw bytes carry no headers, so the format and machine must be named, and addresses start
  // at 0. The width of 16 keeps long instructions on one line: the movl of an immediate to
  // 0x1234(%ecx) takes 10 bytes, and a continuation line would upset the parsing.
  FILE* out = popen(("objdump -D -b binary -m i386 --insn-width=16 " + std::string(path)).c_str(), "r");
  // If popen fails the loop is skipped and the list stays empty, which the size checks in the
  // tests then report.
  for (char line[512]; out && fgets(line, sizeof line, out);) {
    std::string s(line);
    // An instruction line is address and colon, tab, bytes, tab, text. Lines without a second tab,
    // or without a colon before the first one, are headings or blank and are skipped.
    size_t tab = s.find('\t'), second = tab == std::string::npos ? tab : s.find('\t', tab + 1);
    if (second == std::string::npos || s.find(':') > tab) continue;
    std::string text;
    // A run of blanks becomes one space, and leading and trailing blanks go, so objdump's column
    // padding doesn't matter to the comparison.
    for (char ch : s.substr(second + 1)) {
      bool space = ch == ' ' || ch == '\t' || ch == '\n';
      if (!space) text += ch;
      else if (!text.empty() && text.back() != ' ') text += ' ';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    texts.push_back(text);
  }
  // pclose waits for objdump to end, so the file is no longer needed when it is unlinked.
  if (out) pclose(out);
  unlink(path);
  return texts;
}

class Tier2Assembler : public MachineTest {};

TEST_F(Tier2Assembler, EveryFormReadsBackAsEncoded) {
  T2Code code;
  // No labels are needed: the cases hold no jumps to resolve.
  t2CodeInit(&code, &cx, 0);
  for (const Case& c : cases) c.emit(&code);
  std::vector<std::string> texts = readBack(code);
  // All cases sit in one stretch of code, so an instruction of the wrong length throws off the
  // decoding of those after it. The count must match before texts are paired with cases by index.
  ASSERT_EQ(texts.size(), sizeof cases / sizeof cases[0]);
  for (size_t i = 0; i < texts.size(); i++) EXPECT_EQ(texts[i], cases[i].text) << "case " << i;
}

TEST_F(Tier2Assembler, LabelsResolveForwardAndBackward) {
  T2Code code;
  // Room for two labels, numbered 0 and 1.
  t2CodeInit(&code, &cx, 2);
  t2Bind(&code, 0);
  // Label 1 is not bound yet, so its distance can't be known here; the jump takes 6 bytes, which
  // puts the next one at offset 6.
  t2Jcc(&code, CcNe, 1);   // 0: forward over the jmp
  t2Jmp(&code, 0);         // 6: back to 0
  t2Bind(&code, 1);        // 11
  t2Ret(&code);
  // Has to follow the last bind, as it fills in the distances. Counted from the end of each jump
  // they are 11 - 6 = 5 forwards and 0 - 11 = -11 backwards.
  t2ResolveLabels(&code);
  std::vector<std::string> texts = readBack(code);
  ASSERT_EQ(texts.size(), 3u);
  // objdump prints the target rather than the distance; as the code starts at 0, label 1 at offset
  // 11 shows as 0xb.
  EXPECT_EQ(texts[0], "jne 0xb");
  EXPECT_EQ(texts[1], "jmp 0x0");
}

}  // namespace
