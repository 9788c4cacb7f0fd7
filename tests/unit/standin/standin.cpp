// A stand-in for the compiler library: its java_lang_Compiler_start keeps a copy of the link
// vector and installs hooks that only count their calls and remember their arguments, so that a
// test can check what the host offers and when it calls in.
#include "standin.h"

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

StandinRecord record;

void prepareClass(uintptr_t cls) {
  if (record.preparedCount < StandinMaxClasses) record.prepared[record.preparedCount] = cls;
  record.preparedCount++;
}

// Answers "returned normally".
int invokeCompiled(uintptr_t receiverOrClass, uintptr_t mb, uintptr_t argWords, uintptr_t env) {
  record.invokeCalls++;
  record.invokeArgs[0] = receiverOrClass;
  record.invokeArgs[1] = mb;
  record.invokeArgs[2] = argWords;
  record.invokeArgs[3] = env;
  return 1;
}

void noOp() { record.noOpCalls++; }
void freeClassCode(uintptr_t) { record.freeCalls++; }
int pcInBytecode(uintptr_t, uintptr_t) { return record.pcInBytecodeCalls++, 0; }
uintptr_t frameBytecodePc(uintptr_t, uintptr_t) { return record.frameBytecodePcCalls++, 0; }
uintptr_t callerFrame(uintptr_t, uintptr_t) { return record.callerFrameCalls++, 0; }

struct Hook {
  int slot;
  uintptr_t function;
};

template <typename F>
uintptr_t addr(F* f) {
  return reinterpret_cast<uintptr_t>(f);
}

const Hook hooks[] = {
    {HookInitializeClass, addr(prepareClass)},   {HookInvokeCompiledMethod, addr(invokeCompiled)},
    {HookNoOp, addr(noOp)},                      {HookFreeClassCode, addr(freeClassCode)},
    {HookPcInBytecode, addr(pcInBytecode)},      {HookFrameBytecodePc, addr(frameBytecodePc)},
    {HookCallerFrame, addr(callerFrame)},
};

}  // namespace

STANDIN_EXPORT void java_lang_Compiler_start(HostLink* link) {
  if (record.startCalls++) return;
  record.link = *link;
  for (const Hook& h : hooks) *reinterpret_cast<uintptr_t*>(link->slot[h.slot]) = h.function;
}

STANDIN_EXPORT StandinRecord* standinRecord() { return &record; }
