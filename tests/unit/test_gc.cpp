// The collector on a booted VM: each kind of root holding the only reference to an object across
// a collection, what no root reaches freed (cycles included), words of the C stack that point into
// a body, a dropped class loader's classes unloaded with their code released through the
// compiler's hook, marking past the mark stack's size, and threads stopped with the only reference
// in a register, on their alternate signal stack or blocked in a read. Run alone, every test boots
// a VM of its own; run together, they share the first (all ask for the same heap).
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "booted_fixture.h"
#include "host.h"
#include "jitlink.h"
#include "natives.h"

using namespace cjvm;

namespace {

ThreadEnv* boot() { return booted_test::boot(".", 96u << 20); }

void collect(ThreadEnv* env) { collectGarbage(env, GcSystemGc, heapState.collections, false); }

// A reference the collector cannot see, since no word holds the handle's address: the test
// keeps these, so that only the root under test holds the object.
struct Hidden {
  uintptr_t bits;
  Handle get() const { return reinterpret_cast<Handle>(bits ^ 0x5a5a5a5au); }
};
Hidden hide(Handle h) { return Hidden{uintptr_t(h) ^ 0x5a5a5a5au}; }

std::string markerText(int seed) { return "marker " + std::to_string(seed) + " with a body of its own"; }

// A string made in a frame that is gone by the time anything collects.
__attribute__((noinline)) Hidden newMarker(ThreadEnv* env, int seed) {
  return hide(newString(env, markerText(seed).c_str()));
}

// The checks, too, make the handle only in frames of their own: a word left behind in the test's
// frame would keep the object.
__attribute__((noinline)) bool alive(Hidden m) { return isAllocatedHandle(m.get()); }

__attribute__((noinline)) bool intact(Hidden m, int seed) {
  Handle h = m.get();
  return isAllocatedHandle(h) && isAllocatedHandle(stringChars(h)) && stringToUtf8(h) == markerText(seed);
}

// Collections, each followed by new objects in the freed slots.
void collectAndRefill(ThreadEnv* env) {
  for (int round = 0; round < 3; round++) {
    collect(env);
    for (int i = 0; i < 1000; i++) newMarker(env, -1);
  }
}

// Where each kind of root keeps the marker, and how it lets go of it.
JavaFrame* heldFrame;
HostThread* heldThread;

struct RootKind {
  const char* name;
  void (*hold)(ThreadEnv* env, Hidden m);
  void (*release)(ThreadEnv* env, Hidden m);
};

const RootKind rootKinds[] = {
    {"pending exception", [](ThreadEnv* env, Hidden m) { throwObject(env, m.get()); },
     [](ThreadEnv* env, Hidden) { clearException(env); }},
    {"thread object",   // a thread in the list that has not started yet
     [](ThreadEnv*, Hidden m) {
       heldThread = newThreadEnv(64u << 10);
       heldThread->threadObject = m.get();
       registerMainThread(heldThread);
     },
     [](ThreadEnv*, Hidden) { heldThread->threadObject = nullptr; }},
    {"held monitor", [](ThreadEnv* env, Hidden m) { monitorEnter(env, uint32_t(m.bits ^ 0x5a5a5a5au)); },
     [](ThreadEnv* env, Hidden m) { monitorExit(env, uint32_t(m.bits ^ 0x5a5a5a5au)); }},
    {"host frame operand",
     [](ThreadEnv* env, Hidden m) {
       heldFrame = pushHostFrame(env, 2);
       heldFrame->ostack[1] = uint32_t(uintptr_t(m.get()));
     },
     [](ThreadEnv* env, Hidden) { popHostFrame(env, heldFrame); }},
    {"interned string", [](ThreadEnv* env, Hidden m) { internString(env, m.get()); },
     [](ThreadEnv*, Hidden) {}},
};

TEST(Gc, EachKindOfRootKeepsItsObjectWhole) {
  ThreadEnv* env = boot();
  int seed = 0;
  for (const RootKind& kind : rootKinds) {
    Hidden m = newMarker(env, ++seed);
    kind.hold(env, m);
    collectAndRefill(env);
    EXPECT_TRUE(intact(m, seed)) << kind.name;
    kind.release(env, m);
  }
}

TEST(Gc, WhatNoRootReachesIsFreedCyclesToo) {
  ThreadEnv* env = boot();
  Hidden lone = newMarker(env, 1);
  auto makeCycle = [](ThreadEnv* e, Hidden* a, Hidden* b) __attribute__((noinline)) {
    Handle x = allocArray(e, ArrayOfRefs, 1, vm.classObject);
    Handle y = allocArray(e, ArrayOfRefs, 1, vm.classObject);
    static_cast<Handle*>(x->body)[0] = y;
    static_cast<Handle*>(y->body)[0] = x;
    *a = hide(x);
    *b = hide(y);
  };
  Hidden a, b;
  makeCycle(env, &a, &b);
  EXPECT_TRUE(alive(lone) && alive(a) && alive(b));
  collect(env);
  EXPECT_FALSE(alive(lone));
  EXPECT_FALSE(alive(a));
  EXPECT_FALSE(alive(b));
}

// Compiled code may hold only a pointer into a body, or just past its end.
TEST(Gc, AWordPointingIntoABodyKeepsItsObject) {
  ThreadEnv* env = boot();
  struct Case {
    const char* name;
    uint32_t offset;   // from the body's first byte
  };
  const Case cases[] = {{"the body", 0}, {"an element", 12}, {"the end of the body", 4 * 10}};
  auto makeArray = [](ThreadEnv* e, uint32_t offset, volatile uintptr_t* pointer) __attribute__((noinline)) {
    Handle a = allocArray(e, ArrayOfInt, 10, nullptr);
    for (int i = 0; i < 10; i++) static_cast<int32_t*>(a->body)[i] = 100 + i;
    *pointer = uintptr_t(a->body) + offset;
    return hide(a);
  };
  auto lastElement = [](Hidden m) __attribute__((noinline)) { return static_cast<int32_t*>(m.get()->body)[9]; };
  for (const Case& c : cases) {
    volatile uintptr_t pointer;
    Hidden array = makeArray(env, c.offset, &pointer);
    collect(env);
    EXPECT_TRUE(alive(array)) << c.name;
    EXPECT_EQ(lastElement(array), 109) << c.name;
    pointer = 0;
    collect(env);
    EXPECT_FALSE(alive(array)) << c.name;
  }
}

std::vector<uint8_t> readFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    uint8_t buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(f);
  }
  return bytes;
}

