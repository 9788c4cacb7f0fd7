// Pass 2's lookahead over the bytecode that follows the current instruction, and the step that
// consumes instructions a lowering has folded into the current one.
#include <cstdio>

#include "JITopcodes.h"
#include "codegen.h"
#include "dumps.h"

static const PcInfo* pcInfoOf(const CodeGenState* st) { return st->context->pcInfo; }

uint32_t j86PeekBytecode(int n, CodeGenState* st, int wide) {
  uint32_t p = st->curPc + JITBytecodeLength(st->bytecode, st->curPc, wide);
  for (;;) {
    // Past the end there is nothing to answer, and no record to read.
    if (p >= st->codeLength) return 0;
    const PcInfo& info = pcInfoOf(st)[p];
    if (--n < 1) return (info.flags & PcVisited) ? p : 0;
    if (info.flags & PcRecorded) return 0;  // another block starts here
    p += JITInstructionSpan(st->bytecode, p);
  }
}

// Lists the instruction at p as the dump shows it: a wide prefix on its own line, then the
// instruction it modifies.
static void listInstruction(const uint8_t* code, uint32_t p) {
  if (code[p] == BcWide) {
    JITPrintBytecode(code, p, 0);
    JITPrintBytecode(code, p + 1, 1);
  } else {
    JITPrintBytecode(code, p, 0);
  }
}

void j86SkipBytecodes(int n, CodeGenState* st, int wide) {
  if (n == 0 || st->curPc >= st->codeLength) return;
  bool dump = JITDumpList != nullptr;
  if (dump) j86PrintCgs(st, "");
  uint32_t p = st->curPc + JITBytecodeLength(st->bytecode, st->curPc, wide);
  for (int i = 1; i < n && p < st->codeLength; i++) {
    if (dump) listInstruction(st->bytecode, p);
    p += JITInstructionSpan(st->bytecode, p);
  }
  st->curPc = st->nextPc = p;
}
