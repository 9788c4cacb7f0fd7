// Register allocation for pass 2: handing out general registers one bytecode at a time, spilling
// code-generation stack entries to their home slots when none is free, and the cache of registers
// that still hold the value of a local variable.
#pragma once
#include <cstdint>

#include "pass2.h"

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
