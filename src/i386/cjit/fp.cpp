// The x87 stack model. A float on the x87 stack is one OpndStFloat cgs entry, a double two
// OpndStDouble entries; their st(i) positions follow from the cgs order (the topmost x87-held entry
// is st(0)), and fpHeight counts the values. Operands always enter an operation from memory, so
// every float and double is rounded to its own precision (double products and quotients through
// a scaling that keeps the x87's wider exponent out of their rounding); results stay on the x87
// stack until they are needed elsewhere.
#include "fp.h"

#include "JITopcodes.h"
#include "regs.h"

static bool isX87Held(const Opnd* o) { return o->kind == OpndStDouble || o->kind == OpndStFloat; }

int j86StIndex(CodeGenState* st, int32_t position) {
  const Opnd* e = &st->cgs[position];
  JIT_ASSERT(isX87Held(e));
  int32_t q = position + 1;
  if (e->kind == OpndStDouble) {
    JIT_ASSERT(q < st->cgsDepth && st->cgs[q].kind == OpndStDouble);  // a double is two entries
    q++;
  }
  int count = 0;
  while (q < st->cgsDepth) {
    uint8_t k = st->cgs[q].kind;
    count += isX87Held(&st->cgs[q]);
    q += k == OpndStDouble ? 2 : 1;
  }
  return count;
}

// Stores the deepest modelled value, st(7) of a full stack, to its home.
static void spillDeepest(CodeGenState* st) {
  int32_t j = 0;
  while (j < st->cgsDepth && !isX87Held(&st->cgs[j])) j++;
  if (j == st->cgsDepth) JITFatal("Couldn't find bottom of fp stack in j86SpillFpStack");
  // The deepest value is st(7): rotate it to st(0) and store it with a pop, which leaves the other
  // seven where they were and its register empty.
  bool isDouble = st->cgs[j].kind == OpndStDouble;
  Opnd home = homeSlot(st, j);
  j86Emit(st->context, OpFdecstp, nullptr, nullptr, "fp-stack spill");
  j86Emit(st->context, isDouble ? OpFstpl : OpFstps, &home, nullptr, "fp-stack spill");
  st->cgs[j] = home;
  if (isDouble) st->cgs[j + 1] = ebpSlot(home.value + 4);
  st->fpHeight = X87Depth - 1;
}

void j86SpillFpStack(CodeGenState* st) {
  JIT_ASSERT(st->fpHeight == X87Depth && st->cgsDepth >= X87Depth);
  spillDeepest(st);
}

// Frees x87 registers until n are free, the deepest values going to their homes. A spill turns a
// full stack, so a stack one short of full is filled with a copy of its top that is dropped after.
static void freeX87Registers(CodeGenState* st, int n) {
  CompileContext* cx = st->context;
  while (X87Depth - st->fpHeight < n) {
    if (st->fpHeight == X87Depth) {
      j86SpillFpStack(st);
      continue;
    }
    Opnd top = j86StOpnd(OpndStDouble, 0);
    j86Emit(cx, OpFldl, &top, nullptr, "fp-stack spill");
    st->fpHeight++;
    spillDeepest(st);
    j86Emit(cx, OpFstpl, &top, nullptr, "fp-stack spill");
    st->fpHeight--;
  }
}

// Loads a memory operand onto the x87 stack and pushes it as st(0).
static void loadX87(CodeGenState* st, const Opnd* m, bool isDouble, const char* comment) {
  if (st->fpHeight == X87Depth) j86SpillFpStack(st);
  j86Emit(st->context, isDouble ? OpFldl : OpFlds, m, nullptr, comment);
  Opnd held = j86StOpnd(isDouble ? OpndStDouble : OpndStFloat, 0);
  cgsPush(st, held);
  if (isDouble) cgsPush(st, held);
  st->fpHeight++;
}

Opnd j86PopFloat(CodeGenState* st) {
  int32_t j = st->cgsDepth - 1;
  Opnd* e = cgsTop(st);
  if (e->kind == OpndStFloat) {
    JIT_ASSERT(j86StIndex(st, j) == 0);
    Opnd home = homeSlot(st, j);
    j86Emit(st->context, OpFstps, &home, nullptr, "80 to 32");
    *e = home;
    st->fpHeight--;
  } else if (!isMemoryOpnd(e)) {
    j86StoreToSlot(st, e, homeSlot(st, j).value, 0, nullptr);
  }
  return cgsPop(st);
}

