// Start-up: the library's one exported entry point, which the host calls with its link vector,
// and the small hooks that need nothing but the method record.
#include <cstdio>

#include "JITpcmap.h"
#include "JITruntime.h"

static int started;
Handle JITNullPointerExceptionClass;
Handle JITStackOverflowErrorClass;

void JITNoOpHook() {}

int JITPcInBytecode(uintptr_t pc, MethodBlock* mb) {
  uintptr_t start = (uintptr_t)mb->code;
  return start <= pc && pc < start + mb->codeLength;
}

namespace {
// Which compiler entry point goes into the host variable of each hook slot, in installation order.
struct HookSlot {
  int slot;
  void* entry;
};

const HookSlot hookSlots[] = {
    {HookInitializeClass, (void*)JITInitializeClass},
    {HookInvokeCompiledMethod, (void*)JITInvokeCompiledMethod},
    {HookNoOp, (void*)JITNoOpHook},
    {HookFreeClassCode, (void*)JITFreeClassCode},
    {HookPcInBytecode, (void*)JITPcInBytecode},
    {HookFrameBytecodePc, (void*)JITFrameBytecodePc},
    {HookCallerFrame, (void*)JITCallerFrame},
};

// Every class the host has loaded so far, last entry first, under the class-table lock.
void prepareLoadedClasses() {
  hostLockClassTable();
  Handle* classes = *hostLoadedClasses;
  for (int32_t i = *hostLoadedClassCount - 1; i >= 0; i--) JITInitializeClass(classes[i]);
  hostUnlockClassTable();
}
}  // namespace

extern "C" __attribute__((visibility("default"))) void java_lang_Compiler_start(HostLink* link) {
  if (started) return;
  started = 1;
  for (const HookSlot& h : hookSlots) *(void**)link->slot[h.slot] = h.entry;
  JITCopyHostServices(link);
  JITParseOptions();
  JITSummaryStart();
  if (JITTraceFlag || JITNotifyFlag) fputs("Initializing the JIT library ...\n", stderr);
  JITPCMapInit();
  JITInstallFaultHandlers();
  ThreadEnv* env = hostCurrentEnv();
  JITNullPointerExceptionClass = hostFindClass(env, "java/lang/NullPointerException", 1);
  JITStackOverflowErrorClass = hostFindClass(env, "java/lang/StackOverflowError", 1);
  prepareLoadedClasses();
}
