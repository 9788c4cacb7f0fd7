// The x86 encoder: turns one instruction of the list into its machine-code bytes, driven by a table
// of encoding forms and opcode bytes per op, and files it on the assembler's span, tag and patch
// lists. Relative displacements are left 0 in their long form for the assembler to size and fix.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "dumps.h"
#include "j86emit.h"
#include "patch.h"

// How an op's operands turn into bytes; each form is one case of encodeForm. The meaning of the
// opcode bytes and the digit of a table row depends on its form, as noted here.
enum EncodeForm : uint8_t {
  FormAlu,          // opcode: eax-imm32 form, code2: reg-from-r/m, digit: group digit
  FormCmp,          // like FormAlu, without an eax form and with a register destination only
  FormImul,         // opcode: imm8 form, code2: imm32 form
  FormCall,         // opcode: rel32 form, code2: r/m form with the digit
  FormJmp,          // the same, code3: short form
  FormJcc,          // opcode 0F, code2: near second byte, code3: short opcode
  FormBare,         // opcode alone
  FormX87Bare,      // opcode code2
  FormBare3,        // opcode code2 code3
  FormX87Mem,       // opcode /digit with a memory operand
  FormX87Move,      // memory: opcode /digit; st(i): code2, code3 + i
  FormX87Reg,       // st(i): opcode, code2 + i
  FormFstsw,        // opcode code2 code3, with eax
  FormData,
  FormAlign,        // opcode: the padding byte
  FormDsc,          // the count of the double shift after it, in listings only
  FormTag,
  FormIncDec,       // register: opcode + r; code2 non-zero: a based operand takes code2 /digit
  FormUnaryReg,     // register only: opcode /digit
  FormGroupRm,      // opcode /digit
  FormLea,
  FormMov,          // opcode: store, code2: load, code3: immediate store, width: immediate bytes
  FormMovx,         // 0F code2, reg = destination
  FormEscapeMem,    // 0F code2 /digit with a memory operand
  FormPop,          // register: opcode + r; otherwise code2 /0
  FormPush,         // register: opcode + r; otherwise code2 /digit
  FormShift,        // digit: group digit
  FormDoubleShift,  // 0F code2 with a constant count, 0F code3 with the count in cl (the
                    // instruction's third operand)
};

struct OpEncoding {
  uint8_t op;
  uint8_t form;
  uint8_t opcode;
  uint8_t code2;
  uint8_t code3;
  uint8_t digit;
  uint8_t width;
};

