// The generator core of pass 2: the state of one method's code generation (CodeGenState), the frame
// layout, the code-generation stack and its helpers, the registers with their allocator and pins,
// the x87 stack model, the operand materialisation primitives, the calls out of compiled code, and
// the services of the bytecode walk that every lowering uses. The lowerings themselves are in
// lower.h; the instructions go to the assembler (j86emit.h).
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

// ---- the code-generation stack: entry 0 is the bottom, cgsDepth entries in use
// The entry below entries above the top (0: the top).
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
// Removes the top n entries; their records stay in place above the top.
inline void cgsDrop(CodeGenState* st, int32_t n) {
  JIT_ASSERT(n >= 0 && n <= st->cgsDepth);
  st->cgsDepth -= n;
}
// Takes back the n entries above the top that a drop left in place.
inline void cgsRestore(CodeGenState* st, int32_t n) {
  JIT_ASSERT(n >= 0 && st->cgsDepth + n <= st->context->method->maxStack);
  st->cgsDepth += n;
}
// A block's entry state: depth entries, each in its home slot.
inline void cgsSetHomes(CodeGenState* st, int32_t depth) {
  JIT_ASSERT(depth >= 0 && depth <= st->context->method->maxStack);
  st->cgsDepth = depth;
  for (int32_t j = 0; j < depth; j++) st->cgs[j] = homeSlot(st, j);
}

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

// ---- registers (regs.cpp): handing out general registers one bytecode at a time, spilling cgs
// entries to their home slots when none is free, and the cache of registers that still hold the
// value of a local variable
enum : uint32_t {
  RegAllocatable = RegEax | RegEcx | RegEdx | RegEbx | RegEsi,  // 0x4F
  RegByteForms = RegEax | RegEcx | RegEdx | RegEbx,             // registers with 8-bit forms
  RegAny = 0xFF,
};

// What a register cache entry says about its register.
enum RegCacheState : uint32_t { RegCacheEmpty = 0, RegCacheLocal = 1 };

// One register of acceptable, from preferred when possible; spills when none is free.
RegMask j86GetReg(CodeGenState* st, uint32_t acceptable, uint32_t preferred);
// The same, for a register that will receive the value of entry itself, which spilling leaves alone.
RegMask j86GetRegFor(CodeGenState* st, uint32_t acceptable, uint32_t preferred, Opnd* entry);
// The allocatable registers neither locked nor used by any cgs entry.
uint32_t j86Available(CodeGenState* st);
// The allocatable registers an operand uses.
uint32_t j86Mentions(CodeGenState* st, const Opnd* o);
// Frees one register of candidates by spilling the entries that use it, and answers it.
RegMask regJam(CodeGenState* st, uint32_t candidates);
// Whether a orders before b; equal operands end up next to each other.
bool opndLt(const Opnd* a, const Opnd* b);

// ---- the register cache of local variables
void regForgetAll(CodeGenState* st);
void regForget(CodeGenState* st, RegMask reg);
// The register that holds local key, or 0.
RegMask regCachedLocal(CodeGenState* st, uint32_t key);
// Records that reg (or no register, for 0) now stands for local key, as of the current offset.
void regCacheLocal(CodeGenState* st, RegMask reg, uint32_t key);

// Pins registers until the end of the scope: the allocator hands none of them out and spills none
// of their uses. The pin restores the set pinned before it when it ends.
class RegPin {
 public:
  RegPin(CodeGenState* st, uint32_t regs) : st_(st), before_(st->locked) { st->locked |= regs; }
  ~RegPin() { st_->locked = before_; }
  RegPin(const RegPin&) = delete;
  RegPin& operator=(const RegPin&) = delete;
  // More registers under the same pin.
  void add(uint32_t regs) { st_->locked |= regs; }

 private:
  CodeGenState* st_;
  uint32_t before_;
};

// Pins registers until the code of the current instruction is complete: the walk clears these pins
// as each instruction starts. Unpin releases some of them earlier.
inline void j86PinForInstruction(CodeGenState* st, uint32_t regs) { st->locked |= regs; }
inline void j86Unpin(CodeGenState* st, uint32_t regs) { st->locked &= ~regs; }
inline void j86ClearPins(CodeGenState* st) { st->locked = 0; }

// One register of acceptable, from preferred when possible, while the registers of kept stay
// pinned: neither handed out nor spilled.
inline RegMask j86GetRegBesides(CodeGenState* st, uint32_t kept, uint32_t acceptable, uint32_t preferred) {
  RegPin pin(st, kept);
  return j86GetReg(st, acceptable, preferred);
}

// ---- the x87 stack model (x87.cpp). A float on the x87 stack is one OpndStFloat entry, a double
// two OpndStDouble entries; their st(i) positions follow from the cgs order (the topmost x87-held
// entry is st(0)), and fpHeight counts the values.
enum { X87Depth = 8 };

