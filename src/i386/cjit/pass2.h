// The pass-2 state of one method (CodeGenState), shared by the driver, the lowerings, the register
// allocator, the x87 model and the assembler; the frame slots of locals and stack homes; and the
// entry points of pass 2 and of the lowerings it dispatches to.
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
  int32_t exitSetupTag;
  uint8_t* bytecode;
  uint32_t curPc;
  uint32_t nextPc;
  uint32_t codeLength;
  // Per bytecode offset: a tag number reserved by a forward branch before the offset is reached,
  // afterwards the instruction that was instrTail when the offset's code began.
  // The assembler reads it as its bytecode marks (X86Assembler).
  uintptr_t* tagAtOffset;
  int32_t spillCount;
  Opnd* excludedOperand;      // the cgs entry the allocator is evaluating
  int32_t wideFlag;           // the current instruction follows "wide"
  bool receiverFixed;         // an instance method whose local 0 keeps the receiver throughout
};

// ---- the generator's way to its compilation's assembler: the assembler's builders and emitters
inline X86Instr* j86Emit(CodeGenState* st, uint8_t op, const Opnd* a, const Opnd* b, const char* comment) {
  return j86Emit(st->context, op, a, b, comment);
}
inline int32_t j86NewTag(CodeGenState* st) { return j86NewTag(st->context); }
inline Opnd j86ConstOpnd(CodeGenState* st, int32_t value) { return j86ConstOpnd(st->context, value); }
inline Opnd j86BasedOpnd(CodeGenState* st, RegMask base, int32_t disp) {
  return j86BasedOpnd(st->context, base, disp);
}
inline Opnd j86IndexedOpnd(CodeGenState* st, RegMask base, RegMask index, int scalePower, int32_t disp) {
  return j86IndexedOpnd(st->context, base, index, scalePower, disp);
}
inline Opnd j86AbsoluteOpnd(CodeGenState* st, int32_t address) { return j86AbsoluteOpnd(st->context, address); }
inline void j86TakePendingPatch(CodeGenState* st, Opnd* o) { j86TakePendingPatch(st->context, o); }
inline void j86NewPatchBlock(CodeGenState* st, uint8_t kind, uint32_t index) {
  j86NewPatchBlock(st->context, kind, index);
}
inline void j86ResolveFirst(CodeGenState* st, uint8_t kind, uint32_t index) { j86ResolveFirst(st->context, kind, index); }

// Value types of elements, fields and comparisons, in the order of their signature letters.
enum TypeCode : uint8_t { TypeB, TypeC, TypeD, TypeF, TypeI, TypeJ, TypeL, TypeS, TypeZ, TypeA };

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

// Bytes below the saved ebp: the fixed part, the operand-stack homes and the locals past the
// arguments.
inline int32_t j86FrameSize(const MethodBlock* mb) {
  return 4 * mb->maxStack + 4 * ((int32_t)mb->localWords - (int32_t)mb->argWords) + 12;
}

// The frame slot at an ebp offset. Built by hand, so that it never takes a pending patch block.
inline Opnd ebpSlot(int32_t offset) {
  Opnd o = {};
  o.kind = OpndBased;
  o.base = RegEbp;
  o.value = offset;
  return o;
}

inline bool isEbpSlot(const Opnd* o, int32_t offset) {
  return o->kind == OpndBased && o->base == RegEbp && o->value == offset;
}

inline bool isMemoryOpnd(const Opnd* o) {
  uint8_t k = o->kind & OpndKindMask;
  return k == OpndAbsolute || k == OpndIndexed || k == OpndBased;
}
inline bool isX87Opnd(const Opnd* o) { return o->kind == OpndStDouble || o->kind == OpndStFloat; }
// Whether an instruction with this operand first runs its patch block's resolution, which calls
// out of compiled code and keeps no flags.
inline bool j86RunsPatch(const Opnd* o) { return o->patch && !j86IsAssemblyTimePatch(o->patch->kind); }

// The comment of the stores that write the stack to its homes before a jump.
inline constexpr const char* JumpFlushComment = "blk bdry (jump)";

// ---- the code-generation stack
inline Opnd* cgsTop(CodeGenState* st, int32_t below = 0) {
  JIT_ASSERT(st->cgsDepth > below);  // pass 1 has checked every depth
  return &st->cgs[st->cgsDepth - 1 - below];
}
inline Opnd* cgsPush(CodeGenState* st, const Opnd& o) {
  JIT_ASSERT(st->cgsDepth < st->context->method->maxStack);
  st->cgs[st->cgsDepth] = o;
  return &st->cgs[st->cgsDepth++];
}
inline Opnd cgsPop(CodeGenState* st) {
  JIT_ASSERT(st->cgsDepth > 0);
  return st->cgs[--st->cgsDepth];
}

