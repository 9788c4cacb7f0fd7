// The x87 stack model: where the x87-held entries of the code-generation stack sit on the x87
// stack, moving values between it and their homes (a popping store rounds a value to its type),
// loading a value onto it, freeing a register when all eight are in use, and discarding values.
#include "codegen.h"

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
  JIT_ASSERT(st->fpHeight == X87Depth);
  int32_t j = 0;
  while (j < st->cgsDepth && !isX87Held(&st->cgs[j])) j++;
  if (j == st->cgsDepth) JITFatal("Couldn't find bottom of fp stack in j86SpillFpStack");
  // The deepest value is st(7): rotate it to st(0) and store it with a pop, which leaves the other
  // seven where they were and its register empty.
  bool isDouble = st->cgs[j].kind == OpndStDouble;
  Opnd home = homeSlot(st, j);
  j86Emit(st, OpFdecstp, nullptr, nullptr, "fp-stack spill");
  j86Emit(st, isDouble ? OpFstpl : OpFstps, &home, nullptr, "fp-stack spill");
  st->cgs[j] = home;
  if (isDouble) st->cgs[j + 1] = ebpSlot(home.value + 4);
  x87Pop(st);
}

void j86SpillFpStack(CodeGenState* st) {
  JIT_ASSERT(st->fpHeight == X87Depth && st->cgsDepth >= X87Depth);
  spillDeepest(st);
}

// A spill turns a full stack, so a stack one short of full is filled with a copy of its top that
// is dropped after.
void j86FreeX87Registers(CodeGenState* st, int n) {
  while (X87Depth - st->fpHeight < n) {
    if (st->fpHeight == X87Depth) {
      j86SpillFpStack(st);
      continue;
    }
    Opnd top = j86StOpnd(OpndStDouble, 0);
    j86Emit(st, OpFldl, &top, nullptr, "fp-stack spill");
    x87Push(st);
    spillDeepest(st);
    j86Emit(st, OpFstpl, &top, nullptr, "fp-stack spill");
    x87Pop(st);
  }
}

// Loads a memory operand onto the x87 stack and pushes it as st(0).
void j86LoadX87(CodeGenState* st, uint8_t loadOp, const Opnd* m, bool isDouble, const char* comment) {
  j86FreeX87Registers(st, 1);
  j86Emit(st, loadOp, m, nullptr, comment);
  j86PushX87Result(st, isDouble);
}

Opnd j86PopFloat(CodeGenState* st) {
  int32_t j = st->cgsDepth - 1;
  Opnd* e = cgsTop(st);
  if (e->kind == OpndStFloat) {
    JIT_ASSERT(j86StIndex(st, j) == 0);
    Opnd home = homeSlot(st, j);
    j86Emit(st, OpFstps, &home, nullptr, "80 to 32");
    *e = home;
    x87Pop(st);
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
    j86Emit(st, OpFstpl, &home, nullptr, "80 to 64");
    *lo = home;
    *hi = ebpSlot(home.value + 4);
    x87Pop(st);
  } else if (!j86IsWordPair(lo)) {
    for (int32_t k = j; k <= j + 1; k++) {
      int32_t home = homeSlot(st, k).value;
      if (!isEbpSlot(&st->cgs[k], home)) j86StoreToSlot(st, &st->cgs[k], home, 0, "half double");
    }
  }
  cgsDrop(st, 2);
  return *lo;
}

void j86DiscardFpTop(CodeGenState* st) {
  JIT_ASSERT(st->fpHeight > 0);
  Opnd top = j86StOpnd(OpndStDouble, 0);
  j86Emit(st, OpFfree, &top, nullptr, nullptr);
  j86Emit(st, OpFincstp, nullptr, nullptr, "discard fp value");
  x87Pop(st);
}

void j86DiscardFpStack(CodeGenState* st) {
  while (st->fpHeight > 0) j86DiscardFpTop(st);
}
