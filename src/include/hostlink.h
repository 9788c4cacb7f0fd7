// The link vector between the host virtual machine and the compiler library: its size and the
// number of every slot either side uses. Hook slots hold the address of a host variable into which
// the compiler stores one of its entry points; service slots hold a host function or the address of
// a host variable that the compiler copies at start-up.
#pragma once
#include <cstdint>

enum { HostLinkSlotCount = 79 };

// Hook slots: the compiler writes its entry points into the variables they point to.
enum HostHookSlot {
  HookInitializeClass = 1,       // JITInitializeClass(class handle)
  HookInvokeCompiledMethod = 2,  // JITInvokeCompiledMethod(receiver or class, mb, arg words, env)
  HookNoOp = 3,                  // JITNoOpHook(...)
  HookFreeClassCode = 4,         // JITFreeClassCode(class handle)
  HookPcInBytecode = 10,         // JITPcInBytecode(pc, mb)
  HookFrameBytecodePc = 11,      // JITFrameBytecodePc(frame, mb)
  HookCallerFrame = 70,          // JITCallerFrame(frame, scratch frame)
};

// Service slots: host functions and variables the compiler uses.
enum HostServiceSlot {
  SvcFindLoadedClass = 5,      // a loaded class by loader and name (HostFindLoadedClassFn)
  SvcCheckMemberUse = 6,       // the linkage checks of a member use (HostCheckMemberUseFn)
  SvcMalloc = 14,
  SvcFree = 17,
  SvcLoadedClasses = 18,       // variable: address of the array of loaded class handles
  SvcLoadedClassCount = 19,    // variable: number of entries of that array
  SvcLockClassTable = 20,
  SvcUnlockClassTable = 21,
  SvcRootClass = 23,           // variable: class handle of java/lang/Object
  SvcCurrentEnv = 29,
  SvcSignalError = 30,
  SvcClassRefName = 32,
  SvcResolveConstantAs = 33,
  SvcResolveConstant = 34,
  SvcCheckClassAccess = 35,
  SvcFindClass = 36,
  SvcBindNative1 = 38,
  SvcExecuteMethod = 39,
  SvcInvokeInterpreted = 41,
  SvcInvokeInterpretedSync = 42,
  SvcInvokeNative1Sync = 45,
  SvcInvokeCompiled = 46,
  SvcMonitorEnter = 47,
  SvcMonitorExit = 48,
  SvcSysMonitorInit = 49,
  SvcSysMonitorSize = 50,
  SvcSysMonitorEnter = 51,
  SvcSysMonitorExit = 52,
  SvcNewObject = 53,
  SvcNewArray = 54,
  SvcNewMultiArray = 55,
  SvcIsInstanceOf = 58,
  SvcClassNameToText = 59,
  SvcKeyToText = 60,
  SvcNameTable = 61,           // variable: the table hostKeyToText searches
  SvcGrowJavaStack = 63,
  SvcFormat = 71,
  SvcBindNative2 = 73,
  SvcInvokeNative1 = 74,
  SvcInvokeNative2 = 76,
  SvcInvokeNative2Sync = 77,
};

// The vector itself: slot i at byte offset 4 * i.
struct HostLink {
  uintptr_t slot[HostLinkSlotCount];
};
static_assert(sizeof(uintptr_t) == 4, "the link vector is made of 32-bit slots");
static_assert(sizeof(HostLink) == 4 * 79, "79 slots");

// What each service slot holds, as both sides must declare it. All are cdecl; results in eax.
struct ThreadEnv;
struct MethodBlock;
struct JavaStackChunk;
struct ObjectHandle;
typedef ObjectHandle* HandleRef;

typedef void* (*HostMallocFn)(uint32_t size);
typedef void (*HostFreeFn)(void* block);
typedef void (*HostVoidFn)();
typedef ThreadEnv* (*HostCurrentEnvFn)();
typedef void (*HostSignalErrorFn)(ThreadEnv* env, const char* className, const char* message);
typedef const char* (*HostClassRefNameFn)(uint32_t* constantPool, int index);
typedef int (*HostResolveConstantAsFn)(uint32_t* constantPool, int index, ThreadEnv* env, uint32_t mask);
typedef int (*HostResolveConstantFn)(HandleRef cls, int index, ThreadEnv* env, uint32_t mask);
typedef int (*HostCheckClassAccessFn)(HandleRef from, HandleRef to, int classic);
typedef HandleRef (*HostFindClassFn)(ThreadEnv* env, const char* name, int resolve);
typedef int (*HostBindNativeFn)(MethodBlock* mb);
typedef int (*HostExecuteMethodFn)(ThreadEnv* env, HandleRef receiverOrClass, int unused1, int unused2,
                                   MethodBlock* mb, int isStatic, uint32_t* args, void* result, int one);
typedef void (*HostMonitorFn)(uint32_t key);
typedef void (*HostSysMonitorInitFn)(void* lock, const char* name);
typedef int (*HostSysMonitorSizeFn)();
typedef void (*HostSysMonitorFn)(void* lock);
typedef HandleRef (*HostNewObjectFn)(HandleRef cls, int zero);
typedef HandleRef (*HostNewArrayFn)(int typeCode, int length);
typedef HandleRef (*HostNewMultiArrayFn)(int dimensions, HandleRef arrayClass, int32_t* sizes);
typedef int (*HostIsInstanceOfFn)(HandleRef object, HandleRef cls, ThreadEnv* env);
typedef char* (*HostClassNameToTextFn)(const char* name, char* buffer, int size);
typedef const char* (*HostKeyToTextFn)(void* table, unsigned key, int zero);
typedef JavaStackChunk* (*HostGrowJavaStackFn)(ThreadEnv* env, JavaStackChunk* chunk);
typedef int (*HostFormatFn)(char* buffer, int size, const char* format, ...);
// The loaded class whose defining loader is `loader` and whose name is `name` (slash form), or
// null; nothing is loaded and no exception is made. Constant time, whatever the number of classes.
typedef HandleRef (*HostFindLoadedClassFn)(void* loader, const char* name);

// How an instruction of compiled code uses a resolved member: the bytecodes of the instructions,
// and a call of a native method, which must have its native function by then.
enum MemberUse {
  UseGetStatic = 178,
  UsePutStatic = 179,
  UseGetField = 180,
  UsePutField = 181,
  UseInvokeVirtual = 182,
  UseInvokeSpecial = 183,
  UseInvokeStatic = 184,
  UseInvokeInterface = 185,
  UseNativeCall = 256,
};
// Non-zero when code of method `caller` may use the member (a FieldBlock for the field uses, a
// MethodBlock for the others) as `use` says, by the checks of the JVM's linking: a static or an
// instance member as the instruction expects, a store to a final field only from the code that
// may store it, a native method with its function. Otherwise zero, and when `raise` is non-zero
// the linkage error the interpreter raises for the same use is pending on env.
typedef int (*HostCheckMemberUseFn)(ThreadEnv* env, MethodBlock* caller, void* member, int use, int raise);

// An invoker runs a method for the host: (receiver or class, method, argument words, thread);
// the arguments lie at the caller frame's operand-stack top. 1 = returned, 0 = exception pending.
typedef int (*HostInvokerFn)(HandleRef receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
