// Start-up against a fake host: a link vector of 79 slots with hook variables and fake services.
// The hooks are installed and the services copied, the notice is printed only when asked for,
// the exception classes are looked up, every loaded class is prepared, last first, under the
// class-table lock, the fault handlers are in place and chain to what was there before, and a
// second call does nothing. Start-up runs once per process, so the cases that need a start-up of
// their own run in a child process each.
#include <unistd.h>

#include <algorithm>
#include <sys/wait.h>

#include <csignal>

#include "runtime_fixture.h"
#include "program_text.h"

extern "C" void java_lang_Compiler_start(HostLink* link);

using namespace runtime_test;

namespace {

void* hookVariables[HostLinkSlotCount];
Handle loadedArray[3];
Handle* loadedClasses = loadedArray;
int32_t loadedCount;
uint32_t rootClassVariable, nameTableVariable;
FakeThread* startThread;

void fakeLockClassTable() { rec.events.push_back("lock " + std::to_string(rec.blocks.size())); }
void fakeUnlockClassTable() { rec.events.push_back("unlock " + std::to_string(rec.blocks.size())); }
Handle fakeFindClass(ThreadEnv* env, const char* name, int resolve) {
  rec.events.push_back(std::string("find ") + name + " " + std::to_string(resolve) +
                       (env == &startThread->env ? " env" : " other"));
  return strcmp(name, "java/lang/NullPointerException") == 0 ? (Handle)0x1111 : nullptr;
}
std::string lockName;
bool lockWasZeroed;
void fakeSysMonitorInit(void* lock, const char* name) {
  lockName = name;
  lockWasZeroed = true;
  for (int i = 0; i < cjvm::hostSysMonitorSize(); i++) lockWasZeroed &= ((uint8_t*)lock)[i] == 0;
  cjvm::hostSysMonitorInit(lock, name);
}

const int hookSlotNumbers[] = {1, 2, 3, 4, 10, 11, 70};
const int unusedSlots[] = {0, 5, 6, 7, 8, 9, 12, 13, 15, 16, 22, 24, 25, 26, 27, 28, 31, 37, 40,
                           43, 44, 56, 57, 62, 64, 65, 66, 67, 68, 69, 72, 75, 78};

// A vector with every hook slot pointing at its variable, the services start-up uses as fakes,
// the other services as recognisable values, and junk in the unused slots.
HostLink makeLink() {
  HostLink link;
  for (int i = 0; i < HostLinkSlotCount; i++) link.slot[i] = 0xBAD00000 + i;
  for (int s : hookSlotNumbers) link.slot[s] = (uintptr_t)&hookVariables[s];
  link.slot[SvcMalloc] = (uintptr_t)trackedMalloc;
  link.slot[SvcFree] = (uintptr_t)trackedFree;
  link.slot[SvcLoadedClasses] = (uintptr_t)&loadedClasses;
  link.slot[SvcLoadedClassCount] = (uintptr_t)&loadedCount;
  link.slot[SvcLockClassTable] = (uintptr_t)fakeLockClassTable;
  link.slot[SvcUnlockClassTable] = (uintptr_t)fakeUnlockClassTable;
  link.slot[SvcRootClass] = (uintptr_t)&rootClassVariable;
  link.slot[SvcCurrentEnv] = (uintptr_t)fakeCurrentEnv;
  link.slot[SvcFindClass] = (uintptr_t)fakeFindClass;
  link.slot[SvcSysMonitorInit] = (uintptr_t)fakeSysMonitorInit;
  link.slot[SvcSysMonitorSize] = (uintptr_t)cjvm::hostSysMonitorSize;
  link.slot[SvcSysMonitorEnter] = (uintptr_t)cjvm::hostSysMonitorEnter;
  link.slot[SvcSysMonitorExit] = (uintptr_t)cjvm::hostSysMonitorExit;
  link.slot[SvcNameTable] = (uintptr_t)&nameTableVariable;
  return link;
}

struct ThreeClasses {
  FakeClass a{"p/A"}, b{"p/B"}, c{"p/C"};
  ThreeClasses() {
    a.add("f", "()V", 0, 1);
    b.add("g", "()V", 0, 1);
    b.add("h", "()V", AccNative, 1);
    c.add("k", "()V", AccAbstract, 1);
    loadedArray[0] = &a.handle, loadedArray[1] = &b.handle, loadedArray[2] = &c.handle;
    loadedCount = 3;
  }
};

// The position of a block among all allocations.
size_t allocationIndex(void* block) {
  return std::find(rec.blocks.begin(), rec.blocks.end(), block) - rec.blocks.begin();
}

TEST(StartUp, LinksPreparesInReverseOrderAndRunsOnlyOnce) {
  unsetenv("JIT_ARGS");
  rec.clear();
  FakeThread thread;
  startThread = currentThread = &thread;
  ThreeClasses classes;
  HostLink link = makeLink();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  java_lang_Compiler_start(&link);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing without notify or trace";

  const void* expectedHooks[] = {(void*)JITInitializeClass, (void*)JITInvokeCompiledMethod, (void*)JITNoOpHook,
                                 (void*)JITFreeClassCode,   (void*)JITPcInBytecode,         (void*)JITFrameBytecodePc,
                                 (void*)JITCallerFrame};
  for (size_t i = 0; i < std::size(hookSlotNumbers); i++)
    EXPECT_EQ(hookVariables[hookSlotNumbers[i]], expectedHooks[i]) << "hook slot " << hookSlotNumbers[i];
  EXPECT_EQ((uintptr_t)hostFree, (uintptr_t)trackedFree);
  EXPECT_EQ((uintptr_t)hostExecuteMethod, 0xBAD00000u + SvcExecuteMethod);
  EXPECT_EQ((uintptr_t)hostInvokeNative2Sync, 0xBAD00000u + SvcInvokeNative2Sync);
  EXPECT_EQ((uintptr_t)hostRootClass, (uintptr_t)&rootClassVariable);

  EXPECT_EQ(lockName, "PCMap lock");
  EXPECT_TRUE(lockWasZeroed);
  EXPECT_EQ(JITNullPointerExceptionClass, (Handle)0x1111);
  EXPECT_EQ(JITStackOverflowErrorClass, nullptr);

  // The lookups come first, then the preparation under the lock: C's pre-shim, then B's, then A's.
  ASSERT_EQ(rec.events.size(), 4u);
  EXPECT_EQ(rec.events[0], "find java/lang/NullPointerException 1 env");
  EXPECT_EQ(rec.events[1], "find java/lang/StackOverflowError 1 env");
  size_t lockedAt = std::stoul(rec.events[2].substr(5)), unlockedAt = std::stoul(rec.events[3].substr(7));
  EXPECT_EQ(rec.events[2].substr(0, 5), "lock ");
  EXPECT_EQ(unlockedAt - lockedAt, 4u) << "four pre-shims while the lock was held";
  size_t ia = allocationIndex(classes.a.methods[0].compiledCode);
  size_t ib = allocationIndex(classes.b.methods[0].compiledCode);
  size_t ic = allocationIndex(classes.c.methods[0].compiledCode);
  EXPECT_EQ(ic, lockedAt);
  EXPECT_LT(ic, ib);
  EXPECT_LT(ib, ia);
  EXPECT_EQ(preShimTarget(classes.b.methods[1].compiledCode), JITNativeStub);
  EXPECT_EQ(preShimTarget(classes.c.methods[0].compiledCode), JITAbstractStub);

  struct sigaction action;
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE}) {
    sigaction(sig, nullptr, &action);
    EXPECT_EQ(action.sa_flags & (SA_SIGINFO | SA_ONSTACK), SA_SIGINFO | SA_ONSTACK) << sig;
  }

  // A second call changes nothing.
  for (int s : hookSlotNumbers) hookVariables[s] = nullptr;
  rec.clear();
  void* before = classes.a.methods[0].compiledCode;
  setenv("JIT_ARGS", "notify", 1);
  HostLink other = makeLink();
  other.slot[SvcFree] = 0;
  testing::internal::CaptureStderr();
  java_lang_Compiler_start(&other);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  unsetenv("JIT_ARGS");
  for (int s : hookSlotNumbers) EXPECT_EQ(hookVariables[s], nullptr);
  EXPECT_EQ((uintptr_t)hostFree, (uintptr_t)trackedFree);
  EXPECT_TRUE(rec.events.empty());
  EXPECT_TRUE(rec.blocks.empty());
  EXPECT_EQ(classes.a.methods[0].compiledCode, before);
}

