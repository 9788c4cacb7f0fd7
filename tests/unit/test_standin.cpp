// The host's side of the link vector seen from a compiler library: a stand-in library, built by
// the tests, is loaded into a booted VM in place of libcjit.so. It keeps the vector and installs
// counting hooks; the tests call every service through the slot the library got, with the
// arguments the compiler passes, and check the effect, and check when the host calls the hooks.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "host.h"
#include "jitlink.h"
#include "standin/standin.h"

using namespace cjvm;

namespace {

// Each class here has a job in a later test. The call in usesAdd puts a reference to add in the
// constant pool, locked supplies a synchronized method, and Hidden is package-private so that an
// access check can fail. Nothing may load Later or Later2 before the tests that rely on their
// being absent.
const char* const sampleSource =
    "package sa;\n"
    "public class Sample {\n"
    "  public static int counter;\n"
    "  static int add(int a, int b) { return a + b; }\n"
    "  static synchronized int locked() { return 1; }\n"
    "  static int usesAdd() { return add(1, 2); }\n"
    "}\n"
    "class Hidden {}\n"
    "class Later {}\n"
    "class Later2 extends Later {}\n";

// Set once by bootWithStandin and read again by its exit handler. That handler is registered after
// this string is constructed, so it runs before the string is destroyed.
std::string fixtureDir;

// Returns standard output and standard error as one text and drops the exit status, so a caller
// has to judge success by the command's effect. If the pipe cannot be opened the result is empty.
std::string shell(const std::string& command) {
  std::string out;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  if (p) pclose(p);
  return out;
}

// Compiles the sample classes, boots the VM and starts the stand-in, once for the binary.
StandinRecord* bootWithStandin() {
  // mkdtemp writes the final name over the X characters, so the template has to be a writable
  // array and not a string literal.
  char tmpl[] = "/tmp/standinXXXXXX";
  fixtureDir = mkdtemp(tmpl);
  shell("mkdir -p " + fixtureDir + "/src/sa");
  std::string source = fixtureDir + "/src/sa/Sample.java";
  FILE* f = fopen(source.c_str(), "w");
  fputs(sampleSource, f);
  fclose(f);
  // The sample is compiled against the class library the VM itself boots with, not the one of the
  // installed JDK. The source and target level of 8 goes with that, since javac refuses
  // -bootclasspath for later targets.
  std::string out = shell("javac -source 8 -target 8 -Xlint:-options -bootclasspath " CJIT_OUT "/classes -d " +
                          fixtureDir + "/classes " + source);
  atexit([] { shell("rm -rf " + fixtureDir); });
  // The class file's presence is the test of success because shell() drops javac's status. The
  // compiler's output is printed only when the file is missing.
  if (access((fixtureDir + "/classes/sa/Sample.class").c_str(), R_OK) != 0) {
    fprintf(stderr, "%s", out.c_str());
    return nullptr;
  }
  VmOptions options;
  options.classesDir = CJIT_OUT "/classes";
  options.classPath = {fixtureDir + "/classes"};
  // The VM has to be up before the compiler library is loaded into it; the short circuit skips the
  // load when booting fails.
  if (!bootVm(options) || !loadCompiler(STANDIN_PATH)) return nullptr;
  // RTLD_NOLOAD gives a handle to the copy the host has already loaded and fails if there is none.
  // The record found through it is therefore the one the running library fills in.
  void* library = dlopen(STANDIN_PATH, RTLD_NOW | RTLD_NOLOAD);
  if (!library) return nullptr;
  auto recordFn = reinterpret_cast<StandinRecord* (*)()>(dlsym(library, "standinRecord"));
  return recordFn ? recordFn() : nullptr;
}

// One record serves the whole process and its counters are not reset between tests, so a test that
// counts calls notes the value beforehand and compares the difference.
StandinRecord* record;

class Standin : public testing::Test {
 protected:
  void SetUp() override {
    // The static runs the boot once, for the first test. If it fails, the null is kept and each
    // later test stops at the assertion below without trying again.
    static StandinRecord* booted = bootWithStandin();
    record = booted;
    ASSERT_NE(record, nullptr);
  }
};

ThreadEnv* env() { return currentEnv(); }

// Loads through the application loader. It uses EXPECT because gtest's ASSERT macros cannot be
// used in a function that returns a value, so after a failure the caller still receives null.
Handle load(const char* name) {
  Handle h = findClass(env(), name, vm.appLoader);
  EXPECT_NE(h, nullptr) << name;
  return h;
}

// Takes the pending exception: it returns the class name and clears the exception, so a second
// call returns an empty string. The name is copied out before the exception is cleared.
std::string pendingClass() {
  if (!exceptionPending(env())) return "";
  std::string name = classOf(classOfObject(env()->exception))->name;
  clearException(env());
  return name;
}

// Finds the first method declared under this name and ignores the signature, so overloads are not
// told apart. The pointer leads into the class's own method array, and changes made through it are
// seen by the host.
MethodBlock* method(Handle cls, const char* name) {
  HostClass* hc = classOf(cls);
  for (int i = 0; i < hc->methodCount; i++)
    if (strcmp(hc->methods[i].name, name) == 0) return &hc->methods[i];
  ADD_FAILURE() << "no method " << name;
  return nullptr;
}

// The constant-pool index of the first method reference to `name`, read while it is unresolved.
int methodRefIndex(Handle cls, const char* name) {
  uint32_t* cp = classOf(cls)->constantPool;
  // Entry 0 is not a real constant, so the search starts at 1 and 0 can serve as the result for a
  // failed search.
  for (int i = 1; i < classOf(cls)->constantPoolCount; i++) {
    // A resolved entry must be skipped: its word is the address of a method record and would be
    // misread as a pair of indexes. For the same reason a caller has to look up the index before
    // it resolves the entry.
    if ((constantTags(cp)[i] & ConstTagMask) != ConstMethodref || (constantTags(cp)[i] & ConstResolved)) continue;
    // An unresolved reference holds the class index in its high half and the name-and-type index
    // in its low half. With the word 5 << 16 | 9, entry 9 is read; if that holds 12 << 16 | 13,
    // the name is the text whose address is in entry 12.
    uint32_t nat = cp[i] & 0xffff;
    if (strcmp(reinterpret_cast<const char*>(cp[cp[nat] >> 16]), name) == 0) return i;
  }
  ADD_FAILURE() << "no unresolved reference to " << name;
  return 0;
}

// Works like methodRefIndex with one step fewer, as the word of an unresolved class entry is
// directly the index of its name. Once the entry is resolved this search no longer finds it.
int classRefIndex(Handle cls, const char* name) {
  uint32_t* cp = classOf(cls)->constantPool;
  for (int i = 1; i < classOf(cls)->constantPoolCount; i++)
    if ((constantTags(cp)[i] & ConstTagMask) == ConstClass && !(constantTags(cp)[i] & ConstResolved) &&
        strcmp(reinterpret_cast<const char*>(cp[cp[i]]), name) == 0)
      return i;
  ADD_FAILURE() << "no unresolved class entry " << name;
  return 0;
}

// The service in a slot of the vector the library was given, as a function of type F.
template <typename F>
F service(int slot) {
  // The cast checks nothing, so F has to match the host function's parameters and result exactly.
  return reinterpret_cast<F>(record->link.slot[slot]);
}
// For slots that hold the address of a host variable rather than a function. The variable is read
// at each call, so the result is its present value and not the one it had when the library
// started.
template <typename T>
T variable(int slot) {
  return *reinterpret_cast<T*>(record->link.slot[slot]);
}

// True when a second thread (attached to the VM) that takes the lock with `acquire` waits until
// the calling thread, which holds it, lets go with `release`.
bool excludesAnotherThread(const std::function<void()>& acquire, const std::function<void()>& release) {
  // Stage 1 means the other thread is about to take the lock, and stage 2 that it has it. The
  // caller must hold the lock exactly once on entry and no longer holds it on return.
  std::atomic<int> stage{0};
  std::thread other([&] {
    // The new thread needs an environment of its own before it calls a service, since the host
    // looks up the current one per thread.
    setCurrentEnv(newThreadEnv(1 << 20));
    stage = 1;
    acquire();
    stage = 2;
    release();
  });
  while (stage < 1) std::this_thread::yield();
  // Gives the other thread time to get through a lock that does not exclude it, in which case the
  // stage would already be 2 when it is read.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // This has to be read before the release below, which lets the other thread go on to stage 2.
  bool waited = stage == 1;
  release();
  other.join();
  return waited && stage == 2;
}

TEST_F(Standin, StartedOnceWithTheHooksInstalled) {
  EXPECT_EQ(record->startCalls, 1);
  EXPECT_TRUE(loadCompiler(STANDIN_PATH));   // a second load does not start it again
  EXPECT_EQ(record->startCalls, 1);
  // Every hook variable holds what the library stored through its slot.
  const void* hookVariables[][2] = {
      {(void*)&jitInitializeClassHook, (void*)jitInitializeClassHook},
      {(void*)&jitInvokeCompiledHook, (void*)jitInvokeCompiledHook},
      {(void*)&jitNoOpHook, (void*)jitNoOpHook},
      {(void*)&jitFreeClassCodeHook, (void*)jitFreeClassCodeHook},
      {(void*)&jitPcInBytecodeHook, (void*)jitPcInBytecodeHook},
      {(void*)&jitFrameBytecodePcHook, (void*)jitFrameBytecodePcHook},
      {(void*)&jitCallerFrameHook, (void*)jitCallerFrameHook},
  };
  // Listed in the same order as hookVariables, because the loop pairs the two arrays by position.
  const int hookSlots[] = {HookInitializeClass, HookInvokeCompiledMethod, HookNoOp, HookFreeClassCode,
                           HookPcInBytecode, HookFrameBytecodePc, HookCallerFrame};
  for (int i = 0; i < 7; i++) {
    // The slot carries the address of the host's hook variable, while the second column is the
    // hook stored there. The first must match the slot and the second must not be null.
    EXPECT_EQ(record->link.slot[hookSlots[i]], uintptr_t(hookVariables[i][0])) << "slot " << hookSlots[i];
    EXPECT_NE(hookVariables[i][1], nullptr) << "slot " << hookSlots[i];
  }
  // The host does not prepare the classes loaded before start-up: that is the library's job.
  EXPECT_EQ(record->preparedCount, 0);
}

TEST_F(Standin, UnusedSlotsAreZero) {
  static const int unused[] = {0,  7,  8,  9,  12, 13, 15, 16, 22, 24, 25, 26, 27, 28, 31, 37, 40,
                               43, 44, 56, 57, 62, 64, 65, 66, 67, 68, 69, 72, 75, 78};
  // The comparison below works both ways: a listed slot must be zero, and a slot that is not
  // listed must be filled. Slot 0 has to be empty, for instance, and slot 1 must not be.
  std::set<int> zero(std::begin(unused), std::end(unused));
  for (int i = 0; i < HostLinkSlotCount; i++)
    EXPECT_EQ(record->link.slot[i] == 0, zero.count(i) == 1) << "slot " << i;
}

TEST_F(Standin, EveryServiceSlotWorksWithTheCompilersArguments) {
  Handle sample = load("sa/Sample");
  ASSERT_TRUE(initializeClass(env(), classOf(sample)));
  // The cases below share this pool and resolve entries in place, so what one case does is visible
  // to those after it.
  uint32_t* cp = classOf(sample)->constantPool;
  Handle object = lookupLoadedClass("java/lang/Object");
  typedef Handle (*FindClassFn)(ThreadEnv*, const char*, int);

  // The order of the rows matters. The class name is read from the Object entry while it is
  // unresolved, and the next row resolves that entry. Rows with an empty check are there for the
  // coverage test at the end, their service being exercised in another row.
  struct Case {
    int slot;
    std::function<void()> check;
  } cases[] = {
      {SvcMalloc, [] {
         void* p = service<void* (*)(uint32_t)>(SvcMalloc)(24);
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(uintptr_t(p) % 8, 0u);
         memset(p, 0xc3, 24);   // writable
         service<void (*)(void*)>(SvcFree)(p);
       }},
      {SvcFree, [] {
         void* p = service<void* (*)(uint32_t)>(SvcMalloc)(40);
         service<void (*)(void*)>(SvcFree)(p);
         EXPECT_EQ(service<void* (*)(uint32_t)>(SvcMalloc)(40), p);   // handed out again
       }},
      {SvcLoadedClasses, [sample] {
         service<void (*)()>(SvcLockClassTable)();   // the array is current while the lock is held
         Handle* classes = variable<Handle*>(SvcLoadedClasses);
         int count = variable<int>(SvcLoadedClassCount);
         EXPECT_NE(std::find(classes, classes + count, sample), classes + count);
         service<void (*)()>(SvcUnlockClassTable)();
       }},
      {SvcLoadedClassCount, [] {
         service<void (*)()>(SvcLockClassTable)();
         // Both reads happen under the lock, so no class can enter the table between them.
         EXPECT_EQ(variable<int>(SvcLoadedClassCount), hostLoadedClassCount);
         EXPECT_GT(hostLoadedClassCount, 0);
         service<void (*)()>(SvcUnlockClassTable)();
       }},
      {SvcLockClassTable, [] {
         auto lock = service<void (*)()>(SvcLockClassTable), unlock = service<void (*)()>(SvcUnlockClassTable);
         lock();
         // The helper releases this thread's hold as well as the other's, so no unlock follows.
         EXPECT_TRUE(excludesAnotherThread(lock, unlock));
       }},
      {SvcUnlockClassTable, [] {
         service<void (*)()>(SvcLockClassTable)();
         service<void (*)()>(SvcUnlockClassTable)();
         EXPECT_NE(findClass(env(), "java/util/ArrayList", vm.appLoader), nullptr);   // nothing left held
       }},
      {SvcRootClass, [object] { EXPECT_EQ(variable<Handle>(SvcRootClass), object); }},
      {SvcCurrentEnv, [] { EXPECT_EQ(service<ThreadEnv* (*)()>(SvcCurrentEnv)(), currentEnv()); }},
      {SvcSignalError, [] {
         // No environment is passed, yet the exception must appear in that of the calling thread.
         service<void (*)(ThreadEnv*, const char*, const char*)>(SvcSignalError)(nullptr, "java/lang/ArithmeticException",
                                                                             "boom");
         EXPECT_GT(env()->exceptionKind, 0);
         EXPECT_EQ(pendingClass(), "java/lang/ArithmeticException");
       }},
      {SvcClassRefName, [sample, cp] {
         int index = classRefIndex(sample, "java/lang/Object");
         EXPECT_STREQ(service<const char* (*)(uint32_t*, int)>(SvcClassRefName)(cp, index), "java/lang/Object");
       }},
      {SvcResolveConstantAs, [sample, cp] {
         int index = classRefIndex(sample, "java/lang/Object");
         // The last argument is a mask with one bit per constant tag: 0x80 is 1 << 7, and 7 is the
         // class file's tag for a class entry.
         EXPECT_TRUE(service<int (*)(uint32_t*, int, ThreadEnv*, uint32_t)>(SvcResolveConstantAs)(cp, index, env(), 0x80));
         EXPECT_EQ(reinterpret_cast<Handle>(cp[index]), lookupLoadedClass("java/lang/Object"));
       }},
      {SvcResolveConstant, [sample, cp] {
         int index = methodRefIndex(sample, "add");
         // The name-and-type index has to be saved first, because resolving overwrites the word it
         // comes from with the address of the method record.
         int nat = int(cp[index] & 0xffff);
         // This service takes the class handle where the previous one takes the pool. The mask
         // 0x400 is 1 << 10, the tag of a method reference.
         EXPECT_TRUE(service<int (*)(Handle, int, ThreadEnv*, uint32_t)>(SvcResolveConstant)(sample, index, env(), 0x400));
         EXPECT_EQ(reinterpret_cast<MethodBlock*>(cp[index]), method(sample, "add"));
         // The name-and-type entry now holds keys of the name table.
         auto keyToText = service<const char* (*)(void*, unsigned, int)>(SvcKeyToText);
         EXPECT_STREQ(keyToText(variable<void*>(SvcNameTable), cp[nat] >> 16, 0), "add");
         EXPECT_STREQ(keyToText(variable<void*>(SvcNameTable), cp[nat] & 0xffff, 0), "(II)I");
       }},
      {SvcCheckClassAccess, [sample, object] {
         auto check = service<int (*)(Handle, Handle, int)>(SvcCheckClassAccess);
         EXPECT_TRUE(check(sample, object, 1));
         EXPECT_FALSE(check(load("java/lang/String"), load("sa/Hidden"), 1));   // package-private
       }},
      {SvcFindClass, [] {
         Handle h = service<FindClassFn>(SvcFindClass)(env(), "java/util/HashMap", 1);
         ASSERT_NE(h, nullptr);
         EXPECT_STREQ(classOf(h)->name, "java/util/HashMap");
         EXPECT_NE(classOf(h)->methodTable, nullptr);   // linked
         // A class that cannot be found gives null and leaves an exception pending, which the next
         // line both checks and clears.
         EXPECT_EQ(service<FindClassFn>(SvcFindClass)(env(), "sa/Missing", 1), nullptr);
         EXPECT_EQ(pendingClass(), "java/lang/NoClassDefFoundError");
       }},
      {SvcBindNative1, [] {
         // Every native of System and Class binds through exactly one of the two linkers, and
         // gets the invoker of that linker from the vector.
         int first = 0, second = 0;
         for (const char* name : {"java/lang/System", "java/lang/Class"}) {
           HostClass* hc = classOf(load(name));
           for (int i = 0; i < hc->methodCount; i++) {
             MethodBlock* mb = &hc->methods[i];
             if (!(mb->access & AccNative)) continue;
             // The invoker depends on the linker and on whether the method is synchronized, which
             // gives four possible slots.
             bool sync = mb->access & AccSynchronized;
             if (service<int (*)(MethodBlock*)>(SvcBindNative1)(mb)) {
               first++;
               EXPECT_EQ(uintptr_t(mb->invoker), record->link.slot[sync ? SvcInvokeNative1Sync : SvcInvokeNative1]);
               EXPECT_NE(mb->code, nullptr) << mb->name;
             } else if (service<int (*)(MethodBlock*)>(SvcBindNative2)(mb)) {
               second++;
               EXPECT_EQ(uintptr_t(mb->invoker), record->link.slot[sync ? SvcInvokeNative2Sync : SvcInvokeNative2]);
             } else {
               ADD_FAILURE() << "no linker binds " << mb->name;
             }
           }
         }
         // Without these two checks the loop would also pass if one linker bound everything and
         // the other were never seen to work.
         EXPECT_GT(first, 0);
         EXPECT_GT(second, 0);
       }},
      {SvcExecuteMethod, [sample] {
         // The two int arguments take one word each, and the sum of 20 and 22 comes back in the
         // first result word.
         uint32_t args[2] = {20, 22}, result[2] = {0, 0};
         service<int (*)(ThreadEnv*, Handle, int, int, MethodBlock*, int, uint32_t*, uint32_t*, int)>(
             SvcExecuteMethod)(env(), sample, 0, 0, method(sample, "add"), 1, args, result, 1);
         EXPECT_EQ(pendingClass(), "");
         EXPECT_EQ(result[0], 42u);
       }},
      {SvcInvokeInterpreted, [sample] {
         EXPECT_EQ(uintptr_t(method(sample, "add")->invoker), record->link.slot[SvcInvokeInterpreted]);
       }},
      {SvcInvokeInterpretedSync, [sample] {
         EXPECT_EQ(uintptr_t(method(sample, "locked")->invoker), record->link.slot[SvcInvokeInterpretedSync]);
       }},
      {SvcInvokeCompiled, [sample] {
         MethodBlock* add = method(sample, "add");
         int before = record->invokeCalls;
         auto invoker = service<int (*)(Handle, MethodBlock*, int, ThreadEnv*)>(SvcInvokeCompiled);
         EXPECT_EQ(invoker(sample, add, 2, env()), 1);
         EXPECT_EQ(record->invokeCalls, before + 1);
         // The hook must receive the invoker's four arguments unchanged and in the same order.
         uintptr_t expect[4] = {uintptr_t(sample), uintptr_t(add), 2, uintptr_t(env())};
         for (int i = 0; i < 4; i++) EXPECT_EQ(record->invokeArgs[i], expect[i]) << "argument " << i;
       }},
      {SvcMonitorEnter, [sample] {
         // The lock of a class is keyed by its handle's address plus one, while an object's lock
         // uses the address itself, as in the next case. The two keys never coincide for the same
         // handle.
         uint32_t key = uint32_t(uintptr_t(sample)) + 1;   // a class lock
         auto enter = service<void (*)(uint32_t)>(SvcMonitorEnter), exit = service<void (*)(uint32_t)>(SvcMonitorExit);
         enter(key);
         enter(key);   // recursive
         // Two entries and one exit leave a single hold, which is what excludesAnotherThread
         // expects and then releases.
         exit(key);
         EXPECT_TRUE(monitorHeldBy(env(), key));
         EXPECT_TRUE(excludesAnotherThread([=] { enter(key); }, [=] { exit(key); }));
       }},
      {SvcMonitorExit, [] {
         Handle text = newString(env(), "lock");
         uint32_t key = uint32_t(uintptr_t(text));
         service<void (*)(uint32_t)>(SvcMonitorEnter)(key);
         service<void (*)(uint32_t)>(SvcMonitorExit)(key);
         EXPECT_FALSE(monitorHeldBy(env(), key));
       }},
      {SvcSysMonitorInit, [] {
         int size = service<int (*)()>(SvcSysMonitorSize)();
         // The caller provides the lock's storage, in the size the host reports. The helper joins
         // its thread before returning, so nobody uses the lock when the vector is freed.
         std::vector<uint8_t> memory(size, 0);
         void* lock = memory.data();
         service<void (*)(void*, const char*)>(SvcSysMonitorInit)(lock, "test lock");
         auto enter = service<void (*)(void*)>(SvcSysMonitorEnter), exit = service<void (*)(void*)>(SvcSysMonitorExit);
         enter(lock);
         EXPECT_TRUE(excludesAnotherThread([=] { enter(lock); }, [=] { exit(lock); }));
       }},
      {SvcSysMonitorSize, [] { EXPECT_GE(service<int (*)()>(SvcSysMonitorSize)(), int(sizeof(pthread_mutex_t))); }},
      {SvcSysMonitorEnter, [] {}},   // with the lock's initialisation above
      {SvcSysMonitorExit, [] {}},
      {SvcNewObject, [sample] {
         Handle h = service<Handle (*)(Handle, int)>(SvcNewObject)(sample, 0);
         ASSERT_NE(h, nullptr);
         EXPECT_EQ(methodTableOf(h)->classHandle, sample);
       }},
      {SvcNewArray, [] {
         Handle h = service<Handle (*)(int, int)>(SvcNewArray)(ArrayOfChar, 7);
         ASSERT_NE(h, nullptr);
         EXPECT_EQ(arrayLength(h), 7u);
         EXPECT_EQ(arrayCode(h), unsigned(ArrayOfChar));
       }},
      {SvcNewMultiArray, [] {
         // The outer array gets 3 elements, each an int array of length 2. Looking at element 2,
         // the last one, shows that the inner arrays were created to the end.
         int32_t sizes[] = {3, 2};
         Handle cls = load("[[I");
         Handle h = service<Handle (*)(int, Handle, int32_t*)>(SvcNewMultiArray)(2, cls, sizes);
         ASSERT_NE(h, nullptr);
         EXPECT_EQ(arrayLength(h), 3u);
         EXPECT_EQ(arrayLength(static_cast<Handle*>(h->body)[2]), 2u);
       }},
      {SvcIsInstanceOf, [] {
         auto isInstance = service<int (*)(Handle, Handle, ThreadEnv*)>(SvcIsInstanceOf);
         Handle text = newString(env(), "x");
         // String implements CharSequence, so this covers an interface; Integer is unrelated to
         // String and must be refused without an exception.
         EXPECT_TRUE(isInstance(text, load("java/lang/CharSequence"), env()));
         EXPECT_FALSE(isInstance(text, load("java/lang/Integer"), env()));
       }},
      {SvcClassNameToText, [] {
         char buffer[64];
         auto toText = service<char* (*)(const char*, char*, int)>(SvcClassNameToText);
         EXPECT_EQ(toText("java/lang/String", buffer, sizeof buffer), buffer);
         EXPECT_STREQ(buffer, "java.lang.String");
       }},
      {SvcKeyToText, [] {}},   // with the resolution of a method reference above
      {SvcNameTable, [] { EXPECT_EQ(variable<void*>(SvcNameTable), hostNameTable); }},
      {SvcGrowJavaStack, [] {
         JavaStackChunk* chunk = env()->currentFrame->chunk;
         // The new chunk must also be linked behind the one it was asked for, not just returned.
         JavaStackChunk* next = service<JavaStackChunk* (*)(ThreadEnv*, JavaStackChunk*)>(SvcGrowJavaStack)(env(), chunk);
         ASSERT_NE(next, nullptr);
         EXPECT_EQ(chunk->next, next);
       }},
      {SvcFormat, [] {
         char buffer[8];
         memset(buffer, '#', sizeof buffer);
         // The limit of 6 includes the terminating zero. The full text \"12 of xyz\" is cut to the
         // five characters \"12 of\", the zero goes to index 5, and index 6 must keep its filler.
         service<int (*)(char*, int, const char*, ...)>(SvcFormat)(buffer, 6, "%d of %s", 12, "xyz");
         EXPECT_STREQ(buffer, "12 of");
         EXPECT_EQ(buffer[6], '#');
       }},
      {SvcBindNative2, [] {}},   // with the first linker above
      {SvcFindLoadedClass, [sample] {
         auto find = service<Handle (*)(void*, const char*)>(SvcFindLoadedClass);
         // A null loader means the boot loader. The search covers only classes recorded under the
         // given loader and does not go on to its parent, so String is not found through the
         // application loader.
         EXPECT_EQ(find(vm.appLoader, "sa/Sample"), sample);
         EXPECT_EQ(find(nullptr, "java/lang/String"), lookupLoadedClass("java/lang/String"));
         EXPECT_EQ(find(vm.appLoader, "java/lang/String"), nullptr) << "the boot loader's class";
         EXPECT_EQ(find(vm.appLoader, "sa/Later2"), nullptr) << "not loaded";
         EXPECT_EQ(lookupLoadedClass("sa/Later2"), nullptr) << "and still not loaded";
       }},
      {SvcCheckMemberUse, [sample] {
         auto check = service<int (*)(ThreadEnv*, MethodBlock*, void*, int, int)>(SvcCheckMemberUse);
         MethodBlock* caller = method(sample, "usesAdd");
         FieldBlock* counter = findDeclaredField(classOf(sample), "counter");
         EXPECT_TRUE(check(env(), caller, counter, UsePutStatic, 1));
         // counter is static, so using it as an instance field is an error. The last argument
         // decides whether the refusal also raises an exception: with 0 only the result tells,
         // with 1 IncompatibleClassChangeError is left pending.
         EXPECT_FALSE(check(env(), caller, counter, UseGetField, 0));
         EXPECT_EQ(pendingClass(), "") << "a check that does not raise";
         EXPECT_FALSE(check(env(), caller, counter, UseGetField, 1));
         EXPECT_EQ(pendingClass(), "java/lang/IncompatibleClassChangeError");
         EXPECT_TRUE(check(env(), caller, method(sample, "add"), UseInvokeStatic, 1));
         EXPECT_FALSE(check(env(), caller, method(sample, "add"), UseInvokeVirtual, 1));
         EXPECT_EQ(pendingClass(), "java/lang/IncompatibleClassChangeError");
       }},
      // The class library has no synchronized natives: their invokers are compared by value.
      {SvcInvokeNative1, [] {}},   // with the first linker above
      {SvcInvokeNative1Sync, [] { EXPECT_EQ(record->link.slot[SvcInvokeNative1Sync], uintptr_t(invokeNative1Sync)); }},
      {SvcInvokeNative2, [] {}},
      {SvcInvokeNative2Sync, [] { EXPECT_EQ(record->link.slot[SvcInvokeNative2Sync], uintptr_t(invokeNative2Sync)); }},
  };
  std::set<int> covered;
  for (Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    // Stops the test here rather than letting the check call through an empty slot.
    ASSERT_NE(record->link.slot[c.slot], 0u);
    c.check();
    EXPECT_EQ(pendingClass(), "");
    covered.insert(c.slot);
  }
  // The table covers every slot the library may use: the non-zero ones other than the hooks.
  const std::set<int> hooks = {HookInitializeClass, HookInvokeCompiledMethod, HookNoOp, HookFreeClassCode,
                               HookPcInBytecode, HookFrameBytecodePc, HookCallerFrame};
  // A service slot that the host starts to fill makes this fail until the table has a row for it.
  for (int i = 0; i < HostLinkSlotCount; i++) {
    if (record->link.slot[i] && !hooks.count(i)) {
      EXPECT_TRUE(covered.count(i)) << "slot " << i << " is not checked";
    }
  }
}

TEST_F(Standin, ClassesLoadedLaterArePreparedOnceEach) {
  hostLockClassTable();
  // A copy is taken under the lock, because the host's array can change once the lock is released.
  std::set<Handle> before(hostLoadedClasses, hostLoadedClasses + hostLoadedClassCount);
  hostUnlockClassTable();
  // Only records from this position on belong to this test; earlier ones come from classes loaded
  // by the tests before it.
  int calls = record->preparedCount;
  // Loading the subclass brings in Later too. The two loads that follow find both classes present
  // and must not cause them to be prepared again.
  Handle later2 = load("sa/Later2");   // and its superclass
  load("sa/Later");
  load("sa/Later2");
  // Checked before the loop reads the record, whose array has room for only this many classes.
  ASSERT_LE(record->preparedCount, int(StandinMaxClasses));
  // A multiset keeps duplicates, so a class prepared twice counts as 2 and fails the comparison
  // with 1.
  std::multiset<Handle> prepared;
  for (int i = calls; i < record->preparedCount; i++) prepared.insert(reinterpret_cast<Handle>(record->prepared[i]));
  EXPECT_EQ(prepared.count(later2), 1u);
  EXPECT_EQ(prepared.count(lookupLoadedClass("sa/Later")), 1u);
  // Each class that entered the table (array classes have no methods to prepare) once, none twice.
  hostLockClassTable();
  for (int i = 0; i < hostLoadedClassCount; i++) {
    Handle h = hostLoadedClasses[i];
    if (before.count(h) || isArrayClass(classOf(h))) continue;
    EXPECT_EQ(prepared.count(h), 1u) << classOf(h)->name;
  }
  hostUnlockClassTable();
  // The opposite direction: nothing that was in the table beforehand may have been prepared during
  // this test.
  for (Handle h : prepared) EXPECT_FALSE(before.count(h)) << classOf(h)->name << " was loaded already";
}

TEST_F(Standin, InterpretedCallsOfACompiledMethodReachTheInvokeHook) {
  // A method whose record says it is compiled runs through the hook, called by the host.
  Handle sample = load("sa/Sample");
  MethodBlock* add = method(sample, "add");
  void* invoker = add->invoker;
  uint16_t access = add->access;
  add->invoker = reinterpret_cast<void*>(record->link.slot[SvcInvokeCompiled]);
  add->access |= AccCompiled;
  int before = record->invokeCalls;
  uint32_t result[2] = {};
  bool ok = callJava(env(), method(sample, "usesAdd"), nullptr, result);
  // Both fields are put back straight after the call, so that add is an interpreted method again
  // for whatever uses it next.
  add->invoker = invoker;
  add->access = access;
  // The message is evaluated only when the check fails; it then names the pending exception and
  // clears it.
  EXPECT_TRUE(ok) << pendingClass();
  EXPECT_EQ(record->invokeCalls, before + 1);
  EXPECT_EQ(record->invokeArgs[1], uintptr_t(add));
  // The call add(1, 2) passes two argument words, and the hook gets their number as its third
  // argument.
  EXPECT_EQ(record->invokeArgs[2], 2u);
  EXPECT_EQ(record->invokeArgs[3], uintptr_t(env()));
}

}  // namespace
