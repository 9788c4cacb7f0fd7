// What every thread that may run compiled code needs: the x87 control word compiled code assumes
// and an alternate stack on which the fault handler can run when the thread's stack is used up.
#include <signal.h>

#include <cstdlib>

#include "jitlink.h"

namespace cjvm {

namespace {

// Precision control 10 (53-bit mantissa), rounding to nearest, all six exceptions masked: double
// arithmetic then rounds as IEEE double does.
enum : uint16_t { X87DoublePrecision = 0x027f };

enum { AltStackBytes = 64 * 1024 };

}  // namespace

void jitAttachThread() {
  uint16_t cw = X87DoublePrecision;
  __asm__ volatile("fldcw %0" : : "m"(cw));
  stack_t current;
  if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return;   // has one
  stack_t alt;
  alt.ss_sp = malloc(AltStackBytes);   // lives as long as the thread; threads are few
  alt.ss_size = AltStackBytes;
  alt.ss_flags = 0;
  if (alt.ss_sp && sigaltstack(&alt, nullptr) != 0) free(alt.ss_sp);
}

}  // namespace cjvm
