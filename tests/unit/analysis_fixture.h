// A fake host for the bytecode-analysis tests: classes with hand-made constant pools, a loaded-class
// table, a resolver and access check that the tests steer, and a compile context over a method of
// hand-made bytecode with its failure exit caught.
#pragma once
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "JIT.h"
#include "JITopcodes.h"

namespace fake {

enum { PoolSize = 64 };

// A class with its constant pool. Entries are added in order from index 1.
struct Class {
  ClassBlock block = {};
  ObjectHandle handle = {};
  uint8_t tags[PoolSize] = {};
  uint32_t words[PoolSize] = {};
  int count = 1;

  explicit Class(const char* name, void* loader = nullptr) {
    block.name = name;
    block.classLoader = loader;
    block.status = ClassStatusInitialized;
    block.constantPool = words;
    words[0] = (uint32_t)(uintptr_t)tags;
    handle.body = &block;
  }
  Handle self() { return &handle; }

  int add(uint8_t tag, uint32_t word) {
    tags[count] = tag;
    words[count] = word;
    block.constantPoolCount = (uint16_t)(count + 1);
    return count++;
  }
  int utf8(const char* text) { return add(ConstUtf8, (uint32_t)(uintptr_t)text); }
  int classRef(const char* name) { return add(ConstClass, (uint32_t)utf8(name)); }
  int nameAndType(const char* name, const char* sig) {
    int n = utf8(name), s = utf8(sig);
    return add(ConstNameAndType, (uint32_t)n << 16 | (uint32_t)s);
  }
  int memberRef(uint8_t tag, int classIndex, const char* name, const char* sig) {
    int nt = nameAndType(name, sig);
    return add(tag, (uint32_t)classIndex << 16 | (uint32_t)nt);
  }
  int fieldRef(int classIndex, const char* name, const char* sig) {
    return memberRef(ConstFieldref, classIndex, name, sig);
  }
  int methodRef(int classIndex, const char* name, const char* sig) {
    return memberRef(ConstMethodref, classIndex, name, sig);
  }
  int integer(int32_t v) { return add(ConstInteger | ConstResolved, (uint32_t)v); }
  // An invokedynamic call site as the host leaves it until it is linked: the index of its name and type.
  int callSite(const char* name, const char* sig) { return add(ConstInvokeDynamic, (uint32_t)nameAndType(name, sig)); }
  bool resolved(int i) const { return (tags[i] & ConstResolved) != 0; }
  void resolve(int i, uint32_t word) {
    tags[i] |= ConstResolved;
    words[i] = word;
  }
};

// What the fake host services see and do.
struct Host {
  std::vector<Handle> loaded;
  int searches = 0;  // of the loaded classes
  bool accessAllowed = true;
  // Entries (by class handle and index) that the resolver answers, and with what word; any other
  // request fails with a pending exception.
  std::map<std::pair<Handle, int>, uint32_t> answers;
  std::vector<std::pair<int, uint32_t>> resolveCalls;  // (index, mask)
  std::set<const void*> refusedMembers;                // the linkage check refuses their uses
  std::vector<std::pair<int, const MethodBlock*>> memberChecks;  // (use, caller)
  ThreadEnv env = {};
};

inline Host* host;

inline int resolveConstant(Handle cls, int index, ThreadEnv* env, uint32_t mask) {
  host->resolveCalls.push_back({index, mask});
  auto it = host->answers.find({cls, index});
  ClassBlock* cb = (ClassBlock*)cls->body;
  uint8_t* tags = (uint8_t*)(uintptr_t)cb->constantPool[0];
  if (it == host->answers.end() || !(mask & (1u << (tags[index] & ConstTagMask)))) {
    env->exceptionKind = 1;  // the host leaves the failure as a pending exception
    return 0;
  }
  tags[index] |= ConstResolved;
  cb->constantPool[index] = it->second;
  return 1;
}
inline int checkClassAccess(Handle, Handle, int) { return host->accessAllowed; }
inline int checkMemberUse(ThreadEnv*, MethodBlock* caller, void* member, int use, int raise) {
  EXPECT_EQ(raise, 0) << "compile time raises nothing";
  host->memberChecks.push_back({use, caller});
  return !host->refusedMembers.count(member);
}
// The first loaded class of the loader and name, as the host's table answers it.
inline Handle findLoadedClass(void* loader, const char* name) {
  host->searches++;
  for (Handle c : host->loaded) {
    ClassBlock* cb = (ClassBlock*)c->body;
    if (cb->classLoader == loader && strcmp(cb->name, name) == 0) return c;
  }
  return nullptr;
}
inline const char* keyToText(void* table, unsigned key, int) { return ((const char**)table)[key]; }
inline void* fakeMalloc(uint32_t n) { return malloc(n); }
inline void fakeFree(void* p) { free(p); }

// Installs the fake services for one test.
struct HostScope {
  Host h;
  const char* names[8] = {"zero", "I", "(J)V", "Ljava/lang/String;", "D", "()J", "x", "y"};
  void* nameTable = names;
  HostScope() {
    host = &h;
    hostMalloc = fakeMalloc;
    hostFree = fakeFree;
    hostResolveConstant = resolveConstant;
    hostCheckClassAccess = checkClassAccess;
    hostFindLoadedClass = findLoadedClass;
    hostCheckMemberUse = checkMemberUse;
    hostKeyToText = keyToText;
    hostNameTable = &nameTable;
  }
  ~HostScope() { host = nullptr; }
};

// A method of hand-made bytecode in a class, and a compile context for it.
struct Method {
  Class cls{"Test"};
  MethodBlock mb = {};
  std::vector<uint8_t> code;
  std::vector<ExceptionEntry> handlers;
  CompileContext cx = {};
  std::vector<uint8_t> failed = std::vector<uint8_t>(PoolSize);

