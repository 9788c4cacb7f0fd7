// Calls out of compiled code, the steps every lowering that calls a method or a support routine
// goes through: the call of the method's exitSetup subroutine (so that the host's current frame
// names the method while the host runs on its behalf), the argument pushes that write everything
// else to its home, the call of a routine at its fixed address, the removal of the argument bytes,
// the result entries as the calling convention leaves them, and the in-line throw of an internal
// exception on the failing side of a check.
#include <cstdio>

#include "JITSupport.h"
#include "codegen.h"

// ---- exitSetup

X86Instr* j86CallExitSetup(CodeGenState* st, X86Instr* after) {
  if (st->exitSetupTag == 0) st->exitSetupTag = j86NewTag(st);
  j86NewPatchBlock(st, PatchCallAddress, (uint32_t)st->exitSetupTag);
  Opnd call = j86ConstOpnd(st, st->exitSetupTag);
  if (!after) {
    j86Emit(st, OpCall, &call, nullptr, "exitSetup");
    return nullptr;
  }
  return j86EmitAfter(st->context, after, OpCall, &call, nullptr, "exitSetup");
}

// ---- arguments

// "Arg m", kept in the workspace so that it outlives the listing.
static const char* argComment(CodeGenState* st, int32_t m) {
  char* text = (char*)JITWorkspaceAlloc(st->context, 16);
  snprintf(text, 16, "Arg %d", m);
  return text;
}

// Writes the entries below the arguments to their homes: the callee may change every register and
// the x87 stack must be empty at the call. Constants and frame slots stay as they are.
static void spillForCall(CodeGenState* st) {
  for (int32_t j = st->cgsDepth - 1; j >= 0; j--) {
    Opnd* e = &st->cgs[j];
    if (e->kind == OpndConst || (e->kind == OpndBased && e->base == RegEbp)) continue;
    if (e->kind == OpndStDouble) {
      JIT_ASSERT(j > 0 && st->cgs[j - 1].kind == OpndStDouble);  // a double is two entries
      j--;
      int32_t home = homeSlot(st, j).value;
      j86StoreToSlot(st, &st->cgs[j], home, 0, "volatile");
      st->cgs[j + 1] = ebpSlot(home + 4);
      continue;
    }
    j86StoreToSlot(st, e, homeSlot(st, j).value, 0, "volatile");
  }
}

void j86PushArgs(CodeGenState* st, int32_t n) {
  JIT_ASSERT(n >= 0 && n <= st->cgsDepth);
  regForgetAll(st);  // after the call no register holds a local any more
  int32_t bottom = st->cgsDepth - n;
  Opnd stackTop = ebpSlot(0);
  stackTop.base = RegEsp;
  Opnd esp = j86RegOpnd(RegEsp);
  for (int32_t j = st->cgsDepth - 1, m = n; j >= bottom; m--) {
    Opnd* e = &st->cgs[j];
    const char* comment = argComment(st, m);
    if (e->kind == OpndStDouble || e->kind == OpndStFloat) {
      // The x87 entries are in stack order: this one is st(0).
      bool isDouble = e->kind == OpndStDouble;
      JIT_ASSERT(!isDouble || (j - 1 >= bottom && st->cgs[j - 1].kind == OpndStDouble));
      Opnd size = j86ConstOpnd(st, isDouble ? 8 : 4);
      j86Emit(st, OpSubl, &size, &esp, comment);
      j86Emit(st, isDouble ? OpFstpl : OpFstps, &stackTop, nullptr, comment);
      x87Pop(st);
      j -= isDouble ? 2 : 1;
    } else {
      j86Emit(st, OpPushl, e, nullptr, comment);
      j--;
    }
  }
  cgsDrop(st, n);
  spillForCall(st);
}

void j86PushWord(CodeGenState* st, const Opnd* o, const char* comment) {
  j86Emit(st, OpPushl, o, nullptr, comment);
}

