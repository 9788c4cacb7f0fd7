// The lowerings of constants and local variables: the constant pushes (immediates, ldc and its
// wide forms), the loads and stores of locals, iinc and the wide prefix. Loads and constants edit
// the code-generation stack and emit nothing; a store first loads the lazy reads of the slot it
// writes.
#include "JITopcodes.h"
#include "JITresolve.h"
#include "codegen.h"
#include "lower.h"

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

void j86PushConstWord(CodeGenState* st, int32_t value, int32_t) { cgsPush(st, j86ConstOpnd(st, value)); }

void j86PushImmediate(CodeGenState* st, int32_t width, int32_t) {
  const uint8_t* operand = st->bytecode + st->curPc + 1;
  cgsPush(st, j86ConstOpnd(st, width == 1 ? (int8_t)operand[0] : JITReadS16(operand)));
}

void j86Ldc(CodeGenState* st, int32_t width, int32_t) {
  const uint8_t* operand = st->bytecode + st->curPc + 1;
  j86PushConstant(st, width == 1 ? operand[0] : JITReadU16(operand));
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

void j86PushLdc2(CodeGenState* st, int32_t, int32_t) {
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

// Local v of a short form, or for -1 the instruction's operand.
static uint32_t localOf(CodeGenState* st, int32_t v) { return v >= 0 ? (uint32_t)v : j86LocalIndexOperand(st); }

void j86LoadLocal(CodeGenState* st, int32_t words, int32_t local) {
  uint32_t v = localOf(st, local);
  j86PushLocal(st, localSlot(st, v), 0);
  if (words == 2) j86PushLocal(st, localSlot(st, v + 1), 0);
}

// Stores the popped value e while the entry below it, already popped too, keeps its registers.
static RegMask storeKeeping(CodeGenState* st, Opnd* e, const Opnd* kept, uint32_t v, const char* comment) {
  RegPin pin(st, j86Mentions(st, kept));
  return j86StoreToSlot(st, e, localSlot(st, v), 0, comment);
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

void j86StoreLocal(CodeGenState* st, int32_t type, int32_t local) {
  uint32_t v = localOf(st, local);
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

void j86Iinc(CodeGenState* st, int32_t, int32_t) {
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
    j86Emit(st, OpIncl, &slot, nullptr, "iinc");
  } else {
    Opnd amount = j86ConstOpnd(st, c);
    j86Emit(st, OpAddl, &amount, &slot, "bump");
  }
  regCacheLocal(st, 0, v);
}

void j86Wide(CodeGenState* st, int32_t, int32_t) {
  // The widened instruction was part of "wide" for pass 1; it is walked in the same block.
  PcInfo* info = st->context->pcInfo;
  info[st->curPc + 1] = info[st->curPc];
  st->wideFlag = 1;
  st->nextPc = st->curPc + 1;
}
