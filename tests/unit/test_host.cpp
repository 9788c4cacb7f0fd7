// The host virtual machine booted in-process on the class library: class loading and linking,
// instance-field layout, a static method run through its invoker, a thrown exception's stack
// trace, monitors, and OutOfMemoryError under a tiny heap. Every test runs in its own process
// (gtest_discover_tests), so each boots a fresh VM.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "host.h"

using namespace cjvm;

namespace {

ThreadEnv* boot(uint32_t heapBytes = 64u << 20) {
  VmOptions options;
  options.classesDir = CJIT_OUT "/classes";
  options.heapBytes = heapBytes;
  EXPECT_TRUE(bootVm(options));
  return currentEnv();   // run in one process, the tests share the first VM
}

HostClass* load(ThreadEnv* env, const char* name) {
  Handle h = findClass(env, name, nullptr);
  EXPECT_NE(h, nullptr) << name;
  return h ? classOf(h) : nullptr;
}

MethodBlock* method(HostClass* c, const char* name, const char* sig) {
  return findMethod(c, internName(name), internName(sig));
}

std::string pendingClassName(ThreadEnv* env) {
  return env->exception ? classOf(classOfObject(env->exception))->name : "(none)";
}

TEST(Host, LoadedClassesAreLinkedWithTheirRecords) {
  ThreadEnv* env = boot();
  HostClass* string = load(env, "java/lang/String");
  ASSERT_NE(string, nullptr);
  EXPECT_STREQ(string->name, "java/lang/String");
  EXPECT_EQ(string->superclass, vm.classObject);
  // The status bit that lets compiled code skip the initialisation check waits for the initialiser.
  ASSERT_TRUE(initializeClass(env, string));
  EXPECT_TRUE(string->status & ClassStatusInitialized);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(string->methodTable) & ArrayTypeMask, 0u);
  EXPECT_EQ(string->methodTable->classHandle, string->self);
  // A class handle's method table is Class's, so getClass() of a class answers Class.
  EXPECT_EQ(reinterpret_cast<MethodTable*>(string->self->methods)->classHandle, vm.classClass);
  // Every virtual method sits in its own slot of the method table.
  MethodBlock* length = method(string, "length", "()I");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(string->methodTable->slot[length->tableIndex], length);
  EXPECT_EQ(length->argWords, 1);
  // A class that is not there raises NoClassDefFoundError naming it.
  EXPECT_EQ(findClass(env, "no/such/Thing", nullptr), nullptr);
  EXPECT_EQ(pendingClassName(env), "java/lang/NoClassDefFoundError");
  clearException(env);
}

TEST(Host, InstanceFieldsTakeAWordAndLongsTwo) {
  ThreadEnv* env = boot();
  struct Case {
    const char* cls;
    const char* field;
    uint32_t offset;
  };
  const Case cases[] = {
      {"java/lang/String", "value", 0},         {"java/lang/String", "hash", 4},
      {"java/lang/Throwable", "detailMessage", 0}, {"java/lang/Throwable", "cause", 4},
      {"java/lang/Throwable", "stackTrace", 8},  {"java/lang/Throwable", "suppressed", 12},
      {"java/lang/Thread", "name", 0},           {"java/lang/Thread", "daemon", 4},
      {"java/lang/Thread", "priority", 8},       {"java/lang/Thread", "target", 12},
      {"java/lang/Thread", "eetop", 16},         {"java/lang/Thread", "started", 24},
  };
  for (const Case& c : cases) {
    HostClass* hc = load(env, c.cls);
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(fieldOffset(hc, c.field), c.offset) << c.cls << "." << c.field;
  }
  EXPECT_GE(load(env, "java/lang/Thread")->instanceSize, 28);
  // A subclass's fields follow its superclass's.
  HostClass* exception = load(env, "java/lang/RuntimeException");
  EXPECT_GE(exception->instanceSize, load(env, "java/lang/Throwable")->instanceSize);
}

