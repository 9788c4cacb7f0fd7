// Long and floating-point lowerings of pass 2: lneg, the long shifts, lmul and lcmp; the
// conversions between int, long, float and double; fneg, dneg, frem and drem. What the processor
// cannot do in a few instructions goes to the arithmetic routines, which give the Java results for
// NaN, infinities and values out of range; every such call pushes its arguments itself, spills
// the rest of the cgs with j86PushArgs and leaves its result as the calling convention does.
#include "pass2longfp.h"

#include "JITopcodes.h"
#include "fp.h"
#include "pass2lower.h"
#include "regs.h"
#include "supportarith.h"

static Opnd espOpnd() { return j86RegOpnd(RegEsp); }

static void callRoutine(CodeGenState* st, const void* routine, const char* comment) {
  Opnd address = j86ConstOpnd(st, (int32_t)(uintptr_t)routine);
  j86Emit(st->context, OpCall, &address, nullptr, comment);
}

static void popArgBytes(CodeGenState* st, int32_t bytes, const char* comment) {
  Opnd size = j86ConstOpnd(st, bytes), esp = espOpnd();
  j86Emit(st->context, OpAddl, &size, &esp, comment);
}

static void pushWord(CodeGenState* st, const Opnd* o, const char* comment) {
  j86Emit(st->context, OpPushl, o, nullptr, comment);
}

// Pushes the two top entries, a long or a double in words, as one argument: high word first.
static void pushTopPair(CodeGenState* st, const char* comment) {
  Opnd high = cgsPop(st);
  Opnd low = cgsPop(st);
  pushWord(st, &high, comment);
  pushWord(st, &low, comment);
}

// The result of a routine that leaves a float or double in st(0).
static void pushX87Result(CodeGenState* st, bool isDouble) {
  Opnd held = j86StOpnd(isDouble ? OpndStDouble : OpndStFloat, 0);
  cgsPush(st, held);
  if (isDouble) cgsPush(st, held);
  st->fpHeight++;
}

// The result of a routine in eax, or edx:eax for a long.
static void pushIntegerResult(CodeGenState* st, bool isLong) {
  cgsPush(st, j86RegOpnd(RegEax));
  if (isLong) cgsPush(st, j86RegOpnd(RegEdx));
}

// Loads a memory operand onto the x87 stack as the new top entry (two for a double).
static void loadX87(CodeGenState* st, uint8_t loadOp, const Opnd* m, bool isDouble) {
  if (st->fpHeight == X87Depth) j86SpillFpStack(st);
  j86Emit(st->context, loadOp, m, nullptr, nullptr);
  pushX87Result(st, isDouble);
}

void j86CallSupportLong(CodeGenState* st, const void* routine) {
  JIT_ASSERT(st->cgsDepth >= 2);
  j86CallExitSetup(st, nullptr);
  pushTopPair(st, "for sup rtn");
  j86PushArgs(st, 0);
  callRoutine(st, routine, "sup rtn (long)");
  popArgBytes(st, 8, "pop args");
}

void j86CallSupportLongLong(CodeGenState* st, const void* routine) {
  JIT_ASSERT(st->cgsDepth >= 4);
  j86CallExitSetup(st, nullptr);
  pushTopPair(st, "for sup rtn");  // b
  pushTopPair(st, "for sup rtn");  // a, at the lowest address
  j86PushArgs(st, 0);
  callRoutine(st, routine, "sup rtn (long, long)");
}

// ---- long negation, multiplication and shifts

void j86LongNegate(CodeGenState* st) {
  CompileContext* cx = st->context;
  Opnd* low = cgsTop(st, 1);
  Opnd* high = cgsTop(st);
  j86Evaluate(st, low);
  st->locked |= low->base;
  j86Evaluate(st, high);
  Opnd zero = j86ConstOpnd(st, 0);
  j86Emit(cx, OpNotl, high, nullptr, "invert high");
  j86Emit(cx, OpNegl, low, nullptr, "negate low");  // carry set unless the low word was 0
  j86Emit(cx, OpCmc, nullptr, nullptr, "compl carry");
  j86Emit(cx, OpAdcl, &zero, high, nullptr);  // + 1 into the high word exactly when low was 0
}

