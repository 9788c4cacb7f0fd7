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
// Loads every lazy heap read below the top n entries, before a store to the heap.
void j86EvaluateHeapRefs(CodeGenState* st, int32_t n);
