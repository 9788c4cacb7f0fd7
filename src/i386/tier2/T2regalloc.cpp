// Linear-scan register allocation for the optimising tier. Ints, references and the halves of
// longs take eax, ecx, esi and edi; floats and doubles xmm0 to xmm6. ebx, edx and xmm7 stay free
// for the lowering's own use. A call takes every register, an int division and a long
// multiplication eax, a shift by a variable count (and any long shift) ecx, so an interval live
// across such an instruction avoids them. When no register is left, the interval of least weight
// (uses weighted by loop depth) among the current one and those it could displace lives in a
// frame slot for its whole life.
#include <algorithm>

#include "JITopcodes.h"
#include "T2asm.h"
#include "T2frame.h"
#include "T2ir.h"

namespace {

const uint8_t gprAllocatable = 1 << Eax | 1 << Ecx | 1 << Esi | 1 << Edi;
const uint8_t xmmAllocatable = 0x7f;

struct Clobber {
  int32_t pos;
  uint8_t gpr;
  uint8_t xmm;
  bool operands;  // also the registers of operands read after the clobbering call
};

// Conversions done by a support routine.
bool convertsByCall(int32_t bytecode) {
  return bytecode == BcL2f || bytecode == BcL2d || bytecode == BcF2l || bytecode == BcD2l;
}

// The registers an instruction destroys besides its scratch registers: all of them for a call
// (also of the routines behind long division and the remainders of floats, and of the monitor
// exit before a synchronized method returns its value).
Clobber clobberOf(const T2Function* f, const T2Instr* in) {
  const Clobber all = {in->pos, gprAllocatable, xmmAllocatable, false}, none = {in->pos, 0, 0, false};
  const Clobber eax = {in->pos, 1 << Eax, 0, false}, ecx = {in->pos, 1 << Ecx, 0, false};
  switch (in->op) {
    case T2Call: case T2New: case T2NewArray: case T2Throw: case T2CheckCast: case T2InstanceOf: case T2Monitor:
      return all;
    // a reference store checks the value's class first, then stores
    case T2ArrayStore: return in->aux == ArrayOfRefs ? Clobber{in->pos, gprAllocatable, xmmAllocatable, true} : none;
    case T2Div: case T2Rem: return in->kind == T2Int ? eax : in->kind == T2Long || in->op == T2Rem ? all : none;
    case T2Mul: return in->kind == T2Long ? eax : none;
    case T2Shl: case T2Shr: case T2Ushr: return in->b.is == T2Imm && in->kind == T2Int ? none : ecx;
    case T2Convert: return convertsByCall(in->aux) ? all : none;
    case T2Return:
      return (f->cx->method->access & AccSynchronized) ? Clobber{in->pos, gprAllocatable, xmmAllocatable, true} : none;
    default: return none;
  }
}

struct Interval {
  int32_t vreg;
  int32_t start, end;
  uint8_t forbidden;  // registers of its class it may not take
  bool isXmm;
};

struct Scan {
  T2Function* f;
  Interval* active[2][8];
  int32_t activeCount[2];
};

void spill(T2Function* f, int32_t v) {
  T2Value* r = &f->vregs[v];
  r->reg = T2NoReg;
  f->frameBytes += r->kind == T2Double ? 8 : 4;
  r->slot = -f->frameBytes;
}

void expire(Scan* s, int cls, int32_t start) {
  int32_t kept = 0;
  for (int32_t i = 0; i < s->activeCount[cls]; i++)
    if (s->active[cls][i]->end >= start) s->active[cls][kept++] = s->active[cls][i];
  s->activeCount[cls] = kept;
}

void allocate(Scan* s, Interval* cur) {
  T2Function* f = s->f;
  int cls = cur->isXmm ? 1 : 0;
  expire(s, cls, cur->start);
  uint8_t taken = 0;
  for (int32_t i = 0; i < s->activeCount[cls]; i++) taken |= (uint8_t)(1 << f->vregs[s->active[cls][i]->vreg].reg);
  uint8_t allowed = (cls ? xmmAllocatable : gprAllocatable) & ~cur->forbidden;
  uint8_t free = allowed & ~taken;
  if (free) {
    f->vregs[cur->vreg].reg = (int8_t)__builtin_ctz(free);
    s->active[cls][s->activeCount[cls]++] = cur;
    return;
  }
  // The lightest of the current interval and the active ones holding a register it may take.
  int32_t victim = -1;
  uint32_t lightest = f->vregs[cur->vreg].weight;
  for (int32_t i = 0; i < s->activeCount[cls]; i++) {
    const T2Value& r = f->vregs[s->active[cls][i]->vreg];
    if (!(allowed & (1 << r.reg))) continue;
    if (r.weight < lightest || (r.weight == lightest && s->active[cls][i]->end > cur->end)) {
      lightest = r.weight;
      victim = i;
    }
  }
  if (victim < 0) {
    spill(f, cur->vreg);
    return;
  }
  Interval* displaced = s->active[cls][victim];
  f->vregs[cur->vreg].reg = f->vregs[displaced->vreg].reg;
  spill(f, displaced->vreg);
  s->active[cls][victim] = cur;
}

}  // namespace

void j86Tier2Allocate(T2Function* f) {
  CompileContext* cx = f->cx;
  f->frameBytes = T2FrameFixedBytes;
  Clobber* clobbers = (Clobber*)JITWorkspaceAlloc(cx, sizeof(Clobber) * (f->instrCount + 1));
  int32_t clobberCount = 0;
  for (int32_t k = 0; k < f->blockCount; k++)
    for (T2Instr* in = f->blocks[k].first; in; in = in->next) {
      Clobber c = clobberOf(f, in);
      if (c.gpr | c.xmm) clobbers[clobberCount++] = c;
    }
  Interval* intervals = (Interval*)JITWorkspaceAlloc(cx, sizeof(Interval) * (f->vregCount + 1));
  int32_t count = 0;
  for (int32_t v = 0; v < f->vregCount; v++) {
    T2Value* r = &f->vregs[v];
    r->reg = T2NoReg;
    if (r->start > r->end) continue;  // never live: never read or written
    Interval* i = &intervals[count++];
    *i = Interval{v, r->start, r->end, 0, JITTier2IsXmm(r->kind)};
    for (int32_t c = 0; c < clobberCount; c++)
      if (r->start <= clobbers[c].pos && (r->end > clobbers[c].pos || (clobbers[c].operands && r->end == clobbers[c].pos)))
        i->forbidden |= i->isXmm ? clobbers[c].xmm : clobbers[c].gpr;
  }
  std::sort(intervals, intervals + count, [](const Interval& a, const Interval& b) {
    return a.start != b.start ? a.start < b.start : a.vreg < b.vreg;
  });
  // The unwinder enters a handler with nothing defined in the registers: what a handler reads
  // lives in the frame all along.
  for (int32_t k = 0; k < f->blockCount; k++)
    if (f->blocks[k].isHandler)
      for (int32_t i = 0; i < count; i++)
        if (JITTier2BitTest(f->blocks[k].liveIn, intervals[i].vreg)) intervals[i].forbidden = 0xff;
  Scan s = {};
  s.f = f;
  for (int32_t i = 0; i < count; i++) allocate(&s, &intervals[i]);
}
