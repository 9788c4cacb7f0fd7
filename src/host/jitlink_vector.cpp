// The link vector and the loading of the compiler: which host function or variable goes into
// each service slot, which hook variable into each hook slot, opening libcjit.so and starting it,
// and the host's uses of the hooks (class preparation and release, running compiled methods,
// walking compiled frames).
#include <dlfcn.h>
#include <unistd.h>

#include <cassert>
#include <climits>
#include <cstdio>

#include "host.h"
#include "jitlink.h"

namespace cjvm {

JitClassHook jitInitializeClassHook;
HostInvokerFn jitInvokeCompiledHook;
JitNoOpHook jitNoOpHook;
JitClassHook jitFreeClassCodeHook;
JitPcInBytecodeHook jitPcInBytecodeHook;
JitFrameBytecodePcHook jitFrameBytecodePcHook;
JitCallerFrameHook jitCallerFrameHook;

namespace {

bool started;

struct SlotValue {
  int slot;
  uintptr_t value;
};

template <typename T>
uintptr_t addr(T* p) {
  return reinterpret_cast<uintptr_t>(p);
}

// Every slot the compiler reads; all others stay zero.
const SlotValue linkTable[] = {
    {HookInitializeClass, addr(&jitInitializeClassHook)},
    {HookInvokeCompiledMethod, addr(&jitInvokeCompiledHook)},
    {HookNoOp, addr(&jitNoOpHook)},
    {HookFreeClassCode, addr(&jitFreeClassCodeHook)},
    {HookPcInBytecode, addr(&jitPcInBytecodeHook)},
    {HookFrameBytecodePc, addr(&jitFrameBytecodePcHook)},
    {HookCallerFrame, addr(&jitCallerFrameHook)},

    {SvcFindLoadedClass, addr(hostFindLoadedClass)},
    {SvcCheckMemberUse, addr(hostCheckMemberUse)},
    {SvcMalloc, addr(hostMalloc)},
    {SvcFree, addr(hostFree)},
    {SvcLoadedClasses, addr(&hostLoadedClasses)},
    {SvcLoadedClassCount, addr(&hostLoadedClassCount)},
    {SvcLockClassTable, addr(hostLockClassTable)},
    {SvcUnlockClassTable, addr(hostUnlockClassTable)},
    {SvcRootClass, addr(&vm.classObject)},
    {SvcCurrentEnv, addr(hostCurrentEnv)},
    {SvcSignalError, addr(hostSignalError)},
    {SvcClassRefName, addr(hostClassRefName)},
    {SvcResolveConstantAs, addr(hostResolveConstantAs)},
    {SvcResolveConstant, addr(hostResolveConstant)},
    {SvcCheckClassAccess, addr(hostCheckClassAccess)},
    {SvcFindClass, addr(hostFindClass)},
    {SvcBindNative1, addr(hostBindNative1)},
    {SvcExecuteMethod, addr(hostExecuteMethod)},
    {SvcInvokeInterpreted, addr(invokeInterpreted)},
    {SvcInvokeInterpretedSync, addr(invokeInterpretedSync)},
    {SvcInvokeNative1Sync, addr(invokeNative1Sync)},
    {SvcInvokeCompiled, addr(hostInvokeCompiled)},
    {SvcMonitorEnter, addr(hostMonitorEnter)},
    {SvcMonitorExit, addr(hostMonitorExit)},
    {SvcSysMonitorInit, addr(hostSysMonitorInit)},
    {SvcSysMonitorSize, addr(hostSysMonitorSize)},
    {SvcSysMonitorEnter, addr(hostSysMonitorEnter)},
    {SvcSysMonitorExit, addr(hostSysMonitorExit)},
    {SvcNewObject, addr(hostNewObject)},
    {SvcNewArray, addr(hostNewArray)},
    {SvcNewMultiArray, addr(hostNewMultiArray)},
    {SvcIsInstanceOf, addr(hostIsInstanceOf)},
    {SvcClassNameToText, addr(hostClassNameToText)},
    {SvcKeyToText, addr(hostKeyToText)},
    {SvcNameTable, addr(&hostNameTable)},
    {SvcGrowJavaStack, addr(hostGrowJavaStack)},
    {SvcFormat, addr(hostFormat)},
    {SvcBindNative2, addr(hostBindNative2)},
    {SvcInvokeNative1, addr(invokeNative1)},
    {SvcInvokeNative2, addr(invokeNative2)},
    {SvcInvokeNative2Sync, addr(invokeNative2Sync)},
};

typedef void (*CompilerStartFn)(HostLink* link);

bool declaredBy(const MethodBlock* mb, const HostClass* owner) {
  return mb >= owner->methods && mb < owner->methods + owner->methodCount;
}

// A class's method table may hold copies of interface methods (default and abstract ones, each
// copy with the class's slot number). The compiler prepares only the records of method arrays, so
// copies made before it started still have no code address: give them their original's pre-shim
// and invoker, which lead to the same code.
void adoptSlotCopies(HostClass* hc, void*) {
  if (isInterface(hc) || isArrayClass(hc) || hc->primitive || !hc->methodTable) return;
  for (uint32_t i = 0; i < hc->vtableLength; i++) {
    MethodBlock* mb = hc->methodTable->slot[i];
    HostClass* owner = classOf(mb->classHandle);
    if (mb->compiledCode || declaredBy(mb, owner)) continue;
    MethodBlock* original = findMethod(owner, mb->name, mb->signature);
    if (!original) continue;
    mb->compiledCode = original->compiledCode;
    mb->invoker = original->invoker;
  }
}

}  // namespace

bool jitCompilerStarted() { return started; }

void fillHostLink(HostLink* link) {
  for (uintptr_t& slot : link->slot) slot = 0;
  for (const SlotValue& s : linkTable) link->slot[s.slot] = s.value;
}

std::string defaultCompilerPath() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "libcjit.so";
  path[n] = 0;
  std::string dir(path);
  size_t slash = dir.rfind('/');
  return (slash == std::string::npos ? std::string(".") : dir.substr(0, slash)) + "/libcjit.so";
}

