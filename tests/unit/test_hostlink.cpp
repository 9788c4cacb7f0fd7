// The host's side of the link vector: code memory, raw locks, texts, the entry code of natives
// bound by the first linker, the vector itself, the services on a booted VM, and whole programs
// run with the compiler loaded against the same programs run interpreted.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <string>

#include "host.h"
#include "jitlink.h"

using namespace cjvm;

namespace {

// ---- code memory

TEST(CodeMemory, BlocksAreAlignedZeroedAndDisjoint) {
  std::vector<std::pair<uint8_t*, uint32_t>> blocks;
  for (uint32_t size : {1u, 7u, 8u, 9u, 24u, 100u, 1023u, 1024u, 1025u, 5000u, 3u << 20}) {
    uint8_t* p = static_cast<uint8_t*>(hostMalloc(size));
    ASSERT_NE(p, nullptr) << size;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << size;
    for (uint32_t i = 0; i < size; i++) ASSERT_EQ(p[i], 0) << size;
    for (auto& b : blocks) EXPECT_TRUE(p + size <= b.first || b.first + b.second <= p) << size;
    blocks.push_back({p, size});
  }
  for (auto& b : blocks) memset(b.first, 0xab, b.second);   // all of each block is writable
  for (auto& b : blocks) hostFree(b.first);
}

TEST(CodeMemory, FreedBlocksComeBackZeroed) {
  uint8_t* a = static_cast<uint8_t*>(hostMalloc(40));
  memset(a, 0x5a, 40);
  hostFree(a);
  uint8_t* b = static_cast<uint8_t*>(hostMalloc(40));
  EXPECT_EQ(a, b);   // the free list for the size hands it out again
  for (int i = 0; i < 40; i++) EXPECT_EQ(b[i], 0);
  hostFree(b);
  hostFree(nullptr);
  EXPECT_EQ(hostMalloc(0xfffffff0u), nullptr);
}

TEST(CodeMemory, RunsCodeWrittenIntoIt) {
  static const uint8_t code[] = {
      0x8b, 0x44, 0x24, 0x04,   // mov 4(%esp),%eax
      0x83, 0xc0, 0x2a,         // add $42,%eax
      0xc3};                    // ret
  void* p = hostMalloc(sizeof code);
  memcpy(p, code, sizeof code);
  int (*fn)(int) = reinterpret_cast<int (*)(int)>(p);
  EXPECT_EQ(fn(8), 50);
  // Patch the immediate in place, as patch blocks do, and run again.
  static_cast<uint8_t*>(p)[6] = 1;
  EXPECT_EQ(fn(8), 9);
  hostFree(p);
}

TEST(CodeMemory, ThreadsAllocateAndFreeConcurrently) {
  std::vector<std::vector<void*>> kept(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; t++)
    threads.emplace_back([t, &kept] {
      for (int i = 0; i < 2000; i++) {
        void* p = hostMalloc(8 + 8 * (i % 50));
        memset(p, t, 8);
        if (i % 3) hostFree(p);
        else kept[t].push_back(p);
      }
    });
  for (auto& th : threads) th.join();
  std::set<void*> distinct;
  for (auto& k : kept)
    for (void* p : k) EXPECT_TRUE(distinct.insert(p).second);
  for (auto& k : kept)
    for (void* p : k) hostFree(p);
}

// ---- raw system locks

TEST(SysLock, ExcludesOtherThreads) {
  ASSERT_GE(hostSysMonitorSize(), int(sizeof(pthread_mutex_t)));
  std::vector<uint8_t> memory(hostSysMonitorSize(), 0);
  void* lock = memory.data();
  hostSysMonitorInit(lock, "test lock");
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; t++)
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; i++) {
        hostSysMonitorEnter(lock);
        long v = counter;
        std::this_thread::yield();
        counter = v + 1;
        hostSysMonitorExit(lock);
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(counter, 80000);
}

// ---- texts

TEST(Texts, FormatIsBoundedAndTerminated) {
  struct Case {
    int size;
    const char* expect;
    int result;
  } cases[] = {{30, "7 of x", 6}, {7, "7 of x", 6}, {6, "7 of ", 5}, {2, "7", 1}, {1, "", 0}};
  for (const Case& c : cases) {
    char buffer[40];
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(hostFormat(buffer, c.size, "%d of %s", 7, "x"), c.result) << c.size;
    EXPECT_STREQ(buffer, c.expect) << c.size;
    EXPECT_EQ(buffer[c.size], '#') << "wrote past the size " << c.size;
  }
  char untouched = '#';
  EXPECT_EQ(hostFormat(&untouched, 0, "abc"), 0);
  EXPECT_EQ(untouched, '#');
}

TEST(Texts, ClassNamesPrintDotted) {
  struct Case {
    const char* name;
    int size;
    const char* expect;
  } cases[] = {
      {"java/lang/NullPointerException", 128, "java.lang.NullPointerException"},
      {"[Ljava/lang/String;", 64, "[Ljava.lang.String;"},
      {"[[I", 64, "[[I"},
      {"Plain", 64, "Plain"},
      {"java/util/HashMap", 10, "java.util"},   // cut to the buffer, terminated
      {"a/b", 1, ""},
  };
  for (const Case& c : cases) {
    char buffer[130];
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(hostClassNameToText(c.name, buffer, c.size), buffer);
    EXPECT_STREQ(buffer, c.expect) << c.name;
  }
}

// ---- entry code of first-linker natives

// Follows the entry code the way the compiler does: skip pushes, moves, lea and add/sub with an
// immediate, and stop at the first call.
const uint8_t* firstCallTarget(const uint8_t* p) {
  auto operandLength = [](const uint8_t* modrm) {
    int mod = modrm[0] >> 6, rm = modrm[0] & 7;
    if (mod == 3) return 1;
    if (mod == 0) return rm == 4 ? 2 : rm == 5 ? 5 : 1;
    if (mod == 1) return rm == 4 ? 3 : 2;
    return rm == 4 ? 6 : 5;
  };
  for (;;) {
    uint8_t op = p[0];
    if (op >= 0x50 && op <= 0x57) p += 1;
    else if (op == 0x68) p += 5;
    else if (op == 0x6a) p += 2;
    else if (op == 0x81) p += 1 + operandLength(p + 1) + 4;
    else if (op == 0x83) p += 1 + operandLength(p + 1) + 1;
    else if (op == 0x89 || op == 0x8b || op == 0x8d) p += 1 + operandLength(p + 1);
    else if (op == 0xff && ((p[1] >> 3) & 7) == 6) p += 1 + operandLength(p + 1);
    else if (op == 0xe8) {
      int32_t disp;
      memcpy(&disp, p + 1, 4);
      return p + 5 + disp;
    } else {
      ADD_FAILURE() << "entry code has an instruction the compiler cannot skip: " << int(op);
      return nullptr;
    }
  }
}

int32_t noArgs() { return 77; }
int32_t threeArgs(int32_t a, int32_t b, int32_t c) { return a * 100 + b * 10 + c; }
int64_t longResult(int32_t lo, int32_t hi) { return (int64_t(hi) << 32 | uint32_t(lo)) + 1; }
double doubleResult(double d) { return d * 2; }
struct Words40 {
  int32_t w[40];
};
// The last argument words sit beyond a one-byte displacement from the frame base.
int32_t fortyArgs(Words40 words) {
  int32_t sum = 0;
  for (int i = 0; i < 40; i++) sum += words.w[i] * (i + 1);
  return sum;
}

TEST(NativeEntry, ForwardsArgumentsAndResultsAndLeadsToTheFunction) {
  void* e0 = writeNativeEntry(reinterpret_cast<void*>(noArgs), 0);
  void* e3 = writeNativeEntry(reinterpret_cast<void*>(threeArgs), 3);
  void* eJ = writeNativeEntry(reinterpret_cast<void*>(longResult), 2);
  void* eD = writeNativeEntry(reinterpret_cast<void*>(doubleResult), 2);
  void* e40 = writeNativeEntry(reinterpret_cast<void*>(fortyArgs), 40);
  ASSERT_TRUE(e0 && e3 && eJ && eD && e40);

  EXPECT_EQ(reinterpret_cast<int32_t (*)()>(e0)(), 77);
  EXPECT_EQ(reinterpret_cast<int32_t (*)(int32_t, int32_t, int32_t)>(e3)(1, 2, 3), 123);
  EXPECT_EQ(reinterpret_cast<int64_t (*)(int32_t, int32_t)>(eJ)(-1, 0x12345678), 0x1234567900000000LL);
  EXPECT_EQ(reinterpret_cast<double (*)(double)>(eD)(1.25), 2.5);
  Words40 words;
  int32_t expect = 0;
  for (int i = 0; i < 40; i++) {
    words.w[i] = i * 3 - 7;
    expect += words.w[i] * (i + 1);
  }
  EXPECT_EQ(reinterpret_cast<int32_t (*)(Words40)>(e40)(words), expect);

  struct {
    void* entry;
    void* fn;
  } targets[] = {{e0, (void*)noArgs}, {e3, (void*)threeArgs}, {eJ, (void*)longResult},
                 {eD, (void*)doubleResult}, {e40, (void*)fortyArgs}};
  for (auto& t : targets) EXPECT_EQ(firstCallTarget(static_cast<uint8_t*>(t.entry)), t.fn);
  for (auto& t : targets) hostFree(t.entry);
}

