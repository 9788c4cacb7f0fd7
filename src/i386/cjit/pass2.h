// The pass-2 state of one method (CodeGenState), shared by the driver, the lowerings, the register
// allocator, the x87 model and the assembler; and the frame slots of locals and stack homes.
#pragma once
#include <cstdint>

#include "JIT.h"
#include "j86emit.h"
#include "patch.h"

enum { RegCacheEntries = 8, CheckCacheEntries = 8 };

// What a register holds besides its cgs uses (kept by the register allocator).
struct RegCacheEntry {
  uint32_t state;
  uint32_t key;
};

// An array bounds check already made for (array local, index local) at a bytecode offset.
struct CheckCacheEntry {
  int32_t pc;
  int32_t arrayLocal;
  int32_t indexLocal;
};

struct CodeGenState {
  CompileContext* context;
  uint32_t allocatable;       // RegMask set the allocator may hand out
  uint32_t free;              // allocatable registers not used by the cgs and not locked
  uint32_t locked;            // registers pinned by the current operation
  RegCacheEntry registerCache[RegCacheEntries];  // by register number
  uint32_t uncached;          // registers whose cache entry is empty
  uint32_t* localLoadMarks;   // one word per local; null without locals
  int32_t localsBase;         // ebp offset of the lowest local slot: -frameSize
  CheckCacheEntry checkCache[CheckCacheEntries];
  int32_t checkCount;
  Opnd* cgs;                  // max_stack entries; 0 is the bottom of the operand stack
  int32_t cgsDepth;
  int32_t fpHeight;           // modelled values on the x87 stack
  int32_t tagCount;           // next tag number; 0 is the entry, 1 the common exit
  int32_t exitSetupTag;
  X86Instr* instrHead;
  X86Instr* instrTail;
  // The first instruction j86Emit appended: the start of the body once the prologue has been
  // inserted behind tag 0 (the code of bytecode offset 0 begins here, not at the prologue).
  X86Instr* bodyHead;
  uint8_t* bytecode;
  uint32_t curPc;
  uint32_t nextPc;
  uint32_t codeLength;
  // Per bytecode offset: a tag number reserved by a forward branch before the offset is reached,
  // afterwards the instruction that was instrTail when the offset's code began.
  uintptr_t* tagAtOffset;
  X86Instr* spanList;
  X86Instr* tagList;
  X86Instr* spanTail;
  X86Instr* tagTail;
  X86Instr* patchList;
  X86Instr* patchTail;
  PatchBlock* pendingPatch;   // created and not yet taken by an operand
  Opnd shiftCount;            // the count left by "dsc" for the next double shift
  int32_t spillCount;
  int32_t patchCount;         // run-time patch blocks created
  Opnd* excludedOperand;      // the cgs entry the allocator is evaluating
  int32_t wideFlag;           // the current instruction follows "wide"
};

// 1 for a static method: its class handle sits where a receiver would.
inline uint32_t j86StaticShift(const MethodBlock* mb) { return (mb->access & AccStatic) ? 1 : 0; }

// The ebp offset of local variable v: arguments above the return address, other locals below.
inline int32_t localSlot(const CodeGenState* st, uint32_t v) {
  const MethodBlock* mb = st->context->method;
  if (v < mb->argWords) return 8 + 4 * (int32_t)(v + j86StaticShift(mb));
  return st->localsBase + 4 * (int32_t)(v - mb->argWords);
}

// The home slot of cgs entry j, where every entry lives at block boundaries.
inline Opnd homeSlot(const CodeGenState* st, int32_t j) {
  Opnd o = {};
  o.kind = OpndBased;
  o.base = RegEbp;
  o.value = 4 * j - (4 * (int32_t)st->context->method->maxStack + 12);
  return o;
}

// Looking ahead over and consuming bytecode (pass2peek.cpp). wide is the wide flag of the current
// instruction. The offset of the n-th instruction after the current one when it lies in the same
// block and is reachable (the first may start a new block), else 0.
uint32_t j86PeekBytecode(int n, CodeGenState* st, int wide);
// Moves curPc and nextPc past the current instruction and the n - 1 after it, which a lowering
// has generated code for together with it.
void j86SkipBytecodes(int n, CodeGenState* st, int wide);
