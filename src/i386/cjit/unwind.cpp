// The unwinder: from the point where a Java exception arose it walks the ebp chain of compiled
// frames, asks each method's compiled exception table for a handler, releases the monitor of every
// synchronized frame it leaves, and resumes at the handler, or at the invoker of compiled code when
// no frame of the transition has one.
#include "unwind.h"

#include <cstring>

#include "JITSupport.h"
#include "JITpcmap.h"
#include "JITruntime.h"

namespace {

// The compiled frame below ebp: 12 fixed bytes (the monitor slot at -12), the operand-stack
// homes, then the locals beyond the arguments.
enum { FixedFrameBytes = 12, MonitorSlot = -12 };

uintptr_t word(uintptr_t address) { return *(const uintptr_t*)address; }

// Returns from the frame at f->base to its caller.
void leaveFrame(RaisePoint* f) {
  JIT_ASSERT(f->base != 0);  // every routine between compiled code and the search keeps a frame
  f->sp = f->base + 8;
  f->pc = word(f->base + 4);
  f->base = word(f->base);
  f->atInstruction = false;
}

bool atInvokerResumePoint(const RaisePoint& f) { return f.pc == (uintptr_t)JITInvokerResumePoint; }

// No compiled frame of this transition takes the exception: the invoker returns 0 with it pending.
void returnThroughInvoker(HandlerTarget* result, ThreadEnv* env, const RaisePoint& f) {
  env->currentFrame = env->currentFrame->prev;  // drops the transition's entry frame
  *result = {f.base, f.sp, f.pc, env};
}

// The handler starts with the exception as operand-stack entry 0 and esp below the whole frame.
void enterHandler(HandlerTarget* result, ThreadEnv* env, const MethodBlock* mb, uintptr_t base, Handle exc,
                  uintptr_t handler) {
  *(Handle*)(base - FixedFrameBytes - 4 * mb->maxStack) = exc;
  // The handler holds the exception now; nothing is pending any more.
  env->exceptionKind = 0;
  env->exception = nullptr;
  *result = {base, base - (FixedFrameBytes + 4 * (mb->maxStack + mb->localWords)), handler, env};
}

enum CatchAnswer { CatchNo, CatchYes, CatchUnresolvable };

// Resolves a catch type of mb's class; a failure keeps the exception being dispatched pending.
// Resolution may run a class loader's Java code, which must start with no exception pending.
Handle resolveCatchClass(ThreadEnv* env, MethodBlock* mb, int index) {
  Handle pending = env->exception;
  uint8_t kind = env->exceptionKind;
  env->exception = nullptr;
  env->exceptionKind = 0;
  Handle cls = nullptr;
  uint32_t* cp = JITClassOf(mb->classHandle)->constantPool;
  if (hostResolveConstantAs(cp, index, env, 1u << ConstClass)) cls = (Handle)cp[index];
  env->exception = pending;
  env->exceptionKind = kind;
  return cls;
}

// Whether the catch type at index of mb's class is excClass or one of its superclasses. A class
// of the same name counts when it comes from the same loader as mb's class, or when resolving the
// catch type yields it.
CatchAnswer catches(ThreadEnv* env, MethodBlock* mb, Handle excClass, int index) {
  const ClassBlock* owner = JITClassOf(mb->classHandle);
  const char* name = hostClassRefName(owner->constantPool, index);
  Handle resolved = nullptr;
  for (Handle k = excClass; k; k = JITClassOf(k)->superclass) {
    if (strcmp(JITClassOf(k)->name, name) != 0) continue;
    if (JITClassOf(k)->classLoader == owner->classLoader) return CatchYes;
    if (!resolved && !(resolved = resolveCatchClass(env, mb, index))) return CatchUnresolvable;
    if (resolved == k) return CatchYes;
  }
  return CatchNo;
}

}  // namespace

// The compiled table's ranges run from the code of start_pc up to the code of end_pc, where the
// next bytecode begins, so an address inside the raising instruction is tested against a
// half-open range.
uintptr_t JITLookupHandler(ThreadEnv* env, MethodBlock* mb, Handle exc, uintptr_t pc) {
  if (!mb || !mb->codeInfo) return 0;
  const CodeInfo* info = (const CodeInfo*)mb->codeInfo;
  uintptr_t code = (uintptr_t)mb->compiledCode;
  int32_t offset = (int32_t)(pc - code);
  Handle excClass = JITObjectClass(exc);
  for (uint32_t i = 0; i < info->exceptionCount; i++) {
    const ExceptionEntry& e = info->exceptionTable[i];
    if (offset < (int32_t)e.start || offset >= (int32_t)e.end) continue;
    if (e.catchType != 0) {
      CatchAnswer answer = catches(env, mb, excClass, e.catchType);
      if (answer == CatchUnresolvable) return 0;
      if (answer == CatchNo) continue;
    }
    return code + e.handler;
  }
  return 0;
}

void j86FindHandlerFrom(HandlerTarget* result, ThreadEnv* env, RaisePoint f) {
  JIT_ASSERT(env->exceptionKind != 0);
  JIT_ASSERT(f.base != 0);
  Handle exc = env->exception;
  MethodBlock* mb = JITPCMapLookup(f.pc);
  while (!mb) {
    if (atInvokerResumePoint(f)) return returnThroughInvoker(result, env, f);
    leaveFrame(&f);
    mb = JITPCMapLookup(f.pc);
  }
  for (;;) {
    JIT_ASSERT(mb != nullptr);  // below an entry frame every return address is compiled code
    JIT_ASSERT(mb->compiledFlags & CompiledFrameSizesValid);
    // A return address follows its call: the byte before it belongs to the calling instruction.
    uintptr_t handler = JITLookupHandler(env, mb, exc, f.atInstruction ? f.pc : f.pc - 1);
    if (handler) return enterHandler(result, env, mb, f.base, exc, handler);
    if (mb->access & AccSynchronized) hostMonitorExit((uint32_t)word(f.base + MonitorSlot));
    leaveFrame(&f);
    if (atInvokerResumePoint(f)) return returnThroughInvoker(result, env, f);
    mb = JITPCMapLookup(f.pc);
  }
}

// A pc in compiled code is where a fault arose; any other pc belongs to the routine at b.
void JITFindHandler(HandlerTarget* result, ThreadEnv* env, uintptr_t b, uintptr_t pc) {
  j86FindHandlerFrom(result, env, RaisePoint{b, pc, b, true});
}

void JITHandleExceptionInCompiledCode(ThreadEnv* env) {
  HandlerTarget target;
  JITFindHandler(&target, env, JITCurrentEbp(), (uintptr_t)&JITHandleExceptionInCompiledCode);
  JITLongJump(target.ebp, target.address, target.esp, target.env);
}
