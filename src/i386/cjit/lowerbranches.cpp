// The lowerings of branches and returns: the conditional branches (with the branch-free boolean
// idiom of ifeq), goto, the subroutine instructions jsr and ret, and the return bytecodes. Every
// transfer first writes the code-generation stack back to its home slots, where the code at the
// target expects it.
#include "JITopcodes.h"
#include "codegen.h"
#include "lower.h"

enum { EpilogueTag = 1 };

static uint32_t branchTarget16(CodeGenState* st) {
  uint32_t target = st->curPc + JITReadS16(st->bytecode + st->curPc + 1);
  JIT_ASSERT(target < st->codeLength);
  return target;
}

void j86IfZeroJump(CodeGenState* st, int32_t op, int32_t) {
  if (st->bytecode[st->curPc] == BcIfeq && j86IsBooleanNot(st->bytecode, st->curPc, st->context->pcInfo)) {
    j86BooleanNot(st);
    return;
  }
  Opnd tag = j86TagOpnd(j86TagForOffset(st, branchTarget16(st)));
  j86Evaluate(st, cgsTop(st));
  Opnd e = cgsPop(st);
  j86PinForInstruction(st, e.base);
  j86SpillRange(st, 0, st->cgsDepth, JumpFlushComment);
  j86Emit(st, OpAndl, &e, &e, nullptr);
  j86Emit(st, op, &tag, nullptr, nullptr);
}

// The condition that holds with the compared operands exchanged.
static int32_t swappedCondition(int32_t op) {
  switch (op) {
    case OpJe: return OpJe;
    case OpJne: return OpJne;
    case OpJg: return OpJl;
    case OpJge: return OpJle;
    case OpJl: return OpJg;
    case OpJle: return OpJge;
    default: JIT_ASSERT(false); return op;
  }
}

void j86IfCmpJump(CodeGenState* st, int32_t op, int32_t) {
  JIT_ASSERT(st->cgsDepth >= 2);
  j86SpillRange(st, 0, st->cgsDepth - 2, JumpFlushComment);
  Opnd* a = cgsTop(st, 1);
  Opnd* b = cgsTop(st);
  if (a->kind != OpndReg && b->kind == OpndReg) {
    Opnd t = *a;
    *a = *b;
    *b = t;
    op = swappedCondition(op);
  }
  j86Evaluate(st, a);
  j86Emit(st, OpCmpl, b, a, nullptr);  // the flags of a - b
  cgsDrop(st, 2);
  Opnd tag = j86TagOpnd(j86TagForOffset(st, branchTarget16(st)));
  j86Emit(st, op, &tag, nullptr, nullptr);
}

// The offset operand of a branch of the given width.
static int32_t jumpOffset(CodeGenState* st, int32_t width) {
  const uint8_t* operand = st->bytecode + st->curPc + 1;
  return width == 2 ? JITReadS16(operand) : JITReadS32(operand);
}

// The jump to the branch target at offset from the current instruction, the stack written to its
// homes first.
static void jumpTo(CodeGenState* st, int32_t offset) {
  j86SpillRange(st, 0, st->cgsDepth, JumpFlushComment);
  Opnd tag = j86TagOpnd(j86TagForOffset(st, st->curPc + offset));
  j86Emit(st, OpJmp, &tag, nullptr, nullptr);
}

void j86Goto(CodeGenState* st, int32_t width, int32_t) { jumpTo(st, jumpOffset(st, width)); }

void j86Jsr(CodeGenState* st, int32_t width, int32_t) {
  int32_t back = j86NewTag(st);
  // The return address: the assembler turns the constant into the address of the tag below.
  j86NewPatchBlock(st, PatchTagAddress, (uint32_t)back);
  cgsPush(st, j86ConstOpnd(st, 0));
  jumpTo(st, jumpOffset(st, width));
  Opnd tag = j86TagOpnd(back);
  j86Emit(st, OpTag, &tag, nullptr, "jsr return");
  // The subroutine may have changed any local and any register.
  regForgetAll(st);
  st->checkCount = 0;
}

