// Register allocation: greedy, one bytecode at a time. Registers are handed out from the free set,
// preferring those that cache no local; when none is free, the register whose uses sit deepest in
// the code-generation stack is freed by spilling those entries to their home slots. The register
// cache remembers which registers still hold a local variable's value.
#include "codegen.h"


static int regNumber(RegMask r) { return regNumberOf[r]; }

static uint8_t kindOf(const Opnd* o) { return o->kind & OpndKindMask; }

// Every register an operand uses, allocatable or not.
static uint32_t registersOf(const Opnd* o) {
  switch (kindOf(o)) {
    case OpndIndexed: return o->base | o->index;
    case OpndBased:
    case OpndReg: return o->base;
    case OpndAbsolute:
    case OpndStDouble:
    case OpndStFloat:
    case OpndConst:
    case OpndTag: return 0;
    default: JITFatal("Bad operand kind in j86Mentions()");
  }
}

uint32_t j86Mentions(CodeGenState* st, const Opnd* o) { return registersOf(o) & st->allocatable; }

uint32_t j86Available(CodeGenState* st) {
  uint32_t used = 0;
  for (int32_t j = 0; j < st->cgsDepth; j++) {
    const Opnd* e = &st->cgs[j];
    if (kindOf(e) < OpndAbsolute || kindOf(e) > OpndTag) JITFatal("Bad opnd kind in j86Available()");
    uint32_t m = j86Mentions(st, e);
    JIT_ASSERT(!(used & m));  // a register belongs to one cgs entry at a time
    used |= m;
  }
  return st->allocatable & ~st->locked & ~used;
}

// One register of a non-empty set, an uncached one when there is one.
static RegMask pick(CodeGenState* st, uint32_t candidates) {
  if (candidates & st->uncached) candidates &= st->uncached;
  return lowestBitOf[candidates & 0xFF];
}

RegMask j86GetReg(CodeGenState* st, uint32_t acceptable, uint32_t preferred) {
  JIT_ASSERT(!(preferred & ~acceptable));
  JIT_ASSERT(!((st->free | st->locked) & ~st->allocatable));
  RegMask r;
  uint32_t preferredHere = preferred & st->allocatable;
  uint32_t acceptableHere = acceptable & st->allocatable;
  JIT_ASSERT(acceptableHere != 0);  // someone asked for a register the allocator never hands out
  if (uint32_t c = preferredHere & st->free & ~st->locked) {
    r = pick(st, c);
  } else if (uint32_t c = acceptableHere & st->free & ~st->locked) {
    r = pick(st, c);
  } else {
    uint32_t victims = preferredHere & ~st->locked;
    if (!victims) victims = acceptableHere & ~st->locked;
    JIT_ASSERT(victims != 0);  // every acceptable register is pinned by the current operation
    r = regJam(st, victims);
  }
  st->free &= ~r;
  regForget(st, r);
  return r;
}

RegMask j86GetRegFor(CodeGenState* st, uint32_t acceptable, uint32_t preferred, Opnd* entry) {
  JIT_ASSERT(!st->excludedOperand);  // one evaluation at a time
  st->excludedOperand = entry;
  RegMask r = j86GetReg(st, acceptable, preferred);
  st->excludedOperand = nullptr;
  return r;
}

// ---- spilling

bool opndLt(const Opnd* a, const Opnd* b) {
  if (a->kind != b->kind) {
    if (a->kind == OpndReg) return true;
    if (b->kind == OpndReg) return false;
    return a->kind < b->kind;
  }
  switch (a->kind) {
    case OpndReg: return a->base < b->base;
    case OpndBased:
      if (a->base != b->base) return a->base < b->base;
      return a->value < b->value;
    case OpndIndexed:
      if (a->base != b->base) return a->base < b->base;
      if (a->index != b->index) return a->index < b->index;
      return a->value < b->value;
    case OpndAbsolute | OpndPatched:
    case OpndBased | OpndPatched:
    case OpndIndexed | OpndPatched:
      JIT_ASSERT(a->patch != b->patch);  // a patch block belongs to one operand
      return (uintptr_t)a->patch < (uintptr_t)b->patch;
    default: JITFatal("Unexpected opnd kind in opndLt()");
  }
}

static X86Instr* spillEmit(CodeGenState* st, uint8_t op, const Opnd* a, const Opnd* b,
                           const char* comment) {
  st->spillCount++;
  return j86Emit(st, op, a, b, comment);
}

