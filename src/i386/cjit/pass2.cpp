// Pass 2: one forward walk over a method's bytecode, block by block as pass 1 marked them, that
// lowers every opcode through the dispatch table into the instruction list, with the operand stack
// modelled lazily by the cgs; then the prologue and epilogue, and assembly.
#include <cstdio>

#include "JITPass1.h"
#include "JITopcodes.h"
#include "codegen.h"
#include "dumps.h"
#include "lower.h"

// ---- the dispatch table: one row per opcode 0 ... 229, a lowering and its two arguments

struct LoweringRow {
  Lowering lower;
  int32_t a;
  int32_t b;
};

static void notImplemented(CodeGenState* st, int32_t, int32_t) {
  JITCompileError(st->context, "opcode %s not implemented yet", bytecodeNames[st->bytecode[st->curPc]]);
}
static void nothing(CodeGenState*, int32_t, int32_t) {}

enum : int32_t {
  FloatOne = 0x3F800000,
  FloatTwo = 0x40000000,
  DoubleOneHigh = 0x3FF00000,
};

struct DispatchTable {
  LoweringRow rows[BcDefinedCount];
  constexpr DispatchTable() : rows() {
    for (LoweringRow& r : rows) r = {notImplemented, 0, 0};
    rows[BcNop] = {nothing, 0, 0};
    rows[BcAconstNull] = {j86PushConstWord, 0, 0};
    for (int op = BcIconstM1; op <= BcIconst5; op++) rows[op] = {j86PushConstWord, op - BcIconst0, 0};
    rows[BcLconst0] = {j86PushWords, 0, 0};
    rows[BcLconst1] = {j86PushWords, 1, 0};
    rows[BcFconst0] = {j86PushConstWord, 0, 0};
    rows[BcFconst1] = {j86PushConstWord, FloatOne, 0};
    rows[BcFconst2] = {j86PushConstWord, FloatTwo, 0};
    rows[BcDconst0] = {j86PushWords, 0, 0};
    rows[BcDconst1] = {j86PushWords, 0, DoubleOneHigh};
    rows[BcBipush] = {j86PushImmediate, 1, 0};
    rows[BcSipush] = {j86PushImmediate, 2, 0};
    rows[BcLdc] = rows[BcLdcQuick] = {j86Ldc, 1, 0};
    rows[BcLdcW] = {j86Ldc, 2, 0};
    rows[BcLdc2W] = {j86PushLdc2, 0, 0};
    // The five types of loads and stores: words of the value, type code of the store.
    const int32_t words[5] = {1, 2, 1, 2, 1};
    const int32_t types[5] = {TypeI, TypeJ, TypeF, TypeD, TypeA};
    for (int t = 0; t < 5; t++) {
      rows[BcIload + t] = {j86LoadLocal, words[t], -1};
      rows[BcIstore + t] = {j86StoreLocal, types[t], -1};
      for (int v = 0; v < 4; v++) {
        rows[BcIload0 + 4 * t + v] = {j86LoadLocal, words[t], v};
        rows[BcIstore0 + 4 * t + v] = {j86StoreLocal, types[t], v};
      }
    }
    rows[BcPop] = {j86PopWords, 1, 0};
    rows[BcPop2] = {j86PopWords, 2, 0};
    rows[BcSwap] = {j86Swap, 0, 0};
    const uint8_t floatOps[4] = {OpFadds, OpFsubs, OpFmuls, OpFdivs};
    const uint8_t doubleOps[4] = {OpFaddl, OpFsubl, OpFmull, OpFdivl};
    for (int k = 0; k < 4; k++) {
      rows[BcFadd + 4 * k] = {j86FloatOp, floatOps[k], 0};
      rows[BcDadd + 4 * k] = {j86DoubleOp, doubleOps[k], 0};
    }
    rows[BcIneg] = {j86Ineg, 0, 0};
    rows[BcLneg] = {j86LongNegate, 0, 0};
    rows[BcFneg] = {j86FpNegate, 0, 0};
    rows[BcDneg] = {j86FpNegate, 1, 0};
    rows[BcLmul] = {j86LongMultiply, 0, 0};
    rows[BcFrem] = {j86FpRemainder, 0, 0};
    rows[BcDrem] = {j86FpRemainder, 1, 0};
    for (int op = BcLshl; op <= BcLushr; op += 2) rows[op] = {j86LowerLongShift, op, 0};  // lshl, lshr, lushr
    rows[BcLcmp] = {j86LongCompare, 0, 0};
    rows[BcI2f] = {j86IntToFloating, 0, 0};
    rows[BcI2d] = {j86IntToFloating, 1, 0};
    rows[BcL2f] = {j86LongToFloating, 0, 0};
    rows[BcL2d] = {j86LongToFloating, 1, 0};
    rows[BcF2i] = {j86FloatToInteger, 0, 0};
    rows[BcF2l] = {j86FloatToInteger, 1, 0};
    rows[BcD2i] = {j86DoubleToInteger, 0, 0};
    rows[BcD2l] = {j86DoubleToInteger, 1, 0};
    rows[BcF2d] = {j86FloatToDouble, 0, 0};
    rows[BcD2f] = {j86DoubleToFloat, 0, 0};
    rows[BcIinc] = {j86Iinc, 0, 0};
    rows[BcI2l] = {j86I2l, 0, 0};
    rows[BcL2i] = {j86L2i, 0, 0};
    rows[BcFcmpl] = {j86FpCompare, BcFcmpl, TypeF};
    rows[BcFcmpg] = {j86FpCompare, BcFcmpg, TypeF};
    rows[BcDcmpl] = {j86FpCompare, BcDcmpl, TypeD};
    rows[BcDcmpg] = {j86FpCompare, BcDcmpg, TypeD};
    rows[BcIfeq] = {j86IfZeroJump, OpJe, 0};
    rows[BcIfnull] = {j86IfZeroJump, OpJe, 0};
    rows[BcIfnonnull] = {j86IfZeroJump, OpJne, 0};
    const uint8_t conditions[6] = {OpJe, OpJne, OpJl, OpJge, OpJg, OpJle};
    for (int k = 1; k < 6; k++) rows[BcIfeq + k] = {j86IfZeroJump, conditions[k], 0};
    for (int k = 0; k < 6; k++) rows[BcIfIcmpeq + k] = {j86IfCmpJump, conditions[k], 0};
    rows[BcIfAcmpeq] = {j86IfCmpJump, OpJe, 0};
    rows[BcIfAcmpne] = {j86IfCmpJump, OpJne, 0};
    rows[BcGoto] = {j86Goto, 2, 0};
    rows[BcGotoW] = {j86Goto, 4, 0};
    rows[BcJsr] = {j86Jsr, 2, 0};
    rows[BcJsrW] = {j86Jsr, 4, 0};
    rows[BcRet] = {j86Ret, 0, 0};
    for (int op = BcIreturn; op <= BcReturn; op++) rows[op] = {j86Return, op, 0};
    rows[BcArraylength] = {j86ArrayLength, 0, 0};
    const uint8_t intOps[6][2] = {{BcIadd, OpAddl}, {BcIsub, OpSubl}, {BcImul, OpImull},
                                  {BcIand, OpAndl}, {BcIor, OpOrl},   {BcIxor, OpXorl}};
    for (const auto& r : intOps) rows[r[0]] = {j86IntBinop, r[1], 0};
    const uint8_t longOps[5][3] = {{BcLadd, OpAddl, OpAdcl}, {BcLsub, OpSubl, OpSbbl}, {BcLand, OpAndl, OpAndl},
                                   {BcLor, OpOrl, OpOrl},    {BcLxor, OpXorl, OpXorl}};
    for (const auto& r : longOps) rows[r[0]] = {j86LongBinop, r[1], r[2]};
    rows[BcIshl] = {j86IntShift, OpShll, 0};
    rows[BcIshr] = {j86IntShift, OpSarl, 0};
    rows[BcIushr] = {j86IntShift, OpShrl, 0};
    rows[BcI2b] = {j86NarrowInt, OpMovsbl, 0};
    rows[BcI2c] = {j86NarrowInt, OpMovzwl, 0};
    rows[BcI2s] = {j86NarrowInt, OpMovswl, 0};
    rows[BcIdiv] = {j86IntDivide, BcIdiv, 0};
    rows[BcIrem] = {j86IntDivide, BcIrem, 0};
    rows[BcLdiv] = {j86LowerLongDivide, BcLdiv, 0};
    rows[BcLrem] = {j86LowerLongDivide, BcLrem, 0};
    rows[BcInvokevirtual] = rows[BcInvokevirtualQuickW] = {j86VirtualCall, 0, 0};
    rows[BcInvokespecial] = rows[BcInvokestatic] = {j86DirectCall, 0, 0};
    rows[BcInvokenonvirtualQuick] = rows[BcInvokestaticQuick] = {j86DirectCall, 0, 0};
    rows[BcInvokeinterface] = {j86InterfaceCall, 0, 0};
    rows[BcInvokedynamic] = {j86DynamicCall, 0, 0};
    rows[BcInvokesuperQuick] = {j86SuperCall, 0, 0};
    rows[BcMonitorenter] = {j86LowerMonitor, 1, 0};
    rows[BcMonitorexit] = {j86LowerMonitor, 0, 0};
    rows[BcWide] = {j86Wide, 0, 0};
    rows[BcInvokeignoredQuick] = {j86DummyLoad, 0, 0};  // the count is its operand
    rows[BcNonnullQuick] = {j86DummyLoad, 1, 0};
    rows[BcGetstatic] = rows[BcGetstaticQuick] = {j86GetStatic, 0, 0};
    rows[BcPutstatic] = rows[BcPutstaticQuick] = {j86PutStatic, 0, 0};
    rows[BcGetfield] = rows[BcGetfieldQuickW] = {j86GetField, 0, 0};
    rows[BcPutfield] = rows[BcPutfieldQuickW] = {j86PutField, 0, 0};
    rows[BcDup] = {j86Dup, 1, 1};
    rows[BcDupX1] = {j86Dup, 1, 2};
    rows[BcDupX2] = {j86Dup, 1, 3};
    rows[BcDup2] = {j86Dup, 2, 2};
    rows[BcDup2X1] = {j86Dup, 2, 3};
    rows[BcDup2X2] = {j86Dup, 2, 4};
    rows[BcTableswitch] = {j86TableSwitch, 0, 0};
    rows[BcLookupswitch] = {j86LookupSwitch, 0, 0};
    const int32_t loadTypes[5] = {TypeI, TypeJ, TypeF, TypeD, TypeA};
    for (int t = 0; t < 5; t++) rows[BcIaload + t] = {j86LowerArrayLoad, loadTypes[t], 0};
    rows[BcBaload] = {j86LowerArrayLoad, TypeB, OpMovsbl};
    rows[BcCaload] = {j86LowerArrayLoad, TypeC, OpMovzwl};
    rows[BcSaload] = {j86LowerArrayLoad, TypeC, OpMovswl};
    rows[BcIastore] = {j86LowerArrayStore, TypeI, 3};
    rows[BcLastore] = {j86LowerArrayStore, TypeJ, 4};
    rows[BcFastore] = {j86LowerArrayStore, TypeF, 3};
    rows[BcDastore] = {j86LowerArrayStore, TypeD, 4};
    rows[BcAastore] = {j86LowerReferenceArrayStore, 0, 0};
    rows[BcBastore] = {j86LowerArrayStore, TypeB, 3};
    rows[BcCastore] = {j86LowerArrayStore, TypeC, 3};
    rows[BcSastore] = {j86LowerArrayStore, TypeS, 3};
    rows[BcAnewarray] = rows[BcAnewarrayQuick] = {j86NewObjectArray, 0, 0};
    rows[BcNew] = rows[BcNewQuick] = {j86New, 0, 0};
    rows[BcNewarray] = {j86NewArray, 0, 0};
    rows[BcMultianewarray] = {j86MultiNewArray, 0, 0};
    rows[BcCheckcast] = rows[BcCheckcastQuick] = {j86LowerTypeTest, 0, 0};
    rows[BcInstanceof] = rows[BcInstanceofQuick] = {j86LowerTypeTest, 1, 0};
    rows[BcAthrow] = {j86Athrow, 0, 0};
  }
};