// Counts the releases of the copies of BitSet that the tests define: other dropped classes may go
// in the same collections.
int released;
void countBitSetRelease(Handle cls) { released += classOf(cls)->name == internName("java/util/BitSet"); }

// A loader object (of the abstract ClassLoader, made by the host) that defines the class of the
// file through its native, as a subclass's defineClass would; the class, or null.
__attribute__((noinline)) Handle defineInFreshLoader(ThreadEnv* env, const std::vector<uint8_t>& file,
                                                     const char* dottedName) {
  Handle loader = allocObject(env, classOf(findClass(env, "java/lang/ClassLoader", nullptr)));
  Handle bytes = allocArray(env, ArrayOfByte, int32_t(file.size()), nullptr);
  memcpy(bytes->body, file.data(), file.size());
  uint32_t args[5] = {uint32_t(uintptr_t(loader)), uint32_t(uintptr_t(newString(env, dottedName))),
                      uint32_t(uintptr_t(bytes)), 0, uint32_t(file.size())};
  uint32_t result[2] = {};
  EXPECT_TRUE(ClassLoader_defineClass0(env, nullptr, args, result));
  Handle cls = reinterpret_cast<Handle>(result[0]);
  if (cls) {
    EXPECT_EQ(classOf(cls)->classLoader, loader);
  }
  return cls;
}

