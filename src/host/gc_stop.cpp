// Stopping the world for a collection: the collecting thread sends a signal to every other thread
// that runs Java code; each saves its registers and stack pointer in its record, says so, and
// waits until the collection is over. A thread blocked in the host (on a monitor, sleeping, in
// I/O) takes the signal like any other and goes back to waiting afterwards. A thread that is
// taking a slot finishes that first. The stacks of a stopped thread are what the collector scans.
#include <linux/futex.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>

#include "host.h"

namespace cjvm {

namespace {

// SIGPWR, which nothing else in a Java process sends.
enum { StopSignal = SIGPWR, PageBytes = 4096, ResendAfterMs = 200 };

uint32_t stopEpoch;       // the collection being stopped for; raised by the collector
uint32_t runEpoch;        // the last collection the world resumed from
uint32_t parkSignal;      // bumped by each thread that parks, to wake the collector

long futex(uint32_t* word, int op, uint32_t value, const timespec* timeout) {
  return syscall(SYS_futex, word, op, value, timeout, nullptr, 0);
}

void wakeAll(uint32_t* word) { futex(word, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr); }

// Publishes where t stopped and waits until the world resumes from this collection.
void park(HostThread* t, uintptr_t sp, uintptr_t pc) {
  uint32_t epoch = __atomic_load_n(&stopEpoch, __ATOMIC_ACQUIRE);
  t->stop.sp = sp;
  t->stop.pc = pc;
  __atomic_store_n(&t->stop.parkedEpoch, epoch, __ATOMIC_RELEASE);
  __atomic_add_fetch(&parkSignal, 1, __ATOMIC_RELEASE);
  wakeAll(&parkSignal);
  for (;;) {
    uint32_t ran = __atomic_load_n(&runEpoch, __ATOMIC_ACQUIRE);
    if (int32_t(ran - epoch) >= 0) return;
    futex(&runEpoch, FUTEX_WAIT_PRIVATE, ran, nullptr);
  }
}

void onStopSignal(int, siginfo_t*, void* context) {
  int savedErrno = errno;
  ThreadEnv* env = currentEnv();
  HostThread* t = env ? hostThread(env) : nullptr;
  if (t && t->stop.tid == pid_t(syscall(SYS_gettid))) {
    if (t->alloc.busy) {
      t->alloc.stopDeferred = 1;
    } else {
      const greg_t* g = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
      static const int saved[SavedRegisterCount] = {REG_EAX, REG_EBX, REG_ECX, REG_EDX, REG_ESI, REG_EDI, REG_EBP};
      for (int i = 0; i < SavedRegisterCount; i++) t->stop.registers[i] = uintptr_t(g[saved[i]]);
      park(t, uintptr_t(g[REG_UESP]), uintptr_t(g[REG_EIP]));
    }
  }
  errno = savedErrno;
}

void installStopHandler() {
  static bool installed;
  if (installed) return;
  installed = true;
  struct sigaction action = {};
  action.sa_sigaction = onStopSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
  sigemptyset(&action.sa_mask);
  if (sigaction(StopSignal, &action, nullptr) != 0) {
    perror("cjvm: the collector's stop signal");
    abort();
  }
}

void sendStop(HostThread* t) { syscall(SYS_tgkill, getpid(), t->stop.tid, StopSignal); }

bool parked(HostThread* t, uint32_t epoch) { return __atomic_load_n(&t->stop.parkedEpoch, __ATOMIC_ACQUIRE) == epoch; }

bool inside(uintptr_t p, const char* low, const char* high) { return p >= uintptr_t(low) && p < uintptr_t(high); }

// The lowest address from which [low, high) is mapped: the whole of a thread's own stack, the part
// the kernel has grown so far of the process's first stack.
uintptr_t mappedFrom(uintptr_t low, uintptr_t high) {
  unsigned char resident;
  auto mapped = [&resident](uintptr_t page) { return mincore(reinterpret_cast<void*>(page), PageBytes, &resident) == 0; };
  uintptr_t lo = low & ~uintptr_t(PageBytes - 1), hi = (high - 1) & ~uintptr_t(PageBytes - 1);
  if (mapped(lo)) return low;
  while (hi - lo > PageBytes) {   // lo unmapped, hi mapped
    uintptr_t mid = (lo + (hi - lo) / 2) & ~uintptr_t(PageBytes - 1);
    (mapped(mid) ? hi : lo) = mid;
  }
  return hi;
}

// Whether the page at p can be read: a zone of the stack may be kept inaccessible.
bool readable(uintptr_t p) {
  char byte;
  iovec local = {&byte, 1}, remote = {reinterpret_cast<void*>(p), 1};
  return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == 1;
}

typedef void (*RangeFn)(const uintptr_t* from, const uintptr_t* to, void* cx);

void visitRange(RangeFn fn, void* cx, uintptr_t from, uintptr_t to) {
  if (from < to) fn(reinterpret_cast<const uintptr_t*>(from & ~uintptr_t(3)), reinterpret_cast<const uintptr_t*>(to), cx);
}

// All of a thread's C stack that can be read, for a thread stopped in a signal handler: its
// interrupted frames are somewhere on it, but where is not known. The two zones below the limit
// (cstack.cpp) are read when they are open.
void visitWholeStack(const CStack& s, RangeFn fn, void* cx) {
  uintptr_t low = uintptr_t(s.low), high = uintptr_t(s.high);
  if (!s.zones) return visitRange(fn, cx, mappedFrom(low, high), high);
  uintptr_t zone = uintptr_t(s.redTop - s.floor), red = uintptr_t(s.floor), yellow = uintptr_t(s.limit) - zone;
  const uintptr_t parts[][2] = {{low, red}, {red, red + zone}, {red + zone, yellow}, {yellow, yellow + zone},
                                {yellow + zone, high}};
  for (const auto& part : parts)
    if ((part[0] != red && part[0] != yellow) || readable(part[0])) visitRange(fn, cx, part[0], part[1]);
}

}  // namespace

void attachToCollector(HostThread* t) {
  installStopHandler();
  lockThreadList();
  t->stop.tid = pid_t(syscall(SYS_gettid));
  unlockThreadList();
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, StopSignal);
  pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
}