static const DispatchTable dispatch;

// ---- set-up

static void checkExceptionTable(CodeGenState* st) {
  const MethodBlock* mb = st->context->method;
  for (uint32_t i = 0; i < mb->exceptionCount; i++) {
    const ExceptionEntry* e = &mb->exceptionTable[i];
    if ((int32_t)e->end >= (int32_t)st->codeLength || (int32_t)e->start < 0 ||
        e->handler >= st->codeLength)
      JITCompileFailed(st->context, "Exception Table malformed\n");
    // Nothing is generated yet: every handler, one at offset 0 too, lies ahead of the walk.
    if (st->tagAtOffset[e->handler] == 0) st->tagAtOffset[e->handler] = (uintptr_t)j86NewTag(st);
  }
}

static LoopNode* setUp(CompileContext* cx, CodeGenState* st, X86Assembler* as) {
  MethodBlock* mb = cx->method;
  *st = CodeGenState();
  *as = X86Assembler();
  cx->codeGen = st;
  cx->assembler = as;
  st->context = cx;
  as->context = cx;
  st->allocatable = RegAllocatable;
  st->uncached = st->allocatable;
  LoopNode* loops = JITBuildLoopTree(cx);
  int32_t frameSize = j86FrameSize(mb);
  st->localsBase = -frameSize;
  st->bytecode = mb->code;
  st->codeLength = mb->codeLength;
  st->receiverFixed = !(mb->access & AccStatic) && j86LocalZeroNeverWritten(st->bytecode, st->codeLength);
  st->cgs = (Opnd*)JITWorkspaceCalloc(cx, mb->maxStack + 1, sizeof(Opnd));  // + the scratch entry
  st->tagAtOffset = (uintptr_t*)JITWorkspaceCalloc(cx, st->codeLength, sizeof(uintptr_t));
  if (mb->localWords > 0)
    st->localLoadMarks = (uint32_t*)JITWorkspaceCalloc(cx, mb->localWords, sizeof(uint32_t));
  as->bytecodeMarks = st->tagAtOffset;
  as->bytecodeLength = st->codeLength;
  j86StartCode(cx);
  if (JITDumpList)
    fprintf(JITDiagnostics(), "\n%s (nlocals=%d, maxstack=%d, args_size=%d, static=%d, lvb=%d):\n", mb->name,
            mb->localWords, mb->maxStack, mb->argWords, (int)j86StaticShift(mb), frameSize);
  checkExceptionTable(st);
  st->wideFlag = 0;
  return loops;
}

