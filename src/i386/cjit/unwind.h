// Exceptions in compiled code: the unwinder that walks compiled frames to the handler of a pending
// exception, the handler lookup in one method's compiled exception table, the jump that resumes
// there, and the dispatch of processor faults raised by compiled code.
#pragma once
#include <signal.h>
#include <ucontext.h>

#include <cstdint>

#include "JIT.h"

// Where execution resumes: at a handler, or at the invoker's resume point with the exception still
// pending. edi gets the thread.
struct HandlerTarget {
  uintptr_t ebp;
  uintptr_t esp;
  uintptr_t address;
  ThreadEnv* env;
};

// Where an exception arose: a frame base, and either a return address into the frame's code or,
// with atInstruction, the address of the instruction that raised it.
struct RaisePoint {
  uintptr_t base;
  uintptr_t pc;
  uintptr_t sp;         // the stack pointer once returned to pc
  bool atInstruction;
};

extern "C" {
// The handler search for env's pending exception, from frame base b and a pc inside the routine
// that owns that frame: non-compiled frames are climbed to the first compiled one.
void JITFindHandler(HandlerTarget* result, ThreadEnv* env, uintptr_t b, uintptr_t pc);
// The handler in mb for exc when it arose at code address pc (a byte of the raising instruction),
// or 0.
uintptr_t JITLookupHandler(ThreadEnv* env, MethodBlock* mb, Handle exc, uintptr_t pc);
// The frame base of the caller.
uintptr_t JITCurrentEbp();
// Loads ebp, esp and edi, empties the x87 stack (a handler starts with none) and jumps.
[[noreturn]] void JITLongJump(uintptr_t ebp, uintptr_t address, uintptr_t esp, ThreadEnv* env);
}

// The handler search from any raise point (JITFindHandler starts from a routine's own frame).
void j86FindHandlerFrom(HandlerTarget* result, ThreadEnv* env, RaisePoint from);

// Takes a SIGSEGV, SIGBUS or SIGFPE raised by compiled code: the division of the most negative
// int by -1 resumes after the instruction with its defined result; any other fault becomes its Java
// exception and resumes at the handler. False, with the context untouched, for a fault elsewhere.
bool j86DispatchFault(int sig, siginfo_t* info, ucontext_t* context);