// ---- pass 2 (pass2.cpp)
// Generates and assembles the method; the machine code and CodeInfo are then in its record.
void j86Pass2(CompileContext* cx);
// The instruction list of the whole method, prologue and epilogue included, in as; st is the
// generator's state meanwhile.
void j86GenerateCode(CompileContext* cx, CodeGenState* st, X86Assembler* as);
// Prints the code-generation stack and fpHeight, after the prefix.
void j86PrintCgs(CodeGenState* st, const char* prefix);

// ---- operand materialisation (yetmorepass2.cpp)
// Brings an operand into a register; answers the register newly taken, or 0.
RegMask j86Evaluate(CodeGenState* st, Opnd* o);
// Makes an operand fit to be the source of a store to memory; answers the register taken, or 0.
RegMask j86MakeStorable(CodeGenState* st, Opnd* o);
// Loads every lazy read of the frame slot at offset, before the slot is written.
void j86EvaluateSlotRefs(CodeGenState* st, int32_t offset);
// Stores an operand to the frame slot at offset (or into reg, when given); answers a register
// the caller may cache or free, or 0.
RegMask j86StoreToSlot(CodeGenState* st, Opnd* o, int32_t offset, RegMask reg, const char* comment);
// Writes the entries from <= j < to back to their homes.
void j86SpillRange(CodeGenState* st, int32_t from, int32_t to, const char* comment);
void j86PushLocal(CodeGenState* st, int32_t offset, RegMask reg);
// Whether e and the entry above it are the two words of one 8-byte memory location.
bool j86IsWordPair(const Opnd* e);
// The local variable whose frame slot o is, or -1.
int32_t j86LocalOfOperand(CompileContext* cx, const Opnd* o);

// ---- branch targets, jumps, subroutines and returns (pass2branches.cpp)
int32_t j86TagForOffset(CodeGenState* st, uint32_t target);
X86Instr* j86IfZeroJump(CodeGenState* st, uint8_t op);
X86Instr* j86IfCmpJump(CompileContext* cx, uint8_t op);
void j86Goto(CodeGenState* st, int32_t offset);
void j86Jsr(CodeGenState* st, int32_t offset);
void j86Ret(CodeGenState* st);
// The return bytecodes; kind is the opcode.
void j86Return(CodeGenState* st, uint8_t opcode);
// A call of the method's exitSetup subroutine, appended (after null) or inserted after an
// instruction; answers the inserted instruction, or null.
X86Instr* j86CallExitSetup(CodeGenState* st, X86Instr* after);

// ---- constants, locals and stack operations (morepass2.cpp)
uint32_t j86ResolveInfallibly(CompileContext* cx, int index);
void j86PushConstant(CodeGenState* st, uint32_t index);
void j86ShortLoad(CodeGenState* st, uint8_t op);
bool j86IsBooleanNot(const uint8_t* code, uint32_t offset, const PcInfo* info);
void j86BooleanNot(CodeGenState* st);
// The local-variable operand of the current instruction: a byte, or 16 bits after "wide", which
// it consumes.
uint32_t j86LocalIndexOperand(CodeGenState* st);
void j86PushWords(CodeGenState* st, int32_t low, int32_t high);
void j86PushLdc2(CodeGenState* st);
void j86LoadLocal(CodeGenState* st, int words, uint32_t v);
// type is TypeI, TypeA, TypeJ, TypeF or TypeD.
void j86StoreLocal(CodeGenState* st, uint8_t type, uint32_t v);
void j86Iinc(CodeGenState* st);
void j86PopWords(CodeGenState* st, int words);
void j86Swap(CodeGenState* st);
void j86Wide(CodeGenState* st);
void j86Ineg(CodeGenState* st);
void j86I2l(CodeGenState* st);
void j86L2i(CodeGenState* st);
void j86ArrayLength(CodeGenState* st);
// invokeignored_quick and nonnull_quick: a null check through the receiver n words below the top.
void j86DummyLoad(CodeGenState* st, int n);
// Whether no instruction of the code stores into local 0 (or increments it).
bool j86LocalZeroNeverWritten(const uint8_t* code, uint32_t length);

// ---- prologue and epilogue (prologue.cpp)
void j86EmitPrologueEpilogue(CompileContext* cx);
char j86ReturnTypeChar(const char* signature);

// Looking ahead over and consuming bytecode (pass2peek.cpp). wide is the wide flag of the current
// instruction. The offset of the n-th instruction after the current one when it lies in the same
// block and is reachable (the first may start a new block), else 0.
uint32_t j86PeekBytecode(int n, CodeGenState* st, int wide);
// Moves curPc and nextPc past the current instruction and the n - 1 after it, which a lowering
// has generated code for together with it.
void j86SkipBytecodes(int n, CodeGenState* st, int wide);