static constexpr OpEncoding encodings[X86OpCount] = {
    {OpAdcl, FormAlu, 0x15, 0x13, 0, 2, 0},
    {OpAddl, FormAlu, 0x05, 0x03, 0, 0, 0},
    {OpAndl, FormAlu, 0x25, 0x23, 0, 4, 0},
    {OpCall, FormCall, 0xE8, 0xFF, 0, 2, 0},
    {OpCltd, FormBare, 0x99, 0, 0, 0, 0},
    {OpCmc, FormBare, 0xF5, 0, 0, 0, 0},
    {OpCmpl, FormCmp, 0, 0x3B, 0, 7, 0},
    {OpData, FormData, 0, 0, 0, 0, 0},
    {OpAlign, FormAlign, 0x90, 0, 0, 0, 0},
    {OpDsc, FormDsc, 0, 0, 0, 0, 0},
    {OpDecl, FormIncDec, 0x48, 0, 0, 1, 0},
    {OpFaddl, FormX87Mem, 0xDC, 0, 0, 0, 0},
    {OpFadds, FormX87Mem, 0xD8, 0, 0, 0, 0},
    {OpFchs, FormX87Bare, 0xD9, 0xE0, 0, 0, 0},
    {OpFcompl, FormX87Mem, 0xDC, 0, 0, 3, 0},
    {OpFcomps, FormX87Mem, 0xD8, 0, 0, 3, 0},
    {OpFdecstp, FormX87Bare, 0xD9, 0xF6, 0, 0, 0},
    {OpFdivl, FormX87Mem, 0xDC, 0, 0, 6, 0},
    {OpFdivs, FormX87Mem, 0xD8, 0, 0, 6, 0},
    {OpFildl, FormX87Mem, 0xDB, 0, 0, 0, 0},
    {OpFincstp, FormX87Bare, 0xD9, 0xF7, 0, 0, 0},
    {OpFlds, FormX87Move, 0xD9, 0xD9, 0xC0, 0, 0},
    {OpFldl, FormX87Move, 0xDD, 0xD9, 0xC0, 0, 0},
    {OpFmull, FormX87Mem, 0xDC, 0, 0, 1, 0},
    {OpFmuls, FormX87Mem, 0xD8, 0, 0, 1, 0},
    {OpFstps, FormX87Move, 0xD9, 0xDD, 0xD8, 3, 0},
    {OpFstpl, FormX87Move, 0xDD, 0xDD, 0xD8, 3, 0},
    {OpFstsw, FormFstsw, 0x9B, 0xDF, 0xE0, 0, 0},
    {OpFsubl, FormX87Mem, 0xDC, 0, 0, 4, 0},
    {OpFsubs, FormX87Mem, 0xD8, 0, 0, 4, 0},
    {OpFxch, FormX87Reg, 0xD9, 0xC8, 0, 0, 0},
    {OpFabs, FormX87Bare, 0xD9, 0xE1, 0, 0, 0},
    {OpFsqrt, FormX87Bare, 0xD9, 0xFA, 0, 0, 0},
    {OpFfree, FormX87Reg, 0xDD, 0xC0, 0, 0, 0},
    {OpIdivl, FormGroupRm, 0xF7, 0, 0, 7, 0},
    {OpIncl, FormIncDec, 0x40, 0xFF, 0, 0, 0},
    {OpJmp, FormJmp, 0xE9, 0xFF, 0xEB, 4, 0},
    {OpJa, FormJcc, 0x0F, 0x87, 0x77, 0, 0},
    {OpJae, FormJcc, 0x0F, 0x83, 0x73, 0, 0},
    {OpJb, FormJcc, 0x0F, 0x82, 0x72, 0, 0},
    {OpJbe, FormJcc, 0x0F, 0x86, 0x76, 0, 0},
    {OpJe, FormJcc, 0x0F, 0x84, 0x74, 0, 0},
    {OpJg, FormJcc, 0x0F, 0x8F, 0x7F, 0, 0},
    {OpJge, FormJcc, 0x0F, 0x8D, 0x7D, 0, 0},
    {OpJl, FormJcc, 0x0F, 0x8C, 0x7C, 0, 0},
    {OpJle, FormJcc, 0x0F, 0x8E, 0x7E, 0, 0},
    {OpJne, FormJcc, 0x0F, 0x85, 0x75, 0, 0},
    {OpJp, FormJcc, 0x0F, 0x8A, 0x7A, 0, 0},
    {OpJnp, FormJcc, 0x0F, 0x8B, 0x7B, 0, 0},
    {OpLeal, FormLea, 0x8D, 0, 0, 0, 0},
    {OpLeave, FormBare, 0xC9, 0, 0, 0, 0},
    {OpMovb, FormMov, 0x88, 0x8A, 0xC6, 0, 1},
    {OpMovw, FormMov, 0x89, 0x8B, 0xC7, 0, 2},
    {OpMovl, FormMov, 0x89, 0x8B, 0xC7, 0, 4},
    {OpMovsbl, FormMovx, 0x0F, 0xBE, 0, 0, 0},
    {OpMovswl, FormMovx, 0x0F, 0xBF, 0, 0, 0},
    {OpMovzwl, FormMovx, 0x0F, 0xB7, 0, 0, 0},
    {OpImull, FormImul, 0x6B, 0x69, 0, 0, 0},
    {OpNegl, FormUnaryReg, 0xF7, 0, 0, 3, 0},
    {OpNotl, FormUnaryReg, 0xF7, 0, 0, 2, 0},
    {OpOrl, FormAlu, 0x0D, 0x0B, 0, 1, 0},
    {OpPopl, FormPop, 0x58, 0x8F, 0, 0, 0},
    {OpPushl, FormPush, 0x50, 0xFF, 0, 6, 0},
    {OpRet, FormBare, 0xC3, 0, 0, 0, 0},
    {OpSahf, FormBare, 0x9E, 0, 0, 0, 0},
    {OpSarl, FormShift, 0, 0, 0, 7, 0},
    {OpShll, FormShift, 0, 0, 0, 4, 0},
    {OpShrl, FormShift, 0, 0, 0, 5, 0},
    {OpShldl, FormDoubleShift, 0x0F, 0xA4, 0xA5, 0, 0},
    {OpShrdl, FormDoubleShift, 0x0F, 0xAC, 0xAD, 0, 0},
    {OpSbbl, FormAlu, 0x1D, 0x1B, 0, 3, 0},
    {OpSubl, FormAlu, 0x2D, 0x2B, 0, 5, 0},
    {OpTag, FormTag, 0, 0, 0, 0, 0},
    {OpXorl, FormAlu, 0x35, 0x33, 0, 6, 0},
    {OpFildq, FormX87Mem, 0xDF, 0, 0, 5, 0},
    {OpFistpq, FormX87Mem, 0xDF, 0, 0, 7, 0},
    {OpMfence, FormBare3, 0x0F, 0xAE, 0xF0, 0, 0},
    {OpFldt, FormX87Mem, 0xDB, 0, 0, 5, 0},
    {OpFmulp, FormX87Bare, 0xDE, 0xC9, 0, 0, 0},
    {OpNopl, FormEscapeMem, 0x0F, 0x1F, 0, 0, 0},
};

