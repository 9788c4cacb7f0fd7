// The heap's records, shared by the allocator, the collector and the per-thread state: blocks of
// slots by size class, the block table that maps any address to its block, a thread's own free
// slots, and the heap-wide state (regions, free blocks, swept blocks with free slots, the heap's size).
//
// An object is one slot: its two-word handle, then its body. A handle never moves, and neither does
// its body, so a body pointer leads back to its handle by arithmetic: the slot that contains it.
#pragma once
#include <pthread.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "hostrecords.h"

namespace cjvm {

enum : uint32_t {
  GranuleShift = 3,                 // slots are multiples of 8 bytes; one bit per granule
  GranuleBytes = 1u << GranuleShift,
  BlockShift = 15,                  // a block is 32 KB, 32 KB-aligned
  BlockBytes = 1u << BlockShift,
  BlockGranules = BlockBytes / GranuleBytes,
  BitmapWords = BlockGranules / 32,
  SizeClassCount = 61,              // slot sizes up to a whole block (heap_blocks.cpp)
  LargeClass = SizeClassCount,      // an object of several blocks
  MaxRegions = 16,
};

// One block of the heap, or the first block of a large object's run. A slot's bit in `alloc` is at
// its first granule and set while an object lives there; `mark` is the collector's.
struct Block {
  uint8_t* base;         // the block's first byte (of the run's first block for a large object)
  uint32_t slotBytes;    // 0 while the block is free
  uint32_t slotCount;
  uint16_t sizeClass;    // LargeClass for a large object
  uint16_t runBlocks;    // blocks of a large object's run; 1 otherwise
  uint32_t liveSlots;    // counted by the last sweep
  Block* next;           // on a list of its size class's swept blocks with free slots
  uint32_t alloc[BitmapWords];
  uint32_t mark[BitmapWords];
};

// A range of reserved address space carved into blocks.
struct Region {
  uint8_t* base;
  uint32_t blockCount;
  Block* blocks;         // one record per block
  uint32_t* freeBits;    // one bit per block: free
  uint32_t freeHint;     // no free block lies below this bitmap word
};

// A thread's own free slots: per size class, a block of its own and the run of free slots in it
// that the thread bumps through. Only the owning thread touches them, and the collector while that
// thread is stopped. While `busy` is set the thread is taking a slot: a stop request is then noted
// in `stopDeferred` and honoured when the slot is made.
struct AllocCache {
  uint8_t* cursor[SizeClassCount];  // the next free slot
  uint8_t* runEnd[SizeClassCount];  // the end of its run; the next run is searched from here
  Block* block[SizeClassCount];
  volatile uint8_t busy;
  volatile uint8_t stopDeferred;
};

// The heap as a whole. `lock` guards everything but the threads' caches; the collector holds it
// for a whole collection.
struct HeapState {
  pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
  Region regions[MaxRegions];
  uint32_t regionCount;
  uint32_t maxBlocks;          // every reserved block (-Xmx)
  uint32_t reserveBlocks;      // kept back for the program to handle an OutOfMemoryError
  uint32_t limitBlocks;        // the heap's current size: a collection comes before growing past it
  uint32_t minBlocks;          // -Xms
  uint32_t blocksInUse;
  bool reserveOpen;            // the reserve is usable until the next collection that frees enough
  Block* roomy[SizeClassCount];    // swept blocks with a fair share of free slots
  Block* crowded[SizeClassCount];  // swept blocks with a few free slots: the last resort
  uint64_t liveBytes;          // in marked slots at the last collection
  uint64_t handedOutBytes;     // in slots given to threads since
  uint32_t collections;
  uint32_t stressBytes;        // -Xgc:stress: a collection whenever this much has been allocated
  uint32_t stressAllocated;    // since the last
};
extern HeapState heapState;

// The block table: one entry per 32 KB of the address space, null outside the heap. For a large
// object every block of its run maps to the run's first block.
extern Block* blockTable[1u << (32 - BlockShift)];

inline Block* blockOf(const void* p) { return blockTable[uintptr_t(p) >> BlockShift]; }
inline uint32_t granuleOf(const Block* b, const void* p) {
  return uint32_t((static_cast<const uint8_t*>(p) - b->base) >> GranuleShift);
}
inline bool bitSet(const uint32_t* bits, uint32_t g) { return (bits[g >> 5] >> (g & 31)) & 1; }
inline void setBit(uint32_t* bits, uint32_t g) { bits[g >> 5] |= 1u << (g & 31); }

// The allocated slot (its handle) that contains p, or null: the conservative test of a word.
Handle slotContaining(uintptr_t p);
// True when h is the handle of a live object (its slot is allocated).
bool isAllocatedHandle(Handle h);

// ---- size classes
extern const std::array<uint32_t, SizeClassCount> sizeClassSizes;
inline uint32_t sizeClassBytes(unsigned sizeClass) { return sizeClassSizes[sizeClass]; }
extern const std::array<uint8_t, BlockGranules + 1> sizeClassOfGranules;
inline unsigned sizeClassFor(uint32_t bytes) {   // bytes <= BlockBytes
  return sizeClassOfGranules[(bytes + GranuleBytes - 1) >> GranuleShift];
}

// ---- blocks (heap_blocks.cpp); the heap lock is held
bool reserveHeap(uint32_t maxBytes, uint32_t initialBytes);
Block* takeBlocks(uint32_t count);            // a free run, or null past the heap's size
void releaseBlock(Block* b);
void formatBlock(Block* b, unsigned sizeClass);
template <typename Fn>
void forEachBlockInUse(Fn fn) {
  for (uint32_t r = 0; r < heapState.regionCount; r++) {
    Region& region = heapState.regions[r];
    for (uint32_t i = 0; i < region.blockCount; i++) {
      Block* b = &region.blocks[i];
      if (b->slotBytes) fn(b);   // the later blocks of a large object's run have no slots
    }
  }
}

}  // namespace cjvm
