// The lowerings of array access: the bounds check of every element access (skipped when the same
// array and index locals were checked earlier in straight-line code), element loads and stores by
// element type with the narrowing loads of byte, char and short elements, arraylength, the type
// check of a reference store, and the allocation of reference arrays; and the tables of the value
// types they share with the field code.
#include "JITSupport.h"
#include "JITopcodes.h"
#include "JITresolve.h"
#include "codegen.h"
#include "lower.h"

const uint8_t typeScale[10] = {0, 1, 3, 2, 2, 3, 2, 1, 2, 2};

const uint8_t typeWords[10] = {1, 1, 2, 1, 1, 2, 1, 1, 1, 1};

const char* const typeNames[10] = {"TypeB", "TypeC", "TypeD", "TypeF", "TypeI",
                                   "TypeJ", "TypeL", "TypeS", "TypeZ", "TypeA"};

enum { ElementClassShift = 2 };  // the element class record follows the last of 4-byte elements

// Whether the check of (array local a, index local i) was made at an earlier offset with neither
// local stored to since; remembers this check otherwise.
static bool checkIsRedundant(CodeGenState* st, int32_t a, int32_t i) {
  if (a < 0 || i < 0) return false;
  for (int32_t k = 0; k < st->checkCount; k++) {
    CheckCacheEntry* c = &st->checkCache[k];
    if (c->arrayLocal != a || c->indexLocal != i) continue;
    uint32_t since = (uint32_t)c->pc;
    if (st->localLoadMarks[a] < since && st->localLoadMarks[i] < since) return true;
    c->pc = (int32_t)st->curPc;
    return false;
  }
  if (st->checkCount < CheckCacheEntries) st->checkCache[st->checkCount++] = {(int32_t)st->curPc, a, i};
  return false;
}

void j86LowerArrayLoad(CodeGenState* st, int32_t type, int32_t narrow) {
  j86ArrayIndexCheck(nullptr, st->context, 2);
  j86ArrayLoad(st->context, (uint8_t)type);
  if (narrow) j86ShortLoad(st, (uint8_t)narrow);
}

void j86LowerArrayStore(CodeGenState* st, int32_t type, int32_t n) {
  j86ArrayIndexCheck(nullptr, st->context, n);
  j86ArrayStore(st->context, (uint8_t)type);
}

void j86LowerReferenceArrayStore(CodeGenState* st, int32_t, int32_t) {
  Opnd length;
  j86ArrayIndexCheck(&length, st->context, 3);
  j86ArrayStoreCheck(st->context, &length);
  j86ArrayStore(st->context, TypeL);
}

void j86ArrayIndexCheck(Opnd* lengthOut, CompileContext* cx, int32_t n) {
  CodeGenState* st = cx->codeGen;
  JIT_ASSERT(st->cgsDepth >= n);
  Opnd* array = &st->cgs[st->cgsDepth - n];
  Opnd* index = array + 1;
  bool redundant = checkIsRedundant(st, j86LocalOfOperand(cx, array), j86LocalOfOperand(cx, index));
  RegPin pin(st, 0);
  j86Evaluate(st, array);
  JIT_ASSERT(array->kind == OpndReg);
  pin.add(array->base);
  Opnd length = {};
  if (!redundant || lengthOut) {
    length = j86RegOpnd(j86GetReg(st, RegAny, 0));
    Opnd word = j86BasedOpnd(st, array->base, 4), shift = j86ConstOpnd(st, ArrayLengthShift);
    j86Emit(st, OpMovl, &word, &length, "len wd");
    pin.add(length.base);
    j86Emit(st, OpSarl, &shift, &length, "arr len");
  }
  if (index->kind != OpndConst) {
    j86Evaluate(st, index);
    pin.add(index->base);
  }
  if (!redundant) {
    j86Emit(st, OpCmpl, index, &length, "len :: subscr");
    Opnd ok = j86TagOpnd(j86NewTag(st));
    j86Emit(st, OpJa, &ok, nullptr, "if subscr ok");  // unsigned: a negative index fails too
    // The message names the length as well: the routine's third argument.
    j86Emit(st, OpPushl, &length, nullptr, "length");
    j86ThrowInternal(cx, InternalArrayIndex, index);
    j86Emit(st, OpTag, &ok, nullptr, nullptr);
  }
  if (lengthOut) *lengthOut = length;
  else if (length.kind == OpndReg) st->free |= length.base;
}