// A loader of its own for a copy of BitSet.
__attribute__((noinline)) Hidden loaderWithAClass(ThreadEnv* env, Hidden* definedClass = nullptr) {
  Handle cls = defineInFreshLoader(env, readFile(CJIT_OUT "/classes/java/util/BitSet.class"), "java.util.BitSet");
  if (!cls) return hide(nullptr);   // the expectations have failed
  EXPECT_NE(cls, lookupLoadedClass("java/util/BitSet"));
  if (definedClass) *definedClass = hide(cls);
  return hide(static_cast<Handle>(classOf(cls)->classLoader));
}

TEST(Gc, ADroppedLoaderTakesItsClassesAndTheirCode) {
  ThreadEnv* env = boot();
  jitFreeClassCodeHook = countBitSetRelease;
  Hidden loader = loaderWithAClass(env);
  uint32_t count;
  lockClassTable();
  uint32_t before = (loadedClassArray(&count), count);
  unlockClassTable();
  collect(env);
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(alive(loader));
  lockClassTable();
  loadedClassArray(&count);
  unlockClassTable();
  EXPECT_EQ(count, before - 1);
  collect(env);   // the class handle, kept inert through the first, goes with the second
  EXPECT_EQ(released, 1);
}

// What the compiler leaves in a method record once the method is compiled: the code address in
// compiledCode, a CodeInfo whose own copy of it is cleared.
uint8_t fakeCode[64];
CodeInfoHead fakeInfo;

__attribute__((noinline)) void pretendCompiled(Hidden cls) {
  MethodBlock* mb = &classOf(cls.get())->methods[0];
  fakeInfo.code = nullptr;
  fakeInfo.extent = sizeof fakeCode;
  mb->codeInfo = &fakeInfo;
  mb->compiledCode = fakeCode;
  mb->access |= AccCompiled;
}

// The word a case puts on the stack, made in a frame of its own so that no other word holds it.
__attribute__((noinline)) void setWord(volatile uintptr_t* word, bool inCode) {
  *word = inCode ? uintptr_t(fakeCode) + 10 : 5;
}

// A stack word in a dead loader's class's compiled code (a frame of it may run) keeps the class;
// any other word, a small integer say, leaves it to die with its loader.
TEST(Gc, AWordInADeadClasssCompiledCodeKeepsTheClass) {
  ThreadEnv* env = boot();
  jitFreeClassCodeHook = countBitSetRelease;
  struct Case {
    const char* name;
    bool inCode;   // the word points into the code, and keeps the class
  };
  const Case cases[] = {{"a small integer", false}, {"an address in its code", true}};
  for (const Case& c : cases) {
    released = 0;
    Hidden cls;
    loaderWithAClass(env, &cls);
    pretendCompiled(cls);
    volatile uintptr_t word;
    setWord(&word, c.inCode);
    collect(env);
    EXPECT_EQ(released, c.inCode ? 0 : 1) << c.name;
    word = 0;
    collect(env);
    EXPECT_EQ(released, 1) << c.name;
  }
}

// More objects than the mark stack has entries, all reached from one array.
TEST(Gc, MarkingGoesOnPastAFullMarkStack) {
  ThreadEnv* env = boot();
  const int32_t count = 1500000;
  Handle holder = allocArray(env, ArrayOfRefs, count, vm.classObject);
  ASSERT_NE(holder, nullptr);
  for (int32_t i = 0; i < count; i++) {
    Handle h = allocArray(env, ArrayOfInt, 1, nullptr);
    ASSERT_NE(h, nullptr);
    static_cast<int32_t*>(h->body)[0] = i;
    static_cast<Handle*>(holder->body)[i] = h;
  }
  collect(env);
  for (int32_t i = 0; i < count; i++) {
    Handle h = static_cast<Handle*>(holder->body)[i];
    ASSERT_TRUE(isAllocatedHandle(h)) << i;
    ASSERT_EQ(static_cast<int32_t*>(h->body)[0], i);
  }
}

