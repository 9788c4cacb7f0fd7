// Pass 2: one forward walk over a method's bytecode, block by block as pass 1 marked them, that
// lowers every opcode through the dispatch table into the instruction list, with the operand stack
// modelled lazily by the cgs; then the prologue and epilogue, and assembly.
#include <cstdio>

#include "JITPass1.h"
#include "JITSupport.h"
#include "JITopcodes.h"
#include "dumps.h"
#include "fp.h"
#include "pass2longfp.h"
#include "pass2lower.h"
#include "pass2memory.h"
#include "regs.h"
#include "supportarith.h"

// ---- the dispatch table: one row per opcode 0 ... 229, a lowering and two arguments

typedef void (*Lowering)(CodeGenState* st, int32_t a, int32_t b);

struct LoweringRow {
  Lowering lower;
  int32_t a;
  int32_t b;
};

static void notImplemented(CodeGenState* st, int32_t, int32_t) {
  JITCompileError(st->context, "opcode %s not implemented yet", bytecodeNames[st->bytecode[st->curPc]]);
}
static void nothing(CodeGenState*, int32_t, int32_t) {}

// Constants: a, or the words a (low) and b (high).
static void pushWord(CodeGenState* st, int32_t a, int32_t) { cgsPush(st, j86ConstOpnd(st, a)); }
static void pushTwoWords(CodeGenState* st, int32_t a, int32_t b) { j86PushWords(st, a, b); }
static void pushByte(CodeGenState* st, int32_t, int32_t) {
  cgsPush(st, j86ConstOpnd(st, (int8_t)st->bytecode[st->curPc + 1]));
}
static void pushShort(CodeGenState* st, int32_t, int32_t) {
  cgsPush(st, j86ConstOpnd(st, JITReadS16(st->bytecode + st->curPc + 1)));
}
// a: the width of the index.
static void loadConstant(CodeGenState* st, int32_t a, int32_t) {
  const uint8_t* operand = st->bytecode + st->curPc + 1;
  j86PushConstant(st, a == 1 ? operand[0] : JITReadU16(operand));
}
static void loadConstant2(CodeGenState* st, int32_t, int32_t) { j86PushLdc2(st); }

// Locals: b is the local of a short form, or -1 for the operand.
static uint32_t localOf(CodeGenState* st, int32_t b) {
  return b >= 0 ? (uint32_t)b : j86LocalIndexOperand(st);
}
static void load(CodeGenState* st, int32_t words, int32_t b) { j86LoadLocal(st, words, localOf(st, b)); }
static void store(CodeGenState* st, int32_t type, int32_t b) {
  j86StoreLocal(st, (uint8_t)type, localOf(st, b));
}
static void iinc(CodeGenState* st, int32_t, int32_t) { j86Iinc(st); }

static void popWords(CodeGenState* st, int32_t words, int32_t) { j86PopWords(st, words); }
static void swap(CodeGenState* st, int32_t, int32_t) { j86Swap(st); }
static void wide(CodeGenState* st, int32_t, int32_t) { j86Wide(st); }
static void ineg(CodeGenState* st, int32_t, int32_t) { j86Ineg(st); }
static void i2l(CodeGenState* st, int32_t, int32_t) { j86I2l(st); }
static void l2i(CodeGenState* st, int32_t, int32_t) { j86L2i(st); }
static void arrayLength(CodeGenState* st, int32_t, int32_t) { j86ArrayLength(st); }
static void invokeIgnored(CodeGenState* st, int32_t, int32_t) {
  j86DummyLoad(st, st->bytecode[st->curPc + 1]);
}
static void nonNull(CodeGenState* st, int32_t, int32_t) { j86DummyLoad(st, 1); }

// Fields.
static void getField(CodeGenState* st, int32_t, int32_t) { j86GetField(st); }
static void getStatic(CodeGenState* st, int32_t, int32_t) { j86GetStatic(st); }
static void putStatic(CodeGenState* st, int32_t, int32_t) { j86PutStatic(st); }
static void putField(CodeGenState* st, int32_t, int32_t) { j86PutField(st, st->bytecode[st->curPc]); }

// The dup family: a words copied, inserted b words down.
static void dup(CodeGenState* st, int32_t k, int32_t n) { j86Dup(st, k, n); }
static void tableSwitch(CodeGenState* st, int32_t, int32_t) { j86TableSwitch(st); }
static void lookupSwitch(CodeGenState* st, int32_t, int32_t) { j86LookupSwitch(st); }