// The array entry becomes the element storage pointer and answers the element operand; the index
// goes into a register unless it is a constant. The registers of both stay under the caller's pin.
static Opnd elementOperand(CodeGenState* st, RegPin& pin, Opnd* array, Opnd* index, uint8_t type) {
  j86Evaluate(st, array);
  JIT_ASSERT(array->kind == OpndReg);
  RegMask a = array->base;
  pin.add(a);
  regForget(st, a);  // the handle is overwritten
  Opnd storage = j86BasedOpnd(st, a, 0);
  j86Emit(st, OpMovl, &storage, array, "arr adr");
  if (index->kind == OpndConst) return j86BasedOpnd(st, a, index->value << typeScale[type]);
  j86Evaluate(st, index);
  pin.add(index->base);
  return j86IndexedOpnd(st, a, index->base, typeScale[type], 0);
}

void j86ArrayLoad(CompileContext* cx, uint8_t type) {
  CodeGenState* st = cx->codeGen;
  JIT_ASSERT(type < 10 && st->cgsDepth >= 2);
  RegPin pin(st, 0);
  Opnd* array = cgsTop(st, 1);
  Opnd* index = cgsTop(st);
  Opnd element = elementOperand(st, pin, array, index, type);
  RegMask a = array->base;
  if (type == TypeD) {
    cgsDrop(st, 2);
    j86LoadX87(st, OpFldl, &element, true, "dbl arr elt");
  } else if (type == TypeJ) {
    Opnd r = j86RegOpnd(j86GetReg(st, RegAny, 0));
    Opnd low = j86RegOpnd(a);
    if (element.kind == OpndBased) {
      Opnd second = j86BasedOpnd(st, a, element.value + 4);
      j86Emit(st, OpMovl, &second, &r, "2nd wd");
      j86Emit(st, OpMovl, &element, &low, "1st wd");
      *index = r;
    } else {
      Opnd x = j86RegOpnd(index->base);
      j86Emit(st, OpLeal, &element, &r, "adr of long arr elt");
      Opnd second = j86BasedOpnd(st, r.base, 4), first = j86BasedOpnd(st, r.base, 0);
      j86Emit(st, OpMovl, &second, &x, "2nd wd");
      j86Emit(st, OpMovl, &first, &low, "1st wd");
      st->free |= r.base;
      *index = x;
    }
    *array = low;
  } else {
    cgsPop(st);
    *array = element;  // read when it is used
  }
}

// A value that a byte store can take: a constant, or a register with a byte form.
static void makeByteStorable(CodeGenState* st, Opnd* value) {
  j86MakeStorable(st, value);
  if (value->kind != OpndReg || (value->base & RegByteForms)) return;
  Opnd r = j86RegOpnd(j86GetReg(st, RegByteForms, 0));
  j86Emit(st, OpMovl, value, &r, nullptr);
  *value = r;
}

void j86ArrayStore(CompileContext* cx, uint8_t type) {
  CodeGenState* st = cx->codeGen;
  JIT_ASSERT(type < 10);
  if (type > TypeS) JITCompileError(cx, "Type %s not implemented yet in j86ArrayStore", typeNames[type]);
  int32_t words = typeWords[type], n = 2 + words;
  JIT_ASSERT(st->cgsDepth >= n);
  RegPin pin(st, 0);
  Opnd* array = &st->cgs[st->cgsDepth - n];
  Opnd element = elementOperand(st, pin, array, array + 1, type);
  j86EvaluateHeapRefs(st, n, HeapElements);  // a store into the same element must not overtake them
  Opnd* value = array + 2;
  bool onX87 = isX87Opnd(value);
  switch (type) {
    case TypeB:
      makeByteStorable(st, value);
      j86Emit(st, OpMovb, value, &element, "store byte arr elt");
      break;
    case TypeC:
    case TypeS:
      j86MakeStorable(st, value);
      j86Emit(st, OpMovw, value, &element, "store hw arr elt");
      break;
    case TypeF:
    case TypeI:
    case TypeL:
      if (onX87) {
        JIT_ASSERT(type == TypeF);
        j86Emit(st, OpFstps, &element, nullptr, "store flt arr elt");
        x87Pop(st);
      } else {
        j86MakeStorable(st, value);
        j86Emit(st, OpMovl, value, &element, type == TypeF ? nullptr : "store wd arr elt");
      }
      break;
    case TypeD:
    case TypeJ: {
      Opnd* high = value + 1;
      JIT_ASSERT(onX87 == isX87Opnd(high));
      if (onX87) {
        JIT_ASSERT(type == TypeD);
        j86Emit(st, OpFstpl, &element, nullptr, "store dbl arr elt");
        x87Pop(st);
        break;
      }
      RegMask t = j86MakeStorable(st, value);
      j86Emit(st, OpMovl, value, &element, "1st half, 2-wd arr elt");
      *value = j86ConstOpnd(st, 0);  // its register is free again
      st->free |= t;
      j86MakeStorable(st, high);
      Opnd second = element;
      second.value += 4;
      j86Emit(st, OpMovl, high, &second, "2nd half, 2-wd arr elt");
      break;
    }
  }
  cgsDrop(st, n);
}

