// The compilation workspace (chunks, large blocks, rounding, release) and the failure exits.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdlib>
#include <set>
#include <string>

#include "JIT.h"

namespace {

// Blocks handed out by trackedMalloc and not yet freed. TearDown expects this set to be empty
// after the release, so a leaked chunk fails the test that leaked it.
std::set<void*> liveBlocks;
bool mallocFails;

void* trackedMalloc(uint32_t n) {
  if (mallocFails) return nullptr;
  // aligned_alloc wants a size that is a multiple of the alignment, so 13 bytes become 16.
  void* p = aligned_alloc(8, (n + 7) & ~7u);
  liveBlocks.insert(p);
  return p;
}

void trackedFree(void* p) {
  // A failed ASSERT returns from this function, so a pointer that is unknown or already freed is
  // reported and does not reach free.
  ASSERT_EQ(liveBlocks.erase(p), 1u) << "freed a block that is not live";
  free(p);
}

class Workspace : public testing::Test {
 protected:
  CompileContext cx{};
  ClassBlock classBlock{};
  ObjectHandle classHandle{};
  MethodBlock method{};

  void SetUp() override {
    // The hooks go in before JITWorkspaceInit, which takes the first chunk through them; a block
    // from elsewhere would fail the check in trackedFree.
    hostMalloc = trackedMalloc;
    hostFree = trackedFree;
    // Reset for each test, because the exhausted-memory test leaves it set.
    mallocFails = false;
    classBlock.name = "p/C";
    classHandle.body = &classBlock;
    method.classHandle = &classHandle;
    method.name = "m";
    method.signature = "(I)V";
    cx.method = &method;
    JITWorkspaceInit(&cx);
  }
  void TearDown() override {
    JITWorkspaceRelease(&cx);
    EXPECT_TRUE(liveBlocks.empty()) << "release left blocks behind";
  }
  // Uses up the head chunk exactly.
  void fillHead() {
    while (cx.wsUsed < cx.wsEnd) JITWorkspaceAlloc(&cx, 800 <= cx.wsEnd - cx.wsUsed ? 800 : cx.wsEnd - cx.wsUsed);
    // A fresh chunk has 12800 bytes after its 8-byte link, so sixteen requests of 800 end exactly
    // at wsEnd.
    ASSERT_EQ(cx.wsUsed, cx.wsEnd);
  }
};

TEST_F(Workspace, FirstChunk) {
  ASSERT_NE(cx.wsHead, nullptr);
  // The first 8 bytes of a chunk hold the link to the next block, so allocation starts at 8 and
  // the end is 8 + 12800 = 12808.
  EXPECT_EQ(cx.wsUsed, 8u);
  EXPECT_EQ(cx.wsEnd, 12808u);
  EXPECT_EQ(*(uint8_t**)cx.wsHead, nullptr);
}

TEST_F(Workspace, RequestsAreRoundedToEightBytes) {
  uint8_t* a = (uint8_t*)JITWorkspaceAlloc(&cx, 1);
  uint8_t* b = (uint8_t*)JITWorkspaceAlloc(&cx, 13);
  uint8_t* c = (uint8_t*)JITWorkspaceAlloc(&cx, 16);
  EXPECT_EQ(a, cx.wsHead + 8);
  EXPECT_EQ(b, a + 8);
  EXPECT_EQ(c, b + 16);
  // 8 for the link, then 1, 13 and 16 bytes rounded to 8, 16 and 16: 48 in all.
  EXPECT_EQ(cx.wsUsed, 48u);
  EXPECT_EQ((uintptr_t)c % 8, 0u);
}

TEST_F(Workspace, ZeroBytesReturnTheCurrentPosition) {
  fillHead();
  uint8_t* head = cx.wsHead;
  // With no room left the result is one past the chunk's end: a position, not memory to write to.
  // A request for nothing must not open a new chunk.
  EXPECT_EQ(JITWorkspaceAlloc(&cx, 0), head + 12808);
  EXPECT_EQ(cx.wsHead, head);
  EXPECT_EQ(cx.wsUsed, 12808u);
}

TEST_F(Workspace, EightHundredBytesAtAFullChunkOpenANewChunk) {
  fillHead();
  uint8_t* oldHead = cx.wsHead;
  uint8_t* p = (uint8_t*)JITWorkspaceAlloc(&cx, 800);
  EXPECT_NE(cx.wsHead, oldHead);
  EXPECT_EQ(*(uint8_t**)cx.wsHead, oldHead);
  EXPECT_EQ(p, cx.wsHead + 8);
  // The new chunk's link takes 8 bytes and the request 800. Unlike the block for a larger request,
  // this chunk becomes the head and links back to the old one.
  EXPECT_EQ(cx.wsUsed, 808u);
}

TEST_F(Workspace, LargeRequestGetsItsOwnBlockBehindTheHead) {
  uint8_t* head = cx.wsHead;
  JITWorkspaceAlloc(&cx, 12000);  // leaves 800 bytes in the head
  uint32_t used = cx.wsUsed;
  // 801 rounds to 808, which no longer fits the 800 bytes left, and it is over the 800 that would
  // still open a new head chunk.
  uint8_t* big = (uint8_t*)JITWorkspaceAlloc(&cx, 801);
  EXPECT_EQ(cx.wsHead, head);
  EXPECT_EQ(cx.wsUsed, used);
  EXPECT_EQ(*(uint8_t**)head, big - 8) << "the block is linked right after the head";
  // The head's remaining space still serves small requests.
  EXPECT_EQ(JITWorkspaceAlloc(&cx, 800), head + used);
}

TEST_F(Workspace, CallocClears) {
  uint8_t* p = (uint8_t*)JITWorkspaceAlloc(&cx, 64);
  // The host allocator may hand the same memory out again after the release, so it is dirtied
  // first; otherwise zeros could be there by luck.
  memset(p, 0xAB, 64);
  JITWorkspaceRelease(&cx);
  JITWorkspaceInit(&cx);
  uint32_t* q = (uint32_t*)JITWorkspaceCalloc(&cx, 16, 4);
  for (int i = 0; i < 16; i++) EXPECT_EQ(q[i], 0u);
}

// Runs body under an armed failure exit; returns what was written to stderr.
template <typename Body>
std::string failCapturing(CompileContext* cx, Body body) {
  testing::internal::CaptureStderr();
  // The jump buffer is armed in this frame, which is still active while body runs. The failure
  // exit comes back here with a nonzero value, skips the branch and goes on to collect the output.
  if (setjmp(cx->failExit) == 0) {
    body();
    ADD_FAILURE() << "the failure exit was not taken";
  }
  return testing::internal::GetCapturedStderr();
}

TEST_F(Workspace, FailureExits) {
  EXPECT_EQ(failCapturing(&cx, [&] { JITCompileFailed(&cx, "Unknown signature component\n"); }),
            "Warning: Unknown signature component\n"
            "Warning: JIT compiler failed for p/C.m(I)V\n");
  EXPECT_EQ(failCapturing(&cx, [&] { JITCompileError(&cx, "opcode %s not implemented yet", "swap"); }),
            "opcode swap not implemented yet\n"
            "Warning: The JIT has left the building\n"
            "Warning: JIT compiler failed for p/C.m(I)V\n");
  // A null message abandons the compilation silently, without even the line that names the method.
  EXPECT_EQ(failCapturing(&cx, [&] { JITCompileFailed(&cx, nullptr); }), "");
}

TEST_F(Workspace, ExhaustedHostMemoryAbandonsTheCompilation) {
  // With room left in the head, the 16 bytes would be served without asking the host, and the
  // failing malloc would go unnoticed.
  fillHead();
  mallocFails = true;
  EXPECT_EQ(failCapturing(&cx, [&] { JITWorkspaceAlloc(&cx, 16); }),
            "Warning: Not enough memory for the JIT compiler\n"
            "Warning: JIT compiler failed for p/C.m(I)V\n");
}

TEST(Fatal, FailedAssertionPrintsOneLineAndExitsWithOne) {
  // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test run. The
  // pattern leaves the line number open, so edits above do not break it.
  EXPECT_EXIT(JIT_ASSERT(1 + 1 == 3), testing::ExitedWithCode(1),
              "^Assertion failed, line [0-9]+ of test_workspace\\.cpp\n$");
  EXPECT_EXIT(JITPanic(), testing::ExitedWithCode(1), "^JITPanic called\n$");
  EXPECT_EXIT(JITFatal("FindUltimateCalle failed, opcode = 0x%02x", 0xc3), testing::ExitedWithCode(1),
              "^FindUltimateCalle failed, opcode = 0xc3\n$");
}

TEST(Fatal, HoldingAssertionReturns) {
  JIT_ASSERT(2 > 1);
  SUCCEED();
}

}  // namespace
