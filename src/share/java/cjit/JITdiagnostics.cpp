// Where a compilation's diagnostics go. With a dump list, each compilation collects its listings
// and warnings in a buffer of its own and writes them to the standard error stream in one piece
// when it ends, so that methods compiled at the same time on other threads never break into its
// listing; without one they go to the standard error stream as they are printed.
#include <cstdio>
#include <cstdlib>

#include "JIT.h"

// The innermost compilation of this thread; compilations of one thread nest, never overlap.
static thread_local JITDiagnosticsBuffer* current;

FILE* JITDiagnostics() { return current && current->stream ? current->stream : stderr; }

void JITDiagnosticsBegin(CompileContext* cx) {
  JITDiagnosticsBuffer* b = &cx->diagnostics;
  *b = JITDiagnosticsBuffer();
  b->outer = current;
  // Without the buffer (no memory for it) the diagnostics go out as they are printed.
  if (JITDumpList) b->stream = open_memstream(&b->text, &b->size);
  current = b;
}

// One write on the standard error stream, which other threads' writes do not enter.
static void writeOut(JITDiagnosticsBuffer* b) {
  if (!b->stream) return;
  fclose(b->stream);
  b->stream = nullptr;
  fwrite(b->text, 1, b->size, stderr);
  free(b->text);
  b->text = nullptr;
}

void JITDiagnosticsEnd(CompileContext* cx) {
  JITDiagnosticsBuffer* b = &cx->diagnostics;
  JIT_ASSERT(current == b);  // the innermost compilation ends first
  writeOut(b);
  current = b->outer;
}

static void writeOutFrom(JITDiagnosticsBuffer* b) {
  if (!b) return;
  writeOutFrom(b->outer);  // the outer compilation printed first
  writeOut(b);
}

void JITDiagnosticsWriteOut() { writeOutFrom(current); }