void j86ArrayStoreCheck(CompileContext* cx, Opnd* length) {
  CodeGenState* st = cx->codeGen;
  JIT_ASSERT(st->cgsDepth >= 3 && length->kind == OpndReg);
  Opnd* array = cgsTop(st, 2);
  Opnd* value = cgsTop(st);
  JIT_ASSERT(array->kind == OpndReg);
  {
    RegPin pin(st, array->base | length->base);
    j86CallExitSetup(st, nullptr);
    j86PushThread(st, "ee");
    j86Evaluate(st, value);
    j86Emit(st, OpPushl, value, nullptr, "storee");
    Opnd shift = j86ConstOpnd(st, ElementClassShift), storage = j86BasedOpnd(st, array->base, 0);
    j86Emit(st, OpShll, &shift, length, "arr len (bytes)");
    j86Emit(st, OpAddl, &storage, length, "adr of cb");
    Opnd elementClass = j86BasedOpnd(st, length->base, 0);
    j86Emit(st, OpPushl, &elementClass, nullptr, "cb");
  }
  st->free |= length->base;
  j86PushArgs(st, 0);
  j86CallSupport(st, (const void*)JITSupport_checkarraystore, "JITSupport_checkarraystore");
  j86PopArgBytes(st, 12, "pop args");
  st->free = j86Available(st);
}

void j86NewObjectArray(CodeGenState* st, int32_t, int32_t) {
  CompileContext* cx = st->context;
  uint8_t opcode = st->bytecode[st->curPc];
  JIT_ASSERT(st->cgsDepth >= 1);
  j86CallExitSetup(st, nullptr);
  Opnd count = cgsPop(st);
  j86Emit(st, OpPushl, &count, nullptr, "size in entries");
  uint32_t index = JITReadU16(st->bytecode + st->curPc + 1);
  void* cb;
  if (!JITResolvedEntry(&cb, cx, (int)index)) {
    JIT_ASSERT(opcode != BcAnewarrayQuick);  // quick forms are written once resolved
    j86NewPatchBlock(st, PatchClassBlockNoCheck, index);
  }
  Opnd elementClass = j86ConstOpnd(st, (int32_t)(uintptr_t)cb);
  j86Emit(st, OpPushl, &elementClass, nullptr, "cb");
  j86PushArgs(st, 0);
  j86CallSupport(st, (const void*)JITSupport_anewarray, "JITSupport_anewarray");
  j86PopArgBytes(st, 8, "pop args");
  j86PushEaxResult(st);
}

// ---- narrow loads and arraylength

void j86ShortLoad(CodeGenState* st, uint8_t op) {
  Opnd element = cgsPop(st);
  Opnd r = j86RegOpnd(j86GetReg(st, RegAny, 0));
  j86Emit(st, op, &element, &r, "short load");
  cgsPush(st, r);
}

void j86ArrayLength(CodeGenState* st, int32_t, int32_t) {
  Opnd* e = cgsTop(st);
  j86Evaluate(st, e);
  // The handle's second word holds the length above the 5 bits of the element type; a null
  // handle faults on the load, which becomes a NullPointerException.
  Opnd lengthWord = j86BasedOpnd(st, e->base, 4), shift = j86ConstOpnd(st, ArrayLengthShift);
  j86Emit(st, OpMovl, &lengthWord, e, "arr len wd");
  j86Emit(st, OpSarl, &shift, e, "arr len");
}