static constexpr bool encodingsInOpOrder() {
  for (int i = 0; i < X86OpCount; i++)
    if (encodings[i].op != i) return false;
  return true;
}
static_assert(encodingsInOpOrder(), "the encoding table is indexed by op value");

enum : uint8_t {
  Imm8Group = 0x83,
  Imm32Group = 0x81,
  ModRMRegister = 0xC0,
  ModRMDisp8 = 0x40,
  ModRMDisp32 = 0x80,
  ModRMAbsolute = 0x05,
  ModRMHasSib = 0x04,
  SibEspBase = 0x24,
  OperandSize16 = 0x66,
  PushImm8 = 0x6A,
  PushImm32 = 0x68,
  ShiftBy1 = 0xD1,
  ShiftByImm8 = 0xC1,
  ShiftByCl = 0xD3,
};

uint8_t j86ShortJumpOpcode(uint8_t op) {
  JIT_ASSERT(j86IsJump(op));
  return encodings[op].code3;
}

static bool fitsByte(int32_t v) { return v >= -128 && v <= 127; }

// The number of a register that goes into an encoding; a mask that is not one register would
// spill into the neighbouring fields.
static int numberOf(RegMask r) {
  JIT_ASSERT(regNumberOf[r] < RegNone);
  return regNumberOf[r];
}

static int regOf(const Opnd* o) {
  JIT_ASSERT(o->kind == OpndReg);
  return numberOf(o->base);
}

static bool isMemory(const Opnd* o) {
  return o->kind == OpndAbsolute || o->kind == OpndIndexed || o->kind == OpndBased;
}

static bool isX87(const Opnd* o) { return o->kind == OpndStDouble || o->kind == OpndStFloat; }

static void put32(uint8_t* p, int32_t v) { memcpy(p, &v, 4); }

static void appendByte(X86Instr* ins, int v) { ins->bytes[ins->length++] = (uint8_t)v; }

// A 32-bit field taken from operand src; a patched src learns where the field ends.
static void append32(X86Instr* ins, const Opnd* src) {
  put32(ins->bytes + ins->length, src->value);
  ins->length += 4;
  if (src->patch) src->patch->lp1 = ins->length;
}

static void appendImm8or32(X86Instr* ins, const Opnd* src) {
  if (fitsByte(src->value)) appendByte(ins, src->value);
  else append32(ins, src);
}

