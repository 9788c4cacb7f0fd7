// Exceptions in hand-assembled compiled code: faults that become Java exceptions and resume at a
// handler in the faulting or a calling frame or return through the invoker, the exact ends of the
// compiled exception ranges, monitors released on the way, the division of the most negative int
// by -1, stack overflow, the x87 stack at a handler, catch types, and a failed patch.
#include <pthread.h>

#include <functional>

#include "patch.h"
#include "unwind_fixture.h"

using namespace unwind_test;

namespace {

const MethodShape plain{"m", AccStatic, 0, 2, 1};
const MethodShape caller{"caller", AccStatic, 0, 2, 1};
const MethodShape synced{"synced", AccStatic | AccSynchronized, 0, 2, 1};

class Unwind : public CompiledCodeTest {
 protected:
  // A static callee whose body is body, called as the whole protected range [from, to) of a caller
  // that has one handler for catchType; the handler returns the exception, the normal path 42.
  MethodBlock* callerOf(MethodBlock* callee, const char* from, const char* to, uint16_t catchType = 0) {
    Code c;
    c.prologue(caller.frameSize())
        .label("push").push((uint32_t)(uintptr_t)&cls.handle)
        .label("call").call(callee->compiledCode)
        .label("pop").popArgs(1)
        .label("done").movEax(42).epilogue()
        .label("handler").loadEbp(caller.stackEntry0()).epilogue();
    return install(caller, c, {{from, to, "handler", catchType}});
  }
  MethodBlock* nullDereference(const MethodShape& s, std::vector<Range> ranges = {}) {
    Code c;
    c.prologue(s.frameSize());
    if (s.access & AccSynchronized) c.lockMonitor();
    c.label("xor").nullLoad().label("after").movEax(7);
    if (s.access & AccSynchronized) c.unlockMonitor();
    c.epilogue().label("handler").loadEbp(s.stackEntry0()).epilogue();
    return install(s, c, ranges);
  }
};

TEST_F(Unwind, NullDereferenceResumesAtHandlerInSameFrame) {
  uint32_t result[2];
  ASSERT_TRUE(run(nullDereference(plain, {{"xor", "after", "handler", 0}}), result));
  EXPECT_STREQ(classNameOf(result[0]), "java/lang/NullPointerException");
  EXPECT_EQ(thread.env.exceptionKind, 0) << "a handler takes the exception";
  EXPECT_EQ(thread.env.exception, nullptr) << "and nothing is left pending for the host";
  EXPECT_EQ(rec.events, std::vector<std::string>{"error java/lang/NullPointerException"});
}

TEST_F(Unwind, UncaughtFaultReturnsThroughInvokerWithExceptionPending) {
  uint32_t result[2];
  EXPECT_FALSE(run(nullDereference(plain), result));
  ASSERT_NE(pendingException(), nullptr);
  EXPECT_STREQ(JITClassOf(JITObjectClass(pendingException()))->name, "java/lang/NullPointerException");
}

// The compiled ranges end where the code of the next bytecode begins. A faulting instruction is
// in a range when its own address is; a call is when the byte before its return address is.
struct BoundaryCase {
  bool callerHandles;   // the range is the caller's, around the call; else the faulting method's
  const char* from;
  const char* to;
  bool caught;
};
const BoundaryCase boundaryCases[] = {
    {false, "xor", "after", true},     // the fault is the range's second instruction
    {false, "after", "handler", false},  // the fault is the instruction before the range
    {false, "xor", "xor", false},        // an empty range
    {true, "push", "pop", true},        // the call is the range's last instruction
    {true, "call", "pop", true},
    {true, "pop", "done", false},       // the range begins at the return address
    {true, "push", "call", false},      // the range ends at the call
};

TEST_F(Unwind, RangeEndsForFaultsAndReturnAddresses) {
  for (const BoundaryCase& b : boundaryCases) {
    SCOPED_TRACE(std::string(b.callerHandles ? "caller " : "callee ") + b.from + " .. " + b.to);
    MethodBlock* callee = b.callerHandles ? nullDereference(plain) : nullDereference(plain, {{b.from, b.to, "handler", 0}});
    MethodBlock* top = b.callerHandles ? callerOf(callee, b.from, b.to) : callee;
    uint32_t result[2];
    bool returned = run(top, result);
    EXPECT_EQ(returned, b.caught);
    if (b.caught) {
      EXPECT_STREQ(classNameOf(result[0]), "java/lang/NullPointerException");
    }
    thread.env.exceptionKind = 0;
    cls.methods.clear();
  }
}

TEST_F(Unwind, LeavingSynchronizedFrameReleasesItsMonitor) {
  MethodBlock* top = callerOf(nullDereference(synced), "push", "pop");
  uint32_t result[2];
  ASSERT_TRUE(run(top, result));
  std::string key = hex((uint32_t)(uintptr_t)&cls.handle);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter " + key, "error java/lang/NullPointerException",
                                                   "exit " + key}));
}

