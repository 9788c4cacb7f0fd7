// Control transfers of pass 2: the tags of branch targets, the conditional branches, goto, the
// subroutine instructions jsr and ret, the return bytecodes, and the call of the method's exitSetup
// subroutine. Every transfer first writes the code-generation stack back to its home slots, where
// the code at the target expects it.
#include "JITopcodes.h"
#include "fp.h"
#include "patch.h"
#include "regs.h"

enum { EpilogueTag = 1 };

int32_t j86TagForOffset(CodeGenState* st, uint32_t target) {
  JIT_ASSERT(target < st->codeLength);
  if (target > st->curPc) {
    // Not generated yet: reserve a number, which pass 2 emits when it reaches the offset.
    if (st->tagAtOffset[target] == 0) st->tagAtOffset[target] = (uintptr_t)j86NewTag(st);
    return (int32_t)st->tagAtOffset[target];
  }
  // Generated: the entry is the instruction that preceded the offset's code.
  JIT_ASSERT(st->tagAtOffset[target] >= (uintptr_t)st->context->assembler->tagCount);
  X86Instr* before = (X86Instr*)st->tagAtOffset[target];
  X86Instr* first = before->next;
  if (first && first->op == OpTag) {
    JIT_ASSERT(first->a.kind == OpndTag);
    return first->a.value;
  }
  Opnd tag = j86TagOpnd(j86NewTag(st));
  j86EmitAfter(st->context, before, OpTag, &tag, nullptr, "");
  return tag.value;
}

static uint32_t branchTarget16(CodeGenState* st) {
  uint32_t target = st->curPc + JITReadS16(st->bytecode + st->curPc + 1);
  JIT_ASSERT(target < st->codeLength);
  return target;
}

X86Instr* j86IfZeroJump(CodeGenState* st, uint8_t op) {
  CompileContext* cx = st->context;
  Opnd tag = j86TagOpnd(j86TagForOffset(st, branchTarget16(st)));
  j86Evaluate(st, cgsTop(st));
  Opnd e = cgsPop(st);
  st->locked |= e.base;
  j86SpillRange(st, 0, st->cgsDepth, JumpFlushComment);
  j86Emit(cx, OpAndl, &e, &e, nullptr);
  return j86Emit(cx, op, &tag, nullptr, nullptr);
}

// The condition that holds with the compared operands exchanged.
static uint8_t swappedCondition(uint8_t op) {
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

X86Instr* j86IfCmpJump(CompileContext* cx, uint8_t op) {
  CodeGenState* st = cx->codeGen;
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
  j86Emit(cx, OpCmpl, b, a, nullptr);  // the flags of a - b
  st->cgsDepth -= 2;
  Opnd tag = j86TagOpnd(j86TagForOffset(st, branchTarget16(st)));
  return j86Emit(cx, op, &tag, nullptr, nullptr);
}

void j86Goto(CodeGenState* st, int32_t offset) {
  j86SpillRange(st, 0, st->cgsDepth, JumpFlushComment);
  Opnd tag = j86TagOpnd(j86TagForOffset(st, st->curPc + offset));
  j86Emit(st->context, OpJmp, &tag, nullptr, nullptr);
}

void j86Jsr(CodeGenState* st, int32_t offset) {
  int32_t back = j86NewTag(st);
  // The return address: the assembler turns the constant into the address of the tag below.
  j86NewPatchBlock(st, PatchTagAddress, (uint32_t)back);
  cgsPush(st, j86ConstOpnd(st, 0));
  j86Goto(st, offset);
  Opnd tag = j86TagOpnd(back);
  j86Emit(st->context, OpTag, &tag, nullptr, "jsr return");
  // The subroutine may have changed any local and any register.
  regForgetAll(st);
  st->checkCount = 0;
}

void j86Ret(CodeGenState* st) {
  uint32_t v = j86LocalIndexOperand(st);
  j86SpillRange(st, 0, st->cgsDepth, "blk bdry");
  Opnd through = ebpSlot(localSlot(st, v));
  j86Emit(st->context, OpJmp, &through, nullptr, "jsr ret");
}

X86Instr* j86CallExitSetup(CodeGenState* st, X86Instr* after) {
  if (st->exitSetupTag == 0) st->exitSetupTag = j86NewTag(st);
  j86NewPatchBlock(st, PatchCallAddress, (uint32_t)st->exitSetupTag);
  Opnd call = j86ConstOpnd(st, st->exitSetupTag);
  if (!after) {
    j86Emit(st->context, OpCall, &call, nullptr, "exitSetup");
    return nullptr;
  }
  return j86EmitAfter(st->context, after, OpCall, &call, nullptr, "exitSetup");
}

// ---- returns

static void moveTo(CodeGenState* st, const Opnd* from, RegMask to, const char* comment) {
  if (from->kind == OpndReg && from->base == to) return;
  Opnd dst = j86RegOpnd(to);
  j86Emit(st->context, OpMovl, from, &dst, comment);
}

// The long in the two top entries to edx:eax, neither move destroying the other half.
static void returnLong(CodeGenState* st) {
  CompileContext* cx = st->context;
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
    j86Emit(cx, OpPushl, lo, nullptr, "push 1st wd of fn res");
    moveTo(st, hi, RegEdx, "2nd wd of fn res");
    j86Emit(cx, OpPopl, &eax, nullptr, "pop 1st wd of fn res");
  }
}

// The float or double on top to st(0), with nothing else left on the x87 stack.
static void returnFloating(CodeGenState* st, bool isDouble) {
  CompileContext* cx = st->context;
  uint8_t held = isDouble ? OpndStDouble : OpndStFloat;
  if (cgsTop(st)->kind != held) {
    j86DiscardFpStack(st);
    Opnd m = isDouble ? j86PopDouble(st) : j86PopFloat(st);
    j86Emit(cx, isDouble ? OpFldl : OpFlds, &m, nullptr, "fn result");
  } else if (st->fpHeight > 1) {
    // Park the result while the values under it are freed.
    Opnd size = j86ConstOpnd(st, isDouble ? 8 : 4), esp = j86RegOpnd(RegEsp);
    Opnd top = {};
    top.kind = OpndBased;
    top.base = RegEsp;
    j86Emit(cx, OpSubl, &size, &esp, "storage spot");
    j86Emit(cx, isDouble ? OpFstpl : OpFstps, &top, nullptr, "store fn result");
    st->fpHeight--;
    j86DiscardFpStack(st);
    j86Emit(cx, isDouble ? OpFldl : OpFlds, &top, nullptr, "push fn result");
    j86Emit(cx, OpAddl, &size, &esp, "release storage");
  }
  st->fpHeight = 0;
}

void j86Return(CodeGenState* st, uint8_t opcode) {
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
  st->cgsDepth = 0;
  if (st->nextPc < st->codeLength) {
    Opnd epilogue = j86TagOpnd(EpilogueTag);
    j86Emit(st->context, OpJmp, &epilogue, nullptr, "return");
  }
}
