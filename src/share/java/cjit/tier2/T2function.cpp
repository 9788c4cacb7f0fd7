// The records of the optimising tier's intermediate form: new vregs and instructions, the names of
// the operations, and the exit that leaves a method to tier 1.
#include <cstring>

#include "T2ir.h"

const char* const T2OpNames[T2OpCount] = {
#define T2_OP_NAME(id, name) name,
    T2_OPS(T2_OP_NAME)
#undef T2_OP_NAME
};

[[noreturn]] void JITTier2Decline(T2Function* f, const char* why) {
  f->declineWhy = why;
  longjmp(f->decline, 1);
}

int32_t JITTier2NewVreg(T2Function* f, uint8_t kind) {
  if (f->vregCount == f->vregCapacity) {
    int32_t capacity = 2 * f->vregCapacity + 32;
    T2Value* grown = (T2Value*)JITWorkspaceCalloc(f->cx, capacity, sizeof(T2Value));
    if (f->vregCount) memcpy(grown, f->vregs, sizeof(T2Value) * f->vregCount);
    f->vregs = grown;
    f->vregCapacity = capacity;
  }
  T2Value* v = &f->vregs[f->vregCount];
  v->kind = kind;
  v->reg = T2NoReg;
  return f->vregCount++;
}

T2Instr* JITTier2Append(T2Function* f, T2Block* b, uint8_t op, uint8_t kind) {
  T2Instr* in = (T2Instr*)JITWorkspaceCalloc(f->cx, 1, sizeof(T2Instr));
  in->op = op;
  in->kind = kind;
  in->dst = -1;
  if (b->last) b->last->next = in;
  else b->first = in;
  b->last = in;
  f->instrCount++;
  return in;
}