TEST(Host, StaticMethodRunsThroughItsInvoker) {
  ThreadEnv* env = boot();
  HostClass* math = load(env, "java/lang/Math");
  ASSERT_TRUE(initializeClass(env, math));
  struct Case {
    const char* name;
    const char* sig;
    uint32_t args[4];
    int words;
    uint32_t result[2];
    int resultWords;
  };
  const Case cases[] = {
      {"max", "(II)I", {3, 7}, 2, {7}, 1},
      {"min", "(II)I", {uint32_t(-5), 2}, 2, {uint32_t(-5)}, 1},
      {"abs", "(J)J", {uint32_t(-9), uint32_t(-1)}, 2, {9, 0}, 2},   // low word first
  };
  for (const Case& c : cases) {
    MethodBlock* mb = method(math, c.name, c.sig);
    ASSERT_NE(mb, nullptr) << c.name;
    ASSERT_EQ(mb->argWords, c.words);
    JavaFrame* frame = pushHostFrame(env, 8);
    ASSERT_NE(frame, nullptr);
    uint32_t* top = frame->optop;
    for (int i = 0; i < c.words; i++) top[i] = c.args[i];
    // The caller's top stays at the first argument word; the invoker leaves the result there.
    int ok = reinterpret_cast<HostInvokerFn>(mb->invoker)(mb->classHandle, mb, mb->argWords, env);
    EXPECT_EQ(ok, 1) << c.name;
    EXPECT_EQ(frame->optop, top + c.resultWords) << c.name;
    for (int i = 0; i < c.resultWords; i++) EXPECT_EQ(top[i], c.result[i]) << c.name;
    EXPECT_EQ(env->currentFrame, frame);
    popHostFrame(env, frame);
  }
}

TEST(Host, ThrownExceptionCarriesAStackTraceWithLines) {
  ThreadEnv* env = boot();
  HostClass* integer = load(env, "java/lang/Integer");
  ASSERT_TRUE(initializeClass(env, integer));
  MethodBlock* parse = method(integer, "parseInt", "(Ljava/lang/String;)I");
  ASSERT_NE(parse, nullptr);
  uint32_t args[1] = {uint32_t(uintptr_t(newString(env, "x1")))};
  uint32_t result[2];
  EXPECT_FALSE(callJava(env, parse, args, result));
  ASSERT_EQ(pendingClassName(env), "java/lang/NumberFormatException");
  Handle trace = refField(env->exception, vm.throwableStackTraceOffset);
  ASSERT_NE(trace, nullptr);
  ASSERT_GT(arrayLength(trace), 0u);
  bool sawParseInt = false;
  for (uint32_t i = 0; i < arrayLength(trace); i++) {
    Handle ste = static_cast<Handle*>(trace->body)[i];
    std::string cls = stringToUtf8(refField(ste, vm.steClassOffset));
    std::string name = stringToUtf8(refField(ste, vm.steMethodOffset));
    int line = int32_t(*fieldAddress(ste, vm.steLineOffset));
    // The throwable's own construction is not part of its trace.
    EXPECT_NE(name, "fillInStackTrace");
    EXPECT_FALSE(name == "<init>" && cls == "java.lang.NumberFormatException");
    EXPECT_GT(line, 0) << cls << "." << name;
    if (cls == "java.lang.Integer" && name == "parseInt") sawParseInt = true;
  }
  EXPECT_TRUE(sawParseInt);
  clearException(env);
}

TEST(Host, MonitorsAreRecursiveAndOwned) {
  ThreadEnv* env = boot();
  uint32_t key = 0x1235;   // any 32-bit value is a key
  EXPECT_FALSE(monitorExit(env, key));
  monitorEnter(env, key);
  monitorEnter(env, key);
  EXPECT_TRUE(monitorHeldBy(env, key));
  EXPECT_TRUE(monitorExit(env, key));
  EXPECT_TRUE(monitorHeldBy(env, key));
  EXPECT_TRUE(monitorExit(env, key));
  EXPECT_FALSE(monitorHeldBy(env, key));
  EXPECT_FALSE(monitorExit(env, key));
  EXPECT_EQ(monitorWait(env, key, 1), -1);   // waiting needs the monitor
}

