// The heap's blocks: the address space reserved for -Xmx (in one region, or in several when the
// process has no hole that large), the block table that maps any address to its block, the size
// classes, runs of free blocks, and the test of a word against the allocated slots.
#include <sys/mman.h>

#include <cstring>

#include "heap.h"

namespace cjvm {

HeapState heapState;
Block* blockTable[1u << (32 - BlockShift)];

namespace {

// Each size is the largest multiple of 8 that packs as many slots into a block as the size it
// stands for: up to 128 bytes every 8, then eight steps per doubling up to 4 KB, then one slot
// count per class up to a whole block.
constexpr std::array<uint32_t, SizeClassCount> sizeClasses = {
    8,    16,   24,   32,   40,   48,   56,   64,   72,    80,    88,    96,   104,  112,  120, 128,
    144,  160,  176,  192,  208,  224,  240,  256,  288,   320,   352,   384,  416,  448,  480, 512,
    584,  640,  712,  776,  840,  904,  960,  1024, 1168,  1304,  1424,  1560, 1720, 1816, 1920, 2048,
    2336, 2728, 2976, 3272, 3640, 4096, 4680, 5456, 6552,  8192,  10920, 16384, 32768};
static_assert(sizeClasses[SizeClassCount - 1] == BlockBytes, "the largest class fills a block");

// The class of every size in granules.
constexpr std::array<uint8_t, BlockGranules + 1> classesBySize() {
  std::array<uint8_t, BlockGranules + 1> of{};
  unsigned c = 0;
  for (uint32_t g = 0; g <= BlockGranules; g++) {
    while (sizeClasses[c] < g * GranuleBytes) c++;
    of[g] = uint8_t(c);
  }
  return of;
}

void* mapReserved(uint32_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return p == MAP_FAILED ? nullptr : p;
}

// A block-aligned range of blockCount blocks, or null: a little more is mapped, then trimmed.
uint8_t* reserveAligned(uint32_t blockCount) {
  uint32_t bytes = blockCount << BlockShift;
  uint8_t* raw = static_cast<uint8_t*>(mapReserved(bytes + BlockBytes));
  if (!raw) return nullptr;
  uint8_t* base = reinterpret_cast<uint8_t*>((uintptr_t(raw) + BlockBytes - 1) & ~uintptr_t(BlockBytes - 1));
  if (base > raw) munmap(raw, size_t(base - raw));
  munmap(base + bytes, size_t(raw + bytes + BlockBytes - (base + bytes)));
  return base;
}

bool addRegion(uint8_t* base, uint32_t blockCount) {
  Region& r = heapState.regions[heapState.regionCount];
  uint32_t words = (blockCount + 31) / 32;
  r.blocks = static_cast<Block*>(mapReserved(blockCount * sizeof(Block)));
  r.freeBits = static_cast<uint32_t*>(mapReserved(words * 4));
  if (!r.blocks || !r.freeBits) return false;
  r.base = base;
  r.blockCount = blockCount;
  r.freeHint = 0;
  for (uint32_t i = 0; i < blockCount; i++) {
    setBit(r.freeBits, i);
    blockTable[(uintptr_t(base) >> BlockShift) + i] = &r.blocks[i];
  }
  heapState.regionCount++;
  return true;
}

bool blockFree(const Region& r, uint32_t i) { return bitSet(r.freeBits, i); }

// The lowest index of count free blocks in r, or -1. Blocks low in the region are used first, so
// that the pages the heap touches stay about as many as its size.
int64_t findRun(Region& r, uint32_t count) {
  uint32_t words = (r.blockCount + 31) / 32;
  bool lowestSeen = false;
  for (uint32_t w = r.freeHint; w < words; w++) {
    if (!r.freeBits[w]) continue;
    if (!lowestSeen) r.freeHint = w;   // no free block below this word
    lowestSeen = true;
    for (uint32_t i = w * 32; i < (w + 1) * 32 && i + count <= r.blockCount; i++) {
      uint32_t n = 0;
      while (n < count && blockFree(r, i + n)) n++;
      if (n == count) return i;
      i += n;
    }
  }
  return -1;
}

Region& regionOf(const Block* b) {
  for (uint32_t i = 0; i < heapState.regionCount; i++) {
    Region& r = heapState.regions[i];
    if (b >= r.blocks && b < r.blocks + r.blockCount) return r;
  }
  __builtin_trap();   // every block record belongs to a region
}

}  // namespace

constexpr std::array<uint8_t, BlockGranules + 1> sizeClassOfGranules = classesBySize();

const std::array<uint32_t, SizeClassCount> sizeClassSizes = sizeClasses;


bool reserveHeap(uint32_t maxBytes, uint32_t initialBytes) {
  uint32_t wanted = (maxBytes + BlockBytes - 1) >> BlockShift;
  uint32_t piece = wanted;
  uint32_t got = 0;
  // Halve the request until the address space has a hole for it, then go on with the rest.
  while (got < wanted && heapState.regionCount < MaxRegions) {
    if (piece > wanted - got) piece = wanted - got;
    uint8_t* base = reserveAligned(piece);
    if (!base) {
      if (piece <= 32) return false;
      piece /= 2;
      continue;
    }
    if (!addRegion(base, piece)) return false;
    got += piece;
  }
  if (got < wanted) return false;
  heapState.maxBlocks = wanted;
  heapState.minBlocks = (initialBytes + BlockBytes - 1) >> BlockShift;
  return true;
}

Block* takeBlocks(uint32_t count) {
  if (heapState.blocksInUse + count > heapState.limitBlocks) return nullptr;
  for (uint32_t ri = 0; ri < heapState.regionCount; ri++) {
    Region& r = heapState.regions[ri];
    int64_t first = findRun(r, count);
    if (first < 0) continue;
    Block* head = &r.blocks[first];
    for (uint32_t i = 0; i < count; i++) {
      r.freeBits[(first + i) >> 5] &= ~(1u << ((first + i) & 31));
      blockTable[(uintptr_t(r.base) >> BlockShift) + first + i] = head;
    }
    head->base = r.base + (uint32_t(first) << BlockShift);
    head->runBlocks = uint16_t(count);
    heapState.blocksInUse += count;
    return head;
  }
  return nullptr;
}

void releaseBlock(Block* b) {
  Region& r = regionOf(b);
  uint32_t first = uint32_t(b - r.blocks);
  for (uint32_t i = 0; i < b->runBlocks; i++) {
    setBit(r.freeBits, first + i);
    blockTable[(uintptr_t(r.base) >> BlockShift) + first + i] = &r.blocks[first + i];
  }
  if (first / 32 < r.freeHint) r.freeHint = first / 32;
  heapState.blocksInUse -= b->runBlocks;
  b->slotBytes = 0;
  b->next = nullptr;
}

void formatBlock(Block* b, unsigned sizeClass) {
  bool large = sizeClass == LargeClass;
  b->sizeClass = uint16_t(sizeClass);
  b->slotBytes = large ? b->runBlocks << BlockShift : sizeClasses[sizeClass];
  b->slotCount = large ? 1 : BlockBytes / b->slotBytes;
  b->liveSlots = 0;
  b->next = nullptr;
  memset(b->alloc, 0, sizeof b->alloc);
  memset(b->mark, 0, sizeof b->mark);
}

Handle slotContaining(uintptr_t p) {
  Block* b = blockOf(reinterpret_cast<void*>(p));
  if (!b || !b->slotBytes) return nullptr;
  uint32_t slot = uint32_t(p - uintptr_t(b->base)) / b->slotBytes;
  if (slot >= b->slotCount) return nullptr;   // the unused end of a block
  uint32_t start = slot * b->slotBytes;
  if (!bitSet(b->alloc, start >> GranuleShift)) return nullptr;
  return reinterpret_cast<Handle>(b->base + start);
}

bool isAllocatedHandle(Handle h) { return h && slotContaining(uintptr_t(h)) == h; }

}  // namespace cjvm
