// The optimising tier's x86 assembler: the byte buffer, labels and fix-ups, the ModRM and SIB
// encoding of register and memory operands, and the instruction emitters of T2asm.h.
#include "T2asm.h"

#include <cstring>

namespace {

// Encodes x86 instructions one at a time as bytes appended to a workspace buffer. t2CodeInit must
// come first; the emitters then write prefixes, opcode, ModRM operand and immediate in that order,
// with the bytes passing through t2Byte, which enlarges the buffer when it is full. Jumps are
// written with a zero displacement and a fix-up record, and t2Bind notes where a label falls.
// t2ResolveLabels runs last, once the labels jumped to are bound, and fills in the displacements.
// Positions are kept as offsets because growth moves the buffer.
template <typename T>
T* grow(CompileContext* cx, T* old, int32_t count, int32_t* capacity) {
  // The added 64 lets an array start from capacity 0: capacities run 0, 64, 192, and 4096 becomes
  // 8256.
  int32_t wanted = 2 * *capacity + 64;
  T* grown = (T*)JITWorkspaceAlloc(cx, sizeof(T) * wanted);
  // A first growth has no old array to copy from. Elements past count are left for the caller to
  // set.
  if (count) memcpy(grown, old, sizeof(T) * count);
  *capacity = wanted;
  return grown;
}

// The range a sign-extended byte can carry: 127 fits, 128 needs the 32-bit form.
bool fitsByte(int32_t v) { return v >= -128 && v <= 127; }

// ModRM (and SIB and displacement) of reg with a memory operand.
void modrmMem(T2Code* c, int reg, T2Mem m) {
  // reg is either a register number or an opcode's /digit; both occupy the same three bits.
  reg &= 7;
  if (m.base < 0 && m.index < 0) {  // absolute
    t2Byte(c, (uint8_t)(reg << 3 | 5));
    t2Word(c, (uint32_t)m.disp);
    return;
  }
  // Index number 4 means "no index" in a SIB byte, so esp cannot be one.
  JIT_ASSERT(m.index != Esp && m.base >= 0);
  // Mode 0 with ebp's number means an absolute address, so a zero displacement from ebp is still
  // written as a byte. Loading eax from t2Frame(-8) gives 8B 45 F8.
  int mod = (m.disp == 0 && m.base != Ebp) ? 0 : fitsByte(m.disp) ? 1 : 2;
  // An rm field of 4 announces a SIB byte, so esp as base needs one even without an index: eax
  // from [esp+4] is 8B 44 24 04.
  bool sib = m.index >= 0 || m.base == Esp;
  t2Byte(c, (uint8_t)(mod << 6 | reg << 3 | (sib ? 4 : m.base)));
  if (sib) t2Byte(c, (uint8_t)(m.scale << 6 | (m.index >= 0 ? m.index : 4) << 3 | m.base));
  if (mod == 1) t2Byte(c, (uint8_t)m.disp);
  if (mod == 2) t2Word(c, (uint32_t)m.disp);
}

void modrmReg(T2Code* c, int reg, int rm) { t2Byte(c, (uint8_t)(0xC0 | (reg & 7) << 3 | (rm & 7))); }

// One opcode byte, then the operand pair.
void opReg(T2Code* c, uint8_t op, int reg, int rm) {
  t2Byte(c, op);
  modrmReg(c, reg, rm);
}
void opMem(T2Code* c, uint8_t op, int reg, T2Mem m) {
  t2Byte(c, op);
  modrmMem(c, reg, m);
}

// An immediate of the 83 (sign-extended byte) or 81/69 (32-bit) forms.
void immediate(T2Code* c, int32_t imm) {
  // Callers choose their opcode with the same fitsByte test; if the two disagreed, the processor
  // would misread the instruction's length.
  if (fitsByte(imm)) t2Byte(c, (uint8_t)imm);
  else t2Word(c, (uint32_t)imm);
}

void op0F(T2Code* c, uint8_t op) {
  t2Byte(c, 0x0F);
  t2Byte(c, op);
}

// The F2 or F3 prefix has to precede the 0F escape byte.
void ssePrefix(T2Code* c, bool isDouble, uint8_t op) {
  t2Byte(c, isDouble ? 0xF2 : 0xF3);
  op0F(c, op);
}

}  // namespace

