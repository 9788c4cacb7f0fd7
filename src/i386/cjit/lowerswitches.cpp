// The lowerings of the switches. A tableswitch becomes a range test and an indirect jump through a table of
// code addresses placed in the instruction stream; a lookupswitch becomes a balanced tree of
// compares over its sorted keys, whose leaves use what the compares above them proved about the
// selector's range. Both leave the block with the stack in its homes.
#include "JITopcodes.h"
#include "codegen.h"
#include "lower.h"

// The first operand word of the switch at curPc, after its padding.
static const uint8_t* switchOperands(const CodeGenState* st) {
  return st->bytecode + ((st->curPc + 4) & ~3u);
}

static Opnd tagAt(CodeGenState* st, int32_t offset) {
  return j86TagOpnd(j86TagForOffset(st, st->curPc + (uint32_t)offset));
}

// The selector popped into a register pinned for the instruction, the stack written to its homes.
static Opnd popSelector(CodeGenState* st) {
  j86Evaluate(st, cgsTop(st));
  Opnd s = cgsPop(st);
  j86PinForInstruction(st, s.base);
  j86SpillRange(st, 0, st->cgsDepth, JumpFlushComment);
  return s;
}

// A code address as data: the assembler puts the tag's address into the constant.
static Opnd addressOfTag(CodeGenState* st, int32_t tag) {
  j86NewPatchBlock(st, PatchTagAddress, (uint32_t)tag);
  return j86ConstOpnd(st, 0);
}

void j86TableSwitch(CodeGenState* st, int32_t, int32_t) {
  const uint8_t* p = switchOperands(st);
  Opnd byDefault = tagAt(st, JITReadS32(p));
  int32_t low = JITReadS32(p + 4), high = JITReadS32(p + 8);
  uint32_t count = (uint32_t)high - (uint32_t)low + 1;
  Opnd s = popSelector(st);
  if (low != 0) {
    Opnd bias = j86ConstOpnd(st, low);
    j86Emit(st, OpSubl, &bias, &s, "debias sel");
  }
  // Unsigned: selectors below low have become large.
  Opnd length = j86ConstOpnd(st, (int32_t)count);
  j86Emit(st, OpCmpl, &length, &s, "sel :: len");
  j86Emit(st, OpJae, &byDefault, nullptr, "if sel o-o-r");
  int32_t table = j86NewTag(st);
  Opnd tableAddress = addressOfTag(st, table);
  Opnd t = j86RegOpnd(j86GetReg(st, RegAny, 0));
  j86Emit(st, OpMovl, &tableAddress, &t, "adr of jt");
  Opnd entry = j86IndexedOpnd(st, t.base, s.base, 2, 0);
  j86Emit(st, OpJmp, &entry, nullptr, "enter jt");
  Opnd tableTag = j86TagOpnd(table);
  j86Emit(st, OpTag, &tableTag, nullptr, "jt:");
  for (uint32_t i = 0; i < count; i++) {
    Opnd target = tagAt(st, JITReadS32(p + 12 + 4 * i));
    Opnd word = addressOfTag(st, target.value);
    j86Emit(st, OpData, &word, nullptr, "switch targ");
  }
}

// One (match, offset) pair of the bytecode.
static int32_t matchOf(const uint8_t* pairs, int32_t i) { return JITReadS32(pairs + 8 * i); }

void j86CompareSplit(CodeGenState* st, int32_t key, const Opnd* selector, const Opnd* equal,
                     const Opnd* less, const Opnd* greater) {
  Opnd k = j86ConstOpnd(st, key);
  j86Emit(st, OpCmpl, &k, selector, nullptr);
  j86Emit(st, OpJg, greater, nullptr, nullptr);
  j86Emit(st, OpJl, less, nullptr, nullptr);
  j86Emit(st, OpJmp, equal, nullptr, nullptr);
}

static void compareAndJump(CodeGenState* st, int32_t key, const Opnd* s, const Opnd* target,
                           const char* comment) {
  Opnd k = j86ConstOpnd(st, key);
  j86Emit(st, OpCmpl, &k, s, comment);
  j86Emit(st, OpJe, target, nullptr, nullptr);
}

void j86LookupTree(CodeGenState* st, const uint8_t* pairs, int32_t lo, int32_t hi, int32_t n,
                   const Opnd* s, const Opnd* byDefault) {
  auto target = [&](int32_t i) { return tagAt(st, JITReadS32(pairs + 8 * i + 4)); };
  if (n == 0) {
    j86Emit(st, OpJmp, byDefault, nullptr, nullptr);
    return;
  }
  int32_t m0 = matchOf(pairs, 0);
  if (n == 1) {
    Opnd t0 = target(0);
    if (lo == m0 && m0 == hi) {
      j86Emit(st, OpJmp, &t0, nullptr, nullptr);  // the range leaves only this key
      return;
    }
    compareAndJump(st, m0, s, &t0, "sel :: last val");
    j86Emit(st, OpJmp, byDefault, nullptr, nullptr);
    return;
  }
  if (n == 2) {
    int32_t m1 = matchOf(pairs, 1);
    Opnd t0 = target(0), t1 = target(1);
    // Keys are sorted and distinct, so m0 + 1 cannot overflow when m1 follows it.
    bool adjacent = m0 != INT32_MAX && m0 + 1 == m1;
    if (m0 == lo && adjacent && m1 == hi) {
      compareAndJump(st, m0, s, &t0, "sel :: 1st of 2, no slop");
      j86Emit(st, OpJmp, &t1, nullptr, nullptr);
    } else if (adjacent && m1 == hi) {
      j86CompareSplit(st, m0, s, &t0, byDefault, &t1);
    } else if (m0 == lo && adjacent) {
      j86CompareSplit(st, m1, s, &t1, &t0, byDefault);
    } else {
      compareAndJump(st, m0, s, &t0, "sel :: v0");
      compareAndJump(st, m1, s, &t1, "sel :: v1");
      j86Emit(st, OpJmp, byDefault, nullptr, nullptr);
    }
    return;
  }
  JIT_ASSERT(n >= 3);
  int32_t k = n / 2, mk = matchOf(pairs, k);
  Opnd below = j86TagOpnd(j86NewTag(st)), above = j86TagOpnd(j86NewTag(st));
  Opnd tk = target(k);
  j86CompareSplit(st, mk, s, &tk, &below, &above);
  // The keys below and above mk exist, so mk - 1 and mk + 1 stay in range.
  j86Emit(st, OpTag, &below, nullptr, nullptr);
  j86LookupTree(st, pairs, lo, mk - 1, k, s, byDefault);
  j86Emit(st, OpTag, &above, nullptr, nullptr);
  j86LookupTree(st, pairs + 8 * (k + 1), mk + 1, hi, n - k - 1, s, byDefault);
}

void j86LookupSwitch(CodeGenState* st, int32_t, int32_t) {
  const uint8_t* p = switchOperands(st);
  Opnd s = popSelector(st);
  Opnd byDefault = tagAt(st, JITReadS32(p));
  int32_t n = JITReadS32(p + 4);
  j86LookupTree(st, p + 8, INT32_MIN, INT32_MAX, n, &s, &byDefault);
}