TEST_F(Unwind, SynchronizedFrameWithItsOwnHandlerKeepsItsMonitor) {
  uint32_t result[2];
  ASSERT_TRUE(run(nullDereference(synced, {{"xor", "after", "handler", 0}}), result));
  std::string key = hex((uint32_t)(uintptr_t)&cls.handle);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter " + key, "error java/lang/NullPointerException"}));
}

// Faults elsewhere, and signals sent rather than raised by an instruction, are left to the
// handlers before: the context stays as it was.
TEST_F(Unwind, FaultsOutsideCompiledCodeAreNotTaken) {
  MethodBlock* mb = nullDereference(plain);
  struct Case {
    const char* what;
    uintptr_t pc;
    int sig, code;
  };
  const Case cases[] = {
      {"pc in a C function", (uintptr_t)&JITSupport_new, SIGSEGV, SEGV_MAPERR},
      {"sent by kill", (uintptr_t)mb->compiledCode + 20, SIGSEGV, SI_USER},
      {"sent by the kernel", (uintptr_t)mb->compiledCode + 20, SIGFPE, SI_KERNEL},
      {"an inexact result", (uintptr_t)mb->compiledCode + 20, SIGFPE, FPE_FLTRES},
  };
  for (const Case& k : cases) {
    siginfo_t info{};
    info.si_code = k.code;
    ucontext_t uc{};
    uc.uc_mcontext.gregs[REG_EIP] = (greg_t)k.pc;
    ucontext_t before = uc;
    EXPECT_FALSE(j86DispatchFault(k.sig, &info, &uc)) << k.what;
    EXPECT_EQ(memcmp(&uc, &before, sizeof uc), 0) << k.what;
  }
  EXPECT_TRUE(rec.events.empty());
}

// A load through a null reference reads the first page; a fault anywhere else in compiled code
// is no Java exception but a fault of the compiler or of memory, which ends the process.
struct AccessCase {
  uint32_t address;
  bool nullReference;
};
const AccessCase accessCases[] = {{0, true}, {4, true}, {0xFFC, true}, {0x1000, false}, {0xFFFC, false}};

using UnwindDeath = Unwind;

TEST_F(UnwindDeath, OnlyFaultsInTheFirstPageAreNullReferences) {
  for (const AccessCase& a : accessCases) {
    SCOPED_TRACE(a.address);
    Code c;
    c.prologue(plain.frameSize()).movEax(a.address).op({0x8B, 0x00}).epilogue();  // movl (%eax), %eax
    MethodBlock* mb = install(plain, c);
    uint32_t result[2];
    if (a.nullReference) {
      EXPECT_FALSE(run(mb, result));
      EXPECT_STREQ(JITClassOf(JITObjectClass(pendingException()))->name, "java/lang/NullPointerException");
      thread.env.exceptionKind = 0;
    } else {
      char expected[200];
      snprintf(expected, sizeof expected,
               "Internal error: memory fault in compiled code of p/C.m\\(\\)I at pc 0x%08x \\(code offset "
               "0x%x\\), address 0x%08x\n",
               (unsigned)(uintptr_t)mb->compiledCode + 0x15, 0x15u, a.address);  // after the prologue and the move
      EXPECT_EXIT(run(mb, result), testing::ExitedWithCode(1), expected);
    }
    cls.methods.clear();
  }
}

// Code that compiled code never is, as a call to an address that holds no code runs it: a
// protection fault (which reports address 0, like a null reference), a divide fault of another
// instruction than idivl and an illegal instruction are fatal internal errors, not Java
// exceptions; a call to an address outside compiled code is a crash, reported as java reports one.
struct WildCase {
  const char* what;
  std::vector<uint8_t> code;  // runs after eax = 0, ecx = 0
  const char* fault;          // the fatal error's name of the fault; null: a crash outside compiled code
};
const WildCase wildCases[] = {
    {"protection fault", {0xF4}, "memory fault"},                              // hlt
    {"divide fault of divl", {0xF7, 0xF1}, "divide fault"},                    // divl %ecx
    {"illegal instruction", {0x0F, 0x0B}, "illegal instruction"},              // ud2
    {"call of no code", {0xB8, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xD0}, nullptr},  // movl $0x12345678, %eax; call *%eax
};

