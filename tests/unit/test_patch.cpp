// Patch blocks at run time: assembled code with one patched instruction run through the trampoline
// for every kind, the finished bytes, "Patch executed" under stats; the Java errors, which leave the
// instruction as it was; a failed patch caught by a compiled handler and retried; the busy pattern
// and many threads on one unresolved instruction; the superclass rule; compile-time resolution; and
// patches resolved by the real host over javac-compiled classes.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "JITresolve.h"
#include "analysis_host.h"
#include "lower.h"
#include "machine_fixture.h"
#include "runtime_fixture.h"
#include "unwind.h"

using namespace machine_test;
using runtime_test::FakeClass;
using runtime_test::FakeThread;

namespace {

// ---- the fake host: a resolver that fills entries with what a test prepared, recorded monitors
// and errors, per-thread environments
enum { PoolSize = 8, MissingEntry = 0 };

struct FakeHost {
  uint8_t tags[PoolSize] = {};
  uint32_t pool[PoolSize] = {};
  void* resolvesTo[PoolSize] = {};           // null: resolution raises NoClassDefFoundError
  std::atomic<int> resolutions{0};
  std::function<void()> duringResolution;    // runs in every resolution (concurrency tests)
  std::function<void(uint32_t)> beforeExit;  // runs in every monitor exit, the monitor still held
  Handle deniedClass = nullptr;              // the access check refuses this class
  std::set<const void*> deniedMembers;       // the host's linkage check refuses these
  std::recursive_mutex monitor;              // one lock stands for every key
  std::mutex eventLock;
  std::vector<std::string> events;           // "enter key", "exit key", "error class message"
  ObjectHandle exceptionObject{};
  alignas(32) MethodTable exceptionMethods{};  // an object's method table has its low 5 bits clear
  FakeClass errorClass{"java/lang/Error"};

  void record(const std::string& e) {
    std::lock_guard<std::mutex> guard(eventLock);
    events.push_back(e);
  }
};
FakeHost* host;
thread_local ThreadEnv* threadEnv;
ObjectHandle rootClass{};
Handle rootClassVar = &rootClass;

ThreadEnv* fakeCurrentEnv() { return threadEnv; }


int fakeResolve(uint32_t* cp, int index, ThreadEnv* env, uint32_t mask) {
  EXPECT_EQ(cp, host->pool);
  EXPECT_NE(mask, 0u);
  host->resolutions++;
  if (host->duringResolution) host->duringResolution();
  if (!host->resolvesTo[index]) {
    hostSignalError(env, "java/lang/NoClassDefFoundError", "p/Missing");
    return 0;
  }
  cp[index] = (uint32_t)(uintptr_t)host->resolvesTo[index];
  __atomic_or_fetch(&host->tags[index], (uint8_t)ConstResolved, __ATOMIC_RELEASE);
  return 1;
}

int fakeCheckAccess(Handle, Handle to, int classic) {
  EXPECT_EQ(classic, 1);
  return to != host->deniedClass;
}

// Refuses the members the test denies with an error that says how the compiler asked: the use
// code, the member and the calling method.
int fakeCheckMemberUse(ThreadEnv* env, MethodBlock* caller, void* member, int use, int raise) {
  EXPECT_EQ(raise, 1);
  if (!host->deniedMembers.count(member)) return 1;
  // Field and method records share their first 24 bytes, the name included.
  std::string text = std::to_string(use) + " " + ((FieldBlock*)member)->name + " by " + caller->name;
  hostSignalError(env, "java/lang/IncompatibleClassChangeError", text.c_str());
  return 0;
}

void fakeSignalError(ThreadEnv* env, const char* cls, const char* message) {
  host->record(std::string("error ") + cls + " " + message);
  env->exceptionKind = 1;
  env->exception = &host->exceptionObject;
}

void fakeMonitorEnter(uint32_t key) {
  host->monitor.lock();
  host->record("enter " + runtime_test::hex(key));
}

void fakeMonitorExit(uint32_t key) {
  if (host->beforeExit) host->beforeExit(key);
  host->record("exit " + runtime_test::hex(key));
  host->monitor.unlock();
}

// ---- the classes and members that entries resolve to
struct World {
  FakeClass holder{"p/Holder"};    // declares every member below
  FakeClass shape{"p/Shape"};      // abstract
  FakeClass named{"p/Named"};      // an interface
  FakeClass hidden{"q/Hidden"};    // not accessible
  uint32_t longStorage[2] = {0x11111111, 0x22222222};
  uint32_t doubleStorage[2] = {0x33333333, 0x44444444};
  FieldBlock count{&holder.handle, "I", "count", 0, 0, 0, 12};
  FieldBlock limit{&holder.handle, "I", "limit", 0, AccFinal, 0, 16};
  FieldBlock total{&holder.handle, "I", "total", 0, AccStatic, 0, 77};
  FieldBlock big{&holder.handle, "J", "big", 0, AccStatic, 0, (uint32_t)(uintptr_t)longStorage};
  FieldBlock ratio{&holder.handle, "D", "ratio", 0, AccStatic | AccFinal, 0, (uint32_t)(uintptr_t)doubleStorage};
  MethodBlock* run;                // static
  MethodBlock* draw;               // instance, method-table slot 2
  MethodBlock* hide;               // private: no method-table slot
  MethodBlock* holderCode;         // owns the assembled code in the tests that need the holder as caller
  uint32_t objectBody[8] = {0, 100, 200, 300, 400, 500, 600, 700};
  uint32_t methodTable[4] = {};

  World() {
    shape.block.access = ClassAbstract;
    holder.block.status = ClassStatusInitialized;  // unless a test says it is being initialised
    named.block.access = ClassInterface | ClassAbstract;
    run = holder.add("run", "()V", AccStatic | AccNative, 0);
    draw = holder.add("draw", "(I)V", AccNative, 2);
    draw->tableIndex = 2;
    hide = holder.add("hide", "()I", AccPrivate | AccNative, 0);
    holderCode = holder.add("code", "()V", 0, 0);
    methodTable[0] = (uint32_t)(uintptr_t)&holder.handle;
    for (int i = 1; i < 4; i++) methodTable[i] = 0x1000 * i;
  }
};

// Which patched instruction a test assembles; every form leaves its result in eax.
enum Form {
  FormMoveConst,   // movl $value, %eax
  FormPushConst,   // pushl $value; popl %eax
  FormLoadBased,   // movl value(%ebx), %eax, with ebx the test's argument
  FormLoadAbsolute // movl value, %eax
};

class Patch : public MachineTest {
 protected:
  FakeHost fake;
  World world;
  FakeThread thread;
  CodeInfo* info = nullptr;
  X86Instr* patchedInstr = nullptr;
  const uint8_t* outOfLine = nullptr;

