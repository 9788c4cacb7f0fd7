// Patch-block creation at compile time, the instruction that only resolves a reference, and the
// table of patch kinds with their names and the constant-pool entry types each kind resolves.
#include <cstring>

#include "j86emit.h"
#include "patch.h"

enum : uint32_t {
  MaskClass = 1 << ConstClass,
  MaskField = 1 << ConstFieldref,
  MaskMethod = 1 << ConstMethodref,
  MaskCallSite = 1 << ConstInvokeDynamic,
};

const char* const patchKindNames[PatchKindCount] = {
    "PatchClassBlock",        "PatchClassBlockNoCheck",  "PatchGetFieldOffset",
    "PatchPutFieldOffset",    "PatchGetFieldOffset2",    "PatchPutFieldOffset2",
    "PatchGetFieldAddress",   "PatchPutFieldAddress",    "PatchGetFieldAddress2",
    "PatchPutFieldAddress2",  "PatchStaticMethodBlock",  "PatchSpecialMethodBlock",
    "PatchVirtualMethodTableOffset", "PatchCallSiteMethodBlock", "PatchTagAddress",
    "PatchCallAddress",       "PatchDone"};

const uint32_t patchKindMask[PatchKindCount] = {
    MaskClass,  MaskClass,  MaskField,  MaskField,  MaskField,    MaskField, MaskField, MaskField,
    MaskField,  MaskField,  MaskMethod, MaskMethod, MaskMethod,   MaskCallSite, 0,      0,
    0};

void j86WriteRel32Call(uint8_t* bytes, const uint8_t* at, const void* target) {
  int32_t rel = (int32_t)((uintptr_t)target - (uintptr_t)(at + PatchJumpLength));
  bytes[0] = 0xE8;
  memcpy(bytes + 1, &rel, 4);
}

void j86NewPatchBlock(CompileContext* cx, uint8_t kind, uint32_t index) {
  X86Assembler* as = cx->assembler;
  JIT_ASSERT(!as->pendingPatch);  // the previous block must have been taken by an operand
  PatchBlock* pb = (PatchBlock*)JITMustAlloc(cx, sizeof(PatchBlock));
  memset(pb, 0, sizeof *pb);
  pb->kind = kind;
  pb->ndx = index;
  if (!j86IsAssemblyTimePatch(kind)) {
    j86WriteRel32Call(pb->call, (const uint8_t*)pb, (const void*)j86DoPatch);
    pb->cp = JITClassOf(cx->method->classHandle)->constantPool;
    as->patchCount++;
  }
  as->pendingPatch = pb;
}

void j86ResolveFirst(CompileContext* cx, uint8_t kind, uint32_t index) {
  j86NewPatchBlock(cx, kind, index);
  Opnd nothing = j86AbsoluteOpnd(cx, 0);
  j86Emit(cx, OpNopl, &nothing, nullptr, "resolve first");
}
