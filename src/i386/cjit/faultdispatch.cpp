// Processor faults raised by compiled code. A null reference makes an access fault in the first
// page, the stack probes at a method's entry a fault in the thread's stack guard zone, a zero
// divisor the divide fault of an idivl; each becomes its Java exception. The divide fault of the
// most negative int by -1 is no exception in Java: the instruction's defined result is written and
// execution goes on after it. Any other fault (an access elsewhere or a protection fault, a divide
// fault of another instruction, an illegal instruction) is a fault of the compiler or of memory,
// such as a call to an address that holds no code: it ends the process as a fatal internal error.
#include <cstring>

#include "JITSupport.h"
#include "JITpcmap.h"
#include "unwind.h"

extern "C" {
// The entry that raises a fault's exception on the thread's stack (unwind_md.S), and what it calls.
void j86FaultStub();
void j86ResumeAt();
[[noreturn]] void j86RaiseFault(ThreadEnv* env, int kind);
}

namespace {

enum FaultKind {
  FaultNullPointer,
  FaultStackOverflow,
  FaultOverflow,
  FaultDivideByZero,
  FaultIntegerDivide,
  FaultMemoryAccess,  // classified by its address and pc
  FaultIllegalInstruction,
};

struct FaultException {
  const char* className;
  const char* message;
};
const FaultException faultExceptions[] = {
    {"java/lang/NullPointerException", nullptr},
    {"java/lang/StackOverflowError", nullptr},
    {"java/lang/ArithmeticException", "Overflow."},
    {"java/lang/ArithmeticException", "/ by zero"},
};

// The faults taken, by signal and si_code (AnyCode: every code the kernel sends for a fault).
enum { AnyCode = -1 };
struct FaultSignal {
  int sig;
  int code;
  FaultKind kind;
};
const FaultSignal faultSignals[] = {
    {SIGSEGV, AnyCode, FaultMemoryAccess},      {SIGBUS, AnyCode, FaultMemoryAccess},
    {SIGFPE, FPE_INTDIV, FaultIntegerDivide},   {SIGFPE, FPE_INTOVF, FaultOverflow},
    {SIGFPE, FPE_FLTOVF, FaultOverflow},        {SIGFPE, FPE_FLTDIV, FaultDivideByZero},
    {SIGILL, AnyCode, FaultIllegalInstruction},
};

// A signal sent by kill, raise or sigqueue has a code of 0 or less and is nobody's fault.
bool kindOf(int sig, const siginfo_t* info, FaultKind* kind) {
  if (info->si_code <= 0) return false;
  for (const FaultSignal& f : faultSignals)
    if (f.sig == sig && (f.code == AnyCode || f.code == info->si_code)) {
      *kind = f.kind;
      return true;
    }
  return false;
}

// The saved registers by their number in the instruction encoding.
const int gregOf[8] = {REG_EAX, REG_ECX, REG_EDX, REG_EBX, REG_ESP, REG_EBP, REG_ESI, REG_EDI};
greg_t& reg(ucontext_t* uc, int n) { return uc->uc_mcontext.gregs[gregOf[n]]; }

int32_t read32(const uint8_t* p) {
  int32_t v;
  memcpy(&v, p, sizeof v);
  return v;
}

// The divisor of the "idivl" (F7 /7) at pc and the instruction's length, from its ModRM operand.
// The divide fault comes after the operand was read, so a memory operand can be read again.
bool idivOperand(ucontext_t* uc, uintptr_t pc, int32_t* divisor, int* length) {
  const uint8_t* p = (const uint8_t*)pc;
  if (p[0] != 0xF7 || ((p[1] >> 3) & 7) != 7) return false;
  int mod = p[1] >> 6, rm = p[1] & 7, n = 2;
  if (mod == 3) {
    *divisor = (int32_t)reg(uc, rm);
    *length = n;
    return true;
  }
  uintptr_t address = 0;
  if (rm == 4) {
    int scale = p[2] >> 6, index = (p[2] >> 3) & 7, base = p[2] & 7;
    n = 3;
    if (index != 4) address += (uintptr_t)reg(uc, index) << scale;
    if (base == 5 && mod == 0) {
      address += read32(p + n);
      n += 4;
    } else {
      address += reg(uc, base);
    }
  } else if (rm == 5 && mod == 0) {
    address = read32(p + n);
    n += 4;
  } else {
    address = reg(uc, rm);
  }
  if (mod == 1) address += (int8_t)p[n++];
  if (mod == 2) {
    address += read32(p + n);
    n += 4;
  }
  *divisor = read32((const uint8_t*)address);
  *length = n;
  return true;
}

// Division by -1 overflows only for the most negative dividend, whose quotient is itself: the
// instruction is completed here. For any other divisor of the idivl at pc the fault's exception.
bool completeDivisionByMinusOne(ucontext_t* uc, uintptr_t pc, int32_t divisor, int length, FaultKind* kind) {
  *kind = FaultDivideByZero;
  if (divisor == 0) return false;
  if (divisor != -1) {
    *kind = FaultOverflow;  // a dividend in edx:eax that is not a sign-extended int
    return false;
  }
  greg_t* g = uc->uc_mcontext.gregs;
  g[REG_EAX] = (greg_t)(0 - (uint32_t)g[REG_EAX]);
  g[REG_EDX] = 0;
  g[REG_EIP] = (greg_t)(pc + length);
  return true;
}

// Whether pc is one of the stack probes a method's code begins with, "movl %eax, disp32(%esp)"
// each (a frame larger than a page has one a page, then the last beyond the red zone).
bool isEntryProbe(const MethodBlock* mb, uintptr_t pc) {
  static const uint8_t probe[3] = {0x89, 0x84, 0x24};
  enum { ProbeLength = 7 };
  const uint8_t* p = (const uint8_t*)mb->compiledCode;
  for (; (uintptr_t)p <= pc && memcmp(p, probe, sizeof probe) == 0; p += ProbeLength)
    if ((uintptr_t)p == pc) return true;
  return false;
}

// A stack probe faults before the method has a frame: the exception belongs to the caller's call.
// It is raised here, on the alternate signal stack, since the thread's own stack has no room left,
// and execution resumes at the handler found.
void raiseStackOverflow(ucontext_t* uc) {
  greg_t* g = uc->uc_mcontext.gregs;
  uintptr_t sp = (uintptr_t)g[REG_ESP];
  RaisePoint caller{(uintptr_t)g[REG_EBP], *(uintptr_t*)sp, sp + 4, false};
  ThreadEnv* env = hostCurrentEnv();
  if (MethodBlock* callerMethod = JITPCMapLookup(caller.pc)) {
    env->currentFrame->currentMethod = callerMethod;
    env->currentFrame->lastpc = caller.base;
  }
  const FaultException& e = faultExceptions[FaultStackOverflow];
  hostSignalError(env, e.className, e.message);
  HandlerTarget target;
  j86FindHandlerFrom(&target, env, caller);
  g[REG_EBP] = (greg_t)target.ebp;
  g[REG_ESP] = (greg_t)target.esp;
  g[REG_EDI] = (greg_t)(uintptr_t)target.env;
  g[REG_EAX] = (greg_t)target.address;
  g[REG_EIP] = (greg_t)(uintptr_t)j86ResumeAt;
}

// Compiled code reads through a null reference at small offsets only: a handle's two words, or a
// field or element near them.
enum { NullPageBytes = 4096 };

// Only a page fault reads the first page: a protection fault reports address 0 for any address.
bool isNullReference(int sig, const siginfo_t* info) {
  return sig == SIGSEGV && info->si_code == SEGV_MAPERR && (uintptr_t)info->si_addr < NullPageBytes;
}

// The fault names of the fatal error, by kind.
const char* faultName(FaultKind kind) {
  switch (kind) {
    case FaultMemoryAccess: return "memory fault";
    case FaultIllegalInstruction: return "illegal instruction";
    default: return "divide fault";
  }
}

[[noreturn]] void wildFault(FaultKind kind, MethodBlock* mb, uintptr_t pc, const void* address) {
  JITFatal("Internal error: %s in compiled code of %s.%s%s at pc 0x%08x (code offset 0x%x), address 0x%08x",
           faultName(kind), JITClassOf(mb->classHandle)->name, mb->name, mb->signature, (unsigned)pc,
           (unsigned)(pc - (uintptr_t)mb->compiledCode), (unsigned)(uintptr_t)address);
}

}  // namespace

