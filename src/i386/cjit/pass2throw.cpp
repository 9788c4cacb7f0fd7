// Throwing internal exceptions: the in-line sequence on the failing side of a check made by compiled
// code itself (a null test, an array bound, a long divisor), which saves the modelled operand stack
// to its homes, clears the x87 stack and calls JITThrowInternalException, which never returns.
#include "JITSupport.h"
#include "fp.h"
#include "pass2lower.h"
#include "regs.h"

// Stores the x87 values that entries name to their homes and frees the others, st(0) first; the
// model itself is not changed, since these instructions lie on the throwing path only.
static void emptyX87Stack(CodeGenState* st) {
  CompileContext* cx = st->context;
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
      j86Emit(cx, st->cgs[holder[i]].kind == OpndStFloat ? OpFstps : OpFstpl, &home, nullptr, nullptr);
    } else {
      Opnd top = j86StOpnd(OpndStDouble, 0);
      j86Emit(cx, OpFfree, &top, nullptr, nullptr);
      j86Emit(cx, OpFincstp, nullptr, nullptr, "discard fp value");
    }
  }
}

void j86ThrowInternal(CompileContext* cx, int n, const Opnd* index) {
  CodeGenState* st = cx->codeGen;
  j86CallExitSetup(st, nullptr);
  // The routine takes the number first and the index second.
  if (index) j86Emit(cx, OpPushl, index, nullptr, "index");
  Opnd number = j86ConstOpnd(st, n);
  j86Emit(cx, OpPushl, &number, nullptr, "exception nbr");
  emptyX87Stack(st);
  for (int32_t j = 0; j < st->cgsDepth; j++) {
    if (st->cgs[j].kind != OpndReg) continue;
    Opnd home = homeSlot(st, j);
    j86Emit(cx, OpMovl, &st->cgs[j], &home, nullptr);
  }
  Opnd routine = j86ConstOpnd(st, (int32_t)(uintptr_t)JITThrowInternalException);
  j86Emit(cx, OpCall, &routine, nullptr, "JITThrowInternalException");
}
