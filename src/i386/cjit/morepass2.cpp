// The lowerings of the bytecodes that only move values between the operand stack, the local
// variables and constants: most of them edit the code-generation stack and emit nothing. Also the
// stores to locals, iinc, ineg, the int-long conversions, arraylength, the null checks of two
// quick forms and the branch-free boolean idiom.
#include "JITopcodes.h"
#include "JITresolve.h"
#include "fp.h"
#include "regs.h"

uint32_t j86LocalIndexOperand(CodeGenState* st) {
  const uint8_t* operand = st->bytecode + st->curPc + 1;
  if (!st->wideFlag) return operand[0];
  st->wideFlag = 0;
  return JITReadU16(operand);
}

// ---- constants

uint32_t j86ResolveInfallibly(CompileContext* cx, int index) {
  if (!resolveCarefully(cx, index)) JITFatal("resolveCarefully() failed when called from j86ResolveInfallibly()");
  return JITClassOf(cx->classHandle)->constantPool[index];
}

void j86PushConstant(CodeGenState* st, uint32_t index) {
  CompileContext* cx = st->context;
  if (resolveCarefully(cx, (int)index)) {
    cgsPush(st, j86ConstOpnd(st, (int32_t)j86ResolveInfallibly(cx, (int)index)));
    return;
  }
  // A string the host cannot make now is left to the interpreter, which makes it when it runs.
  if (JITConstantTag(JITClassOf(cx->classHandle)->constantPool, (int)index) != ConstClass)
    JITCompileFailed(cx, "Constant cannot be resolved at compile time\n");
  // A class literal whose class is not loaded, initialised and accessible yet: its patch block
  // resolves it where the bytecode runs and writes the class handle, which is the Class object.
  j86NewPatchBlock(st, PatchClassBlockNoCheck, index);
  j86Evaluate(st, cgsPush(st, j86ConstOpnd(st, 0)));
}

void j86PushWords(CodeGenState* st, int32_t low, int32_t high) {
  cgsPush(st, j86ConstOpnd(st, low));
  cgsPush(st, j86ConstOpnd(st, high));
}

void j86PushLdc2(CodeGenState* st) {
  uint32_t index = JITReadU16(st->bytecode + st->curPc + 1);
  uint32_t* cp = JITClassOf(st->context->classHandle)->constantPool;
  // A long or double keeps its low word at the index and its high word after it.
  int tag = JITConstantTag(cp, (int)index);
  JIT_ASSERT(tag == ConstLong || tag == ConstDouble);
  j86PushWords(st, (int32_t)cp[index], (int32_t)cp[index + 1]);
}

// ---- locals

// Whether the instruction at pc writes local 0: a store with index 0, or iinc of local 0.
static bool writesLocalZero(const uint8_t* code, uint32_t pc) {
  uint8_t op = code[pc];
  if (op >= BcIstore0 && op <= BcAstore3) return (op - BcIstore0) % 4 == 0;  // four forms per type
  bool wide = op == BcWide;
  if (wide) op = code[pc + 1];
  if (!((op >= BcIstore && op <= BcAstore) || op == BcIinc)) return false;
  return wide ? JITReadU16(code + pc + 2) == 0 : code[pc + 1] == 0;
}

bool j86LocalZeroNeverWritten(const uint8_t* code, uint32_t length) {
  for (uint32_t pc = 0; pc < length;) {
    int span = JITInstructionSpan(code, pc);
    if (span <= 0 || writesLocalZero(code, pc)) return false;
    pc += (uint32_t)span;
  }
  return true;
}

void j86LoadLocal(CodeGenState* st, int words, uint32_t v) {
  j86PushLocal(st, localSlot(st, v), 0);
  if (words == 2) j86PushLocal(st, localSlot(st, v + 1), 0);
}

// Stores the popped value e while the entry below it, already popped too, keeps its registers.
static RegMask storeKeeping(CodeGenState* st, Opnd* e, const Opnd* kept, uint32_t v, const char* comment) {
  uint32_t lockedBefore = st->locked;
  st->locked |= j86Mentions(st, kept);
  RegMask r = j86StoreToSlot(st, e, localSlot(st, v), 0, comment);
  st->locked = lockedBefore;
  return r;
}

static void storeLong(CodeGenState* st, uint32_t v) {
  // High word first, each while still on the cgs, so lazy reads below it are evaluated.
  RegMask r = j86StoreToSlot(st, cgsTop(st), localSlot(st, v + 1), 0, "2nd half of a long");
  regCacheLocal(st, r, v + 1);
  cgsPop(st);
  r = j86StoreToSlot(st, cgsTop(st), localSlot(st, v), 0, "1st half of a long");
  regCacheLocal(st, r, v);
  cgsPop(st);
}