// ---- collapsed counted loops

// The loop at curPc, which the pattern pass replaced by its effect on the locals.
static void generateCollapsedLoop(CodeGenState* st) {
  CompileContext* cx = st->context;
  const PcInfo* info = cx->pcInfo;
  uint32_t p = st->curPc + 1;
  for (bool first = true; info[p].flags & PcRecorded; first = false, p++) {
    uint32_t v = (uint16_t)info[p].depth;
    int32_t slot = localSlot(st, v);
    if (first) {
      // The index ends at its final value; no register caches it any more.
      Opnd* scratch = &st->cgs[st->cgsDepth];
      *scratch = j86ConstOpnd(st, info[p].value);
      j86StoreToSlot(st, scratch, slot, 0, "Index var store in Collapsed IV Loop");
    } else {
      j86EvaluateSlotRefs(st, slot);
      Opnd amount = j86ConstOpnd(st, info[p].value), local = ebpSlot(slot);
      j86Emit(cx, OpAddl, &amount, &local, "Add IV Final val in Collapsed IV Loop");
    }
    regCacheLocal(st, 0, v);
  }
  while (!(info[p].flags & PcCollapsed)) p++;
  st->curPc = st->nextPc = p + 1;
}

// ---- branch targets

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

// ---- the walk

static uint32_t lengthAt(CodeGenState* st, uint32_t pc) {
  uint8_t op = st->bytecode[pc];
  int len = bytecodeLength[op];
  if (len == BytecodeLengthVariable || len == BytecodeLengthWide || st->wideFlag)
    len = JITBytecodeLength(st->bytecode, pc, st->wideFlag);
  return (uint32_t)len;
}

