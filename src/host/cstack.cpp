// The C stack of each thread that runs Java code: its bounds, two zones kept inaccessible so that
// compiled code (whose stack probes only touch memory) stops above room that host code can still
// use, the reserves that open when a StackOverflowError is raised, and the test of room that host
// work makes before it starts, raising StackOverflowError instead.
//
// From the bottom of a thread's stack: the guard pages (below the stack proper), the floor, the
// red zone, the yellow zone, the limit. Java calls and host work stay above the limit. When a
// StackOverflowError is raised the reserves open: the yellow zone, so that the frames that catch
// the error have room below the limit to handle it (until the thread has climbed well above the
// limit again), and while the error is built the red zone too, down to the floor.
#include <signal.h>
#include <sys/mman.h>

#include "host.h"

namespace cjvm {

namespace {

enum : uint32_t {
  FloorBytes = 16 << 10,      // below the floor: the host's last calls for a bare StackOverflowError
  ZoneBytes = 64 << 10,       // more than any probe of compiled code or of the compiler reaches
  LimitBytes = 256 << 10,     // the limit, from the bottom of the stack
  ClimbedBytes = 32 << 10,    // above the limit by this much, the thread has climbed back
  AltFloorBytes = 16 << 10,   // what the fault handler keeps of the alternate signal stack
};

char* currentSp() { return static_cast<char*>(__builtin_frame_address(0)); }

char* redZone(const CStack& s) { return s.floor; }
char* yellowZone(const CStack& s) { return s.limit - ZoneBytes; }

void protect(const CStack& s, char* zone, bool armed) {
  if (s.zones) mprotect(zone, ZoneBytes, armed ? PROT_NONE : PROT_READ | PROT_WRITE);
}

// The lowest address host work may reach from sp, on the thread's stack or, where the handler of
// a compiled method's stack overflow builds the error, on its alternate signal stack; null when
// sp is on neither (a stack the host knows nothing of).
char* floorAt(const HostThread* t, char* sp) {
  const CStack& s = t->cStack;
  if (sp >= s.low && sp < s.high) return t->buildingOverflow ? s.floor : t->overflowed ? s.redTop : s.limit;
  if (sp >= s.altLow && sp < s.altHigh) return s.altLow + AltFloorBytes;
  return nullptr;
}

}  // namespace

// Once the thread is well above the limit, the yellow zone goes back in place.
void rearmStackZone(HostThread* t) {
  if (!t->overflowed || t->buildingOverflow) return;
  CStack& s = t->cStack;
  char* sp = currentSp();
  if (sp < s.limit || sp >= s.high || uint32_t(sp - s.limit) < ClimbedBytes) return;
  protect(s, yellowZone(s), true);
  t->overflowed = false;
}

void setCStackLimits(HostThread* t) {
  pthread_attr_t attr;
  void* base = nullptr;
  size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstack(&attr, &base, &size);
    pthread_attr_destroy(&attr);
  }
  CStack& s = t->cStack;
  s.low = static_cast<char*>(base);
  s.high = s.low + size;
  s.floor = s.low + FloorBytes;
  s.redTop = s.floor + ZoneBytes;
  s.limit = s.low + LimitBytes;
  s.zones = false;
  attachToCollector(t);
}

void setAltStackBounds(HostThread* t) {
  stack_t alt;
  CStack& s = t->cStack;
  s.altLow = s.altHigh = nullptr;
  if (sigaltstack(nullptr, &alt) != 0 || (alt.ss_flags & SS_DISABLE)) return;
  s.altLow = static_cast<char*>(alt.ss_sp);
  s.altHigh = s.altLow + alt.ss_size;
}

void guardCStack(HostThread* t) {
  setCStackLimits(t);
  CStack& s = t->cStack;
  if (size_t(s.high - s.low) <= 2 * LimitBytes) return;   // too small to spare the zones
  s.zones = mprotect(redZone(s), ZoneBytes, PROT_NONE) == 0;
  if (s.zones && mprotect(yellowZone(s), ZoneBytes, PROT_NONE) != 0) {
    mprotect(redZone(s), ZoneBytes, PROT_READ | PROT_WRITE);
    s.zones = false;
  }
}

// The stack may be handed to another thread once this one has ended.
void unguardCStack(HostThread* t) {
  CStack& s = t->cStack;
  protect(s, redZone(s), false);
  protect(s, yellowZone(s), false);
  s.zones = false;
}

void openStackReserves(HostThread* t) {
  CStack& s = t->cStack;
  t->buildingOverflow = true;
  protect(s, redZone(s), false);
  if (!t->overflowed) protect(s, yellowZone(s), false);
  t->overflowed = true;
}

void closeStackReserves(HostThread* t) {
  CStack& s = t->cStack;
  protect(s, redZone(s), true);
  t->buildingOverflow = false;
}

bool stackReservesOpen(const HostThread* t) { return t->buildingOverflow || t->overflowed; }

bool cStackHasRoom(HostThread* t, uint32_t bytes) {
  rearmStackZone(t);
  char* sp = currentSp();
  char* floor = floorAt(t, sp);
  return !floor || (sp >= floor && uint32_t(sp - floor) >= bytes);
}

bool roomForHostWork(ThreadEnv* env) {
  if (cStackHasRoom(hostThread(env), HostWorkBytes)) return true;
  signalStackOverflow(env);
  return false;
}

}  // namespace cjvm
