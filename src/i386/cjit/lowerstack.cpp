// The lowerings of stack manipulation: pop and pop2, swap, and the dup family (dup, dup_x1, dup_x2,
// dup2, dup2_x1, dup2_x2). Copies of constants and of argument and local slots are plain operand
// copies; values that could change under the copy (registers, heap reads, stack homes) are copied
// into a register, x87 values on the x87 stack; then the copies move down, and entries that live
// in their stack homes move up a slot.
#include "codegen.h"
#include "lower.h"

// ---- pop and swap

// Pops words; a value the x87 stack holds is freed with it, so that the x87 stack never holds a
// value no entry names.
void j86PopWords(CodeGenState* st, int32_t words, int32_t) {
  for (int i = 0; i < words; i++) {
    Opnd e = cgsPop(st);
    if (e.kind == OpndStFloat) {
      j86DiscardFpTop(st);
    } else if (e.kind == OpndStDouble) {
      JIT_ASSERT(i + 1 < words && cgsTop(st)->kind == OpndStDouble);  // both words go together
      cgsPop(st);
      i++;
      j86DiscardFpTop(st);
    }
  }
}

// Whether o reads one of the operand-stack homes.
static bool readsAHome(CodeGenState* st, const Opnd* o) {
  int32_t lowest = homeSlot(st, 0).value;
  return o->kind == OpndBased && o->base == RegEbp && o->value >= lowest &&
         o->value < lowest + 4 * st->context->method->maxStack;
}

void j86Swap(CodeGenState* st, int32_t, int32_t) {
  Opnd* a = cgsTop(st, 1);
  Opnd* b = cgsTop(st);
  // A word that reads its own home would read the other one's after the exchange, where a spill
  // of the entry now at that position would overwrite it: such words are loaded first.
  if (readsAHome(st, a)) j86Evaluate(st, a);
  if (readsAHome(st, b)) j86Evaluate(st, b);
  // Two x87 values change places on the x87 stack too, which keeps its order that of the cgs.
  if (a->kind == OpndStFloat && b->kind == OpndStFloat) {
    Opnd st1 = j86StOpnd(OpndStFloat, 1);
    j86Emit(st, OpFxch, &st1, nullptr, nullptr);
  }
  Opnd t = *a;
  *a = *b;
  *b = t;
}

// ---- the dup family

// The operand-stack area of the frame: the homes of the cgs entries.
static int32_t stackAreaBase(const CodeGenState* st) { return homeSlot(st, 0).value; }

static bool isStackHome(const CodeGenState* st, const Opnd* e) {
  return e->kind == OpndBased && e->base == RegEbp && e->value >= stackAreaBase(st) && e->value < -12;
}

// A copy of the operand record reads the same value as the entry for as long as the entry lives.
static bool isShareable(const CodeGenState* st, const Opnd* e) {
  if (e->kind == OpndConst || e->kind == OpndAbsolute) return true;  // patched ones carry a block
  return e->kind == OpndBased && e->base == RegEbp && (e->value > 0 || e->value < stackAreaBase(st));
}

void j86DupEntry(CodeGenState* st, int32_t i) {
  // A full x87 stack spills a value first, which may be the one about to be copied.
  if (st->cgs[i].kind == OpndStFloat) j86FreeX87Registers(st, 1);
  Opnd* e = &st->cgs[i];
  if (e->kind == OpndStFloat) {
    Opnd from = j86StOpnd(OpndStFloat, j86StIndex(st, i));
    j86LoadX87(st, OpFlds, &from, false, "dup1");
    return;
  }
  if (isShareable(st, e)) {
    cgsPush(st, *e);
    return;
  }
  JIT_ASSERT(e->kind != OpndStDouble);  // a double is duplicated as a pair
  j86MakeStorable(st, e);
  Opnd copy = j86RegOpnd(j86GetRegBesides(st, j86Mentions(st, e), RegAny, 0));
  j86Emit(st, OpMovl, e, &copy, "dup1");
  cgsPush(st, copy);
}

void j86DupDouble(CodeGenState* st, int32_t i) {
  JIT_ASSERT(i <= st->cgsDepth - 2);
  // A full x87 stack spills a value first, which may be the one about to be copied.
  if (st->cgs[i].kind == OpndStDouble) j86FreeX87Registers(st, 1);
  if (st->cgs[i].kind != OpndStDouble) {
    // Word by word, so that the copies keep the pair's order.
    j86DupEntry(st, i);
    j86DupEntry(st, i + 1);
    return;
  }
  JIT_ASSERT(st->cgs[i + 1].kind == OpndStDouble);
  Opnd from = j86StOpnd(OpndStDouble, j86StIndex(st, i));
  j86LoadX87(st, OpFldl, &from, true, "dup2");
}

void j86DupInsert(CodeGenState* st, int32_t k, int32_t n) {
  JIT_ASSERT((k == 1 || k == 2) && st->cgsDepth >= k + n);
  int32_t top = st->cgsDepth - k;  // the first copy
  Opnd copies[2] = {st->cgs[top], k == 2 ? st->cgs[top + 1] : Opnd()};
  for (int32_t p = top - 1; p >= top - n; p--) {
    Opnd* e = &st->cgs[p];
    JIT_ASSERT(!isStackHome(st, &copies[0]) && (k == 1 || !isStackHome(st, &copies[1])));
    if (isStackHome(st, e)) {
      // The slot belongs to position p, where a copy goes: the value moves to its new position's home.
      Opnd to = homeSlot(st, p + k);
      j86Emit(st, OpPushl, e, nullptr, "dup tweener");
      j86Emit(st, OpPopl, &to, nullptr, "dup tweener");
      st->cgs[p + k] = to;
    } else {
      st->cgs[p + k] = *e;
    }
  }
  for (int32_t c = 0; c < k; c++) st->cgs[top - n + c] = copies[c];
}

// One of the dup family: k words copied and inserted n words down.
void j86Dup(CodeGenState* st, int32_t k, int32_t n) {
  int32_t depth = st->cgsDepth;
  if (n > k) {
    // The x87 stack keeps the cgs order: a copy on it cannot pass another value on it. Such values
    // go to their homes first (the topmost entries, so st(0) leaves first).
    for (int32_t j = depth - n; j < depth; j++)
      if (isX87Opnd(&st->cgs[j])) {
        j86SpillRange(st, depth - n, depth, "dup fp");
        break;
      }
  }
  if (k == 1) j86DupEntry(st, depth - 1);
  else j86DupDouble(st, depth - 2);
  j86DupInsert(st, k, n);
}