// The entry at position j moves to its home.
static void storeHome(CodeGenState* st, int32_t j, const Opnd* from) {
  Opnd home = homeSlot(st, j);
  spillEmit(st, OpMovl, from, &home, "spill 1");
  st->cgs[j] = home;
}

// Positions of the entries that use the victim, sorted so that equal operands are neighbours.
static int32_t usesOf(CodeGenState* st, RegMask victim, int32_t* positions) {
  int32_t n = 0;
  for (int32_t j = 0; j < st->cgsDepth; j++)
    if (&st->cgs[j] != st->excludedOperand && (registersOf(&st->cgs[j]) & victim)) positions[n++] = j;
  for (int32_t i = 0; i < n; i++)
    for (int32_t k = 0; k + 1 < n - i; k++)
      if (opndLt(&st->cgs[positions[k + 1]], &st->cgs[positions[k]])) {
        int32_t t = positions[k];
        positions[k] = positions[k + 1];
        positions[k + 1] = t;
      }
  return n;
}

// Spills one group of equal entries [first, end) of positions.
static void spillGroup(CodeGenState* st, RegMask victim, const int32_t* positions, int32_t first,
                       int32_t end, bool last) {
  Opnd operand = st->cgs[positions[first]];
  Opnd victimReg = j86RegOpnd(victim);
  if (operand.kind == OpndReg) {
    for (int32_t i = first; i < end; i++) storeHome(st, positions[i], &victimReg);
  } else if (last) {
    spillEmit(st, OpMovl, &operand, &victimReg, "spill 2");
    for (int32_t i = first; i < end; i++) storeHome(st, positions[i], &victimReg);
  } else {
    for (int32_t i = first; i < end; i++) {
      Opnd home = homeSlot(st, positions[i]);
      spillEmit(st, OpPushl, &st->cgs[positions[i]], nullptr, "bad spill");
      spillEmit(st, OpPopl, &home, nullptr, "bad spill");
      st->cgs[positions[i]] = home;
    }
  }
}

RegMask regJam(CodeGenState* st, uint32_t candidates) {
  JIT_ASSERT(candidates && !(candidates & st->locked));
  int32_t highest[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  for (int32_t j = 0; j < st->cgsDepth; j++) {
    const Opnd* e = &st->cgs[j];
    if (e == st->excludedOperand) continue;
    if (kindOf(e) == OpndTag) JITFatal("Unexpected operand kind in regJam()");
    for (uint32_t m = registersOf(e); m; m &= m - 1) highest[regNumber(lowestBitOf[m & 0xFF])] = j;
  }
  // The register whose highest use is deepest: those entries are needed last.
  RegMask victim = 0;
  for (int r = 0; r < 8; r++) {
    RegMask mask = (RegMask)(1u << r);
    if ((candidates & mask) && (!victim || highest[r] < highest[regNumber(victim)])) victim = mask;
  }
  if (highest[regNumber(victim)] >= 0) {
    int32_t* positions = (int32_t*)JITMustAlloc(st->context, st->cgsDepth * sizeof(int32_t));
    int32_t n = usesOf(st, victim, positions);
    // A group ends where an entry orders strictly before the next.
    int32_t first = 0;
    for (int32_t i = 1; i <= n; i++) {
      if (i < n && !opndLt(&st->cgs[positions[i - 1]], &st->cgs[positions[i]])) continue;
      spillGroup(st, victim, positions, first, i, i == n);
      first = i;
    }
    hostFree(positions);
  }
  st->free = j86Available(st);
  return victim;
}

// ---- the register cache

void regForgetAll(CodeGenState* st) {
  for (RegCacheEntry& e : st->registerCache) e = {RegCacheEmpty, 0};
  st->uncached = 0xFF;
}

void regForget(CodeGenState* st, RegMask reg) {
  st->registerCache[regNumber(reg)] = {RegCacheEmpty, 0};
  st->uncached |= reg;
}

RegMask regCachedLocal(CodeGenState* st, uint32_t key) {
  for (int r = 0; r < RegCacheEntries; r++) {
    const RegCacheEntry& e = st->registerCache[r];
    if (e.state == RegCacheLocal && e.key == key) return (RegMask)(1u << r);
  }
  return 0;
}

void regCacheLocal(CodeGenState* st, RegMask reg, uint32_t key) {
  if (st->localLoadMarks && key < st->context->method->localWords) st->localLoadMarks[key] = st->curPc;
  if (RegMask old = regCachedLocal(st, key)) regForget(st, old);
  if (reg) {
    st->registerCache[regNumber(reg)] = {RegCacheLocal, key};
    st->uncached &= ~reg;
  }
}
