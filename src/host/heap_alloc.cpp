// Allocation of slots: a thread takes zeroed slots from its own free lists without a lock, refills
// a list from a block of free slots under the heap lock, and gives large objects runs of blocks
// of their own. When no block is left within the heap's size the heap collects, grows up to
// -Xmx, collects again clearing soft references, and only then fails, opening the reserve so that
// the program can handle its OutOfMemoryError. The heap's size after a collection follows the
// live data.
#include <cstring>

#include "gc.h"
#include "heap.h"
#include "host.h"

namespace cjvm {

namespace {

struct HeapLock {
  HeapLock() { pthread_mutex_lock(&heapState.lock); }
  ~HeapLock() { pthread_mutex_unlock(&heapState.lock); }
};

inline void compilerBarrier() { __asm__ volatile("" ::: "memory"); }

// A block with at least this share of its slots free is worth a thread's time after a sweep.
enum { RoomyShare = 8 };
// Bodies up to this size are cleared word by word, larger ones by memset.
enum : uint32_t { SmallBodyBytes = 64 };
// Taking a slot readies the memory this far ahead in its run for writing.
enum : uint32_t { PrefetchAhead = 512 };

// A fresh object in slot: zeroed, its handle pointing at its body (behind the handle, unless the
// body lives outside the heap) and its method-table word set. Slots and handles are 8 bytes, so a
// body is 8-byte aligned: a volatile long or double field relies on it to be accessed in one piece.
inline void fillSlot(void* slot, uint32_t objectBytes, void* body, uintptr_t methods) {
  ObjectHandle* h = static_cast<ObjectHandle*>(slot);
  uint32_t bodyBytes = objectBytes - sizeof(ObjectHandle);
  if (bodyBytes <= SmallBodyBytes) {
    for (uint32_t* w = reinterpret_cast<uint32_t*>(h + 1); bodyBytes; bodyBytes -= 4) *w++ = 0;
  } else {
    memset(h + 1, 0, bodyBytes);
  }
  h->body = body ? body : h + 1;
  h->methods = methods;
}

uint32_t objectBytesFor(uint32_t bodyBytes, void* externalBody) {
  uint32_t bytes = sizeof(ObjectHandle) + (externalBody ? 0 : bodyBytes);
  return (bytes + GranuleBytes - 1) & ~(GranuleBytes - 1);
}

// The next run of free slots in b from slot `from` on: its first slot and the slot after it.
bool nextFreeRun(const Block* b, uint32_t from, uint32_t* first, uint32_t* end) {
  uint32_t slotGranules = b->slotBytes >> GranuleShift;
  uint32_t i = from;
  while (i < b->slotCount && bitSet(b->alloc, i * slotGranules)) i++;
  if (i == b->slotCount) return false;
  uint32_t j = i + 1;
  while (j < b->slotCount && !bitSet(b->alloc, j * slotGranules)) j++;
  *first = i;
  *end = j;
  return true;
}

// The heap's size may grow up to the blocks not kept back, or up to all of them once the reserve
// is open.
uint32_t usableBlocks() {
  return heapState.reserveOpen ? heapState.maxBlocks : heapState.maxBlocks - heapState.reserveBlocks;
}

bool grow(uint32_t count) {
  uint32_t wanted = heapState.blocksInUse + count;
  if (wanted > usableBlocks()) return false;
  uint32_t doubled = heapState.limitBlocks * 2;
  heapState.limitBlocks = doubled > wanted ? (doubled < usableBlocks() ? doubled : usableBlocks()) : wanted;
  return true;
}

// A collection from under the heap lock, which is released meanwhile.
void collectUnlocked(ThreadEnv* env, bool clearSoft) {
  if (!collectorReady()) return;
  uint32_t seen = heapState.collections;
  pthread_mutex_unlock(&heapState.lock);
  collectGarbage(env, GcAllocationFailure, seen, clearSoft);
  pthread_mutex_lock(&heapState.lock);
}

// Makes room for count more blocks after attempt failures to find them: collect, grow, collect,
// grow, then the same clearing soft references. Several tries, since other threads may take the
// room a collection made before this one gets to it. False when the live data leaves no room:
// the reserve opens then, for what the program does about it. The heap lock is held, and released
// while collecting.
enum { RoomAttempts = 8, SoftAttempts = 4 };
bool makeRoom(ThreadEnv* env, uint32_t count, int attempt) {
  if (attempt >= RoomAttempts) {
    heapState.reserveOpen = true;
    return false;
  }
  if (attempt % 2)
    grow(count);
  else
    collectUnlocked(env, attempt >= SoftAttempts);
  return true;
}


Block* popList(Block** list) {
  Block* b = *list;
  if (b) *list = b->next;
  return b;
}

// A block with free slots of class c for t's list: swept, new, or after making room.
Block* blockForClass(ThreadEnv* env, unsigned c) {
  for (int attempt = 0;; attempt++) {
    Block* b = popList(&heapState.roomy[c]);
    if (b) return b;
    if ((b = takeBlocks(1))) {
      formatBlock(b, c);
      return b;
    }
    if (!makeRoom(env, 1, attempt)) return popList(&heapState.crowded[c]);
  }
}

// Gives t a block of class c to take slots from.
bool refill(HostThread* t, unsigned c) {
  HeapLock lock;
  Block* b = blockForClass(t, c);
  if (!b) return false;
  AllocCache& a = t->alloc;
  a.block[c] = b;
  a.cursor[c] = a.runEnd[c] = b->base;
  heapState.handedOutBytes += (b->slotCount - b->liveSlots) * b->slotBytes;
  return true;
}

// Moves t's run of class c on to the next run of free slots in its block; false at the block's end.
bool nextRun(AllocCache& a, unsigned c) {
  Block* b = a.block[c];
  if (!b) return false;
  uint32_t first, end;
  if (!nextFreeRun(b, uint32_t(a.runEnd[c] - b->base) / b->slotBytes, &first, &end)) return false;
  a.cursor[c] = b->base + first * b->slotBytes;
  a.runEnd[c] = b->base + end * b->slotBytes;
  return true;
}

// A slot from t's own run of class c, made into the object; null when its block has no more.
inline Handle takeSlot(HostThread* t, unsigned c, uint32_t objectBytes, void* body, uintptr_t methods) {
  AllocCache& a = t->alloc;
  a.busy = 1;
  compilerBarrier();
  uint32_t size = sizeClassBytes(c);
  uint8_t* slot = a.cursor[c];
  if (__builtin_expect(slot + size > a.runEnd[c], 0)) slot = nextRun(a, c) ? a.cursor[c] : nullptr;
  if (slot) {
    a.cursor[c] = slot + size;
    __builtin_prefetch(slot + PrefetchAhead, 1);
    fillSlot(slot, objectBytes, body, methods);
    Block* b = a.block[c];
    setBit(b->alloc, granuleOf(b, slot));
  }
  compilerBarrier();
  a.busy = 0;
  compilerBarrier();
  if (a.stopDeferred) stopDeferredThread(t);
  return reinterpret_cast<Handle>(slot);
}

// An object of its own run of blocks; the heap lock keeps collections out meanwhile.
Handle allocateLarge(ThreadEnv* env, uint32_t objectBytes, uintptr_t methods) {
  uint32_t count = (objectBytes + BlockBytes - 1) >> BlockShift;
  if (count > heapState.maxBlocks) return nullptr;   // more than the whole heap
  HeapLock lock;
  Block* b;
  for (int attempt = 0; !(b = takeBlocks(count)); attempt++)
    if (!makeRoom(env, count, attempt)) return nullptr;
  formatBlock(b, LargeClass);
  fillSlot(b->base, objectBytes, nullptr, methods);
  setBit(b->alloc, 0);
  heapState.handedOutBytes += b->slotBytes;
  return reinterpret_cast<Handle>(b->base);
}

// Without a thread of its own (before the first thread exists) a caller takes slots one at a time.
Handle allocateUnattached(uint32_t objectBytes, void* body, uintptr_t methods) {
  HeapLock lock;
  unsigned c = sizeClassFor(objectBytes);
  Block* b = heapState.roomy[c];
  if (!b) {
    b = takeBlocks(1);
    if (!b) return nullptr;
    formatBlock(b, c);
    heapState.roomy[c] = b;
  }
  uint32_t first, end;
  nextFreeRun(b, 0, &first, &end);   // a block on the list has a free slot
  uint8_t* slot = b->base + first * b->slotBytes;
  if (end == first + 1 && !nextFreeRun(b, end, &first, &end)) heapState.roomy[c] = b->next;
  fillSlot(slot, objectBytes, body, methods);
  setBit(b->alloc, granuleOf(b, slot));
  heapState.handedOutBytes += b->slotBytes;
  return reinterpret_cast<Handle>(slot);
}

// Under -Xgc:stress a collection comes whenever the threads have allocated that much since the last.
void collectWhenStressed(HostThread* t, uint32_t objectBytes) {
  uint32_t total = __atomic_add_fetch(&heapState.stressAllocated, objectBytes, __ATOMIC_RELAXED);
  if (total < heapState.stressBytes || !collectorReady()) return;
  __atomic_store_n(&heapState.stressAllocated, 0u, __ATOMIC_RELAXED);
  collectGarbage(t, GcAllocationFailure, heapState.collections, false);
}

Handle allocateSmall(HostThread* t, uint32_t objectBytes, void* body, uintptr_t methods) {
  unsigned c = sizeClassFor(objectBytes);
  Handle h = takeSlot(t, c, objectBytes, body, methods);
  if (__builtin_expect(h != nullptr, 1)) return h;
  while (refill(t, c))
    if ((h = takeSlot(t, c, objectBytes, body, methods))) return h;
  return nullptr;
}

}  // namespace

bool heapInit(uint32_t maxBytes, uint32_t initialBytes, uint32_t stressBytes) {
  if (!reserveHeap(maxBytes, initialBytes)) return false;
  heapState.stressBytes = stressBytes;
  uint32_t reserve = heapState.maxBlocks / 32;
  if (reserve < 8) reserve = 8;
  if (reserve > heapState.maxBlocks / 4) reserve = heapState.maxBlocks / 4;
  heapState.reserveBlocks = reserve;
  uint32_t usable = heapState.maxBlocks - reserve;
  heapState.minBlocks = heapState.minBlocks < usable ? heapState.minBlocks : usable;
  heapState.limitBlocks = heapState.minBlocks;
  return true;
}

Handle allocateSlot(ThreadEnv* env, uint32_t bodyBytes, uintptr_t methods, void* externalBody) {
  uint32_t objectBytes = objectBytesFor(bodyBytes, externalBody);
  HostThread* t = hostThread(env ? env : currentEnv());
  if (!t) return allocateUnattached(objectBytes, externalBody, methods);
  Handle h = objectBytes <= BlockBytes ? allocateSmall(t, objectBytes, externalBody, methods)
                                       : allocateLarge(t, objectBytes, methods);
  if (__builtin_expect(heapState.stressBytes != 0, 0) && h) collectWhenStressed(t, objectBytes);
  return h;
}

void forgetThreadCache(AllocCache* a) {
  for (unsigned c = 0; c < SizeClassCount; c++) {
    a->cursor[c] = a->runEnd[c] = nullptr;
    a->block[c] = nullptr;
  }
}

void sortPartialBlock(Block* b) {
  uint32_t freeSlots = b->slotCount - b->liveSlots;
  if (b->sizeClass == LargeClass || !freeSlots) return;
  Block** list = freeSlots * RoomyShare < b->slotCount ? heapState.crowded : heapState.roomy;
  b->next = list[b->sizeClass];
  list[b->sizeClass] = b;
}

void resizeAfterCollection() {
  uint32_t usable = heapState.maxBlocks - heapState.reserveBlocks;
  // The reserve closes once the live data leaves it alone again.
  if (heapState.blocksInUse <= usable) heapState.reserveOpen = false;
  // Room for as much again as is live, so that collections cost in proportion to allocation.
  uint32_t wanted = heapState.blocksInUse * 2;
  if (wanted < heapState.minBlocks) wanted = heapState.minBlocks;
  if (wanted > heapState.limitBlocks) heapState.limitBlocks = wanted < usableBlocks() ? wanted : usableBlocks();
  heapState.handedOutBytes = 0;
}

uint32_t heapTotalBytes() { return heapState.limitBlocks << BlockShift; }
uint32_t heapMaxBytes() { return heapState.maxBlocks << BlockShift; }
uint32_t heapFreeBytes() {
  uint64_t used = heapState.liveBytes + heapState.handedOutBytes;
  uint64_t total = heapTotalBytes();
  return used < total ? uint32_t(total - used) : 0;
}

}  // namespace cjvm
