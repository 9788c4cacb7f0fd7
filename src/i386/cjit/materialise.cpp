// Operand materialisation: the few primitives through which every lowering moves a code-generation
// stack entry one step (into a register, into a form a store can take, into a frame slot), keeps
// lazy reads of a slot intact before the slot is written, and writes the stack back to its homes.
#include "codegen.h"

int32_t j86LocalOfOperand(CompileContext* cx, const Opnd* o) {
  if (o->kind != OpndBased || o->base != RegEbp) return -1;
  const MethodBlock* mb = cx->method;
  int32_t d = o->value;
  int32_t v;
  if (d > 0) {
    v = d / 4 - 2 - (int32_t)j86StaticShift(mb);
    return v >= 0 && v < mb->argWords ? v : -1;
  }
  int32_t fromLowest = d + j86FrameSize(mb);
  if (fromLowest < 0) return -1;
  v = fromLowest / 4 + mb->argWords;
  return v >= mb->argWords && v < mb->localWords ? v : -1;
}

static RegMask registerOf(const Opnd* o) { return o->kind == OpndReg ? o->base : 0; }

RegMask j86Evaluate(CodeGenState* st, Opnd* o) {
  switch (o->kind & OpndKindMask) {
    case OpndAbsolute:
    case OpndIndexed:
    case OpndBased: {
      int32_t local = j86LocalOfOperand(st->context, o);
      if (local >= 0) {
        if (RegMask cached = regCachedLocal(st, (uint32_t)local)) {
          // The register still holds the local's value: take it over instead of loading.
          regForget(st, cached);
          st->free &= ~cached;
          *o = j86RegOpnd(cached);
          return cached;
        }
      }
      break;
    }
    case OpndConst: break;
    case OpndReg: return 0;
    default: JITFatal("Unexpected kind in j86Evaluate()");
  }
  RegMask r = j86GetRegFor(st, RegAny, 0, o);
  Opnd dst = j86RegOpnd(r);
  j86Emit(st, OpMovl, o, &dst, nullptr);
  *o = dst;
  return r;
}

RegMask j86MakeStorable(CodeGenState* st, Opnd* o) {
  switch (o->kind & OpndKindMask) {
    case OpndAbsolute:
    case OpndIndexed:
    case OpndBased: return j86Evaluate(st, o);  // there is no memory-to-memory move
    case OpndStDouble:
    case OpndStFloat:
    case OpndConst:
    case OpndReg: return 0;
    default: JITFatal("Unexpected opnd kind in j86MakeStorable()");
  }
}

void j86EvaluateSlotRefs(CodeGenState* st, int32_t offset) {
  for (int32_t j = 0; j < st->cgsDepth; j++)
    if (isEbpSlot(&st->cgs[j], offset)) j86Evaluate(st, &st->cgs[j]);
}

RegMask j86StoreToSlot(CodeGenState* st, Opnd* o, int32_t offset, RegMask reg, const char* comment) {
  // The operand may already be off the cgs; its registers must survive the loads made below.
  RegPin pin(st, j86Mentions(st, o));
  j86EvaluateSlotRefs(st, offset);
  if (o->kind == OpndStDouble) j86EvaluateSlotRefs(st, offset + 4);
  RegMask answer = 0;
  if (reg) {
    Opnd dst = j86RegOpnd(reg);
    j86Emit(st, OpMovl, o, &dst, comment);
    answer = registerOf(o);
    *o = dst;
  } else {
    j86MakeStorable(st, o);
    Opnd slot = ebpSlot(offset);
    if (o->kind == OpndStDouble || o->kind == OpndStFloat) {
      j86Emit(st, o->kind == OpndStDouble ? OpFstpl : OpFstps, &slot, nullptr, comment);
      x87Pop(st);
    } else {
      j86Emit(st, OpMovl, o, &slot, comment);
      answer = registerOf(o);
      st->free |= answer;  // the value now lives in the slot
    }
    *o = slot;
  }
  return answer;
}

void j86SpillRange(CodeGenState* st, int32_t from, int32_t to, const char* comment) {
  JIT_ASSERT(from >= 0 && from <= to && to <= st->cgsDepth);
  // From the top down, so that x87 values leave in st(0)-first order.
  for (int32_t j = to - 1; j >= from; j--) {
    int32_t home = homeSlot(st, j).value;
    Opnd* e = &st->cgs[j];
    if (isEbpSlot(e, home)) continue;
    if (e->kind == OpndStDouble) {
      // Both words of an x87 double go with one store from the lower entry.
      JIT_ASSERT(j - 1 >= from && st->cgs[j - 1].kind == OpndStDouble);
      j--;
      home = homeSlot(st, j).value;
      j86StoreToSlot(st, &st->cgs[j], home, 0, comment);
      st->cgs[j + 1] = ebpSlot(home + 4);
    } else {
      j86StoreToSlot(st, e, home, 0, comment);
    }
  }
}

void j86PushLocal(CodeGenState* st, int32_t offset, RegMask reg) {
  if (!reg) {
    cgsPush(st, ebpSlot(offset));  // a lazy read: nothing is loaded until the value is needed
    return;
  }
  // A local kept in a register is copied, so that a later store to it leaves this value alone.
  RegMask r = j86GetRegBesides(st, reg & st->allocatable, RegAny, 0);
  Opnd from = j86RegOpnd(reg), to = j86RegOpnd(r);
  j86Emit(st, OpMovl, &from, &to, "Load Locally Alloc'd Var");
  cgsPush(st, to);
}

bool j86IsWordPair(const Opnd* e) {
  const Opnd* f = e + 1;
  if (e->kind != f->kind) return false;
  switch (e->kind) {
    case OpndAbsolute: return f->value == e->value + 4;
    case OpndBased: return f->base == e->base && f->value == e->value + 4;
    case OpndIndexed:
      return f->base == e->base && f->index == e->index && f->value == e->value + 4;
    default: return false;  // a field resolved at run time never lies on the cgs as two words
  }
}
