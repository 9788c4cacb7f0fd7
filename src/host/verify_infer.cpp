// Type inference (JVMS 4.10.2), for class files without stack maps: the states at the points
// where paths join (branch targets, handlers, the instructions after jsr) are merged until they
// no longer change. A subroutine's ret resumes after each of its jsr instructions with the types
// the subroutine left in the locals it wrote and, in the others, the types at that jsr.
#include <cstring>

#include "bytecodes.h"
#include "verifier.h"

namespace cjvm {

namespace {

int16_t s16(const uint8_t* p) { return int16_t(p[0] << 8 | p[1]); }
int32_t s32(const uint8_t* p) {
  return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

// What is known of a subroutine: its jsr instructions, and the state at its ret(s).
struct Subroutine {
  std::vector<uint32_t> callers;
  bool returned = false;
  VState atRet;
};

struct Inferrer {
  VerifyContext* ctx;
  const CfMethod* m;
  TypeInterpreter in;
  bool subroutines;                  // the method has jsr: locals writes are tracked
  std::vector<bool> starts;
  std::vector<int32_t> stateAt;      // per pc: index into states for a join point, or -1
  std::vector<VState> states;
  std::vector<bool> reached;         // per state
  std::vector<uint32_t> work;
  std::vector<bool> queued;          // per state
  std::vector<VState> atJsr;         // per pc of a jsr: the state it was reached with
  std::vector<Subroutine> subs;      // per pc of a subroutine entry
  std::vector<VType> catchTypes;

  Inferrer(VerifyContext* context, const CfMethod* method) : ctx(context), m(method), in(context, method) {}
  bool fail(uint32_t pc, VerifyFault f, long number = 0, long number2 = 0) {
    return verifyFault(ctx, m, pc, f, number, std::string(), number2);
  }
  void markJoin(int64_t pc);   // a target outside the code is reported when it is reached
  void findJoins();
  bool mergeInto(uint32_t from, uint32_t pc, const VState& state);
  bool mergeHandlers(uint32_t pc, const VState& state);
  bool enterSubroutine(uint32_t pc, uint32_t entry);
  bool returnFrom(uint32_t pc, const VState& state);
  bool resume(uint32_t jsrPc, const Subroutine& sub);
  bool block(uint32_t pc);
  bool run();
};

void Inferrer::markJoin(int64_t pc) {
  if (pc < 0 || pc >= m->codeLength || stateAt[pc] >= 0) return;
  stateAt[pc] = int32_t(states.size());
  states.emplace_back();
}

// Every place control may reach other than from the instruction before.
void Inferrer::findJoins() {
  stateAt.assign(m->codeLength, -1);
  markJoin(0);
  for (const CfHandler& h : m->handlers) markJoin(h.handlerPc);
  const uint8_t* code = m->code;
  for (uint32_t pc = 0; pc < m->codeLength; pc++) {
    if (!starts[pc]) continue;
    const OpcodeInfo& info = opcodeInfo[code[pc]];
    if (info.operand == OpdBranch2) markJoin(int64_t(pc) + s16(code + pc + 1));
    if (info.operand == OpdBranch4) markJoin(int64_t(pc) + s32(code + pc + 1));
    if (info.flow == FlowJsr) {
      markJoin(pc + instructionLength(code, pc, m->codeLength));
      subroutines = true;
    }
    if (info.operand != OpdSwitch) continue;
    uint32_t a = (pc + 4) & ~3u;
    markJoin(int64_t(pc) + s32(code + a));
    bool table = code[pc] == OpTableswitch;
    int64_t n = table ? int64_t(s32(code + a + 8)) - s32(code + a + 4) + 1 : s32(code + a + 4);
    for (int64_t i = 0; i < n; i++) markJoin(int64_t(pc) + s32(code + a + (table ? 12 + 4 * i : 12 + 8 * i)));
  }
  reached.assign(states.size(), false);
  queued.assign(states.size(), false);
}

bool Inferrer::mergeInto(uint32_t from, uint32_t pc, const VState& state) {
  int32_t k = stateAt[pc];
  VState& to = states[k];
  bool changed = false;
  if (!reached[k]) {
    to = state;
    reached[k] = true;
    changed = true;
  } else {
    if (to.stack.size() != state.stack.size())
      return fail(from, FaultStackHeight, long(to.stack.size()), long(state.stack.size()));
    for (size_t i = 0; i < to.stack.size(); i++) {
      VType merged = mergeTypes(ctx, to.stack[i], state.stack[i]);
      if (ctx->failed) return false;
      if (merged.kind == VTop && to.stack[i].kind != VTop) return fail(from, FaultStackMismatch);
      changed |= merged != to.stack[i];
      to.stack[i] = merged;
    }
    for (size_t i = 0; i < to.locals.size(); i++) {
      VType merged = mergeTypes(ctx, to.locals[i], state.locals[i]);
      if (ctx->failed) return false;
      changed |= merged != to.locals[i];
      to.locals[i] = merged;
    }
    changed |= state.thisUninit && !to.thisUninit;
    to.thisUninit |= state.thisUninit;
    for (size_t i = 0; i < to.modified.size(); i++) {
      changed |= state.modified[i] && !to.modified[i];
      to.modified[i] = to.modified[i] || state.modified[i];
    }
  }
  if (changed && !queued[k]) {
    queued[k] = true;
    work.push_back(pc);
  }
  return true;
}

bool Inferrer::mergeHandlers(uint32_t pc, const VState& state) {
  for (size_t k = 0; k < m->handlers.size(); k++) {
    const CfHandler& h = m->handlers[k];
    if (pc < h.startPc || pc >= h.endPc) continue;
    if (m->maxStack < 1) return fail(pc, FaultOverflow);
    VState entry{state.locals, {catchTypes[k]}, state.thisUninit, state.modified};
    if (!mergeInto(pc, h.handlerPc, entry)) return false;
  }
  return true;
}

// The instruction after the jsr at jsrPc, once the subroutine has returned.
bool Inferrer::resume(uint32_t jsrPc, const Subroutine& sub) {
  const VState& before = atJsr[jsrPc];
  VState after{before.locals, sub.atRet.stack, sub.atRet.thisUninit, before.modified};
  for (size_t i = 0; i < after.locals.size(); i++) {
    if (!sub.atRet.modified[i]) continue;
    after.locals[i] = sub.atRet.locals[i];
    after.modified[i] = true;
  }
  return mergeInto(jsrPc, jsrPc + instructionLength(m->code, jsrPc, m->codeLength), after);
}

bool Inferrer::enterSubroutine(uint32_t pc, uint32_t entry) {
  atJsr[pc] = in.cur;
  atJsr[pc].stack.pop_back();   // the return address the jsr pushed
  Subroutine& sub = subs[entry];
  bool known = false;
  for (uint32_t caller : sub.callers) known |= caller == pc;
  if (!known) sub.callers.push_back(pc);
  VState inside = in.cur;
  inside.modified.assign(inside.locals.size(), false);
  if (!mergeInto(pc, entry, inside)) return false;
  return !sub.returned || resume(pc, sub);
}

bool Inferrer::returnFrom(uint32_t pc, const VState& state) {
  uint32_t entry = state.locals[in.retLocal].pc;
  Subroutine& sub = subs[entry];
  if (!sub.returned) {
    sub.atRet = state;
    sub.returned = true;
  } else {
    VState& r = sub.atRet;
    if (r.stack.size() != state.stack.size())
      return fail(pc, FaultStackHeight, long(r.stack.size()), long(state.stack.size()));
    for (size_t i = 0; i < r.stack.size(); i++) r.stack[i] = mergeTypes(ctx, r.stack[i], state.stack[i]);
    for (size_t i = 0; i < r.locals.size(); i++) {
      r.locals[i] = mergeTypes(ctx, r.locals[i], state.locals[i]);
      r.modified[i] = r.modified[i] || state.modified[i];
    }
    r.thisUninit |= state.thisUninit;
    if (ctx->failed) return false;
  }
  for (uint32_t caller : sub.callers)
    if (!resume(caller, sub)) return false;
  return true;
}

// Runs from the join point pc to the end of its block.
bool Inferrer::block(uint32_t pc) {
  in.cur = states[stateAt[pc]];
  for (;;) {
    if (!mergeHandlers(pc, in.cur) || !in.step(pc)) return false;
    if (in.storedLocal >= 0) {
      if (subroutines)
        for (int i = 0; i < in.storedCount; i++) in.cur.modified[in.storedLocal + i] = true;
      if (!mergeHandlers(pc, in.cur)) return false;
    }
    for (uint32_t target : in.targets)
      if (target >= m->codeLength || !starts[target]) return fail(pc, FaultBadTarget);
    if (in.jsr) return enterSubroutine(pc, in.targets[0]);
    if (in.retLocal >= 0) return returnFrom(pc, in.cur);
    for (uint32_t target : in.targets)
      if (!mergeInto(pc, target, in.cur)) return false;
    if (!in.fallsThrough) return true;
    uint32_t next = pc + instructionLength(m->code, pc, m->codeLength);
    if (next >= m->codeLength) return fail(pc, FaultFallsOffEnd);
    if (stateAt[next] >= 0) return mergeInto(pc, next, in.cur);
    pc = next;
  }
}

bool Inferrer::run() {
  starts = instructionStarts(m);
  subroutines = false;
  findJoins();
  if (subroutines) {
    atJsr.resize(m->codeLength);
    subs.resize(m->codeLength);
    in.cur.modified.assign(in.cur.locals.size(), false);
  }
  if (!handlerCatchTypes(ctx, m, &catchTypes)) return false;
  if (!mergeInto(0, 0, in.cur)) return false;
  while (!work.empty()) {
    uint32_t pc = work.back();
    work.pop_back();
    queued[stateAt[pc]] = false;
    if (!block(pc)) return false;
  }
  return true;
}

}  // namespace

bool inferMethodTypes(VerifyContext* ctx, const CfMethod* m) {
  Inferrer inferrer(ctx, m);
  return inferrer.run();
}

}  // namespace cjvm
