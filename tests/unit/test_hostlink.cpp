// The host's side of the link vector: code memory, raw locks, texts, the entry code of natives
// bound by the first linker.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "jitlink.h"

using namespace cjvm;

namespace {

// ---- code memory

TEST(CodeMemory, BlocksAreAlignedZeroedAndDisjoint) {
  std::vector<std::pair<uint8_t*, uint32_t>> blocks;
  for (uint32_t size : {1u, 7u, 8u, 9u, 24u, 100u, 1023u, 1024u, 1025u, 5000u, 3u << 20}) {
    uint8_t* p = static_cast<uint8_t*>(hostMalloc(size));
    ASSERT_NE(p, nullptr) << size;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u) << size;
    for (uint32_t i = 0; i < size; i++) ASSERT_EQ(p[i], 0) << size;
    for (auto& b : blocks) EXPECT_TRUE(p + size <= b.first || b.first + b.second <= p) << size;
    blocks.push_back({p, size});
  }
  for (auto& b : blocks) memset(b.first, 0xab, b.second);   // all of each block is writable
  for (auto& b : blocks) hostFree(b.first);
}

TEST(CodeMemory, FreedBlocksComeBackZeroed) {
  uint8_t* a = static_cast<uint8_t*>(hostMalloc(40));
  memset(a, 0x5a, 40);
  hostFree(a);
  uint8_t* b = static_cast<uint8_t*>(hostMalloc(40));
  EXPECT_EQ(a, b);   // the free list for the size hands it out again
  for (int i = 0; i < 40; i++) EXPECT_EQ(b[i], 0);
  hostFree(b);
  hostFree(nullptr);
  EXPECT_EQ(hostMalloc(0xfffffff0u), nullptr);
}

TEST(CodeMemory, RunsCodeWrittenIntoIt) {
  static const uint8_t code[] = {
      0x8b, 0x44, 0x24, 0x04,   // mov 4(%esp),%eax
      0x83, 0xc0, 0x2a,         // add $42,%eax
      0xc3};                    // ret
  void* p = hostMalloc(sizeof code);
  memcpy(p, code, sizeof code);
  int (*fn)(int) = reinterpret_cast<int (*)(int)>(p);
  EXPECT_EQ(fn(8), 50);
  // Patch the immediate in place, as patch blocks do, and run again.
  static_cast<uint8_t*>(p)[6] = 1;
  EXPECT_EQ(fn(8), 9);
  hostFree(p);
}

TEST(CodeMemory, ThreadsAllocateAndFreeConcurrently) {
  std::vector<std::vector<void*>> kept(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; t++)
    threads.emplace_back([t, &kept] {
      for (int i = 0; i < 2000; i++) {
        void* p = hostMalloc(8 + 8 * (i % 50));
        memset(p, t, 8);
        if (i % 3) hostFree(p);
        else kept[t].push_back(p);
      }
    });
  for (auto& th : threads) th.join();
  std::set<void*> distinct;
  for (auto& k : kept)
    for (void* p : k) EXPECT_TRUE(distinct.insert(p).second);
  for (auto& k : kept)
    for (void* p : k) hostFree(p);
}

// ---- raw system locks

TEST(SysLock, ExcludesOtherThreads) {
  ASSERT_GE(hostSysMonitorSize(), int(sizeof(pthread_mutex_t)));
  std::vector<uint8_t> memory(hostSysMonitorSize(), 0);
  void* lock = memory.data();
  hostSysMonitorInit(lock, "test lock");
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; t++)
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; i++) {
        hostSysMonitorEnter(lock);
        long v = counter;
        std::this_thread::yield();
        counter = v + 1;
        hostSysMonitorExit(lock);
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(counter, 80000);
}

// ---- texts

TEST(Texts, FormatIsBoundedAndTerminated) {
  struct Case {
    int size;
    const char* expect;
    int result;
  } cases[] = {{30, "7 of x", 6}, {7, "7 of x", 6}, {6, "7 of ", 5}, {2, "7", 1}, {1, "", 0}};
  for (const Case& c : cases) {
    char buffer[40];
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(hostFormat(buffer, c.size, "%d of %s", 7, "x"), c.result) << c.size;
    EXPECT_STREQ(buffer, c.expect) << c.size;
    EXPECT_EQ(buffer[c.size], '#') << "wrote past the size " << c.size;
  }
  char untouched = '#';
  EXPECT_EQ(hostFormat(&untouched, 0, "abc"), 0);
  EXPECT_EQ(untouched, '#');
}

TEST(Texts, ClassNamesPrintDotted) {
  struct Case {
    const char* name;
    int size;
    const char* expect;
  } cases[] = {
      {"java/lang/NullPointerException", 128, "java.lang.NullPointerException"},
      {"[Ljava/lang/String;", 64, "[Ljava.lang.String;"},
      {"[[I", 64, "[[I"},
      {"Plain", 64, "Plain"},
      {"java/util/HashMap", 10, "java.util"},   // cut to the buffer, terminated
      {"a/b", 1, ""},
  };
  for (const Case& c : cases) {
    char buffer[130];
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(hostClassNameToText(c.name, buffer, c.size), buffer);
    EXPECT_STREQ(buffer, c.expect) << c.name;
  }
}