// A value more, or one less, on the modelled x87 stack.
inline void x87Push(CodeGenState* st) {
  JIT_ASSERT(st->fpHeight < X87Depth);
  st->fpHeight++;
}
inline void x87Pop(CodeGenState* st) {
  JIT_ASSERT(st->fpHeight > 0);
  st->fpHeight--;
}
// The x87 stack as a block starts, or as a return leaves it: empty.
inline void x87Reset(CodeGenState* st) { st->fpHeight = 0; }

// Pops the top float (one entry) or double (two entries) as a memory operand.
Opnd j86PopFloat(CodeGenState* st);
Opnd j86PopDouble(CodeGenState* st);
// Loads a memory operand onto the x87 stack with loadOp and pushes it as st(0): one entry, two for
// a double. An x87 value goes to its home first when all eight registers are in use.
void j86LoadX87(CodeGenState* st, uint8_t loadOp, const Opnd* m, bool isDouble, const char* comment);
// Pushes a float or double that an instruction or a call has left in st(0).
void j86PushX87Result(CodeGenState* st, bool isDouble);
// Frees one x87 register when all eight hold values.
void j86SpillFpStack(CodeGenState* st);
// Frees x87 registers until n are free, the deepest values going to their homes.
void j86FreeX87Registers(CodeGenState* st, int n);
// The st(i) index of the x87-held value at a cgs position.
int j86StIndex(CodeGenState* st, int32_t position);
// Frees every modelled x87 value.
void j86DiscardFpStack(CodeGenState* st);
// Frees the value in st(0), which no entry names any more.
void j86DiscardFpTop(CodeGenState* st);

// ---- operand materialisation (materialise.cpp): the steps that move a cgs entry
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

// ---- calls out of compiled code (callout.cpp): every call follows these steps
// A call of the method's exitSetup subroutine, appended (after null) or inserted after an
// instruction; answers the inserted instruction, or null. The host's current frame then names the
// method, as it must while the host runs on its behalf.
X86Instr* j86CallExitSetup(CodeGenState* st, X86Instr* after);
// Pushes the top n entries as arguments, last first, pops them, and writes everything else that
// lives in a register or on the x87 stack to its home.
void j86PushArgs(CodeGenState* st, int32_t n);
// Pushes one word as an argument; the thread, edi.
void j86PushWord(CodeGenState* st, const Opnd* o, const char* comment);
void j86PushThread(CodeGenState* st, const char* comment);
// Pushes the entries of a call's result as the signature's return type leaves it.
void j86PushResult(const char* signature, CodeGenState* st);
// The result a support routine leaves in eax, pushed.
void j86PushEaxResult(CodeGenState* st);
// The result in eax, or edx:eax for a long, pushed.
void j86PushIntegerResult(CodeGenState* st, bool isLong);
// A call of a routine at its fixed address.
void j86CallSupport(CodeGenState* st, const void* routine, const char* comment);
// The removal of the argument bytes of a call (nothing for 0).
void j86PopArgBytes(CodeGenState* st, int32_t bytes, const char* comment);
// The in-line throw of exception number n (with the index operand, or null), on the failing side
// of a check; the model is left as it was for the code after the caller's tag.
void j86ThrowInternal(CompileContext* cx, int n, const Opnd* index);

// ---- the prologue and epilogue (prologue.cpp)
void j86EmitPrologueEpilogue(CompileContext* cx);
char j86ReturnTypeChar(const char* signature);

// ---- the bytecode walk (pass2.cpp, lookahead.cpp)
// The x86 implementation of code generation: generates and assembles the method; the machine code
// and CodeInfo are then in its record.
void j86Pass2(CompileContext* cx);
// The instruction list of the whole method, prologue and epilogue included, in as; st is the
// generator's state meanwhile.
void j86GenerateCode(CompileContext* cx, CodeGenState* st, X86Assembler* as);
// The tag of a branch target: reserved for an offset ahead, found or inserted for one behind.
int32_t j86TagForOffset(CodeGenState* st, uint32_t target);
// Prints the code-generation stack and fpHeight, after the prefix.
void j86PrintCgs(CodeGenState* st, const char* prefix);
// Looking ahead over and consuming bytecode. wide is the wide flag of the current instruction.
// The offset of the n-th instruction after the current one when it lies in the same block and is
// reachable (the first may start a new block), else 0.
uint32_t j86PeekBytecode(int n, CodeGenState* st, int wide);
// Moves curPc and nextPc past the current instruction and the n - 1 after it, which a lowering
// has generated code for together with it.
void j86SkipBytecodes(int n, CodeGenState* st, int wide);