void stopTheWorld(HostThread* self, HostThread* threads) {
  uint32_t epoch = __atomic_add_fetch(&stopEpoch, 1, __ATOMIC_ACQ_REL);
  for (HostThread* t = threads; t; t = t->nextThread)
    if (t != self && t->stop.tid) sendStop(t);
  for (;;) {
    uint32_t seen = __atomic_load_n(&parkSignal, __ATOMIC_ACQUIRE);
    bool all = true;
    for (HostThread* t = threads; t && all; t = t->nextThread)
      if (t != self && t->stop.tid && !parked(t, epoch)) all = false;
    if (all) return;
    timespec wait = {0, ResendAfterMs * 1000000L};
    if (futex(&parkSignal, FUTEX_WAIT_PRIVATE, seen, &wait) != 0 && errno == ETIMEDOUT) {
      // A signal is never lost, but sending it again costs nothing: a parked thread ignores it.
      for (HostThread* t = threads; t; t = t->nextThread)
        if (t != self && t->stop.tid && !parked(t, epoch)) sendStop(t);
    }
  }
}

void resumeTheWorld() {
  __atomic_store_n(&runEpoch, __atomic_load_n(&stopEpoch, __ATOMIC_ACQUIRE), __ATOMIC_RELEASE);
  wakeAll(&runEpoch);
}

void stopDeferredThread(HostThread* t) {
  t->alloc.stopDeferred = 0;
  // The callee-saved registers go to this frame, below which nothing of the caller's lives.
  __builtin_unwind_init();
  uintptr_t sp;
  __asm__ volatile("movl %%esp, %0" : "=r"(sp));
  for (uintptr_t& r : t->stop.registers) r = 0;
  park(t, sp, 0);
}

void forEachStackRange(HostThread* t, bool self, RangeFn fn, void* cx) {
  const ThreadStop& stop = t->stop;
  const CStack& s = t->cStack;
  if (!self) visitRange(fn, cx, uintptr_t(stop.registers), uintptr_t(stop.registers + SavedRegisterCount));
  if (inside(stop.sp, s.low, s.high)) {
    visitRange(fn, cx, stop.sp, uintptr_t(s.high));
  } else if (inside(stop.sp, s.altLow, s.altHigh)) {
    visitRange(fn, cx, stop.sp, uintptr_t(s.altHigh));
    visitWholeStack(s, fn, cx);
  } else {
    collectorFailed("a thread stopped outside its stacks", stop.sp);
  }
}

}  // namespace cjvm