void j86Ret(CodeGenState* st, int32_t, int32_t) {
  uint32_t v = j86LocalIndexOperand(st);
  j86SpillRange(st, 0, st->cgsDepth, "blk bdry");
  Opnd through = ebpSlot(localSlot(st, v));
  j86Emit(st, OpJmp, &through, nullptr, "jsr ret");
}

static void moveTo(CodeGenState* st, const Opnd* from, RegMask to, const char* comment) {
  if (from->kind == OpndReg && from->base == to) return;
  Opnd dst = j86RegOpnd(to);
  j86Emit(st, OpMovl, from, &dst, comment);
}

// The long in the two top entries to edx:eax, neither move destroying the other half.
static void returnLong(CodeGenState* st) {
  Opnd* lo = cgsTop(st, 1);
  Opnd* hi = cgsTop(st);
  if (!(j86Mentions(st, lo) & RegEdx)) {
    moveTo(st, hi, RegEdx, "2nd wd of fn res");
    moveTo(st, lo, RegEax, "1st wd of fn res");
  } else if (!(j86Mentions(st, hi) & RegEax)) {
    moveTo(st, lo, RegEax, "1st wd of fn res");
    moveTo(st, hi, RegEdx, "2nd wd of fn res");
  } else {
    Opnd eax = j86RegOpnd(RegEax);
    j86Emit(st, OpPushl, lo, nullptr, "push 1st wd of fn res");
    moveTo(st, hi, RegEdx, "2nd wd of fn res");
    j86Emit(st, OpPopl, &eax, nullptr, "pop 1st wd of fn res");
  }
}

// The float or double on top to st(0), with nothing else left on the x87 stack.
static void returnFloating(CodeGenState* st, bool isDouble) {
  uint8_t held = isDouble ? OpndStDouble : OpndStFloat;
  if (cgsTop(st)->kind != held) {
    j86DiscardFpStack(st);
    Opnd m = isDouble ? j86PopDouble(st) : j86PopFloat(st);
    j86Emit(st, isDouble ? OpFldl : OpFlds, &m, nullptr, "fn result");
  } else if (st->fpHeight > 1) {
    // Park the result while the values under it are freed.
    Opnd size = j86ConstOpnd(st, isDouble ? 8 : 4), esp = j86RegOpnd(RegEsp);
    Opnd top = {};
    top.kind = OpndBased;
    top.base = RegEsp;
    j86Emit(st, OpSubl, &size, &esp, "storage spot");
    j86Emit(st, isDouble ? OpFstpl : OpFstps, &top, nullptr, "store fn result");
    x87Pop(st);
    j86DiscardFpStack(st);
    j86Emit(st, isDouble ? OpFldl : OpFlds, &top, nullptr, "push fn result");
    j86Emit(st, OpAddl, &size, &esp, "release storage");
  }
  x87Reset(st);
}

void j86Return(CodeGenState* st, int32_t opcode, int32_t) {
  switch (opcode) {
    case BcIreturn:
    case BcAreturn: moveTo(st, cgsTop(st), RegEax, "fn result"); break;
    case BcLreturn: returnLong(st); break;
    case BcFreturn: returnFloating(st, false); break;
    case BcDreturn: returnFloating(st, true); break;
    default: JIT_ASSERT(opcode == BcReturn);
  }
  JIT_ASSERT(st->fpHeight >= 0);
  j86DiscardFpStack(st);
  cgsDrop(st, st->cgsDepth);
  if (st->nextPc < st->codeLength) {
    Opnd epilogue = j86TagOpnd(EpilogueTag);
    j86Emit(st, OpJmp, &epilogue, nullptr, "return");
  }
}

// ---- the boolean idiom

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
    j86Emit(st, OpMovl, e, &eax, nullptr);
  }
  Opnd zero = j86ConstOpnd(st, 0), one = j86ConstOpnd(st, 1);
  j86Emit(st, OpSubl, &one, &eax, nullptr);  // borrows exactly when eax was 0
  j86Emit(st, OpMovl, &zero, &eax, nullptr);
  j86Emit(st, OpAdcl, &zero, &eax, nullptr);
  *e = eax;
}