TEST_F(UnwindDeath, CodeThatIsNoCompiledCodeEndsTheProcess) {
  for (const WildCase& w : wildCases) {
    SCOPED_TRACE(w.what);
    Code c;
    c.prologue(plain.frameSize()).op({0x31, 0xC0, 0x31, 0xC9});  // xorl %eax, %eax; xorl %ecx, %ecx
    size_t at = c.bytes.size();
    c.bytes.insert(c.bytes.end(), w.code.begin(), w.code.end());
    c.epilogue();
    MethodBlock* mb = install(plain, c);
    uint32_t result[2];
    if (w.fault) {
      char expected[200];
      snprintf(expected, sizeof expected,
               "Internal error: %s in compiled code of p/C.m\\(\\)I at pc 0x%08x \\(code offset 0x%x\\)", w.fault,
               (unsigned)((uintptr_t)mb->compiledCode + at), (unsigned)at);
      EXPECT_EXIT(run(mb, result), testing::ExitedWithCode(1), expected);
    } else {
      EXPECT_EXIT(run(mb, result), testing::KilledBySignal(SIGABRT),
                  "# A fatal error has been detected by the Java Runtime Environment:\n#\n"
                  "#  SIGSEGV \\(0xb\\) at pc=0x12345678");
    }
    cls.methods.clear();
  }
}

// ---- integer division: -2^31 / -1 is -2^31 remainder 0 in Java; a zero divisor throws
int32_t minusOne = -1;
int32_t divisors[2] = {5, -1};

struct DivisionCase {
  const char* operand;
  std::vector<uint8_t> setUp;    // puts -1 where the operand reads it
  std::vector<uint8_t> idiv;
};
const DivisionCase divisionCases[] = {
    {"%ecx", {0xB9, 0xFF, 0xFF, 0xFF, 0xFF}, {0xF7, 0xF9}},
    {"-16(%ebp)", {0xC7, 0x45, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF}, {0xF7, 0x7D, 0xF0}},
    {"-16(%ebp) disp32", {0xC7, 0x45, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF}, {0xF7, 0xBD, 0xF0, 0xFF, 0xFF, 0xFF}},
    {"(%esp)", {0xC7, 0x04, 0x24, 0xFF, 0xFF, 0xFF, 0xFF}, {0xF7, 0x3C, 0x24}},
    {"4(%esp)", {0xC7, 0x44, 0x24, 0x04, 0xFF, 0xFF, 0xFF, 0xFF}, {0xF7, 0x7C, 0x24, 0x04}},
    {"absolute", {}, {0xF7, 0x3D}},                  // + &minusOne
    {"divisors(,%ecx,4)", {0xB9, 0x01, 0, 0, 0}, {0xF7, 0x3C, 0x8D}},  // + divisors
};

TEST_F(Unwind, MostNegativeIntDividedByMinusOneIsItselfWithRemainderZero) {
  const MethodShape s{"div", AccStatic, 0, 2, 4};
  for (const DivisionCase& d : divisionCases) {
    SCOPED_TRACE(d.operand);
    Code c;
    c.prologue(s.frameSize()).op({0x83, 0xEC, 0x08});  // two words of scratch at (%esp)
    c.bytes.insert(c.bytes.end(), d.setUp.begin(), d.setUp.end());
    c.movEax(0x80000000).op({0x99});                    // cltd
    c.bytes.insert(c.bytes.end(), d.idiv.begin(), d.idiv.end());
    if (std::string(d.operand) == "absolute") c.imm32((uint32_t)(uintptr_t)&minusOne);
    if (std::string(d.operand) == "divisors(,%ecx,4)") c.imm32((uint32_t)(uintptr_t)divisors);
    c.epilogue();
    uint32_t result[2];
    ASSERT_TRUE(run(install(s, c, {}, 0, "()J"), result));
    EXPECT_EQ(result[0], 0x80000000u) << "quotient";
    EXPECT_EQ(result[1], 0u) << "remainder";
    EXPECT_TRUE(rec.events.empty());
    cls.methods.clear();
  }
}

TEST_F(Unwind, DivisionByZeroRaisesArithmeticException) {
  Code c;
  c.prologue(plain.frameSize())
      .label("try").movEax(10).op({0x99, 0x31, 0xC9, 0xF7, 0xF9})  // cltd; xorl %ecx, %ecx; idivl %ecx
      .label("end").epilogue()
      .label("handler").loadEbp(plain.stackEntry0()).epilogue();
  catchNames[3] = "java/lang/ArithmeticException";
  uint32_t result[2];
  ASSERT_TRUE(run(install(plain, c, {{"try", "end", "handler", 3}}), result));
  EXPECT_STREQ(classNameOf(result[0]), "java/lang/ArithmeticException");
  EXPECT_EQ(rec.events, std::vector<std::string>{"error java/lang/ArithmeticException / by zero"});
}

