// The code-address map: ranges found by any address inside them, nothing outside, removal, the
// removed node that a lookup may still stand on, and lookups that run while the map changes.
#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

#include "runtime_fixture.h"

using namespace runtime_test;

namespace {

enum { Ranges = 1000, Spacing = 0x100 };
const uintptr_t Base = 0x10000000;

// Range i: Base + i * Spacing, 1 to 200 bytes long, so a gap follows every range.
uintptr_t startOf(int i) { return Base + (uintptr_t)i * Spacing; }
uint32_t lengthOf(int i) { return 1 + (uint32_t)(i * 37 % 200); }

class PCMap : public testing::Test {
 protected:
  MethodBlock methods[Ranges]{};
  void SetUp() override { installFakeHost(); }
  void insertAll() {
    std::vector<int> order(Ranges);
    for (int i = 0; i < Ranges; i++) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (int i : order) ASSERT_EQ(JITPCMapInsert((void*)startOf(i), lengthOf(i), &methods[i]), 1);
  }
  // Every address of range i maps to expected; the bytes around it map to null.
  void expectRange(int i, MethodBlock* expected) {
    uintptr_t start = startOf(i), end = start + lengthOf(i) - 1;
    for (uintptr_t a = start; a <= end; a++) ASSERT_EQ(JITPCMapLookup(a), expected) << i << " at " << a - start;
    EXPECT_EQ(JITPCMapLookup(start - 1), nullptr) << i;
    EXPECT_EQ(JITPCMapLookup(end + 1), nullptr) << i;
  }
  PCMapNode* nodeAt(uintptr_t start) {
    for (PCMapNode* n = JITPCMapHead->next[0]; n; n = n->next[0])
      if (n->start == start) return n;
    return nullptr;
  }
};

TEST_F(PCMap, EmptyMapHasNothing) {
  for (uintptr_t a : {(uintptr_t)0, Base, (uintptr_t)UINTPTR_MAX}) EXPECT_EQ(JITPCMapLookup(a), nullptr);
}

TEST_F(PCMap, EveryAddressOfAThousandRangesMapsToItsMethod) {
  insertAll();
  for (int i = 0; i < Ranges; i++) expectRange(i, &methods[i]);
  EXPECT_EQ(JITPCMapLookup(0), nullptr);
  EXPECT_EQ(JITPCMapLookup(UINTPTR_MAX), nullptr);
}

TEST_F(PCMap, RemovedRangesMapToNullAndTheOthersStay) {
  insertAll();
  for (int i = 0; i < Ranges; i += 3) JITPCMapRemove((void*)startOf(i));
  for (int i = 0; i < Ranges; i++) expectRange(i, i % 3 == 0 ? nullptr : &methods[i]);
  // Removing what is not there changes nothing.
  JITPCMapRemove((void*)(startOf(1) + 1));
  JITPCMapRemove((void*)startOf(0));
  expectRange(1, &methods[1]);
  // A range can come back.
  ASSERT_EQ(JITPCMapInsert((void*)startOf(0), lengthOf(0), &methods[0]), 1);
  expectRange(0, &methods[0]);
}

TEST_F(PCMap, ARemovedNodeStillLeadsToItsSuccessors) {
  insertAll();
  PCMapNode* removed = nodeAt(startOf(500));
  ASSERT_NE(removed, nullptr);
  JITPCMapRemove((void*)startOf(500));
  EXPECT_EQ(nodeAt(startOf(500)), nullptr) << "unlinked";
  // A lookup that was standing on the node when it was removed reads a null method there and
  // walks on through its forward pointers, which still reach the later ranges.
  EXPECT_EQ(removed->method, nullptr);
  EXPECT_EQ(removed->next[0], nodeAt(startOf(501)));
  PCMapNode* n = removed;
  while (n->next[0]->end < startOf(900)) n = n->next[0];
  EXPECT_EQ(n->next[0]->method, &methods[900]);
}

TEST_F(PCMap, AdjacentRangesShareNoAddress) {
  MethodBlock a{}, b{};
  ASSERT_EQ(JITPCMapInsert((void*)0x2000, 0x10, &a), 1);
  ASSERT_EQ(JITPCMapInsert((void*)0x2010, 0x10, &b), 1);
  EXPECT_EQ(JITPCMapLookup(0x200f), &a);
  EXPECT_EQ(JITPCMapLookup(0x2010), &b);
  EXPECT_EQ(JITPCMapLookup(0x201f), &b);
  EXPECT_EQ(JITPCMapLookup(0x2020), nullptr);
}

TEST_F(PCMap, InsertWithoutMemoryFails) {
  mallocFails = true;
  EXPECT_EQ(JITPCMapInsert((void*)0x3000, 4, &methods[0]), 0);
  mallocFails = false;
  EXPECT_EQ(JITPCMapLookup(0x3000), nullptr);
}

// Lookups of ranges that stay must always succeed while other ranges come and go on another
// thread, and removed nodes are stepped over.
TEST_F(PCMap, LookupsNeedNoLockWhileTheMapChanges) {
  for (int i = 0; i < Ranges; i += 2) ASSERT_EQ(JITPCMapInsert((void*)startOf(i), lengthOf(i), &methods[i]), 1);
  std::atomic<bool> done{false};
  std::atomic<int> wrong{0};
  std::thread reader([&] {
    for (int round = 0; !done; round++) {
      for (int i = 0; i < Ranges; i++) {
        MethodBlock* m = JITPCMapLookup(startOf(i) + lengthOf(i) / 2);
        if (i % 2 == 0 ? m != &methods[i] : m != nullptr && m != &methods[i]) wrong++;
      }
    }
  });
  for (int round = 0; round < 200; round++) {
    for (int i = 1; i < Ranges; i += 2) ASSERT_EQ(JITPCMapInsert((void*)startOf(i), lengthOf(i), &methods[i]), 1);
    for (int i = 1; i < Ranges; i += 2) JITPCMapRemove((void*)startOf(i));
  }
  done = true;
  reader.join();
  EXPECT_EQ(wrong, 0);
  for (int i = 0; i < Ranges; i++) expectRange(i, i % 2 == 0 ? &methods[i] : nullptr);
}

}  // namespace