  void SetUp() override {
    MachineTest::SetUp();
    host = &fake;
    threadEnv = &thread.env;
    fake.pool[0] = (uint32_t)(uintptr_t)fake.tags;
    for (int i = 1; i < PoolSize; i++) fake.tags[i] = ConstFieldref;
    classBlock.constantPool = fake.pool;
    classBlock.constantPoolCount = PoolSize;
    cx.classHandle = &classHandle;
    fake.exceptionMethods.classHandle = &fake.errorClass.handle;
    fake.exceptionObject.methods = (uintptr_t)&fake.exceptionMethods;
    hostCurrentEnv = fakeCurrentEnv;
    hostResolveConstantAs = fakeResolve;
    hostCheckClassAccess = fakeCheckAccess;
    hostCheckMemberUse = fakeCheckMemberUse;
    hostSignalError = fakeSignalError;
    hostMonitorEnter = fakeMonitorEnter;
    hostMonitorExit = fakeMonitorExit;
    hostClassNameToText = cjvm::hostClassNameToText;
    hostFormat = cjvm::hostFormat;
    hostSysMonitorInit = cjvm::hostSysMonitorInit;
    hostSysMonitorSize = cjvm::hostSysMonitorSize;
    hostSysMonitorEnter = cjvm::hostSysMonitorEnter;
    hostSysMonitorExit = cjvm::hostSysMonitorExit;
    hostRootClass = &rootClassVar;
    JITStatsFlag = 0;
    JITPCMapInit();
  }
  void TearDown() override {
    JITStatsFlag = 0;
    JITExcludeList = nullptr;
    host = nullptr;
    MachineTest::TearDown();
  }

  // The patched instruction of the given form with a block of kind for entry index.
  X86Instr* emitPatched(Form form, uint8_t kind, uint32_t index) {
    j86NewPatchBlock(&st, kind, index);
    switch (form) {
      case FormMoveConst: return emit(OpMovl, j86ConstOpnd(&st, 0), reg(RegEax));
      case FormPushConst: {
        X86Instr* push = emit(OpPushl, j86ConstOpnd(&st, 0));
        emit(OpPopl, reg(RegEax));
        return push;
      }
      case FormLoadBased: return emit(OpMovl, j86BasedOpnd(&st, RegEbx, 0), reg(RegEax));
      case FormLoadAbsolute: return emit(OpMovl, j86AbsoluteOpnd(&st, 0), reg(RegEax));
    }
    return nullptr;
  }
  void prologue(int32_t frameBytes) {
    emit(OpPushl, reg(RegEbp));
    emit(OpMovl, reg(RegEsp), reg(RegEbp));
    if (frameBytes) emit(OpSubl, imm(frameBytes), reg(RegEsp));
    emit(OpMovl, based(RegEbp, 8), reg(RegEbx));
  }
  void epilogue() {
    emit(OpLeave);
    emit(OpRet);
  }
  // A method that loads ebx with its argument and returns what the patched instruction computes.
  void assembleMethod(Form form, uint8_t kind, uint32_t index, MethodBlock* owner = nullptr) {
    prologue(0);
    patchedInstr = emitPatched(form, kind, index);
    epilogue();
    finishAssembly(owner);
  }
  void finishAssembly(MethodBlock* owner) {
    j86Assemble(&cx);
    info = (CodeInfo*)method.codeInfo;
    ASSERT_TRUE(JITPCMapInsert(info->code, info->extent, owner ? owner : &method));
  }
  uint8_t* instruction() { return info->code + patchedInstr->offset; }
  PatchBlock* block() { return (PatchBlock*)(info->code + info->codeLength); }
  uint32_t run(uint32_t argument, ThreadEnv* env = nullptr) {
    uintptr_t ebp;
    return (uint32_t)callAsCompiled(info->code, env ? env : &thread.env, &argument, 1, &ebp);
  }
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> guard(fake.eventLock);
    return fake.events;
  }
};

uint32_t word(const void* p) { return (uint32_t)(uintptr_t)p; }

// ---- every kind, through the trampoline
struct KindCase {
  const char* name;
  uint8_t kind;
  Form form;
  std::function<void*(World&)> entry;           // what the constant-pool entry resolves to
  std::function<uint32_t(World&)> argument;     // ebx
  std::function<uint32_t(World&)> result;       // eax
  bool holderCalls;                             // the assembled code is a method of p/Holder
};