// Pushes edi, the thread, as an argument.
void j86PushThread(CodeGenState* st, const char* comment) {
  Opnd edi = j86RegOpnd(RegEdi);
  j86PushWord(st, &edi, comment);
}

// ---- the call

void j86CallSupport(CodeGenState* st, const void* routine, const char* comment) {
  Opnd target = j86ConstOpnd(st, (int32_t)(uintptr_t)routine);
  j86Emit(st, OpCall, &target, nullptr, comment);
}

void j86PopArgBytes(CodeGenState* st, int32_t bytes, const char* comment) {
  if (bytes == 0) return;
  Opnd amount = j86ConstOpnd(st, bytes), esp = j86RegOpnd(RegEsp);
  j86Emit(st, OpAddl, &amount, &esp, comment);
}

// ---- results

void j86PushResult(const char* signature, CodeGenState* st) {
  switch (j86ReturnTypeChar(signature)) {
    case 'B':
    case 'C':
    case 'I':
    case 'L':
    case 'S':
    case 'Z':
    case '[': j86PushIntegerResult(st, false); return;
    case 'J': j86PushIntegerResult(st, true); return;
    case 'D': j86PushX87Result(st, true); return;
    case 'F': j86PushX87Result(st, false); return;
    default: return;  // void
  }
}

void j86PushEaxResult(CodeGenState* st) {
  st->free = j86Available(st);
  cgsPush(st, j86RegOpnd(RegEax));
  st->free &= ~RegEax;
}

void j86PushIntegerResult(CodeGenState* st, bool isLong) {
  cgsPush(st, j86RegOpnd(RegEax));
  if (isLong) cgsPush(st, j86RegOpnd(RegEdx));
}

void j86PushX87Result(CodeGenState* st, bool isDouble) {
  Opnd held = j86StOpnd(isDouble ? OpndStDouble : OpndStFloat, 0);
  cgsPush(st, held);
  if (isDouble) cgsPush(st, held);
  x87Push(st);
}

// ---- internal exceptions

// Stores the x87 values that entries name to their homes and frees the others, st(0) first; the
// model itself is not changed, since these instructions lie on the throwing path only.
static void emptyX87Stack(CodeGenState* st) {
  int32_t holder[X87Depth];
  for (int32_t& h : holder) h = -1;
  for (int32_t j = 0; j < st->cgsDepth; j++) {
    uint8_t k = st->cgs[j].kind;
    if (k != OpndStFloat && k != OpndStDouble) continue;
    int i = j86StIndex(st, j);
    JIT_ASSERT(i < st->fpHeight);  // every x87-held entry is counted by the height
    holder[i] = j;
    if (k == OpndStDouble) j++;  // both entries of a double name one value
  }
  for (int i = 0; i < st->fpHeight; i++) {
    if (holder[i] >= 0) {
      Opnd home = homeSlot(st, holder[i]);
      j86Emit(st, st->cgs[holder[i]].kind == OpndStFloat ? OpFstps : OpFstpl, &home, nullptr, nullptr);
    } else {
      Opnd top = j86StOpnd(OpndStDouble, 0);
      j86Emit(st, OpFfree, &top, nullptr, nullptr);
      j86Emit(st, OpFincstp, nullptr, nullptr, "discard fp value");
    }
  }
}

void j86ThrowInternal(CompileContext* cx, int n, const Opnd* index) {
  CodeGenState* st = cx->codeGen;
  j86CallExitSetup(st, nullptr);
  // The routine takes the number first and the index second.
  if (index) j86Emit(st, OpPushl, index, nullptr, "index");
  Opnd number = j86ConstOpnd(st, n);
  j86Emit(st, OpPushl, &number, nullptr, "exception nbr");
  emptyX87Stack(st);
  for (int32_t j = 0; j < st->cgsDepth; j++) {
    if (st->cgs[j].kind != OpndReg) continue;
    Opnd home = homeSlot(st, j);
    j86Emit(st, OpMovl, &st->cgs[j], &home, nullptr);
  }
  j86CallSupport(st, (const void*)JITThrowInternalException, "JITThrowInternalException");
}