// ---- threads that a collection stops while they hold the only reference

volatile int holding, letGo;
volatile uintptr_t heldBits;   // the Hidden bits of what the thread under test holds
volatile bool heldOnAltStack;

bool onAltStack(const volatile void* p) {
  const CStack& s = hostThread(currentEnv())->cStack;
  return p >= static_cast<const void*>(s.altLow) && p < static_cast<const void*>(s.altHigh);
}

void waitUntilLetGo() {
  holding = 1;
  while (!letGo) sched_yield();
  holding = 0;
}

// The handle only in esi until let go: no word of memory names it meanwhile.
void holdInRegister() {
  __asm__ volatile(
      "movl %[bits], %%esi\n\t"
      "xorl $0x5a5a5a5a, %%esi\n\t"
      "movl $1, %[holding]\n\t"
      "1: pause\n\t"
      "cmpl $0, %[letGo]\n\t"
      "je 1b\n\t"
      "xorl %%esi, %%esi\n\t"
      "movl $0, %[holding]\n\t"
      : [holding] "=m"(holding)
      : [bits] "m"(heldBits), [letGo] "m"(letGo)
      : "esi", "memory");
}

// Writes the held handle into *slot, a word of the caller's frame, and leaves it in no register.
__attribute__((noinline)) void holdIn(volatile uintptr_t* slot) {
  __asm__ volatile("movl %1, %%eax\n\txorl $0x5a5a5a5a, %%eax\n\tmovl %%eax, (%0)\n\txorl %%eax, %%eax"
                   :
                   : "r"(slot), "m"(heldBits)
                   : "eax", "memory");
  heldOnAltStack = onAltStack(slot);
}

// The handle only in a word of the frame of a signal handler on the alternate stack.
void holdInSignalHandler(int) {
  volatile uintptr_t slot;
  holdIn(&slot);
  waitUntilLetGo();
  slot = 0;
}

void installAltStackHandler(void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_ONSTACK | SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR2, &action, nullptr);
}

void holdOnAltStack() {
  installAltStackHandler(holdInSignalHandler);
  raise(SIGUSR2);
}

// A thread of the VM's list that holds the marker its way and, once let go, stays blocked until
// the process ends, as a thread waiting in the host does: every later collection stops it too.
void* stoppedThreadMain(void* hold) {
  HostThread* t = newThreadEnv(64u << 10);
  registerMainThread(t);
  setCurrentEnv(t);
  setCStackLimits(t);
  reinterpret_cast<void (*)()>(hold)();
  for (;;) pause();
}

void startStoppedThread(void (*hold)()) {
  pthread_t id;
  ASSERT_EQ(pthread_create(&id, nullptr, stoppedThreadMain, reinterpret_cast<void*>(hold)), 0);
  pthread_detach(id);
}

TEST(Gc, AStoppedThreadKeepsWhatOnlyItHolds) {
  ThreadEnv* env = boot();
  struct Case {
    const char* name;
    void (*hold)();
  };
  const Case cases[] = {{"a register", holdInRegister}, {"its alternate signal stack", holdOnAltStack}};
  int seed = 100;
  for (const Case& c : cases) {
    Hidden m = newMarker(env, ++seed);
    heldBits = m.bits;
    holding = letGo = 0;
    heldOnAltStack = false;
    startStoppedThread(c.hold);
    while (!holding) sched_yield();
    collectAndRefill(env);
    EXPECT_TRUE(intact(m, seed)) << c.name;
    letGo = 1;
    while (holding) sched_yield();
  }
  EXPECT_TRUE(heldOnAltStack);
}

// The collecting thread itself, in a signal handler on its alternate stack.
bool collectedOnAltStackIntact;
int altStackSeed;
ThreadEnv* altStackEnv;

