// Type checking with stack maps (JVMS 4.10.1): one pass over the instructions in order, the state
// after each flowing into the next unless the StackMapTable gives a frame there, which the state
// must be assignable to; every branch target and exception handler must have a frame that the
// state at the branch (and at every instruction the handler covers) is assignable to.
#include <cstring>

#include "bytecodes.h"
#include "verifier.h"

namespace cjvm {

namespace {

enum { FirstMajorAllowingBackwardUninit = 52 };

struct Checker {
  VerifyContext* ctx;
  const CfMethod* m;
  TypeInterpreter in;
  std::vector<bool> starts;
  std::vector<StackMapFrame> frames;
  std::vector<int32_t> frameAt;      // per pc: index into frames, or -1
  std::vector<VType> catchTypes;     // per handler

  Checker(VerifyContext* context, const CfMethod* method) : ctx(context), m(method), in(context, method) {}
  bool fail(uint32_t pc, VerifyFault f, long number = 0, const std::string& reason = std::string()) {
    return verifyFault(ctx, m, pc, f, number, reason);
  }
  // A frame that is not assignable, unless loading a class for the answer failed.
  bool mismatch(uint32_t pc, VerifyFault f, long number, const std::string& reason) {
    return !ctx->failed && fail(pc, f, number, reason);
  }
  bool assignableFrame(const VState& from, const VState& to, std::string* reason);
  bool checkHandlerTypes();
  bool checkHandlers(uint32_t pc, const VState& state);
  bool checkTarget(uint32_t pc, uint32_t target);
  bool checkBackward(uint32_t pc, uint32_t target);
  bool run();
};

std::string frameMismatch(VType from, VType to, const char* where, size_t i) {
  return "Type " + typeText(from) + " (current frame, " + where + "[" + std::to_string(i) + "]) is not assignable to " +
         typeText(to) + " (stack map, " + where + "[" + std::to_string(i) + "])";
}

// JVMS frameIsAssignable: the same depth, every word assignable, and no uninitialised this
// that the frame does not also have.
bool Checker::assignableFrame(const VState& from, const VState& to, std::string* reason) {
  if (from.stack.size() != to.stack.size()) {
    *reason = "Current frame's stack size doesn't match stackmap.";
    return false;
  }
  for (size_t i = 0; i < from.locals.size(); i++) {
    if (to.locals[i].kind == VTop || from.locals[i] == to.locals[i]) continue;
    if (!isAssignable(ctx, from.locals[i], to.locals[i])) {
      if (!ctx->failed) *reason = frameMismatch(from.locals[i], to.locals[i], "locals", i);
      return false;
    }
  }
  for (size_t i = 0; i < from.stack.size(); i++) {
    if (!isAssignable(ctx, from.stack[i], to.stack[i])) {
      if (!ctx->failed) *reason = frameMismatch(from.stack[i], to.stack[i], "stack", i);
      return false;
    }
  }
  if (from.thisUninit && !to.thisUninit) {
    *reason = "Current frame's flags are not assignable to stack map frame's.";
    return false;
  }
  return true;
}

bool Checker::checkHandlerTypes() {
  if (!handlerCatchTypes(ctx, m, &catchTypes)) return false;
  for (const CfHandler& h : m->handlers)
    if (frameAt[h.handlerPc] < 0) return fail(h.handlerPc, FaultNoFrameAtTarget, h.handlerPc);
  return true;
}

// Each handler covering pc may be entered with pc's locals and the exception alone on the stack.
bool Checker::checkHandlers(uint32_t pc, const VState& state) {
  for (size_t k = 0; k < m->handlers.size(); k++) {
    const CfHandler& h = m->handlers[k];
    if (pc < h.startPc || pc >= h.endPc) continue;
    VState entry{state.locals, {catchTypes[k]}, state.thisUninit, {}};
    std::string reason;
    if (!assignableFrame(entry, frames[frameAt[h.handlerPc]].state, &reason))
      return mismatch(pc, FaultHandlerFrame, h.handlerPc, reason);
  }
  return true;
}

// Class files before version 52 may not branch backwards with an object made by new still
// uninitialised.
bool Checker::checkBackward(uint32_t pc, uint32_t target) {
  if (target > pc || ctx->cf->major >= FirstMajorAllowingBackwardUninit) return true;
  for (const std::vector<VType>* words : {&in.cur.locals, &in.cur.stack})
    for (VType t : *words)
      if (t.kind == VUninit) return fail(pc, FaultBackwardUninit, target);
  return true;
}

bool Checker::checkTarget(uint32_t pc, uint32_t target) {
  if (target >= m->codeLength || frameAt[target] < 0) return fail(pc, FaultNoFrameAtTarget, int32_t(target));
  std::string reason;
  if (!assignableFrame(in.cur, frames[frameAt[target]].state, &reason))
    return mismatch(pc, FaultFrameAtTarget, target, reason);
  return checkBackward(pc, target);
}

bool Checker::run() {
  starts = instructionStarts(m);
  if (!decodeStackMap(ctx, m, starts, in.cur, &frames)) return false;
  frameAt.assign(m->codeLength, -1);
  for (size_t i = 0; i < frames.size(); i++) frameAt[frames[i].pc] = int32_t(i);
  if (!checkHandlerTypes()) return false;
  bool reachable = true;
  for (uint32_t pc = 0; pc < m->codeLength; pc++) {
    if (!starts[pc]) continue;
    if (frameAt[pc] >= 0) {
      const VState& frame = frames[frameAt[pc]].state;
      std::string reason;
      if (reachable && !assignableFrame(in.cur, frame, &reason))
        return mismatch(pc, FaultFrameFallThrough, 0, reason);
      in.cur.locals = frame.locals;
      in.cur.stack = frame.stack;
      in.cur.thisUninit = frame.thisUninit;
    } else if (!reachable) {
      return fail(pc, FaultNoFrame);
    }
    uint8_t op = m->code[pc] == OpWide ? m->code[pc + 1] : m->code[pc];
    if (op == OpJsr || op == OpJsrW || op == OpRet) return fail(pc, FaultBadInstruction, op);
    if (!checkHandlers(pc, in.cur) || !in.step(pc)) return false;
    if (in.storedLocal >= 0 && !checkHandlers(pc, in.cur)) return false;
    for (uint32_t target : in.targets)
      if (!checkTarget(pc, target)) return false;
    reachable = in.fallsThrough;
  }
  return !reachable || fail(m->codeLength, FaultFallsOffEnd);
}

}  // namespace

bool checkMethodTypes(VerifyContext* ctx, const CfMethod* m) {
  Checker checker(ctx, m);
  return checker.run();
}

}  // namespace cjvm
