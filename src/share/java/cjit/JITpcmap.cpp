// The code-address map: insertion and removal under "PCMap lock", lookup without a lock.
#include "JITpcmap.h"

#include <cstring>

PCMapNode* JITPCMapHead;
static int currentLevel;        // levels in use, 1 to 8
static PCMapNode* sentinel;     // ends every level: start and end 0xFFFFFFFF
static void* pcMapLock;
static uint32_t randomState = 1;

// Links are published with release stores and read with acquire loads, so that a lookup on another
// thread never sees a node before its fields.
static PCMapNode* nextOf(PCMapNode* node, int level) {
  return __atomic_load_n(&node->next[level], __ATOMIC_ACQUIRE);
}
static void setNext(PCMapNode* node, int level, PCMapNode* to) {
  __atomic_store_n(&node->next[level], to, __ATOMIC_RELEASE);
}

static PCMapNode* allocNode(int level) {
  return (PCMapNode*)hostMalloc(offsetof(PCMapNode, next) + level * sizeof(PCMapNode*));
}

void JITPCMapInit() {
  JITPCMapHead = allocNode(PCMapMaxLevel);
  sentinel = allocNode(1);
  uint32_t lockSize = hostSysMonitorSize();
  pcMapLock = hostMalloc(lockSize);
  if (!JITPCMapHead || !sentinel || !pcMapLock) JITFatal("Unable to allocate the PCMap");
  memset(pcMapLock, 0, lockSize);
  hostSysMonitorInit(pcMapLock, "PCMap lock");
  sentinel->start = sentinel->end = UINTPTR_MAX;
  sentinel->method = nullptr;
  sentinel->next[0] = nullptr;
  JITPCMapHead->start = JITPCMapHead->end = 0;
  JITPCMapHead->method = nullptr;
  for (int i = 0; i < PCMapMaxLevel; i++) JITPCMapHead->next[i] = sentinel;
  currentLevel = 1;
}

// 0 to 32767 from the map's own generator (called under the lock), so that no other user of a
// pseudo-random sequence is disturbed.
static int random15() {
  randomState = randomState * 1103515245 + 12345;
  return (randomState >> 16) & 0x7fff;
}

// Each further level with probability 1/4.
static int randomLevel() {
  int level = 1;
  while (random15() / 32767.0 < 0.25 && level < PCMapMaxLevel) level++;
  return level;
}

// Fills pred[i] with the last node on level i whose start is below start.
static void findPredecessors(uintptr_t start, PCMapNode** pred) {
  PCMapNode* node = JITPCMapHead;
  for (int i = currentLevel - 1; i >= 0; i--) {
    while (node->next[i]->start < start) node = node->next[i];
    pred[i] = node;
  }
}

int JITPCMapInsert(void* start, uint32_t length, MethodBlock* mb) {
  JIT_ASSERT(length > 0);  // a range holds at least one byte
  hostSysMonitorEnter(pcMapLock);
  int level = randomLevel();
  PCMapNode* node = allocNode(level);
  if (!node) {
    hostSysMonitorExit(pcMapLock);
    return 0;
  }
  node->start = (uintptr_t)start;
  node->end = (uintptr_t)start + length - 1;
  node->method = mb;
  PCMapNode* pred[PCMapMaxLevel] = {};
  findPredecessors(node->start, pred);
  for (int i = currentLevel; i < level; i++) pred[i] = JITPCMapHead;
  // The new levels only lead to the sentinel until the node is linked into them.
  if (level > currentLevel) __atomic_store_n(&currentLevel, level, __ATOMIC_RELEASE);
  for (int i = 0; i < level; i++) {
    node->next[i] = pred[i]->next[i];
    setNext(pred[i], i, node);
  }
  hostSysMonitorExit(pcMapLock);
  return 1;
}

void JITPCMapRemove(void* start) {
  hostSysMonitorEnter(pcMapLock);
  PCMapNode* pred[PCMapMaxLevel] = {};
  findPredecessors((uintptr_t)start, pred);
  PCMapNode* node = pred[0]->next[0];
  if (node != sentinel && node->start == (uintptr_t)start) {
    // A node is linked on levels 0 up to its own level - 1 and nowhere else.
    for (int i = 0; i < currentLevel && pred[i]->next[i] == node; i++) setNext(pred[i], i, node->next[i]);
    __atomic_store_n(&node->method, nullptr, __ATOMIC_RELEASE);
  }
  while (currentLevel > 1 && JITPCMapHead->next[currentLevel - 1] == sentinel)
    __atomic_store_n(&currentLevel, currentLevel - 1, __ATOMIC_RELEASE);
  hostSysMonitorExit(pcMapLock);
}

MethodBlock* JITPCMapLookup(uintptr_t address) {
  PCMapNode* node = JITPCMapHead;
  PCMapNode* next = nullptr;
  // Each link is read once: a second read could see a link changed meanwhile and overshoot.
  for (int i = __atomic_load_n(&currentLevel, __ATOMIC_ACQUIRE) - 1; i >= 0; i--) {
    for (next = nextOf(node, i); next->end < address; next = nextOf(node, i)) node = next;
  }
  PCMapNode* candidate = next;
  if (candidate->start <= address && address <= candidate->end)
    return __atomic_load_n(&candidate->method, __ATOMIC_ACQUIRE);
  return nullptr;
}