void t2CodeInit(T2Code* c, CompileContext* cx, int32_t labels) {
  // Zeroed fix-up fields make the first addFixup allocate the array.
  memset(c, 0, sizeof *c);
  c->cx = cx;
  c->capacity = 4096;
  c->bytes = (uint8_t*)JITWorkspaceAlloc(cx, c->capacity);
  c->labelCapacity = labels + 64;
  c->labels = (int32_t*)JITWorkspaceAlloc(cx, sizeof(int32_t) * c->labelCapacity);
  // Bytes of 0xff make each label -1, the unbound mark. Labels 0 to labels - 1 exist from here on.
  memset(c->labels, 0xff, sizeof(int32_t) * c->labelCapacity);
  c->labelCount = labels;
}

int32_t t2NewLabel(T2Code* c) {
  if (c->labelCount == c->labelCapacity) {
    int32_t old = c->labelCapacity;
    c->labels = grow(c->cx, c->labels, c->labelCount, &c->labelCapacity);
    // Only the newly gained part is marked unbound; the copied labels keep their offsets.
    memset(c->labels + old, 0xff, sizeof(int32_t) * (c->labelCapacity - old));
  }
  return c->labelCount++;
}

void t2Bind(T2Code* c, int32_t label) { c->labels[label] = c->length; }

void t2ResolveLabels(T2Code* c) {
  for (int32_t i = 0; i < c->fixupCount; i++) {
    const T2Fixup& f = c->fixups[i];
    int32_t target = c->labels[f.label];
    JIT_ASSERT(target >= 0);  // every label jumped to is bound
    // The processor counts from the end of the four displacement bytes. A jmp at offset 0 has its
    // displacement at 1, so a label at 12 gives 12 - 5 = 7.
    int32_t rel = target - (f.at + 4);
    memcpy(c->bytes + f.at, &rel, 4);
  }
}

void t2Byte(T2Code* c, uint8_t b) {
  if (c->length == c->capacity) c->bytes = grow(c->cx, c->bytes, c->length, &c->capacity);
  c->bytes[c->length++] = b;
}

void t2Word(T2Code* c, uint32_t w) {
  // Low byte first, as x86 reads it: 0x12345678 becomes 78 56 34 12.
  for (int i = 0; i < 4; i++) t2Byte(c, (uint8_t)(w >> (8 * i)));
}

void t2MovRR(T2Code* c, int dst, int src) {
  if (dst == src) return;
  t2Byte(c, 0x89);
  // Opcode 89 takes the source in the reg field and the destination in rm, so the operands swap
  // here.
  modrmReg(c, src, dst);
}
void t2MovRM(T2Code* c, int dst, T2Mem m) { opMem(c, 0x8B, dst, m); }
void t2MovMR(T2Code* c, T2Mem m, int src) { opMem(c, 0x89, src, m); }
// Stays a mov even for zero, so the flags survive it.
void t2MovRI(T2Code* c, int dst, int32_t imm) {
  t2Byte(c, (uint8_t)(0xB8 + dst));
  t2Word(c, (uint32_t)imm);
}
void t2MovMI(T2Code* c, T2Mem m, int32_t imm) {
  t2Byte(c, 0xC7);
  modrmMem(c, 0, m);
  t2Word(c, (uint32_t)imm);
}

// The operation number forms the opcode: AluSub (5) gives 0x29 here and 0x2B in the form that
// reads memory.
void t2AluRR(T2Code* c, uint8_t alu, int dst, int src) { opReg(c, (uint8_t)(alu << 3 | 1), src, dst); }
void t2AluRM(T2Code* c, uint8_t alu, int dst, T2Mem m) { opMem(c, (uint8_t)(alu << 3 | 3), dst, m); }
void t2AluMR(T2Code* c, uint8_t alu, T2Mem m, int src) { opMem(c, (uint8_t)(alu << 3 | 1), src, m); }
void t2AluRI(T2Code* c, uint8_t alu, int dst, int32_t imm) {
  // The operation goes in the reg field as a /digit: subtracting 8 from eax is 83 E8 08, while 128
  // takes opcode 81 and four immediate bytes.
  opReg(c, fitsByte(imm) ? 0x83 : 0x81, alu, dst);
  immediate(c, imm);
}
void t2AluMI(T2Code* c, uint8_t alu, T2Mem m, int32_t imm) {
  opMem(c, fitsByte(imm) ? 0x83 : 0x81, alu, m);
  immediate(c, imm);
}

