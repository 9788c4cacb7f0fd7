// The lowerings of calls, integer arithmetic and internal-exception throws: what pass 2's dispatch
// table hands the invoke, monitor, int and long arithmetic bytecodes to, and the call conventions
// (argument pushes, result entries) that every call out of compiled code follows.
#pragma once
#include <cstdint>

#include "pass2.h"

// ---- call arguments and results (pass2calls.cpp)
// Pushes the top n entries as arguments, last first, pops them, and writes everything else that
// lives in a register or on the x87 stack to its home.
void j86PushArgs(CodeGenState* st, int32_t n);
// Pushes the entries of a call's result as the signature's return type leaves it.
void j86PushResult(const char* signature, CodeGenState* st);
// monitorenter and monitorexit: the routine called with the popped handle and the thread.
void j86MonitorOp(CodeGenState* st, void (*routine)(Handle, ThreadEnv*), const char* comment);

// ---- invocation sequences (pass2calls.cpp); each reads its operands at curPc
void j86DirectCall(CodeGenState* st);
void j86VirtualCall(CodeGenState* st);
// invokedynamic: the call of the static method a call site is linked to, or, while the site is
// not linked, of the one a patch block finds when the call first runs (which links it).
void j86DynamicCall(CodeGenState* st);
void j86InterfaceCall(CodeGenState* st);
void j86SuperCall(CodeGenState* st);
// Replaces the call of the Methodref at index by an intrinsic body; false when it is none.
bool j86TryIntrinsic(CompileContext* cx, uint32_t index);
bool j86IntrinsicLookup(CompileContext* cx, const char* className, const char* name, const char* signature);
int j86IntrinsicCompare(const char* class1, const char* name1, const char* sig1, const char* class2,
                        const char* name2, const char* sig2);
// Expands the call of a trivial callee in line; its argument entries are then popped.
bool j86InlineTrivial(CodeGenState* st, MethodBlock* mb);
// A load through the handle e that faults when it is null.
void j86NullCheckRef(CodeGenState* st, Opnd* e, bool intoAnother);

// ---- integer arithmetic (pass2intarith.cpp)
void j86IntBinop(CodeGenState* st, uint8_t op);
void j86LongBinop(CodeGenState* st, uint8_t lowOp, uint8_t highOp);
void j86IntShift(CodeGenState* st, uint8_t op);
void j86NarrowInt(CodeGenState* st, uint8_t op);
void j86IntDivide(CodeGenState* st, uint8_t bytecode);
void j86LongDivide(CodeGenState* st, int64_t (*routine)(int64_t, int64_t), const char* comment);
// k when v is 2 to the k, else -1.
int j86Log2(uint32_t v);

// ---- internal exceptions (pass2throw.cpp)
// The in-line throw of exception number n (with the index operand, or null), on the failing side
// of a check; the model is left as it was for the code after the caller's tag.
void j86ThrowInternal(CompileContext* cx, int n, const Opnd* index);
