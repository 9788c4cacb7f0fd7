// The heap's slots: size classes, the block table's answer for any word (a handle, a body, an
// interior or end pointer, free space), cleared memory on reuse, large objects, and the heap's
// size and figures. Run alone, every test boots a VM of its own; run together, they share the
// first (all ask for the same heap).
#include <gtest/gtest.h>

#include <cstring>

#include "booted_fixture.h"
#include "host.h"

using namespace cjvm;

namespace {

ThreadEnv* boot() { return booted_test::boot(".", 64u << 20); }

void collect(ThreadEnv* env) { collectGarbage(env, GcSystemGc, heapState.collections, false); }

TEST(Heap, SizeClassesAreOrderedAndFitTheirSizes) {
  for (unsigned c = 1; c < SizeClassCount; c++) EXPECT_LT(sizeClassBytes(c - 1), sizeClassBytes(c));
  for (uint32_t bytes = 8; bytes <= BlockBytes; bytes += 8) {
    unsigned c = sizeClassFor(bytes);
    ASSERT_GE(sizeClassBytes(c), bytes);
    if (c) {
      ASSERT_LT(sizeClassBytes(c - 1), bytes);
    }
  }
  EXPECT_EQ(sizeClassBytes(SizeClassCount - 1), BlockBytes);
}

// A word leads to the object whose slot holds it, or just past whose body it points.
TEST(Heap, AWordLeadsToTheObjectItPointsInto) {
  ThreadEnv* env = boot();
  Handle a = allocArray(env, ArrayOfInt, 10, nullptr);
  Handle b = allocArray(env, ArrayOfInt, 10, nullptr);
  ASSERT_TRUE(a && b);
  uintptr_t body = uintptr_t(a->body);
  EXPECT_EQ(body, uintptr_t(a) + sizeof(ObjectHandle));   // the body follows its handle
  struct Case {
    uintptr_t word;
    Handle expected;
  };
  const Case cases[] = {
      {uintptr_t(a), a},          {uintptr_t(a) + 4, a},   {body, a},
      {body + 4 * 9, a},          {body + 4 * 9 + 3, a},   {uintptr_t(b), b},
      {uintptr_t(&heapState), nullptr}, {0, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(slotContaining(c.word), c.expected) << std::hex << c.word;
  EXPECT_TRUE(isAllocatedHandle(a));
  EXPECT_FALSE(isAllocatedHandle(reinterpret_cast<Handle>(body)));
}

TEST(Heap, FreedSlotsComeBackCleared) {
  ThreadEnv* env = boot();
  // Objects made and dropped in a function of their own leave no copy on this frame.
  auto makeGarbage = []() __attribute__((noinline)) {
    for (int i = 0; i < 2000; i++) {
      Handle h = allocArray(currentEnv(), ArrayOfInt, 6, nullptr);
      memset(h->body, 0xab, 24);
    }
  };
  makeGarbage();
  collect(env);
  for (int i = 0; i < 2000; i++) {
    Handle h = allocArray(env, ArrayOfInt, 6, nullptr);
    ASSERT_NE(h, nullptr);
    const int32_t* words = static_cast<const int32_t*>(h->body);
    for (int k = 0; k < 6; k++) ASSERT_EQ(words[k], 0) << i;
  }
}

TEST(Heap, LargeArraysTakeRunsOfBlocks) {
  ThreadEnv* env = boot();
  Handle big = allocArray(env, ArrayOfLong, 20000, nullptr);   // 160 KB
  ASSERT_NE(big, nullptr);
  uintptr_t last = uintptr_t(big->body) + 8 * 19999;
  EXPECT_EQ(slotContaining(last), big);
  EXPECT_EQ(blockOf(big)->sizeClass, uint16_t(LargeClass));
  EXPECT_EQ(blockOf(reinterpret_cast<void*>(last)), blockOf(big));   // every block of the run
  EXPECT_EQ(static_cast<int64_t*>(big->body)[19999], 0);
}

TEST(Heap, FiguresFollowTheLiveData) {
  ThreadEnv* env = boot();
  EXPECT_EQ(heapMaxBytes(), 64u << 20);
  EXPECT_LE(heapTotalBytes(), heapMaxBytes());
  Handle holder = allocArray(env, ArrayOfRefs, 64, vm.classObject);
  ASSERT_NE(holder, nullptr);
  for (int i = 0; i < 64; i++) static_cast<Handle*>(holder->body)[i] = allocArray(env, ArrayOfByte, 100000, nullptr);
  collect(env);
  uint64_t live = heapState.liveBytes;
  EXPECT_GE(live, 6400000u);
  EXPECT_GE(heapTotalBytes() - heapFreeBytes(), 6400000u);
  for (int i = 0; i < 32; i++) static_cast<Handle*>(holder->body)[i] = nullptr;
  collect(env);
  EXPECT_LE(heapState.liveBytes, live - 3200000);
}

}  // namespace