void t2ImulRR(T2Code* c, int dst, int src) {
  op0F(c, 0xAF);
  // Unlike the 89 and group-1 store forms, imul has its destination in the reg field.
  modrmReg(c, dst, src);
}
void t2ImulRM(T2Code* c, int dst, T2Mem m) {
  op0F(c, 0xAF);
  modrmMem(c, dst, m);
}
void t2ImulRRI(T2Code* c, int dst, int src, int32_t imm) {
  opReg(c, fitsByte(imm) ? 0x6B : 0x69, dst, src);
  immediate(c, imm);
}

void t2NegR(T2Code* c, int r) { opReg(c, 0xF7, 3, r); }
void t2ShiftRI(T2Code* c, uint8_t shift, int r, int count) {
  t2Byte(c, 0xC1);
  modrmReg(c, shift, r);
  // The processor uses just the low five bits of the count, so 33 is encoded as 1.
  t2Byte(c, (uint8_t)(count & 31));
}
void t2ShiftRCl(T2Code* c, uint8_t shift, int r) { opReg(c, 0xD3, shift, r); }
void t2TestRR(T2Code* c, int a, int b) { opReg(c, 0x85, b, a); }
// Sign-extends eax into edx, the dividend's high half that t2IdivR expects.
void t2Cltd(T2Code* c) { t2Byte(c, 0x99); }
void t2MulR(T2Code* c, int r) { opReg(c, 0xF7, 4, r); }
void t2MulM(T2Code* c, T2Mem m) { opMem(c, 0xF7, 4, m); }
void t2DoubleShiftCl(T2Code* c, uint8_t op, int rm, int reg) {
  op0F(c, op);
  modrmReg(c, reg, rm);
}
void t2TestClI(T2Code* c, uint8_t imm) {
  opReg(c, 0xF6, 0, Ecx);
  t2Byte(c, imm);
}
// Divides edx:eax, leaving the quotient in eax and the remainder in edx. A zero divisor or an
// overflowing quotient raises a processor fault.
void t2IdivR(T2Code* c, int r) { opReg(c, 0xF7, 7, r); }
void t2ExtendRR(T2Code* c, uint8_t op, int dst, int src) {
  op0F(c, op);
  modrmReg(c, dst, src);
}
void t2ExtendRM(T2Code* c, uint8_t op, int dst, T2Mem m) {
  op0F(c, op);
  modrmMem(c, dst, m);
}
void t2Lea(T2Code* c, int dst, T2Mem m) { opMem(c, 0x8D, dst, m); }
void t2MovbMR(T2Code* c, T2Mem m, int src) {
  JIT_ASSERT(src <= Ebx);  // only these have a low byte register
  t2Byte(c, 0x88);
  modrmMem(c, src, m);
}
void t2MovwMR(T2Code* c, T2Mem m, int src) {
  // The 66 prefix narrows the 32-bit store that follows to 16 bits.
  t2Byte(c, 0x66);
  t2MovMR(c, m, src);
}
void t2Setcc(T2Code* c, uint8_t cc, int r) {
  // Without other prefixes, byte-register numbers 4 to 7 select ah, ch, dh and bh. Only the low
  // byte is written; the rest of r keeps its old value.
  JIT_ASSERT(r <= Ebx);
  op0F(c, (uint8_t)(0x90 | cc));
  modrmReg(c, 0, r);
}
void t2Mfence(T2Code* c) {
  op0F(c, 0xAE);
  t2Byte(c, 0xF0);
}

static void addFixup(T2Code* c, int32_t label) {
  if (c->fixupCount == c->fixupCapacity) c->fixups = grow(c->cx, c->fixups, c->fixupCount, &c->fixupCapacity);
  // The offset is recorded before the placeholder is emitted, so it names the placeholder's first
  // byte.
  c->fixups[c->fixupCount++] = T2Fixup{c->length, label};
  t2Word(c, 0);
}