bool j86DispatchFault(int sig, siginfo_t* info, ucontext_t* uc) {
  greg_t* g = uc->uc_mcontext.gregs;
  uintptr_t pc = (uintptr_t)g[REG_EIP];
  MethodBlock* mb = JITPCMapLookup(pc);
  FaultKind kind;
  if (!mb || !kindOf(sig, info, &kind)) return false;
  if (kind == FaultIllegalInstruction) wildFault(kind, mb, pc, info->si_addr);
  if (kind == FaultIntegerDivide) {
    int32_t divisor;
    int length;
    // Compiled code divides ints with idivl only; any other divide fault is none of Java's.
    if (!idivOperand(uc, pc, &divisor, &length)) wildFault(kind, mb, pc, info->si_addr);
    if (completeDivisionByMinusOne(uc, pc, divisor, length, &kind)) return true;
  }
  if (kind == FaultMemoryAccess) {
    if (isEntryProbe(mb, pc)) {
      raiseStackOverflow(uc);
      return true;
    }
    if (!isNullReference(sig, info)) wildFault(kind, mb, pc, info->si_addr);
    kind = FaultNullPointer;
  }
  // The faulting instruction calls j86RaiseFault from its own address + 1, so that the handler
  // search, which takes a return address for the instruction before it, finds that instruction.
  ThreadEnv* env = hostCurrentEnv();
  env->currentFrame->currentMethod = mb;
  env->currentFrame->lastpc = (uintptr_t)g[REG_EBP];
  g[REG_EDI] = (greg_t)(uintptr_t)env;
  g[REG_EAX] = kind;
  g[REG_ECX] = (greg_t)(pc + 1);
  g[REG_EIP] = (greg_t)(uintptr_t)j86FaultStub;
  return true;
}

void j86RaiseFault(ThreadEnv* env, int kind) {
  const FaultException& e = faultExceptions[kind];
  hostSignalError(env, e.className, e.message);
  JITHandleExceptionInCompiledCode(env);
}
