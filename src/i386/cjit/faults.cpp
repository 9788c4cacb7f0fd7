// Processor faults: the handlers for SIGSEGV, SIGBUS and SIGFPE, installed at start-up on every
// thread's alternate signal stack. A fault of compiled code becomes its Java exception, one of the
// compiler's test of stack room its answer; any other is passed on to the handler that was
// installed before or, without one, to the default action.
#include <csignal>
#include <cstring>

#include "JITruntime.h"
#include "unwind.h"

namespace {

const int faultSignals[] = {SIGSEGV, SIGBUS, SIGFPE};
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
  // The default action: reinstall it; a repeated fault or the re-raised signal then takes it.
  signal(sig, SIG_DFL);
  if (sentBySomeone(info)) raise(sig);
}

}  // namespace

void JITInstallFaultHandlers() {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_sigaction = onFault;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int sig : faultSignals) sigaction(sig, &action, &previous[sig]);
}