// Arrays: a is the element type; b the narrowing op of a short load (0 for none), or the entries
// from the array up of a store.
static void arrayLoad(CodeGenState* st, int32_t type, int32_t narrow) {
  j86ArrayIndexCheck(nullptr, st->context, 2);
  j86ArrayLoad(st->context, (uint8_t)type);
  if (narrow) j86ShortLoad(st, (uint8_t)narrow);
}
static void arrayStore(CodeGenState* st, int32_t type, int32_t n) {
  j86ArrayIndexCheck(nullptr, st->context, n);
  j86ArrayStore(st->context, (uint8_t)type);
}
static void referenceArrayStore(CodeGenState* st, int32_t, int32_t) {
  Opnd length;
  j86ArrayIndexCheck(&length, st->context, 3);
  j86ArrayStoreCheck(st->context, &length);
  j86ArrayStore(st->context, TypeL);
}
static void newObjectArray(CodeGenState* st, int32_t, int32_t) {
  j86NewObjectArray(st->context, st->bytecode[st->curPc]);
}

// Objects.
static void newObject(CodeGenState* st, int32_t, int32_t) { j86New(st); }
static void newArray(CodeGenState* st, int32_t, int32_t) { j86NewArray(st); }
static void multiNewArray(CodeGenState* st, int32_t, int32_t) { j86MultiNewArray(st); }
static void checkCast(CodeGenState* st, int32_t, int32_t) {
  j86CallClassSupport(st, (const void*)JITSupport_checkcast, st->bytecode[st->curPc]);
}
static void instanceOf(CodeGenState* st, int32_t, int32_t) {
  j86CallClassSupport(st, (const void*)JITSupport_instanceof, st->bytecode[st->curPc]);
}
static void athrow(CodeGenState* st, int32_t, int32_t) { j86Athrow(st); }

// Branches: a is the jump op.
static void ifZero(CodeGenState* st, int32_t op, int32_t) { j86IfZeroJump(st, (uint8_t)op); }
static void ifEqualZero(CodeGenState* st, int32_t op, int32_t) {
  if (j86IsBooleanNot(st->bytecode, st->curPc, st->context->pcInfo)) j86BooleanNot(st);
  else j86IfZeroJump(st, (uint8_t)op);
}
static void ifCompare(CodeGenState* st, int32_t op, int32_t) { j86IfCmpJump(st->context, (uint8_t)op); }
// a: the width of the offset.
static int32_t jumpOffset(CodeGenState* st, int32_t width) {
  const uint8_t* operand = st->bytecode + st->curPc + 1;
  return width == 2 ? JITReadS16(operand) : JITReadS32(operand);
}
static void jump(CodeGenState* st, int32_t width, int32_t) { j86Goto(st, jumpOffset(st, width)); }
static void jumpSubroutine(CodeGenState* st, int32_t width, int32_t) { j86Jsr(st, jumpOffset(st, width)); }
static void returnFromSubroutine(CodeGenState* st, int32_t, int32_t) { j86Ret(st); }
static void returnFromMethod(CodeGenState* st, int32_t, int32_t) { j86Return(st, st->bytecode[st->curPc]); }

// Floating point: a is the x87 op, or the type compared.
static void floatOp(CodeGenState* st, int32_t op, int32_t) { j86FloatOp(st, (uint8_t)op); }
static void doubleOp(CodeGenState* st, int32_t op, int32_t) { j86DoubleOp(st, (uint8_t)op); }
static void fpCompare(CodeGenState* st, int32_t type, int32_t) {
  j86FpCompare(st, st->bytecode[st->curPc], (uint8_t)type);
}

// Integer arithmetic: a is the op (the low word's for longs, b the high word's), or the bytecode.
static void intBinop(CodeGenState* st, int32_t op, int32_t) { j86IntBinop(st, (uint8_t)op); }
static void longBinop(CodeGenState* st, int32_t low, int32_t high) { j86LongBinop(st, (uint8_t)low, (uint8_t)high); }
static void intShift(CodeGenState* st, int32_t op, int32_t) { j86IntShift(st, (uint8_t)op); }
static void narrowInt(CodeGenState* st, int32_t op, int32_t) { j86NarrowInt(st, (uint8_t)op); }
static void intDivide(CodeGenState* st, int32_t bytecode, int32_t) { j86IntDivide(st, (uint8_t)bytecode); }
static void longDivide(CodeGenState* st, int32_t bytecode, int32_t) {
  if (bytecode == BcLdiv) j86LongDivide(st, j86Ldiv, "j86Ldiv");
  else j86LongDivide(st, j86Lrem, "j86Lrem");
}

