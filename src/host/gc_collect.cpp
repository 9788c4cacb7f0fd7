// A collection from start to end: the locks it takes before stopping the world (so that no stopped
// thread holds one it needs), marking from the roots, the classes of live loaders, references,
// unloading, the sweep that frees every unmarked slot and every empty block, the heap's new size,
// and the -verbose:gc line. Nothing in the stopped phase allocates or takes a lock a stopped
// thread could hold: malloc, stdio and the compiler's locks wait until the world runs again.
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host.h"
#include "jitlink.h"

namespace cjvm {

namespace {

// Freed runs of at least this many blocks go back to the system.
enum { ReturnRunBlocks = 8 };

double seconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}
const double vmStart = seconds();

// The locks of the tables the roots come from, in the order every holder takes them; the heap
// lock comes last, since the allocator holds none of the others.
struct CollectorLocks {
  CollectorLocks() {
    lockClassEntries();
    lockInternedStrings();
    lockMonitorTable();
    lockThreadList();
    pthread_mutex_lock(&heapState.lock);
  }
  void releaseTables() {
    unlockThreadList();
    unlockMonitorTable();
    unlockInternedStrings();
    unlockClassEntries();
  }
};

void emptyCaches(HostThread* self, HostThread* threads) {
  for (HostThread* t = threads; t; t = t->nextThread) forgetThreadCache(&t->alloc);
  forgetThreadCache(&self->alloc);
}

// Without the popcnt instruction in the baseline i386 target, the builtin is a library call.
uint32_t countBits(uint32_t w) {
  w -= (w >> 1) & 0x55555555u;
  w = (w & 0x33333333u) + ((w >> 2) & 0x33333333u);
  return (((w + (w >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24;
}

// Keeps the marked slots of each block, frees the rest, and sorts the blocks: empty ones go back
// to the free blocks, those with free slots to their class's lists.
void sweep() {
  for (Block*& list : heapState.roomy) list = nullptr;
  for (Block*& list : heapState.crowded) list = nullptr;
  uint64_t live = 0;
  forEachBlockInUse([&live](Block* b) {
    uint32_t slots = 0;
    for (uint32_t w = 0; w < BitmapWords; w++) {
      b->alloc[w] &= b->mark[w];
      b->mark[w] = 0;
      slots += countBits(b->alloc[w]);
    }
    b->liveSlots = slots;
    if (slots) {
      live += uint64_t(slots) * b->slotBytes;
      sortPartialBlock(b);
      return;
    }
    if (b->runBlocks >= ReturnRunBlocks) madvise(b->base, size_t(b->runBlocks) << BlockShift, MADV_DONTNEED);
    releaseBlock(b);
  });
  heapState.liveBytes = live;
}

// The slot of a monitor's key, when it is an object this collection frees.
bool deadKey(uint32_t key) {
  Handle h = slotContaining(key);
  return h && !isMarked(h);
}

void markEverything(HostThread* self, HostThread* threads, bool unloading, bool clearSoft) {
  beginMarking();
  beginReferenceDiscovery(clearSoft);
  forEachRoot(markingVisitor(), self, threads);
  drainMarkStack();
  markClassesOfLiveLoaders();
  if (unloading) {
    markClassesInUse(self, threads);
    markClassesOfLiveLoaders();
  } else {
    keepAllClasses();
  }
  processReferences();
  if (unloading) noteDeadClasses();
}

uint32_t megabytes(uint64_t bytes) { return uint32_t((bytes + (1u << 19)) >> 20); }

void report(uint32_t number, GcCause cause, uint64_t before, double start) {
  double end = seconds();
  printf("[%.3fs][info][gc] GC(%u) Pause Full (%s) %uM->%uM(%uM) %.3fms\n", end - vmStart, number,
         cause == GcSystemGc ? "System.gc()" : "Allocation Failure", megabytes(before),
         megabytes(heapState.liveBytes), megabytes(heapTotalBytes()), (end - start) * 1000);
  fflush(stdout);
}

}  // namespace

bool collectorReady() { return vm.booted; }

void reportCollectorStart() {
  if (!vm.options.verboseGc) return;
  printf("[%.3fs][info][gc] Using Mark Sweep\n", seconds() - vmStart);
  fflush(stdout);
}

// The collection; sp is where the scan of the collecting thread begins (gc_entry.S).
extern "C" void cjvmCollectFrom(ThreadEnv* env, int cause, uint32_t seen, int clearSoftReferences, uintptr_t sp) {
  HostThread* self = hostThread(env ? env : currentEnv());
  if (!self) return;   // a thread the VM does not know has no stacks to scan
  double start = seconds();
  bool unloading = beginUnloading();
  CollectorLocks locks;
  if (heapState.collections != seen) {   // another thread collected meanwhile
    locks.releaseTables();
    pthread_mutex_unlock(&heapState.lock);
    endUnloading(unloading);
    return;
  }
  uint64_t before = heapState.liveBytes + heapState.handedOutBytes;
  self->stop.sp = sp;
  HostThread* threads = threadList();
  stopTheWorld(self, threads);
  emptyCaches(self, threads);
  markEverything(self, threads, unloading, clearSoftReferences != 0);
  forgetMonitorsOfDeadKeys(deadKey);
  sweep();
  resizeAfterCollection();
  uint32_t number = heapState.collections++;
  resumeTheWorld();
  locks.releaseTables();
  if (unloading) unloadDeadClasses();
  endUnloading(unloading);
  pthread_mutex_unlock(&heapState.lock);
  if (vm.options.verboseGc) report(number, GcCause(cause), before, start);
  notifyReferenceHandler(env ? env : currentEnv());
}

void* mapCollectorMemory(uint32_t bytes, const char* what) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) collectorFailed(what, bytes);
  return p;
}

void collectorFailed(const char* what, uintptr_t value) {
  char text[160];
  int n = snprintf(text, sizeof text, "cjvm: the collector found %s (%#lx)\n", what, static_cast<unsigned long>(value));
  if (write(2, text, size_t(n)) < 0) abort();
  abort();
}

}  // namespace cjvm