// ---- threads

TEST(AttachThread, SetsDoublePrecisionAndAnAlternateSignalStack) {
  std::thread([] {
    jitAttachThread();
    uint16_t cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    EXPECT_EQ(cw & 0x0f3f, 0x023f);   // precision 53 bits, round to nearest, all masked
    stack_t st;
    ASSERT_EQ(sigaltstack(nullptr, &st), 0);
    EXPECT_FALSE(st.ss_flags & SS_DISABLE);
    EXPECT_GE(st.ss_size, size_t(MINSIGSTKSZ));
    // Double arithmetic rounds to double inside the x87 unit: 1 + 2^-53 is 1 again.
    volatile double one = 1.0, tiny = 1.1102230246251565e-16;
    volatile double difference = (one + tiny) - one;
    EXPECT_EQ(difference, 0.0);
  }).join();
}

// ---- services on a booted VM

// Java sources compiled for the tests below, in two packages (access checks) and with a class
// whose file is removed afterwards (failed resolution).
const char* const fixtureSources[][2] = {
    {"fix/Fixture.java",
     "package fix;\n"
     "public class Fixture {\n"
     "  public static int counter;\n"
     "  public int field = 40;\n"
     "  static long big(long a) { return a * 3; }\n"
     "  static double half(double d) { return d / 2; }\n"
     "  static float third(float f) { return f / 3; }\n"
     "  static int add(int a, int b) { return a + b; }\n"
     "  int plus(int x) { return field + x; }\n"
     "  static synchronized int locked() { return Thread.holdsLock(Fixture.class) ? 1 : 0; }\n"
     "  static String text() { return \"hello\"; }\n"
     "  static void fail() { throw new IllegalStateException(\"no\"); }\n"
     "  static Object refs() { counter++; return new Hidden[] { new Hidden() }; }\n"
     "  static Object gone() { return new Gone(); }\n"
     "  static int calls(Fixture f) { return add(1, 2) + f.plus(3); }\n"
     "}\n"
     "class Hidden {}\n"
     "interface Greets { default String greet() { return \"hi\"; } int size(); }\n"
     "abstract class Greeter implements Greets {}\n"
     "class Hello extends Greeter {\n"
     "  public int size() { return 3; }\n"
     "  static String viaClass(Hello h) { return h.greet(); }\n"
     "}\n"},
    {"fix/Gone.java", "package fix;\npublic class Gone {}\n"},
    // Each initialiser sets its bit in Trace.seen; the users name their classes the way compiled
    // getstatic, invokestatic and new do.
    {"init/User.java",
     "package init;\n"
     "public class User {\n"
     "  static int field() { return HasField.value; }\n"
     "  static int call() { return HasMethod.call(); }\n"
     "  static Object make() { return new Made(); }\n"
     "  static int instance(HasInstance h) { return h.v; }\n"
     "  static int inherited() { return Sub.base; }\n"
     "  static int broken() { return Fails.broken; }\n"
     "  static int slow() { return Slow.enter(); }\n"
     "}\n"
     "class Trace { static int seen; static int mark(int bit) { seen |= bit; return bit; } }\n"
     "class HasField { static int value = Trace.mark(1); }\n"
     "class HasMethod { static { Trace.mark(2); } static int call() { return 5; } }\n"
     "class Made { static { Trace.mark(4); } }\n"
     "class HasInstance { static { Trace.mark(8); } int v; }\n"
     "class Super { static int base = Trace.mark(16); }\n"
     "class Sub extends Super { static { Trace.mark(32); } }\n"
     "class Fails { static int broken = 1 / (Trace.seen & 0); }\n"
     "class FailsNew { static { Trace.mark(64 / (Trace.seen & 0)); } }\n"
     "class Gate { static volatile int entered, open; }\n"
     "class Slow { static { Gate.entered = 1; while (Gate.open == 0) {} } static int enter() { return 1; } }\n"},
    {"other/Peer.java", "package other;\npublic class Peer {}\n"},
    {"fix/BytesLoader.java",
     "package fix;\n"
     "public class BytesLoader extends ClassLoader {\n"
     "  private String[] names = new String[8];\n"
     "  private byte[][] codes = new byte[8][];\n"
     "  private int count;\n"
     "  public void put(String name, byte[] code) { names[count] = name; codes[count++] = code; }\n"
     "  protected Class<?> findClass(String name) throws ClassNotFoundException {\n"
     "    for (int i = 0; i < count; i++)\n"
     "      if (names[i].equals(name)) return defineClass(name, codes[i], 0, codes[i].length);\n"
     "    throw new ClassNotFoundException(name);\n"
     "  }\n"
     "}\n"},
    // Moved out of the class path: only class loaders define these.
    {"iso/Probe.java",
     "package iso;\n"
     "public class Probe {\n"
     "  public static String probe(Runnable r) {\n"
     "    try { r.run(); return \"ran\"; } catch (Oops e) { return \"caught\"; }\n"
     "  }\n"
     "  public static Object self() { return new Probe(); }\n"
     "  public static Runnable thrower() { return new Thrower(); }\n"
     "}\n"
     "class Oops extends RuntimeException {}\n"
     "class Thrower implements Runnable { public void run() { throw new Oops(); } }\n"},
};
const char* const isolatedClasses[] = {"iso/Probe", "iso/Oops", "iso/Thrower"};

std::string fixtureDir;

std::string shell(const std::string& command) {
  std::string out;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  if (p) pclose(p);
  return out;
}

// Compiles the fixtures and boots one VM for the whole test binary, on first use.
bool bootFixtureVm() {
  char tmpl[] = "/tmp/hostlinkXXXXXX";
  fixtureDir = mkdtemp(tmpl);
  std::string files;
  for (auto& s : fixtureSources) {
    std::string path = fixtureDir + "/src/" + s[0];
    shell("mkdir -p " + path.substr(0, path.rfind('/')));
    FILE* f = fopen(path.c_str(), "w");
    fputs(s[1], f);
    fclose(f);
    files += " " + path;
  }
  std::string out = shell("javac -source 8 -target 8 -Xlint:-options -bootclasspath " CJIT_OUT "/classes -d " +
                          fixtureDir + "/classes" + files);
  if (access((fixtureDir + "/classes/fix/Fixture.class").c_str(), R_OK) != 0) {
    fprintf(stderr, "%s", out.c_str());
    return false;
  }
  unlink((fixtureDir + "/classes/fix/Gone.class").c_str());
  shell("mkdir -p " + fixtureDir + "/isolated && mv " + fixtureDir + "/classes/iso " + fixtureDir + "/isolated/");
  atexit([] { shell("rm -rf " + fixtureDir); });
  VmOptions options;
  options.classesDir = CJIT_OUT "/classes";
  options.classPath = {fixtureDir + "/classes"};
  return bootVm(options);
}

class BootedVm : public testing::Test {
 protected:
  void SetUp() override {
    static bool booted = bootFixtureVm();
    ASSERT_TRUE(booted);
  }
};

ThreadEnv* env() { return currentEnv(); }

Handle loadFixture(const char* name) {
  Handle h = findClass(env(), name, vm.appLoader);
  EXPECT_NE(h, nullptr) << name;
  return h;
}

std::string pendingClass() {
  if (!exceptionPending(env())) return "";
  std::string name = classOf(classOfObject(env()->exception))->name;
  clearException(env());
  return name;
}