// Calls and monitors: a is 1 for monitorenter.
static void directCall(CodeGenState* st, int32_t, int32_t) { j86DirectCall(st); }
static void virtualCall(CodeGenState* st, int32_t, int32_t) { j86VirtualCall(st); }
static void dynamicCall(CodeGenState* st, int32_t, int32_t) { j86DynamicCall(st); }
static void interfaceCall(CodeGenState* st, int32_t, int32_t) { j86InterfaceCall(st); }
static void superCall(CodeGenState* st, int32_t, int32_t) { j86SuperCall(st); }
static void monitor(CodeGenState* st, int32_t enter, int32_t) {
  if (enter) j86MonitorOp(st, JITSupport_monitorenter, "JITSupport_monitorenter");
  else j86MonitorOp(st, JITSupport_monitorexit, "JITSupport_monitorexit");
}

// Long and floating-point operations: a is 1 for the double (or long) form.
static void longNegate(CodeGenState* st, int32_t, int32_t) { j86LongNegate(st); }
static void longMultiply(CodeGenState* st, int32_t, int32_t) { j86LongMultiply(st); }
static void longCompare(CodeGenState* st, int32_t, int32_t) { j86LongCompare(st); }
// a is the bytecode: lshl shifts the low word into the high one, the others the high into the low.
static void longShift(CodeGenState* st, int32_t bytecode, int32_t) {
  Opnd* low = cgsTop(st, 2);
  Opnd* high = cgsTop(st, 1);
  Opnd* count = cgsTop(st);
  Opnd sign = j86ConstOpnd(st, 31);
  if (bytecode == BcLshl) j86LongShift(st, low, high, count, OpShldl, OpShll, OpSubl, low);
  else if (bytecode == BcLshr) j86LongShift(st, high, low, count, OpShrdl, OpSarl, OpSarl, &sign);
  else j86LongShift(st, high, low, count, OpShrdl, OpShrl, OpSubl, high);
}
static void intToFloating(CodeGenState* st, int32_t isDouble, int32_t) { j86IntToFloating(st, isDouble); }
static void longToFloating(CodeGenState* st, int32_t isDouble, int32_t) { j86LongToFloating(st, isDouble); }
static void floatToInteger(CodeGenState* st, int32_t isLong, int32_t) { j86FloatToInteger(st, isLong); }
static void doubleToInteger(CodeGenState* st, int32_t isLong, int32_t) { j86DoubleToInteger(st, isLong); }
static void floatToDouble(CodeGenState* st, int32_t, int32_t) { j86FloatToDouble(st); }
static void doubleToFloat(CodeGenState* st, int32_t, int32_t) { j86DoubleToFloat(st); }
static void fpNegate(CodeGenState* st, int32_t isDouble, int32_t) { j86FpNegate(st, isDouble); }
static void fpRemainder(CodeGenState* st, int32_t isDouble, int32_t) { j86FpRemainder(st, isDouble); }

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
    rows[BcAconstNull] = {pushWord, 0, 0};
    for (int op = BcIconstM1; op <= BcIconst5; op++) rows[op] = {pushWord, op - BcIconst0, 0};
    rows[BcLconst0] = {pushTwoWords, 0, 0};
    rows[BcLconst1] = {pushTwoWords, 1, 0};
    rows[BcFconst0] = {pushWord, 0, 0};
    rows[BcFconst1] = {pushWord, FloatOne, 0};
    rows[BcFconst2] = {pushWord, FloatTwo, 0};
    rows[BcDconst0] = {pushTwoWords, 0, 0};
    rows[BcDconst1] = {pushTwoWords, 0, DoubleOneHigh};
    rows[BcBipush] = {pushByte, 0, 0};
    rows[BcSipush] = {pushShort, 0, 0};
    rows[BcLdc] = rows[BcLdcQuick] = {loadConstant, 1, 0};
    rows[BcLdcW] = {loadConstant, 2, 0};
    rows[BcLdc2W] = {loadConstant2, 0, 0};
    // The five types of loads and stores: words of the value, type code of the store.
    const int32_t words[5] = {1, 2, 1, 2, 1};
    const int32_t types[5] = {TypeI, TypeJ, TypeF, TypeD, TypeA};
    for (int t = 0; t < 5; t++) {
      rows[BcIload + t] = {load, words[t], -1};
      rows[BcIstore + t] = {store, types[t], -1};
      for (int v = 0; v < 4; v++) {
        rows[BcIload0 + 4 * t + v] = {load, words[t], v};
        rows[BcIstore0 + 4 * t + v] = {store, types[t], v};
      }
    }
    rows[BcPop] = {popWords, 1, 0};
    rows[BcPop2] = {popWords, 2, 0};
    rows[BcSwap] = {swap, 0, 0};
    const uint8_t floatOps[4] = {OpFadds, OpFsubs, OpFmuls, OpFdivs};
    const uint8_t doubleOps[4] = {OpFaddl, OpFsubl, OpFmull, OpFdivl};
    for (int k = 0; k < 4; k++) {
      rows[BcFadd + 4 * k] = {floatOp, floatOps[k], 0};
      rows[BcDadd + 4 * k] = {doubleOp, doubleOps[k], 0};
    }
    rows[BcIneg] = {ineg, 0, 0};
    rows[BcLneg] = {longNegate, 0, 0};
    rows[BcFneg] = {fpNegate, 0, 0};
    rows[BcDneg] = {fpNegate, 1, 0};
    rows[BcLmul] = {longMultiply, 0, 0};
    rows[BcFrem] = {fpRemainder, 0, 0};
    rows[BcDrem] = {fpRemainder, 1, 0};
    for (int op = BcLshl; op <= BcLushr; op += 2) rows[op] = {longShift, op, 0};  // lshl, lshr, lushr
    rows[BcLcmp] = {longCompare, 0, 0};
    rows[BcI2f] = {intToFloating, 0, 0};
    rows[BcI2d] = {intToFloating, 1, 0};
    rows[BcL2f] = {longToFloating, 0, 0};
    rows[BcL2d] = {longToFloating, 1, 0};
    rows[BcF2i] = {floatToInteger, 0, 0};
    rows[BcF2l] = {floatToInteger, 1, 0};
    rows[BcD2i] = {doubleToInteger, 0, 0};
    rows[BcD2l] = {doubleToInteger, 1, 0};
    rows[BcF2d] = {floatToDouble, 0, 0};
    rows[BcD2f] = {doubleToFloat, 0, 0};
    rows[BcIinc] = {iinc, 0, 0};
    rows[BcI2l] = {i2l, 0, 0};
    rows[BcL2i] = {l2i, 0, 0};
    rows[BcFcmpl] = rows[BcFcmpg] = {fpCompare, TypeF, 0};
    rows[BcDcmpl] = rows[BcDcmpg] = {fpCompare, TypeD, 0};
    rows[BcIfeq] = {ifEqualZero, OpJe, 0};
    rows[BcIfnull] = {ifZero, OpJe, 0};
    rows[BcIfnonnull] = {ifZero, OpJne, 0};
    const uint8_t conditions[6] = {OpJe, OpJne, OpJl, OpJge, OpJg, OpJle};
    for (int k = 1; k < 6; k++) rows[BcIfeq + k] = {ifZero, conditions[k], 0};
    for (int k = 0; k < 6; k++) rows[BcIfIcmpeq + k] = {ifCompare, conditions[k], 0};
    rows[BcIfAcmpeq] = {ifCompare, OpJe, 0};
    rows[BcIfAcmpne] = {ifCompare, OpJne, 0};
    rows[BcGoto] = {jump, 2, 0};
    rows[BcGotoW] = {jump, 4, 0};
    rows[BcJsr] = {jumpSubroutine, 2, 0};
    rows[BcJsrW] = {jumpSubroutine, 4, 0};
    rows[BcRet] = {returnFromSubroutine, 0, 0};
    for (int op = BcIreturn; op <= BcReturn; op++) rows[op] = {returnFromMethod, 0, 0};
    rows[BcArraylength] = {arrayLength, 0, 0};
    const uint8_t intOps[6][2] = {{BcIadd, OpAddl}, {BcIsub, OpSubl}, {BcImul, OpImull},
                                  {BcIand, OpAndl}, {BcIor, OpOrl},   {BcIxor, OpXorl}};
    for (const auto& r : intOps) rows[r[0]] = {intBinop, r[1], 0};
    const uint8_t longOps[5][3] = {{BcLadd, OpAddl, OpAdcl}, {BcLsub, OpSubl, OpSbbl}, {BcLand, OpAndl, OpAndl},
                                   {BcLor, OpOrl, OpOrl},    {BcLxor, OpXorl, OpXorl}};
    for (const auto& r : longOps) rows[r[0]] = {longBinop, r[1], r[2]};
    rows[BcIshl] = {intShift, OpShll, 0};
    rows[BcIshr] = {intShift, OpSarl, 0};
    rows[BcIushr] = {intShift, OpShrl, 0};
    rows[BcI2b] = {narrowInt, OpMovsbl, 0};
    rows[BcI2c] = {narrowInt, OpMovzwl, 0};
    rows[BcI2s] = {narrowInt, OpMovswl, 0};
    rows[BcIdiv] = rows[BcIrem] = {intDivide, 0, 0};
    rows[BcIdiv].a = BcIdiv;
    rows[BcIrem].a = BcIrem;
    rows[BcLdiv] = {longDivide, BcLdiv, 0};
    rows[BcLrem] = {longDivide, BcLrem, 0};
    rows[BcInvokevirtual] = rows[BcInvokevirtualQuickW] = {virtualCall, 0, 0};
    rows[BcInvokespecial] = rows[BcInvokestatic] = {directCall, 0, 0};
    rows[BcInvokenonvirtualQuick] = rows[BcInvokestaticQuick] = {directCall, 0, 0};
    rows[BcInvokeinterface] = {interfaceCall, 0, 0};
    rows[BcInvokedynamic] = {dynamicCall, 0, 0};
    rows[BcInvokesuperQuick] = {superCall, 0, 0};
    rows[BcMonitorenter] = {monitor, 1, 0};
    rows[BcMonitorexit] = {monitor, 0, 0};
    rows[BcWide] = {wide, 0, 0};
    rows[BcInvokeignoredQuick] = {invokeIgnored, 0, 0};
    rows[BcNonnullQuick] = {nonNull, 0, 0};
    rows[BcGetstatic] = rows[BcGetstaticQuick] = {getStatic, 0, 0};
    rows[BcPutstatic] = rows[BcPutstaticQuick] = {putStatic, 0, 0};
    rows[BcGetfield] = rows[BcGetfieldQuickW] = {getField, 0, 0};
    rows[BcPutfield] = rows[BcPutfieldQuickW] = {putField, 0, 0};
    rows[BcDup] = {dup, 1, 1};
    rows[BcDupX1] = {dup, 1, 2};
    rows[BcDupX2] = {dup, 1, 3};
    rows[BcDup2] = {dup, 2, 2};
    rows[BcDup2X1] = {dup, 2, 3};
    rows[BcDup2X2] = {dup, 2, 4};
    rows[BcTableswitch] = {tableSwitch, 0, 0};
    rows[BcLookupswitch] = {lookupSwitch, 0, 0};
    const int32_t loadTypes[5] = {TypeI, TypeJ, TypeF, TypeD, TypeA};
    for (int t = 0; t < 5; t++) rows[BcIaload + t] = {arrayLoad, loadTypes[t], 0};
    rows[BcBaload] = {arrayLoad, TypeB, OpMovsbl};
    rows[BcCaload] = {arrayLoad, TypeC, OpMovzwl};
    rows[BcSaload] = {arrayLoad, TypeC, OpMovswl};
    rows[BcIastore] = {arrayStore, TypeI, 3};
    rows[BcLastore] = {arrayStore, TypeJ, 4};
    rows[BcFastore] = {arrayStore, TypeF, 3};
    rows[BcDastore] = {arrayStore, TypeD, 4};
    rows[BcAastore] = {referenceArrayStore, 0, 0};
    rows[BcBastore] = {arrayStore, TypeB, 3};
    rows[BcCastore] = {arrayStore, TypeC, 3};
    rows[BcSastore] = {arrayStore, TypeS, 3};
    rows[BcAnewarray] = rows[BcAnewarrayQuick] = {newObjectArray, 0, 0};
    rows[BcNew] = rows[BcNewQuick] = {newObject, 0, 0};
    rows[BcNewarray] = {newArray, 0, 0};
    rows[BcMultianewarray] = {multiNewArray, 0, 0};
    rows[BcCheckcast] = rows[BcCheckcastQuick] = {checkCast, 0, 0};
    rows[BcInstanceof] = rows[BcInstanceofQuick] = {instanceOf, 0, 0};
    rows[BcAthrow] = {athrow, 0, 0};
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
  st->locked = 0;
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
  st->cgsDepth = depth;
  for (int32_t j = 0; j < depth; j++) st->cgs[j] = homeSlot(st, j);
  st->fpHeight = 0;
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

