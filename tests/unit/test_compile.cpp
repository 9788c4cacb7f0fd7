// The compile driver: refusals and the streams their messages go to, the compile lock, repeated
// requests, the operand-stack adjustment around a compilation, the installation of a method that
// compiles, and a failed compilation, which hands the method to the interpreter for good.
#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

#include "runtime_fixture.h"

using namespace runtime_test;

namespace {

const uint8_t returnFirstArgument[] = {0x1a, 0xac};  // iload_0, ireturn
// The byte the failure tests feed to the compiler: it is answered with an "Unknown bytecode"
// warning and the compilation fails.
const uint8_t unknownBytecode[] = {0xfe};

// Operand-stack top of the current frame at the moment the monitor was last entered. The hook
// below writes it, and the lock test compares it with the top before and after the call.
uint32_t* topAtLock;
// Samples the stack top first, then forwards to the fake monitor, so the "enter" events that tests
// compare are still recorded.
void recordTopAtLock(uint32_t key) {
  topAtLock = currentThread->env.currentFrame->optop;
  fakeMonitorEnter(key);
}

class Driver : public testing::Test {
 protected:
  FakeThread thread;
  FakeClass cls{"p/C"};
  void SetUp() override {
    // The fake host goes in first, so that the monitor hook set below is the one left in place.
    installFakeHost();
    currentThread = &thread;
    hostMonitorEnter = recordTopAtLock;
    // These flags and lists are globals. They are reset here and again in TearDown so that no test
    // inherits another's settings.
    JITDetailsFlag = JITTraceFlag = 0;
    JITCompileList = JITExcludeList = nullptr;
  }
  void TearDown() override {
    JITDetailsFlag = JITTraceFlag = 0;
    JITCompileList = JITExcludeList = nullptr;
  }
  // Adds a static method taking and returning an int, hence one local word and one stack word. The
  // bytecode is filled in before JITInitializeClass runs; callers then read compiledCode as the
  // shim the method starts with.
  MethodBlock* prepared(const char* name, const uint8_t* code, uint32_t length) {
    MethodBlock* mb = cls.add(name, "(I)I", AccStatic, 1);
    mb->code = (uint8_t*)code;
    mb->codeLength = length;
    mb->maxStack = 1;
    mb->localWords = 1;
    JITInitializeClass(&cls.handle);
    return mb;
  }
  // The parser takes the address of a cursor, so it gets a local copy of the pointer.
  static MethodList list(const char* text) {
    const char* p = text;
    return JITParseMethodList(&p);
  }
  // After a refusal or failure the method keeps its shim as compiledCode, but the shim now leads
  // to the interpreter stub. The flags are compared whole, so no other bit may be set beside
  // CompiledGivenUp.
  void expectGivenUp(MethodBlock* mb, void* shim) {
    EXPECT_EQ(mb->compiledFlags, (uint32_t)CompiledGivenUp);
    EXPECT_EQ(mb->compiledCode, shim);
    EXPECT_EQ(preShimTarget(shim), JITInterpretStub);
    EXPECT_EQ(mb->invoker, (void*)fakeInvokeInterpreted);
    EXPECT_EQ(mb->access & AccCompiled, 0);
  }
  // Installed: the code is the method's, entered in the code map, and runs through the compiled
  // invoker from now on.
  void expectCompiled(MethodBlock* mb, void* shim, void* code) {
    // Whether the code starts 8 bytes into its block is assembly's choice.
    EXPECT_EQ(mb->compiledFlags & ~CompiledCodeOffset8, (uint32_t)(CompiledDone | CompiledFrameSizesValid));
    EXPECT_NE(code, shim);
    EXPECT_EQ(mb->compiledCode, code);
    // A lookup by the code's start address must lead back to this method.
    EXPECT_EQ(JITPCMapLookup((uintptr_t)code), mb);
    EXPECT_EQ(mb->invoker, (void*)fakeInvokeCompiled);
    EXPECT_NE(mb->access & AccCompiled, 0);
  }
};

struct RefusalCase {
  const char* method;
  const char* compileList;    // null: none
  const char* excludeList;
  bool details;
  const char* out;            // what the standard output shows ("%p" stands for the trace line
                              // of a method that is not refused and compiles)
  const char* err;
};

// A row for <clinit> is refused even when the compile list names it. With "(p/D)" it is reported
// on both streams, once for being <clinit> and once for being missing from the list. A method
// named in both lists compiles, so the compile list wins. Without details a refusal prints
// nothing.
const RefusalCase refusalCases[] = {
    {"<clinit>", nullptr, nullptr, true, "Won't compile method: p/C.<clinit>\n", ""},
    {"<clinit>", "(p/C.<clinit>)", nullptr, true, "Won't compile method: p/C.<clinit>\n", ""},
    {"<clinit>", "(p/D)", nullptr, true, "Won't compile method: p/C.<clinit>\n", "Won't compile method: p/C.<clinit>\n"},
    {"<clinit>", nullptr, nullptr, false, "", ""},
    {"m", "(p/D)", nullptr, true, "", "Won't compile method: p/C.m\n"},
    {"m", "(p/D)", nullptr, false, "", ""},
    {"m", "(p/C.m)", "(p/C.m)", true, "%p", ""},
    {"m", nullptr, "(p/C)", true, "Won't compile method: p/C.m\n", ""},
    {"m", nullptr, "(p/C.m)", false, "", ""},
    {"m", nullptr, "(p/C.x)", true, "%p", ""},
    {"m", nullptr, nullptr, true, "%p", ""},
};

TEST_F(Driver, RefusalsPrintOnTheirStreamsAndEveryMethodEndsInTheInterpreter) {
  JITTraceFlag = 1;
  for (const RefusalCase& c : refusalCases) {
    SCOPED_TRACE(std::string(c.method) + " compile " + (c.compileList ? c.compileList : "-") + " exclude " +
                 (c.excludeList ? c.excludeList : "-") + (c.details ? " details" : ""));
    // Each round starts with an empty class, so only the method under test is initialized.
    cls.methods.clear();
    MethodBlock* mb = prepared(c.method, returnFirstArgument, sizeof returnFirstArgument);
    void* shim = mb->compiledCode;
    JITCompileList = c.compileList ? list(c.compileList) : nullptr;
    JITExcludeList = c.excludeList ? list(c.excludeList) : nullptr;
    JITDetailsFlag = c.details;
    // Both streams are captured, so a message sent to the wrong one fails the comparison.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    void* code = JITCompileMethod(mb);
    std::string out = testing::internal::GetCapturedStdout(), err = testing::internal::GetCapturedStderr();
    std::string expectedOut = c.out;
    // "%p" is only a marker compared as text, never used as a format. The real line holds the
    // method block's address, which is known only at run time.
    bool compiles = expectedOut == "%p";
    if (compiles) {
      char line[128];
      snprintf(line, sizeof line, "DYNAMICALLY COMPILING p/C.%s mb=0x%x\n", c.method, (unsigned)(uintptr_t)mb);
      expectedOut = line;
    }
    EXPECT_EQ(out, expectedOut);
    EXPECT_EQ(err, c.err);
    if (compiles) {
      expectCompiled(mb, shim, code);
    } else {
      EXPECT_EQ(code, shim);
      expectGivenUp(mb, shim);
    }
  }
}

TEST_F(Driver, ACompileRunsUnderTheClassLockWithTheArgumentsBelowTheStackTop) {
  MethodBlock* mb = prepared("m", returnFirstArgument, sizeof returnFirstArgument);
  uint32_t* top = thread.base->optop;
  JITCompileMethod(mb);
  // The monitor key is the address of the class handle plus one.
  std::string key = hex((uint32_t)(uintptr_t)&cls.handle + 1);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter " + key, "exit " + key}));
  // The method has one int argument, so the top is one 32-bit word higher while the lock is taken.
  // The next check shows that it is put back afterwards.
  EXPECT_EQ(topAtLock, top + 1);
  EXPECT_EQ(thread.base->optop, top);
}

TEST_F(Driver, AFailedCompilationReleasesItsWorkspaceAndGivesTheMethodUp) {
  MethodBlock* mb = prepared("m", unknownBytecode, sizeof unknownBytecode);
  void* shim = mb->compiledCode;
  std::set<void*> before = rec.live;
  testing::internal::CaptureStderr();
  EXPECT_EQ(JITCompileMethod(mb), shim);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: Unknown bytecode\nWarning: JIT compiler failed for p/C.m(I)I\n");
  EXPECT_EQ(rec.live, before) << "every workspace chunk is released";
  // Shows that a workspace chunk really was allocated; without this, the comparison of live blocks
  // would also hold if nothing had been allocated.
  EXPECT_NE(std::find(rec.sizes.begin(), rec.sizes.end(), (uint32_t)WorkspaceChunkSize), rec.sizes.end());
  expectGivenUp(mb, shim);
  std::string key = hex((uint32_t)(uintptr_t)&cls.handle + 1);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter " + key, "exit " + key}));
}

TEST_F(Driver, RepeatedRequestsDoNotCompileAgain) {
  MethodBlock* givenUp = prepared("m", returnFirstArgument, sizeof returnFirstArgument);
  // This first request compiles the method, so the value kept is the installed code, which the
  // second request must return again.
  void* shim = JITCompileMethod(givenUp);
  MethodBlock* compiled = cls.add("c", "()V", AccStatic | AccCompiled, 0);
  compiled->compiledFlags = CompiledDone | CompiledFrameSizesValid;
  // A made-up address: it is only returned and compared, never run.
  compiled->compiledCode = (void*)0xC0DE;
  size_t allocations = rec.blocks.size();
  rec.events.clear();
  // With tracing on, a second compilation would print a line, so empty output shows there was
  // none.
  JITTraceFlag = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(JITCompileMethod(givenUp), shim);
  EXPECT_EQ(JITCompileMethod(compiled), (void*)0xC0DE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(rec.blocks.size(), allocations) << "no workspace";
  // Two requests, each with one enter and one exit, give four events.
  EXPECT_EQ(rec.events.size(), 4u) << "the lock is still taken and released";
  EXPECT_EQ(compiled->compiledFlags, (uint32_t)(CompiledDone | CompiledFrameSizesValid));
}

// With "summary", every request that compiles or gives a method up is counted once, with the
// bytecode and code bytes of the methods installed; the line at exit shows the totals.
TEST_F(Driver, TheSummaryCountsWhatEachCompilationProduced) {
  JITSummaryFlag = 1;
  // The totals keep running across tests, so only differences from this snapshot are checked.
  JITCompileTotals before = JITSummaryTotals();
  MethodBlock* compiled = prepared("m", returnFirstArgument, sizeof returnFirstArgument);
  MethodBlock* failed = prepared("f", unknownBytecode, sizeof unknownBytecode);
  JITCompileMethod(compiled);
  JITCompileMethod(compiled);  // compiled already: not a compilation
  testing::internal::CaptureStderr();
  JITCompileMethod(failed);
  testing::internal::GetCapturedStderr();
  // The fixture does not reset this flag, so the test has to do it.
  JITSummaryFlag = 0;
  JITCompileTotals after = JITSummaryTotals();
  EXPECT_EQ(after.compiled - before.compiled, 1u);
  EXPECT_EQ(after.givenUp - before.givenUp, 1u);
  // Only the two bytes of the installed method count; the failed method's single byte does not.
  EXPECT_EQ(after.bytecodeBytes - before.bytecodeBytes, sizeof returnFirstArgument);
  EXPECT_EQ(after.codeBytes - before.codeBytes, ((CodeInfo*)compiled->codeInfo)->codeLength);
  EXPECT_GT(after.codeBytes, before.codeBytes);
  testing::internal::CaptureStderr();
  JITPrintSummary();
  std::string line = testing::internal::GetCapturedStderr();
  char prefix[160];
  snprintf(prefix, sizeof prefix,
           "JIT summary: %u methods compiled from %u bytecode bytes into %u code bytes, %u not compiled, ",
           after.compiled, after.bytecodeBytes, after.codeBytes, after.givenUp);
  // The elapsed time varies from run to run, so only the text before it and the 13-character
  // ending are compared.
  EXPECT_EQ(line.substr(0, strlen(prefix)), prefix);
  EXPECT_EQ(line.substr(line.size() - 13), " s compiling\n");
}

// Monitors that really exclude, keyed like the host's, and a thread environment per thread.
std::mutex monitorTableLock;
std::map<uint32_t, std::recursive_mutex> monitorTable;
// Creates the monitor on first use. The table lock covers only the lookup, so a thread waiting for
// one monitor does not hold up others, and the reference stays valid because std::map does not
// move its elements on insertion.
std::recursive_mutex& monitorOf(uint32_t key) {
  std::lock_guard<std::mutex> guard(monitorTableLock);
  return monitorTable[key];
}
thread_local FakeThread* ownThread;
ThreadEnv* ownEnv() { return &ownThread->env; }

TEST_F(Driver, ConcurrentRequestsCompileAMethodOnce) {
  MethodBlock* mb = prepared("m", returnFirstArgument, sizeof returnFirstArgument);
  void* shim = mb->compiledCode;
  hostCurrentEnv = ownEnv;
  // Also replaces the fixture's hook, which writes the shared topAtLock without any lock.
  hostMonitorEnter = [](uint32_t key) { monitorOf(key).lock(); };
  hostMonitorExit = [](uint32_t key) { monitorOf(key).unlock(); };
  JITTraceFlag = 1;
  testing::internal::CaptureStdout();
  std::vector<std::thread> threads;
  // Sized before the threads start, so each can write its own element without the vector
  // reallocating.
  std::vector<void*> results(8);
  for (int i = 0; i < 8; i++) {
    // The index is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([&, i] {
      FakeThread mine;
      ownThread = &mine;
      results[i] = JITCompileMethod(mb);
    });
  }
  for (std::thread& t : threads) t.join();
  std::string out = testing::internal::GetCapturedStdout();
  // Each compilation prints one trace line, so a single newline means that one of the eight
  // requests compiled and the others found the result.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  for (void* r : results) EXPECT_EQ(r, results[0]);
  expectCompiled(mb, shim, results[0]);
}

}  // namespace