// ModRM (mod bits added here), the SIB byte if sib >= 0, and a displacement of 8 or 32 bits, or
// none for a 0 when omitZero allows. Answers the bytes written; *wide tells a disp32.
static int modDisp(uint8_t* p, int modrm, int sib, int32_t value, bool omitZero, bool* wide) {
  int n = 1;
  if (sib >= 0) p[n++] = (uint8_t)sib;
  *wide = false;
  if (value == 0 && omitZero) {
    p[0] = (uint8_t)modrm;
  } else if (fitsByte(value)) {
    p[0] = (uint8_t)(ModRMDisp8 | modrm);
    p[n++] = (uint8_t)value;
  } else {
    p[0] = (uint8_t)(ModRMDisp32 | modrm);
    put32(p + n, value);
    n += 4;
    *wide = true;
  }
  return n;
}

// A based operand's ModRM and displacement; an esp base needs the SIB byte, and an ebp base with
// no displacement would mean an absolute address, so 0 takes a disp8 there (and always when
// forceDisp is set).
static int basedModRM(uint8_t* p, int reg8, const Opnd* o, bool forceDisp, bool* wide) {
  if (o->base == RegEsp) return modDisp(p, reg8 | ModRMHasSib, SibEspBase, o->value, false, wide);
  bool omitZero = !forceDisp && o->base != RegEbp;
  return modDisp(p, reg8 | numberOf(o->base), -1, o->value, omitZero, wide);
}

int doModRM(uint8_t* bytes, int at, int reg, const Opnd* o) {
  uint8_t* p = bytes + at;
  int reg8 = reg << 3;
  bool wide = false;
  int n;
  switch (o->kind) {
    case OpndReg:
      p[0] = (uint8_t)(ModRMRegister | reg8 | numberOf(o->base));
      return 1;
    case OpndAbsolute:
      p[0] = (uint8_t)(reg8 | ModRMAbsolute);
      put32(p + 1, o->value);
      n = 5;
      wide = true;
      break;
    case OpndBased:
      n = basedModRM(p, reg8, o, false, &wide);
      break;
    case OpndIndexed: {
      // esp cannot be an index (the SIB code means "none"); scales are x1 to x8.
      JIT_ASSERT(o->index != RegEsp && o->aux <= 3);
      int sib = (o->aux << 6) | (numberOf(o->index) << 3) | numberOf(o->base);
      n = modDisp(p, reg8 | ModRMHasSib, sib, o->value, false, &wide);
      break;
    }
    default:
      JITFatal("Can't cope with %s in doModRM()", j86OpndImage(o));
  }
  if (o->patch && wide) o->patch->lp1 = (uint8_t)(at + n);
  return n;
}

// Opcode bytes, then ModRM and what follows for operand o.
static void encodeWithModRM(X86Instr* ins, const uint8_t* opcode, int count, int reg, const Opnd* o) {
  memcpy(ins->bytes, opcode, count);
  ins->length = (uint8_t)(count + doModRM(ins->bytes, count, reg, o));
}

void j86EncodeModRM(X86Instr* ins, uint8_t opcode, int reg, const Opnd* o) {
  encodeWithModRM(ins, &opcode, 1, reg, o);
}

// A based memory operand that always carries a displacement (8 bits for 0, like any small value).
static void appendForcedDisp(X86Instr* ins, int digit, const Opnd* o) {
  JIT_ASSERT(o->kind == OpndBased);
  bool wide;
  ins->length += basedModRM(ins->bytes + ins->length, digit << 3, o, true, &wide);
  if (o->patch && wide) o->patch->lp1 = ins->length;
}

void j86EncodeAluRegImm(X86Instr* ins, uint8_t imm8Group, uint8_t accImm, uint8_t imm32Group,
                        int digit) {
  int r = regOf(&ins->b);
  ins->length = 0;
  if (fitsByte(ins->a.value)) {
    appendByte(ins, imm8Group);
    appendByte(ins, ModRMRegister | digit << 3 | r);
    appendByte(ins, ins->a.value);
  } else if (accImm && ins->b.base == RegEax) {
    appendByte(ins, accImm);
    append32(ins, &ins->a);
  } else {
    appendByte(ins, imm32Group);
    appendByte(ins, ModRMRegister | digit << 3 | r);
    append32(ins, &ins->a);
  }
}