void collectInSignalHandler(int) {
  volatile uintptr_t slot;
  holdIn(&slot);
  collectAndRefill(altStackEnv);
  collectedOnAltStackIntact = intact(Hidden{heldBits}, altStackSeed);
  slot = 0;
}

TEST(Gc, TheCollectingThreadOnItsAlternateStackKeepsWhatItHolds) {
  altStackEnv = boot();
  altStackSeed = 200;
  heldBits = newMarker(altStackEnv, altStackSeed).bits;
  heldOnAltStack = false;
  installAltStackHandler(collectInSignalHandler);
  raise(SIGUSR2);
  EXPECT_TRUE(heldOnAltStack);
  EXPECT_TRUE(collectedOnAltStackIntact);
}

// A read that the stop signal interrupts goes on, into the same array.
int readFds[2];
volatile int32_t bytesRead = -1;
volatile bool readIntoArray;
volatile int reading;

void* readingThreadMain(void* hidden) {
  HostThread* t = newThreadEnv(64u << 10);
  registerMainThread(t);
  setCurrentEnv(t);
  setCStackLimits(t);
  Handle array = Hidden{uintptr_t(hidden)}.get();
  reading = 1;
  bytesRead = HostFiles_read(nullptr, readFds[0], array, 0, 8);
  readIntoArray = isAllocatedHandle(array) && memcmp(array->body, "12345678", 8) == 0;
  reading = 2;
  for (;;) pause();
}

TEST(Gc, AThreadBlockedInAReadOutlastsCollections) {
  ThreadEnv* env = boot();
  ASSERT_EQ(pipe(readFds), 0);
  auto newBuffer = [](ThreadEnv* e) __attribute__((noinline)) { return hide(allocArray(e, ArrayOfByte, 8, nullptr)); };
  pthread_t id;
  ASSERT_EQ(pthread_create(&id, nullptr, readingThreadMain, reinterpret_cast<void*>(newBuffer(env).bits)), 0);
  pthread_detach(id);
  while (!reading) sched_yield();
  collectAndRefill(env);
  ASSERT_EQ(write(readFds[1], "12345678", 8), 8);
  while (reading != 2) sched_yield();
  EXPECT_EQ(bytesRead, 8);
  EXPECT_TRUE(readIntoArray);
}

// Runs Sites.run()I in a loader of its own, which then drops it.
__attribute__((noinline)) int32_t runSitesInFreshLoader(ThreadEnv* env, const std::vector<uint8_t>& file) {
  Handle cls = defineInFreshLoader(env, file, "Sites");
  MethodBlock* run = cls && initializeClass(env, classOf(cls)) ? findMethod(classOf(cls), internName("run"), internName("()I"))
                                                              : nullptr;
  uint32_t result[2] = {0, 0};
  EXPECT_TRUE(run && callJava(env, run, nullptr, result)) << booted_test::pending(env);
  return int32_t(result[0]);
}

// The key a new name gets: how many names the table holds.
uint16_t keyOfANewName() {
  static int probes;
  return nameKey(internName(("a probe of the name table " + std::to_string(++probes)).c_str()));
}

// A class with call sites, loaded again and again by loaders that are dropped, names the classes
// synthesised for them as it did before: the host's table of names does not grow with each loader.
TEST(Gc, AClassLoadedAgainReusesTheNamesOfItsSynthesisedClasses) {
  ThreadEnv* env = boot();
  booted_test::Classes classes;
  ASSERT_TRUE(classes.compile("Sites.java",
                              "public class Sites { public static int run() { java.util.function.IntSupplier s = () -> 6;"
                              " return (\"x\" + s.getAsInt()).length(); } }"));
  std::vector<uint8_t> file = classes.read("Sites.class");
  EXPECT_EQ(runSitesInFreshLoader(env, file), 2);
  uint16_t before = keyOfANewName();
  for (int i = 0; i < 3; i++) EXPECT_EQ(runSitesInFreshLoader(env, file), 2);
  EXPECT_EQ(keyOfANewName(), before + 1);
}

}  // namespace
