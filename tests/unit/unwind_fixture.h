// Hand-assembled compiled methods for the tests of exceptions in compiled code: a byte builder
// with labels, methods installed in the code map with their frames and exception tables, fake
// exception classes that the fake host's errors instantiate, and a thread set up as the host sets
// up every thread that runs compiled code. Include it from one source file per test binary.
#pragma once
#include <map>
#include <memory>

#include "JITSupport.h"
#include "runtime_fixture.h"
#include "unwind.h"

namespace unwind_test {
using namespace runtime_test;

// ---- x86 bytes with labels; jumps and calls are resolved when the code is placed
struct Code {
  std::vector<uint8_t> bytes;
  std::map<std::string, int> labels;
  std::vector<std::pair<int, std::string>> labelFixups;  // rel32 at offset, to a label
  std::vector<std::pair<int, uintptr_t>> callFixups;      // rel32 at offset, to an address

  int here() const { return (int)bytes.size(); }
  Code& op(std::initializer_list<uint8_t> b) {
    bytes.insert(bytes.end(), b);
    return *this;
  }
  Code& imm32(uint32_t v) {
    for (int i = 0; i < 4; i++) bytes.push_back((uint8_t)(v >> (8 * i)));
    return *this;
  }
  Code& label(const std::string& name) {
    labels[name] = here();
    return *this;
  }
  Code& jmp(const std::string& name) {
    op({0xE9});
    labelFixups.push_back({here(), name});
    return imm32(0);
  }
  Code& call(const void* target) {
    op({0xE8});
    callFixups.push_back({here(), (uintptr_t)target});
    return imm32(0);
  }

  // The compiled prologue: the stack probe, then the ebp frame.
  Code& prologue(uint32_t frameSize) {
    op({0x89, 0x84, 0x24}).imm32(0 - (frameSize + 1792));  // movl %eax, -(size + 1792)(%esp)
    op({0x55, 0x89, 0xE5});                                 // pushl %ebp; movl %esp, %ebp
    return op({0x81, 0xEC}).imm32(frameSize);               // subl $size, %esp
  }
  // Locks the first incoming word as a synchronized method does, keeping it in the monitor slot.
  Code& lockMonitor() {
    op({0x8B, 0x45, 0x08, 0x89, 0x45, 0xF4, 0x50});  // movl 8(%ebp), %eax; movl %eax, -12(%ebp); push
    movEax((uint32_t)(uintptr_t)hostMonitorEnter);
    return op({0xFF, 0xD0, 0x83, 0xC4, 0x04});        // call *%eax; addl $4, %esp
  }
  Code& unlockMonitor() {
    op({0x57, 0xFF, 0x75, 0xF4});                     // pushl %edi; pushl -12(%ebp)
    call((const void*)JITSupport_monitorexit);
    return op({0x83, 0xC4, 0x08});
  }
  Code& epilogue() { return op({0xC9, 0xC3}); }       // leave; ret
  Code& movEax(uint32_t v) { return op({0xB8}).imm32(v); }
  Code& push(uint32_t v) { return op({0x68}).imm32(v); }
  Code& popArgs(uint8_t words) { return op({0x83, 0xC4, (uint8_t)(4 * words)}); }
  Code& loadEbp(int32_t disp) { return op({0x8B, 0x85}).imm32((uint32_t)disp); }  // movl d(%ebp), %eax
  Code& nullLoad() { return op({0x31, 0xC0, 0x8B, 0x40, 0x04}); }  // xorl %eax, %eax; movl 4(%eax), %eax
};

// One entry of a compiled exception table, by labels.
struct Range {
  std::string start, end, handler;
  uint16_t catchType;
};

struct MethodShape {
  const char* name;
  uint16_t access;      // AccStatic and AccSynchronized matter
  uint16_t argWords;
  uint16_t maxStack;
  uint16_t localWords;
  uint32_t frameSize() const { return 12 + 4 * maxStack + 4 * (localWords - argWords); }
  int32_t stackEntry0() const { return -12 - 4 * maxStack; }
};

// Fake exception classes: a small hierarchy under java/lang/Throwable, made on demand by name.
struct FakeExceptionClass {
  ObjectHandle handle{};
  ClassBlock block{};
  alignas(32) MethodTable table{};  // an object's method table has its low 5 bits clear
  std::string name;
};

struct Exceptions {
  std::map<std::string, std::unique_ptr<FakeExceptionClass>> classes;
  std::vector<std::unique_ptr<ObjectHandle>> objects;
  void* loader = nullptr;

