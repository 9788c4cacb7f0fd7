// The run-time entry points of the compiler: the hooks it installs in the host, the compile driver,
// class preparation and pre-shims, the invoker of compiled code, the hand-written stubs and the
// return addresses the stack walkers recognise, the fault handlers, and the start-up state.
#pragma once
#include <cstdint>

#include "JIT.h"

// ---- start-up state: the exception classes looked up at start-up (null when the lookup failed)
extern Handle JITNullPointerExceptionClass;
extern Handle JITStackOverflowErrorClass;

// ---- the hooks of the link vector besides those below
extern "C" void JITNoOpHook();
extern "C" int JITPcInBytecode(uintptr_t pc, MethodBlock* mb);
// The bytecode address a frame of mb is at: for a frame of compiled code, that of its call out of
// the code or of its faulting instruction (null when that is not known); else mb's bytecode start.
extern "C" uint8_t* JITFrameBytecodePc(JavaFrame* frame, MethodBlock* mb);

// ---- the compile driver: returns the method's current code address (compiled code or pre-shim)
extern "C" void* JITCompileMethod(MethodBlock* mb);

// ---- class preparation and pre-shims
// A pre-shim: pushl $mb (68 imm32), then jmp stub (E9 rel32); redirecting rewrites the rel32 only.
enum { PreShimSize = 10, PreShimPushImm32 = 0x68, PreShimJmpRel32 = 0xE9, PreShimTargetOffset = 6 };

extern "C" void JITInitializeClass(Handle cls);
extern "C" int JITCompileOnInvoke(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
void JITRevertToInterpreter(MethodBlock* mb);
extern "C" void* JITBindNative(ThreadEnv* env, MethodBlock* mb);
void* JITFindNativeEntry(const uint8_t* code);
// Points the jump of a pre-shim at target with one atomic four-byte exchange.
void JITRedirectPreShim(uint8_t* preShim, const void* target);

// ---- invokers, frames and release of a class's code
extern "C" int JITInvokeCompiledMethod(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
extern "C" int JITPushEntryFrame(ThreadEnv* env, MethodBlock* mb);
extern "C" JavaFrame* JITCallerFrame(JavaFrame* frame, JavaFrame* scratch);
// The bytecode offset whose code holds codeOffset: that of the last map entry at or before it (the
// first entry's for code before it); 0 without a map.
uint32_t JITBytecodeOffsetAt(const CodeInfo* info, uint32_t codeOffset);
extern "C" void JITFreeClassCode(Handle cls);
// The character after ')' in a method signature: the kind of its result.
extern "C" char JITReturnTypeChar(const char* signature);

// ---- the hand-written stubs (JITSupport_md.S). The pre-shim targets find the MethodBlock at
// [esp] and the compiled caller's return address at [esp + 4], its argument words above; edi holds
// the caller's ThreadEnv and ebp the caller's frame base.
extern "C" char JITCompileStub[];
extern "C" char JITAbstractStub[];
extern "C" char JITNativeStub[];
extern "C" char JITInterpretStub[];
extern "C" char JITNativeCallStub[];
extern "C" char JITNativeDirectStub[];
extern "C" char JITNativeDirectSyncStub[];
// Return addresses recognised by value: directly after the invoker's call of compiled code, and
// directly after the two direct stubs' calls of a native function.
extern "C" char JITInvokerResumePoint[];
extern "C" char JITNativeDirectReturn[];
extern "C" char JITNativeDirectSyncReturn[];

// ---- what the stubs call. frame is the stub's own frame base: [frame] holds the compiled
// caller's ebp, [frame + 4] its return address, [frame + 8] the first incoming word.
extern "C" void JITStubRecordCaller(ThreadEnv* env, uintptr_t callerEbp, uintptr_t returnAddress);
extern "C" char JITStubExecuteMethod(ThreadEnv* env, MethodBlock* mb, uint32_t* frame, uint32_t* result);
extern "C" char JITStubInvokeNative(ThreadEnv* env, MethodBlock* mb, uint32_t* frame, uint32_t* result);
extern "C" void JITStubMonitorEnter(uint32_t key);
extern "C" void JITStubMonitorExit(uint32_t key);
extern "C" [[noreturn]] void JITStubThrow(ThreadEnv* env);
// Raises StackOverflowError into the compiled caller of a stub that found no room to go on.
extern "C" [[noreturn]] void JITStubStackOverflow(ThreadEnv* env);
extern "C" [[noreturn]] void JITStubAbstractMethod(MethodBlock* mb, ThreadEnv* env, Handle receiver);

// ---- processor faults: handlers for SIGSEGV, SIGBUS and SIGFPE, chaining to the ones before
void JITInstallFaultHandlers();

// ---- room on the stack for the compiler's own work (JITSupport_md.S)
// 1 when the calling thread's stack can be touched bytes below its stack pointer (at most 32 KB,
// less than the zone below a thread's stack that stops compiled code), else 0: the touch faults,
// and the fault handler resumes at JITStackRoomMissing.
extern "C" int JITStackHasRoom(uint32_t bytes);
extern "C" char JITStackRoomProbe[];    // the touching instruction
extern "C" char JITStackRoomMissing[];  // where a fault of it resumes
// What a compilation and a native function called directly from compiled code take at most.
enum : uint32_t { CompileStackBytes = 32 << 10, NativeStackBytes = 16 << 10 };
// Makes StackOverflowError pending on the thread, for work that has not the stack to go on.
inline void JITSignalStackOverflow(ThreadEnv* env) { hostSignalError(env, "java/lang/StackOverflowError", nullptr); }

// A pending exception, as the host marks it in the thread's exception byte.
inline bool JITExceptionPending(const ThreadEnv* env) { return (int8_t)env->exceptionKind > 0; }