// ---- cases with a start-up of their own, each in a child process; stdout goes to stderr there

void startTwiceAndExit(const char* jitArgs, int classes) {
  fflush(stdout);
  dup2(2, 1);
  if (jitArgs)
    setenv("JIT_ARGS", jitArgs, 1);
  else
    unsetenv("JIT_ARGS");
  FakeThread thread;
  startThread = currentThread = &thread;
  ThreeClasses three;
  loadedCount = classes;
  HostLink link = makeLink();
  java_lang_Compiler_start(&link);
  java_lang_Compiler_start(&link);
  // The class-table lock, and the pre-shims made while it was held.
  size_t lockedAt = 0;
  for (const std::string& e : rec.events) {
    if (e.rfind("lock ", 0) == 0) lockedAt = std::stoul(e.substr(5));
    if (e.rfind("unlock ", 0) == 0) fprintf(stderr, "locked, %zu pre-shims\n", (size_t)(std::stoul(e.substr(7)) - lockedAt));
  }
  fflush(stdout);
  exit(0);
}

TEST(StartUpDeathTest, TheNoticeIsPrintedOnceWithNotifyOrTrace) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* args : {"notify", "trace", "details notify", "  trace stats"}) {
    EXPECT_EXIT(startTwiceAndExit(args, 3), testing::ExitedWithCode(0),
                "^Initializing the JIT library \\.\\.\\.\nlocked, 4 pre-shims\n$")
        << args;
  }
}

