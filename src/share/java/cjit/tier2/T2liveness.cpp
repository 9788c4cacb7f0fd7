// Liveness over the optimising tier's blocks and the live interval of every vreg: the instructions
// are numbered in layout order, the vregs live into and out of each block found by the usual
// backward fixed point, and each vreg gets one interval from its first to its last live position
// (holes are not kept: the interval covers everything between).
#include <cstring>

#include "T2ir.h"

namespace {

// The vregs an instruction reads, through a callback; a long operand reads both of its vregs.
template <typename F>
void forEachUse(const T2Instr* in, F use) {
  auto read = [&](const T2Opnd& o) {
    if (o.is != T2Vreg) return;
    use(o.v);
    if (o.kind == T2Long) use(o.v + 1);
  };
  read(in->a);
  read(in->b);
  read(in->c);
  for (int32_t i = 0; i < in->argCount; i++) read(in->args[i]);
}

// The vregs an instruction writes.
template <typename F>
void forEachDef(const T2Function* f, const T2Instr* in, F def) {
  if (in->dst < 0) return;
  def(in->dst);
  if (f->vregs[in->dst].kind == T2Long) def(in->dst + 1);
}

int32_t words(const T2Function* f) { return (f->vregCount + 31) / 32; }

// use and def sets of one block: a vreg read before any write in the block is used.
void localSets(const T2Function* f, const T2Block* b, uint32_t* use, uint32_t* def) {
  for (const T2Instr* in = b->first; in; in = in->next) {
    forEachUse(in, [&](int32_t v) {
      if (!JITTier2BitTest(def, v)) JITTier2BitSet(use, v);
    });
    forEachDef(f, in, [&](int32_t v) { JITTier2BitSet(def, v); });
  }
}

void solve(T2Function* f, uint32_t* uses, uint32_t* defs) {
  int32_t n = words(f);
  for (bool changed = true; changed;) {
    changed = false;
    for (int32_t k = f->blockCount - 1; k >= 0; k--) {
      T2Block* b = &f->blocks[k];
      for (int32_t w = 0; w < n; w++) {
        uint32_t out = 0;
        for (int32_t s = 0; s < b->succCount; s++) out |= f->blocks[b->succ[s]].liveIn[w];
        uint32_t in = uses[k * n + w] | (out & ~defs[k * n + w]);
        if (out != b->liveOut[w] || in != b->liveIn[w]) changed = true;
        b->liveOut[w] = out;
        b->liveIn[w] = in;
      }
    }
  }
}

void extend(T2Value* v, int32_t pos) {
  if (pos < v->start) v->start = pos;
  if (pos > v->end) v->end = pos;
}

}  // namespace

void JITTier2Liveness(T2Function* f) {
  CompileContext* cx = f->cx;
  int32_t n = words(f);
  uint32_t* uses = (uint32_t*)JITWorkspaceCalloc(cx, f->blockCount * n + 1, 4);
  uint32_t* defs = (uint32_t*)JITWorkspaceCalloc(cx, f->blockCount * n + 1, 4);
  for (int32_t k = 0; k < f->blockCount; k++) {
    T2Block* b = &f->blocks[k];
    b->liveIn = (uint32_t*)JITWorkspaceCalloc(cx, n + 1, 4);
    b->liveOut = (uint32_t*)JITWorkspaceCalloc(cx, n + 1, 4);
    localSets(f, b, uses + k * n, defs + k * n);
  }
  solve(f, uses, defs);
  for (int32_t v = 0; v < f->vregCount; v++) {
    f->vregs[v].start = INT32_MAX;
    f->vregs[v].end = -1;
  }
  int32_t pos = 0;
  for (int32_t k = 0; k < f->blockCount; k++) {
    T2Block* b = &f->blocks[k];
    int32_t first = pos;
    uint32_t weight = 1;
    for (int32_t d = 0; d < b->loopDepth && d < 4; d++) weight *= 8;
    for (T2Instr* in = b->first; in; in = in->next, pos += 2) {
      in->pos = pos;
      forEachUse(in, [&](int32_t v) {
        extend(&f->vregs[v], pos);
        f->vregs[v].weight += weight;
      });
      forEachDef(f, in, [&](int32_t v) {
        extend(&f->vregs[v], pos + 1);
        f->vregs[v].weight += weight;
      });
    }
    int32_t last = pos > first ? pos - 1 : first;
    for (int32_t v = 0; v < f->vregCount; v++) {
      if (JITTier2BitTest(b->liveIn, v)) extend(&f->vregs[v], first);
      if (JITTier2BitTest(b->liveOut, v)) extend(&f->vregs[v], last);
    }
  }
}