TEST(Host, IdleMonitorRecordsAreReusedButHeldOnesKept) {
  ThreadEnv* env = boot();
  const uint32_t held = 0x51000008;
  monitorEnter(env, held);
  monitorEnter(env, held);
  // Far more keys than the table keeps records for before it reuses idle ones.
  for (uint32_t key = 0x60000000; key < 0x60000000 + 8 * 20000; key += 8) {
    monitorEnter(env, key);
    ASSERT_TRUE(monitorHeldBy(env, key));
    ASSERT_TRUE(monitorExit(env, key));
    ASSERT_FALSE(monitorHeldBy(env, key));
  }
  EXPECT_TRUE(monitorHeldBy(env, held));
  EXPECT_TRUE(monitorExit(env, held));
  EXPECT_TRUE(monitorExit(env, held));
  EXPECT_FALSE(monitorExit(env, held));
}

TEST(Host, ContendedMonitorExcludesWhileRecordsChurn) {
  boot();
  const uint32_t shared = 0x52000008;
  long counter = 0;
  std::vector<std::thread> threads;
  for (uint32_t n = 0; n < 4; n++) {
    threads.emplace_back([n, &counter] {
      ThreadEnv* env = newThreadEnv(1u << 20);
      for (uint32_t i = 0; i < 20000; i++) {
        monitorEnter(env, shared);
        counter++;
        monitorExit(env, shared);
        uint32_t other = 0x70000000 + 8 * (n * 20000 + i);   // a fresh key each time
        monitorEnter(env, other);
        monitorExit(env, other);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(counter, 4 * 20000);
}

TEST(Host, FullHeapRaisesOutOfMemoryError) {
  ThreadEnv* env = boot(4u << 20);
  // Fill the heap with ever smaller arrays, down to empty ones, each kept in a chain of holders
  // (element 0 of a holder is the holder before it), so that a collection frees none of them.
  Handle holder = nullptr;
  int made = 0, held = 64;
  for (int32_t length = 16384; length >= 0; length = length ? length / 2 : -1) {
    for (;;) {
      if (held == 64) {
        Handle next = allocArray(env, ArrayOfRefs, 64, vm.classObject);
        if (!next) break;
        static_cast<Handle*>(next->body)[0] = holder;
        holder = next;
        held = 1;
      }
      Handle array = allocArray(env, ArrayOfInt, length, nullptr);
      if (!array) break;
      static_cast<Handle*>(holder->body)[held++] = array;
      made++;
    }
    ASSERT_EQ(pendingClassName(env), "java/lang/OutOfMemoryError");
    clearException(env);
  }
  EXPECT_GT(made, 10);
  // The small objects the errors were made of are garbage now, but no large array fits.
  EXPECT_EQ(allocArray(env, ArrayOfInt, 16384, nullptr), nullptr);
  ASSERT_EQ(pendingClassName(env), "java/lang/OutOfMemoryError");
  EXPECT_EQ(stringToUtf8(refField(env->exception, vm.throwableMessageOffset)), "Java heap space");
  clearException(env);
  // Java code sees the same error.
  HostClass* arrays = load(env, "java/util/Arrays");
  MethodBlock* copyOf = method(arrays, "copyOf", "([CI)[C");
  ASSERT_NE(copyOf, nullptr);
  Handle chars = allocArray(env, ArrayOfChar, 0, nullptr);
  ASSERT_NE(chars, nullptr);
  uint32_t args[2] = {uint32_t(uintptr_t(chars)), 1u << 20};
  uint32_t result[2];
  EXPECT_FALSE(callJava(env, copyOf, args, result));
  EXPECT_EQ(pendingClassName(env), "java/lang/OutOfMemoryError");
  clearException(env);
  EXPECT_NE(holder, nullptr);   // held to the end
}

}  // namespace