TEST(StartUpDeathTest, NothingIsPrintedOtherwise) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* args : {(const char*)nullptr, "", "details", "stats", "compile(p/A.f)"}) {
    EXPECT_EXIT(startTwiceAndExit(args, 3), testing::ExitedWithCode(0), "^locked, 4 pre-shims\n$")
        << (args ? args : "unset");
  }
}

TEST(StartUpDeathTest, WithNoClassLoadedTheLockIsStillTakenAndReleased) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(startTwiceAndExit(nullptr, 0), testing::ExitedWithCode(0), "^locked, 0 pre-shims\n$");
}

// ---- faults outside compiled code go where they went before

void start() {
  FakeThread* thread = new FakeThread;
  startThread = currentThread = thread;
  loadedCount = 0;
  HostLink link = makeLink();
  java_lang_Compiler_start(&link);
}

void previousHandler(int sig, siginfo_t*, void*) {
  fprintf(stderr, "previous handler got %d\n", sig);
  _exit(3);
}

volatile int zero = 0;
int* volatile nowhere = nullptr;

void faultAfterStart(int sig, bool withPrevious) {
  if (withPrevious) {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = previousHandler;
    action.sa_flags = SA_SIGINFO;
    sigaction(sig, &action, nullptr);
  }
  start();
  if (sig == SIGSEGV) *nowhere = 1;
  if (sig == SIGFPE) {
    int quotient;
    __asm__ __volatile__("cltd; idivl %1" : "=a"(quotient) : "r"(zero), "a"(7) : "edx");
    fprintf(stderr, "%d\n", quotient);
  }
  if (sig == SIGBUS) raise(SIGBUS);
  if (sig == SIGILL) __asm__ __volatile__("ud2");
  exit(0);
}

TEST(StartUpDeathTest, AFaultOutsideCompiledCodeGoesToThePreviousHandler) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(faultAfterStart(SIGSEGV, true), testing::ExitedWithCode(3), "previous handler got 11");
  EXPECT_EXIT(faultAfterStart(SIGFPE, true), testing::ExitedWithCode(3), "previous handler got 8");
  EXPECT_EXIT(faultAfterStart(SIGBUS, true), testing::ExitedWithCode(3), "previous handler got 7");
}

// Without one, a fault is a crash, reported as java reports one and ended by abort; a signal
// sent by someone takes its default action.
TEST(StartUpDeathTest, AFaultOutsideCompiledCodeWithoutAHandlerIsACrash) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* const banner = "# A fatal error has been detected by the Java Runtime Environment:\n#\n#  ";
  EXPECT_EXIT(faultAfterStart(SIGSEGV, false), testing::KilledBySignal(SIGABRT),
              std::string(banner) + "SIGSEGV \\(0xb\\) at pc=0x[0-9a-f]{8}, pid=[0-9]+, tid=[0-9]+\n");
  EXPECT_EXIT(faultAfterStart(SIGFPE, false), testing::KilledBySignal(SIGABRT), std::string(banner) + "SIGFPE \\(0x8\\)");
  EXPECT_EXIT(faultAfterStart(SIGILL, false), testing::KilledBySignal(SIGABRT), std::string(banner) + "SIGILL \\(0x4\\)");
  EXPECT_EXIT(faultAfterStart(SIGBUS, false), testing::KilledBySignal(SIGBUS), "");
}

}  // namespace

// ---- through cjvm: the compiler loaded by the real host, on a program compiled here

struct CjvmRun {
  std::string out, err;
  int status;
};