// The constant-pool index of the first entry with the tag whose text (class name, member name
// or string) is `text`. Earlier tests of the same booted VM may have resolved the entry: its word
// then holds a class handle, a record or a string, which gives the text instead.
int poolIndex(Handle cls, unsigned tag, const char* text) {
  HostClass* hc = classOf(cls);
  uint32_t* cp = hc->constantPool;
  for (int i = 1; i < hc->constantPoolCount; i++) {
    if ((constantTags(cp)[i] & ConstTagMask) != tag) continue;
    bool resolved = (constantTags(cp)[i] & ConstResolved) != 0;
    std::string t;
    if (tag == ConstClass)
      t = resolved ? classOf(reinterpret_cast<Handle>(cp[i]))->name : reinterpret_cast<const char*>(cp[cp[i]]);
    if (tag == ConstString)
      t = resolved ? stringToUtf8(reinterpret_cast<Handle>(cp[i])) : reinterpret_cast<const char*>(cp[cp[i]]);
    if (tag == ConstFieldref || tag == ConstMethodref) {
      const char *owner, *name, *sig;
      memberRefTexts(hc, i, &owner, &name, &sig);
      t = name;
    }
    if (t == text) return i;
  }
  ADD_FAILURE() << "no entry " << text;
  return 0;
}

MethodBlock* method(Handle cls, const char* name) {
  HostClass* hc = classOf(cls);
  for (int i = 0; i < hc->methodCount; i++)
    if (strcmp(hc->methods[i].name, name) == 0) return &hc->methods[i];
  ADD_FAILURE() << "no method " << name;
  return nullptr;
}

TEST_F(BootedVm, VectorFillsTheUsedSlotsAndZeroesTheRest) {
  static const int unused[] = {0,  7,  8,  9,  12, 13, 15, 16, 22, 24, 25, 26, 27, 28, 31, 37, 40,
                               43, 44, 56, 57, 62, 64, 65, 66, 67, 68, 69, 72, 75, 78};
  HostLink link;
  memset(&link, 0xee, sizeof link);
  fillHostLink(&link);
  std::set<int> zero(std::begin(unused), std::end(unused));
  for (int i = 0; i < HostLinkSlotCount; i++) {
    if (zero.count(i)) {
      EXPECT_EQ(link.slot[i], 0u) << "slot " << i;
    } else {
      EXPECT_NE(link.slot[i], 0u) << "slot " << i;
    }
  }
  struct {
    int slot;
    const void* value;
  } expect[] = {
      {HookInitializeClass, &jitInitializeClassHook}, {HookInvokeCompiledMethod, &jitInvokeCompiledHook},
      {HookNoOp, &jitNoOpHook}, {HookFreeClassCode, &jitFreeClassCodeHook},
      {HookPcInBytecode, &jitPcInBytecodeHook}, {HookFrameBytecodePc, &jitFrameBytecodePcHook},
      {HookCallerFrame, &jitCallerFrameHook}, {SvcMalloc, (void*)hostMalloc},
      {SvcLoadedClasses, &hostLoadedClasses}, {SvcLoadedClassCount, &hostLoadedClassCount},
      {SvcRootClass, &vm.classObject}, {SvcNameTable, &hostNameTable},
      {SvcExecuteMethod, (void*)hostExecuteMethod}, {SvcInvokeInterpreted, (void*)invokeInterpreted},
      {SvcInvokeInterpretedSync, (void*)invokeInterpretedSync}, {SvcInvokeNative1, (void*)invokeNative1},
      {SvcInvokeNative1Sync, (void*)invokeNative1Sync}, {SvcInvokeNative2, (void*)invokeNative2},
      {SvcInvokeNative2Sync, (void*)invokeNative2Sync}, {SvcInvokeCompiled, (void*)hostInvokeCompiled},
      {SvcFormat, (void*)hostFormat}, {SvcKeyToText, (void*)hostKeyToText},
      {SvcFindLoadedClass, (void*)hostFindLoadedClass}, {SvcCheckMemberUse, (void*)hostCheckMemberUse},
  };
  for (auto& e : expect) EXPECT_EQ(link.slot[e.slot], uintptr_t(e.value)) << "slot " << e.slot;
}

TEST_F(BootedVm, LoadingMissingOrForeignLibrariesAreClearErrors) {
  struct {
    std::string path;
    const char* message;
  } cases[] = {{fixtureDir + "/nothing/libcjit.so", "Error: Could not load the JIT compiler library"},
               {fixtureDir + "/classes/fix/Fixture.class", "Error: Could not load the JIT compiler library"},
               {"libm.so.6", "has no java_lang_Compiler_start"}};
  for (auto& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadCompiler(c.path.c_str()));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
  EXPECT_FALSE(jitCompilerStarted());
  EXPECT_EQ(jitInitializeClassHook, nullptr);

  // The launcher: -Xjit names the library, and -Xint never opens one.
  std::string run = CJIT_OUT "/cjvm -cp " + fixtureDir + "/classes ";
  std::string missing = "-Xjit:" + fixtureDir + "/nothing.so ";
  std::string out = shell(run + missing + "other.Peer 2>&1; echo status $?");
  EXPECT_NE(out.find("Error: Could not load the JIT compiler library"), std::string::npos) << out;
  EXPECT_NE(out.find("status 1"), std::string::npos) << out;
  out = shell(run + "-Xint " + missing + "other.Peer 2>&1; echo status $?");
  EXPECT_NE(out.find("Main method not found"), std::string::npos) << out;   // got as far as main
  EXPECT_EQ(out.find("JIT compiler"), std::string::npos) << out;
}

TEST_F(BootedVm, ServicesThreadsErrorsAndTheClassTable) {
  EXPECT_EQ(hostCurrentEnv(), currentEnv());
  hostSignalError(nullptr, "java/lang/ArithmeticException", "boom");
  EXPECT_GT(env()->exceptionKind, 0);
  EXPECT_EQ(pendingClass(), "java/lang/ArithmeticException");

  Handle npe = hostFindClass(env(), "java/lang/NullPointerException", 1);
  ASSERT_NE(npe, nullptr);
  EXPECT_STREQ(classOf(npe)->name, "java/lang/NullPointerException");
  EXPECT_NE(classOf(npe)->methodTable, nullptr);   // linked

  loadFixture("fix/Fixture");
  hostLockClassTable();
  std::set<std::string> names;
  for (int i = 0; i < hostLoadedClassCount; i++) names.insert(classOf(hostLoadedClasses[i])->name);
  hostUnlockClassTable();
  for (const char* n : {"java/lang/Object", "java/lang/NullPointerException", "fix/Fixture", "[I"})
    EXPECT_TRUE(names.count(n)) << n;
}

TEST_F(BootedVm, ServicesResolutionHonoursTheTypeMask) {
  Handle fixture = loadFixture("fix/Fixture");
  uint32_t* cp = classOf(fixture)->constantPool;
  struct Case {
    unsigned tag;
    const char* text;
    uint32_t mask;
    const char* error;   // null: resolves
    int index;
  } cases[] = {
      {ConstClass, "fix/Hidden", 0x80, nullptr, 0},
      {ConstFieldref, "counter", 0x200, nullptr, 0},
      {ConstFieldref, "field", 0x200, nullptr, 0},   // static or not: the instruction's check says
      {ConstMethodref, "add", 0x400, nullptr, 0},
      {ConstString, "hello", 0x100, nullptr, 0},
      {ConstMethodref, "plus", 0x80, "java/lang/IncompatibleClassChangeError", 0},
      {ConstClass, "fix/Gone", 0x80, "java/lang/NoClassDefFoundError", 0},
  };
  for (Case& c : cases) c.index = poolIndex(fixture, c.tag, c.text);   // while the words are unresolved
  int addNameAndType = int(cp[cases[3].index] & 0xffff);
  int plusNameAndType = int(cp[cases[5].index] & 0xffff);   // its reference never resolves
  for (const Case& c : cases) {
    if (c.tag == ConstClass) {
      EXPECT_STREQ(hostClassRefName(cp, c.index), c.text);
    }
    // Carefully, for the compiler: the application loader loads fix/Hidden (reading a class
    // file runs no Java code), and what fails answers 0 without raising anything.
    int careful = hostResolveConstant(fixture, c.index, env(), c.mask);
    EXPECT_EQ(careful != 0, c.error == nullptr) << c.text;
    EXPECT_EQ(pendingClass(), "") << c.text;
    EXPECT_EQ((constantTags(cp)[c.index] & ConstResolved) != 0, c.error == nullptr) << c.text;
    // At run time, through the bare pool: loads what it needs and raises what fails.
    EXPECT_EQ(hostResolveConstantAs(cp, c.index, env(), c.mask) != 0, c.error == nullptr) << c.text;
    EXPECT_EQ(pendingClass(), c.error ? c.error : "") << c.text;
    EXPECT_EQ((constantTags(cp)[c.index] & ConstResolved) != 0, c.error == nullptr) << c.text;
    EXPECT_EQ(hostResolveConstant(fixture, c.index, env(), c.mask) != 0, c.error == nullptr) << c.text;
    EXPECT_EQ(pendingClass(), "") << c.text;
  }
  Handle hidden = reinterpret_cast<Handle>(cp[cases[0].index]);
  EXPECT_STREQ(classOf(hidden)->name, "fix/Hidden");
  EXPECT_STREQ(hostClassRefName(cp, cases[0].index), "fix/Hidden");   // read from the handle now
  FieldBlock* counter = reinterpret_cast<FieldBlock*>(cp[cases[1].index]);
  EXPECT_STREQ(counter->name, "counter");
  EXPECT_TRUE(counter->access & AccStatic);
  EXPECT_STREQ(reinterpret_cast<FieldBlock*>(cp[cases[2].index])->name, "field");
  EXPECT_STREQ(reinterpret_cast<MethodBlock*>(cp[cases[3].index])->name, "add");
  EXPECT_EQ(stringToUtf8(reinterpret_cast<Handle>(cp[cases[4].index])), "hello");
  // The name-and-type entry of a resolved member reference holds name-table keys.
  ASSERT_TRUE(constantTags(cp)[addNameAndType] & ConstResolved);
  EXPECT_STREQ(hostKeyToText(hostNameTable, cp[addNameAndType] & 0xffff, 0), "(II)I");
  EXPECT_STREQ(hostKeyToText(hostNameTable, cp[addNameAndType] >> 16, 0), "add");
  // A name-and-type entry resolved by itself holds the keys too.
  ASSERT_TRUE(hostResolveConstant(fixture, plusNameAndType, env(), 1u << ConstNameAndType)) << pendingClass();
  ASSERT_TRUE(constantTags(cp)[plusNameAndType] & ConstResolved);
  EXPECT_STREQ(hostKeyToText(hostNameTable, cp[plusNameAndType] >> 16, 0), "plus");
}