// ---- the handler finds the x87 stack empty, whatever the raising code left there
TEST_F(Unwind, HandlerStartsWithEmptyX87Stack) {
  Handle thrown = faults.instance("java/lang/IllegalStateException");
  for (bool byFault : {true, false}) {
    SCOPED_TRACE(byFault ? "fault" : "support routine");
    Code c;
    c.prologue(plain.frameSize()).label("try").op({0xD9, 0xE8, 0xD9, 0xE8, 0xD9, 0xE8});  // fld1 x 3
    if (byFault) {
      c.nullLoad();
    } else {
      c.op({0x57}).push((uint32_t)(uintptr_t)thrown).call((const void*)JITSupport_athrow);
    }
    c.label("end").epilogue()
        .label("handler")
        .op({0x83, 0xEC, 0x1C, 0xD9, 0x34, 0x24})   // subl $28, %esp; fnstenv (%esp)
        .op({0x0F, 0xB7, 0x44, 0x24, 0x08})         // movzwl 8(%esp), %eax: the tag word
        .epilogue();
    uint32_t result[2];
    ASSERT_TRUE(run(install(plain, c, {{"try", "end", "handler", 0}}), result));
    EXPECT_EQ(result[0], 0xFFFFu) << "every x87 register empty";
    cls.methods.clear();
  }
}

// ---- catch types: the class, its superclasses, and a class of the same name from another loader
std::map<int, Handle> resolvesTo;   // constant-pool index -> class; absent: resolution fails
int resolutions;
// The run-time resolver: a catch type is resolved when an exception is dispatched.
int fakeResolveConstantAs(uint32_t* cp, int index, ThreadEnv* env, uint32_t mask) {
  resolutions++;
  EXPECT_EQ(mask, 0x80u);
  auto it = resolvesTo.find(index);
  if (it == resolvesTo.end()) {
    signalErrorWithObject(env, "java/lang/NoClassDefFoundError", nullptr);
    return 0;
  }
  cp[index] = (uint32_t)(uintptr_t)it->second;
  return 1;
}

struct CatchCase {
  const char* thrown;
  bool otherLoader;                    // the thrown class comes from another class loader
  std::vector<uint16_t> catchTypes;    // one range per entry, all covering the pc
  int resolved;                        // 1: to the thrown class, 0: to another one, -1: fails
  int handler;                         // the entry whose handler is taken, -1 none
};
const CatchCase catchCases[] = {
    {"java/lang/NullPointerException", false, {3, 2}, 0, 1},
    {"java/lang/NullPointerException", false, {1, 2}, 0, 0},
    {"java/lang/NullPointerException", false, {3}, 0, -1},
    {"java/lang/ArithmeticException", false, {0}, 0, 0},
    {"java/lang/IllegalStateException", false, {4}, 0, 0},
    {"java/lang/NullPointerException", true, {1, 0}, 1, 0},
    {"java/lang/NullPointerException", true, {1, 0}, 0, 1},
    {"java/lang/NullPointerException", true, {1, 0}, -1, -1},  // unresolvable: no handler here
};

TEST_F(Unwind, CatchTypesMatchClassOrSuperclassOfTheSameLoader) {
  catchNames = {{1, "java/lang/NullPointerException"}, {2, "java/lang/RuntimeException"},
                {3, "java/lang/ArithmeticException"}, {4, "java/lang/Throwable"}};
  hostResolveConstantAs = fakeResolveConstantAs;
  Code c;
  c.label("a").op({0x90, 0x90}).label("b").label("h0").op({0x90}).label("h1").op({0x90}).label("h2").op({0xC3});
  for (const CatchCase& k : catchCases) {
    SCOPED_TRACE(std::string(k.thrown) + (k.otherLoader ? " from another loader" : ""));
    Exceptions classes;
    classes.loader = k.otherLoader ? (void*)0x1234 : nullptr;
    exceptions = &classes;
    Handle exc = classes.instance(k.thrown);
    resolvesTo.clear();
    if (k.resolved >= 0) resolvesTo[1] = k.resolved ? JITObjectClass(exc) : classes.classNamed("p/Other");
    std::vector<Range> ranges;
    for (size_t i = 0; i < k.catchTypes.size(); i++) ranges.push_back({"a", "b", "h" + std::to_string(i), k.catchTypes[i]});
    MethodBlock* mb = install(plain, c, ranges);
    thread.env.exception = exc;
    thread.env.exceptionKind = 1;
    resolutions = 0;
    uintptr_t code = (uintptr_t)mb->compiledCode;
    uintptr_t found = JITLookupHandler(&thread.env, mb, exc, code + 1);
    EXPECT_EQ(found, k.handler < 0 ? 0 : code + c.labels.at("h" + std::to_string(k.handler)));
    EXPECT_EQ(resolutions, k.otherLoader ? 1 : 0);
    EXPECT_EQ(thread.env.exception, exc) << "the exception being dispatched stays pending";
    EXPECT_EQ(thread.env.exceptionKind, 1);
    cls.methods.clear();
    exceptions = &faults;
  }
}

