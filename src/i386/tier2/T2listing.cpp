// The listing of a method compiled by the optimising tier (JIT_ARGS dump): its code's place and
// frame, then block by block each instruction with the bytecode offset it comes from and every
// vreg with the register or frame slot that allocation gave it.
#include <cinttypes>
#include <cstdio>

#include "T2ir.h"

namespace {

// Prints the instructions as the allocator left them, not the emitted bytes: j86Tier2Listing walks
// the blocks, printInstr writes a line per instruction, and printOpnd and printVreg render its
// operands. It reads the method's codeInfo, which place() sets, so it must run after
// j86Tier2Lower.
const char* const gprNames[8] = {"eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi"};
const char* const kindNames[T2KindCount] = {"i", "f", "d", "j"};

void printVreg(FILE* out, const T2Function* f, int32_t v) {
  const T2Value& r = f->vregs[v];
  fprintf(out, "v%d%s", v, kindNames[r.kind]);
  // Tested first: an empty live range (start past end) prints neither register nor slot.
  if (r.start > r.end) fprintf(out, "(dead)");
  else if (r.reg == T2NoReg) fprintf(out, "(%d(%%ebp))", r.slot);
  else if (JITTier2IsXmm(r.kind)) fprintf(out, "(%%xmm%d)", r.reg);
  else fprintf(out, "(%%%s)", gprNames[r.reg]);
}

void printOpnd(FILE* out, const T2Function* f, const T2Opnd& o) {
  // Wide immediates print as raw bits, high word first, so double 1.0 is $0x3ff0000000000000; a
  // float's bits print in decimal, 1.0f as $1065353216.
  if (o.is == T2Imm && JITTier2IsWide(o.kind)) fprintf(out, "$0x%08x%08x", (unsigned)o.high, (unsigned)o.v);
  else if (o.is == T2Imm) fprintf(out, "$%d", o.v);
  else printVreg(out, f, o.v);
  // A long occupies two vregs, v and v + 1, each with its own place; a double needs just one.
  if (o.is == T2Vreg && o.kind == T2Long) {
    fputc(':', out);
    printVreg(out, f, o.v + 1);
  }
}

void printInstr(FILE* out, const T2Function* f, const T2Instr* in) {
  fprintf(out, "  %5u  ", in->bci);
  if (in->dst >= 0) {
    printVreg(out, f, in->dst);
    // The vreg's kind decides, not the instruction's: a T2Compare of longs has kind T2Long but a
    // one-word result.
    if (f->vregs[in->dst].kind == T2Long) {
      fputc(':', out);
      printVreg(out, f, in->dst + 1);
    }
    fputs(" = ", out);
  }
  fprintf(out, "%s", T2OpNames[in->op]);
  const T2Opnd* operands[3] = {&in->a, &in->b, &in->c};
  const char* separator = " ";
  for (const T2Opnd* o : operands) {
    if (o->is == T2None) continue;
    fputs(separator, out);
    printOpnd(out, f, *o);
    separator = ", ";
  }
  for (int32_t i = 0; i < in->argCount; i++) {
    fputs(separator, out);
    printOpnd(out, f, in->args[i]);
    separator = ", ";
  }
  // For a branch or jump aux is the target block; for a call it selects the dispatch, so it is not
  // printed there.
  if (in->callee) fprintf(out, " -> %s.%s", JITClassOf(in->callee->classHandle)->name, in->callee->name);
  else if (in->op == T2Branch || in->op == T2Jump) fprintf(out, " -> block %d", in->aux);
  fputc('\n', out);
}

}  // namespace

void j86Tier2Listing(const T2Function* f) {
  FILE* out = JITDiagnostics();
  const MethodBlock* mb = f->cx->method;
  const CodeInfo* info = (const CodeInfo*)mb->codeInfo;
  fprintf(out, "\nTier 2 code of %s.%s%s: %u bytes at 0x%" PRIxPTR ", frame %d bytes\n",
          JITClassOf(f->cx->classHandle)->name, mb->name, mb->signature, info->codeLength, (uintptr_t)info->code,
          f->frameBytes);
  for (int32_t k = 0; k < f->blockCount; k++) {
    const T2Block& b = f->blocks[k];
    fprintf(out, "block %d", k);
    if (b.startPc >= 0) fprintf(out, " (pc %d%s, loop depth %d)", b.startPc, b.isHandler ? ", handler" : "", b.loopDepth);
    fputs(":\n", out);
    // A jump to the next block is listed too, though lowering emits no code for it.
    for (const T2Instr* in = b.first; in; in = in->next) printInstr(out, f, in);
  }
  fflush(out);
}