// A method reference through a class to a default method it inherits resolves to the record in
// the class's method table, whose index compiled code dispatches on.
TEST_F(BootedVm, ServicesInheritedDefaultMethodsResolveToTheClassSlot) {
  Handle hello = loadFixture("fix/Hello");
  int ref = poolIndex(hello, ConstMethodref, "greet");
  ASSERT_TRUE(hostResolveConstant(hello, ref, env(), 0x400)) << pendingClass();
  MethodBlock* mb = reinterpret_cast<MethodBlock*>(classOf(hello)->constantPool[ref]);
  EXPECT_STREQ(mb->name, "greet");
  ASSERT_LT(mb->tableIndex, classOf(hello)->vtableLength);
  EXPECT_EQ(classOf(hello)->methodTable->slot[mb->tableIndex], mb);
  EXPECT_EQ(mb->code, method(loadFixture("fix/Greets"), "greet")->code);   // the default's bytecode

  Handle object = hostNewObject(hello, 0);
  uint32_t words[1] = {uint32_t(uintptr_t(object))}, result[2] = {};
  ASSERT_TRUE(callJava(env(), method(hello, "<init>"), words, nullptr));
  ASSERT_TRUE(callJava(env(), method(hello, "viaClass"), words, result)) << pendingClass();
  EXPECT_EQ(stringToUtf8(reinterpret_cast<Handle>(result[0])), "hi");
}

// ---- class initialisation for compiled code

// The value word of a one-word static field.
volatile uint32_t* staticWord(Handle cls, const char* name) {
  HostClass* hc = classOf(cls);
  for (uint32_t i = 0; i < hc->fieldCount; i++)
    if (strcmp(hc->fields[i].name, name) == 0) return &hc->fields[i].offsetOrValue;
  ADD_FAILURE() << "no field " << name;
  static uint32_t none;
  return &none;
}
int32_t staticInt(Handle cls, const char* name) { return int32_t(*staticWord(cls, name)); }

bool marked(Handle cls) { return (classOf(cls)->status & ClassStatusInitialized) != 0; }

// Run-time resolution initialises the class that declares a static field or method, as
// getstatic, putstatic and invokestatic do; a class entry or an instance field initialises
// nothing. The status bit that lets compiled code skip the check follows the initialiser.
TEST_F(BootedVm, RunTimeResolutionInitialisesTheDeclaringClassOfStaticMembers) {
  Handle user = loadFixture("init/User"), trace = loadFixture("init/Trace");
  uint32_t* cp = classOf(user)->constantPool;
  struct Case {
    unsigned tag;
    const char* text;
    uint32_t mask;
    const char* declaring;   // the class that must be initialised afterwards
    int bits;                // the initialisers that must have run (Trace.seen)
  } cases[] = {
      {ConstClass, "init/Made", 0x80, nullptr, 0},
      {ConstFieldref, "v", 0x200, nullptr, 0},
      {ConstFieldref, "value", 0x200, "init/HasField", 1},
      {ConstMethodref, "call", 0x400, "init/HasMethod", 2},
      {ConstFieldref, "base", 0x200, "init/Super", 16},   // declared by Super: Sub stays as it is
  };
  // Every index is found before anything resolves: a resolved entry's words no longer name texts.
  const size_t count = sizeof cases / sizeof cases[0];
  int indices[count];
  for (size_t i = 0; i < count; i++) indices[i] = poolIndex(user, cases[i].tag, cases[i].text);
  for (size_t i = 0; i < count; i++) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.text);
    int index = indices[i];
    if (c.declaring) {
      EXPECT_FALSE(marked(loadFixture(c.declaring)));
    }
    ASSERT_TRUE(hostResolveConstantAs(cp, index, env(), c.mask)) << pendingClass();
    EXPECT_EQ(staticInt(trace, "seen"), c.bits);
    if (c.declaring) {
      EXPECT_TRUE(marked(loadFixture(c.declaring)));
    }
    // Resolved again, nothing runs twice.
    ASSERT_TRUE(hostResolveConstantAs(cp, index, env(), c.mask));
    EXPECT_EQ(staticInt(trace, "seen"), c.bits);
    *staticWord(trace, "seen") = 0;
  }
  EXPECT_FALSE(marked(loadFixture("init/Sub")));
  EXPECT_FALSE(marked(loadFixture("init/Made")));
}

// hostNewObject initialises the class it instantiates, as new does; the initialiser's exception
// stays pending, ExceptionInInitializerError first and NoClassDefFoundError afterwards, as the
// interpreter raises them, and the class never counts as initialised.
TEST_F(BootedVm, NewObjectsAndFailedInitialisersForCompiledCode) {
  Handle trace = loadFixture("init/Trace"), made = loadFixture("init/Made");
  Handle object = hostNewObject(made, 0);
  ASSERT_NE(object, nullptr) << pendingClass();
  EXPECT_EQ(methodTableOf(object)->classHandle, made);
  EXPECT_EQ(staticInt(trace, "seen") & 4, 4);
  EXPECT_TRUE(marked(made));

  Handle failsNew = loadFixture("init/FailsNew");
  EXPECT_EQ(hostNewObject(failsNew, 0), nullptr);
  EXPECT_EQ(pendingClass(), "java/lang/ExceptionInInitializerError");
  EXPECT_EQ(hostNewObject(failsNew, 0), nullptr);
  EXPECT_EQ(pendingClass(), "java/lang/NoClassDefFoundError");
  EXPECT_FALSE(marked(failsNew));

  Handle user = loadFixture("init/User");
  int broken = poolIndex(user, ConstFieldref, "broken");
  uint32_t* cp = classOf(user)->constantPool;
  EXPECT_FALSE(hostResolveConstantAs(cp, broken, env(), 0x200));
  EXPECT_EQ(pendingClass(), "java/lang/ExceptionInInitializerError");
  EXPECT_FALSE(hostResolveConstantAs(cp, broken, env(), 0x200));
  EXPECT_EQ(pendingClass(), "java/lang/NoClassDefFoundError");
  EXPECT_FALSE(marked(loadFixture("init/Fails")));
}