void j86LongMultiply(CodeGenState* st) {
  j86CallSupportLongLong(st, (const void*)j86Lmul);
  popArgBytes(st, 16, "pop mul's args");
  pushIntegerResult(st, true);
}

void j86LongShift(CodeGenState* st, Opnd* first, Opnd* second, Opnd* count, uint8_t doubleShiftOp,
                  uint8_t shiftOp, uint8_t fillOp, const Opnd* fillSource) {
  CompileContext* cx = st->context;
  JIT_ASSERT(st->cgsDepth >= 3);
  bool constant = count->kind == OpndConst;
  if (!constant && !(count->kind == OpndReg && count->base == RegEcx)) {
    Opnd ecx = j86RegOpnd(j86GetRegFor(st, RegEcx, RegEcx, count));
    j86Emit(cx, OpMovl, count, &ecx, "long shiftcount");
    *count = ecx;
  }
  if (!constant) st->locked |= RegEcx;
  j86Evaluate(st, first);
  st->locked |= first->base;
  j86Evaluate(st, second);
  st->locked |= second->base;
  // A count of 32 or more moves the first word into the second and fills the first; the rest of
  // the count (the processor takes 32-bit shift counts modulo 32) then shifts as usual.
  auto moveAndFill = [&] {
    j86Emit(cx, OpMovl, first, second, nullptr);
    j86Emit(cx, fillOp, fillSource, first, nullptr);
  };
  auto shiftBy = [&](const Opnd* n) {
    j86EmitDoubleShift(cx, doubleShiftOp, n, first, second);
    j86Emit(cx, shiftOp, n, first, nullptr);
  };
  if (!constant) {
    Opnd ecx = *count, mask = j86ConstOpnd(st, 63), words = j86ConstOpnd(st, 32);
    Opnd small = j86TagOpnd(j86NewTag(st));
    j86Emit(cx, OpAndl, &mask, &ecx, nullptr);
    j86Emit(cx, OpCmpl, &words, &ecx, nullptr);
    j86Emit(cx, OpJb, &small, nullptr, nullptr);
    moveAndFill();
    j86Emit(cx, OpTag, &small, nullptr, nullptr);
    shiftBy(&ecx);
  } else {
    int32_t n = count->value & 63;
    if (n >= 32) {
      moveAndFill();
      if (n != 32) {
        // The first word is all fill now: shifting it as well changes nothing.
        Opnd rest = j86ConstOpnd(st, n - 32);
        j86EmitDoubleShift(cx, doubleShiftOp, &rest, first, second);
      }
    } else if (n > 0) {
      Opnd by = j86ConstOpnd(st, n);
      shiftBy(&by);
    }
  }
  cgsPop(st);
}

// ---- lcmp

// The conditional branch at q, when lcmp and it can be compiled as one.
static bool fusibleBranchAt(CodeGenState* st, uint32_t q) {
  if (q == 0) return false;
  const PcInfo* info = st->context->pcInfo;
  uint8_t op = st->bytecode[q];
  // A branch that starts a block may be reached with another value to test.
  return op >= BcIfeq && op <= BcIfle && !(info[q].flags & PcRecorded) &&
         !j86IsBooleanNot(st->bytecode, q, info);
}

// The difference's words L and H are popped, the flags are those of the 64-bit subtraction.
static void fusedLongBranch(CodeGenState* st, uint32_t q, Opnd low, Opnd high) {
  CompileContext* cx = st->context;
  uint8_t branch = st->bytecode[q];
  Opnd target = j86TagOpnd(j86TagForOffset(st, q + JITReadS16(st->bytecode + q + 1)));
  j86SkipBytecodes(2, st, 0);
  st->locked |= low.base | high.base;  // the spill below must leave them (and the flags) alone
  j86SpillRange(st, 0, st->cgsDepth, JumpFlushComment);
  auto jump = [&](uint8_t op, const Opnd* to) { j86Emit(cx, op, to, nullptr, nullptr); };
  auto orWords = [&](const char* comment) { j86Emit(cx, OpOrl, &low, &high, comment); };
  switch (branch) {
    case BcIfeq: orWords("check for zero result"); jump(OpJe, &target); return;
    case BcIfne: orWords("check for zero result"); jump(OpJne, &target); return;
    case BcIflt: jump(OpJl, &target); return;
    case BcIfge: jump(OpJge, &target); return;
    case BcIfgt: {
      Opnd notGreater = j86TagOpnd(j86NewTag(st));
      jump(OpJl, &notGreater);
      orWords(nullptr);
      jump(OpJne, &target);
      j86Emit(cx, OpTag, &notGreater, nullptr, nullptr);
      return;
    }
    default:
      JIT_ASSERT(branch == BcIfle);
      jump(OpJl, &target);
      orWords(nullptr);
      jump(OpJe, &target);
  }
}