const KindCase kindCases[] = {
    {"ClassNoCheckOfAbstract", PatchClassBlockNoCheck, FormMoveConst, [](World& w) -> void* { return &w.shape.handle; },
     [](World&) { return 0u; }, [](World& w) { return word(&w.shape.handle); }, false},
    {"ClassPushed", PatchClassBlock, FormPushConst, [](World& w) -> void* { return &w.holder.handle; },
     [](World&) { return 0u; }, [](World& w) { return word(&w.holder.handle); }, false},
    {"FieldOffset", PatchGetFieldOffset, FormLoadBased, [](World& w) -> void* { return &w.count; },
     [](World& w) { return word(w.objectBody); }, [](World&) { return 300u; }, false},
    {"FieldOffsetSecondWord", PatchGetFieldOffset2, FormLoadBased, [](World& w) -> void* { return &w.count; },
     [](World& w) { return word(w.objectBody); }, [](World&) { return 400u; }, false},
    {"PutFinalFieldOfOwnClass", PatchPutFieldOffset, FormLoadBased, [](World& w) -> void* { return &w.limit; },
     [](World& w) { return word(w.objectBody); }, [](World&) { return 400u; }, true},
    {"PutFieldSecondWord", PatchPutFieldOffset2, FormLoadBased, [](World& w) -> void* { return &w.count; },
     [](World& w) { return word(w.objectBody); }, [](World&) { return 400u; }, false},
    {"StaticIntAddress", PatchGetFieldAddress, FormLoadAbsolute, [](World& w) -> void* { return &w.total; },
     [](World&) { return 0u; }, [](World&) { return 77u; }, false},
    {"StaticLongSecondWord", PatchGetFieldAddress2, FormLoadAbsolute, [](World& w) -> void* { return &w.big; },
     [](World&) { return 0u; }, [](World&) { return 0x22222222u; }, false},
    {"PutFinalStaticOfOwnClass", PatchPutFieldAddress, FormLoadAbsolute, [](World& w) -> void* { return &w.ratio; },
     [](World&) { return 0u; }, [](World&) { return 0x33333333u; }, true},
    {"PutStaticDoubleSecondWord", PatchPutFieldAddress2, FormLoadAbsolute, [](World& w) -> void* { return &w.ratio; },
     [](World&) { return 0u; }, [](World&) { return 0x44444444u; }, true},
    {"StaticMethod", PatchStaticMethodBlock, FormMoveConst, [](World& w) -> void* { return w.run; },
     [](World&) { return 0u; }, [](World& w) { return word(w.run); }, false},
    {"SpecialMethod", PatchSpecialMethodBlock, FormMoveConst, [](World& w) -> void* { return w.draw; },
     [](World&) { return 0u; }, [](World& w) { return word(w.draw); }, false},
    {"CallSiteTarget", PatchCallSiteMethodBlock, FormMoveConst, [](World& w) -> void* { return w.run; },
     [](World&) { return 0u; }, [](World& w) { return word(w.run); }, false},
    {"MethodTableSlot", PatchVirtualMethodTableOffset, FormLoadBased, [](World& w) -> void* { return w.draw; },
     [](World& w) { return word(w.methodTable); }, [](World&) { return 0x3000u; }, false},  // slot 2 at 4 + 8
    // A private method found through a method-table load: the load becomes a move of the method.
    {"PrivateMethodInsteadOfASlot", PatchVirtualMethodTableOffset, FormLoadBased,
     [](World& w) -> void* { return w.hide; }, [](World& w) { return word(w.methodTable); },
     [](World& w) { return word(w.hide); }, false},
};

class EveryKind : public Patch, public testing::WithParamInterface<KindCase> {};