  explicit Method(std::vector<uint8_t> bytes = {}) : code(std::move(bytes)) {
    mb.classHandle = cls.self();
    mb.name = "m";
    mb.signature = "()V";
    mb.argWords = 1;
    mb.localWords = 4;
    mb.maxStack = 8;
  }
  void handler(uint32_t start, uint32_t end, uint32_t at) {
    ExceptionEntry e = {};
    e.start = start;
    e.end = end;
    e.handler = at;
    handlers.push_back(e);
  }
  // Points the method record and a fresh context at the current code and handlers.
  CompileContext* context() {
    mb.code = code.data();
    mb.codeLength = (uint32_t)code.size();
    mb.exceptionTable = handlers.empty() ? nullptr : handlers.data();
    mb.exceptionCount = (uint32_t)handlers.size();
    if (cx.wsHead) JITWorkspaceRelease(&cx);
    cx = {};
    cx.env = &host->env;
    cx.method = &mb;
    cx.classHandle = cls.self();
    cx.cpFailed = failed.data();
    JITWorkspaceInit(&cx);
    return &cx;
  }
  ~Method() {
    if (cx.wsHead) JITWorkspaceRelease(&cx);
  }
  const PcInfo& at(uint32_t pc) const { return cx.pcInfo[pc]; }
};

// Runs f inside the context's failure exit: "" when it returned, else the warning's first line.
template <typename F>
std::string failureOf(CompileContext* cx, F f) {
  testing::internal::CaptureStderr();
  if (setjmp(cx->failExit) == 0) {
    f();
    testing::internal::GetCapturedStderr();
    return "";
  }
  std::string err = testing::internal::GetCapturedStderr();
  return err.substr(0, err.find('\n') + 1);
}

// Big-endian operand bytes.
inline std::vector<uint8_t> u16(int v) { return {(uint8_t)(v >> 8), (uint8_t)v}; }
inline std::vector<uint8_t> u32(int32_t v) {
  return {(uint8_t)(v >> 24), (uint8_t)(v >> 16), (uint8_t)(v >> 8), (uint8_t)v};
}
// Concatenates byte groups: bytes({BcIload1}, u16(7), ...).
inline std::vector<uint8_t> bytes(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace fake
