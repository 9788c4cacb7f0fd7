// The code-address map: a skip list of the code ranges of compiled methods, ordered by start
// address. Insertions and removals hold "PCMap lock"; lookups take no lock, so removed nodes are
// unlinked but never freed and keep their forward pointers for a lookup that is still on them.
#pragma once
#include <cstdint>

#include "JIT.h"

enum { PCMapMaxLevel = 8 };

struct PCMapNode {
  uintptr_t start;
  uintptr_t end;               // inclusive
  MethodBlock* method;         // null once the range is removed
  PCMapNode* next[1];          // as many as the node's level (1 to 8)
};
static_assert(sizeof(PCMapNode) == 16, "a node is 12 bytes plus its forward pointers");

// Creates the empty map and its lock; at start-up, before any other use. No memory ends the process.
void JITPCMapInit();
// Adds start ... start + length - 1 for mb; 0 when no memory was left for the node.
int JITPCMapInsert(void* start, uint32_t length, MethodBlock* mb);
// Removes the range that begins at start, if there is one.
void JITPCMapRemove(void* start);
// The method whose range holds address, or null; safe on any thread at any time after start-up.
extern "C" MethodBlock* JITPCMapLookup(uintptr_t address);

// The head node, which has room for every level; its own start, end and method are unused.
extern PCMapNode* JITPCMapHead;
