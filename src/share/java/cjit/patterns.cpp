// Bytecode patterns: the pattern pass that collapses counted loops whose body only adds constants
// to int locals, and the classifier of trivial method bodies.
#include "patterns.h"

#include <cstdint>
#include <initializer_list>

#include "JITopcodes.h"
#include "JITresolve.h"

// ---- matchers: each reads one instruction at *p and, on a match, moves *p past it

static uint32_t codeLength(CompileContext* cx) { return cx->method->codeLength; }

// The bytes of an instruction of length len at p lie inside the code.
static bool fits(CompileContext* cx, uint32_t p, int len) { return p + len <= codeLength(cx); }

static bool joinAt(CompileContext* cx, PcInfo* info, uint32_t p) {
  return p < codeLength(cx) && (info[p].flags & PcJoin);
}

// The opcode at p when its whole instruction lies inside the code, else -1.
static int opcodeAt(CompileContext* cx, uint32_t p) {
  if (p >= codeLength(cx)) return -1;
  int op = cx->method->code[p];
  return fits(cx, p, bytecodeLength[op]) ? op : -1;
}

static bool matchIntConstant(CompileContext* cx, uint32_t* p, int32_t* value) {
  int op = opcodeAt(cx, *p);
  const uint8_t* c = cx->method->code + *p;
  if (op >= BcIconstM1 && op <= BcIconst5) {
    *value = op - BcIconst0;
  } else if (op == BcBipush) {
    *value = (int8_t)c[1];
  } else if (op == BcSipush) {
    *value = JITReadS16(c + 1);
  } else if (op == BcLdc || op == BcLdcQuick || op == BcLdcW || op == BcLdcWQuick) {
    int index = bytecodeLength[op] == 2 ? c[1] : (int)JITReadU16(c + 1);
    uint32_t* cp = JITClassOf(cx->classHandle)->constantPool;
    if (JITConstantTag(cp, index) != ConstInteger) return false;
    int resolved = resolveCarefully(cx, index);
    JIT_ASSERT(resolved);  // integer constants need no class and always resolve
    *value = (int32_t)cp[index];
  } else {
    return false;
  }
  *p += bytecodeLength[op];
  return true;
}

// An "istore" or "iload" of a local, long form (1-byte index) or short form.
static bool matchLocal(CompileContext* cx, uint32_t* p, int32_t* local, int longForm, int shortForm0) {
  int op = opcodeAt(cx, *p);
  if (op == longForm) {
    *local = cx->method->code[*p + 1];
  } else if (op >= shortForm0 && op <= shortForm0 + 3) {
    *local = shortFormLocal[op - ShortFormLocalBase];
  } else {
    return false;
  }
  *p += bytecodeLength[op];
  return true;
}

static bool matchIstore(CompileContext* cx, uint32_t* p, int32_t* local) {
  return matchLocal(cx, p, local, BcIstore, BcIstore0);
}

static bool matchIload(CompileContext* cx, uint32_t* p, int32_t* local) {
  return matchLocal(cx, p, local, BcIload, BcIload0);
}

// A 16-bit branch of the given opcode and its target.
static bool matchBranch(CompileContext* cx, uint32_t* p, uint32_t* target, int opcode) {
  if (opcodeAt(cx, *p) != opcode) return false;
  *target = *p + JITReadS16(cx->method->code + *p + 1);
  *p += 3;
  return true;
}

static bool matchGoto(CompileContext* cx, uint32_t* p, uint32_t* target) {
  return matchBranch(cx, p, target, BcGoto);
}

static bool matchIfIcmplt(CompileContext* cx, uint32_t* p, uint32_t* target) {
  return matchBranch(cx, p, target, BcIfIcmplt);
}

static bool matchIinc(CompileContext* cx, uint32_t* p, int32_t* local, int32_t* increment) {
  if (opcodeAt(cx, *p) != BcIinc) return false;
  *local = cx->method->code[*p + 1];
  *increment = (int8_t)cx->method->code[*p + 2];
  *p += 3;
  return true;
}

// "iinc w d", or "iload w; constant d; iadd (or isub); istore w" entered only at its first byte.
static bool matchIncrement(CompileContext* cx, PcInfo* info, uint32_t* p, int32_t* local, int32_t* amount) {
  if (matchIinc(cx, p, local, amount)) return true;
  uint32_t q = *p;
  int32_t w, d, stored;
  if (!matchIload(cx, &q, &w) || joinAt(cx, info, q) || !matchIntConstant(cx, &q, &d) || joinAt(cx, info, q))
    return false;
  int op = opcodeAt(cx, q);
  if (op != BcIadd && op != BcIsub) return false;
  q += 1;
  if (joinAt(cx, info, q) || !matchIstore(cx, &q, &stored) || stored != w) return false;
  *local = w;
  *amount = op == BcIadd ? d : (int32_t)(0u - (uint32_t)d);
  *p = q;
  return true;
}