// ---- entry code of first-linker natives

// Follows the entry code the way the compiler does: skip pushes, moves, lea and add/sub with an
// immediate, and stop at the first call.
const uint8_t* firstCallTarget(const uint8_t* p) {
  auto operandLength = [](const uint8_t* modrm) {
    int mod = modrm[0] >> 6, rm = modrm[0] & 7;
    if (mod == 3) return 1;
    if (mod == 0) return rm == 4 ? 2 : rm == 5 ? 5 : 1;
    if (mod == 1) return rm == 4 ? 3 : 2;
    return rm == 4 ? 6 : 5;
  };
  for (;;) {
    uint8_t op = p[0];
    if (op >= 0x50 && op <= 0x57) p += 1;
    else if (op == 0x68) p += 5;
    else if (op == 0x6a) p += 2;
    else if (op == 0x81) p += 1 + operandLength(p + 1) + 4;
    else if (op == 0x83) p += 1 + operandLength(p + 1) + 1;
    else if (op == 0x89 || op == 0x8b || op == 0x8d) p += 1 + operandLength(p + 1);
    else if (op == 0xff && ((p[1] >> 3) & 7) == 6) p += 1 + operandLength(p + 1);
    else if (op == 0xe8) {
      int32_t disp;
      memcpy(&disp, p + 1, 4);
      return p + 5 + disp;
    } else {
      ADD_FAILURE() << "entry code has an instruction the compiler cannot skip: " << int(op);
      return nullptr;
    }
  }
}

int32_t noArgs() { return 77; }
int32_t threeArgs(int32_t a, int32_t b, int32_t c) { return a * 100 + b * 10 + c; }
int64_t longResult(int32_t lo, int32_t hi) { return (int64_t(hi) << 32 | uint32_t(lo)) + 1; }
double doubleResult(double d) { return d * 2; }
struct Words40 {
  int32_t w[40];
};
// The last argument words sit beyond a one-byte displacement from the frame base.
int32_t fortyArgs(Words40 words) {
  int32_t sum = 0;
  for (int i = 0; i < 40; i++) sum += words.w[i] * (i + 1);
  return sum;
}

TEST(NativeEntry, ForwardsArgumentsAndResultsAndLeadsToTheFunction) {
  void* e0 = writeNativeEntry(reinterpret_cast<void*>(noArgs), 0);
  void* e3 = writeNativeEntry(reinterpret_cast<void*>(threeArgs), 3);
  void* eJ = writeNativeEntry(reinterpret_cast<void*>(longResult), 2);
  void* eD = writeNativeEntry(reinterpret_cast<void*>(doubleResult), 2);
  void* e40 = writeNativeEntry(reinterpret_cast<void*>(fortyArgs), 40);
  ASSERT_TRUE(e0 && e3 && eJ && eD && e40);

  EXPECT_EQ(reinterpret_cast<int32_t (*)()>(e0)(), 77);
  EXPECT_EQ(reinterpret_cast<int32_t (*)(int32_t, int32_t, int32_t)>(e3)(1, 2, 3), 123);
  EXPECT_EQ(reinterpret_cast<int64_t (*)(int32_t, int32_t)>(eJ)(-1, 0x12345678), 0x1234567900000000LL);
  EXPECT_EQ(reinterpret_cast<double (*)(double)>(eD)(1.25), 2.5);
  Words40 words;
  int32_t expect = 0;
  for (int i = 0; i < 40; i++) {
    words.w[i] = i * 3 - 7;
    expect += words.w[i] * (i + 1);
  }
  EXPECT_EQ(reinterpret_cast<int32_t (*)(Words40)>(e40)(words), expect);

  struct {
    void* entry;
    void* fn;
  } targets[] = {{e0, (void*)noArgs}, {e3, (void*)threeArgs}, {eJ, (void*)longResult},
                 {eD, (void*)doubleResult}, {e40, (void*)fortyArgs}};
  for (auto& t : targets) EXPECT_EQ(firstCallTarget(static_cast<uint8_t*>(t.entry)), t.fn);
  for (auto& t : targets) hostFree(t.entry);
}

// ---- threads

TEST(AttachThread, SetsDoublePrecisionAndAnAlternateSignalStack) {
  std::thread([] {
    jitAttachThread();
    uint16_t cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    EXPECT_EQ(cw & 0x0f3f, 0x023f);   // precision 53 bits, round to nearest, all masked
    stack_t st;
    ASSERT_EQ(sigaltstack(nullptr, &st), 0);
    EXPECT_FALSE(st.ss_flags & SS_DISABLE);
    EXPECT_GE(st.ss_size, size_t(MINSIGSTKSZ));
    // Double arithmetic rounds to double inside the x87 unit: 1 + 2^-53 is 1 again.
    volatile double one = 1.0, tiny = 1.1102230246251565e-16;
    volatile double difference = (one + tiny) - one;
    EXPECT_EQ(difference, 0.0);
  }).join();
}

}  // namespace
