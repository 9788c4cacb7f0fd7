// The lowerings of long and floating-point operations that are not word-by-word integer arithmetic:
// lneg, the long shifts, lmul and lcmp; float and double arithmetic, comparisons, negation,
// remainder, absolute value and square root on the x87 stack; the conversions between int, long,
// float and double. Operands always enter the x87 stack from memory, so every float and double is
// rounded to its own precision (double products and quotients through a scaling that keeps the
// x87's wider exponent out of their rounding). What the processor cannot do in a few instructions goes to the
// arithmetic routines, which give the Java results for NaN, infinities and values out of range.
#include "JITopcodes.h"
#include "codegen.h"
#include "lower.h"
#include "supportarith.h"

// ---- calls of arithmetic routines

// Pushes the two top entries, a long or a double in words, as one argument: high word first.
static void pushTopPair(CodeGenState* st, const char* comment) {
  Opnd high = cgsPop(st);
  Opnd low = cgsPop(st);
  j86PushWord(st, &high, comment);
  j86PushWord(st, &low, comment);
}

void j86CallSupportLong(CodeGenState* st, const void* routine) {
  JIT_ASSERT(st->cgsDepth >= 2);
  j86CallExitSetup(st, nullptr);
  pushTopPair(st, "for sup rtn");
  j86PushArgs(st, 0);
  j86CallSupport(st, routine, "sup rtn (long)");
  j86PopArgBytes(st, 8, "pop args");
}

void j86CallSupportLongLong(CodeGenState* st, const void* routine) {
  JIT_ASSERT(st->cgsDepth >= 4);
  j86CallExitSetup(st, nullptr);
  pushTopPair(st, "for sup rtn");  // b
  pushTopPair(st, "for sup rtn");  // a, at the lowest address
  j86PushArgs(st, 0);
  j86CallSupport(st, routine, "sup rtn (long, long)");
}

// ---- long negation, multiplication and shifts

void j86LongNegate(CodeGenState* st, int32_t, int32_t) {
  Opnd* low = cgsTop(st, 1);
  Opnd* high = cgsTop(st);
  j86Evaluate(st, low);
  j86PinForInstruction(st, low->base);
  j86Evaluate(st, high);
  Opnd zero = j86ConstOpnd(st, 0);
  j86Emit(st, OpNotl, high, nullptr, "invert high");
  j86Emit(st, OpNegl, low, nullptr, "negate low");  // carry set unless the low word was 0
  j86Emit(st, OpCmc, nullptr, nullptr, "compl carry");
  j86Emit(st, OpAdcl, &zero, high, nullptr);  // + 1 into the high word exactly when low was 0
}

void j86LongMultiply(CodeGenState* st, int32_t, int32_t) {
  j86CallSupportLongLong(st, (const void*)j86Lmul);
  j86PopArgBytes(st, 16, "pop mul's args");
  j86PushIntegerResult(st, true);
}

// lshl shifts the low word into the high one, the others the high into the low.
void j86LowerLongShift(CodeGenState* st, int32_t bytecode, int32_t) {
  Opnd* low = cgsTop(st, 2);
  Opnd* high = cgsTop(st, 1);
  Opnd* count = cgsTop(st);
  Opnd sign = j86ConstOpnd(st, 31);
  if (bytecode == BcLshl) j86LongShift(st, low, high, count, OpShldl, OpShll, OpSubl, low);
  else if (bytecode == BcLshr) j86LongShift(st, high, low, count, OpShrdl, OpSarl, OpSarl, &sign);
  else j86LongShift(st, high, low, count, OpShrdl, OpShrl, OpSubl, high);
}