// ---- a patched instruction whose resolution failed: the patch trampoline leaves an address inside
// the instruction (still the jump into its patch block) as its frame's return address, one past
// its first byte
uintptr_t failedPatchAt;
void failedPatch() {
  uintptr_t* frame = (uintptr_t*)__builtin_frame_address(0);
  frame[1] = failedPatchAt + 1;
  signalErrorWithObject(fakeCurrentEnv(), "java/lang/NoClassDefFoundError", nullptr);
  JITHandleExceptionInCompiledCode(fakeCurrentEnv());
}

TEST_F(Unwind, FailedPatchBelongsToThePatchedInstruction) {
  Code c;
  c.prologue(plain.frameSize()).call((const void*)failedPatch)
      .label("patched").op({0xE9}).imm32(0)           // jmp to the patch block
      .label("end").movEax(42).epilogue()
      .label("handler").loadEbp(plain.stackEntry0()).epilogue();
  MethodBlock* mb = install(plain, c, {{"patched", "end", "handler", 0}}, PatchBlockSize);
  uint8_t* code = (uint8_t*)mb->compiledCode;
  uint8_t* at = code + c.labels.at("patched");
  PatchBlock* block = (PatchBlock*)(code + c.bytes.size());
  block->jmpAdr = at;
  int32_t rel = (int32_t)((uint8_t*)block - (at + PatchJumpLength));
  memcpy(at + 1, &rel, 4);
  failedPatchAt = (uintptr_t)at;
  uint32_t result[2];
  ASSERT_TRUE(run(mb, result));
  EXPECT_STREQ(classNameOf(result[0]), "java/lang/NoClassDefFoundError");
}

// ---- stack overflow: the probe of a method's entry faults before its frame exists. The monitor
// fakes only count: a deep frame has little stack left for anything else.
int monitorEnters, monitorExits;
void countEnter(uint32_t) { monitorEnters++; }
void countExit(uint32_t) { monitorExits++; }

struct OverflowRun {
  std::function<bool(uint32_t*)> body;
  bool returned;
  uint32_t result[2];
};

void* runOnSmallStack(void* arg) {
  OverflowRun* r = (OverflowRun*)arg;
  cjvm::jitAttachThread();
  r->returned = r->body(r->result);
  return nullptr;
}

TEST_F(Unwind, StackOverflowUnwindsSynchronizedRecursionToCallersHandler) {
  monitorEnters = monitorExits = 0;
  hostMonitorEnter = countEnter;
  hostMonitorExit = countExit;
  // recurse: a synchronized static method that calls itself without end.
  const MethodShape r{"recurse", AccStatic | AccSynchronized, 0, 2, 40};
  Code c;
  c.prologue(r.frameSize()).lockMonitor().push((uint32_t)(uintptr_t)&cls.handle);
  int callAt = c.here();
  c.op({0xE8}).imm32(0).popArgs(1).unlockMonitor().epilogue();
  MethodBlock* recurse = install(r, c);
  int32_t rel = 0 - (callAt + 5);
  memcpy((uint8_t*)recurse->compiledCode + callAt + 1, &rel, 4);
  catchNames[5] = "java/lang/StackOverflowError";
  MethodBlock* top = callerOf(recurse, "push", "pop", 5);

  OverflowRun overflow{[&](uint32_t* result) { return run(top, result); }, false, {}};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 256 * 1024);
  pthread_t id;
  ASSERT_EQ(pthread_create(&id, &attr, runOnSmallStack, &overflow), 0);
  pthread_join(id, nullptr);
  pthread_attr_destroy(&attr);

  ASSERT_TRUE(overflow.returned);
  EXPECT_STREQ(classNameOf(overflow.result[0]), "java/lang/StackOverflowError");
  EXPECT_EQ(rec.events, std::vector<std::string>{"error java/lang/StackOverflowError"});
  EXPECT_GT(monitorEnters, 100);
  EXPECT_EQ(monitorExits, monitorEnters) << "each frame that locked is unlocked; the faulting one never locked";
}

}  // namespace