// A class whose initialiser runs on another thread is not initialised for this one: the status
// bit stays clear until the initialiser returns, and run-time resolution waits for it.
TEST_F(BootedVm, AnInitialiserInProgressOnAnotherThreadIsWaitedFor) {
  Handle user = loadFixture("init/User"), slow = loadFixture("init/Slow"), gate = loadFixture("init/Gate");
  ASSERT_TRUE(initializeClass(env(), classOf(gate)));
  int enter = poolIndex(user, ConstMethodref, "enter");
  std::thread initialiser([&] {
    setCurrentEnv(newThreadEnv(1 << 20));
    EXPECT_TRUE(initializeClass(currentEnv(), classOf(slow)));   // spins until the gate opens
  });
  while (staticInt(gate, "entered") == 0) std::this_thread::yield();
  EXPECT_FALSE(marked(slow));
  std::atomic<int> resolved{-1};
  std::thread resolver([&] {
    setCurrentEnv(newThreadEnv(1 << 20));
    resolved = hostResolveConstantAs(classOf(user)->constantPool, enter, currentEnv(), 0x400);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(resolved, -1) << "resolution waits for the initialiser";
  *staticWord(gate, "open") = 1;
  initialiser.join();
  resolver.join();
  EXPECT_EQ(resolved, 1);
  EXPECT_TRUE(marked(slow));
}

TEST_F(BootedVm, ServicesClassAccess) {
  Handle fixture = loadFixture("fix/Fixture"), peer = loadFixture("other/Peer");
  Handle hidden = loadFixture("fix/Hidden"), string = loadFixture("java/lang/String");
  Handle hiddenArray = loadFixture("[Lfix/Hidden;"), ints = loadFixture("[I");
  struct {
    Handle from, to;
    bool allowed;
  } cases[] = {
      {fixture, hidden, true},       {peer, hidden, false},     {peer, fixture, true},
      {peer, string, true},          {peer, hiddenArray, false}, {fixture, hiddenArray, true},
      {peer, ints, true},
  };
  for (auto& c : cases)
    EXPECT_EQ(hostCheckClassAccess(c.from, c.to, 1) != 0, c.allowed)
        << classOf(c.from)->name << " -> " << classOf(c.to)->name;
}

TEST_F(BootedVm, ServicesAllocationAndInstanceTests) {
  Handle fixture = loadFixture("fix/Fixture");
  Handle object = hostNewObject(fixture, 0);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(methodTableOf(object)->classHandle, fixture);

  Handle ints = hostNewArray(ArrayOfInt, 5);
  ASSERT_NE(ints, nullptr);
  EXPECT_EQ(arrayLength(ints), 5u);
  EXPECT_EQ(arrayCode(ints), unsigned(ArrayOfInt));
  Handle refs = hostNewArray(ArrayOfRefs, 0);
  ASSERT_NE(refs, nullptr);
  EXPECT_EQ(arrayCode(refs), unsigned(ArrayOfRefs));

  Handle matrixClass = loadFixture("[[J");
  int32_t sizes[] = {2, 3};
  Handle matrix = hostNewMultiArray(2, matrixClass, sizes);
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(arrayLength(matrix), 2u);
  Handle row = static_cast<Handle*>(matrix->body)[1];
  EXPECT_EQ(arrayLength(row), 3u);
  EXPECT_EQ(arrayCode(row), unsigned(ArrayOfLong));
  EXPECT_EQ(arrayClassOf(matrix), matrixClass);

  Handle text = newString(env(), "x");
  struct {
    Handle object;
    const char* cls;
    bool yes;
  } cases[] = {
      {text, "java/lang/Object", true},       {text, "java/lang/Comparable", true},
      {text, "java/lang/Integer", false},     {ints, "java/lang/Object", true},
      {ints, "java/lang/Cloneable", true},    {ints, "[J", false},
      {matrix, "[Ljava/lang/Object;", true},  {object, "fix/Fixture", true},
      {nullptr, "java/lang/String", true},    // checkcast lets null through
  };
  for (auto& c : cases)
    EXPECT_EQ(hostIsInstanceOf(c.object, loadFixture(c.cls), env()) != 0, c.yes) << c.cls;
  EXPECT_EQ(pendingClass(), "");
}

// Compiled code allocates a reference array as an array of Object and stores the element class
// after the last element: an element class whose array class does not exist yet still gives the
// array its class.
TEST_F(BootedVm, ServicesReferenceArraysTakeTheirElementClassAfterAllocation) {
  Handle element = loadFixture("[[[[[S");
  ASSERT_EQ(classOf(element)->arrayClass, nullptr);
  Handle array = hostNewArray(ArrayOfRefs, 2);
  ASSERT_NE(array, nullptr);
  static_cast<Handle*>(array->body)[2] = element;
  EXPECT_NE(hostIsInstanceOf(array, loadFixture("[[Ljava/lang/Object;"), env()), 0);
  EXPECT_EQ(hostIsInstanceOf(array, loadFixture("[Ljava/lang/String;"), env()), 0);
  Handle cls = classOfObject(array);
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(classOf(cls)->name, "[[[[[[S");
  EXPECT_EQ(loadFixture("[[[[[[S"), cls);
  EXPECT_EQ(pendingClass(), "");
}

TEST_F(BootedVm, ServicesExecuteMethodResultConvention) {
  Handle fixture = loadFixture("fix/Fixture");
  ASSERT_TRUE(initializeClass(env(), classOf(fixture)));
  Handle object = nullptr;
  {
    uint32_t none[1];
    MethodBlock* init = method(fixture, "<init>");
    object = hostNewObject(fixture, 0);
    uint32_t result[2];
    hostExecuteMethod(env(), object, 0, 0, init, 0, none, result, 1);
    ASSERT_EQ(pendingClass(), "");
  }
  double half = 1.25;
  float third = 0.5f;
  uint32_t halfBits[2], thirdBits;
  double five = 2.5;
  float oneAndHalf = 1.5f;
  memcpy(halfBits, &half, 8);
  memcpy(&thirdBits, &third, 4);
  uint32_t fiveWords[2], oneAndHalfBits;
  memcpy(fiveWords, &five, 8);
  memcpy(&oneAndHalfBits, &oneAndHalf, 4);
  struct Case {
    const char* name;
    Handle receiver;
    std::vector<uint32_t> args;   // the words after the first argument word
    uint32_t value, low;          // the return value and the result area's first word
  } cases[] = {
      {"big", fixture, {2, 1}, 3, 6},                         // 0x100000002 * 3, high word returned
      {"half", fixture, {fiveWords[0], fiveWords[1]}, halfBits[1], halfBits[0]},
      {"third", fixture, {oneAndHalfBits}, thirdBits, thirdBits},
      {"add", fixture, {2, 3}, 5, 5},
      {"plus", object, {4}, 44, 44},
      {"locked", fixture, {}, 1, 1},
  };
  for (auto& c : cases) {
    MethodBlock* mb = method(fixture, c.name);
    uint32_t result[2] = {0xdead, 0xdead};
    uint32_t args[4] = {};
    std::copy(c.args.begin(), c.args.end(), args);
    JavaFrame* before = env()->currentFrame;
    uint32_t value = uint32_t(hostExecuteMethod(env(), c.receiver, 0, 0, mb, (mb->access & AccStatic) != 0, args,
                                                result, 1));
    EXPECT_EQ(pendingClass(), "") << c.name;
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_EQ(result[0], c.low) << c.name;
    EXPECT_EQ(env()->currentFrame, before) << c.name;
  }
  uint32_t result[2];
  int value = hostExecuteMethod(env(), fixture, 0, 0, method(fixture, "text"), 1, nullptr, result, 1);
  EXPECT_EQ(uint32_t(value), result[0]);
  EXPECT_EQ(stringToUtf8(reinterpret_cast<Handle>(result[0])), "hello");
  hostExecuteMethod(env(), fixture, 0, 0, method(fixture, "fail"), 1, nullptr, result, 1);
  EXPECT_EQ(pendingClass(), "java/lang/IllegalStateException");
}

TEST_F(BootedVm, ServicesJavaStackGrowsByAChainedChunk) {
  JavaStackChunk* chunk = env()->currentFrame->chunk;
  JavaStackChunk* next = hostGrowJavaStack(env(), chunk);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(chunk->next, next);
  EXPECT_GT(next->end, next->data);
}

TEST_F(BootedVm, MonitorsRecursiveAndContended) {
  Handle object = newString(env(), "lock");
  uint32_t key = uint32_t(uintptr_t(object));
  hostMonitorEnter(key);
  hostMonitorEnter(key);
  EXPECT_TRUE(monitorHeldBy(env(), key));
  hostMonitorExit(key);
  EXPECT_TRUE(monitorHeldBy(env(), key));   // still held once

  std::atomic<int> stage{0};
  std::thread other([&] {
    HostThread* t = newThreadEnv(1 << 20);
    setCurrentEnv(t);
    stage = 1;
    hostMonitorEnter(key);   // blocks until the main thread lets go
    stage = 2;
    hostMonitorExit(key);
    hostMonitorEnter(key + 1);   // a class lock key: handle + 1
    hostMonitorExit(key + 1);
  });
  while (stage < 1) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(stage, 1);
  hostMonitorExit(key);
  other.join();
  EXPECT_EQ(stage, 2);
  EXPECT_FALSE(monitorHeldBy(env(), key));
  hostMonitorExit(key);   // not the owner
  EXPECT_EQ(pendingClass(), "java/lang/IllegalMonitorStateException");
}

TEST_F(BootedVm, NativesFirstLinkerNativesHaveEntryCodeLeadingToTheFunction) {
  Handle system = loadFixture("java/lang/System");
  MethodBlock* nanoTime = method(system, "nanoTime");
  ASSERT_TRUE(hostBindNative1(nanoTime) || hostBindNative2(nanoTime));
  int bound = 0;
  HostClass* hc = classOf(system);
  for (int i = 0; i < hc->methodCount; i++) {
    MethodBlock* mb = &hc->methods[i];
    if (!(mb->access & AccNative)) continue;
    if (hostBindNative1(mb)) {
      bound++;
      EXPECT_NE(firstCallTarget(mb->code), nullptr) << mb->name;   // decodes up to a call
      EXPECT_EQ(mb->code[0], 0x55) << mb->name;
      EXPECT_FALSE(hostBindNative2(mb)) << mb->name;
    } else {
      EXPECT_TRUE(hostBindNative2(mb)) << mb->name;
    }
  }
  EXPECT_GT(bound, 0);
}

// Compiled code calls a second-linker native through its invoker with the caller frame's
// operand-stack top pointing at the argument words on the machine stack; the invoker must leave
// the memory above them (the compiled caller's frame) alone and put the result where they began.
// A thread's stack may lie below or above the Java stack chunks: a static array stands for one below.
TEST_F(BootedVm, NativeInvokerTakesArgumentsFromTheMachineStack) {
  Handle classClass = loadFixture("java/lang/Class");
  MethodBlock* forName = method(classClass, "forName0");
  ASSERT_TRUE(hostBindNative2(forName));
  static uint32_t machine[256];
  ASSERT_LT(uintptr_t(machine), uintptr_t(env()->currentFrame->chunk));
  for (uint32_t& w : machine) w = 0x5a5a5a5a;
  machine[0] = uint32_t(uintptr_t(newString(env(), "java.lang.String")));
  JavaFrame* frame = env()->currentFrame;
  uint32_t* savedTop = frame->optop;
  frame->optop = machine;
  int ok = reinterpret_cast<HostInvokerFn>(forName->invoker)(classClass, forName, 1, env());
  uint32_t* top = frame->optop;
  frame->optop = savedTop;
  ASSERT_TRUE(ok) << pendingClass();
  EXPECT_EQ(reinterpret_cast<Handle>(machine[0]), loadFixture("java/lang/String"));
  EXPECT_EQ(top, machine + 1);
  for (int i = 1; i < 256; i++) ASSERT_EQ(machine[i], 0x5a5a5a5au) << "word " << i << " overwritten";
}

// ---- class-loader objects

// A fix.BytesLoader that knows the bytes of every isolated class.
Handle newBytesLoader() {
  Handle loaderClass = loadFixture("fix/BytesLoader");
  Handle loader = hostNewObject(loaderClass, 0);
  uint32_t self[1] = {uint32_t(uintptr_t(loader))};
  EXPECT_TRUE(callJava(env(), method(loaderClass, "<init>"), self, nullptr));
  for (const char* name : isolatedClasses) {
    FILE* f = fopen((fixtureDir + "/isolated/" + name + ".class").c_str(), "rb");
    std::vector<uint8_t> bytes(1 << 16);
    bytes.resize(f ? fread(bytes.data(), 1, bytes.size(), f) : 0);
    if (f) fclose(f);
    Handle array = allocArray(env(), ArrayOfByte, int32_t(bytes.size()), nullptr);
    memcpy(array->body, bytes.data(), bytes.size());
    std::string dotted = name;
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    uint32_t args[3] = {uint32_t(uintptr_t(loader)), uint32_t(uintptr_t(newString(env(), dotted.c_str()))),
                        uint32_t(uintptr_t(array))};
    EXPECT_TRUE(callJava(env(), method(loaderClass, "put"), args, nullptr)) << pendingClass();
  }
  return loader;
}

uint32_t callStatic(Handle cls, const char* name, std::vector<uint32_t> args = {}) {
  uint32_t result[2] = {};
  MethodBlock* mb = method(cls, name);
  if (!callJava(env(), mb, args.data(), result)) return 0;
  return result[0];
}

bool inLoadedClasses(Handle cls) {
  hostLockClassTable();
  bool found = std::find(hostLoadedClasses, hostLoadedClasses + hostLoadedClassCount, cls) !=
               hostLoadedClasses + hostLoadedClassCount;
  hostUnlockClassTable();
  return found;
}

TEST_F(BootedVm, ClassLoadersAreNameSpacesForResolutionAccessAndHandlers) {
  Handle first = newBytesLoader(), second = newBytesLoader();
  Handle probe1 = findClass(env(), "iso/Probe", first), probe2 = findClass(env(), "iso/Probe", second);
  ASSERT_TRUE(probe1 && probe2) << pendingClass();
  EXPECT_NE(probe1, probe2);
  EXPECT_STREQ(classOf(probe1)->name, classOf(probe2)->name);
  EXPECT_EQ(classOf(probe1)->classLoader, first);
  EXPECT_EQ(classOf(probe2)->classLoader, second);
  EXPECT_EQ(findClass(env(), "iso/Probe", first), probe1);   // asked again: the same class
  EXPECT_TRUE(inLoadedClasses(probe1) && inLoadedClasses(probe2));
  EXPECT_EQ(findClass(env(), "iso/Probe", vm.appLoader), nullptr);   // not by name alone
  EXPECT_EQ(pendingClass(), "java/lang/NoClassDefFoundError");
  // Their superclass comes from the class library through delegation.
  EXPECT_EQ(classOf(probe1)->superclass, vm.classObject);

  // A class entry resolves in the name space of the class that holds it.
  ASSERT_TRUE(initializeClass(env(), classOf(probe1)) && initializeClass(env(), classOf(probe2)));
  Handle self1 = reinterpret_cast<Handle>(callStatic(probe1, "self"));
  Handle self2 = reinterpret_cast<Handle>(callStatic(probe2, "self"));
  EXPECT_EQ(classOfObject(self1), probe1);
  EXPECT_EQ(classOfObject(self2), probe2);

  // A handler catches its own loader's Oops only.
  uint32_t thrower1 = callStatic(probe1, "thrower");
  ASSERT_NE(thrower1, 0u) << pendingClass();
  EXPECT_EQ(stringToUtf8(reinterpret_cast<Handle>(callStatic(probe1, "probe", {thrower1}))), "caught");
  EXPECT_EQ(callStatic(probe2, "probe", {thrower1}), 0u);
  ASSERT_TRUE(exceptionPending(env()));
  Handle oops1 = classOfObject(env()->exception);
  EXPECT_STREQ(classOf(oops1)->name, "iso/Oops");
  EXPECT_EQ(classOf(oops1)->classLoader, first);
  clearException(env());

  // Package-private classes are accessible within one loader's package only.
  EXPECT_TRUE(hostCheckClassAccess(probe1, oops1, 1));
  EXPECT_FALSE(hostCheckClassAccess(probe2, oops1, 1));
}

// Careful resolution never asks a class-loader object (its loadClass is Java code): a class the
// loader has not defined yet is "not now", with nothing made or pending; at run time the loader
// is asked and defines it.
TEST_F(BootedVm, CarefulResolutionLeavesClassLoaderObjectsAlone) {
  Handle loader = newBytesLoader();
  Handle probe = findClass(env(), "iso/Probe", loader);
  ASSERT_NE(probe, nullptr) << pendingClass();
  int thrower = poolIndex(probe, ConstClass, "iso/Thrower");
  uint32_t made = throwablesMade();
  EXPECT_FALSE(hostResolveConstant(probe, thrower, env(), 0x80));
  EXPECT_EQ(throwablesMade(), made);
  EXPECT_EQ(pendingClass(), "");
  EXPECT_EQ(lookupLoadedClassIn(loader, "iso/Thrower"), nullptr) << "the loader was not asked";
  EXPECT_TRUE(hostResolveConstantAs(classOf(probe)->constantPool, thrower, env(), 0x80)) << pendingClass();
  EXPECT_EQ(classOf(lookupLoadedClassIn(loader, "iso/Thrower"))->classLoader, loader);
}

// A class defined through each of many fresh loaders, and what compiled code asks about it: its
// pool's references resolved at run time (found by the pool) and its class found by loader and
// name for careful resolution. Each costs the class table the same few visits, however many
// classes are loaded: no search walks them all.
TEST_F(BootedVm, ClassTableSearchesStayConstantAsClassesAreLoaded) {
  std::vector<uint64_t> visits;
  std::vector<uint32_t> loaded;
  for (int i = 0; i < 40; i++) {
    uint64_t before = classTableVisits();
    Handle loader = newBytesLoader();
    Handle probe = findClass(env(), "iso/Probe", loader);
    ASSERT_NE(probe, nullptr) << pendingClass();
    uint32_t* cp = classOf(probe)->constantPool;
    EXPECT_TRUE(hostResolveConstantAs(cp, poolIndex(probe, ConstMethodref, "<init>"), env(), 0x400)) << pendingClass();
    EXPECT_EQ(hostFindLoadedClass(loader, "iso/Probe"), probe);
    visits.push_back(classTableVisits() - before);
    uint32_t count;
    loadedClassArray(&count);
    loaded.push_back(count);
  }
  // The first loader loads what every loader uses.
  EXPECT_GE(loaded.back() - loaded[1], 38u);
  EXPECT_EQ(visits[1], visits.back()) << "the second and the last class cost the same, with "
                                      << loaded[1] << " and " << loaded.back() << " classes loaded";
}

// Loads the real compiler into this process: every class already loaded is prepared, and so is
// each class loaded afterwards, through the hook.
// Loads the compiler with Fixture's methods excluded, so that they stay interpreted whatever pass 2
// can lower. The options are read once per process, by whichever test loads the compiler first.
bool loadCompilerKeepingFixtureInterpreted() {
  setenv("JIT_ARGS", "exclude(fix/Fixture)", 1);
  bool loaded = loadCompiler(CJIT_OUT "/libcjit.so");
  unsetenv("JIT_ARGS");
  return loaded;
}

TEST_F(BootedVm, LoadingTheCompilerPreparesEveryClass) {
  Handle fixture = loadFixture("fix/Fixture");
  ASSERT_TRUE(initializeClass(env(), classOf(fixture)));
  loadFixture("fix/Greeter");   // its method table holds copies of Greets' methods
  ASSERT_TRUE(loadCompilerKeepingFixtureInterpreted());
  EXPECT_TRUE(jitCompilerStarted());
  for (const void* hook : {(void*)jitInitializeClassHook, (void*)jitInvokeCompiledHook, (void*)jitNoOpHook,
                           (void*)jitFreeClassCodeHook, (void*)jitPcInBytecodeHook, (void*)jitFrameBytecodePcHook,
                           (void*)jitCallerFrameHook})
    EXPECT_NE(hook, nullptr);
  JitClassHook prepare = jitInitializeClassHook;
  EXPECT_TRUE(loadCompiler(CJIT_OUT "/libcjit.so"));   // a second load changes nothing
  EXPECT_EQ(jitInitializeClassHook, prepare);

  auto expectPrepared = [](HostClass* hc) {
    for (int i = 0; i < hc->methodCount; i++)
      EXPECT_NE(hc->methods[i].compiledCode, nullptr) << hc->name << "." << hc->methods[i].name;
    if (isInterface(hc) || !hc->methodTable) return;
    for (uint32_t i = 0; i < hc->vtableLength; i++)   // copies of interface methods included
      EXPECT_NE(hc->methodTable->slot[i]->compiledCode, nullptr) << hc->name << " slot " << i;
  };
  hostLockClassTable();
  for (int i = 0; i < hostLoadedClassCount; i++) expectPrepared(classOf(hostLoadedClasses[i]));
  hostUnlockClassTable();
  Handle peer = loadFixture("other/Peer");   // loaded after start-up
  expectPrepared(classOf(peer));
  EXPECT_NE(method(peer, "<init>")->invoker, reinterpret_cast<void*>(invokeInterpreted));

  uint32_t args[2] = {20, 22}, result[2] = {};
  ASSERT_TRUE(callJava(env(), method(fixture, "add"), args, result));
  EXPECT_EQ(result[0], 42u);

  // A loader's classes are prepared when defined and released when discarded.
  Handle loader = newBytesLoader();
  Handle probe = findClass(env(), "iso/Probe", loader);
  ASSERT_NE(probe, nullptr) << pendingClass();
  expectPrepared(classOf(probe));
  EXPECT_EQ(discardLoaderClasses(loader), 1);   // only Probe was defined so far
  EXPECT_FALSE(inLoadedClasses(probe));
  for (int i = 0; i < classOf(probe)->methodCount; i++) EXPECT_EQ(classOf(probe)->methods[i].compiledCode, nullptr);
  Handle again = findClass(env(), "iso/Probe", loader);   // the loader defines it anew
  ASSERT_NE(again, nullptr) << pendingClass();
  EXPECT_NE(again, probe);
}

// Calls code the way compiled code does: edi = the thread, the argument words pushed last first,
// a standard frame whose word at ebp - 4 is free (native stubs park a return address there).
// Returns edx:eax, and st(0) in *fp when fp is given.
extern "C" uint64_t hostlinkCallAsCompiled(void* code, ThreadEnv* env, const uint32_t* words, int count, double* fp);
asm(R"(
        .text
        .globl hostlinkCallAsCompiled
        .type hostlinkCallAsCompiled, @function
hostlinkCallAsCompiled:
        pushl %ebp
        movl %esp, %ebp
        subl $4, %esp
        pushl %ebx
        pushl %esi
        pushl %edi
        movl 12(%ebp), %edi
        movl 16(%ebp), %esi
        movl 20(%ebp), %ecx
1:      testl %ecx, %ecx
        jz 2f
        decl %ecx
        pushl (%esi,%ecx,4)
        jmp 1b
2:      call *8(%ebp)
        movl 24(%ebp), %ecx
        testl %ecx, %ecx
        jz 3f
        fstpl (%ecx)
3:      leal -16(%ebp), %esp
        popl %edi
        popl %esi
        popl %ebx
        leave
        ret
        .size hostlinkCallAsCompiled, .-hostlinkCallAsCompiled
)");

// With the real compiler loaded, compiled callers reach given-up methods through the interpreter
// stub (hostExecuteMethod) and natives through the binding stub and both linkers.
TEST_F(BootedVm, CompiledCallersReachTheHostThroughTheStubs) {
  Handle fixture = loadFixture("fix/Fixture");
  ASSERT_TRUE(initializeClass(env(), classOf(fixture)));
  ASSERT_TRUE(loadCompilerKeepingFixtureInterpreted());
  Handle object = hostNewObject(fixture, 0);
  uint32_t self[1] = {uint32_t(uintptr_t(object))};
  ASSERT_TRUE(callJava(env(), method(fixture, "<init>"), self, nullptr));

  uint32_t fixtureWord = uint32_t(uintptr_t(fixture)), objectWord = self[0];
  double five = 2.5;
  float oneAndHalf = 1.5f;
  uint32_t fiveWords[2], oneAndHalfBits;
  memcpy(fiveWords, &five, 8);
  memcpy(&oneAndHalfBits, &oneAndHalf, 4);
  struct Case {
    const char* name;
    std::vector<uint32_t> words;   // as a compiled caller pushes them (a static method's class first)
    uint64_t integer;
    double fp;
    bool onFpStack;
  } cases[] = {
      {"big", {fixtureWord, 2, 1}, 0x300000006ull, 0, false},
      {"add", {fixtureWord, 20, 22}, 42, 0, false},
      {"plus", {objectWord, 4}, 44, 0, false},
      {"half", {fixtureWord, fiveWords[0], fiveWords[1]}, 0, 1.25, true},
      {"third", {fixtureWord, oneAndHalfBits}, 0, double(1.5f / 3), true},
  };
  for (const Case& c : cases) {
    MethodBlock* mb = method(fixture, c.name);
    std::vector<uint32_t> words(c.words.begin() + ((mb->access & AccStatic) ? 1 : 0), c.words.end());
    ASSERT_TRUE(callJava(env(), mb, c.words.data() + ((mb->access & AccStatic) ? 1 : 0), nullptr)) << c.name;
    ASSERT_TRUE(mb->compiledFlags & CompiledGivenUp) << c.name;   // excluded
    double fp = 0;
    uint64_t r = hostlinkCallAsCompiled(mb->compiledCode, env(), c.words.data(), int(c.words.size()),
                                        c.onFpStack ? &fp : nullptr);
    EXPECT_EQ(pendingClass(), "") << c.name;
    if (c.onFpStack) {
      EXPECT_EQ(fp, c.fp) << c.name;
    } else if (std::string(mb->signature).back() == 'J') {
      EXPECT_EQ(r, c.integer) << c.name;
    } else {
      EXPECT_EQ(uint32_t(r), uint32_t(c.integer)) << c.name;
    }
  }

  // System.identityHashCode goes through the first linker and its entry code, Class.forName0
  // through the second linker's invoker.
  Handle system = loadFixture("java/lang/System"), classClass = loadFixture("java/lang/Class");
  uint32_t hashWords[2] = {uint32_t(uintptr_t(system)), objectWord};
  uint32_t expected[2] = {};
  ASSERT_TRUE(callJava(env(), method(system, "identityHashCode"), hashWords + 1, expected));
  MethodBlock* identityHashCode = method(system, "identityHashCode");
  EXPECT_EQ(uint32_t(hostlinkCallAsCompiled(identityHashCode->compiledCode, env(), hashWords, 2, nullptr)),
            expected[0]);
  EXPECT_EQ(identityHashCode->invoker, reinterpret_cast<void*>(invokeNative1));
  uint32_t forNameWords[2] = {uint32_t(uintptr_t(classClass)),
                              uint32_t(uintptr_t(newString(env(), "java.lang.String")))};
  MethodBlock* forName = method(classClass, "forName0");
  EXPECT_EQ(uint32_t(hostlinkCallAsCompiled(forName->compiledCode, env(), forNameWords, 2, nullptr)),
            uint32_t(uintptr_t(loadFixture("java/lang/String"))));
  EXPECT_EQ(forName->invoker, reinterpret_cast<void*>(invokeNative2));
  EXPECT_EQ(pendingClass(), "");
}

}  // namespace

// From the compiler library linked into this test: its link, code-address map and stack walker.
void JITCopyHostServices(const HostLink* link);
void JITPCMapInit();
int JITPCMapInsert(void* start, uint32_t length, MethodBlock* mb);
extern "C" int JITPcInBytecode(uintptr_t pc, MethodBlock* mb);
extern "C" JavaFrame* JITCallerFrame(JavaFrame* frame, JavaFrame* scratch);
extern "C" char JITInvokerResumePoint[];

namespace {

// A host frame whose method called out of compiled code, over two compiled frames (A called by
// B, B called from the invoker): stack traces list both compiled methods, without line numbers.
TEST_F(BootedVm, StackTracesWalkCompiledFrames) {
  HostLink link;
  fillHostLink(&link);
  JITCopyHostServices(&link);
  JITPCMapInit();
  Handle fixture = loadFixture("fix/Fixture");
  MethodBlock *a = method(fixture, "add"), *b = method(fixture, "big");
  uint8_t* codeA = static_cast<uint8_t*>(hostMalloc(16));
  uint8_t* codeB = static_cast<uint8_t*>(hostMalloc(16));
  ASSERT_TRUE(JITPCMapInsert(codeA, 16, a) && JITPCMapInsert(codeB, 16, b));
  a->access |= AccCompiled;
  b->access |= AccCompiled;
  jitCallerFrameHook = JITCallerFrame;
  jitPcInBytecodeHook = JITPcInBytecode;

  uint32_t stack[64] = {};
  uint32_t* ebpA = &stack[20];
  uint32_t* ebpB = &stack[40];
  ebpA[0] = uint32_t(uintptr_t(ebpB));
  ebpA[1] = uint32_t(uintptr_t(codeB + 3));   // A returns into B
  ebpB[1] = uint32_t(uintptr_t(JITInvokerResumePoint));
  JavaFrame* entry = pushHostFrame(env(), 4);
  ASSERT_NE(entry, nullptr);
  entry->currentMethod = a;
  entry->lastpc = uintptr_t(ebpA);

  std::vector<MethodBlock*> walked;
  for (FrameWalk walk(env()->currentFrame); walk.frame; walk.next())
    if (walk.frame->currentMethod) walked.push_back(walk.frame->currentMethod);
  EXPECT_EQ(walked, (std::vector<MethodBlock*>{a, b}));

  Handle throwable = hostNewObject(loadFixture("java/lang/IllegalStateException"), 0);
  ASSERT_TRUE(fillStackTrace(env(), throwable));
  Handle trace = refField(throwable, vm.throwableStackTraceOffset);
  ASSERT_EQ(arrayLength(trace), 2u);
  const char* names[] = {"add", "big"};
  for (int i = 0; i < 2; i++) {
    Handle element = static_cast<Handle*>(trace->body)[i];
    EXPECT_EQ(stringToUtf8(refField(element, vm.steMethodOffset)), names[i]);
    EXPECT_EQ(int32_t(*fieldAddress(element, vm.steLineOffset)), -1);   // no bytecode pc in compiled code
  }

  popHostFrame(env(), entry);
  a->access &= ~AccCompiled;
  b->access &= ~AccCompiled;
  jitCallerFrameHook = nullptr;
  jitPcInBytecodeHook = nullptr;
}

// ---- whole programs: with the compiler loaded, cjvm behaves exactly as with -Xint

struct Program {
  std::string classDir, mainClass;
  bool ours;   // one of the programs beside this test, which also checks them against java
};

const char ourPrograms[] = CJIT_SOURCE_DIR "/tests/unit/hostlink";

// The programs the whole-program tests register disabled, each for a known fault.
bool isDisabledProgram(const std::string& name) {
#ifdef CJIT_DISABLED_PROGRAMS
  return std::string(CJIT_DISABLED_PROGRAMS).find("," + name + ",") != std::string::npos;
#else
  return false;
#endif
}

// Every source with a main method under tests/java, examples and beside this test is a program,
// compiled on its own with its directory as the source path (for the helper classes beside it).
std::vector<Program> javaPrograms(const std::string& outDir) {
  std::vector<Program> programs;
  std::string list = shell("find " CJIT_SOURCE_DIR "/tests/java " CJIT_SOURCE_DIR "/examples " +
                           std::string(ourPrograms) + " -name '*.java' 2>/dev/null | sort");
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('\n', start);
    std::string path = list.substr(start, end - start);
    start = end == std::string::npos ? list.size() : end + 1;
    std::string text = shell("cat " + path);
    if (text.find("static void main(") == std::string::npos) continue;
    std::string name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.size() - 5);
    if (isDisabledProgram(name)) continue;
    std::string sourcePath = path.substr(0, path.rfind('/'));
    size_t pkg = text.find("package ");
    if (pkg != std::string::npos && (pkg == 0 || text[pkg - 1] == '\n')) {
      std::string package = text.substr(pkg + 8, text.find(';', pkg) - pkg - 8);
      name = package + "." + name;
      for (char c : package)   // the source path is the root of the package tree
        if (c == '.') sourcePath = sourcePath.substr(0, sourcePath.rfind('/'));
      sourcePath = sourcePath.substr(0, sourcePath.rfind('/'));
    }
    std::string classDir = outDir + "/" + std::to_string(programs.size());
    // The programs of tests/java/modern need a newer language: javac compiles them with its defaults.
    bool modern = path.find("/tests/java/modern/") != std::string::npos;
    std::string options = modern ? "" : "-source 8 -target 8 -Xlint:-options -bootclasspath " CJIT_OUT "/classes ";
    std::string out = shell("mkdir -p " + classDir + " && javac " + options + "-nowarn -encoding UTF-8 -sourcepath " +
                            sourcePath + " -d " + classDir + " " + path);
    std::string classFile = classDir + "/" + name + ".class";
    std::replace(classFile.begin() + classDir.size(), classFile.end() - 6, '.', '/');
    if (access(classFile.c_str(), R_OK) == 0)
      programs.push_back({classDir, name, path.compare(0, sizeof ourPrograms - 1, ourPrograms) == 0});
    else
      ADD_FAILURE() << "javac failed for " << path << "\n" << out;
  }
  return programs;
}