Opnd j86PopDouble(CodeGenState* st) {
  JIT_ASSERT(st->cgsDepth >= 2);
  int32_t j = st->cgsDepth - 2;
  Opnd* lo = &st->cgs[j];
  Opnd* hi = &st->cgs[j + 1];
  JIT_ASSERT((lo->kind == OpndStDouble) == (hi->kind == OpndStDouble));
  if (lo->kind == OpndStDouble) {
    JIT_ASSERT(j86StIndex(st, j) == 0);
    Opnd home = homeSlot(st, j);
    j86Emit(st->context, OpFstpl, &home, nullptr, "80 to 64");
    *lo = home;
    *hi = ebpSlot(home.value + 4);
    st->fpHeight--;
  } else if (!j86IsWordPair(lo)) {
    for (int32_t k = j; k <= j + 1; k++) {
      int32_t home = homeSlot(st, k).value;
      if (!isEbpSlot(&st->cgs[k], home)) j86StoreToSlot(st, &st->cgs[k], home, 0, "half double");
    }
  }
  st->cgsDepth -= 2;
  return *lo;
}

static Opnd popValue(CodeGenState* st, bool isDouble) {
  return isDouble ? j86PopDouble(st) : j86PopFloat(st);
}

const long double j86SubnormalScale[2] = {0x1p-15360L, 0x1p15360L};

// x87 registers hold a double's 53 bits but a wider exponent, so a product or quotient below the
// normal doubles would be rounded twice: to 53 bits, and again to a subnormal's fewer bits when it
// is stored. With the left operand scaled by 2^-15360, the operation rounds where a double
// subnormal rounds; scaling the result back by 2^15360 is exact. The scale is one more x87 register
// for the time of a multiply.
static X86Instr* scaledDoubleOp(CodeGenState* st, uint8_t op, const Opnd* a, const Opnd* b) {
  CompileContext* cx = st->context;
  freeX87Registers(st, 2);
  loadX87(st, a, true, nullptr);
  Opnd down = j86AbsoluteOpnd(st, (int32_t)(uintptr_t)&j86SubnormalScale[0]);
  j86Emit(cx, OpFldt, &down, nullptr, "scale to round as a double");
  j86Emit(cx, OpFmulp, nullptr, nullptr, nullptr);
  X86Instr* ins = j86Emit(cx, op, b, nullptr, nullptr);
  Opnd up = j86AbsoluteOpnd(st, (int32_t)(uintptr_t)&j86SubnormalScale[1]);
  j86Emit(cx, OpFldt, &up, nullptr, "scale back");
  j86Emit(cx, OpFmulp, nullptr, nullptr, nullptr);
  return ins;
}

static X86Instr* arithmetic(CodeGenState* st, uint8_t op, bool isDouble) {
  JIT_ASSERT(st->cgsDepth >= (isDouble ? 4 : 2));
  Opnd b = popValue(st, isDouble);
  uint32_t lockedBefore = st->locked;
  st->locked |= j86Mentions(st, &b);  // making the left operand storable must not spill them
  Opnd a = popValue(st, isDouble);
  X86Instr* ins;
  if (op == OpFmull || op == OpFdivl) {
    ins = scaledDoubleOp(st, op, &a, &b);
  } else {
    loadX87(st, &a, isDouble, nullptr);
    ins = j86Emit(st->context, op, &b, nullptr, nullptr);
  }
  st->locked = lockedBefore;
  return ins;
}

X86Instr* j86FloatOp(CodeGenState* st, uint8_t op) { return arithmetic(st, op, false); }
X86Instr* j86DoubleOp(CodeGenState* st, uint8_t op) { return arithmetic(st, op, true); }

// ---- comparisons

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
  CompileContext* cx = st->context;
  uint32_t branchPc = st->nextPc;
  const FusedBranch& f = fusedBranches[st->bytecode[branchPc] - BcIfeq];
  uint8_t mode = isCompareG(bytecode) ? f.afterG : f.afterL;
  j86SpillRange(st, 0, st->cgsDepth, JumpFlushComment);
  Opnd target = j86TagOpnd(j86TagForOffset(st, branchPc + JITReadS16(st->bytecode + branchPc + 1)));
  j86SkipBytecodes(2, st, 0);
  if (mode == UnorderedFallsThrough) {
    Opnd over = j86TagOpnd(j86NewTag(st));
    j86Emit(cx, OpJp, &over, nullptr, nullptr);
    j86Emit(cx, f.op, &target, nullptr, nullptr);
    j86Emit(cx, OpTag, &over, nullptr, nullptr);
    return;
  }
  if (mode == UnorderedBranches) j86Emit(cx, OpJp, &target, nullptr, nullptr);
  j86Emit(cx, f.op, &target, nullptr, nullptr);
}

