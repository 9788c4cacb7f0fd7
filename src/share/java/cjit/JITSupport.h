// The run-time routines that compiled code calls for allocation, type tests, monitors, throws and
// interface dispatch, and the transfer of a pending exception to its handler in compiled code.
// All are cdecl with their arguments on the machine stack; a routine that raises a Java exception
// makes it pending on the thread and never returns.
#pragma once
#include <cstdint>

#include "JIT.h"

// The exception numbers compiled code passes to JITThrowInternalException.
enum InternalException {
  InternalNullPointer = 1,
  InternalArrayIndex = 2,   // the value is the index, the length follows it
  InternalArrayStore = 3,
  InternalDivideByZero = 4,
};

extern "C" {
Handle JITSupport_new(Handle cls);
Handle JITSupport_newarray(int typeCode, int32_t length);
Handle JITSupport_anewarray(Handle elementClass, int32_t length);
// After d come the d dimension sizes, outermost first.
Handle JITSupport_multianewarray(Handle arrayClass, ThreadEnv* env, int32_t d, ...);
Handle JITSupport_checkcast(Handle cls, Handle obj, ThreadEnv* env);
int JITSupport_instanceof(Handle cls, Handle obj, ThreadEnv* env);
void JITSupport_checkarraystore(Handle cls, Handle obj, ThreadEnv* env);
MethodBlock* JITSupport_lookupMethod(Handle obj, MethodBlock* interfaceMethod, ThreadEnv* env);
[[noreturn]] void JITSupport_athrow(Handle obj, ThreadEnv* env);
void JITSupport_monitorenter(Handle obj, ThreadEnv* env);
void JITSupport_monitorexit(Handle obj, ThreadEnv* env);
[[noreturn]] void JITThrowInternalException(int number, int32_t value, int32_t length);
[[noreturn]] void JITSupport_abstract(MethodBlock* mb, ThreadEnv* env, Handle receiver);

// Resumes at the handler of env's pending exception in the nearest compiled frame that has one, or
// returns through the invoker of compiled code with the exception still pending. Every routine
// between the compiled caller and this call must keep a standard ebp frame.
[[noreturn]] void JITHandleExceptionInCompiledCode(ThreadEnv* env);
}

// The class of an object; arrays count as instances of the root class.
Handle JITObjectClass(Handle obj);
