// Patch blocks: the 24-byte record that lets an instruction with a not-yet-known 32-bit field
// resolve itself at its first execution, and the kinds of field it can supply.
#pragma once
#include <cstddef>
#include <cstdint>

struct CompileContext;
struct ThreadEnv;

enum PatchKind : uint8_t {
  PatchClassBlock,
  PatchClassBlockNoCheck,
  PatchGetFieldOffset,
  PatchPutFieldOffset,
  PatchGetFieldOffset2,
  PatchPutFieldOffset2,
  PatchGetFieldAddress,
  PatchPutFieldAddress,
  PatchGetFieldAddress2,
  PatchPutFieldAddress2,
  PatchStaticMethodBlock,
  PatchSpecialMethodBlock,
  PatchVirtualMethodTableOffset,
  PatchCallSiteMethodBlock,   // the method an invokedynamic call site calls, once it is linked
  PatchTagAddress,    // resolved by the assembler: the address of a tag
  PatchCallAddress,   // resolved by the assembler: a call to a tag
  PatchDone,
  PatchKindCount
};

extern const char* const patchKindNames[PatchKindCount];
// The constant-pool entry types the resolver may accept for each kind (1 << constant tag).
extern const uint32_t patchKindMask[PatchKindCount];

inline bool j86IsAssemblyTimePatch(uint8_t kind) {
  return kind == PatchTagAddress || kind == PatchCallAddress;
}

// Machine code as much as a record: a copy behind the method's code is executed.
struct PatchBlock {
  uint8_t call[5];      // E8 rel32: call j86DoPatch
  uint8_t underJmp[5];  // the instruction's first five bytes, displaced by the jump into the block
  uint8_t kind;         // PatchKind
  uint8_t lp1;          // offset just past the 32-bit field to rewrite, from the instruction's start
  uint8_t* jmpAdr;      // the patched instruction
  uint32_t* cp;         // constant pool of the compiled method's class
  uint32_t ndx;         // constant-pool index; a tag number for the assembly-time kinds
};
static_assert(offsetof(PatchBlock, call) == 0, "call");
static_assert(offsetof(PatchBlock, underJmp) == 5, "underJmp");
static_assert(offsetof(PatchBlock, kind) == 10, "kind");
static_assert(offsetof(PatchBlock, lp1) == 11, "lp1");
static_assert(offsetof(PatchBlock, jmpAdr) == 12, "jmpAdr");
static_assert(offsetof(PatchBlock, cp) == 16, "cp");
static_assert(offsetof(PatchBlock, ndx) == 20, "ndx");
static_assert(sizeof(PatchBlock) == 24, "patch blocks are 24 bytes in the code area");
enum { PatchBlockSize = 24, PatchJumpLength = 5 };

// The run-time trampoline that a patch block's call reaches (patch_md.S).
extern "C" void j86DoPatch();

// Writes "call target" (E8 rel32) as if placed at address at.
void j86WriteRel32Call(uint8_t* bytes, const uint8_t* at, const void* target);

// Creates a block and parks it in the assembler's pendingPatch for the next operand built.
void j86NewPatchBlock(CompileContext* cx, uint8_t kind, uint32_t index);
// Emits a "nopl" whose displacement a patch block of kind fills in for the reference at index,
// which so resolves, with the checks of its use, before the instruction uses its object: a
// linkage error comes before a NullPointerException. The use keeps a patch block of its own.
void j86ResolveFirst(CompileContext* cx, uint8_t kind, uint32_t index);

// ---- at run time (patch.cpp, patch_md.S)
// The four bytes a patched instruction starts with while it is being rewritten: a short jump to
// itself, then one back to the first byte. A thread arriving meanwhile waits in the first jump and
// is never anywhere but at the instruction's first byte, so when the finished first four bytes are
// exchanged in it runs the whole finished instruction.
enum : uint32_t { PatchBusyPattern = 0xFCEBFEEB };  // EB FE EB FC in memory order

// Resolves the block's reference, checks it and rewrites the patched instruction, leaving its first
// four bytes busy and the finished ones in underJmp for the trampoline to exchange in. 0 when the
// patch is applied (now or before), or when the instruction stays unpatched because the class of
// the static member it uses is still being initialised by this thread: then *outOfLine is set to
// a copy of the finished instruction, followed by a jump back behind it, for the trampoline to
// return into. Otherwise the thread, with the Java error pending and the instruction untouched.
extern "C" ThreadEnv* j86NearlyFinishPatch(PatchBlock* pb, const uint8_t** outOfLine);
// Stores word into the four bytes at at with one atomic exchange; returns what they held.
extern "C" uint32_t j86ExchangeCodeWord(uint8_t* at, uint32_t word);
// The trampoline's way out after a failed patch: hands the pending exception to the handler search.
extern "C" [[noreturn]] void j86RaisePatchError(ThreadEnv* env);