static void storeDouble(CodeGenState* st, uint32_t v) {
  JIT_ASSERT(st->cgsDepth >= 2);
  bool held = cgsTop(st)->kind == OpndStDouble;
  JIT_ASSERT(held == (cgsTop(st, 1)->kind == OpndStDouble));
  // One 8-byte store needs the two words of the local to be adjacent; otherwise the double goes
  // through its homes and is copied word by word.
  if (held && localSlot(st, v + 1) != localSlot(st, v) + 4) {
    j86SpillRange(st, st->cgsDepth - 2, st->cgsDepth, nullptr);
    held = false;
  }
  Opnd h = cgsPop(st);
  Opnd l = cgsPop(st);
  storeKeeping(st, &l, &h, v, nullptr);
  if (!held) storeKeeping(st, &h, &l, v + 1, "2nd half of dbl");
  // The slots now hold a double: no register stands for either word.
  regCacheLocal(st, 0, v);
  regCacheLocal(st, 0, v + 1);
}

void j86StoreLocal(CodeGenState* st, uint8_t type, uint32_t v) {
  switch (type) {
    case TypeI:
    case TypeA: {
      Opnd e = cgsPop(st);
      // The register that held the value now also stands for the local.
      regCacheLocal(st, j86StoreToSlot(st, &e, localSlot(st, v), 0, nullptr), v);
      return;
    }
    case TypeJ: storeLong(st, v); return;
    case TypeF: {
      Opnd e = cgsPop(st);
      j86StoreToSlot(st, &e, localSlot(st, v), 0, nullptr);
      regCacheLocal(st, 0, v);
      return;
    }
    case TypeD: storeDouble(st, v); return;
    default: JIT_ASSERT(false);
  }
}

void j86Iinc(CodeGenState* st) {
  const uint8_t* operand = st->bytecode + st->curPc + 1;
  uint32_t v;
  int32_t c;
  if (st->wideFlag) {
    v = JITReadU16(operand);
    c = JITReadS16(operand + 2);
    st->wideFlag = 0;
  } else {
    v = operand[0];
    c = (int8_t)operand[1];
  }
  int32_t offset = localSlot(st, v);
  j86EvaluateSlotRefs(st, offset);  // lazy reads of the old value keep it
  Opnd slot = ebpSlot(offset);
  if (c == 1) {
    j86Emit(st->context, OpIncl, &slot, nullptr, "iinc");
  } else {
    Opnd amount = j86ConstOpnd(st, c);
    j86Emit(st->context, OpAddl, &amount, &slot, "bump");
  }
  regCacheLocal(st, 0, v);
}

// ---- stack operations

// Pops words; a value the x87 stack holds is freed with it, so that the x87 stack never holds a
// value no entry names.
void j86PopWords(CodeGenState* st, int words) {
  for (int i = 0; i < words; i++) {
    Opnd e = cgsPop(st);
    if (e.kind == OpndStFloat) {
      j86DiscardFpTop(st);
    } else if (e.kind == OpndStDouble) {
      JIT_ASSERT(i + 1 < words && cgsTop(st)->kind == OpndStDouble);  // both words go together
      cgsPop(st);
      i++;
      j86DiscardFpTop(st);
    }
  }
}

// Whether o reads one of the operand-stack homes.
static bool readsAHome(CodeGenState* st, const Opnd* o) {
  int32_t lowest = homeSlot(st, 0).value;
  return o->kind == OpndBased && o->base == RegEbp && o->value >= lowest &&
         o->value < lowest + 4 * st->context->method->maxStack;
}

void j86Swap(CodeGenState* st) {
  Opnd* a = cgsTop(st, 1);
  Opnd* b = cgsTop(st);
  // A word that reads its own home would read the other one's after the exchange, where a spill
  // of the entry now at that position would overwrite it: such words are loaded first.
  if (readsAHome(st, a)) j86Evaluate(st, a);
  if (readsAHome(st, b)) j86Evaluate(st, b);
  // Two x87 values change places on the x87 stack too, which keeps its order that of the cgs.
  if (a->kind == OpndStFloat && b->kind == OpndStFloat) {
    Opnd st1 = j86StOpnd(OpndStFloat, 1);
    j86Emit(st->context, OpFxch, &st1, nullptr, nullptr);
  }
  Opnd t = *a;
  *a = *b;
  *b = t;
}