// -1, 0 or 1 in the low word's register from the flags of the 64-bit subtraction.
static void longCompareResult(CodeGenState* st, Opnd* low) {
  CompileContext* cx = st->context;
  JIT_ASSERT(low->kind == OpndReg);  // j86LongBinop leaves the difference in registers
  Opnd done = j86TagOpnd(j86NewTag(st)), unequalHigh = j86TagOpnd(j86NewTag(st));
  Opnd zero = j86ConstOpnd(st, 0), one = j86ConstOpnd(st, 1), minusOne = j86ConstOpnd(st, -1);
  j86Emit(cx, OpJne, &unequalHigh, nullptr, "if high non-zero");
  // A zero high word with a signed overflow: the longs lie more than the long range apart, the
  // first below the second.
  j86Emit(cx, OpJl, &unequalHigh, nullptr, nullptr);
  j86Emit(cx, OpSubl, &one, low, nullptr);  // borrows exactly when the low word is 0
  j86Emit(cx, OpMovl, &one, low, nullptr);
  j86Emit(cx, OpSbbl, &zero, low, nullptr);
  j86Emit(cx, OpJmp, &done, nullptr, nullptr);
  j86Emit(cx, OpTag, &unequalHigh, nullptr, nullptr);
  j86Emit(cx, OpMovl, &one, low, nullptr);  // moves leave the flags alone
  j86Emit(cx, OpJge, &done, nullptr, nullptr);
  j86Emit(cx, OpMovl, &minusOne, low, nullptr);
  j86Emit(cx, OpTag, &done, nullptr, nullptr);
}

void j86LongCompare(CodeGenState* st) {
  j86LongBinop(st, OpSubl, OpSbbl);
  uint32_t q = j86PeekBytecode(1, st, 0);
  if (fusibleBranchAt(st, q)) {
    Opnd high = cgsPop(st);
    Opnd low = cgsPop(st);
    fusedLongBranch(st, q, low, high);
    return;
  }
  cgsPop(st);
  longCompareResult(st, cgsTop(st));
}

// ---- conversions

void j86IntToFloating(CodeGenState* st, bool isDouble) {
  Opnd e = cgsPop(st);
  // fildl reads memory only.
  if (e.kind == OpndReg || e.kind == OpndConst)
    j86StoreToSlot(st, &e, homeSlot(st, st->cgsDepth).value, 0, nullptr);
  loadX87(st, OpFildl, &e, isDouble);
}

void j86LongToFloating(CodeGenState* st, bool isDouble) {
  j86CallSupportLong(st, isDouble ? (const void*)j86L2d : (const void*)j86L2f);
  pushX87Result(st, isDouble);
}

// A float argument; a float on the x87 stack is first stored to its home.
static void pushFloatArg(CodeGenState* st, const char* comment) {
  Opnd e = cgsTop(st)->kind == OpndStFloat ? j86PopFloat(st) : cgsPop(st);
  pushWord(st, &e, comment);
}

// A double argument, high word first; a double on the x87 stack is first stored to its homes.
static void pushDoubleArg(CodeGenState* st, const char* comment) {
  JIT_ASSERT(st->cgsDepth >= 2);
  bool held = cgsTop(st)->kind == OpndStDouble;
  JIT_ASSERT(held == (cgsTop(st, 1)->kind == OpndStDouble));  // both halves or neither
  if (!held) {
    pushTopPair(st, comment);
    return;
  }
  Opnd low = j86PopDouble(st);
  Opnd high = ebpSlot(low.value + 4);
  pushWord(st, &high, comment);
  pushWord(st, &low, comment);
}

