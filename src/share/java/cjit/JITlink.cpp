// The compiler's copy of the host services, taken from the link vector at start-up.
#include "JIT.h"

// Defines the global pointers through which compiler code reaches the host, and fills them from a
// vector of slots. Having static storage, each global is null until JITCopyHostServices walks
// serviceSlots and stores that row's entry of the vector in it. The copy must therefore run before
// a service is used: a call through an unfilled pointer is a call to address zero.
HostMallocFn hostMalloc;
HostFreeFn hostFree;
Handle** hostLoadedClasses;
int32_t* hostLoadedClassCount;
HostVoidFn hostLockClassTable;
HostVoidFn hostUnlockClassTable;
// Holds the address of a Handle rather than the class itself, so users dereference it, as
// JITObjectClass does for arrays.
Handle* hostRootClass;
HostCurrentEnvFn hostCurrentEnv;
HostSignalErrorFn hostSignalError;
HostClassRefNameFn hostClassRefName;
HostResolveConstantAsFn hostResolveConstantAs;
HostResolveConstantFn hostResolveConstant;
HostCheckClassAccessFn hostCheckClassAccess;
HostFindClassFn hostFindClass;
HostBindNativeFn hostBindNative1;
HostExecuteMethodFn hostExecuteMethod;
HostInvokerFn hostInvokeInterpreted;
HostInvokerFn hostInvokeInterpretedSync;
HostInvokerFn hostInvokeNative1Sync;
// install writes this pointer's value into the invoker field of each method it publishes, so it
// must be filled before the first compilation.
HostInvokerFn hostInvokeCompiled;
HostMonitorFn hostMonitorEnter;
HostMonitorFn hostMonitorExit;
HostSysMonitorInitFn hostSysMonitorInit;
HostSysMonitorSizeFn hostSysMonitorSize;
HostSysMonitorFn hostSysMonitorEnter;
HostSysMonitorFn hostSysMonitorExit;
HostNewObjectFn hostNewObject;
HostNewArrayFn hostNewArray;
HostNewMultiArrayFn hostNewMultiArray;
HostIsInstanceOfFn hostIsInstanceOf;
HostClassNameToTextFn hostClassNameToText;
HostKeyToTextFn hostKeyToText;
void** hostNameTable;
HostGrowJavaStackFn hostGrowJavaStack;
HostFormatFn hostFormat;
HostBindNativeFn hostBindNative2;
HostInvokerFn hostInvokeNative1;
HostInvokerFn hostInvokeNative2;
HostInvokerFn hostInvokeNative2Sync;
HostFindLoadedClassFn hostFindLoadedClass;
HostCheckMemberUseFn hostCheckMemberUse;

namespace {
// Which global each service slot fills.
struct ServiceSlot {
  int slot;
  // The address of the global with its type erased, so that function and data pointers share one
  // table; the target must be exactly one pointer wide.
  void* global;
};

// Each row names its slot, so the order of rows is free. The compiler cannot check the pairing,
// because a void* accepts the address of a global of another type. A new service needs both a
// definition above and a row here; without the row its global stays null.
const ServiceSlot serviceSlots[] = {
    {SvcMalloc, &hostMalloc},
    {SvcFree, &hostFree},
    {SvcLoadedClasses, &hostLoadedClasses},
    {SvcLoadedClassCount, &hostLoadedClassCount},
    {SvcLockClassTable, &hostLockClassTable},
    {SvcUnlockClassTable, &hostUnlockClassTable},
    {SvcRootClass, &hostRootClass},
    {SvcCurrentEnv, &hostCurrentEnv},
    {SvcSignalError, &hostSignalError},
    {SvcClassRefName, &hostClassRefName},
    {SvcResolveConstantAs, &hostResolveConstantAs},
    {SvcResolveConstant, &hostResolveConstant},
    {SvcCheckClassAccess, &hostCheckClassAccess},
    {SvcFindClass, &hostFindClass},
    {SvcBindNative1, &hostBindNative1},
    {SvcExecuteMethod, &hostExecuteMethod},
    {SvcInvokeInterpreted, &hostInvokeInterpreted},
    {SvcInvokeInterpretedSync, &hostInvokeInterpretedSync},
    {SvcInvokeNative1Sync, &hostInvokeNative1Sync},
    {SvcInvokeCompiled, &hostInvokeCompiled},
    {SvcMonitorEnter, &hostMonitorEnter},
    {SvcMonitorExit, &hostMonitorExit},
    {SvcSysMonitorInit, &hostSysMonitorInit},
    {SvcSysMonitorSize, &hostSysMonitorSize},
    {SvcSysMonitorEnter, &hostSysMonitorEnter},
    {SvcSysMonitorExit, &hostSysMonitorExit},
    {SvcNewObject, &hostNewObject},
    {SvcNewArray, &hostNewArray},
    {SvcNewMultiArray, &hostNewMultiArray},
    {SvcIsInstanceOf, &hostIsInstanceOf},
    {SvcClassNameToText, &hostClassNameToText},
    {SvcKeyToText, &hostKeyToText},
    {SvcNameTable, &hostNameTable},
    {SvcGrowJavaStack, &hostGrowJavaStack},
    {SvcFormat, &hostFormat},
    {SvcBindNative2, &hostBindNative2},
    {SvcInvokeNative1, &hostInvokeNative1},
    {SvcInvokeNative2, &hostInvokeNative2},
    {SvcInvokeNative2Sync, &hostInvokeNative2Sync},
    {SvcFindLoadedClass, &hostFindLoadedClass},
    {SvcCheckMemberUse, &hostCheckMemberUse},
};
}  // namespace

void JITCopyHostServices(const HostLink* link) {
  // Values are copied, so a later change to the link vector does not reach the globals.
  for (const ServiceSlot& s : serviceSlots) *(uintptr_t*)s.global = link->slot[s.slot];
}