void j86Wide(CodeGenState* st) {
  // The widened instruction was part of "wide" for pass 1; it is walked in the same block.
  PcInfo* info = st->context->pcInfo;
  info[st->curPc + 1] = info[st->curPc];
  st->wideFlag = 1;
  st->nextPc = st->curPc + 1;
}

// ---- integer conversions and negation

void j86Ineg(CodeGenState* st) {
  Opnd* e = cgsTop(st);
  j86Evaluate(st, e);
  j86Emit(st->context, OpNegl, e, nullptr, nullptr);
}

void j86I2l(CodeGenState* st) {
  Opnd* low = cgsTop(st);
  j86Evaluate(st, low);
  st->locked |= low->base;
  Opnd high = j86RegOpnd(j86GetRegFor(st, RegAny, 0, low));
  Opnd sign = j86ConstOpnd(st, 31);
  j86Emit(st->context, OpMovl, low, &high, "soon-to-be most");
  j86Emit(st->context, OpSarl, &sign, &high, "most");
  cgsPush(st, high);
}

void j86L2i(CodeGenState* st) { cgsPop(st); }

void j86ArrayLength(CodeGenState* st) {
  Opnd* e = cgsTop(st);
  j86Evaluate(st, e);
  // The handle's second word holds the length above the 5 bits of the element type; a null
  // handle faults on the load, which becomes a NullPointerException.
  Opnd lengthWord = j86BasedOpnd(st, e->base, 4), shift = j86ConstOpnd(st, ArrayLengthShift);
  j86Emit(st->context, OpMovl, &lengthWord, e, "arr len wd");
  j86Emit(st->context, OpSarl, &shift, e, "arr len");
}

// The null check of a call that is not made: a load through the receiver n words below the top,
// which faults on a null handle; then the n words are dropped.
void j86DummyLoad(CodeGenState* st, int n) {
  JIT_ASSERT(n >= 1 && st->cgsDepth >= n);
  Opnd* receiver = cgsTop(st, n - 1);
  j86Evaluate(st, receiver);
  Opnd body = j86BasedOpnd(st, receiver->base, 0);
  j86Emit(st->context, OpMovl, &body, receiver, "dummy load");
  j86PopWords(st, n);
}

// ---- narrow loads and the boolean idiom

void j86ShortLoad(CodeGenState* st, uint8_t op) {
  Opnd element = cgsPop(st);
  Opnd r = j86RegOpnd(j86GetReg(st, RegAny, 0));
  j86Emit(st->context, op, &element, &r, "short load");
  cgsPush(st, r);
}

bool j86IsBooleanNot(const uint8_t* code, uint32_t offset, const PcInfo* info) {
  // The branch is checked first: its target, and so the whole idiom, lies inside the code.
  const uint8_t* c = code + offset;
  return c[0] == BcIfeq && JITReadS16(c + 1) == 7 && c[3] == BcIconst0 && c[4] == BcGoto &&
         JITReadS16(c + 5) == 4 && c[7] == BcIconst1 && !(info[offset + 3].flags & PcJoin) &&
         !(info[offset + 7].flags & PcJoin) && !(info[offset + 4].flags & PcRecorded);
}

void j86BooleanNot(CodeGenState* st) {
  CompileContext* cx = st->context;
  j86SkipBytecodes(4, st, 0);
  // Nothing else enters after the idiom: the result may stay in a register there.
  if (st->curPc < st->codeLength && !(cx->pcInfo[st->curPc].flags & PcJoin))
    cx->pcInfo[st->curPc].flags &= ~PcRecorded;
  Opnd* e = cgsTop(st);
  if (e->kind == OpndConst) {
    e->value = e->value == 0 ? 1 : 0;
    return;
  }
  Opnd eax = j86RegOpnd(RegEax);
  if (!(e->kind == OpndReg && e->base == RegEax)) {
    j86GetReg(st, RegEax, RegEax);
    j86Emit(cx, OpMovl, e, &eax, nullptr);
  }
  Opnd zero = j86ConstOpnd(st, 0), one = j86ConstOpnd(st, 1);
  j86Emit(cx, OpSubl, &one, &eax, nullptr);  // borrows exactly when eax was 0
  j86Emit(cx, OpMovl, &zero, &eax, nullptr);
  j86Emit(cx, OpAdcl, &zero, &eax, nullptr);
  *e = eax;
}
