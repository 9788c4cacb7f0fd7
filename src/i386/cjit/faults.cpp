// Processor faults: the handlers for SIGSEGV, SIGBUS, SIGFPE and SIGILL, installed at start-up on
// every thread's alternate signal stack. A fault of compiled code becomes its Java exception, one
// of the compiler's test of stack room its answer; any other is passed on to the handler that was
// installed before or, without one, ends the process as java reports a crash.
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "JITruntime.h"
#include "unwind.h"

namespace {

struct FaultSignal {
  int sig;
  const char* name;
};
const FaultSignal faultSignals[] = {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}};
struct sigaction previous[NSIG];

// A fault that returns to the faulting instruction repeats it; one sent by kill or raise does not.
bool sentBySomeone(const siginfo_t* info) { return info->si_code <= 0; }

// The compiler's test of room touched memory below the stack: there is no room.
bool stackRoomMissing(int sig, ucontext_t* uc) {
  greg_t& eip = uc->uc_mcontext.gregs[REG_EIP];
  if (sig != SIGSEGV || eip != (greg_t)(uintptr_t)JITStackRoomProbe) return false;
  eip = (greg_t)(uintptr_t)JITStackRoomMissing;
  return true;
}

const char* signalName(int sig) {
  for (const FaultSignal& f : faultSignals)
    if (f.sig == sig) return f.name;
  return "signal";
}

// The report java gives of a crash, on the error stream, written at once: the signal, the pc,
// the process and the thread. Then abort, whose status no other thread can replace by ending
// the process first.
[[noreturn]] void reportCrash(int sig, const ucontext_t* uc) {
  char report[512];
  unsigned pc = (unsigned)uc->uc_mcontext.gregs[REG_EIP];
  int n = snprintf(report, sizeof report,
                   "#\n# A fatal error has been detected by the Java Runtime Environment:\n#\n"
                   "#  %s (0x%x) at pc=0x%08x, pid=%d, tid=%d\n#\n# Problematic frame:\n# C  0x%08x\n#\n",
                   signalName(sig), sig, pc, (int)getpid(), (int)syscall(SYS_gettid), pc);
  if (n > 0) {
    ssize_t written = write(STDERR_FILENO, report, (size_t)n);
    (void)written;  // a report that cannot be written changes nothing
  }
  signal(SIGABRT, SIG_DFL);
  abort();
}

void onFault(int sig, siginfo_t* info, void* context) {
  if (stackRoomMissing(sig, (ucontext_t*)context)) return;
  if (j86DispatchFault(sig, info, (ucontext_t*)context)) return;  // a fault of compiled code
  const struct sigaction& before = previous[sig];
  if (before.sa_flags & SA_SIGINFO) {
    before.sa_sigaction(sig, info, context);
    return;
  }
  if (before.sa_handler == SIG_IGN && sentBySomeone(info)) return;
  if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
    before.sa_handler(sig);
    return;
  }
  // A signal sent by someone takes the default action; a fault nobody handles is a crash.
  if (!sentBySomeone(info)) reportCrash(sig, (ucontext_t*)context);
  signal(sig, SIG_DFL);
  raise(sig);
}

}  // namespace

void JITInstallFaultHandlers() {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_sigaction = onFault;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const FaultSignal& f : faultSignals) sigaction(f.sig, &action, &previous[f.sig]);
}