// ---- collapsing a counted loop

// The body of a counted loop over index v: the increments of other locals, then the index step.
struct LoopBody {
  int32_t step;
  int32_t other;      // the first other local incremented; -1 when none
  bool several;       // more than one other local
  uint32_t total;     // sum of the other increments, wrapping
};

static bool matchLoopBody(CompileContext* cx, PcInfo* info, uint32_t* p, int32_t v, LoopBody* body) {
  *body = {0, -1, false, 0};
  for (;;) {
    int32_t w, d;
    if (!matchIncrement(cx, info, p, &w, &d)) return false;
    if (w == v) {
      body->step = d;
      return true;
    }
    if (body->other < 0) body->other = w;
    else if (w != body->other) body->several = true;
    body->total += (uint32_t)d;
    if (joinAt(cx, info, *p)) return false;
  }
}

// How many times the body of "for (i = init; i < limit; i += step)" runs, or false when the loop
// does not end after a count of steps without the index wrapping around: a step of 0 or below
// with init below the limit, or a last step that passes the largest int. Then the loop is left to
// ordinary compilation, which keeps its true behaviour.
static bool loopTripCount(int32_t init, int32_t limit, int32_t step, uint32_t* count) {
  if (init >= limit) {
    *count = 0;
    return true;
  }
  if (step <= 0) return false;
  int64_t n = ((int64_t)limit - init - 1 + step) / step;
  if (init + n * step > INT32_MAX) return false;
  *count = (uint32_t)n;
  return true;
}

// Whether an exception-table offset falls strictly inside the loop's bytes, whose code is never
// generated and so could not be mapped to a code offset.
static bool exceptionRangeInside(const MethodBlock* mb, uint32_t start, uint32_t end) {
  for (uint32_t i = 0; i < mb->exceptionCount; i++) {
    const ExceptionEntry& e = mb->exceptionTable[i];
    for (uint32_t pc : {e.start, e.end, e.handler})
      if (pc > start && pc < end) return true;
  }
  return false;
}

static void setEntry(PcInfo* info, uint32_t offset, int32_t local, uint32_t value) {
  info[offset].flags = PcVisited | PcRecorded;
  info[offset].depth = (int16_t)local;
  info[offset].value = (int32_t)value;
}

bool JITCollapseIVLoop(CompileContext* cx, uint32_t* offset, PcInfo* info) {
  uint32_t start = *offset;
  uint32_t p = start;
  int32_t init, v, index, limit;
  uint32_t test, target;
  LoopBody body;
  if (!matchIntConstant(cx, &p, &init) || joinAt(cx, info, p)) return false;
  if (!matchIstore(cx, &p, &v) || joinAt(cx, info, p)) return false;
  if (!matchGoto(cx, &p, &test)) return false;
  uint32_t bodyStart = p;
  if (!matchLoopBody(cx, info, &p, v, &body) || p != test) return false;
  if (!matchIload(cx, &p, &index) || index != v || joinAt(cx, info, p)) return false;
  if (!matchIntConstant(cx, &p, &limit) || joinAt(cx, info, p)) return false;
  if (!matchIfIcmplt(cx, &p, &target) || target != bodyStart) return false;
  uint32_t end = p;
  uint32_t count;
  if (!loopTripCount(init, limit, body.step, &count) || exceptionRangeInside(cx->method, start, end))
    return false;

  // The loop's first offset keeps what says how control arrives there: where it starts a block,
  // pass 2 still needs that block's entry depth and, at a label, must forget its register cache.
  uint8_t arrival = info[start].flags & (PcRecorded | PcLabel | PcHandler | PcJoin);
  for (uint32_t q = start; q < end; q++) info[q].flags = PcVisited;
  info[start].flags |= PcCollapsed | arrival;
  info[end - 1].flags |= PcCollapsed;
  uint32_t entry = start + 1;
  setEntry(info, entry++, v, count * (uint32_t)body.step + (uint32_t)init);
  if (body.several) {
    uint32_t q = bodyStart;
    int32_t w, d;
    while (matchIncrement(cx, info, &q, &w, &d) && w != v) setEntry(info, entry++, w, count * (uint32_t)d);
  } else if (body.other >= 0) {
    setEntry(info, entry++, body.other, count * body.total);
  }
  JIT_ASSERT(entry < end - 1);  // every increment takes 3 bytes or more, so the entries fit
  *offset = end;
  return true;
}

// ---- the pattern pass

// Steps *p over the whole instruction there; false where no instruction can be measured.
static bool stepOver(CompileContext* cx, uint32_t* p) {
  int span = JITInstructionSpan(cx->method->code, *p);
  if (span <= 0) return false;
  *p += span;
  return true;
}

