// The C stack of a thread that runs Java code: the yellow and red zones that stop compiled code
// above room the host can still use, their opening while a StackOverflowError is built and
// afterwards until the thread climbs back, the floor that room is measured from, and the
// compiler's test of room, which answers instead of faulting where it would touch a zone.
#include <gtest/gtest.h>
#include <unistd.h>

#include "JITruntime.h"
#include "host.h"
#include "jitlink.h"

using namespace cjvm;

namespace {

// Whether the byte at p can be read, found without touching it here: a write from an unreadable
// address fails with EFAULT.
bool readable(const char* p) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  bool ok = write(fds[1], p, 1) == 1;
  close(fds[0]);
  close(fds[1]);
  return ok;
}

const uint32_t Zone = 64 << 10;

// Runs body on a thread whose stack the host made, guarded as a Java thread's is.
template <typename Body>
void onGuardedThread(Body body) {
  struct Run {
    Body* body;
    static void* main(void* arg) {
      HostThread t{};
      guardCStack(&t);
      (*static_cast<Run*>(arg)->body)(&t);
      unguardCStack(&t);
      return nullptr;
    }
  } run{&body};
  runOnBigStack(Run::main, &run, 1 << 20);
}

// The lowest frame at which `room` still answers yes, reached by recursing from here; null when
// it answers no at once.
template <typename Room>
__attribute__((noinline)) char* deepestWithRoom(Room room) {
  char pad[512];
  __asm__ volatile("" : : "r"(pad) : "memory");   // the frame keeps its size
  if (!room()) return nullptr;
  char* deeper = deepestWithRoom(room);
  return deeper ? deeper : static_cast<char*>(__builtin_frame_address(0));
}

// The lowest frames with room for host work: before and after an overflow raised where the room
// ran out.
struct Depths {
  char* before = nullptr;
  char* after = nullptr;
};

__attribute__((noinline)) void descend(HostThread* t, bool overflowed, Depths* d) {
  char pad[512];
  __asm__ volatile("" : : "r"(pad) : "memory");
  if (cStackHasRoom(t, HostWorkBytes)) {
    (overflowed ? d->after : d->before) = static_cast<char*>(__builtin_frame_address(0));
    descend(t, overflowed, d);
  } else if (!overflowed) {
    openStackReserves(t);   // the error is built and caught here
    closeStackReserves(t);
    descend(t, true, d);
  }
}

TEST(CStack, ZonesStopAtTheLimitAndOpenForAnOverflowUntilTheThreadClimbsBack) {
  onGuardedThread([](HostThread* t) {
    const CStack& s = t->cStack;
    ASSERT_TRUE(s.zones);
    char* yellow = s.limit - Zone;
    char* red = s.floor;
    EXPECT_FALSE(readable(yellow) || readable(s.limit - 1) || readable(red) || readable(s.redTop - 1));
    EXPECT_TRUE(readable(s.limit) && readable(s.redTop) && readable(s.floor - 1));

    openStackReserves(t);   // an error is built
    EXPECT_TRUE(readable(yellow) && readable(red));
    EXPECT_TRUE(stackReservesOpen(t));
    closeStackReserves(t);  // the frames that catch it have the yellow zone's room
    EXPECT_FALSE(readable(red));
    EXPECT_TRUE(readable(yellow));
    EXPECT_TRUE(stackReservesOpen(t));

    rearmStackZone(t);      // this far above the limit, the thread has climbed back
    EXPECT_FALSE(readable(yellow));
    EXPECT_FALSE(stackReservesOpen(t));
  });
}

TEST(CStack, RoomIsMeasuredFromTheLimitOrAfterAnOverflowFromTheRedZone) {
  onGuardedThread([](HostThread* t) {
    const CStack& s = t->cStack;
    Depths d;
    descend(t, false, &d);
    ASSERT_TRUE(d.before && d.after);
    // Each frame of the descent takes less than 1 KB.
    EXPECT_GE(d.before, s.limit + HostWorkBytes);
    EXPECT_LT(d.before, s.limit + HostWorkBytes + 1024);
    EXPECT_GE(d.after, s.redTop + HostWorkBytes);
    EXPECT_LT(d.after, s.redTop + HostWorkBytes + 1024);
    rearmStackZone(t);
    EXPECT_FALSE(stackReservesOpen(t)) << "climbed back";
  });
}

TEST(CStack, TheCompilersTestOfRoomAnswersWhereItsTouchWouldFault) {
  JITInstallFaultHandlers();
  onGuardedThread([](HostThread* t) {
    jitAttachThread();   // the fault handler runs on the alternate stack
    const CStack& s = t->cStack;
    EXPECT_EQ(JITStackHasRoom(CompileStackBytes), 1);
    char* deepest = deepestWithRoom([] { return JITStackHasRoom(CompileStackBytes) == 1; });
    ASSERT_NE(deepest, nullptr);
    EXPECT_GE(deepest, s.limit + CompileStackBytes - 2048) << "the touch lands in the yellow zone below";
    EXPECT_LT(deepest, s.limit + CompileStackBytes + 2048);
  });
}

}  // namespace
