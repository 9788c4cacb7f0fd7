// The per-compilation workspace (an arena of chunks released in one piece) and the failure exit
// that abandons a compilation and returns to the compile driver.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "JIT.h"

static uint32_t roundUp8(uint32_t n) { return (n + 7) & ~7u; }

// Starts a standard chunk as the new head of the list.
static void openChunk(CompileContext* cx) {
  uint8_t* chunk = (uint8_t*)JITMustAlloc(cx, WorkspaceChunkSize);
  *(uint8_t**)chunk = cx->wsHead;
  cx->wsHead = chunk;
  cx->wsUsed = WorkspaceHeaderSize;
  cx->wsEnd = WorkspaceChunkSize;
}

void JITWorkspaceInit(CompileContext* cx) {
  cx->wsHead = nullptr;
  openChunk(cx);
}

void* JITWorkspaceAlloc(CompileContext* cx, uint32_t size) {
  uint32_t n = roundUp8(size);
  if (cx->wsEnd - cx->wsUsed < n) {
    if (n > WorkspaceLargeRequest) {
      // A large block goes behind the head, so the head's free space still serves small requests.
      uint8_t* block = (uint8_t*)JITMustAlloc(cx, n + WorkspaceHeaderSize);
      *(uint8_t**)block = *(uint8_t**)cx->wsHead;
      *(uint8_t**)cx->wsHead = block;
      return block + WorkspaceHeaderSize;
    }
    openChunk(cx);
  }
  void* result = cx->wsHead + cx->wsUsed;
  cx->wsUsed += n;
  return result;
}

void* JITWorkspaceCalloc(CompileContext* cx, uint32_t count, uint32_t size) {
  void* p = JITWorkspaceAlloc(cx, count * size);
  memset(p, 0, count * size);
  return p;
}

void JITWorkspaceRelease(CompileContext* cx) {
  for (uint8_t* chunk = cx->wsHead; chunk;) {
    uint8_t* next = *(uint8_t**)chunk;
    hostFree(chunk);
    chunk = next;
  }
  cx->wsHead = nullptr;
}

void* JITMustAlloc(CompileContext* cx, uint32_t size) {
  void* p = hostMalloc(size);
  if (!p) JITCompileFailed(cx, "Not enough memory for the JIT compiler\n");
  return p;
}

void JITCompileFailed(CompileContext* cx, const char* message) {
  if (message) {
    MethodBlock* mb = cx->method;
    FILE* out = JITDiagnostics();
    fprintf(out, "Warning: %s", message);
    fprintf(out, "Warning: JIT compiler failed for %s.%s%s\n", JITClassOf(mb->classHandle)->name, mb->name,
            mb->signature);
  }
  longjmp(cx->failExit, 1);
}

void JITCompileError(CompileContext* cx, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vfprintf(JITDiagnostics(), format, args);
  va_end(args);
  fputc('\n', JITDiagnostics());
  JITCompileFailed(cx, "The JIT has left the building\n");
}