// References resolved at run time are resolved where their bytecode runs: no entry waits on the
// cgs with a patch block, to resolve later, after other bytecodes' effects, between a compare
// and its branch.
static bool noEntryAwaitsPatch(const CodeGenState* st) {
  for (int32_t j = 0; j < st->cgsDepth; j++)
    if (j86RunsPatch(&st->cgs[j])) return false;
  return true;
}

static void generateBytecode(CodeGenState* st) {
  CompileContext* cx = st->context;
  JIT_ASSERT(noEntryAwaitsPatch(st));
  j86ClearPins(st);
  st->free = j86Available(st);
  X86Instr* tail = cx->assembler->instrTail;
  if (uintptr_t reserved = st->tagAtOffset[st->curPc]) {
    Opnd tag = j86TagOpnd((int32_t)reserved);
    j86Emit(cx, OpTag, &tag, nullptr, nullptr);
  }
  st->tagAtOffset[st->curPc] = (uintptr_t)tail;
  uint8_t op = st->bytecode[st->curPc];
  st->nextPc = st->curPc + lengthAt(st, st->curPc);
  if (JITDumpList) JITPrintBytecode(st->bytecode, st->curPc, st->wideFlag);
  if (cx->pcInfo[st->curPc].flags & PcCollapsed) {
    generateCollapsedLoop(st);
    return;
  }
  if (op < BcDefinedCount) dispatch.rows[op].lower(st, dispatch.rows[op].a, dispatch.rows[op].b);
  else notImplemented(st, 0, 0);
  JIT_ASSERT(!st->wideFlag || op == BcWide);  // every instruction that follows wide consumes it
  if (JITDumpList) j86PrintCgs(st, "");
  st->curPc = st->nextPc;
}