// -1, 0 or 1 in eax from the flags that sahf left.
static void emitCompareResult(CodeGenState* st, uint8_t bytecode) {
  CompileContext* cx = st->context;
  Opnd eax = j86RegOpnd(RegEax), zero = j86ConstOpnd(st, 0), one = j86ConstOpnd(st, 1);
  Opnd t1 = j86TagOpnd(j86NewTag(st)), t2 = j86TagOpnd(j86NewTag(st));
  j86Emit(cx, OpMovl, &zero, &eax, nullptr);
  j86Emit(cx, OpJe, &t1, nullptr, nullptr);       // equal or unordered
  j86Emit(cx, OpSbbl, &zero, &eax, nullptr);      // -CF
  j86Emit(cx, OpShll, &one, &eax, nullptr);
  j86Emit(cx, OpAddl, &one, &eax, nullptr);       // -1 for a < b, 1 for a > b; CF clear
  j86Emit(cx, OpTag, &t1, nullptr, nullptr);
  j86Emit(cx, isCompareG(bytecode) ? OpAdcl : OpSbbl, &zero, &eax, nullptr);  // unordered: CF set
  j86Emit(cx, OpTag, &t2, nullptr, nullptr);
  cgsPush(st, eax);
}

void j86FpCompare(CodeGenState* st, uint8_t bytecode, uint8_t type) {
  CompileContext* cx = st->context;
  bool isDouble = type == TypeD;
  JIT_ASSERT(st->cgsDepth >= (isDouble ? 4 : 2));
  Opnd b = popValue(st, isDouble);
  uint32_t lockedBefore = st->locked;
  st->locked |= j86Mentions(st, &b);
  Opnd a = popValue(st, isDouble);
  if (st->fpHeight == X87Depth) j86SpillFpStack(st);
  j86Emit(cx, isDouble ? OpFldl : OpFlds, &a, nullptr, nullptr);
  j86Emit(cx, isDouble ? OpFcompl : OpFcomps, &b, nullptr, nullptr);
  st->locked = lockedBefore;
  st->free = j86Available(st);
  RegMask r = j86GetReg(st, RegEax, RegEax);
  Opnd eax = j86RegOpnd(r);
  j86Emit(cx, OpFstsw, &eax, nullptr, nullptr);
  j86Emit(cx, OpSahf, nullptr, nullptr, nullptr);
  if (fusibleBranchFollows(st)) {
    st->free |= r;
    emitFusedBranch(st, bytecode);
  } else {
    emitCompareResult(st, bytecode);
  }
}

// ---- intrinsics

void j86FpAbs(CodeGenState* st, bool isDouble) {
  CompileContext* cx = st->context;
  if (cgsTop(st)->kind == (isDouble ? OpndStDouble : OpndStFloat)) {
    j86Emit(cx, OpFabs, nullptr, nullptr, nullptr);
    return;
  }
  int32_t j = st->cgsDepth - (isDouble ? 2 : 1);
  Opnd m = popValue(st, isDouble);
  if (isEbpSlot(&m, homeSlot(st, j).value)) {
    // A value in its own home is ours to change: clear the sign bit in place.
    st->cgsDepth += isDouble ? 2 : 1;
    Opnd mask = j86ConstOpnd(st, 0x7FFFFFFF);
    j86Emit(cx, OpAndl, &mask, cgsTop(st), nullptr);
    return;
  }
  loadX87(st, &m, isDouble, nullptr);
  j86Emit(cx, OpFabs, nullptr, nullptr, nullptr);
}

void j86FpSqrt(CodeGenState* st, bool isDouble) {
  Opnd m = popValue(st, isDouble);
  loadX87(st, &m, isDouble, nullptr);
  j86Emit(st->context, OpFsqrt, nullptr, nullptr, nullptr);
}

void j86DiscardFpTop(CodeGenState* st) {
  JIT_ASSERT(st->fpHeight > 0);
  Opnd top = j86StOpnd(OpndStDouble, 0);
  j86Emit(st->context, OpFfree, &top, nullptr, nullptr);
  j86Emit(st->context, OpFincstp, nullptr, nullptr, "discard fp value");
  st->fpHeight--;
}

void j86DiscardFpStack(CodeGenState* st) {
  while (st->fpHeight > 0) j86DiscardFpTop(st);
}
