// The lowerings of memory, object and control bytecodes that pass 2's dispatch table hands over:
// field loads and stores, array access, stack duplication, object creation, type tests and throw,
// and the two switches; and the value-type tables they share.
#pragma once
#include <cstdint>

#include "pass2.h"

// ---- value types (pass2arrays.cpp), indexed by TypeCode
extern const uint8_t typeScale[10];         // log2 of the element size in bytes
extern const uint8_t typeWords[10];         // stack words of a value
extern const char* const typeNames[10];

// ---- fields (pass2fields.cpp)
void j86GetField(CodeGenState* st);
void j86GetStatic(CodeGenState* st);
void j86PutStatic(CodeGenState* st);
void j86PutField(CodeGenState* st, uint8_t opcode);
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

// ---- stack duplication (pass2dup.cpp)
// Pushes a copy of entry i; of entries i and i + 1.
void j86DupEntry(CodeGenState* st, int32_t i);
void j86DupDouble(CodeGenState* st, int32_t i);
// Moves the top k entries down past the n entries below them.
void j86DupInsert(CodeGenState* st, int32_t k, int32_t n);
// The dup family: k words (1 or 2) copied and inserted n words down (n = k for dup and dup2).
void j86Dup(CodeGenState* st, int32_t k, int32_t n);

// ---- switches (pass2switch.cpp)
void j86TableSwitch(CodeGenState* st);
void j86LookupSwitch(CodeGenState* st);
// The compares for the n (match, offset) pairs at pairs, the selector s known to lie in [lo, hi].
void j86LookupTree(CodeGenState* st, const uint8_t* pairs, int32_t lo, int32_t hi, int32_t n,
                   const Opnd* s, const Opnd* byDefault);
// cmpl $key, s; jg greater; jl less; jmp equal.
void j86CompareSplit(CodeGenState* st, int32_t key, const Opnd* selector, const Opnd* equal,
                     const Opnd* less, const Opnd* greater);

// ---- array access (pass2arrays.cpp); n is the number of entries from the array up
// The bounds check of the array and index n and n - 1 entries below the top; leaves the array
// in a register, and the length in *lengthOut when it is given.
void j86ArrayIndexCheck(Opnd* lengthOut, CompileContext* cx, int32_t n);
// The two top entries (array, index) become the element.
void j86ArrayLoad(CompileContext* cx, uint8_t type);
// Stores the value above the array and index; all are popped.
void j86ArrayStore(CompileContext* cx, uint8_t type);
// The type check of aastore, with the length the bounds check left.
void j86ArrayStoreCheck(CompileContext* cx, Opnd* length);
void j86NewObjectArray(CompileContext* cx, uint8_t opcode);

// ---- object creation, type tests and throw (pass2objects.cpp)
void j86New(CodeGenState* st);
void j86NewArray(CodeGenState* st);
void j86MultiNewArray(CodeGenState* st);
// checkcast and instanceof: routine called with the class, the object on top and the thread.
void j86CallClassSupport(CodeGenState* st, const void* routine, uint8_t opcode);
void j86Athrow(CodeGenState* st);
// A call of a support routine at its fixed address, the removal of its argument bytes, and the
// routine's result in eax pushed.
void j86CallSupport(CodeGenState* st, const void* routine, const char* comment);
void j86PopArgBytes(CodeGenState* st, int32_t bytes, const char* comment);
void j86PushEaxResult(CodeGenState* st);
