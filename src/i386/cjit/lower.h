// The lowerings of pass 2, by bytecode group: what the dispatch table of the bytecode walk hands
// each opcode to, and the steps the lowerings share with each other. A lowering reads the operands
// of its instruction at curPc; its two row arguments a and b are what its dispatch row gives it
// (an op, a type, a width), described at each.
#pragma once
#include <cstdint>

#include "codegen.h"

// The form of every lowering a dispatch row points at.
typedef void (*Lowering)(CodeGenState* st, int32_t a, int32_t b);

// ---- constants and locals (lowerconstants.cpp)
// aconst_null, iconst_*, fconst_*: the constant word a.
void j86PushConstWord(CodeGenState* st, int32_t value, int32_t = 0);
// bipush (width 1), sipush (width 2): the signed immediate operand.
void j86PushImmediate(CodeGenState* st, int32_t width, int32_t = 0);
// lconst_*, dconst_*: the words low and high.
void j86PushWords(CodeGenState* st, int32_t low, int32_t high);
// ldc, ldc_quick (width 1), ldc_w (width 2): the constant of the index operand.
void j86Ldc(CodeGenState* st, int32_t width, int32_t = 0);
void j86PushConstant(CodeGenState* st, uint32_t index);
void j86PushLdc2(CodeGenState* st, int32_t = 0, int32_t = 0);
uint32_t j86ResolveInfallibly(CompileContext* cx, int index);
// The local-variable operand of the current instruction: a byte, or 16 bits after "wide", which
// it consumes.
uint32_t j86LocalIndexOperand(CodeGenState* st);
// The loads of a local of words words: local v, or for v -1 the instruction's operand.
void j86LoadLocal(CodeGenState* st, int32_t words, int32_t v);
// The stores of type TypeI, TypeA, TypeJ, TypeF or TypeD: local v, or for v -1 the operand.
void j86StoreLocal(CodeGenState* st, int32_t type, int32_t v);
void j86Iinc(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86Wide(CodeGenState* st, int32_t = 0, int32_t = 0);
// Whether no instruction of the code stores into local 0 (or increments it).
bool j86LocalZeroNeverWritten(const uint8_t* code, uint32_t length);

// ---- stack manipulation (lowerstack.cpp)
// pop, pop2: words words.
void j86PopWords(CodeGenState* st, int32_t words, int32_t = 0);
void j86Swap(CodeGenState* st, int32_t = 0, int32_t = 0);
// Pushes a copy of entry i; of entries i and i + 1.
void j86DupEntry(CodeGenState* st, int32_t i);
void j86DupDouble(CodeGenState* st, int32_t i);
// Moves the top k entries down past the n entries below them.
void j86DupInsert(CodeGenState* st, int32_t k, int32_t n);
// The dup family: k words (1 or 2) copied and inserted n words down (n = k for dup and dup2).
void j86Dup(CodeGenState* st, int32_t k, int32_t n);

// ---- integer arithmetic (lowerintarith.cpp); op is an X86Op
void j86IntBinop(CodeGenState* st, int32_t op, int32_t = 0);
// The ops of the low and of the high words.
void j86LongBinop(CodeGenState* st, int32_t lowOp, int32_t highOp);
void j86IntShift(CodeGenState* st, int32_t op, int32_t = 0);
// i2b, i2c, i2s: the extending move op.
void j86NarrowInt(CodeGenState* st, int32_t op, int32_t = 0);
// idiv, irem: the bytecode.
void j86IntDivide(CodeGenState* st, int32_t bytecode, int32_t = 0);
// ldiv, lrem: the bytecode, whose routine is called.
void j86LowerLongDivide(CodeGenState* st, int32_t bytecode, int32_t = 0);
void j86LongDivide(CodeGenState* st, int64_t (*routine)(int64_t, int64_t), const char* comment);
void j86Ineg(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86I2l(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86L2i(CodeGenState* st, int32_t = 0, int32_t = 0);
// k when v is 2 to the k, else -1.
int j86Log2(uint32_t v);

// ---- long and floating-point operations (lowerlongfp.cpp)
// Pops one long and calls routine(long); the call's result is left where the routine leaves it
// and its argument words are removed.
void j86CallSupportLong(CodeGenState* st, const void* routine);
// Pops two longs b (top) and a and calls routine(a, b); the caller removes the 16 argument bytes.
void j86CallSupportLongLong(CodeGenState* st, const void* routine);
void j86LongNegate(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86LongMultiply(CodeGenState* st, int32_t = 0, int32_t = 0);
// lshl, lshr, lushr: the bytecode, which picks the words and ops of j86LongShift.
void j86LowerLongShift(CodeGenState* st, int32_t bytecode, int32_t = 0);
// The long shifts: first and second are the long's words in the order the double shift takes
// them, count the entry on top; fillSource is first itself (cleared by "subl") or the constant 31
// (the sign, by "sarl"). Pops the count.
void j86LongShift(CodeGenState* st, Opnd* first, Opnd* second, Opnd* count, uint8_t doubleShiftOp,
                  uint8_t shiftOp, uint8_t fillOp, const Opnd* fillSource);
// lcmp, fused with a following ifeq ... ifle when it can be.
void j86LongCompare(CodeGenState* st, int32_t = 0, int32_t = 0);
// The powers of two, 2^-15360 and 2^15360, by which a double product or quotient is scaled while
// it is computed, so that it is rounded as a double even where it is subnormal; the code loads them
// from here.
extern const long double j86SubnormalScale[2];
// st(0) := a op b for the two top values; op is the x87 op of the type.
void j86FloatOp(CodeGenState* st, int32_t op, int32_t = 0);
void j86DoubleOp(CodeGenState* st, int32_t op, int32_t = 0);
// fcmpl, fcmpg (TypeF) and dcmpl, dcmpg (TypeD): the bytecode and the type; fused with a
// following conditional branch when it can be.
void j86FpCompare(CodeGenState* st, int32_t bytecode, int32_t type);
// Conversions: isDouble (isLong) 1 for the double (long) form.
void j86IntToFloating(CodeGenState* st, int32_t isDouble, int32_t = 0);    // i2f, i2d
void j86LongToFloating(CodeGenState* st, int32_t isDouble, int32_t = 0);   // l2f, l2d
void j86FloatToInteger(CodeGenState* st, int32_t isLong, int32_t = 0);     // f2i, f2l
void j86DoubleToInteger(CodeGenState* st, int32_t isLong, int32_t = 0);    // d2i, d2l
void j86FloatToDouble(CodeGenState* st, int32_t = 0, int32_t = 0);         // f2d
void j86DoubleToFloat(CodeGenState* st, int32_t = 0, int32_t = 0);         // d2f
// fneg, dneg, frem, drem: isDouble.
void j86FpNegate(CodeGenState* st, int32_t isDouble, int32_t = 0);
void j86FpRemainder(CodeGenState* st, int32_t isDouble, int32_t = 0);
// Math.abs and Math.sqrt of a float or double.
void j86FpAbs(CodeGenState* st, bool isDouble);
void j86FpSqrt(CodeGenState* st, bool isDouble);

// ---- fields (lowerfields.cpp)
void j86GetField(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86GetStatic(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86PutStatic(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86PutField(CodeGenState* st, int32_t = 0, int32_t = 0);
// The object handle entry becomes the memory operand of its field at offset, through the body
// pointer; a pending patch block goes with it.
void j86FieldOperand(CompileContext* cx, Opnd* entry, int32_t offset);
// The lazy heap reads on the cgs that a store, or an initialiser run by a patch, may change:
// instance fields (and array elements at constant indexes) always, and these.
enum HeapReads : uint8_t {
  HeapStatics = 1,   // static fields
  HeapElements = 2,  // array elements at computed indexes
};
// Loads the lazy heap reads below the top n entries: of instance fields and of the given kinds.
void j86EvaluateHeapRefs(CodeGenState* st, int32_t n, uint8_t which);
// Follows a store to a volatile field: no later read of a volatile field may be performed first.
void j86VolatileStoreFence(CodeGenState* st);

// ---- arrays (lowerarrays.cpp)
// Value types, indexed by TypeCode.
extern const uint8_t typeScale[10];         // log2 of the element size in bytes
extern const uint8_t typeWords[10];         // stack words of a value
extern const char* const typeNames[10];
// xaload: the bounds check, the element load of type, and for baload, caload and saload the
// narrowing load with the extending move op narrow (0 for none).
void j86LowerArrayLoad(CodeGenState* st, int32_t type, int32_t narrow);
// xastore but aastore: the bounds check of the array n entries below the top and the store of type.
void j86LowerArrayStore(CodeGenState* st, int32_t type, int32_t n);
// aastore: the bounds check, the store check and the store.
void j86LowerReferenceArrayStore(CodeGenState* st, int32_t = 0, int32_t = 0);
// The bounds check of the array and index n and n - 1 entries below the top; leaves the array
// in a register, and the length in *lengthOut when it is given.
void j86ArrayIndexCheck(Opnd* lengthOut, CompileContext* cx, int32_t n);
// The two top entries (array, index) become the element.
void j86ArrayLoad(CompileContext* cx, uint8_t type);
// Stores the value above the array and index; all are popped.
void j86ArrayStore(CompileContext* cx, uint8_t type);
// The type check of aastore, with the length the bounds check left.
void j86ArrayStoreCheck(CompileContext* cx, Opnd* length);
// The element popped, loaded into a register by the extending move op.
void j86ShortLoad(CodeGenState* st, uint8_t op);
void j86ArrayLength(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86NewObjectArray(CodeGenState* st, int32_t = 0, int32_t = 0);

// ---- objects (lowerobjects.cpp)
void j86New(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86NewArray(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86MultiNewArray(CodeGenState* st, int32_t = 0, int32_t = 0);
// checkcast and instanceof (isInstanceOf 1): their support routine by j86CallClassSupport.
void j86LowerTypeTest(CodeGenState* st, int32_t isInstanceOf, int32_t = 0);
// The routine called with the class, the object on top and the thread.
void j86CallClassSupport(CodeGenState* st, const void* routine);
void j86Athrow(CodeGenState* st, int32_t = 0, int32_t = 0);

// ---- calls (lowercalls.cpp); each reads its operands at curPc
void j86DirectCall(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86VirtualCall(CodeGenState* st, int32_t = 0, int32_t = 0);
// invokedynamic: the call of the static method a call site is linked to, or, while the site is
// not linked, of the one a patch block finds when the call first runs (which links it).
void j86DynamicCall(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86InterfaceCall(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86SuperCall(CodeGenState* st, int32_t = 0, int32_t = 0);
// monitorenter (enter 1) and monitorexit: j86MonitorOp with their routines.
void j86LowerMonitor(CodeGenState* st, int32_t enter, int32_t = 0);
// The routine called with the popped handle and the thread.
void j86MonitorOp(CodeGenState* st, void (*routine)(Handle, ThreadEnv*), const char* comment);
// invokeignored_quick (n 0: the count of its operand) and nonnull_quick (n 1): a null check
// through the receiver n words below the top, whose words are dropped.
void j86DummyLoad(CodeGenState* st, int32_t n, int32_t = 0);
// Replaces the call of the Methodref at index by an intrinsic body; false when it is none.
bool j86TryIntrinsic(CompileContext* cx, uint32_t index);
bool j86IntrinsicLookup(CompileContext* cx, const char* className, const char* name, const char* signature);
int j86IntrinsicCompare(const char* class1, const char* name1, const char* sig1, const char* class2,
                        const char* name2, const char* sig2);
// Expands the call of a trivial callee in line; its argument entries are then popped.
bool j86InlineTrivial(CodeGenState* st, MethodBlock* mb);
// A load through the handle e that faults when it is null.
void j86NullCheckRef(CodeGenState* st, Opnd* e, bool intoAnother);

// ---- switches (lowerswitches.cpp)
void j86TableSwitch(CodeGenState* st, int32_t = 0, int32_t = 0);
void j86LookupSwitch(CodeGenState* st, int32_t = 0, int32_t = 0);
// The compares for the n (match, offset) pairs at pairs, the selector s known to lie in [lo, hi].
void j86LookupTree(CodeGenState* st, const uint8_t* pairs, int32_t lo, int32_t hi, int32_t n,
                   const Opnd* s, const Opnd* byDefault);
// cmpl $key, s; jg greater; jl less; jmp equal.
void j86CompareSplit(CodeGenState* st, int32_t key, const Opnd* selector, const Opnd* equal,
                     const Opnd* less, const Opnd* greater);

// ---- branches and returns (lowerbranches.cpp); op is the conditional jump
// ifeq ... ifle, ifnull, ifnonnull; for ifeq the boolean idiom when it matches.
void j86IfZeroJump(CodeGenState* st, int32_t op, int32_t = 0);
void j86IfCmpJump(CodeGenState* st, int32_t op, int32_t = 0);
// goto, goto_w, jsr, jsr_w: the width of the offset operand.
void j86Goto(CodeGenState* st, int32_t width, int32_t = 0);
void j86Jsr(CodeGenState* st, int32_t width, int32_t = 0);
void j86Ret(CodeGenState* st, int32_t = 0, int32_t = 0);
// The return bytecodes: the opcode.
void j86Return(CodeGenState* st, int32_t opcode, int32_t = 0);
bool j86IsBooleanNot(const uint8_t* code, uint32_t offset, const PcInfo* info);
void j86BooleanNot(CodeGenState* st);
