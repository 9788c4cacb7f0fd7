// Signatures of constant-pool references and careful resolution: resolving an entry at compile time
// only when everything it needs is already loaded, linked and accessible, so that compiling never
// loads a class or runs Java code. Entries that cannot be resolved now are remembered per
// compilation in the context's cpFailed bytes and left to patch blocks at run time.
#pragma once
#include "JIT.h"

// The constant tag of entry index (resolved bit masked off), and whether it is resolved.
inline int JITConstantTag(const uint32_t* cp, int index) {
  return ((const uint8_t*)(uintptr_t)cp[0])[index] & ConstTagMask;
}
// Acquire: the host stores an entry's resolved word before it sets the bit.
inline bool JITConstantResolved(const uint32_t* cp, int index) {
  return (__atomic_load_n(&((const uint8_t*)(uintptr_t)cp[0])[index], __ATOMIC_ACQUIRE) & ConstResolved) != 0;
}

// Argument words of a method signature, receiver not included. Fails the compilation with
// "Unknown signature component\n" on a character that starts no argument type.
int JITArgWords(CompileContext* cx, const char* signature);

// The signature and the name text of a field or method reference entry of the compiled class,
// resolved or not.
const char* JITRefSignature(CompileContext* cx, int index);
const char* JITRefName(CompileContext* cx, int index);
// The signature of an invokedynamic call site of the compiled class, linked or not.
const char* JITCallSiteSignature(CompileContext* cx, int index);
// The signature text of a name-and-type entry of the compiled class.
const char* JITNameTypeSignature(CompileContext* cx, int index);

// 1 when entry index of the compiled class's pool is resolved (now or before), 0 when it must be
// resolved at run time; uses and updates cpFailed.
int resolveCarefully(CompileContext* cx, int index);
// The same for another class's pool, without the failure memory.
int JITResolveCarefullyIn(CompileContext* cx, Handle cls, int index);
// The shared body; failed is null when no failure memory is kept.
int resolveCarefullyCommon(CompileContext* cx, Handle cls, uint8_t* failed, int index);

// 1 and the resolved entry word in *out when careful resolution succeeds, else 0 and null.
int JITResolvedEntry(void** out, CompileContext* cx, int index);
int JITResolvedEntryOf(void** out, CompileContext* cx, Handle cls, int index);

// 1 when a special call from cls to m follows invokespecial's superclass rule.
int JITUsesSuperRule(Handle cls, MethodBlock* m);