struct Outcome {
  std::string out;
  int status;
};

Outcome run(const std::string& launcher, const Program& p) {
  std::string outFile = p.classDir + "/out.txt";
  std::string command = "cd " + p.classDir + " && timeout 120 " + launcher + " -cp " + p.classDir + " " +
                        p.mainClass + " > " + outFile + " 2>/dev/null < /dev/null";
  int status = system(command.c_str());
  return {shell("cat " + outFile), WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

TEST_F(BootedVm, WholeProgramsRunCompiledAsInterpreted) {
  std::vector<Program> programs = javaPrograms(fixtureDir + "/programs");
  EXPECT_FALSE(programs.empty());
  for (const Program& p : programs) {
    Outcome interpreted = run(CJIT_OUT "/cjvm -Xint", p);
    Outcome compiled = run(CJIT_OUT "/cjvm", p);
    EXPECT_EQ(compiled.status, interpreted.status) << p.mainClass;
    EXPECT_EQ(compiled.out, interpreted.out) << p.mainClass;
    if (!p.ours) continue;
    Outcome reference = run("java -Xshare:off", p);
    EXPECT_EQ(interpreted.status, reference.status) << p.mainClass;
    EXPECT_EQ(interpreted.out, reference.out) << p.mainClass;
  }
}

}  // namespace
