// Booting the virtual machine and running a program's main method: the heap, the main thread,
// the core classes in the order the class library expects (Object, String, Class, Thread,
// Throwable, System), the field offsets the host uses, the primitive and array classes, and the
// java launcher's handling of a main class that is missing, malformed or throws.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "host.h"

namespace cjvm {

// Startup runs in steps that rest on one another: bootVm sets up the heap and the main thread's
// environment, loads the core classes into the shared vm, looks up field offsets, and only then
// makes java objects. runMain relies on that state and hands mainThreadBody to runOnBigStack,
// where runMainHere loads, links and calls the main class. Java failures stay pending in the
// thread's environment until a reporting step clears and prints them, and the outcome reaches the
// caller as an exit status of 0 or 1.
Vm vm;

namespace {

// Set by bootVm and used again by mainThreadBody, so runMain needs a successful boot first.
HostThread* mainThread;

enum : uint32_t { StressBytes = 4u << 10 };

// Without -Xms the heap starts at 32 MB, or at -Xmx when that is less.
uint32_t initialHeapBytes(const VmOptions& options) {
  // Zero means that no size was given. A size above the maximum is cut as well: 64 MB with a 48 MB
  // maximum starts at 48 MB.
  uint32_t initial = options.initialHeapBytes ? options.initialHeapBytes : 32u << 20;
  return initial < options.heapBytes ? initial : options.heapBytes;
}

// Looks the class up with the null loader. A failure is printed here and its exception dropped, so
// bootVm only has to return false.
Handle core(ThreadEnv* env, const char* name) {
  Handle h = findClass(env, name, nullptr);
  if (!h) {
    fprintf(stderr, "Error: the class library has no usable %s\n", name);
    if (env->exception) clearException(env);
  }
  return h;
}

// Points the class's own java object at the method table of Class, so vm.classClass must be set
// before this runs.
void fixClassHandles(HostClass* c, void*) {
  c->self->methods = uintptr_t(classOf(vm.classClass)->methodTable);
}

// Needs the core classes in vm, and must run before makeMainThreadObject and makeOutOfMemoryError,
// which write through these offsets.
bool findOffsets() {
  HostClass* string = classOf(vm.classString);
  HostClass* throwable = classOf(vm.classThrowable);
  HostClass* ste = classOf(vm.classStackTraceElement);
  HostClass* thread = classOf(vm.classThread);
  vm.stringValueOffset = fieldOffset(string, "value");
  vm.throwableMessageOffset = fieldOffset(throwable, "detailMessage");
  vm.throwableStackTraceOffset = fieldOffset(throwable, "stackTrace");
  vm.steClassOffset = fieldOffset(ste, "declaringClass");
  vm.steMethodOffset = fieldOffset(ste, "methodName");
  vm.steFileOffset = fieldOffset(ste, "fileName");
  vm.steLineOffset = fieldOffset(ste, "lineNumber");
  vm.threadNameOffset = fieldOffset(thread, "name");
  vm.threadDaemonOffset = fieldOffset(thread, "daemon");
  vm.threadPriorityOffset = fieldOffset(thread, "priority");
  vm.threadEetopOffset = fieldOffset(thread, "eetop");
  vm.threadRun = findMethod(thread, internName("run"), internName("()V"));
  vm.threadDispatchUncaught =
      findMethod(thread, internName("dispatchUncaughtException"), internName("(Ljava/lang/Throwable;)V"));
  return vm.threadRun != nullptr;
}

// No constructor runs: the name, priority 5 (Thread.NORM_PRIORITY) and eetop are written straight
// into the fields. The object is attached to the thread last, once it is filled in.
bool makeMainThreadObject(HostThread* t) {
  if (!initializeClass(t, classOf(vm.classThread))) return false;
  Handle thread = allocObject(t, classOf(vm.classThread));
  Handle name = thread ? newString(t, "main") : nullptr;
  if (!name) return false;
  refField(thread, vm.threadNameOffset) = name;
  *fieldAddress(thread, vm.threadPriorityOffset) = 5;
  // The field takes 8 bytes, so the pointer is widened before it is copied, whatever its size on
  // the host.
  uint64_t eetop = uintptr_t(t);
  memcpy(fieldAddress(thread, vm.threadEetopOffset), &eetop, 8);
  t->threadObject = thread;
  return true;
}

// Made during boot and kept in vm.outOfMemory, because a full heap would have no room to allocate
// it. The message goes directly into its field, as no constructor is called.
bool makeOutOfMemoryError(HostThread* t) {
  Handle cls = findClass(t, "java/lang/OutOfMemoryError", nullptr);
  if (!cls || !initializeClass(t, classOf(cls))) return false;
  Handle oom = allocObject(t, classOf(cls));
  Handle text = oom ? newString(t, "Java heap space") : nullptr;
  if (!text) return false;
  refField(oom, vm.throwableMessageOffset) = text;
  vm.outOfMemory = oom;
  return true;
}

// Prints nothing when no exception is pending. The handle is saved before clearing, since the
// class and message are read from it.
void bootFailed(ThreadEnv* env) {
  if (!env->exception) return;
  Handle ex = env->exception;
  clearException(env);
  fprintf(stderr, "Error: the class library cannot start: %s: %s\n", javaClassName(classOf(classOfObject(ex))).c_str(),
          throwableMessage(ex).c_str());
}

// Carries the arguments into mainThreadBody and the status back through its single pointer. It
// only points at the name and the arguments, which must outlive the run.
struct MainRun {
  const char* className;
  const std::vector<std::string>* args;
  int status;
};

// What java says when the main class cannot be loaded.
void reportMainClassError(ThreadEnv* env, const std::string& slashName) {
  Handle ex = env->exception;
  clearException(env);
  std::string exName = javaClassName(classOf(classOfObject(ex)));
  std::string message = throwableMessage(ex);
  std::string name = dottedName(slashName.c_str());
  // A message equal to the slashed name means the main class itself was not found: for pkg.Main it
  // is pkg/Main, and the cause is printed with dots. Other texts of this error, such as one naming
  // a different class, are printed unchanged.
  if (exName == "java.lang.NoClassDefFoundError" && message == slashName) {
    fprintf(stderr, "Error: Could not find or load main class %s\nCaused by: java.lang.ClassNotFoundException: %s\n",
            name.c_str(), name.c_str());
  } else if (exName == "java.lang.NoClassDefFoundError") {
    fprintf(stderr, "Error: Could not find or load main class %s\nCaused by: %s: %s\n", name.c_str(), exName.c_str(),
            message.c_str());
  } else {
    fprintf(stderr, "Error: LinkageError occurred while loading main class %s\n\t%s%s%s\n", name.c_str(),
            exName.c_str(), message.empty() ? "" : ": ", message.c_str());
  }
}

// Once the program has ended, its shutdown hooks run (Runtime.exit runs them itself).
void runShutdownHooks(ThreadEnv* env) {
  Handle runtime = lookupLoadedClass("java/lang/Runtime");
  if (!runtime || !classReady(classOf(runtime))) return;   // then no hook was ever added
  MethodBlock* mb = findMethod(classOf(runtime), internName("runShutdownHooks"), internName("()V"));
  if (!mb) return;
  // The method takes no arguments, but C++ has no array of length zero.
  uint32_t none[1] = {0};
  if (!callJava(env, mb, none, nullptr)) reportUncaught(env);
}

// Returns 1 when main cannot be found or called, or when it ends with an exception; otherwise 0.
int runMainHere(ThreadEnv* env, const char* className, const std::vector<std::string>& args) {
  std::string slashName = className;
  for (char& c : slashName)
    if (c == '.') c = '/';
  Handle cls = slashName[0] == '[' ? nullptr : findClass(env, slashName.c_str(), vm.appLoader);
  if (!cls) {
    // An array name is never looked up, so nothing is pending for it; the error is raised here
    // because reportMainClassError reads the pending exception.
    if (!exceptionPending(env)) signalError(env, "java/lang/NoClassDefFoundError", slashName.c_str());
    reportMainClassError(env, slashName);
    return 1;
  }
  HostClass* c = classOf(cls);
  std::string name = dottedName(c->name);
  if (!linkForRunning(env, c)) {   // java links the class as it looks for main
    Handle ex = env->exception;
    clearException(env);
    std::string message = throwableMessage(ex);
    fprintf(stderr, "Error: Unable to initialize main class %s\nCaused by: %s%s%s\n", name.c_str(),
            javaClassName(classOf(classOfObject(ex))).c_str(), message.empty() ? "" : ": ", message.c_str());
    return 1;
  }
  MethodBlock* main = findMethod(c, internName("main"), internName("([Ljava/lang/String;)V"));
  if (!main) {
    fprintf(stderr,
            "Error: Main method not found in class %s, please define the main method as:\n"
            "   public static void main(String[] args)\n"
            "or a JavaFX application class must extend javafx.application.Application\n",
            name.c_str());
    return 1;
  }
  // The lookup goes by name and descriptor, so an instance method main(String[]) is found too and
  // has to be told apart here.
  if (!(main->access & AccStatic)) {
    fprintf(stderr,
            "Error: Main method is not static in class %s, please define the main method as:\n"
            "   public static void main(String[] args)\n",
            name.c_str());
    return 1;
  }
  Handle array = allocArray(env, ArrayOfRefs, int32_t(args.size()), vm.classString);
  for (size_t i = 0; array && i < args.size(); i++) {
    Handle s = platformString(env, args[i].c_str());
    if (!s) break;
    static_cast<Handle*>(array->body)[i] = s;
  }
  // Arguments are passed as 32-bit words, so the array's handle must lie in the low 4 GB.
  uint32_t words[1] = {uint32_t(uintptr_t(array))};
  // The class is initialized before main is called. A failure there, or while the arguments were
  // built, skips main and is reported below like an exception from main itself.
  if (!exceptionPending(env) && (classReady(c) || initializeClass(env, c))) callJava(env, main, words, nullptr);
  int status = 0;
  if (exceptionPending(env)) {
    reportUncaught(env);
    status = 1;
  }
  // An exception in main does not stop the other threads: they are waited for even when the status
  // is already 1, and the hooks run only after that.
  waitForNonDaemonThreads();
  runShutdownHooks(env);
  return status;
}

void* mainThreadBody(void* arg) {
  MainRun* run = static_cast<MainRun*>(arg);
  setCurrentEnv(mainThread);
  guardCStack(mainThread);
  run->status = runMainHere(mainThread, run->className, *run->args);
  unguardCStack(mainThread);
  return nullptr;
}

}  // namespace

bool bootVm(const VmOptions& options) {
  // A repeated call changes nothing and keeps the options of the first.
  if (vm.booted) return true;
  vm.options = options;
  // Without a compiler every quick form may be written; a compiler needs those that keep their
  // constant-pool index.
  vm.quickMode = options.useCompiler ? QuickIndexed : QuickAll;
  // The field's own address serves as the loader: a value that is not null, and so differs from
  // the one core passes.
  vm.appLoader = &vm.appLoader;
  if (!heapInit(options.heapBytes, initialHeapBytes(options), options.gcStress ? uint32_t(StressBytes) : 0u)) {
    fprintf(stderr, "Error: Could not reserve enough space for object heap\n");
    return false;
  }
  reportCollectorStart();
  mainThread = newThreadEnv(options.stackBytes);
  if (!mainThread) return false;
  setCurrentEnv(mainThread);
  setCStackLimits(mainThread);
  registerMainThread(mainThread);
  ThreadEnv* env = mainThread;
  // Without the library's root class not even the error for a missing class can be made.
  const std::string& library = options.classesDir;
  if (!library.empty() && access((library + "/java/lang/Object.class").c_str(), R_OK) != 0) {
    fprintf(stderr, "Error: the class library is missing: %s\n", library.c_str());
    return false;
  }
  if (!(vm.classObject = core(env, "java/lang/Object")) || !(vm.classCloneable = core(env, "java/lang/Cloneable")) ||
      !(vm.classSerializable = core(env, "java/io/Serializable")) || !(vm.classString = core(env, "java/lang/String")) ||
      !(vm.classClass = core(env, "java/lang/Class")))
    return false;
  forEachLoadedClass(fixClassHandles, nullptr);   // the classes made before Class was linked
  // System is loaded here but not kept in vm; it is looked up again below and initialized once the
  // main thread has its java object.
  if (!(vm.classThread = core(env, "java/lang/Thread")) || !(vm.classThrowable = core(env, "java/lang/Throwable")) ||
      !(vm.classStackTraceElement = core(env, "java/lang/StackTraceElement")) || !core(env, "java/lang/System"))
    return false;
  if (!findOffsets()) {
    fprintf(stderr, "Error: java/lang/Thread has no run()\n");
    return false;
  }
  static const char letters[] = "??L?ZCFDBSIJ";
  for (int code = ArrayOfBoolean; code <= ArrayOfLong; code++)
    if (!arrayClassFor(env, primitiveClass(letters[code]))) return false;
  if (!linkCoreClasses(env)) {
    bootFailed(env);
    return false;
  }
  // System's initializer is java code, so the current thread's object has to exist before it runs.
  if (!makeMainThreadObject(mainThread) || !makeOutOfMemoryError(mainThread) ||
      !initializeClass(env, classOf(lookupLoadedClass("java/lang/System")))) {
    bootFailed(env);
    return false;
  }
  // Set last, so it is true only when every step has succeeded.
  vm.booted = true;
  return true;
}

// The status starts at 1 and changes only when runMainHere returns.
int runMain(const char* className, const std::vector<std::string>& args) {
  MainRun run{className, &args, 1};
  runOnBigStack(mainThreadBody, &run, vm.options.stackBytes);
  return run.status;
}

}  // namespace cjvm