void JITFindPatterns(CompileContext* cx) {
  PcInfo* info = cx->pcInfo;
  uint32_t n = codeLength(cx);
  uint32_t p = 0;
  while (p < n) {
    while (p < n && !(info[p].flags & PcVisited))
      if (!stepOver(cx, &p)) return;
    if (p >= n) return;
    JIT_ASSERT(info[p].flags & PcRecorded);  // reachable code after unreachable code starts a block
    do {
      if (!JITCollapseIVLoop(cx, &p, info) && !stepOver(cx, &p)) return;
    } while (p < n && (info[p].flags & (PcVisited | PcJoin)) == PcVisited);
  }
}

// ---- trivial methods

// One element of a body shape: an opcode (or either of two), a constant into a or b, a 2-byte
// index into a, a byte into a, or a byte that does not matter.
enum ShapeElementKind : uint8_t { ShapeEnd, ShapeOp, ShapeConstA, ShapeConstB, ShapeIndexA, ShapeByteA, ShapeAnyByte };

struct ShapeElement {
  ShapeElementKind kind;
  uint8_t op;
  uint8_t alt;
};

struct TrivialShape {
  TrivialKind kind;
  ShapeElement elements[16];
};

#define OP(op) {ShapeOp, Bc##op, Bc##op}
#define OP2(op, alt) {ShapeOp, Bc##op, Bc##alt}
#define BYTE(v) {ShapeOp, v, v}
#define CONST_A {ShapeConstA, 0, 0}
#define CONST_B {ShapeConstB, 0, 0}
#define INDEX_A {ShapeIndexA, 0, 0}
#define BYTE_A {ShapeByteA, 0, 0}
#define ANY_BYTE {ShapeAnyByte, 0, 0}

static const TrivialShape trivialShapes[] = {
    {TrivialConstant, {CONST_A, OP(Ireturn)}},
    {TrivialConstant, {OP(AconstNull), OP(Areturn)}},
    {TrivialEmpty, {OP(Return)}},
    {TrivialSelf, {OP(Aload0), OP(Areturn)}},
    {TrivialGetter, {OP(Aload0), OP2(Getfield, GetfieldQuickW), INDEX_A, OP2(Ireturn, Areturn)}},
    {TrivialQuickGetter, {OP(Aload0), OP(GetfieldQuick), BYTE_A, ANY_BYTE, OP2(Ireturn, Areturn)}},
    {TrivialSetter, {OP(Aload0), OP2(Aload1, Iload1), OP2(Putfield, PutfieldQuickW), INDEX_A, OP(Return)}},
    {TrivialConstantSetter, {OP(Aload0), CONST_B, OP2(Putfield, PutfieldQuickW), INDEX_A, OP(Return)}},
    {TrivialStaticGetter, {OP2(Getstatic, GetstaticQuick), INDEX_A, OP2(Ireturn, Areturn)}},
    {TrivialRecursiveSum,
     {OP(Iload1), OP(Ifne), BYTE(0), BYTE(5), OP(Iconst0), OP(Ireturn), OP(Iload1), OP(Aload0), OP(Iload1),
      OP(Iconst1), OP(Isub), OP(Invokespecial), INDEX_A, OP(Iadd), OP(Ireturn)}},
};

#undef OP
#undef OP2
#undef BYTE
#undef CONST_A
#undef CONST_B
#undef INDEX_A
#undef BYTE_A
#undef ANY_BYTE

enum { TrivialMaxLength = 16 };

static bool isSmallConstant(int op) { return op >= BcIconstM1 && op <= BcIconst5; }

// Whether the whole body is the shape, filling a and b from it.
static bool matchShape(const MethodBlock* mb, const TrivialShape& shape, int32_t* a, int32_t* b) {
  const uint8_t* code = mb->code;
  uint32_t n = mb->codeLength;
  uint32_t i = 0;
  for (const ShapeElement* e = shape.elements; e->kind != ShapeEnd; e++) {
    uint32_t width = e->kind == ShapeIndexA ? 2 : 1;
    if (i + width > n) return false;
    int c = code[i];
    switch (e->kind) {
      case ShapeOp:
        if (c != e->op && c != e->alt) return false;
        break;
      case ShapeConstA:
      case ShapeConstB:
        if (!isSmallConstant(c)) return false;
        *(e->kind == ShapeConstA ? a : b) = c - BcIconst0;
        break;
      case ShapeIndexA: *a = (int32_t)JITReadU16(code + i); break;
      case ShapeByteA: *a = c; break;
      default: break;
    }
    i += width;
  }
  return i == n;
}

int JITClassifyTrivialMethod(MethodBlock* mb, int32_t* a, int32_t* b) {
  if (mb->codeLength > TrivialMaxLength || mb->exceptionCount != 0 || mb->localWords > mb->argWords)
    return TrivialNone;
  for (const TrivialShape& shape : trivialShapes) {
    *a = 0;
    *b = 0;
    if (matchShape(mb, shape, a, b)) return shape.kind;
  }
  return TrivialNone;
}
