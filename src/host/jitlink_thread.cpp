// What every thread that may run compiled code needs: the x87 control word compiled code assumes
// and an alternate stack on which the fault handler can run when the thread's stack is used up.
#include <pthread.h>
#include <signal.h>

#include <cstdlib>

#include "jitlink.h"

namespace cjvm {

namespace {

// Precision control 10 (53-bit mantissa), rounding to nearest, all six exceptions masked: double
// arithmetic then rounds as IEEE double does.
enum : uint16_t { X87DoublePrecision = 0x027f };

enum { AltStackBytes = 64 * 1024 };

// The alternate stacks made here are released when their thread ends.
pthread_key_t altStackKey;
pthread_once_t altStackKeyOnce = PTHREAD_ONCE_INIT;

void releaseAltStack(void* memory) {
  stack_t off = {};
  off.ss_flags = SS_DISABLE;
  sigaltstack(&off, nullptr);
  free(memory);
}

void makeAltStackKey() { pthread_key_create(&altStackKey, releaseAltStack); }

}  // namespace

void jitAttachThread() {
  uint16_t cw = X87DoublePrecision;
  __asm__ volatile("fldcw %0" : : "m"(cw));
  stack_t current;
  if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return;   // has one
  stack_t alt;
  alt.ss_sp = malloc(AltStackBytes);
  alt.ss_size = AltStackBytes;
  alt.ss_flags = 0;
  if (!alt.ss_sp) return;
  if (sigaltstack(&alt, nullptr) != 0) {
    free(alt.ss_sp);
    return;
  }
  pthread_once(&altStackKeyOnce, makeAltStackKey);
  pthread_setspecific(altStackKey, alt.ss_sp);
}

}  // namespace cjvm