void j86EncodeAlu(X86Instr* ins, uint8_t imm8Group, uint8_t accImm, uint8_t imm32Group, uint8_t regFromRm,
                  int digit) {
  const Opnd* a = &ins->a;
  const Opnd* b = &ins->b;
  if (b->kind == OpndReg) {
    if (a->kind == OpndConst) j86EncodeAluRegImm(ins, imm8Group, accImm, imm32Group, digit);
    else j86EncodeModRM(ins, regFromRm, regOf(b), a);
    return;
  }
  // A memory destination takes only a constant source.
  JIT_ASSERT(a->kind == OpndConst && b->kind == OpndBased);
  ins->length = 0;
  appendByte(ins, fitsByte(a->value) ? imm8Group : imm32Group);
  appendForcedDisp(ins, digit, b);
  appendImm8or32(ins, a);
}

[[noreturn]] static void unencodableMove(const X86Instr* ins) {
  char name[8] = {};
  const char* mnemonic = x86OpNames[ins->op];
  for (int i = 0; mnemonic[i] && i < 7; i++) name[i] = (char)toupper((unsigned char)mnemonic[i]);
  fprintf(JITDiagnostics(), "Case %s: Source neither reg nor const; targ not a reg\n", name);
  j86PrintInstr(ins);
  JITFatal("Giving up.");
}

// movb, movw, movl: a register source stores, a constant source stores an immediate, and any other
// source loads into a register destination.
static void encodeMove(X86Instr* ins, const OpEncoding* e) {
  const Opnd* a = &ins->a;
  const Opnd* b = &ins->b;
  uint8_t opcode[2];
  int count = 0;
  if (e->width == 2) opcode[count++] = OperandSize16;
  if (a->kind == OpndReg) {
    opcode[count++] = e->opcode;
    encodeWithModRM(ins, opcode, count, regOf(a), b);
  } else if (a->kind == OpndConst) {
    opcode[count++] = e->code3;
    encodeWithModRM(ins, opcode, count, 0, b);
    if (e->width == 4) {
      append32(ins, a);
    } else {
      JIT_ASSERT(!a->patch);  // only 32-bit immediates can be patched
      for (int i = 0; i < e->width; i++) appendByte(ins, (uint32_t)a->value >> (8 * i));
    }
  } else if (b->kind == OpndReg) {
    opcode[count++] = e->code2;
    encodeWithModRM(ins, opcode, count, regOf(b), a);
  } else {
    unencodableMove(ins);
  }
}

static void encodeShift(X86Instr* ins, int digit) {
  int modrm = ModRMRegister | digit << 3 | regOf(&ins->b);
  if (ins->a.kind == OpndConst) {
    ins->a.value &= 31;  // the processor masks the count the same way
    if (ins->a.value == 1) {
      appendByte(ins, ShiftBy1);
      appendByte(ins, modrm);
    } else {
      appendByte(ins, ShiftByImm8);
      appendByte(ins, modrm);
      appendByte(ins, ins->a.value);
    }
    return;
  }
  JIT_ASSERT(ins->a.kind == OpndReg && ins->a.base == RegEcx);
  appendByte(ins, ShiftByCl);
  appendByte(ins, modrm);
}

static void encodeDoubleShift(X86Instr* ins, const OpEncoding* e) {
  const Opnd* count = &ins->count;
  bool constant = count->kind == OpndConst;
  // A double shift carries its count: a constant or cl.
  JIT_ASSERT(constant || (count->kind == OpndReg && count->base == RegEcx));
  JIT_ASSERT(ins->b.kind == OpndReg);
  const uint8_t opcode[2] = {e->opcode, constant ? e->code2 : e->code3};
  encodeWithModRM(ins, opcode, 2, regOf(&ins->a), &ins->b);
  if (constant) appendByte(ins, count->value);
}

