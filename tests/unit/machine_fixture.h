// A compilation set up far enough for the machine layer: a method of a class with a constant pool,
// a workspace, an assembler with an empty instruction list, a CodeGenState, and host memory from an mmap'd
// read-write-execute arena whose next block can be placed at an address ending in 0 or 8.
#pragma once
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdio>
#include <set>
#include <string>

#include "JIT.h"
#include "codegen.h"
#include "dumps.h"
#include "j86emit.h"
#include "patch.h"

namespace machine_test {

// Host memory for code: 8-byte-aligned blocks from one executable arena, never reused.
struct Arena {
  uint8_t* base = nullptr;
  uint32_t used = 0;
  int nextPlacement = -1;  // -1 any; else the next block's address modulo 16 (0 or 8)
  std::set<void*> live;
  std::set<void*> freed;
  static constexpr uint32_t Size = 4 << 20;
};
inline Arena arena;

inline void* arenaMalloc(uint32_t n) {
  uint32_t at = (arena.used + 7) & ~7u;
  if (arena.nextPlacement >= 0 && (at % 16) != (uint32_t)arena.nextPlacement) at += 8;
  arena.nextPlacement = -1;
  if (at + n > Arena::Size) return nullptr;
  arena.used = at + n;
  arena.live.insert(arena.base + at);
  return arena.base + at;
}

inline void arenaFree(void* p) {
  arena.live.erase(p);
  arena.freed.insert(p);
}

class MachineTest : public testing::Test {
 protected:
  uint32_t constantPool[4] = {};
  ClassBlock classBlock{};
  ObjectHandle classHandle{};
  MethodBlock method{};
  CompileContext cx{};
  CodeGenState st{};
  X86Assembler as{};
  uintptr_t tagAtOffset[64] = {};

  void SetUp() override {
    if (!arena.base) {
      arena.base = (uint8_t*)mmap(nullptr, Arena::Size, PROT_READ | PROT_WRITE | PROT_EXEC,
                                  MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      ASSERT_NE(arena.base, MAP_FAILED);
    }
    arena.used = 0;
    arena.live.clear();
    arena.freed.clear();
    hostMalloc = arenaMalloc;
    hostFree = arenaFree;
    JITDumpList = nullptr;
    classBlock.name = "p/C";
    classBlock.constantPool = constantPool;
    classHandle.body = &classBlock;
    method.classHandle = &classHandle;
    method.name = "m";
    method.signature = "()V";
    method.maxStack = 2;
    method.localWords = 3;
    method.codeLength = 64;
    cx.method = &method;
    cx.codeGen = &st;
    cx.assembler = &as;
    JITWorkspaceInit(&cx);
    st.context = &cx;
    as.context = &cx;
    st.codeLength = method.codeLength;
    st.tagAtOffset = tagAtOffset;
    as.bytecodeMarks = tagAtOffset;
    as.bytecodeLength = method.codeLength;
    j86StartCode(&cx);
  }
  void TearDown() override {
    JITDumpList = nullptr;
    JITWorkspaceRelease(&cx);
  }

  X86Instr* emit(uint8_t op, const Opnd& a, const Opnd& b, const char* comment = nullptr) {
    return j86Emit(&cx, op, &a, &b, comment);
  }
  X86Instr* emit(uint8_t op, const Opnd& a, const char* comment = nullptr) {
    return j86Emit(&cx, op, &a, nullptr, comment);
  }
  X86Instr* emit(uint8_t op) { return j86Emit(&cx, op, nullptr, nullptr, nullptr); }
  int32_t newTag() { return j86NewTag(&cx); }
  X86Instr* tag(int32_t n) { return emit(OpTag, j86TagOpnd(n)); }
  Opnd reg(RegMask r) { return j86RegOpnd(r); }
  Opnd imm(int32_t v) { return j86ConstOpnd(&st, v); }
  Opnd based(RegMask r, int32_t d) { return j86BasedOpnd(&st, r, d); }
  // An operand that takes a new patch block of the given kind.
  Opnd patched(uint8_t kind, uint32_t index, Opnd (*build)(CodeGenState*, int32_t), int32_t v) {
    j86NewPatchBlock(&st, kind, index);
    return build(&st, v);
  }
};

// What a function prints on the error stream.
template <typename F>
std::string stderrOf(F f) {
  fflush(stderr);
  testing::internal::CaptureStderr();
  f();
  fflush(stderr);
  return testing::internal::GetCapturedStderr();
}

inline std::string hexBytes(const uint8_t* p, int n) {
  std::string s;
  char buf[4];
  for (int i = 0; i < n; i++) {
    snprintf(buf, sizeof buf, i ? " %02X" : "%02X", p[i]);
    s += buf;
  }
  return s;
}

}  // namespace machine_test
