// Code memory for the compiler: blocks carved from regions mapped readable, writable and
// executable. Compiled code, patch blocks, pre-shims and the compiler's long-lived records live
// here. Every block is 16-byte aligned and zeroed; freed blocks are kept on free lists by size and
// handed out again. One lock guards everything, so any thread may allocate or free.
//
// The alignment is for code that is rewritten while other threads may run it: a pre-shim's jump
// (bytes 5 to 9) is redirected in place, and a processor fetches code in aligned 16-byte blocks,
// seeing each whole, so in a 16-byte aligned pre-shim the jump is always seen old or new.
#include <sys/mman.h>

#include <cassert>
#include <cstring>
#include <mutex>

#include "jitlink.h"

namespace cjvm {

namespace {

// Each block is preceded by an 8-byte header that records its size, so that hostFree can put it
// on the right list; a marker catches frees of foreign pointers in debug builds. Header and block
// together take a multiple of 16 bytes, and a region's first header starts 8 bytes in.
struct BlockHeader {
  uint32_t size;     // usable bytes: 8 more than a multiple of 16
  uint32_t marker;
};
static_assert(sizeof(BlockHeader) == 8, "a header and its block start 8 bytes apart");

enum : uint32_t {
  Alignment = 16,
  Granule = 8,
  RegionBytes = 1u << 20,
  SmallLimit = 1024,                 // sizes up to this have an exact free list each
  SmallLists = SmallLimit / Granule + 1,
  LiveMarker = 0xc0de10c8u,
  FreeMarker = 0xf4eeb10cu,
};

struct FreeBlock {
  FreeBlock* next;
};

struct CodeHeap {
  std::mutex lock;
  char* top = nullptr;               // bump pointer in the current region
  char* end = nullptr;
  FreeBlock* small[SmallLists] = {}; // by size / Granule
  FreeBlock* large = nullptr;        // first fit
};

CodeHeap& heap() {
  static CodeHeap* h = new CodeHeap;
  return *h;
}

void* mapRwx(uint32_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : p;
}

BlockHeader* headerOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

void* takeFree(CodeHeap& h, uint32_t size) {
  if (size <= SmallLimit) {
    FreeBlock*& list = h.small[size / Granule];
    if (!list) return nullptr;
    FreeBlock* b = list;
    list = b->next;
    return b;
  }
  for (FreeBlock** link = &h.large; *link; link = &(*link)->next) {
    FreeBlock* b = *link;
    if (headerOf(b)->size >= size) {
      *link = b->next;
      return b;
    }
  }
  return nullptr;
}

// Carves a new block off the current region, mapping a fresh region when it is used up (the
// rest of the old one is abandoned: regions are large against the blocks the compiler asks for).
void* carve(CodeHeap& h, uint32_t size) {
  uint32_t need = size + sizeof(BlockHeader);
  if (!h.top || uint32_t(h.end - h.top) < need) {
    uint32_t fromStart = need + sizeof(BlockHeader);   // a region's first header starts 8 bytes in
    uint32_t bytes = fromStart > RegionBytes ? (fromStart + 4095) & ~4095u : RegionBytes;
    char* region = static_cast<char*>(mapRwx(bytes));
    if (!region) return nullptr;
    if (bytes > RegionBytes) {   // a block of its own
      BlockHeader* header = reinterpret_cast<BlockHeader*>(region + sizeof(BlockHeader));
      header->size = size;
      return header + 1;
    }
    h.top = region + sizeof(BlockHeader);
    h.end = region + bytes;
  }
  BlockHeader* header = reinterpret_cast<BlockHeader*>(h.top);
  h.top += need;
  header->size = size;
  return header + 1;
}

}  // namespace

void* hostMalloc(uint32_t size) {
  if (size > 0x7fff0000u) return nullptr;
  // With its header the block fills whole 16-byte units.
  uint32_t rounded = ((size + sizeof(BlockHeader) + Alignment - 1) & ~(Alignment - 1)) - sizeof(BlockHeader);
  CodeHeap& h = heap();
  void* block;
  {
    std::lock_guard<std::mutex> guard(h.lock);
    block = takeFree(h, rounded);
    if (!block) block = carve(h, rounded);
  }
  if (!block) return nullptr;
  BlockHeader* header = headerOf(block);
  header->marker = LiveMarker;
  memset(block, 0, header->size);
  return block;
}

void hostFree(void* block) {
  if (!block) return;
  BlockHeader* header = headerOf(block);
  assert(header->marker == LiveMarker && "hostFree of a block not from hostMalloc, or freed twice");
  header->marker = FreeMarker;
  CodeHeap& h = heap();
  std::lock_guard<std::mutex> guard(h.lock);
  FreeBlock* b = static_cast<FreeBlock*>(block);
  FreeBlock*& list = header->size <= SmallLimit ? h.small[header->size / Granule] : h.large;
  b->next = list;
  list = b;
}

}  // namespace cjvm
