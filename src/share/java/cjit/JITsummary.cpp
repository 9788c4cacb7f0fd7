// The compile summary of the "summary" option: what the compilations of the whole run produced
// and the processor time they took, printed once on the standard error stream when the process
// exits.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "JIT.h"

namespace {

// Methods of different classes compile in parallel: every counter changes by atomic adds.
JITCompileTotals totals;

template <typename T>
void add(T* counter, T amount) {
  __atomic_add_fetch(counter, amount, __ATOMIC_RELAXED);
}

template <typename T>
T read(const T* counter) {
  return __atomic_load_n(counter, __ATOMIC_RELAXED);
}

}  // namespace

uint64_t JITSummaryClock() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return (uint64_t)now.tv_sec * 1000000000u + (uint64_t)now.tv_nsec;
}

void JITSummaryRecord(const MethodBlock* mb, uint64_t nanoseconds) {
  add(&totals.nanoseconds, nanoseconds);
  if (!(mb->compiledFlags & CompiledDone)) {
    add(&totals.givenUp, 1u);
    return;
  }
  add(&totals.compiled, 1u);
  add(&totals.bytecodeBytes, mb->codeLength);
  add(&totals.codeBytes, ((const CodeInfo*)mb->codeInfo)->codeLength);
}

JITCompileTotals JITSummaryTotals() {
  return {read(&totals.compiled), read(&totals.givenUp), read(&totals.bytecodeBytes), read(&totals.codeBytes),
          read(&totals.nanoseconds)};
}

void JITPrintSummary() {
  JITCompileTotals t = JITSummaryTotals();
  fprintf(stderr,
          "JIT summary: %u methods compiled from %u bytecode bytes into %u code bytes, %u not compiled, "
          "%.6f s compiling\n",
          t.compiled, t.bytecodeBytes, t.codeBytes, t.givenUp, (double)t.nanoseconds / 1e9);
}

// The host ends the process with quick_exit, which runs these handlers but no destructors.
void JITSummaryStart() {
  if (JITSummaryFlag) at_quick_exit(JITPrintSummary);
}