class ThroughCjvm : public testing::Test {
 protected:
  std::string dir = std::string(CJIT_OUT) + "/startup_program." + std::to_string(getpid());  // one per process
  void TearDown() override { system(("rm -rf " + dir).c_str()); }
  void SetUp() override {
    if (access(CJIT_OUT "/cjvm", X_OK) != 0) GTEST_SKIP() << "no cjvm in this build";
    std::string source = dir + "/Startup.java";
    ASSERT_EQ(system(("mkdir -p " + dir).c_str()), 0);
    FILE* f = fopen(source.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("public class Startup {\n"
          "  static int base = init();\n"
          "  static int init() { return 40; }\n"
          "  static int add(int a) { return base + a; }\n"
          "  public static void main(String[] args) { System.out.println(\"sum \" + add(2)); }\n"
          "}\n",
          f);
    fclose(f);
    std::string javac = "javac -source 8 -target 8 -nowarn -Xlint:-options -bootclasspath " CJIT_OUT "/classes -d " +
                        dir + " " + source + " 2>&1";
    ASSERT_EQ(system(javac.c_str()), 0);
  }
  CjvmRun run(const char* jitArgs, const char* options = "") {
    std::string command = std::string(jitArgs ? "JIT_ARGS='" + std::string(jitArgs) + "' " : "env -u JIT_ARGS ") +
                          CJIT_OUT "/cjvm " + options + " -cp " + dir + " Startup > " + dir + "/out 2> " + dir + "/err";
    int status = system(command.c_str());
    return {readFile(dir + "/out"), readFile(dir + "/err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  }
  // The lines of text that do not start with prefix, and those that do.
  static std::string without(const std::string& text, const std::string& prefix, std::string* removed = nullptr) {
    std::string kept;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      end = end == std::string::npos ? text.size() : end + 1;
      std::string line = text.substr(start, end - start);
      if (line.rfind(prefix, 0) == 0) {
        if (removed) *removed += line;
      } else {
        kept += line;
      }
      start = end;
    }
    return kept;
  }
  static bool has(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }
  // Standard error without the warnings of methods the compiler gives up ("Warning: " lines, and
  // the line of the reason that precedes "Warning: The JIT has left the building"): whatever the
  // options, a method that meets a construct pass 2 does not lower says so.
  static std::string withoutCompileFailures(const std::string& text) {
    const std::string leftTheBuilding = "Warning: The JIT has left the building\n";
    std::string kept;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      end = end == std::string::npos ? text.size() : end + 1;
      bool reason = text.compare(end, leftTheBuilding.size(), leftTheBuilding) == 0;
      if (text.compare(start, 9, "Warning: ") != 0 && !reason) kept += text.substr(start, end - start);
      start = end;
    }
    return kept;
  }
};

TEST_F(ThroughCjvm, TheProgramRunsAsInterpretedAndOnlyTheAskedForMessagesAppear) {
  CjvmRun interpreted = run(nullptr, "-Xint");
  ASSERT_EQ(interpreted.out, "sum 42\n");
  ASSERT_EQ(interpreted.status, 0);

  CjvmRun plain = run(nullptr);
  EXPECT_EQ(plain.out, interpreted.out);
  EXPECT_EQ(withoutCompileFailures(plain.err), "");
  EXPECT_EQ(plain.status, 0);

  CjvmRun notify = run("notify");
  EXPECT_EQ(notify.out, interpreted.out);
  EXPECT_EQ(withoutCompileFailures(notify.err), "Initializing the JIT library ...\n");

  std::string traced;
  CjvmRun trace = run("trace compile(Startup)");
  EXPECT_EQ(without(trace.out, "DYNAMICALLY COMPILING ", &traced), interpreted.out);
  EXPECT_EQ(withoutCompileFailures(trace.err), "Initializing the JIT library ...\n");
  for (const char* m : {"main", "add", "init"}) EXPECT_TRUE(has(traced, std::string("COMPILING Startup.") + m + " mb=0x")) << m;
  EXPECT_FALSE(has(traced, "<clinit>"));
  EXPECT_FALSE(has(traced, "java/")) << "the compile list selects Startup only";

  std::string refused;
  CjvmRun details = run("details");
  EXPECT_EQ(without(details.out, "Won't compile method: ", &refused), interpreted.out);
  EXPECT_TRUE(has(refused, "Won't compile method: Startup.<clinit>\n"));
  EXPECT_EQ(withoutCompileFailures(details.err), "");

  // A compile list refuses on the standard error stream, <clinit> on the standard output as well.
  std::string refusedOut;
  CjvmRun listed = run("details compile(Startup.add)");
  EXPECT_EQ(without(listed.out, "Won't compile method: ", &refusedOut), interpreted.out);
  EXPECT_TRUE(has(refusedOut, "Won't compile method: Startup.<clinit>\n"));
  for (const char* m : {"main", "init", "<clinit>"}) EXPECT_TRUE(has(listed.err, std::string("method: Startup.") + m + "\n")) << m;
  EXPECT_FALSE(has(withoutCompileFailures(listed.err), "Startup.add"));

  // An exclude list refuses on the standard output.
  std::string excluded;
  CjvmRun exclude = run("details exclude(Startup.init)");
  EXPECT_EQ(without(exclude.out, "Won't compile method: ", &excluded), interpreted.out);
  EXPECT_TRUE(has(excluded, "Won't compile method: Startup.init\n"));
  EXPECT_FALSE(has(excluded, "Startup.main"));
  EXPECT_EQ(withoutCompileFailures(exclude.err), "");
}