// Whether the walk stays in the current block at curPc. The first offset of a collapsed loop ends
// the block before it even where the pattern pass cleared its entry record.
static bool blockGoesOn(CodeGenState* st) {
  if (st->curPc >= st->codeLength) return false;
  uint8_t flags = st->context->pcInfo[st->curPc].flags;
  return (flags & PcVisited) && !(flags & (PcRecorded | PcCollapsed));
}

static void startBlock(CodeGenState* st, LoopNode* loops, bool fellThrough) {
  const PcInfo& info = st->context->pcInfo[st->curPc];
  int32_t depth;
  if (info.flags & PcRecorded) {
    depth = info.depth;
  } else {
    // A collapsed loop whose first offset lost its record: the depth is the one the previous
    // instruction left, or, after unreachable code, the record's depth field.
    JIT_ASSERT(info.flags & PcCollapsed);
    depth = fellThrough ? st->cgsDepth : info.depth;
  }
  JIT_ASSERT(depth >= 0 && depth <= st->context->method->maxStack);
  cgsSetHomes(st, depth);
  x87Reset(st);
  if (info.flags & (PcLabel | PcCollapsed)) {
    st->checkCount = 0;
    regForgetAll(st);
  }
  // The root stands for the whole method, which is no loop: the loops are its descendants.
  if (j86LoopStartsAt((int32_t)st->curPc, loops->firstChild)) {
    Opnd align = j86ConstOpnd(st, 16);
    align.aux = 8;
    j86Emit(st->context, OpAlign, &align, nullptr, nullptr);
  }
  if (JITDumpList) {
    fputc('\n', JITDiagnostics());
    j86PrintCgs(st, "pre-block ");
  }
}

void j86GenerateCode(CompileContext* cx, CodeGenState* st, X86Assembler* as) {
  LoopNode* loops = setUp(cx, st, as);
  bool fellThrough = true;
  while (st->curPc < st->codeLength) {
    startBlock(st, loops, fellThrough);
    do {
      generateBytecode(st);
    } while (blockGoesOn(st));
    j86SpillRange(st, 0, st->cgsDepth, "blk bdry (tag)");
    fellThrough = true;
    // Unreachable code, stepped over whole instructions at a time: a wide prefix and the
    // instruction it modifies are one.
    while (st->curPc < st->codeLength && !(cx->pcInfo[st->curPc].flags & PcVisited)) {
      int span = JITInstructionSpan(st->bytecode, st->curPc);
      JIT_ASSERT(span > 0);
      st->curPc += (uint32_t)span;
      fellThrough = false;
    }
  }
  JIT_ASSERT(st->curPc == st->codeLength);
  j86EmitPrologueEpilogue(cx);
}

void JITGenerateCode(CompileContext* cx) { j86Pass2(cx); }

void j86Pass2(CompileContext* cx) {
  CodeGenState state;
  X86Assembler assembler;
  j86GenerateCode(cx, &state, &assembler);
  j86Assemble(cx);
  cx->codeGen = nullptr;  // the records die with this frame
  cx->assembler = nullptr;
}

void j86PrintCgs(CodeGenState* st, const char* prefix) {
  FILE* out = JITDiagnostics();
  fprintf(out, "  %scgs: ", prefix);
  for (int j = 0; j < st->cgsDepth; j++) {
    const Opnd* e = &st->cgs[j];
    fprintf(out, "%s%s", j ? ", " : "", j86OpndImage(e));
    if ((e->kind & OpndKindMask) == OpndStDouble) {
      // The two words of a double on the x87 stack are modelled as a pair of adjacent entries.
      JIT_ASSERT(j + 1 < st->cgsDepth && (st->cgs[j + 1].kind & OpndKindMask) == OpndStDouble);
      fprintf(out, ", %s", j86OpndImage(&st->cgs[++j]));
    }
  }
  fprintf(out, "   fpHeight = %d\n", st->fpHeight);
}