  static const char* parentOf(const std::string& name) {
    static const std::map<std::string, const char*> parents = {
        {"java/lang/Throwable", nullptr},
        {"java/lang/Exception", "java/lang/Throwable"},
        {"java/lang/Error", "java/lang/Throwable"},
        {"java/lang/RuntimeException", "java/lang/Exception"},
        {"java/lang/StackOverflowError", "java/lang/Error"},
        {"java/lang/OutOfMemoryError", "java/lang/Error"},
        {"java/lang/IncompatibleClassChangeError", "java/lang/Error"},
        {"java/lang/AbstractMethodError", "java/lang/IncompatibleClassChangeError"},
        {"java/lang/ArrayIndexOutOfBoundsException", "java/lang/RuntimeException"},
    };
    auto it = parents.find(name);
    return it != parents.end() ? it->second : "java/lang/RuntimeException";
  }
  Handle classNamed(const std::string& name) {
    auto& slot = classes[name];
    if (!slot) {
      slot = std::make_unique<FakeExceptionClass>();
      slot->name = name;
      slot->block.name = slot->name.c_str();
      slot->block.classLoader = loader;
      slot->handle.body = &slot->block;
      slot->table.classHandle = &slot->handle;
      const char* parent = parentOf(name);
      slot->block.superclass = parent ? classNamed(parent) : nullptr;
    }
    return &slot->handle;
  }
  Handle instance(const std::string& name) {
    objects.push_back(std::make_unique<ObjectHandle>());
    ObjectHandle* obj = objects.back().get();
    classNamed(name);
    obj->methods = (uintptr_t)&classes[name]->table;
    return obj;
  }
};
inline Exceptions* exceptions;

// Records the error and makes an instance of its class the thread's pending exception.
inline void signalErrorWithObject(ThreadEnv* env, const char* cls, const char* message) {
  rec.events.push_back(std::string("error ") + cls + (message ? std::string(" ") + message : ""));
  if (!env) env = fakeCurrentEnv();
  env->exception = exceptions->instance(cls);
  env->exceptionKind = 1;
}

// Catch types by constant-pool index, read by the fake hostClassRefName.
inline std::map<int, std::string> catchNames;
inline const char* fakeClassRefName(uint32_t*, int index) { return catchNames[index].c_str(); }

class CompiledCodeTest : public testing::Test {
 protected:
  FakeThread thread;
  FakeClass cls{"p/C"};
  Exceptions faults;
  uint32_t constantPool[16] = {};
  std::vector<void*> owned;

  void SetUp() override {
    static bool handlersInstalled;
    installFakeHost();
    exceptions = &faults;
    currentThread = &thread;
    hostSignalError = signalErrorWithObject;
    hostClassRefName = fakeClassRefName;
    cls.block.constantPool = constantPool;
    catchNames.clear();
    cjvm::jitAttachThread();
    if (!handlersInstalled) JITInstallFaultHandlers();
    handlersInstalled = true;
  }
  void TearDown() override {
    for (void* p : owned) cjvm::hostFree(p);
  }

  // Places the code, fills the method's record, its CodeInfo and exception table, and enters it in
  // the code map as a compiled method. extraBytes reserves room behind the code (patch blocks).
  MethodBlock* install(const MethodShape& s, const Code& c, const std::vector<Range>& ranges = {},
                       uint32_t extraBytes = 0, const char* signature = "()I") {
    MethodBlock* mb = cls.add(s.name, signature, s.access, s.argWords);
    mb->maxStack = s.maxStack;
    mb->localWords = s.localWords;
    uint32_t length = (uint32_t)c.bytes.size();
    uint8_t* code = (uint8_t*)cjvm::hostMalloc(length + extraBytes + 8);
    memcpy(code, c.bytes.data(), length);
    for (auto& [at, name] : c.labelFixups) {
      int32_t rel = c.labels.at(name) - (at + 4);
      memcpy(code + at, &rel, 4);
    }
    for (auto& [at, target] : c.callFixups) {
      int32_t rel = (int32_t)(target - (uintptr_t)(code + at + 4));
      memcpy(code + at, &rel, 4);
    }
    CodeInfo* info = (CodeInfo*)cjvm::hostMalloc(sizeof(CodeInfo));
    info->codeLength = length;
    info->extent = length + extraBytes;
    info->exceptionCount = (uint32_t)ranges.size();
    if (!ranges.empty()) {
      info->exceptionTable = (ExceptionEntry*)cjvm::hostMalloc(sizeof(ExceptionEntry) * ranges.size());
      owned.push_back(info->exceptionTable);
      for (size_t i = 0; i < ranges.size(); i++) {
        ExceptionEntry& e = info->exceptionTable[i];
        e.start = c.labels.at(ranges[i].start);
        e.end = c.labels.at(ranges[i].end);
        e.handler = c.labels.at(ranges[i].handler);
        e.catchType = ranges[i].catchType;
      }
    }
    owned.push_back(code);
    owned.push_back(info);
    mb->codeInfo = info;
    mb->compiledCode = code;
    mb->access |= AccCompiled;
    mb->compiledFlags = CompiledFrameSizesValid | CompiledDone;
    EXPECT_TRUE(JITPCMapInsert(code, info->extent, mb));
    return mb;
  }

  // Runs a static compiled method through the invoker and reads back up to two result words;
  // false when it ended with an exception.
  bool run(MethodBlock* mb, uint32_t* result) {
    thread.base->optop = thread.base->ostack;
    int ok = JITInvokeCompiledMethod(&cls.handle, mb, 0, &thread.env);
    EXPECT_EQ(thread.env.currentFrame, thread.base) << "the invoker leaves the caller's frame current";
    result[0] = thread.base->ostack[0];
    result[1] = thread.base->ostack[1];
    return ok == 1;
  }
  Handle pendingException() { return thread.env.exceptionKind ? thread.env.exception : nullptr; }
  const char* classNameOf(uint32_t handle) {
    return JITClassOf(JITObjectClass((Handle)(uintptr_t)handle))->name;
  }
};

}  // namespace unwind_test
