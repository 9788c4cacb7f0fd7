// A fake host for the run-time tests: code memory and raw locks from the real host library, a
// thread with a Java stack chunk and a base frame, monitors and errors that are recorded, a class
// with methods; and callAsCompiled, which calls an address the way compiled code does. Include it
// from one source file per test binary.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "JIT.h"
#include "JITpcmap.h"
#include "JITruntime.h"
#include "jitlink.h"

// Calls fn with edi = env, ebp = a standard frame whose word at ebp - 4 is free, and the n words
// of args pushed last first; returns edx:eax, or st(0) through the Float entry. The whole function
// lies between callAsCompiled and callAsCompiledEnd, so that it can be entered in the code map as
// the code of a compiled caller. *ebp receives the frame base it calls with.
extern "C" uint64_t callAsCompiled(const void* fn, ThreadEnv* env, const uint32_t* args, int n, uintptr_t* ebp);
extern "C" double callAsCompiledFloat(const void* fn, ThreadEnv* env, const uint32_t* args, int n, uintptr_t* ebp);
extern "C" char callAsCompiledEnd[];

asm(R"(
        .text
        .globl callAsCompiled, callAsCompiledFloat, callAsCompiledEnd
callAsCompiled:
callAsCompiledFloat:
        pushl %ebp
        movl %esp, %ebp
        subl $8, %esp
        pushl %ebx
        pushl %esi
        pushl %edi
        movl 24(%ebp), %eax
        movl %ebp, (%eax)
        movl 12(%ebp), %edi
        movl 16(%ebp), %esi
        movl 20(%ebp), %ecx
        testl %ecx, %ecx
        jz 1f
0:      pushl -4(%esi,%ecx,4)
        decl %ecx
        jnz 0b
1:      call *8(%ebp)
        leal -20(%ebp), %esp
        popl %edi
        popl %esi
        popl %ebx
        leave
        ret
callAsCompiledEnd:
)");

namespace runtime_test {

struct Recorder {
  std::set<void*> live;
  std::vector<uint32_t> sizes;          // every allocation, in order
  std::vector<void*> blocks;
  std::vector<void*> freed;
  std::vector<std::string> events;      // monitors, the class-table lock, errors
  void clear() { *this = Recorder(); }
};
inline Recorder rec;
inline bool mallocFails;

inline void* trackedMalloc(uint32_t n) {
  if (mallocFails) return nullptr;
  void* p = cjvm::hostMalloc(n);
  rec.live.insert(p);
  rec.sizes.push_back(n);
  rec.blocks.push_back(p);
  return p;
}

inline void trackedFree(void* p) {
  EXPECT_EQ(rec.live.erase(p), 1u) << "freed a block that is not live: " << p;
  rec.freed.push_back(p);
  cjvm::hostFree(p);
}

inline std::string hex(uint32_t v) {
  char text[16];
  snprintf(text, sizeof text, "%x", v);
  return text;
}

// One thread of the fake host: a chunk of Java stack holding a base frame.
struct FakeThread {
  ThreadEnv env{};
  JavaStackChunk* chunk;
  JavaFrame* base;
  explicit FakeThread(uint32_t chunkWords = 4096) {
    chunk = (JavaStackChunk*)calloc(1, offsetof(JavaStackChunk, data) + 4 * chunkWords);
    chunk->end = chunk->data + chunkWords;
    base = (JavaFrame*)chunk->data;
    base->chunk = chunk;
    base->optop = base->ostack;
    base->vars = chunk->data;
    env.currentFrame = base;
  }
  ~FakeThread() { free(chunk); }
};
inline FakeThread* currentThread;

inline ThreadEnv* fakeCurrentEnv() { return &currentThread->env; }
inline void fakeMonitorEnter(uint32_t key) { rec.events.push_back("enter " + hex(key)); }
inline void fakeMonitorExit(uint32_t key) { rec.events.push_back("exit " + hex(key)); }
inline void fakeSignalError(ThreadEnv* env, const char* cls, const char* message) {
  rec.events.push_back(std::string("error ") + cls + (message ? std::string(" ") + message : ""));
  (env ? env : fakeCurrentEnv())->exceptionKind = 1;
}
inline int fakeInvokeInterpreted(Handle, MethodBlock*, int, ThreadEnv*) { return 1; }
inline int fakeInvokeInterpretedSync(Handle, MethodBlock*, int, ThreadEnv*) { return 1; }
inline int fakeInvokeCompiled(Handle, MethodBlock*, int, ThreadEnv*) { return 1; }
inline int fakeInvokeNative1(Handle, MethodBlock*, int, ThreadEnv*) { return 1; }
inline int fakeInvokeNative1Sync(Handle, MethodBlock*, int, ThreadEnv*) { return 1; }

// A class whose methods are added one by one (at most 16, so the records do not move).
struct FakeClass {
  ObjectHandle handle{};
  ClassBlock block{};
  std::vector<MethodBlock> methods;
  explicit FakeClass(const char* name) {
    methods.reserve(16);
    block.name = name;
    block.constantPoolCount = 4;
    handle.body = &block;
  }
  MethodBlock* add(const char* name, const char* signature, uint16_t access, uint16_t argWords) {
    EXPECT_LT(methods.size(), 16u);
    methods.push_back(MethodBlock{});
    MethodBlock* mb = &methods.back();
    mb->classHandle = &handle;
    mb->name = name;
    mb->signature = signature;
    mb->access = access;
    mb->argWords = argWords;
    block.methods = methods.data();
    block.methodCount = (uint16_t)methods.size();
    return mb;
  }
};

// The fake services in the compiler's service table, and an empty code map.
inline void installFakeHost() {
  rec.clear();
  mallocFails = false;
  hostMalloc = trackedMalloc;
  hostFree = trackedFree;
  hostCurrentEnv = fakeCurrentEnv;
  hostSignalError = fakeSignalError;
  hostMonitorEnter = fakeMonitorEnter;
  hostMonitorExit = fakeMonitorExit;
  hostSysMonitorInit = cjvm::hostSysMonitorInit;
  hostSysMonitorSize = cjvm::hostSysMonitorSize;
  hostSysMonitorEnter = cjvm::hostSysMonitorEnter;
  hostSysMonitorExit = cjvm::hostSysMonitorExit;
  hostInvokeInterpreted = fakeInvokeInterpreted;
  hostInvokeInterpretedSync = fakeInvokeInterpretedSync;
  hostInvokeCompiled = fakeInvokeCompiled;
  hostInvokeNative1 = fakeInvokeNative1;
  hostInvokeNative1Sync = fakeInvokeNative1Sync;
  JITPCMapInit();
}

inline int32_t rel32At(const uint8_t* p) {
  int32_t v;
  memcpy(&v, p, 4);
  return v;
}

// Where a pre-shim's jump goes.
inline const void* preShimTarget(const void* preShim) {
  const uint8_t* p = (const uint8_t*)preShim;
  return p + PreShimSize + rel32At(p + PreShimTargetOffset);
}

}  // namespace runtime_test