void j86LongShift(CodeGenState* st, Opnd* first, Opnd* second, Opnd* count, uint8_t doubleShiftOp,
                  uint8_t shiftOp, uint8_t fillOp, const Opnd* fillSource) {
  CompileContext* cx = st->context;
  JIT_ASSERT(st->cgsDepth >= 3);
  bool constant = count->kind == OpndConst;
  if (!constant && !(count->kind == OpndReg && count->base == RegEcx)) {
    Opnd ecx = j86RegOpnd(j86GetRegFor(st, RegEcx, RegEcx, count));
    j86Emit(st, OpMovl, count, &ecx, "long shiftcount");
    *count = ecx;
  }
  if (!constant) j86PinForInstruction(st, RegEcx);
  j86Evaluate(st, first);
  j86PinForInstruction(st, first->base);
  j86Evaluate(st, second);
  j86PinForInstruction(st, second->base);
  // A count of 32 or more moves the first word into the second and fills the first; the rest of
  // the count (the processor takes 32-bit shift counts modulo 32) then shifts as usual.
  auto moveAndFill = [&] {
    j86Emit(st, OpMovl, first, second, nullptr);
    j86Emit(st, fillOp, fillSource, first, nullptr);
  };
  auto shiftBy = [&](const Opnd* n) {
    j86EmitDoubleShift(cx, doubleShiftOp, n, first, second);
    j86Emit(st, shiftOp, n, first, nullptr);
  };
  if (!constant) {
    Opnd ecx = *count, mask = j86ConstOpnd(st, 63), words = j86ConstOpnd(st, 32);
    Opnd small = j86TagOpnd(j86NewTag(st));
    j86Emit(st, OpAndl, &mask, &ecx, nullptr);
    j86Emit(st, OpCmpl, &words, &ecx, nullptr);
    j86Emit(st, OpJb, &small, nullptr, nullptr);
    moveAndFill();
    j86Emit(st, OpTag, &small, nullptr, nullptr);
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
  uint8_t branch = st->bytecode[q];
  Opnd target = j86TagOpnd(j86TagForOffset(st, q + JITReadS16(st->bytecode + q + 1)));
  j86SkipBytecodes(2, st, 0);
  j86PinForInstruction(st, low.base | high.base);  // the spill below must leave them (and the flags) alone
  j86SpillRange(st, 0, st->cgsDepth, JumpFlushComment);
  auto jump = [&](uint8_t op, const Opnd* to) { j86Emit(st, op, to, nullptr, nullptr); };
  auto orWords = [&](const char* comment) { j86Emit(st, OpOrl, &low, &high, comment); };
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
      j86Emit(st, OpTag, &notGreater, nullptr, nullptr);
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
  JIT_ASSERT(low->kind == OpndReg);  // j86LongBinop leaves the difference in registers
  Opnd done = j86TagOpnd(j86NewTag(st)), unequalHigh = j86TagOpnd(j86NewTag(st));
  Opnd zero = j86ConstOpnd(st, 0), one = j86ConstOpnd(st, 1), minusOne = j86ConstOpnd(st, -1);
  j86Emit(st, OpJne, &unequalHigh, nullptr, "if high non-zero");
  // A zero high word with a signed overflow: the longs lie more than the long range apart, the
  // first below the second.
  j86Emit(st, OpJl, &unequalHigh, nullptr, nullptr);
  j86Emit(st, OpSubl, &one, low, nullptr);  // borrows exactly when the low word is 0
  j86Emit(st, OpMovl, &one, low, nullptr);
  j86Emit(st, OpSbbl, &zero, low, nullptr);
  j86Emit(st, OpJmp, &done, nullptr, nullptr);
  j86Emit(st, OpTag, &unequalHigh, nullptr, nullptr);
  j86Emit(st, OpMovl, &one, low, nullptr);  // moves leave the flags alone
  j86Emit(st, OpJge, &done, nullptr, nullptr);
  j86Emit(st, OpMovl, &minusOne, low, nullptr);
  j86Emit(st, OpTag, &done, nullptr, nullptr);
}

void j86LongCompare(CodeGenState* st, int32_t, int32_t) {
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

// ---- x87 arithmetic

static Opnd popValue(CodeGenState* st, bool isDouble) {
  return isDouble ? j86PopDouble(st) : j86PopFloat(st);
}

const long double j86SubnormalScale[2] = {0x1p-15360L, 0x1p15360L};

// x87 registers hold a double's 53 bits but a wider exponent, so a product or quotient below the
// normal doubles would be rounded twice: to 53 bits, and again to a subnormal's fewer bits when it
// is stored. With the left operand scaled by 2^-15360, the operation rounds where a double
// subnormal rounds; scaling the result back by 2^15360 is exact. The scale is one more x87 register
// for the time of a multiply.
static void scaledDoubleOp(CodeGenState* st, int32_t op, const Opnd* a, const Opnd* b) {
  j86FreeX87Registers(st, 2);
  j86LoadX87(st, OpFldl, a, true, nullptr);
  Opnd down = j86AbsoluteOpnd(st, (int32_t)(uintptr_t)&j86SubnormalScale[0]);
  j86Emit(st, OpFldt, &down, nullptr, "scale to round as a double");
  j86Emit(st, OpFmulp, nullptr, nullptr, nullptr);
  j86Emit(st, op, b, nullptr, nullptr);
  Opnd up = j86AbsoluteOpnd(st, (int32_t)(uintptr_t)&j86SubnormalScale[1]);
  j86Emit(st, OpFldt, &up, nullptr, "scale back");
  j86Emit(st, OpFmulp, nullptr, nullptr, nullptr);
}

static void arithmetic(CodeGenState* st, int32_t op, bool isDouble) {
  JIT_ASSERT(st->cgsDepth >= (isDouble ? 4 : 2));
  Opnd b = popValue(st, isDouble);
  RegPin pin(st, j86Mentions(st, &b));  // making the left operand storable must not spill them
  Opnd a = popValue(st, isDouble);
  if (op == OpFmull || op == OpFdivl) {
    scaledDoubleOp(st, op, &a, &b);
  } else {
    j86LoadX87(st, isDouble ? OpFldl : OpFlds, &a, isDouble, nullptr);
    j86Emit(st, op, &b, nullptr, nullptr);
  }
}

void j86FloatOp(CodeGenState* st, int32_t op, int32_t) { arithmetic(st, op, false); }

void j86DoubleOp(CodeGenState* st, int32_t op, int32_t) { arithmetic(st, op, true); }

// ---- x87 comparisons

enum FusedMode : uint8_t {
  UnorderedAsFlags,    // the condition alone decides
  UnorderedFallsThrough,
  UnorderedBranches,
};

struct FusedBranch {
  uint8_t op;
  uint8_t afterL;  // after fcmpl or dcmpl, where a NaN compares as -1
  uint8_t afterG;  // after fcmpg or dcmpg, where it compares as 1
};

// By branch opcode from ifeq. After sahf, CF is a < b, ZF a = b, and unordered sets CF, PF and ZF.
static const FusedBranch fusedBranches[6] = {
    {OpJe, UnorderedFallsThrough, UnorderedFallsThrough},   // ifeq
    {OpJne, UnorderedBranches, UnorderedBranches},          // ifne
    {OpJb, UnorderedAsFlags, UnorderedFallsThrough},        // iflt
    {OpJae, UnorderedAsFlags, UnorderedBranches},           // ifge
    {OpJa, UnorderedAsFlags, UnorderedBranches},            // ifgt
    {OpJbe, UnorderedAsFlags, UnorderedFallsThrough},       // ifle
};

static bool isCompareG(uint8_t bytecode) { return bytecode == BcFcmpg || bytecode == BcDcmpg; }

// The conditional branch after the comparison at curPc, when the two can be compiled as one.
static bool fusibleBranchFollows(CodeGenState* st) {
  uint32_t next = st->nextPc;
  if (next >= st->codeLength) return false;
  uint8_t op = st->bytecode[next];
  const PcInfo* info = st->context->pcInfo;
  // A branch that starts a block may be reached with another value to test.
  return op >= BcIfeq && op <= BcIfle && !(info[next].flags & PcRecorded) &&
         !j86IsBooleanNot(st->bytecode, next, info);
}

static void emitFusedBranch(CodeGenState* st, uint8_t bytecode) {
  uint32_t branchPc = st->nextPc;
  const FusedBranch& f = fusedBranches[st->bytecode[branchPc] - BcIfeq];
  uint8_t mode = isCompareG(bytecode) ? f.afterG : f.afterL;
  j86SpillRange(st, 0, st->cgsDepth, JumpFlushComment);
  Opnd target = j86TagOpnd(j86TagForOffset(st, branchPc + JITReadS16(st->bytecode + branchPc + 1)));
  j86SkipBytecodes(2, st, 0);
  if (mode == UnorderedFallsThrough) {
    Opnd over = j86TagOpnd(j86NewTag(st));
    j86Emit(st, OpJp, &over, nullptr, nullptr);
    j86Emit(st, f.op, &target, nullptr, nullptr);
    j86Emit(st, OpTag, &over, nullptr, nullptr);
    return;
  }
  if (mode == UnorderedBranches) j86Emit(st, OpJp, &target, nullptr, nullptr);
  j86Emit(st, f.op, &target, nullptr, nullptr);
}

// -1, 0 or 1 in eax from the flags that sahf left.
static void emitCompareResult(CodeGenState* st, uint8_t bytecode) {
  Opnd eax = j86RegOpnd(RegEax), zero = j86ConstOpnd(st, 0), one = j86ConstOpnd(st, 1);
  Opnd t1 = j86TagOpnd(j86NewTag(st)), t2 = j86TagOpnd(j86NewTag(st));
  j86Emit(st, OpMovl, &zero, &eax, nullptr);
  j86Emit(st, OpJe, &t1, nullptr, nullptr);       // equal or unordered
  j86Emit(st, OpSbbl, &zero, &eax, nullptr);      // -CF
  j86Emit(st, OpShll, &one, &eax, nullptr);
  j86Emit(st, OpAddl, &one, &eax, nullptr);       // -1 for a < b, 1 for a > b; CF clear
  j86Emit(st, OpTag, &t1, nullptr, nullptr);
  j86Emit(st, isCompareG(bytecode) ? OpAdcl : OpSbbl, &zero, &eax, nullptr);  // unordered: CF set
  j86Emit(st, OpTag, &t2, nullptr, nullptr);
  cgsPush(st, eax);
}

void j86FpCompare(CodeGenState* st, int32_t bytecode, int32_t type) {
  bool isDouble = type == TypeD;
  JIT_ASSERT(st->cgsDepth >= (isDouble ? 4 : 2));
  Opnd b = popValue(st, isDouble);
  {
    RegPin pin(st, j86Mentions(st, &b));
    Opnd a = popValue(st, isDouble);
    j86FreeX87Registers(st, 1);
    j86Emit(st, isDouble ? OpFldl : OpFlds, &a, nullptr, nullptr);
    j86Emit(st, isDouble ? OpFcompl : OpFcomps, &b, nullptr, nullptr);
  }
  st->free = j86Available(st);
  RegMask r = j86GetReg(st, RegEax, RegEax);
  Opnd eax = j86RegOpnd(r);
  j86Emit(st, OpFstsw, &eax, nullptr, nullptr);
  j86Emit(st, OpSahf, nullptr, nullptr, nullptr);
  if (fusibleBranchFollows(st)) {
    st->free |= r;
    emitFusedBranch(st, bytecode);
  } else {
    emitCompareResult(st, bytecode);
  }
}

// ---- conversions

void j86IntToFloating(CodeGenState* st, int32_t isDouble, int32_t) {
  Opnd e = cgsPop(st);
  // fildl reads memory only.
  if (e.kind == OpndReg || e.kind == OpndConst)
    j86StoreToSlot(st, &e, homeSlot(st, st->cgsDepth).value, 0, nullptr);
  j86LoadX87(st, OpFildl, &e, isDouble, nullptr);
}

void j86LongToFloating(CodeGenState* st, int32_t isDouble, int32_t) {
  j86CallSupportLong(st, isDouble ? (const void*)j86L2d : (const void*)j86L2f);
  j86PushX87Result(st, isDouble);
}

// A float argument; a float on the x87 stack is first stored to its home.
static void pushFloatArg(CodeGenState* st, const char* comment) {
  Opnd e = cgsTop(st)->kind == OpndStFloat ? j86PopFloat(st) : cgsPop(st);
  j86PushWord(st, &e, comment);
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
  j86PushWord(st, &high, comment);
  j86PushWord(st, &low, comment);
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

void j86FloatToInteger(CodeGenState* st, int32_t isLong, int32_t) {
  const IntegerConversion& c = fromFloat[isLong];
  Opnd e = j86PopFloat(st);
  j86CallExitSetup(st, nullptr);
  j86PushWord(st, &e, c.forArg);
  j86PushArgs(st, 0);
  j86CallSupport(st, c.routine, c.name);
  j86PopArgBytes(st, 4, "pop arg");
  j86PushIntegerResult(st, isLong);
}

void j86DoubleToInteger(CodeGenState* st, int32_t isLong, int32_t) {
  const IntegerConversion& c = fromDouble[isLong];
  j86CallExitSetup(st, nullptr);
  pushDoubleArg(st, c.forArg);
  j86PushArgs(st, 0);
  j86CallSupport(st, c.routine, c.name);
  j86PopArgBytes(st, 8, "pop args");
  j86PushIntegerResult(st, isLong);
}

void j86FloatToDouble(CodeGenState* st, int32_t, int32_t) {
  JIT_ASSERT(st->cgsDepth >= 1);
  Opnd m;
  if (cgsTop(st)->kind == OpndStFloat) {
    m = j86PopFloat(st);  // rounded to float first
  } else {
    if (!isMemoryOpnd(cgsTop(st)))
      j86StoreToSlot(st, cgsTop(st), homeSlot(st, st->cgsDepth - 1).value, 0, "make flt loadable");
    m = cgsPop(st);
  }
  j86LoadX87(st, OpFlds, &m, true, nullptr);  // every float is exact as a double
}

void j86DoubleToFloat(CodeGenState* st, int32_t, int32_t) {
  JIT_ASSERT(st->cgsDepth >= 2);
  JIT_ASSERT((cgsTop(st)->kind == OpndStDouble) == (cgsTop(st, 1)->kind == OpndStDouble));
  Opnd m = j86PopDouble(st);  // rounded to double first
  j86LoadX87(st, OpFldl, &m, false, nullptr);
  // The 32-bit store rounds the double to float once.
  Opnd f = j86PopFloat(st);
  cgsPush(st, f);
}

// ---- negation, remainder and the Math intrinsics

void j86FpNegate(CodeGenState* st, int32_t isDouble, int32_t) {
  uint8_t held = isDouble ? OpndStDouble : OpndStFloat;
  if (cgsTop(st)->kind != held) {
    JIT_ASSERT(!isDouble || st->cgsDepth >= 2);
    Opnd m = isDouble ? j86PopDouble(st) : j86PopFloat(st);
    j86LoadX87(st, isDouble ? OpFldl : OpFlds, &m, isDouble, nullptr);
  }
  j86Emit(st, OpFchs, nullptr, nullptr, nullptr);
}

void j86FpRemainder(CodeGenState* st, int32_t isDouble, int32_t) {
  JIT_ASSERT(st->cgsDepth >= (isDouble ? 4 : 2));
  j86CallExitSetup(st, nullptr);
  // b first, then a, which ends up at the lowest address.
  for (int k = 0; k < 2; k++) {
    if (isDouble) pushDoubleArg(st, nullptr);
    else pushFloatArg(st, nullptr);
  }
  j86PushArgs(st, 0);
  if (isDouble) {
    j86CallSupport(st, (const void*)j86Drem, "j86Drem");
    j86PopArgBytes(st, 16, "pop args");
  } else {
    j86CallSupport(st, (const void*)j86Frem, "j86Frem");
    j86PopArgBytes(st, 8, "pop args");
  }
  j86PushX87Result(st, isDouble);
}

void j86FpAbs(CodeGenState* st, bool isDouble) {
  if (cgsTop(st)->kind == (isDouble ? OpndStDouble : OpndStFloat)) {
    j86Emit(st, OpFabs, nullptr, nullptr, nullptr);
    return;
  }
  int32_t j = st->cgsDepth - (isDouble ? 2 : 1);
  Opnd m = popValue(st, isDouble);
  if (isEbpSlot(&m, homeSlot(st, j).value)) {
    // A value in its own home is ours to change: clear the sign bit in place.
    cgsRestore(st, isDouble ? 2 : 1);
    Opnd mask = j86ConstOpnd(st, 0x7FFFFFFF);
    j86Emit(st, OpAndl, &mask, cgsTop(st), nullptr);
    return;
  }
  j86LoadX87(st, isDouble ? OpFldl : OpFlds, &m, isDouble, nullptr);
  j86Emit(st, OpFabs, nullptr, nullptr, nullptr);
}

void j86FpSqrt(CodeGenState* st, bool isDouble) {
  Opnd m = popValue(st, isDouble);
  j86LoadX87(st, isDouble ? OpFldl : OpFlds, &m, isDouble, nullptr);
  j86Emit(st, OpFsqrt, nullptr, nullptr, nullptr);
}
