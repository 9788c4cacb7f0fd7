// Lowering of the optimising tier's instructions to x86 code: every operand is a register, a frame
// slot or an immediate (T2Loc); ebx, edx and xmm7 carry what an instruction needs besides its
// allocated registers. Null references, array indices and zero divisors are tested explicitly and
// fail into out-of-line stubs that raise the exception through JITThrowInternalException, as tier
// 1's checks do, with the host frame naming the method and the bytecode map naming the
// instruction. Then the frame and the bytecode map are laid out and the code placed in memory.
#include <cstddef>
#include <cstring>

#include "JITSupport.h"
#include "JITopcodes.h"
#include "supportarith.h"
#include "T2asm.h"
#include "T2frame.h"
#include "T2ir.h"

namespace {

enum LocIs : uint8_t { LocReg, LocSlot, LocImm };

struct T2Loc {
  uint8_t is;
  int8_t reg;
  int32_t disp;   // slot: ebp offset
  int32_t imm;    // immediate bits (a double's low word)
  int32_t high;
};

struct Stub {
  int32_t label;
  uint8_t number;   // InternalException
  uint32_t bci;
  T2Loc index;      // the failed index (its length is in edx)
};

struct Lower {
  T2Function* f;
  CompileContext* cx;
  MethodBlock* mb;
  T2Code c;
  Stub* stubs;
  int32_t stubCount, stubCapacity;
  BytecodeMapEntry* map;
  int32_t mapCount, mapCapacity;
  int32_t nextBlock;  // the block laid out after the current one
  int32_t bodyStart;  // the code after the prologue
  int32_t caughtSlot; // where the unwinder leaves the exception for a handler
  uint16_t frameStack;  // the operand-stack words the unwinder reckons the frame with
};

T2Mem slotMem(const T2Loc& l) { return t2Frame(l.disp); }

T2Loc locOf(Lower* l, const T2Opnd& o) {
  if (o.is == T2Imm) return T2Loc{LocImm, -1, 0, o.v, o.high};
  JIT_ASSERT(o.is == T2Vreg);
  const T2Value& v = l->f->vregs[o.v];
  if (v.reg != T2NoReg) return T2Loc{LocReg, v.reg, 0, 0, 0};
  return T2Loc{LocSlot, -1, v.slot, 0, 0};
}

T2Loc dstOf(Lower* l, const T2Instr* in) { return locOf(l, T2Opnd{T2Vreg, 0, in->dst, 0}); }

bool sameReg(const T2Loc& a, const T2Loc& b) { return a.is == LocReg && b.is == LocReg && a.reg == b.reg; }

// ---- general registers

void toGpr(Lower* l, int r, const T2Loc& x) {
  if (x.is == LocReg) t2MovRR(&l->c, r, x.reg);
  else if (x.is == LocSlot) t2MovRM(&l->c, r, slotMem(x));
  else t2MovRI(&l->c, r, x.imm);
}

void fromGpr(Lower* l, const T2Loc& d, int r) {
  if (d.is == LocReg) t2MovRR(&l->c, d.reg, r);
  else t2MovMR(&l->c, slotMem(d), r);
}

// The register holding x: its own, or scratch loaded with it.
int inGpr(Lower* l, const T2Loc& x, int scratch) {
  if (x.is == LocReg) return x.reg;
  toGpr(l, scratch, x);
  return scratch;
}

void aluWith(Lower* l, uint8_t alu, int r, const T2Loc& x) {
  if (x.is == LocReg) t2AluRR(&l->c, alu, r, x.reg);
  else if (x.is == LocSlot) t2AluRM(&l->c, alu, r, slotMem(x));
  else t2AluRI(&l->c, alu, r, x.imm);
}

// A 32-bit store of x into memory (through edx when x is in a slot).
void storeWord(Lower* l, T2Mem m, const T2Loc& x) {
  if (x.is == LocImm) t2MovMI(&l->c, m, x.imm);
  else t2MovMR(&l->c, m, inGpr(l, x, Edx));
}

// ---- xmm registers

// An immediate float or double in the frame's scratch pair.
T2Mem immMem(Lower* l, const T2Loc& x, bool isDouble) {
  t2MovMI(&l->c, t2Frame(T2FrameFpTemp), x.imm);
  if (isDouble) t2MovMI(&l->c, t2Frame(T2FrameFpTemp + 4), x.high);
  return t2Frame(T2FrameFpTemp);
}

// The memory form of x, which is in a slot or an immediate.
T2Mem memOf(Lower* l, const T2Loc& x, bool isDouble) {
  return x.is == LocSlot ? slotMem(x) : immMem(l, x, isDouble);
}

void toXmm(Lower* l, int r, const T2Loc& x, bool isDouble) {
  if (x.is == LocReg) t2SseMove(&l->c, r, x.reg);
  else if (x.is == LocImm && x.imm == 0 && (!isDouble || x.high == 0)) t2SseXor(&l->c, r, r);
  else t2SseRM(&l->c, SseLoad, isDouble, r, memOf(l, x, isDouble));
}

void fromXmm(Lower* l, const T2Loc& d, int r, bool isDouble) {
  if (d.is == LocReg) t2SseMove(&l->c, d.reg, r);
  else t2SseStore(&l->c, isDouble, slotMem(d), r);
}

int inXmm(Lower* l, const T2Loc& x, int scratch, bool isDouble) {
  if (x.is == LocReg) return x.reg;
  toXmm(l, scratch, x, isDouble);
  return scratch;
}

void sseWith(Lower* l, uint8_t op, bool isDouble, int r, const T2Loc& x) {
  if (x.is == LocReg) t2SseRR(&l->c, op, isDouble, r, x.reg);
  else t2SseRM(&l->c, op, isDouble, r, memOf(l, x, isDouble));
}

// A float or double store of x into memory.
void storeFloat(Lower* l, T2Mem m, const T2Loc& x, bool isDouble) {
  t2SseStore(&l->c, isDouble, m, inXmm(l, x, T2Xmm7, isDouble));
}

void move(Lower* l, const T2Loc& d, const T2Loc& x, uint8_t kind) {
  JIT_ASSERT(kind != T2Long);  // pairs move with movePair
  if (kind == T2Int) {
    if (d.is == LocReg) toGpr(l, d.reg, x);
    else storeWord(l, slotMem(d), x);
  } else if (d.is == LocReg) {
    toXmm(l, d.reg, x, kind == T2Double);
  } else {
    storeFloat(l, slotMem(d), x, kind == T2Double);
  }
}

// ---- longs: pairs of words

// The low and high words of a long operand.
void halves(Lower* l, const T2Opnd& o, T2Loc* lo, T2Loc* hi) {
  if (o.is == T2Imm) {
    *lo = T2Loc{LocImm, -1, 0, o.v, 0};
    *hi = T2Loc{LocImm, -1, 0, o.high, 0};
    return;
  }
  *lo = locOf(l, T2Opnd{T2Vreg, T2Int, o.v, 0});
  *hi = locOf(l, T2Opnd{T2Vreg, T2Int, o.v + 1, 0});
}

void dstHalves(Lower* l, const T2Instr* in, T2Loc* lo, T2Loc* hi) {
  halves(l, T2Opnd{T2Vreg, T2Long, in->dst, 0}, lo, hi);
}

T2Loc regLoc(int r) { return T2Loc{LocReg, (int8_t)r, 0, 0, 0}; }

// Both words at once: the order of the two moves keeps a source from being overwritten before it
// is read, and a swap goes through ebx.
void movePair(Lower* l, const T2Loc& dLo, const T2Loc& dHi, const T2Loc& sLo, const T2Loc& sHi) {
  if (!sameReg(dLo, sHi)) {
    move(l, dLo, sLo, T2Int);
    move(l, dHi, sHi, T2Int);
  } else if (!sameReg(dHi, sLo)) {
    move(l, dHi, sHi, T2Int);
    move(l, dLo, sLo, T2Int);
  } else {
    toGpr(l, Ebx, sLo);
    move(l, dHi, sHi, T2Int);
    fromGpr(l, dLo, Ebx);
  }
}

void pairToDst(Lower* l, const T2Instr* in, int lo, int hi) {
  T2Loc dLo, dHi;
  dstHalves(l, in, &dLo, &dHi);
  movePair(l, dLo, dHi, regLoc(lo), regLoc(hi));
}

T2Mem plus4(T2Mem m) {
  m.disp += 4;
  return m;
}

// ---- stubs and the bytecode map

// Starts an entry of the bytecode map at the current code offset; force starts one even when the
// bytecode offset is the last entry's.
void mapBytecode(Lower* l, uint32_t bci, bool force = false) {
  if (!force && l->mapCount && l->map[l->mapCount - 1].bytecodeOffset == bci) return;
  if (l->mapCount && l->map[l->mapCount - 1].codeOffset == (uint32_t)l->c.length) {
    l->map[l->mapCount - 1].bytecodeOffset = bci;
    return;
  }
  if (l->mapCount + 1 >= l->mapCapacity) {
    int32_t capacity = 2 * l->mapCapacity + 32;
    BytecodeMapEntry* grown = (BytecodeMapEntry*)JITWorkspaceAlloc(l->cx, sizeof(BytecodeMapEntry) * capacity);
    if (l->mapCount) memcpy(grown, l->map, sizeof(BytecodeMapEntry) * l->mapCount);
    l->map = grown;
    l->mapCapacity = capacity;
  }
  l->map[l->mapCount++] = BytecodeMapEntry{(uint32_t)l->c.length, bci};
}

// The label of a new stub raising number at bci.
int32_t stub(Lower* l, uint8_t number, uint32_t bci, T2Loc index = T2Loc{LocImm, -1, 0, 0, 0}) {
  if (l->stubCount == l->stubCapacity) {
    int32_t capacity = 2 * l->stubCapacity + 16;
    Stub* grown = (Stub*)JITWorkspaceAlloc(l->cx, sizeof(Stub) * capacity);
    if (l->stubCount) memcpy(grown, l->stubs, sizeof(Stub) * l->stubCount);
    l->stubs = grown;
    l->stubCapacity = capacity;
  }
  int32_t label = t2NewLabel(&l->c);
  l->stubs[l->stubCount++] = Stub{label, number, bci, index};
  return label;
}

void pushLoc(Lower* l, const T2Loc& x) {
  if (x.is == LocReg) t2PushR(&l->c, x.reg);
  else if (x.is == LocSlot) t2PushM(&l->c, slotMem(x));
  else t2PushI(&l->c, x.imm);
}

// The host frame names this method, with the frame base as its last pc, while the host looks at
// the stack (as tier 1's exitSetup arranges); edi gets the ThreadEnv back first.
void nameFrame(Lower* l) {
  T2Code* c = &l->c;
  t2MovRM(c, Edi, t2Frame(T2FrameEnvSlot));
  t2MovRM(c, Ebx, t2At(Edi, 4));
  t2MovMI(c, t2At(Ebx, 28), (int32_t)(uintptr_t)l->mb);
  t2MovMR(c, t2At(Ebx, 24), Ebp);
}

// Calls a support routine whose arguments are pushed; the host frame names the method first.
void callSupport(Lower* l, const void* routine, int32_t words) {
  nameFrame(l);
  t2MovRI(&l->c, Ebx, (int32_t)(uintptr_t)routine);
  t2CallR(&l->c, Ebx);
  if (words) t2AluRI(&l->c, AluAdd, Esp, 4 * words);
}

void pushEnv(Lower* l) { t2PushM(&l->c, t2Frame(T2FrameEnvSlot)); }

void emitStub(Lower* l, const Stub& s) {
  T2Code* c = &l->c;
  mapBytecode(l, s.bci);
  t2Bind(c, s.label);
  if (s.number == InternalArrayIndex) {
    t2PushR(c, Edx);
    pushLoc(l, s.index);
  } else {
    t2PushI(c, 0);
    t2PushI(c, 0);
  }
  t2PushI(c, s.number);
  nameFrame(l);
  t2MovRI(c, Ebx, (int32_t)(uintptr_t)&JITThrowInternalException);
  t2CallR(c, Ebx);  // does not return
}

// Fails to a NullPointerException stub when the reference x is null; answers its register.
int nullChecked(Lower* l, const T2Instr* in, const T2Loc& x) {
  int r = inGpr(l, x, Ebx);
  t2TestRR(&l->c, r, r);
  t2Jcc(&l->c, CcE, stub(l, InternalNullPointer, in->bci));
  return r;
}

// ---- arithmetic

bool commutes(uint8_t op) { return op == T2Add || op == T2Mul || op == T2And || op == T2Or || op == T2Xor; }

void intBinary(Lower* l, const T2Instr* in) {
  static const uint8_t alus[T2OpCount] = {0, 0, AluAdd, AluSub, 0, 0, 0, AluAnd, AluOr, AluXor};
  T2Loc d = dstOf(l, in), a = locOf(l, in->a), b = locOf(l, in->b);
  int r = d.is == LocReg ? d.reg : Ebx;
  if (b.is == LocReg && b.reg == r && !sameReg(a, b)) {
    if (commutes(in->op)) {
      T2Loc t = a;
      a = b;
      b = t;
    } else {
      r = Ebx;
    }
  }
  toGpr(l, r, a);
  if (in->op != T2Mul) aluWith(l, alus[in->op], r, b);
  else if (b.is == LocImm) t2ImulRRI(&l->c, r, r, b.imm);
  else if (b.is == LocReg) t2ImulRR(&l->c, r, b.reg);
  else t2ImulRM(&l->c, r, slotMem(b));
  if (d.is != LocReg || d.reg != r) fromGpr(l, d, r);
}

// idiv with the divisor in ebx; a divisor of -1 negates (or gives remainder 0) without idiv, which
// would fault on the minimum value.
void intDivide(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  T2Loc d = dstOf(l, in), a = locOf(l, in->a), b = locOf(l, in->b);
  bool rem = in->op == T2Rem;
  bool checks = b.is != LocImm || b.imm == 0 || b.imm == -1;
  int32_t special = t2NewLabel(c), done = t2NewLabel(c);
  toGpr(l, Ebx, b);
  if (checks) {
    t2TestRR(c, Ebx, Ebx);
    t2Jcc(c, CcE, stub(l, InternalDivideByZero, in->bci));
    t2AluRI(c, AluCmp, Ebx, -1);
    t2Jcc(c, CcE, special);
  }
  toGpr(l, Eax, a);
  t2Cltd(c);
  t2IdivR(c, Ebx);
  fromGpr(l, d, rem ? Edx : Eax);
  if (!checks) return;
  t2Jmp(c, done);
  t2Bind(c, special);
  if (rem) {
    t2MovRI(c, Edx, 0);
  } else {
    toGpr(l, Edx, a);
    t2NegR(c, Edx);
  }
  fromGpr(l, d, Edx);
  t2Bind(c, done);
}

void intShift(Lower* l, const T2Instr* in) {
  static const uint8_t shifts[3] = {ShiftShl, ShiftSar, ShiftShr};
  uint8_t shift = shifts[in->op - T2Shl];
  T2Loc d = dstOf(l, in), b = locOf(l, in->b);
  toGpr(l, Ebx, locOf(l, in->a));
  if (b.is == LocImm) {
    t2ShiftRI(&l->c, shift, Ebx, b.imm);
  } else {
    toGpr(l, Ecx, b);
    t2ShiftRCl(&l->c, shift, Ebx);
  }
  fromGpr(l, d, Ebx);
}

void floatBinary(Lower* l, const T2Instr* in) {
  static const uint8_t ops[T2OpCount] = {0, 0, SseAdd, SseSub, SseMul, SseDiv};
  bool isDouble = in->kind == T2Double;
  T2Loc d = dstOf(l, in), a = locOf(l, in->a), b = locOf(l, in->b);
  int r = d.is == LocReg ? d.reg : T2Xmm7;
  if (b.is == LocReg && b.reg == r && !sameReg(a, b)) {
    if (in->op == T2Add || in->op == T2Mul) {
      T2Loc t = a;
      a = b;
      b = t;
    } else {
      r = T2Xmm7;
    }
  }
  toXmm(l, r, a, isDouble);
  sseWith(l, ops[in->op], isDouble, r, b);
  if (d.is != LocReg || d.reg != r) fromXmm(l, d, r, isDouble);
}

// Negation flips the sign bit, and Math.abs clears it, in the scratch pair.
void negate(Lower* l, const T2Instr* in) {
  T2Loc d = dstOf(l, in), a = locOf(l, in->a);
  if (in->kind == T2Int) {
    int r = d.is == LocReg ? d.reg : Ebx;
    toGpr(l, r, a);
    t2NegR(&l->c, r);
    fromGpr(l, d, r);
    return;
  }
  bool isDouble = in->kind == T2Double, abs = in->op == T2Abs;
  T2Mem temp = t2Frame(T2FrameFpTemp);
  storeFloat(l, temp, a, isDouble);
  t2AluMI(&l->c, abs ? AluAnd : AluXor, t2Frame(T2FrameFpTemp + (isDouble ? 4 : 0)),
          abs ? 0x7fffffff : (int32_t)0x80000000);
  if (d.is == LocReg) {
    t2SseRM(&l->c, SseLoad, isDouble, d.reg, temp);
  } else {
    t2SseRM(&l->c, SseLoad, isDouble, T2Xmm7, temp);
    fromXmm(l, d, T2Xmm7, isDouble);
  }
}

// Truncation to int: the processor answers 0x80000000 for NaN and out-of-range values; Java wants
// 0 for NaN and the maximum for large positive values.
void floatToInt(Lower* l, const T2Instr* in, const T2Loc& a, bool isDouble) {
  T2Code* c = &l->c;
  T2Mem m = {};
  if (a.is == LocReg) t2SseToIntR(c, isDouble, Ebx, a.reg);
  else t2SseToIntM(c, isDouble, Ebx, m = memOf(l, a, isDouble));
  int32_t done = t2NewLabel(c), nan = t2NewLabel(c);
  t2AluRI(c, AluCmp, Ebx, (int32_t)0x80000000);
  t2Jcc(c, CcNe, done);
  t2SseXor(c, T2Xmm7, T2Xmm7);
  if (a.is == LocReg) t2SseUcomiRR(c, isDouble, T2Xmm7, a.reg);
  else t2SseUcomiRM(c, isDouble, T2Xmm7, m);
  t2Jcc(c, CcP, nan);
  t2Jcc(c, CcAe, done);  // 0 >= a: the minimum is right
  t2MovRI(c, Ebx, 0x7fffffff);
  t2Jmp(c, done);
  t2Bind(c, nan);
  t2MovRI(c, Ebx, 0);
  t2Bind(c, done);
  fromGpr(l, dstOf(l, in), Ebx);
}

void convert(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  T2Loc d = dstOf(l, in), a = locOf(l, in->a);
  switch (in->aux) {
    case BcI2f: case BcI2d: {
      bool isDouble = in->aux == BcI2d;
      int r = d.is == LocReg ? d.reg : T2Xmm7;
      int s = inGpr(l, a, Ebx);
      t2SseXor(c, r, r);
      t2SseFromIntR(c, isDouble, r, s);
      if (d.is != LocReg) fromXmm(l, d, r, isDouble);
      return;
    }
    case BcF2d: case BcD2f: {
      bool fromDouble = in->aux == BcD2f;
      int r = d.is == LocReg ? d.reg : T2Xmm7;
      sseWith(l, SseToOther, fromDouble, r, a);
      if (d.is != LocReg) fromXmm(l, d, r, !fromDouble);
      return;
    }
    case BcF2i: floatToInt(l, in, a, false); return;
    case BcD2i: floatToInt(l, in, a, true); return;
    default: {  // i2b, i2c, i2s
      uint8_t op = in->aux == BcI2b ? 0xBE : in->aux == BcI2c ? 0xB7 : 0xBF;
      toGpr(l, Ebx, a);
      t2ExtendRR(c, op, Ebx, Ebx);
      fromGpr(l, d, Ebx);
    }
  }
}

// The processor's flags of x against y; x goes into a register.
void ucomi(Lower* l, const T2Loc& x, const T2Loc& y, bool isDouble) {
  int r = inXmm(l, x, T2Xmm7, isDouble);
  if (y.is == LocReg) t2SseUcomiRR(&l->c, isDouble, r, y.reg);
  else t2SseUcomiRM(&l->c, isDouble, r, memOf(l, y, isDouble));
}

// fcmpl and dcmpl answer -1 for unordered operands, fcmpg and dcmpg 1: (a > b) - (a < b), with
// the operands exchanged for the g forms so that setb also catches unordered ones.
void compare(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  bool isDouble = in->kind == T2Double;
  bool nanLess = in->aux == BcFcmpl || in->aux == BcDcmpl;
  T2Loc a = locOf(l, in->a), b = locOf(l, in->b);
  t2MovRI(c, Ebx, 0);
  t2MovRI(c, Edx, 0);
  ucomi(l, nanLess ? a : b, nanLess ? b : a, isDouble);
  t2Setcc(c, CcA, nanLess ? Ebx : Edx);
  t2Setcc(c, CcB, nanLess ? Edx : Ebx);
  t2AluRR(c, AluSub, Ebx, Edx);
  fromGpr(l, dstOf(l, in), Ebx);
}

// ---- branches and returns

const uint8_t intCc[6] = {CcE, CcNe, CcL, CcGe, CcG, CcLe};
const uint8_t swappedCond[6] = {T2Eq, T2Ne, T2Gt, T2Le, T2Lt, T2Ge};

bool holds(uint8_t cond, int32_t x, int32_t y) {
  switch (cond) {
    case T2Eq: return x == y;
    case T2Ne: return x != y;
    case T2Lt: return x < y;
    case T2Ge: return x >= y;
    case T2Gt: return x > y;
    default: return x <= y;
  }
}

// The flags of the word a against b (a test against 0 sets them as the compare would).
void compareWords(Lower* l, const T2Loc& a, const T2Loc& b) {
  T2Code* c = &l->c;
  if (a.is == LocReg && b.is == LocImm && b.imm == 0) t2TestRR(c, a.reg, a.reg);
  else if (a.is == LocReg) aluWith(l, AluCmp, a.reg, b);
  else if (a.is == LocSlot && b.is == LocImm) t2AluMI(c, AluCmp, slotMem(a), b.imm);
  else if (a.is == LocSlot && b.is == LocReg) t2AluMR(c, AluCmp, slotMem(a), b.reg);
  else aluWith(l, AluCmp, inGpr(l, a, Ebx), b);
}

void intBranch(Lower* l, const T2Instr* in, int32_t target) {
  T2Code* c = &l->c;
  T2Loc a = locOf(l, in->a), b = locOf(l, in->b);
  uint8_t cond = in->cond;
  if (a.is == LocImm && b.is == LocImm) {
    if (holds(cond, a.imm, b.imm)) t2Jmp(c, target);
    return;
  }
  if (a.is == LocImm) {
    T2Loc t = a;
    a = b;
    b = t;
    cond = swappedCond[cond];
  }
  compareWords(l, a, b);
  t2Jcc(c, intCc[cond], target);
}

// A fused float compare and branch, taken on unordered operands when nanTrue says so.
void floatBranch(Lower* l, const T2Instr* in, int32_t target) {
  T2Code* c = &l->c;
  bool isDouble = in->kind == T2Double;
  T2Loc a = locOf(l, in->a), b = locOf(l, in->b);
  bool nanTrue = in->nanTrue;
  switch (in->cond) {
    case T2Eq: {
      int32_t skip = t2NewLabel(c);
      ucomi(l, a, b, isDouble);
      t2Jcc(c, CcP, skip);
      t2Jcc(c, CcE, target);
      t2Bind(c, skip);
      return;
    }
    case T2Ne:
      ucomi(l, a, b, isDouble);
      t2Jcc(c, CcP, target);
      t2Jcc(c, CcNe, target);
      return;
    case T2Gt: case T2Ge:
      ucomi(l, a, b, isDouble);
      if (nanTrue) t2Jcc(c, CcP, target);
      t2Jcc(c, in->cond == T2Gt ? CcA : CcAe, target);
      return;
    default:  // T2Lt, T2Le: unordered sets the carry, so the unordered-true forms need no parity test
      if (nanTrue) {
        ucomi(l, a, b, isDouble);
        t2Jcc(c, in->cond == T2Lt ? CcB : CcBe, target);
      } else {
        ucomi(l, b, a, isDouble);
        t2Jcc(c, in->cond == T2Lt ? CcA : CcAe, target);
      }
  }
}

void epilogue(Lower* l) {
  t2MovRM(&l->c, Edi, t2Frame(T2FrameEnvSlot));
  t2Leave(&l->c);
  t2Ret(&l->c);
}

// A synchronized method gives its monitor back before its result goes into place.
void releaseMonitor(Lower* l) {
  if (!(l->mb->access & AccSynchronized)) return;
  pushEnv(l);
  t2PushM(&l->c, t2Frame(T2FrameMonitorSlot));
  callSupport(l, (const void*)&JITSupport_monitorexit, 2);
}

// Results: int-like in eax; float and double in st(0), loaded from memory.
void returnValue(Lower* l, const T2Instr* in) {
  releaseMonitor(l);
  if (in->a.is != T2None) {
    T2Loc a = locOf(l, in->a);
    if (in->kind == T2Int) {
      toGpr(l, Eax, a);
    } else {
      bool isDouble = in->kind == T2Double;
      T2Mem m = t2Frame(T2FrameFpTemp);
      if (a.is == LocReg) t2SseStore(&l->c, isDouble, m, a.reg);
      else m = memOf(l, a, isDouble);
      t2FpLoad(&l->c, isDouble, m);
    }
  }
  epilogue(l);
}

// ---- arrays and fields

const uint8_t elementScale[12] = {0, 0, 2, 0, 0, 1, 2, 3, 0, 1, 2, 3};

// The element operand of a[b] after the null and bounds checks: the body in ebx, the index in its
// register, in edx, or folded into the displacement.
T2Mem element(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  T2Loc b = locOf(l, in->b);
  int h = nullChecked(l, in, locOf(l, in->a));
  t2MovRM(c, Edx, t2At((int8_t)h, 4));
  t2ShiftRI(c, ShiftShr, Edx, ArrayLengthShift);
  aluWith(l, AluCmp, Edx, b);
  t2Jcc(c, CcBe, stub(l, InternalArrayIndex, in->bci, b));  // unsigned: negative indices fail too
  t2MovRM(c, Ebx, t2At((int8_t)h, 0));
  uint8_t scale = elementScale[in->aux];
  if (b.is == LocImm) return T2Mem{Ebx, -1, 0, (int32_t)((uint32_t)b.imm << scale)};
  return T2Mem{Ebx, (int8_t)inGpr(l, b, Edx), scale, 0};
}

void arrayLoad(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  T2Mem m = element(l, in);
  T2Loc d = dstOf(l, in);
  if (in->kind != T2Int) {
    bool isDouble = in->kind == T2Double;
    int r = d.is == LocReg ? d.reg : T2Xmm7;
    t2SseRM(c, SseLoad, isDouble, r, m);
    if (d.is != LocReg) fromXmm(l, d, r, isDouble);
    return;
  }
  int r = d.is == LocReg ? d.reg : Ebx;
  switch (in->aux) {
    case ArrayOfByte: case ArrayOfBoolean: t2ExtendRM(c, 0xBE, r, m); break;
    case ArrayOfChar: t2ExtendRM(c, 0xB7, r, m); break;
    case ArrayOfShort: t2ExtendRM(c, 0xBF, r, m); break;
    default: t2MovRM(c, r, m);
  }
  if (d.is != LocReg) fromGpr(l, d, r);
}

void arrayStore(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  T2Mem m = element(l, in);
  T2Loc v = locOf(l, in->c);
  if (in->kind != T2Int) {
    storeFloat(l, m, v, in->kind == T2Double);
    return;
  }
  bool narrow = in->aux != ArrayOfInt && in->aux != ArrayOfRefs;
  bool byteRegister = v.is == LocReg && v.reg <= Ebx;
  if (v.is == LocImm && !narrow) {
    t2MovMI(c, m, v.imm);
    return;
  }
  if (v.is == LocReg && (!narrow || in->aux == ArrayOfChar || in->aux == ArrayOfShort || byteRegister)) {
    if (!narrow) t2MovMR(c, m, v.reg);
    else if (in->aux == ArrayOfChar || in->aux == ArrayOfShort) t2MovwMR(c, m, v.reg);
    else t2MovbMR(c, m, v.reg);
    return;
  }
  // The value goes through edx; when edx holds the index the address is formed first.
  if (m.index == Edx) {
    t2Lea(c, Ebx, m);
    m = t2At(Ebx, 0);
  }
  toGpr(l, Edx, v);
  if (!narrow) t2MovMR(c, m, Edx);
  else if (in->aux == ArrayOfChar || in->aux == ArrayOfShort) t2MovwMR(c, m, Edx);
  else t2MovbMR(c, m, Edx);
}

void fieldLoad(Lower* l, const T2Instr* in, T2Mem m) {
  T2Loc d = dstOf(l, in);
  if (in->kind == T2Int) {
    int r = d.is == LocReg ? d.reg : Ebx;
    t2MovRM(&l->c, r, m);
    if (d.is != LocReg) fromGpr(l, d, r);
    return;
  }
  bool isDouble = in->kind == T2Double;
  int r = d.is == LocReg ? d.reg : T2Xmm7;
  t2SseRM(&l->c, SseLoad, isDouble, r, m);
  if (d.is != LocReg) fromXmm(l, d, r, isDouble);
}

// A volatile store is followed by a fence, so that later loads cannot pass it.
void fieldStore(Lower* l, const T2Instr* in, T2Mem m, const T2Loc& v) {
  if (in->kind == T2Int) storeWord(l, m, v);
  else storeFloat(l, m, v, in->kind == T2Double);
  if (in->cond) t2Mfence(&l->c);
}

// The body of a checked object reference, in ebx.
T2Mem objectBody(Lower* l, const T2Instr* in, int32_t offset) {
  int h = nullChecked(l, in, locOf(l, in->a));
  t2MovRM(&l->c, Ebx, t2At((int8_t)h, 0));
  return t2At(Ebx, offset);
}

T2Mem absolute(int32_t address) { return T2Mem{-1, -1, 0, address}; }

// ---- allocation, type tests and throw: support routines that may raise or collect


void supportOp(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  switch (in->op) {
    case T2New:
      t2PushI(c, in->aux);
      callSupport(l, (const void*)&JITSupport_new, 1);
      break;
    case T2NewArray:
      pushLoc(l, locOf(l, in->a));
      t2PushI(c, in->aux);
      callSupport(l, in->cond ? (const void*)&JITSupport_anewarray : (const void*)&JITSupport_newarray, 2);
      break;
    case T2Throw:
      pushEnv(l);
      pushLoc(l, locOf(l, in->a));
      callSupport(l, (const void*)&JITSupport_athrow, 0);
      return;
    default:  // checkcast, instanceof
      pushEnv(l);
      pushLoc(l, locOf(l, in->a));
      t2PushI(c, in->aux);
      callSupport(l, in->op == T2CheckCast ? (const void*)&JITSupport_checkcast : (const void*)&JITSupport_instanceof, 3);
      if (in->op == T2CheckCast) return;
  }
  fromGpr(l, dstOf(l, in), Eax);
}

// A reference stored into an array must be an instance of the array's element class, whose
// handle follows the last element; the check runs before the element operand is formed.
void checkArrayStore(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  T2Loc v = locOf(l, in->c);
  if (v.is == LocImm) return;  // null
  element(l, in);  // the checks, and the body in ebx
  t2MovRM(c, Edx, t2At((int8_t)inGpr(l, locOf(l, in->a), Edx), 4));
  t2ShiftRI(c, ShiftShr, Edx, ArrayLengthShift);
  pushEnv(l);
  pushLoc(l, v);
  t2PushM(c, T2Mem{Ebx, Edx, 2, 0});
  callSupport(l, (const void*)&JITSupport_checkarraystore, 3);
}

// ---- calls: the convention of compiled code, arguments pushed last first, edi the ThreadEnv

void pushArgument(Lower* l, const T2Opnd& o) {
  T2Code* c = &l->c;
  if (o.kind == T2Long) {
    T2Loc lo, hi;
    halves(l, o, &lo, &hi);
    pushLoc(l, hi);
    pushLoc(l, lo);
    return;
  }
  T2Loc x = locOf(l, o);
  if (o.kind == T2Int || (o.kind == T2Float && x.is != LocReg)) {
    pushLoc(l, x);
  } else if (x.is == LocReg) {
    bool isDouble = o.kind == T2Double;
    t2AluRI(c, AluSub, Esp, isDouble ? 8 : 4);
    t2SseStore(c, isDouble, t2At(Esp, 0), x.reg);
  } else if (x.is == LocSlot) {
    t2PushM(c, t2Frame(x.disp + 4));
    t2PushM(c, slotMem(x));
  } else {
    t2PushI(c, x.high);
    t2PushI(c, x.imm);
  }
}

// Pushes the arguments, last first; answers the words pushed.
int32_t pushArguments(Lower* l, const T2Opnd* args, int32_t count) {
  int32_t words = 0;
  for (int32_t i = count - 1; i >= 0; i--) {
    pushArgument(l, args[i]);
    words += JITTier2IsWide(args[i].kind) ? 2 : 1;
  }
  return words;
}

// The result of a call into the instruction's dst: eax, edx:eax or st(0), which is always popped.
void takeResult(Lower* l, const T2Instr* in, uint8_t kind) {
  T2Code* c = &l->c;
  if (kind == T2Int) {
    fromGpr(l, dstOf(l, in), Eax);
  } else if (kind == T2Long) {
    pairToDst(l, in, Eax, Edx);
  } else {
    bool isDouble = kind == T2Double;
    T2Loc d = dstOf(l, in);
    if (d.is == LocSlot) {
      t2FpStorePop(c, isDouble, slotMem(d));
    } else {
      t2FpStorePop(c, isDouble, t2Frame(T2FrameFpTemp));
      t2SseRM(c, SseLoad, isDouble, d.reg, t2Frame(T2FrameFpTemp));
    }
  }
}

// A support routine (cdecl, raising nothing) called with the instruction's operands a and b.
void callRoutine(Lower* l, const T2Instr* in, const void* routine, int32_t operands) {
  T2Opnd args[2] = {in->a, in->b};
  int32_t words = pushArguments(l, args, operands);
  t2MovRI(&l->c, Ebx, (int32_t)(uintptr_t)routine);
  t2CallR(&l->c, Ebx);
  t2AluRI(&l->c, AluAdd, Esp, 4 * words);
  takeResult(l, in, l->f->vregs[in->dst].kind);
}

void call(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  MethodBlock* m = in->callee;
  if (in->aux != 1) nullChecked(l, in, locOf(l, in->args[0]));
  int32_t words = pushArguments(l, in->args, in->argCount);
  if (in->aux == 1) {
    t2PushI(c, (int32_t)(uintptr_t)m->classHandle);
    words++;
  }
  t2MovRM(c, Edi, t2Frame(T2FrameEnvSlot));
  if (in->aux == 3) {  // the receiver's class finds the method
    pushEnv(l);
    t2PushI(c, (int32_t)(uintptr_t)m);
    t2PushM(c, t2At(Esp, 8));
    callSupport(l, (const void*)&JITSupport_lookupMethod, 3);
    t2CallM(c, t2At(Eax, (int32_t)offsetof(MethodBlock, compiledCode)));
  } else if (in->aux == 2) {  // through the receiver's method table
    t2MovRM(c, Ebx, t2At(Esp, 0));
    t2MovRM(c, Ebx, t2At(Ebx, 4));
    t2MovRM(c, Ebx, t2At(Ebx, 4 + 4 * (int32_t)m->tableIndex));
    t2CallM(c, t2At(Ebx, (int32_t)offsetof(MethodBlock, compiledCode)));
  } else {
    t2CallM(c, absolute((int32_t)(uintptr_t)&m->compiledCode));
  }
  if (words) t2AluRI(c, AluAdd, Esp, 4 * words);
  if (in->dst >= 0) takeResult(l, in, in->kind);
}

void argument(Lower* l, const T2Instr* in) {
  T2Loc d = dstOf(l, in);
  move(l, d, T2Loc{LocSlot, -1, in->aux, 0, 0}, in->kind);
}

// ---- longs

void longBinary(Lower* l, const T2Instr* in) {
  static const uint8_t lowAlu[T2OpCount] = {0, 0, AluAdd, AluSub, 0, 0, 0, AluAnd, AluOr, AluXor};
  static const uint8_t highAlu[T2OpCount] = {0, 0, AluAdc, AluSbb, 0, 0, 0, AluAnd, AluOr, AluXor};
  T2Loc aLo, aHi, bLo, bHi;
  halves(l, in->a, &aLo, &aHi);
  halves(l, in->b, &bLo, &bHi);
  toGpr(l, Ebx, aLo);
  toGpr(l, Edx, aHi);
  aluWith(l, lowAlu[in->op], Ebx, bLo);
  aluWith(l, highAlu[in->op], Edx, bHi);
  pairToDst(l, in, Ebx, Edx);
}

void multiplyWord(Lower* l, int r, const T2Loc& x) {
  if (x.is == LocImm) t2ImulRRI(&l->c, r, r, x.imm);
  else if (x.is == LocReg) t2ImulRR(&l->c, r, x.reg);
  else t2ImulRM(&l->c, r, slotMem(x));
}

// The low 64 bits of the product: the cross products in ebx and edx, then eax × the other low
// word (mul) into edx:eax. Operands may be exchanged so that a low word in eax is eax's own.
void longMultiply(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  T2Loc aLo, aHi, bLo, bHi;
  halves(l, in->a, &aLo, &aHi);
  halves(l, in->b, &bLo, &bHi);
  if (bLo.is == LocReg && bLo.reg == Eax) {
    T2Loc t = aLo, u = aHi;
    aLo = bLo, aHi = bHi, bLo = t, bHi = u;
  }
  toGpr(l, Ebx, aHi);
  multiplyWord(l, Ebx, bLo);
  toGpr(l, Edx, bHi);
  multiplyWord(l, Edx, aLo);
  t2AluRR(c, AluAdd, Ebx, Edx);
  toGpr(l, Eax, aLo);
  if (bLo.is == LocReg) t2MulR(c, bLo.reg);
  else t2MulM(c, memOf(l, bLo, false));
  t2AluRR(c, AluAdd, Edx, Ebx);
  pairToDst(l, in, Eax, Edx);
}

void longDivide(Lower* l, const T2Instr* in) {
  T2Loc bLo, bHi;
  halves(l, in->b, &bLo, &bHi);
  toGpr(l, Ebx, bLo);
  aluWith(l, AluOr, Ebx, bHi);
  t2Jcc(&l->c, CcE, stub(l, InternalDivideByZero, in->bci));
  callRoutine(l, in, in->op == T2Div ? (const void*)&j86Ldiv : (const void*)&j86Lrem, 2);
}

// Shifts by cl with shld or shrd, then a count of 32 or more moves the words across.
void longShift(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  T2Loc aLo, aHi;
  halves(l, in->a, &aLo, &aHi);
  toGpr(l, Ebx, aLo);
  toGpr(l, Edx, aHi);
  toGpr(l, Ecx, locOf(l, in->b));
  int32_t done = t2NewLabel(c);
  if (in->op == T2Shl) {
    t2DoubleShiftCl(c, 0xA5, Edx, Ebx);
    t2ShiftRCl(c, ShiftShl, Ebx);
  } else {
    t2DoubleShiftCl(c, 0xAD, Ebx, Edx);
    t2ShiftRCl(c, in->op == T2Shr ? ShiftSar : ShiftShr, Edx);
  }
  t2TestClI(c, 32);
  t2Jcc(c, CcE, done);
  if (in->op == T2Shl) {
    t2MovRR(c, Edx, Ebx);
    t2MovRI(c, Ebx, 0);
  } else {
    t2MovRR(c, Ebx, Edx);
    if (in->op == T2Shr) t2ShiftRI(c, ShiftSar, Edx, 31);
    else t2MovRI(c, Edx, 0);
  }
  t2Bind(c, done);
  pairToDst(l, in, Ebx, Edx);
}

void longNegate(Lower* l, const T2Instr* in) {
  T2Loc aLo, aHi;
  halves(l, in->a, &aLo, &aHi);
  toGpr(l, Ebx, aLo);
  toGpr(l, Edx, aHi);
  t2NegR(&l->c, Ebx);
  t2AluRI(&l->c, AluAdc, Edx, 0);
  t2NegR(&l->c, Edx);
  pairToDst(l, in, Ebx, Edx);
}

// The jumps of a long compare: signed on the high words, unsigned on the low ones. For each
// condition: taken on the high words, decided against on them, taken on the low words.
struct LongCc {
  uint8_t high, notHigh, low;
};
const LongCc longCc[6] = {{0, 0, 0}, {0, 0, 0}, {CcL, CcG, CcB}, {CcG, CcL, CcAe}, {CcG, CcL, CcA}, {CcL, CcG, CcBe}};

void longBranch(Lower* l, const T2Instr* in, int32_t target) {
  T2Code* c = &l->c;
  T2Loc aLo, aHi, bLo, bHi;
  halves(l, in->a, &aLo, &aHi);
  halves(l, in->b, &bLo, &bHi);
  int32_t skip = t2NewLabel(c);
  if (in->cond == T2Eq || in->cond == T2Ne) {
    compareWords(l, aLo, bLo);
    t2Jcc(c, CcNe, in->cond == T2Eq ? skip : target);
    compareWords(l, aHi, bHi);
    t2Jcc(c, in->cond == T2Eq ? CcE : CcNe, target);
  } else {
    const LongCc& cc = longCc[in->cond];
    compareWords(l, aHi, bHi);
    t2Jcc(c, cc.high, target);
    t2Jcc(c, cc.notHigh, skip);
    compareWords(l, aLo, bLo);
    t2Jcc(c, cc.low, target);
  }
  t2Bind(c, skip);
}

void longCompare(Lower* l, const T2Instr* in) {
  T2Code* c = &l->c;
  T2Loc aLo, aHi, bLo, bHi;
  halves(l, in->a, &aLo, &aHi);
  halves(l, in->b, &bLo, &bHi);
  int32_t less = t2NewLabel(c), greater = t2NewLabel(c), done = t2NewLabel(c);
  compareWords(l, aHi, bHi);
  t2Jcc(c, CcL, less);
  t2Jcc(c, CcG, greater);
  compareWords(l, aLo, bLo);
  t2Jcc(c, CcB, less);
  t2Jcc(c, CcA, greater);
  t2MovRI(c, Ebx, 0);
  t2Jmp(c, done);
  t2Bind(c, less);
  t2MovRI(c, Ebx, -1);
  t2Jmp(c, done);
  t2Bind(c, greater);
  t2MovRI(c, Ebx, 1);
  t2Bind(c, done);
  fromGpr(l, dstOf(l, in), Ebx);
}

// The conversions to and from long; those with floats go through the support routines.
void longConvert(Lower* l, const T2Instr* in) {
  switch (in->aux) {
    case BcI2l:
      toGpr(l, Ebx, locOf(l, in->a));
      t2MovRR(&l->c, Edx, Ebx);
      t2ShiftRI(&l->c, ShiftSar, Edx, 31);
      pairToDst(l, in, Ebx, Edx);
      return;
    case BcL2i: {
      T2Loc lo, hi;
      halves(l, in->a, &lo, &hi);
      move(l, dstOf(l, in), lo, T2Int);
      return;
    }
    case BcL2f: callRoutine(l, in, (const void*)&j86L2f, 1); return;
    case BcL2d: callRoutine(l, in, (const void*)&j86L2d, 1); return;
    case BcF2l: callRoutine(l, in, (const void*)&j86F2l, 1); return;
    default: callRoutine(l, in, (const void*)&j86D2l, 1); return;
  }
}

bool isLongConversion(int32_t bytecode) {
  return bytecode == BcI2l || bytecode == BcL2i || bytecode == BcL2f || bytecode == BcL2d || bytecode == BcF2l ||
         bytecode == BcD2l;
}

// Long elements and fields: two words, or one 8-byte access through xmm7 for a volatile field.
void loadPair(Lower* l, const T2Instr* in, T2Mem m, bool atomic) {
  if (atomic) {
    t2SseRM(&l->c, SseLoad, true, T2Xmm7, m);
    m = t2Frame(T2FrameFpTemp);
    t2SseStore(&l->c, true, m, T2Xmm7);
  }
  t2MovRM(&l->c, Edx, plus4(m));
  t2MovRM(&l->c, Ebx, m);
  pairToDst(l, in, Ebx, Edx);
}

void storePair(Lower* l, T2Mem m, const T2Opnd& value, bool atomic) {
  T2Loc lo, hi;
  halves(l, value, &lo, &hi);
  T2Mem at = atomic ? t2Frame(T2FrameFpTemp) : m;
  storeWord(l, at, lo);
  storeWord(l, plus4(at), hi);
  if (!atomic) return;
  t2SseRM(&l->c, SseLoad, true, T2Xmm7, at);
  t2SseStore(&l->c, true, m, T2Xmm7);
}

T2Mem elementAddress(Lower* l, const T2Instr* in) {
  t2Lea(&l->c, Ebx, element(l, in));
  return t2At(Ebx, 0);
}

// The instructions on longs (and the float remainders, which the support routines compute).
bool lowerLong(Lower* l, const T2Instr* in) {
  if (in->kind != T2Long) {
    if (in->op == T2Rem && JITTier2IsXmm(in->kind)) {
      callRoutine(l, in, in->kind == T2Double ? (const void*)&j86Drem : (const void*)&j86Frem, 2);
      return true;
    }
    if (in->op == T2Convert && isLongConversion(in->aux)) {
      longConvert(l, in);
      return true;
    }
    return false;
  }
  switch (in->op) {
    case T2Arg: {
      T2Loc lo, hi;
      dstHalves(l, in, &lo, &hi);
      movePair(l, lo, hi, T2Loc{LocSlot, -1, in->aux, 0, 0}, T2Loc{LocSlot, -1, in->aux + 4, 0, 0});
      return true;
    }
    case T2Move: {
      T2Loc dLo, dHi, lo, hi;
      dstHalves(l, in, &dLo, &dHi);
      halves(l, in->a, &lo, &hi);
      movePair(l, dLo, dHi, lo, hi);
      return true;
    }
    case T2Add: case T2Sub: case T2And: case T2Or: case T2Xor: longBinary(l, in); return true;
    case T2Mul: longMultiply(l, in); return true;
    case T2Div: case T2Rem: longDivide(l, in); return true;
    case T2Shl: case T2Shr: case T2Ushr: longShift(l, in); return true;
    case T2Neg: longNegate(l, in); return true;
    case T2Convert: longConvert(l, in); return true;
    case T2Compare: longCompare(l, in); return true;
    case T2Branch: longBranch(l, in, in->aux); return true;
    case T2Return: {
      releaseMonitor(l);
      T2Loc lo, hi;
      halves(l, in->a, &lo, &hi);
      movePair(l, regLoc(Eax), regLoc(Edx), lo, hi);
      epilogue(l);
      return true;
    }
    case T2ArrayLoad: loadPair(l, in, elementAddress(l, in), false); return true;
    case T2ArrayStore: storePair(l, elementAddress(l, in), in->c, false); return true;
    case T2GetField: loadPair(l, in, objectBody(l, in, in->aux), in->cond); return true;
    case T2PutField: storePair(l, objectBody(l, in, in->aux), in->b, in->cond); break;
    case T2GetStatic: loadPair(l, in, absolute(in->aux), in->cond); return true;
    case T2PutStatic: storePair(l, absolute(in->aux), in->a, in->cond); break;
    default: return false;
  }
  if (in->cond) t2Mfence(&l->c);  // after a volatile store
  return true;
}

void lowerInstr(Lower* l, const T2Instr* in) {
  mapBytecode(l, in->bci);
  if (lowerLong(l, in)) return;
  T2Code* c = &l->c;
  switch (in->op) {
    case T2Arg: argument(l, in); return;
    case T2Move: move(l, dstOf(l, in), locOf(l, in->a), in->kind); return;
    case T2Add: case T2Sub: case T2Mul: case T2And: case T2Or: case T2Xor:
      if (in->kind == T2Int) intBinary(l, in);
      else floatBinary(l, in);
      return;
    case T2Div:
      if (in->kind == T2Int) intDivide(l, in);
      else floatBinary(l, in);
      return;
    case T2Rem: intDivide(l, in); return;
    case T2Shl: case T2Shr: case T2Ushr: intShift(l, in); return;
    case T2Neg: case T2Abs: negate(l, in); return;
    case T2Sqrt: {
      bool isDouble = in->kind == T2Double;
      T2Loc d = dstOf(l, in);
      int r = d.is == LocReg ? d.reg : T2Xmm7;
      sseWith(l, SseSqrt, isDouble, r, locOf(l, in->a));
      if (d.is != LocReg) fromXmm(l, d, r, isDouble);
      return;
    }
    case T2Convert: convert(l, in); return;
    case T2Compare: compare(l, in); return;
    case T2Branch:
      if (in->kind == T2Int) intBranch(l, in, in->aux);
      else floatBranch(l, in, in->aux);
      return;
    case T2Jump:
      if (in->aux != l->nextBlock) t2Jmp(c, in->aux);
      return;
    case T2Return: returnValue(l, in); return;
    case T2ArrayLength: {
      int h = nullChecked(l, in, locOf(l, in->a));
      t2MovRM(c, Ebx, t2At((int8_t)h, 4));
      t2ShiftRI(c, ShiftShr, Ebx, ArrayLengthShift);
      fromGpr(l, dstOf(l, in), Ebx);
      return;
    }
    case T2ArrayLoad: arrayLoad(l, in); return;
    case T2ArrayStore:
      if (in->aux == ArrayOfRefs) checkArrayStore(l, in);
      arrayStore(l, in);
      return;
    case T2New: case T2NewArray: case T2Throw: case T2CheckCast: case T2InstanceOf: supportOp(l, in); return;
    case T2Monitor:
      pushEnv(l);
      pushLoc(l, locOf(l, in->a));
      callSupport(l, in->aux ? (const void*)&JITSupport_monitorexit : (const void*)&JITSupport_monitorenter, 2);
      return;
    case T2Caught: move(l, dstOf(l, in), T2Loc{LocSlot, -1, l->caughtSlot, 0, 0}, T2Int); return;
    case T2GetField: fieldLoad(l, in, objectBody(l, in, in->aux)); return;
    case T2PutField: {
      T2Loc v = locOf(l, in->b);
      fieldStore(l, in, objectBody(l, in, in->aux), v);
      return;
    }
    case T2GetStatic: fieldLoad(l, in, absolute(in->aux)); return;
    case T2PutStatic: fieldStore(l, in, absolute(in->aux), locOf(l, in->a)); return;
    case T2Call: call(l, in); return;
    default: JIT_ASSERT(false);  // every op the builder makes is lowered above
  }
}

void prologue(Lower* l) {
  T2Code* c = &l->c;
  t2MovMR(c, t2At(Esp, -(l->f->frameBytes + T2StackProbeBytes)), Eax);
  t2PushR(c, Ebp);
  t2MovRR(c, Ebp, Esp);
  t2AluRI(c, AluSub, Esp, l->f->frameBytes);
  t2MovMR(c, t2Frame(T2FrameEnvSlot), Edi);
  if (!(l->mb->access & AccSynchronized)) return;
  // the receiver, or the class of a static method, locked before the body runs
  nameFrame(l);
  t2MovRM(c, Eax, t2Frame(8));
  t2MovMR(c, t2Frame(T2FrameMonitorSlot), Eax);
  t2PushR(c, Eax);
  t2MovRI(c, Eax, (int32_t)(uintptr_t)hostMonitorEnter);
  t2CallR(c, Eax);
  t2AluRI(c, AluAdd, Esp, 4);
}

// The unwinder enters a handler with esp at ebp - (12 + 4 × (max stack + local words)) and the
// exception at ebp - 12 - 4 × max stack, by the method record's counts. A method with handlers
// reckons with a larger max stack where its frame needs more room, so that the exception's word
// lies below its frame slots and the handler's esp is its own.
void frameForHandlers(Lower* l) {
  T2Function* f = l->f;
  uint32_t words = (uint32_t)(f->frameBytes - 12 + 3) / 4 + 1;
  if (words < l->mb->maxStack) words = l->mb->maxStack;
  if (words > 0xFFFE) JITTier2Decline(f, "frame too large for the unwinder's counts");
  l->frameStack = (uint16_t)words;
  l->caughtSlot = -(12 + 4 * (int32_t)words);
  f->frameBytes = 12 + 4 * ((int32_t)words + l->mb->localWords);
}

// The compiled exception table: each bytecode entry becomes the code ranges whose instructions
// lie in its range (the body's, and the stubs'), in the entries' order, so that the first entry
// that covers an instruction is still the first one found.
ExceptionEntry* exceptionTable(Lower* l, uint32_t* count) {
  const MethodBlock* mb = l->mb;
  ExceptionEntry* table = (ExceptionEntry*)JITWorkspaceAlloc(l->cx, sizeof(ExceptionEntry) * (l->mapCount * mb->exceptionCount + 1));
  uint32_t n = 0;
  for (uint32_t e = 0; e < mb->exceptionCount; e++) {
    const ExceptionEntry& x = mb->exceptionTable[e];
    uint32_t first = n;
    for (int32_t i = 0; i < l->mapCount; i++) {
      uint32_t start = l->map[i].codeOffset, bci = l->map[i].bytecodeOffset;
      uint32_t end = i + 1 < l->mapCount ? l->map[i + 1].codeOffset : (uint32_t)l->c.length;
      if ((int32_t)start < l->bodyStart || bci < x.start || bci >= x.end || start == end) continue;
      if (n > first && table[n - 1].end == start) {
        table[n - 1].end = end;
        continue;
      }
      table[n++] = ExceptionEntry{start, end, (uint32_t)l->c.labels[l->f->blockAt[x.handler]], 0, x.catchType, 0};
    }
  }
  *count = n;
  if (n == 0) return nullptr;
  ExceptionEntry* kept = (ExceptionEntry*)JITMustAlloc(l->cx, sizeof(ExceptionEntry) * n);
  memcpy(kept, table, sizeof(ExceptionEntry) * n);
  return kept;
}

// The code in memory that outlives the compilation, with its CodeInfo and bytecode map.
void place(Lower* l) {
  CompileContext* cx = l->cx;
  uint8_t* code = (uint8_t*)JITMustAlloc(cx, (uint32_t)l->c.length);
  memcpy(code, l->c.bytes, (size_t)l->c.length);
  BytecodeMapEntry* map = (BytecodeMapEntry*)JITMustAlloc(cx, sizeof(BytecodeMapEntry) * (l->mapCount + 1));
  memcpy(map, l->map, sizeof(BytecodeMapEntry) * l->mapCount);
  map[l->mapCount] = BytecodeMapEntry{BytecodeMapEnd, 0};
  CodeInfo* info = (CodeInfo*)JITMustAlloc(cx, sizeof(CodeInfo));
  memset(info, 0, sizeof *info);
  info->code = code;
  info->bytecodeMap = map;
  info->exceptionTable = exceptionTable(l, &info->exceptionCount);
  info->savedMaxStack = l->frameStack;
  info->savedLocalWords = l->mb->localWords;
  info->codeLength = (uint32_t)l->c.length;
  info->extent = (uint32_t)l->c.length;
  l->mb->codeInfo = info;
}

}  // namespace

void j86Tier2Lower(T2Function* f) {
  Lower l = {};
  l.f = f;
  l.cx = f->cx;
  l.mb = f->cx->method;
  t2CodeInit(&l.c, l.cx, f->blockCount);
  l.frameStack = l.mb->maxStack;
  if (l.mb->exceptionCount) frameForHandlers(&l);
  mapBytecode(&l, 0);
  prologue(&l);
  l.bodyStart = l.c.length;
  mapBytecode(&l, 0, true);  // the prologue lies in no handler's range
  for (int32_t k = 0; k < f->blockCount; k++) {
    t2Bind(&l.c, k);
    l.nextBlock = k + 1;
    for (T2Instr* in = f->blocks[k].first; in; in = in->next) lowerInstr(&l, in);
  }
  for (int32_t i = 0; i < l.stubCount; i++) emitStub(&l, l.stubs[i]);
  // The return address of the last stub's call must still lie inside the code, where the code map
  // and the bytecode map find the method and the instruction.
  t2Byte(&l.c, 0xCC);
  t2ResolveLabels(&l.c);
  place(&l);
}