TEST_P(EveryKind, PatchesOnceAndRunsPatched) {
  const KindCase& c = GetParam();
  fake.resolvesTo[1] = c.entry(world);
  assembleMethod(c.form, c.kind, 1, c.holderCalls ? world.holderCode : nullptr);
  ASSERT_EQ(instruction()[0], 0xE9);
  JITStatsFlag = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(run(c.argument(world)), c.result(world));
  EXPECT_EQ(run(c.argument(world)), c.result(world));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Patch executed\n");
  EXPECT_EQ(fake.resolutions, 1) << "the second run executes the patched instruction itself";
  EXPECT_EQ(block()->kind, PatchDone);
  EXPECT_NE(instruction()[0], 0xE9);
  EXPECT_EQ(memcmp(block()->underJmp, instruction(), 5), 0) << "underJmp holds the finished first bytes";
  Handle declaring = c.kind <= PatchClassBlockNoCheck ? (Handle)c.entry(world) : &world.holder.handle;
  std::string key = runtime_test::hex(word(declaring) + 1);
  EXPECT_EQ(events(), (std::vector<std::string>{"enter " + key, "exit " + key}));
  EXPECT_EQ(thread.env.currentFrame->currentMethod, c.holderCalls ? world.holderCode : &method)
      << "the trampoline names the method whose code holds the block";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, testing::ValuesIn(kindCases),
                         [](const testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

TEST_F(Patch, PushedClassBecomesPushOfTheHandle) {
  fake.resolvesTo[3] = &world.holder.handle;
  assembleMethod(FormPushConst, PatchClassBlockNoCheck, 3);
  ASSERT_EQ(patchedInstr->length, 5);
  EXPECT_EQ(block()->lp1, 5);
  run(0);
  uint32_t h = word(&world.holder.handle);
  EXPECT_EQ(instruction()[0], 0x68);
  EXPECT_EQ(memcmp(instruction() + 1, &h, 4), 0);
}

TEST_F(Patch, FieldLoadGetsItsOffsetBehindTheBusyPattern) {
  fake.resolvesTo[2] = &world.count;
  assembleMethod(FormLoadBased, PatchGetFieldOffset, 2);
  EXPECT_EQ(hexBytes(block()->underJmp, 5), "8B 83 0F 27 00");
  EXPECT_EQ(block()->lp1, 6);
  std::string whileBusy;
  fake.beforeExit = [&](uint32_t) { whileBusy = hexBytes(instruction(), 6); };
  EXPECT_EQ(run(word(world.objectBody)), 300u);
  EXPECT_EQ(whileBusy.substr(0, 11), "EB FE EB FC");
  EXPECT_EQ(hexBytes(instruction(), 6), "8B 83 0C 00 00 00");
}

// The instruction that only resolves a reference first stays a nop whatever it receives, even the
// private method that turns a method-table load into a move of the method.
TEST_F(Patch, ResolvingFirstLeavesANop) {
  fake.resolvesTo[1] = world.hide;
  prologue(0);
  j86ResolveFirst(&st, PatchVirtualMethodTableOffset, 1);
  patchedInstr = as.instrTail;
  emit(OpMovl, imm(5), reg(RegEax));
  epilogue();
  finishAssembly(nullptr);
  EXPECT_EQ(run(0), 5u);
  EXPECT_EQ(block()->kind, PatchDone);
  uint32_t mb = word(world.hide);
  EXPECT_EQ(hexBytes(instruction(), 3), "0F 1F 05");
  EXPECT_EQ(memcmp(instruction() + 3, &mb, 4), 0);
}

// While the class of a static member is being initialised (by the thread that runs it, the only
// one resolution lets through), the instruction that uses the member runs out of line with its
// finished bytes and stays unpatched, so that every later execution resolves again; the first run
// after the class is initialised patches it. The stores of a constant carry an immediate behind
// the address, which the out-of-line copy takes along.
struct WaitingCase {
  const char* what;
  uint8_t kind;
  uint8_t op;          // the move: a load into eax, or a store of the constant store
  int32_t store;       // 0 for a load
  uint32_t result;     // eax: what was loaded, or the static's word (77 before) after the store
};
const WaitingCase waitingCases[] = {
    {"static load", PatchGetFieldAddress, OpMovl, 0, 77u},
    {"static store of a constant", PatchPutFieldAddress, OpMovl, 0x12345678, 0x12345678u},
    {"static store of a short", PatchPutFieldAddress, OpMovw, 0x5678, 0x5678u},
    {"static store of a byte", PatchPutFieldAddress, OpMovb, 0x56, 0x56u},
    {"static method", PatchStaticMethodBlock, OpMovl, 0, 0},
};

class WaitingForInitialisation : public Patch, public testing::WithParamInterface<WaitingCase> {};

TEST_P(WaitingForInitialisation, RunsOutOfLineUntilTheClassIsInitialised) {
  const WaitingCase& c = GetParam();
  world.holder.block.status = 0;
  bool method = c.kind == PatchStaticMethodBlock;
  fake.resolvesTo[1] = method ? (void*)world.run : (void*)&world.total;
  prologue(0);
  j86NewPatchBlock(&st, c.kind, 1);
  if (method) patchedInstr = emit(OpMovl, imm(0), reg(RegEax));
  else if (c.store) patchedInstr = emit(c.op, imm(c.store), j86AbsoluteOpnd(&st, 0));
  else patchedInstr = emit(OpMovl, j86AbsoluteOpnd(&st, 0), reg(RegEax));
  if (c.store) emit(OpMovl, j86AbsoluteOpnd(&st, (int32_t)word(&world.total.offsetOrValue)), reg(RegEax));
  epilogue();
  finishAssembly(nullptr);
  uint32_t want = method ? word(world.run) : c.result;
  // On a thread of its own, whose out-of-line buffer is freed with it, before the arena is reused.
  std::thread([&] {
    threadEnv = &thread.env;
    for (int round = 1; round <= 4; round++) {
      bool initialised = round > 2;
      if (initialised) world.holder.block.status = ClassStatusInitialized;
      world.total.offsetOrValue = 77;
      EXPECT_EQ(run(0), want) << "round " << round;
      EXPECT_EQ(fake.resolutions, initialised ? 3 : round) << "round " << round;
      EXPECT_EQ(block()->kind == PatchDone, initialised) << "round " << round;
      EXPECT_EQ(instruction()[0] == 0xE9, !initialised) << "round " << round;
    }
  }).join();
}

INSTANTIATE_TEST_SUITE_P(Kinds, WaitingForInitialisation, testing::ValuesIn(waitingCases),
                         [](const testing::TestParamInfo<WaitingCase>& i) { return std::to_string(i.index); });

// An offset whose high bytes differ from the jump's shows that bytes 4 and 5 are written while the
// first four are busy, and the first four last.
TEST_F(Patch, TailOfTheFieldIsWrittenBehindTheBusyPattern) {
  FieldBlock far{&world.holder.handle, "I", "far", 0, 0, 0, 0x12345678};
  fake.resolvesTo[2] = &far;
  prologue(0);
  j86NewPatchBlock(&st, PatchGetFieldOffset, 2);
  patchedInstr = emit(OpLeal, j86BasedOpnd(&st, RegEbx, 0), reg(RegEax));
  epilogue();
  finishAssembly(nullptr);
  std::string whileBusy;
  fake.beforeExit = [&](uint32_t) { whileBusy = hexBytes(instruction(), 6); };
  EXPECT_EQ(run(0), 0x12345678u);
  EXPECT_EQ(whileBusy, "EB FE EB FC 34 12");
  EXPECT_EQ(hexBytes(instruction(), 6), "8D 83 78 56 34 12");
}

// ---- errors: raised on the thread, nothing patched, no lock taken
struct ErrorCase {
  const char* name;
  uint8_t kind;
  std::function<void*(World&)> entry;
  const char* error;
};

const ErrorCase errorCases[] = {
    {"NewOfAbstractClass", PatchClassBlock, [](World& w) -> void* { return &w.shape.handle; },
     "java/lang/InstantiationError p.Shape"},
    {"NewOfInterface", PatchClassBlock, [](World& w) -> void* { return &w.named.handle; },
     "java/lang/InstantiationError p.Named"},
    {"NewOfInaccessibleClass", PatchClassBlock, [](World& w) -> void* { return &w.hidden.handle; },
     "java/lang/IllegalAccessError q.Hidden"},
    // The host refuses the member: the patch asks with the instruction's use and its method.
    {"InstanceLoadRefused", PatchGetFieldOffset, [](World& w) -> void* { return &w.total; },
     "java/lang/IncompatibleClassChangeError 180 total by m"},
    {"InstancePutRefused", PatchPutFieldOffset2, [](World& w) -> void* { return &w.limit; },
     "java/lang/IncompatibleClassChangeError 181 limit by m"},
    {"StaticLoadRefused", PatchGetFieldAddress2, [](World& w) -> void* { return &w.count; },
     "java/lang/IncompatibleClassChangeError 178 count by m"},
    {"StaticPutRefused", PatchPutFieldAddress, [](World& w) -> void* { return &w.ratio; },
     "java/lang/IncompatibleClassChangeError 179 ratio by m"},
    {"StaticCallRefused", PatchStaticMethodBlock, [](World& w) -> void* { return w.draw; },
     "java/lang/IncompatibleClassChangeError 184 draw by m"},
    {"SpecialCallRefused", PatchSpecialMethodBlock, [](World& w) -> void* { return w.run; },
     "java/lang/IncompatibleClassChangeError 183 run by m"},
    {"VirtualCallRefused", PatchVirtualMethodTableOffset, [](World& w) -> void* { return w.run; },
     "java/lang/IncompatibleClassChangeError 182 run by m"},
    {"ResolutionFails", PatchGetFieldOffset, [](World&) -> void* { return nullptr; },
     "java/lang/NoClassDefFoundError p/Missing"},
};

class PatchError : public Patch, public testing::WithParamInterface<ErrorCase> {};

TEST_P(PatchError, RaisedWithTheInstructionUntouched) {
  const ErrorCase& c = GetParam();
  fake.deniedClass = &world.hidden.handle;
  fake.resolvesTo[4] = c.entry(world);
  fake.deniedMembers.insert(c.entry(world));
  assembleMethod(FormMoveConst, c.kind, 4);
  std::string before = hexBytes(instruction(), patchedInstr->length);
  thread.env.currentFrame->currentMethod = &method;  // as the trampoline records it
  EXPECT_EQ(j86NearlyFinishPatch(block(), &outOfLine), &thread.env);
  EXPECT_TRUE(JITExceptionPending(&thread.env));
  EXPECT_EQ(events(), std::vector<std::string>{std::string("error ") + c.error});
  EXPECT_EQ(hexBytes(instruction(), patchedInstr->length), before);
  EXPECT_EQ(block()->kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(Errors, PatchError, testing::ValuesIn(errorCases),
                         [](const testing::TestParamInfo<ErrorCase>& i) { return std::string(i.param.name); });

TEST_F(Patch, LongClassNameIsCutToTheMessageBuffer) {
  std::string name(300, 'x');
  world.shape.block.name = name.c_str();
  fake.resolvesTo[1] = &world.shape.handle;
  assembleMethod(FormMoveConst, PatchClassBlock, 1);
  thread.env.currentFrame->currentMethod = &method;
  EXPECT_EQ(j86NearlyFinishPatch(block(), &outOfLine), &thread.env);
  EXPECT_EQ(events(), std::vector<std::string>{"error java/lang/InstantiationError " + name.substr(0, 255)});
}

// A method whose patched field load lies in a try range with a catch-all handler that returns the
// exception; the unwinder takes the frame sizes from the method record.
TEST_F(Patch, FailedPatchIsCaughtByTheCompiledHandlerAndRetried) {
  const int32_t frameBytes = 12 + 4 * (method.maxStack + method.localWords);
  int32_t handler = newTag();
  prologue(frameBytes);
  patchedInstr = emitPatched(FormLoadBased, PatchGetFieldOffset, 5);
  X86Instr* afterTry = emit(OpLeave);
  emit(OpRet);
  X86Instr* handlerTag = tag(handler);
  emit(OpMovl, based(RegEbp, -12 - 4 * method.maxStack), reg(RegEax));
  epilogue();
  finishAssembly(nullptr);
  ExceptionEntry table[1] = {};
  table[0].start = patchedInstr->offset;
  table[0].end = afterTry->offset;
  table[0].handler = handlerTag->offset;
  info->exceptionTable = table;
  info->exceptionCount = 1;
  method.compiledCode = info->code;
  method.compiledFlags |= CompiledFrameSizesValid;
  JITStatsFlag = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(run(word(world.objectBody)), word(&fake.exceptionObject)) << "the handler ran";
  EXPECT_EQ(thread.env.exceptionKind, 0) << "the handler took the exception";
  EXPECT_EQ(events(), std::vector<std::string>{"error java/lang/NoClassDefFoundError p/Missing"});
  EXPECT_EQ(instruction()[0], 0xE9) << "nothing was patched";
  fake.resolvesTo[5] = &world.count;
  EXPECT_EQ(run(word(world.objectBody)), 300u) << "the next execution resolves again";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Patch executed\n");
  EXPECT_EQ(fake.resolutions, 2);
}

// ---- the x87 stack and the registers survive the trampoline
// Fills and empties the whole x87 stack, as code that uses all eight registers would.
void useEveryX87Register() {
  asm volatile("fldz; fldz; fldz; fldz; fldz; fldz; fldz; fldz\n\t"
               "fstp %%st(0); fstp %%st(0); fstp %%st(0); fstp %%st(0)\n\t"
               "fstp %%st(0); fstp %%st(0); fstp %%st(0); fstp %%st(0)" ::
                   : "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
}

TEST_F(Patch, RegistersAndTheX87StackAreKept) {
  fake.resolvesTo[1] = &world.count;
  fake.duringResolution = useEveryX87Register;
  // ecx, edx, esi and st(0) are set before the patched load and summed into eax after it.
  prologue(0);
  emit(OpMovl, imm(5), reg(RegEcx));
  emit(OpMovl, imm(7000), reg(RegEdx));
  emit(OpMovl, imm(90000), reg(RegEsi));
  emit(OpFildl, based(RegEbx, 4));  // st(0) = 100
  patchedInstr = emitPatched(FormLoadBased, PatchGetFieldOffset, 1);
  emit(OpAddl, reg(RegEcx), reg(RegEax));
  emit(OpAddl, reg(RegEdx), reg(RegEax));
  emit(OpAddl, reg(RegEsi), reg(RegEax));
  emit(OpFstps, based(RegEbp, 8));
  emit(OpAddl, based(RegEbp, 8), reg(RegEax));
  epilogue();
  finishAssembly(nullptr);
  const uint32_t hundredAsFloat = 0x42C80000;
  EXPECT_EQ(run(word(world.objectBody)), 300u + 5 + 7000 + 90000 + hundredAsFloat);
}

// ---- many threads
// Four threads are let into the resolver together, so all of them call j86NearlyFinishPatch; the
// one that applies the patch then holds the busy pattern while four more threads reach the
// instruction and wait in it. Every thread loads the right value and the patch is reported once.
TEST_F(Patch, ThreadsMeetingOneUnresolvedInstructionAllComputeTheRightResult) {
  const int resolvers = 4, latecomers = 4;
  fake.resolvesTo[6] = &world.count;
  assembleMethod(FormLoadBased, PatchGetFieldOffset, 6);
  std::mutex m;
  std::condition_variable cv;
  int inResolver = 0;
  fake.duringResolution = [&] {
    std::unique_lock<std::mutex> lock(m);
    inResolver++;
    cv.notify_all();
    cv.wait_for(lock, std::chrono::seconds(10), [&] { return inResolver == resolvers; });
  };
  std::vector<uint32_t> results(resolvers + latecomers);
  auto runOn = [&](int i) {
    FakeThread t;
    threadEnv = &t.env;
    results[i] = run(word(world.objectBody), &t.env);
  };
  std::vector<std::thread> threads;
  std::atomic<int> started{0};
  std::string whileBusy;
  bool latecomersSent = false;
  fake.beforeExit = [&](uint32_t) {
    if (latecomersSent) return;
    latecomersSent = true;
    whileBusy = hexBytes(instruction(), 4);
    for (int i = 0; i < latecomers; i++)
      threads.emplace_back([&, i] {
        started++;
        runOn(resolvers + i);
      });
    while (started < latecomers) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // they reach the busy pattern
  };
  JITStatsFlag = 1;
  testing::internal::CaptureStdout();
  std::vector<std::thread> first;
  for (int i = 0; i < resolvers; i++) first.emplace_back(runOn, i);
  for (auto& t : first) t.join();
  for (auto& t : threads) t.join();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Patch executed\n");
  EXPECT_EQ(results, std::vector<uint32_t>(resolvers + latecomers, 300u));
  EXPECT_EQ(fake.resolutions, resolvers) << "the latecomers never entered the trampoline";
  EXPECT_EQ(whileBusy, "EB FE EB FC");
  EXPECT_EQ(hexBytes(instruction(), 6), "8B 83 0C 00 00 00");
  EXPECT_EQ(events().size(), 2u * resolvers) << "every resolving thread took the class's lock once";
}

// Without any staging: threads released at once run through forty patched loads, racing on each.
TEST_F(Patch, ThreadsRacingThroughManyPatchedLoads) {
  const int threadCount = 8, loads = 40;
  std::vector<FieldBlock> fields;
  for (int k = 1; k < PoolSize; k++) fields.push_back({&world.holder.handle, "I", "f", 0, 0, 0, 4u * k});
  for (int k = 1; k < PoolSize; k++) fake.resolvesTo[k] = &fields[k - 1];
  prologue(0);
  emit(OpXorl, reg(RegEax), reg(RegEax));
  uint32_t expected = 0;
  for (int i = 0; i < loads; i++) {
    int k = 1 + i % (PoolSize - 1);
    j86NewPatchBlock(&st, PatchGetFieldOffset, k);
    emit(OpMovl, j86BasedOpnd(&st, RegEbx, 0), reg(RegEcx));
    emit(OpAddl, reg(RegEcx), reg(RegEax));
    expected += world.objectBody[k];
  }
  epilogue();
  finishAssembly(nullptr);
  std::atomic<bool> go{false};
  std::vector<uint32_t> results(threadCount);
  JITStatsFlag = 1;
  testing::internal::CaptureStdout();
  std::vector<std::thread> threads;
  for (int i = 0; i < threadCount; i++)
    threads.emplace_back([&, i] {
      FakeThread t;
      threadEnv = &t.env;
      while (!go) std::this_thread::yield();
      results[i] = run(word(world.objectBody), &t.env);
    });
  go = true;
  for (auto& t : threads) t.join();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(results, std::vector<uint32_t>(threadCount, expected));
  std::string once;
  for (int i = 0; i < loads; i++) once += "Patch executed\n";
  EXPECT_EQ(out, once);
  for (int i = 0; i < loads; i++) EXPECT_EQ(block()[i].kind, PatchDone);
}

// ---- special calls
struct SuperCase {
  const char* name;
  uint16_t callerAccess;
  bool selectsOverride;
};

class SuperRule : public Patch, public testing::WithParamInterface<SuperCase> {};

// p/C extends p/Base extends p/Root; the call names Root.greet, which Base overrides.
TEST_P(SuperRule, SpecialCallOfASuperclassMethod) {
  FakeClass base("p/Base"), root("p/Root");
  MethodBlock* rootGreet = root.add("greet", "()V", AccNative, 1);
  MethodBlock* baseGreet = base.add("greet", "()V", AccNative, 1);
  rootGreet->tableIndex = baseGreet->tableIndex = 1;
  uint32_t baseTable[2] = {word(&base.handle), word(baseGreet)};
  base.block.methodTable = (MethodTable*)baseTable;
  base.block.superclass = &root.handle;
  classBlock.superclass = &base.handle;
  classBlock.access = GetParam().callerAccess;
  fake.resolvesTo[1] = rootGreet;
  assembleMethod(FormMoveConst, PatchSpecialMethodBlock, 1);
  EXPECT_EQ(run(0), word(GetParam().selectsOverride ? baseGreet : rootGreet));
}

INSTANTIATE_TEST_SUITE_P(Callers, SuperRule,
                         testing::Values(SuperCase{"WithAccSuper", ClassSuper, true},
                                         SuperCase{"WithoutAccSuper", 0, false}),
                         [](const testing::TestParamInfo<SuperCase>& i) { return std::string(i.param.name); });

TEST_F(Patch, DirectCallTargetIsCompiledBeforeTheCallIsPatched) {
  uint8_t* preShim = (uint8_t*)hostMalloc(PreShimSize);
  memset(preShim, 0, PreShimSize);
  preShim[PreShimSize - 5] = PreShimJmpRel32;
  MethodBlock* prep = world.holder.add("prep", "()V", AccStatic, 0);
  prep->compiledCode = preShim;
  const char* excluded[] = {"p/Holder", "prep", nullptr};
  JITExcludeList = excluded;  // the driver refuses it and gives it up
  fake.resolvesTo[1] = prep;
  assembleMethod(FormMoveConst, PatchStaticMethodBlock, 1);
  EXPECT_EQ(run(0), word(prep));
  EXPECT_TRUE(prep->compiledFlags & CompiledGivenUp) << "the compile driver saw the target";
  std::string key = runtime_test::hex(word(&world.holder.handle) + 1);
  EXPECT_EQ(events(), (std::vector<std::string>{"enter " + key, "exit " + key, "enter " + key, "exit " + key}));
}

TEST_F(Patch, TargetsThatCannotBeCompiledAreLeftAlone) {
  const uint16_t access[] = {AccNative, AccAbstract, AccCompiled};
  for (uint16_t a : access) {
    MethodBlock* callee = world.holder.add("leaf", "()V", a, 1);
    fake.events.clear();
    fake.resolvesTo[1] = callee;
    thread.env.currentFrame->currentMethod = &method;
    PatchBlock pb{};
    uint8_t code[8] = {0xE9, 0, 0, 0, 0, 0, 0, 0};
    pb.kind = PatchSpecialMethodBlock;
    pb.lp1 = 5;
    pb.jmpAdr = code;
    pb.cp = fake.pool;
    pb.ndx = 1;
    EXPECT_EQ(j86NearlyFinishPatch(&pb, &outOfLine), nullptr);
    EXPECT_EQ(events().size(), 2u) << "only the patch's own lock, for access " << a;
  }
}

TEST_F(Patch, FinishedBlockNeedsNothing) {
  PatchBlock pb{};
  pb.kind = PatchDone;
  EXPECT_EQ(j86NearlyFinishPatch(&pb, &outOfLine), nullptr);
  EXPECT_TRUE(events().empty());
}

// ---- fatal errors and compile-time resolution
using PatchDeath = Patch;

TEST_F(PatchDeath, AssemblyTimeKindsAreNotRunTimePatches) {
  PatchBlock pb{};
  pb.kind = PatchTagAddress;
  EXPECT_DEATH(j86NearlyFinishPatch(&pb, &outOfLine),
               "Unexpected patch kind \\(" + std::to_string(PatchTagAddress) + "\\) in j86NearlyFinishPatch\\(\\)");
}

TEST_F(Patch, ResolveInfalliblyAnswersTheResolvedEntry) {
  fake.tags[2] |= ConstResolved;
  fake.pool[2] = word(&world.count);
  EXPECT_EQ(j86ResolveInfallibly(&cx, 2), word(&world.count));
}

TEST_F(PatchDeath, ResolveInfalliblyEndsTheProcessWhenResolutionFails) {
  uint8_t failed[PoolSize] = {};
  failed[3] = 1;
  cx.cpFailed = failed;
  EXPECT_DEATH(j86ResolveInfallibly(&cx, 3), "resolveCarefully\\(\\) failed when called from j86ResolveInfallibly\\(\\)");
}


// ---- on the real host: javac-compiled classes whose getstatic instructions are given hand-made
// code with one patched load. Resolution loads the class in the middle of compiled code; a class
// missing from the class path and a field that is no longer static raise their errors into the
// compiled handler.
const char* callerSource = R"JAVA(
public class Caller {
  static int read() { return Counter.value; }
  static int readMissing() { return Missing.value; }
  static int readShifty() { return Shifty.v; }
  static int readAbsent() { return Absent.value; }
  static int readPlain() { return Plain.value; }
  static int readQuiet() { return Quiet.value; }
  static int sizeOf(Gone g) { return g.size(); }
}
class Counter { static int value; }
class Missing { static int value; }
class Shifty { static int v; }
class Absent { static int value; }
class Plain { static int value = 7; }
class Quiet { static int value; }
interface Gone { int size(); }
)JAVA";
const char* shiftyLaterSource = "class Shifty { int v; }";

std::string slurp(const std::string& path) {
  std::string bytes;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    fclose(f);
  }
  return bytes;
}

void spill(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

// Shifty's field became an instance field after Caller was compiled.
bool recompileShifty() {
  std::string dir = cjvm::vm.options.classPath.at(0), later = dir + "/later";
  spill(dir + "/Shifty.java", shiftyLaterSource);
  std::string out = booted::shell("mkdir -p " + later + " && javac -source 8 -target 8 -Xlint:-options -nowarn -d " +
                                  later + " " + dir + "/Shifty.java && cp " + later + "/Shifty.class " + dir);
  if (!out.empty()) fprintf(stderr, "%s", out.c_str());
  return out.empty();
}

class BootedPatch : public MachineTest {
 protected:
  Handle caller = nullptr;
  ThreadEnv* env = nullptr;

  void SetUp() override {
    MachineTest::SetUp();
    static bool booted = booted::bootWith({{"Caller.java", callerSource}}) && recompileShifty();
    ASSERT_TRUE(booted);
    booted::useVmServices();
    JITPCMapInit();
    env = cjvm::currentEnv();
    cjvm::jitAttachThread();
    caller = cjvm::findClass(env, "Caller", cjvm::vm.appLoader);
    ASSERT_NE(caller, nullptr);
  }
  void TearDown() override {
    hostMalloc = arenaMalloc;  // the fixture's workspace came from the arena
    hostFree = arenaFree;
    MachineTest::TearDown();
  }

  // Gives the static int method name the code: try { eax = the static field (patched) } and a
  // catch-all handler that returns the exception, as a compiled method of the VM. With
  // rangeEndsAtLoad the protected range covers the instructions before the load instead.
  MethodBlock* compileRead(const char* name, const char* fieldClass, const char* field, bool rangeEndsAtLoad = false) {
    MethodBlock* mb = booted::methodNamed(caller, name);
    int index = booted::memberEntry(caller, ConstFieldref, fieldClass, field);
    EXPECT_NE(index, 0);
    cx.method = mb;
    cx.classHandle = caller;
    int32_t handler = newTag();
    emit(OpPushl, reg(RegEbp));
    emit(OpMovl, reg(RegEsp), reg(RegEbp));
    X86Instr* before = emit(OpSubl, imm(12 + 4 * mb->maxStack), reg(RegEsp));
    j86NewPatchBlock(&st, PatchGetFieldAddress, index);
    X86Instr* load = emit(OpMovl, j86AbsoluteOpnd(&st, 0), reg(RegEax));
    X86Instr* end = emit(OpLeave);
    emit(OpRet);
    X86Instr* handlerTag = tag(handler);
    emit(OpMovl, based(RegEbp, -12 - 4 * mb->maxStack), reg(RegEax));
    emit(OpLeave);
    emit(OpRet);
    j86Assemble(&cx);
    CodeInfo* info = (CodeInfo*)mb->codeInfo;
    ExceptionEntry* e = (ExceptionEntry*)hostMalloc(sizeof(ExceptionEntry));
    memset(e, 0, sizeof *e);
    e->start = rangeEndsAtLoad ? before->offset : load->offset;
    e->end = rangeEndsAtLoad ? load->offset : end->offset;
    e->handler = handlerTag->offset;
    info->exceptionTable = e;
    info->exceptionCount = 1;
    EXPECT_TRUE(JITPCMapInsert(info->code, info->extent, mb));
    mb->compiledCode = info->code;
    mb->invoker = (void*)hostInvokeCompiled;
    mb->access |= AccCompiled;
    mb->compiledFlags = CompiledFrameSizesValid | CompiledDone;
    return mb;
  }
  // Runs the method from the host: its int result, which the handler makes the exception.
  uint32_t invoke(MethodBlock* mb, bool returns = true) {
    JavaFrame* frame = env->currentFrame;
    uint32_t* top = frame->optop;
    EXPECT_EQ(JITInvokeCompiledMethod(caller, mb, 0, env), returns ? 1 : 0);
    EXPECT_EQ(cjvm::exceptionPending(env), !returns);
    frame->optop = top;
    return top[0];
  }
  PatchBlock* block() {
    CodeInfo* info = (CodeInfo*)cx.method->codeInfo;
    return (PatchBlock*)(info->code + info->codeLength);
  }
  static std::string classNameOf(uint32_t object) {
    Handle h = (Handle)(uintptr_t)object;
    return JITClassOf(((MethodTable*)h->methods)->classHandle)->name;
  }
};

TEST_F(BootedPatch, ResolutionLoadsTheClassAndTheLoadReadsTheStaticsStorage) {
  MethodBlock* mb = compileRead("read", "Counter", "value");
  JITStatsFlag = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(invoke(mb), 0u);
  FieldBlock* value = (FieldBlock*)(uintptr_t)block()->cp[block()->ndx];
  EXPECT_EQ(value->classHandle, cjvm::findClass(env, "Counter", cjvm::vm.appLoader));
  EXPECT_STREQ(value->name, "value");
  value->offsetOrValue = 42;
  EXPECT_EQ(invoke(mb), 42u);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Patch executed\n");
  JITStatsFlag = 0;
}

TEST_F(BootedPatch, ClassMissingFromTheClassPathRaisesIntoTheHandlerUntilItIsThere) {
  std::string path = cjvm::vm.options.classPath.at(0) + "/Missing.class";
  std::string bytes = slurp(path);
  ASSERT_FALSE(bytes.empty());
  remove(path.c_str());
  MethodBlock* mb = compileRead("readMissing", "Missing", "value");
  EXPECT_EQ(classNameOf(invoke(mb)), "java/lang/NoClassDefFoundError");
  EXPECT_EQ(classNameOf(invoke(mb)), "java/lang/NoClassDefFoundError") << "the next execution tries again";
  EXPECT_EQ(block()->kind, PatchGetFieldAddress);
  spill(path, bytes);
  EXPECT_EQ(invoke(mb), 0u) << "Missing.value, once Missing can be loaded";
  EXPECT_EQ(block()->kind, PatchDone);
}

// The error belongs to the patched instruction, not to the one before it.
TEST_F(BootedPatch, RangeEndingAtThePatchedInstructionDoesNotCatchItsError) {
  remove((cjvm::vm.options.classPath.at(0) + "/Absent.class").c_str());
  MethodBlock* mb = compileRead("readAbsent", "Absent", "value", true);
  invoke(mb, false);
  EXPECT_EQ(classNameOf((uint32_t)(uintptr_t)env->exception), "java/lang/NoClassDefFoundError");
  cjvm::clearException(env);
}

// Each execution raises the error once: one throwable is made for it, with java's message.
TEST_F(BootedPatch, FieldThatIsNoLongerStaticRaisesIncompatibleClassChangeError) {
  MethodBlock* mb = compileRead("readShifty", "Shifty", "v");
  for (int run = 0; run < 2; run++) {
    uint32_t made = cjvm::throwablesMade();
    uint32_t error = invoke(mb);
    EXPECT_EQ(classNameOf(error), "java/lang/IncompatibleClassChangeError");
    EXPECT_EQ(cjvm::throwablesMade() - made, 1u);
    Handle message = cjvm::refField((Handle)(uintptr_t)error, cjvm::vm.throwableMessageOffset);
    EXPECT_EQ(cjvm::stringToUtf8(message), "Expected static field Shifty.v");
  }
}

// A static field patched at run time is resolved without an error made and thrown away.
TEST_F(BootedPatch, AStaticFieldResolvesAtRunTimeWithoutAThrowable) {
  MethodBlock* mb = compileRead("readPlain", "Plain", "value");
  uint32_t made = cjvm::throwablesMade();
  EXPECT_EQ(invoke(mb), 7u);
  EXPECT_EQ(cjvm::throwablesMade(), made);
}

// At compile time, careful resolution makes no throwable and leaves none pending, whether the
// entry resolves (a static field of an initialised class) or not (an interface whose class file
// is gone).
TEST_F(BootedPatch, CarefulResolutionMakesNoThrowable) {
  ASSERT_TRUE(cjvm::initializeClass(env, cjvm::classOf(cjvm::findClass(env, "Quiet", cjvm::vm.appLoader))));
  remove((cjvm::vm.options.classPath.at(0) + "/Gone.class").c_str());
  int quiet = booted::memberEntry(caller, ConstFieldref, "Quiet", "value");
  int gone = booted::memberEntry(caller, ConstInterfaceMethodref, "Gone", "size");
  ASSERT_NE(quiet, 0);
  ASSERT_NE(gone, 0);
  uint32_t made = cjvm::throwablesMade();
  booted::Context c(booted::methodNamed(caller, "readQuiet"));
  EXPECT_EQ(resolveCarefully(&c.cx, quiet), 1);
  booted::Context d(booted::methodNamed(caller, "sizeOf"));
  EXPECT_EQ(resolveCarefully(&d.cx, gone), 0);
  EXPECT_EQ(cjvm::throwablesMade(), made);
  EXPECT_FALSE(cjvm::exceptionPending(env));
  EXPECT_EQ(cjvm::lookupLoadedClass("Gone"), nullptr);
}

}  // namespace