struct IntegerConversion {
  const void* routine;
  const char* name;   // the call's comment
  const char* forArg; // the argument pushes'
};

static const IntegerConversion fromFloat[2] = {
    {(const void*)j86F2i, "j86F2i", "for j86F2i"},
    {(const void*)j86F2l, "j86F2l", "for j86F2l"},
};
static const IntegerConversion fromDouble[2] = {
    {(const void*)j86D2i, "j86D2i", "for j86D2i"},
    {(const void*)j86D2l, "j86D2l", "for j86D2l"},
};

void j86FloatToInteger(CodeGenState* st, bool isLong) {
  const IntegerConversion& c = fromFloat[isLong];
  Opnd e = j86PopFloat(st);
  j86CallExitSetup(st, nullptr);
  pushWord(st, &e, c.forArg);
  j86PushArgs(st, 0);
  callRoutine(st, c.routine, c.name);
  popArgBytes(st, 4, "pop arg");
  pushIntegerResult(st, isLong);
}

void j86DoubleToInteger(CodeGenState* st, bool isLong) {
  const IntegerConversion& c = fromDouble[isLong];
  j86CallExitSetup(st, nullptr);
  pushDoubleArg(st, c.forArg);
  j86PushArgs(st, 0);
  callRoutine(st, c.routine, c.name);
  popArgBytes(st, 8, "pop args");
  pushIntegerResult(st, isLong);
}

void j86FloatToDouble(CodeGenState* st) {
  JIT_ASSERT(st->cgsDepth >= 1);
  Opnd m;
  if (cgsTop(st)->kind == OpndStFloat) {
    m = j86PopFloat(st);  // rounded to float first
  } else {
    if (!isMemoryOpnd(cgsTop(st)))
      j86StoreToSlot(st, cgsTop(st), homeSlot(st, st->cgsDepth - 1).value, 0, "make flt loadable");
    m = cgsPop(st);
  }
  loadX87(st, OpFlds, &m, true);  // every float is exact as a double
}

void j86DoubleToFloat(CodeGenState* st) {
  JIT_ASSERT(st->cgsDepth >= 2);
  JIT_ASSERT((cgsTop(st)->kind == OpndStDouble) == (cgsTop(st, 1)->kind == OpndStDouble));
  Opnd m = j86PopDouble(st);  // rounded to double first
  loadX87(st, OpFldl, &m, false);
  // The 32-bit store rounds the double to float once.
  Opnd f = j86PopFloat(st);
  cgsPush(st, f);
}

// ---- negation and remainder

void j86FpNegate(CodeGenState* st, bool isDouble) {
  uint8_t held = isDouble ? OpndStDouble : OpndStFloat;
  if (cgsTop(st)->kind != held) {
    JIT_ASSERT(!isDouble || st->cgsDepth >= 2);
    Opnd m = isDouble ? j86PopDouble(st) : j86PopFloat(st);
    loadX87(st, isDouble ? OpFldl : OpFlds, &m, isDouble);
  }
  j86Emit(st->context, OpFchs, nullptr, nullptr, nullptr);
}

void j86FpRemainder(CodeGenState* st, bool isDouble) {
  JIT_ASSERT(st->cgsDepth >= (isDouble ? 4 : 2));
  j86CallExitSetup(st, nullptr);
  // b first, then a, which ends up at the lowest address.
  for (int k = 0; k < 2; k++) {
    if (isDouble) pushDoubleArg(st, nullptr);
    else pushFloatArg(st, nullptr);
  }
  j86PushArgs(st, 0);
  if (isDouble) {
    callRoutine(st, (const void*)j86Drem, "j86Drem");
    popArgBytes(st, 16, "pop args");
  } else {
    callRoutine(st, (const void*)j86Frem, "j86Frem");
    popArgBytes(st, 8, "pop args");
  }
  pushX87Result(st, isDouble);
}