void t2Jcc(T2Code* c, uint8_t cc, int32_t label) {
  // The 32-bit form is used whatever the distance, so instruction lengths never depend on label
  // positions and one pass suffices.
  op0F(c, (uint8_t)(0x80 | cc));
  addFixup(c, label);
}
void t2Jmp(T2Code* c, int32_t label) {
  t2Byte(c, 0xE9);
  addFixup(c, label);
}
void t2CallR(T2Code* c, int r) { opReg(c, 0xFF, 2, r); }
void t2CallM(T2Code* c, T2Mem m) { opMem(c, 0xFF, 2, m); }
void t2PushR(T2Code* c, int r) { t2Byte(c, (uint8_t)(0x50 + r)); }
void t2PushI(T2Code* c, int32_t imm) {
  t2Byte(c, 0x68);
  t2Word(c, (uint32_t)imm);
}
void t2PushM(T2Code* c, T2Mem m) { opMem(c, 0xFF, 6, m); }
void t2Leave(T2Code* c) { t2Byte(c, 0xC9); }
void t2Ret(T2Code* c) { t2Byte(c, 0xC3); }

void t2SseRR(T2Code* c, uint8_t op, bool isDouble, int dst, int src) {
  ssePrefix(c, isDouble, op);
  modrmReg(c, dst, src);
}
void t2SseRM(T2Code* c, uint8_t op, bool isDouble, int dst, T2Mem m) {
  ssePrefix(c, isDouble, op);
  modrmMem(c, dst, m);
}
void t2SseStore(T2Code* c, bool isDouble, T2Mem m, int src) {
  ssePrefix(c, isDouble, SseStore);
  modrmMem(c, src, m);
}
void t2SseMove(T2Code* c, int dst, int src) {
  // movaps copies the whole register, so one form serves both float and double.
  if (dst == src) return;
  op0F(c, 0x28);
  modrmReg(c, dst, src);
}
void t2SseFromGpr(T2Code* c, int xmm, int gpr) {
  t2Byte(c, 0x66);
  op0F(c, 0x6E);
  modrmReg(c, xmm, gpr);
}
void t2SseFromIntR(T2Code* c, bool isDouble, int xmm, int gpr) { t2SseRR(c, SseFromInt, isDouble, xmm, gpr); }
// Truncates toward zero; NaN and out-of-range values give 0x80000000, which callers must tell
// apart from a true result.
void t2SseToIntR(T2Code* c, bool isDouble, int gpr, int xmm) { t2SseRR(c, SseTruncToInt, isDouble, gpr, xmm); }
void t2SseToIntM(T2Code* c, bool isDouble, int gpr, T2Mem m) { t2SseRM(c, SseTruncToInt, isDouble, gpr, m); }
void t2SseUcomiRR(T2Code* c, bool isDouble, int a, int b) {
  // ucomisd takes 66 and ucomiss no prefix, so ssePrefix does not apply. A NaN operand sets the
  // zero, parity and carry flags together, so CcE alone cannot tell equal from unordered.
  if (isDouble) t2Byte(c, 0x66);
  op0F(c, SseUcomi);
  modrmReg(c, a, b);
}
void t2SseUcomiRM(T2Code* c, bool isDouble, int a, T2Mem m) {
  if (isDouble) t2Byte(c, 0x66);
  op0F(c, SseUcomi);
  modrmMem(c, a, m);
}
void t2SseXor(T2Code* c, int dst, int src) {
  op0F(c, 0x57);
  modrmReg(c, dst, src);
}
void t2SseShiftLeft64(T2Code* c, int xmm, int count) {
  t2Byte(c, 0x66);
  op0F(c, 0x73);
  // The 6 is the /digit that selects the left shift; the register shifted sits in rm.
  modrmReg(c, 6, xmm);
  t2Byte(c, (uint8_t)count);
}

void t2FpLoad(T2Code* c, bool isDouble, T2Mem m) {
  t2Byte(c, isDouble ? 0xDD : 0xD9);
  modrmMem(c, 0, m);
}
void t2FpStorePop(T2Code* c, bool isDouble, T2Mem m) {
  t2Byte(c, isDouble ? 0xDD : 0xD9);
  // The /digit 3 stores and pops, where 0 in t2FpLoad pushes.
  modrmMem(c, 3, m);
}
