// Method entry and exit traces called by compiled code, the compiler's lines on the standard
// output, and the routines that end the process on a broken internal invariant.
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "JIT.h"

static bool tracing() { return JITTrailFlag || JITDumpList; }

void JITTraceEnter(MethodBlock* mb) {
  if (tracing()) fprintf(stderr, "{Entering %s.%s\n", JITClassOf(mb->classHandle)->name, mb->name);
}

void JITTraceLeave(MethodBlock* mb) {
  if (tracing()) fprintf(stderr, "Leaving %s.%s}\n", JITClassOf(mb->classHandle)->name, mb->name);
}

// The program's System.out writes its file descriptor directly, so a line that waited in the
// stream's buffer would come out after program output printed later.
void JITPrintOut(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  fflush(stdout);
}

// The process ends at once, without the handlers and destructors of exit: they would run while
// the other threads go on (one of them could end the process meanwhile with another status), and
// a fault handler that calls this may have interrupted a thread that holds what they need.
void JITFatal(const char* format, ...) {
  JITDiagnosticsWriteOut();  // what led up to the error comes first
  va_list args;
  va_start(args, format);
  vfprintf(stderr, format, args);
  va_end(args);
  fputc('\n', stderr);
  fflush(stdout);
  fflush(stderr);
  _exit(1);
}

void JITAssertFailed(const char* file, int line) { JITFatal("Assertion failed, line %d of %s", line, file); }

void JITPanic() { JITFatal("JITPanic called"); }