static void fileOn(X86Instr** head, X86Instr** tail, X86Instr* X86Instr::*link, X86Instr* ins) {
  if (*tail) (*tail)->*link = ins;
  else *head = ins;
  *tail = ins;
}

static void fileSpan(X86Assembler* as, X86Instr* ins) {
  fileOn(&as->spanList, &as->spanTail, &X86Instr::spanNext, ins);
}

// A call or jump with a 32-bit displacement that the assembler sizes and fixes later.
static void encodeRelative(X86Assembler* as, X86Instr* ins, const uint8_t* opcode, int count) {
  memcpy(ins->bytes, opcode, count);
  ins->length = (uint8_t)count;
  Opnd zero = {};
  zero.patch = ins->a.patch;  // a call to a tag: the assembler writes the displacement
  append32(ins, &zero);
  fileSpan(as, ins);
}

static void encodeForm(X86Assembler* as, X86Instr* ins, const OpEncoding* e) {
  Opnd* a = &ins->a;
  Opnd* b = &ins->b;
  switch (e->form) {
    case FormAlu:
      j86EncodeAlu(ins, Imm8Group, e->opcode, Imm32Group, e->code2, e->digit);
      return;
    case FormCmp:
      if (a->kind == OpndConst) j86EncodeAluRegImm(ins, Imm8Group, 0, Imm32Group, e->digit);
      else j86EncodeModRM(ins, e->code2, regOf(b), a);
      return;
    case FormImul:
      if (a->kind == OpndConst) {
        appendByte(ins, fitsByte(a->value) ? e->opcode : e->code2);
        appendByte(ins, ModRMRegister | regOf(b) * 9);  // the register is source and destination
        appendImm8or32(ins, a);
      } else {
        const uint8_t opcode[2] = {0x0F, 0xAF};
        encodeWithModRM(ins, opcode, 2, regOf(b), a);
      }
      return;
    case FormCall:
    case FormJmp:
      JIT_ASSERT(b->kind == OpndNone);
      if (a->kind == (e->form == FormCall ? OpndConst : OpndTag)) encodeRelative(as, ins, &e->opcode, 1);
      else encodeWithModRM(ins, &e->code2, 1, e->digit, a);
      return;
    case FormJcc: {
      JIT_ASSERT(a->kind == OpndTag && b->kind == OpndNone);
      const uint8_t opcode[2] = {e->opcode, e->code2};
      encodeRelative(as, ins, opcode, 2);
      return;
    }
    case FormBare:
      JIT_ASSERT(a->kind == OpndNone && b->kind == OpndNone);
      appendByte(ins, e->opcode);
      return;
    case FormX87Bare:
      JIT_ASSERT(a->kind == OpndNone && b->kind == OpndNone);
      appendByte(ins, e->opcode);
      appendByte(ins, e->code2);
      return;
    case FormBare3:
      JIT_ASSERT(a->kind == OpndNone && b->kind == OpndNone);
      appendByte(ins, e->opcode);
      appendByte(ins, e->code2);
      appendByte(ins, e->code3);
      return;
    case FormX87Mem:
      JIT_ASSERT(isMemory(a) && b->kind == OpndNone);
      encodeWithModRM(ins, &e->opcode, 1, e->digit, a);
      return;
    case FormX87Move:
      JIT_ASSERT(b->kind == OpndNone);
      if (isX87(a)) {
        appendByte(ins, e->code2);
        appendByte(ins, e->code3 + a->aux);
      } else {
        JIT_ASSERT(isMemory(a));
        encodeWithModRM(ins, &e->opcode, 1, e->digit, a);
      }
      return;
    case FormX87Reg:
      JIT_ASSERT(isX87(a) && b->kind == OpndNone);
      appendByte(ins, e->opcode);
      appendByte(ins, e->code2 + a->aux);
      return;
    case FormFstsw:
      JIT_ASSERT(a->kind == OpndReg && a->base == RegEax && b->kind == OpndNone);
      appendByte(ins, e->opcode);
      appendByte(ins, e->code2);
      appendByte(ins, e->code3);
      return;
    case FormData:
      JIT_ASSERT(a->kind == OpndConst && b->kind == OpndNone);
      append32(ins, a);
      return;
    case FormAlign: {
      // The boundary is a power of two; a second operand counts bytes to keep within a boundary.
      JIT_ASSERT(a->kind == OpndConst && a->value > 0 && (a->value & (a->value - 1)) == 0);
      JIT_ASSERT(b->kind == OpndNone || (b->kind == OpndConst && b->value > 0 && b->value <= a->value));
      int pad = a->value - 1 < a->aux ? a->value - 1 : a->aux;
      JIT_ASSERT(pad >= 0 && pad <= X86MaxInstrBytes);  // the padding lives in the byte field
      memset(ins->bytes, e->opcode, pad);
      ins->length = (uint8_t)pad;
      fileSpan(as, ins);
      return;
    }
    case FormDsc:
      JIT_ASSERT(a->kind == OpndConst || a->kind == OpndReg);
      return;
    case FormTag:
      JIT_ASSERT(a->kind == OpndTag && b->kind == OpndNone);
      fileOn(&as->tagList, &as->tagTail, &X86Instr::tagNext, ins);
      fileSpan(as, ins);
      return;
    case FormIncDec:
      JIT_ASSERT(b->kind == OpndNone);
      if (a->kind == OpndReg) {
        appendByte(ins, e->opcode + regOf(a));
      } else {
        JIT_ASSERT(e->code2);  // only incl has a memory form
        appendByte(ins, e->code2);
        appendForcedDisp(ins, e->digit, a);
      }
      return;
    case FormUnaryReg:
      JIT_ASSERT(a->kind == OpndReg && b->kind == OpndNone);
      j86EncodeModRM(ins, e->opcode, e->digit, a);
      return;
    case FormGroupRm:
      JIT_ASSERT(b->kind == OpndNone);
      j86EncodeModRM(ins, e->opcode, e->digit, a);
      return;
    case FormLea:
      JIT_ASSERT(isMemory(a));  // an address is computed from a memory operand only
      j86EncodeModRM(ins, e->opcode, regOf(b), a);
      return;
    case FormMov:
      encodeMove(ins, e);
      return;
    case FormMovx: {
      const uint8_t opcode[2] = {e->opcode, e->code2};
      encodeWithModRM(ins, opcode, 2, regOf(b), a);
      return;
    }
    case FormEscapeMem: {
      JIT_ASSERT(isMemory(a) && b->kind == OpndNone);
      const uint8_t opcode[2] = {e->opcode, e->code2};
      encodeWithModRM(ins, opcode, 2, e->digit, a);
      return;
    }
    case FormPop:
      JIT_ASSERT(b->kind == OpndNone);
      if (a->kind == OpndReg) appendByte(ins, e->opcode + regOf(a));
      else j86EncodeModRM(ins, e->code2, 0, a);
      return;
    case FormPush:
      JIT_ASSERT(b->kind == OpndNone);
      if (a->kind == OpndConst) {
        appendByte(ins, fitsByte(a->value) ? PushImm8 : PushImm32);
        appendImm8or32(ins, a);
      } else if (a->kind == OpndReg) {
        appendByte(ins, e->opcode + regOf(a));
      } else {
        j86EncodeModRM(ins, e->code2, e->digit, a);
      }
      return;
    case FormShift:
      encodeShift(ins, e->digit);
      return;
    case FormDoubleShift:
      encodeDoubleShift(ins, e);
      return;
  }
}

void j86Encode(X86Assembler* as, X86Instr* ins) {
  if (ins->op >= X86OpCount) {
    char number[12];
    snprintf(number, sizeof number, "%d", ins->op);
    JITCompileError(as->context, "X86 op %s not implemented yet", number);
  }
  ins->length = 0;
  encodeForm(as, ins, &encodings[ins->op]);
  JIT_ASSERT(ins->length <= X86MaxInstrBytes);
  if (ins->a.patch || ins->b.patch)
    fileOn(&as->patchList, &as->patchTail, &X86Instr::patchNext, ins);
}