bool loadCompiler(const char* libraryPath) {
  if (started) return true;
  void* library = dlopen(libraryPath, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    fprintf(stderr, "Error: Could not load the JIT compiler library %s\n%s\n", libraryPath, dlerror());
    return false;
  }
  CompilerStartFn start = reinterpret_cast<CompilerStartFn>(dlsym(library, "java_lang_Compiler_start"));
  if (!start) {
    fprintf(stderr, "Error: %s is not a JIT compiler library: it has no java_lang_Compiler_start\n",
            libraryPath);
    dlclose(library);
    return false;
  }
  // The compiler copies the services out of the vector and keeps nothing else of it.
  HostLink link;
  fillHostLink(&link);
  started = true;
  start(&link);
  forEachLoadedClass(adoptSlotCopies, nullptr);
  return true;
}

void jitClassLoaded(Handle cls) {
  if (jitInitializeClassHook) jitInitializeClassHook(cls);
}

void jitClassDiscarded(Handle cls) {
  if (jitFreeClassCodeHook) jitFreeClassCodeHook(cls);
}

int hostInvokeCompiled(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env) {
  assert(jitInvokeCompiledHook && "a method is compiled only once the compiler has started");
  return jitInvokeCompiledHook(receiverOrClass, mb, argWords, env);
}

// A frame holds a bytecode pc in its last-pc field while its method is interpreted; a host frame
// whose method is compiled holds there the frame base of that compiled method instead, and a
// scratch frame from the compiler (no stack chunk) always describes a compiled frame.
bool isCompiledFrame(const JavaFrame* frame) {
  MethodBlock* mb = frame->currentMethod;
  if (!mb || !(mb->access & AccCompiled) || !jitCallerFrameHook) return false;
  if (!frame->chunk) return true;
  return !(jitPcInBytecodeHook && jitPcInBytecodeHook(frame->lastpc, mb));
}

JavaFrame* FrameWalk::next() {
  if (!frame) return nullptr;
  if (isCompiledFrame(frame)) {
    // The compiler reads the frame it is given before it fills the scratch frame, but the frame
    // given may be the previous scratch frame: alternate between two.
    JavaFrame* s = &scratch[which];
    which ^= 1;
    frame = jitCallerFrameHook(frame, s);
  } else {
    frame = frame->prev;
  }
  return frame;
}

}  // namespace cjvm
