// Pass 2 over hand-made bytecode: a method of the fake host's class compiled by pass 1 and pass 2
// into executable memory, the listing of its instructions, and a call of the code the way compiled
// code is called (edi the thread, argument words pushed last first, 53-bit x87 precision).
#pragma once
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "JITPass1.h"
#include "analysis_fixture.h"
#include "codegen.h"
#include "dumps.h"
#include "lower.h"

namespace pass2_test {

using fake::bytes;
using fake::u16;
using fake::u32;
typedef std::vector<uint8_t> Code;

enum { ArenaSize = 8 << 20 };

// Executable host memory, reset for every test.
struct ExecArena {
  uint8_t* base = nullptr;
  uint32_t used = 0;
};
inline ExecArena execArena;

inline void* execMalloc(uint32_t n) {
  uint32_t at = (execArena.used + 7) & ~7u;
  if (at + n > ArenaSize) return nullptr;
  execArena.used = at + n;
  return execArena.base + at;
}
inline void execFree(void*) {}

// The thread a compiled method runs on: its environment and current host frame.
struct FakeThread {
  ThreadEnv env = {};
  JavaFrame frame = {};
  FakeThread() { env.currentFrame = &frame; }
};

// The 64-bit eax:edx result of calling code with the words, words[0] nearest the return address.
inline uint64_t callWords(void* code, ThreadEnv* env, std::vector<uint32_t> words, double* x87 = nullptr) {
  uint32_t lo, hi = (uint32_t)(uintptr_t)code, n = (uint32_t)words.size();
  const uint32_t* w = words.data();
  uint16_t saved, precise = 0x027F;  // 53-bit mantissa, round to nearest, all exceptions masked
  double result = 0;
  asm volatile("fnstcw %0\n\tfldcw %1" : "=m"(saved) : "m"(precise));
  asm volatile(
      "pushl %%ebx\n\t"
      "pushl %%esi\n\t"
      "pushl %%ebp\n\t"
      "movl %%esp, %%ebp\n\t"
      "1: testl %%ecx, %%ecx\n\t"
      "jz 2f\n\t"
      "decl %%ecx\n\t"
      "pushl (%%esi,%%ecx,4)\n\t"
      "jmp 1b\n\t"
      "2: call *%%edx\n\t"
      "movl %%ebp, %%esp\n\t"
      "popl %%ebp\n\t"
      "popl %%esi\n\t"
      "popl %%ebx\n\t"
      : "=a"(lo), "+d"(hi), "+c"(n), "+S"(w)
      : "D"(env)
      : "memory", "cc");
  if (x87) {
    asm volatile("fstpl %0" : "=m"(result));
    *x87 = result;
  }
  asm volatile("fldcw %0" : : "m"(saved));
  return (uint64_t)hi << 32 | lo;
}

// The instructions of a list as text: "op a, b (comment)", tags as "tagN: (comment)".
inline std::vector<std::string> listing(const X86Assembler* as) {
  std::vector<std::string> out;
  for (const X86Instr* i = as->instrHead; i; i = i->next) {
    std::string line;
    if (i->op == OpTag) {
      line = std::string(j86OpndImage(&i->a)) + ":";
    } else {
      line = x86OpNames[i->op];
      if (i->a.kind) line += std::string(" ") + j86OpndImage(&i->a);
      if (i->b.kind) line += std::string(", ") + j86OpndImage(&i->b);
    }
    if (i->comment && *i->comment) line += std::string(" (") + i->comment + ")";
    out.push_back(line);
  }
  return out;
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

inline uint32_t bitsOf(float f) {
  uint32_t u;
  memcpy(&u, &f, 4);
  return u;
}
inline uint64_t bitsOf(double d) {
  uint64_t u;
  memcpy(&u, &d, 8);
  return u;
}

struct Pass2Test : testing::Test {
  fake::HostScope scope;
  fake::Method m;
  FakeThread thread;
  CodeGenState st = {};
  X86Assembler as = {};
  CompileContext* cx = nullptr;

  void SetUp() override {
    if (!execArena.base) {
      execArena.base = (uint8_t*)mmap(nullptr, ArenaSize, PROT_READ | PROT_WRITE | PROT_EXEC,
                                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      ASSERT_NE(execArena.base, MAP_FAILED);
    }
    execArena.used = 0;
    hostMalloc = execMalloc;
    hostFree = execFree;
    JITDumpList = nullptr;
    JITTrailFlag = 0;
    JITStatsFlag = 0;
  }
  void TearDown() override { JITDumpList = nullptr; }

  // A static method of the given signature, argument words and locals.
  void staticMethod(const char* signature, int argWords, int locals, int maxStack) {
    m.mb.access = AccStatic;
    m.mb.signature = signature;
    m.mb.argWords = (uint16_t)argWords;
    m.mb.localWords = (uint16_t)locals;
    m.mb.maxStack = (uint16_t)maxStack;
  }

  // Pass 1 and the generation of the instruction list: "" or the first line of the failure.
  std::string generate(Code code) {
    m.code = std::move(code);
    cx = m.context();
    return fake::failureOf(cx, [&] {
      JITPass1(cx);
      j86GenerateCode(cx, &st, &as);
    });
  }
  // Both passes and assembly: the code, or null with the failure in *failure.
  void* compile(Code code, std::string* failure = nullptr) {
    m.code = std::move(code);
    cx = m.context();
    std::string f = fake::failureOf(cx, [&] {
      JITPass1(cx);
      j86Pass2(cx);
    });
    if (failure) *failure = f;
    else EXPECT_EQ(f, "");
    if (!f.empty()) return nullptr;
    return ((CodeInfo*)m.mb.codeInfo)->code;
  }
  // Calls a static method's code with its argument words (the class handle goes first).
  uint64_t call(void* code, std::vector<uint32_t> args, double* x87 = nullptr) {
    args.insert(args.begin(), (uint32_t)(uintptr_t)m.cls.self());
    return callWords(code, &thread.env, args, x87);
  }
  std::string text() const { return joined(listing(&as)); }
};

}  // namespace pass2_test
