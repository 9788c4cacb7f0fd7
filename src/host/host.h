// The host virtual machine's internal header: the host-side extensions of the shared records
// (classes, methods, threads), the VM-wide state, the boot API that the launcher and the tests use,
// and the functions the host's modules offer each other (heap, names, strings, class loading and
// linking, resolution, invocation, exceptions, monitors, threads, natives).
#pragma once
#include <pthread.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "classfile.h"
#include "gc.h"
#include "heap.h"
#include "hostlink.h"
#include "hostrecords.h"

namespace cjvm {

enum InitState : uint8_t { InitLinked, InitRunning, InitDone, InitFailed };

// What the host keeps per class beyond the shared ClassBlock (which stays at offset 0).
struct HostClass : ClassBlock {
  Handle self;                 // the class handle whose body this is
  ClassFile* file;             // parsed class file (owns code and texts); null for synthetic classes
  FieldBlock* fields;          // declared fields
  uint16_t fieldCount;
  uint16_t interfaceCount;     // direct superinterfaces
  Handle* interfaces;
  uint32_t vtableLength;
  Handle arrayClass;           // the class of arrays of this class, once made
  Handle component;            // array classes: the element class
  uint8_t elementCode;         // array classes: the element type code (ArrayOfRefs or primitive)
  char primitive;              // primitive classes: the descriptor letter ('I', 'V', ...)
  volatile InitState initState;
  ThreadEnv* initThread;       // the thread running <clinit> while InitRunning
  const char* sourceFile;
  Handle traceClassName;       // dotted class name for stack traces, made once
  Handle traceFileName;        // source file name for stack traces, made once
  Handle nestHost;             // the class whose nest this one belongs to, once known
  Handle lookupClass;          // classes the host synthesises: the class whose access they share
  uint32_t synthesisedCount;   // classes synthesised for its call sites so far (they are numbered)
  // What the collector needs (every Handle above is one of its references; gc_mark.cpp visits them).
  uint16_t* referenceFields;   // offsets of the instance fields that hold references, inherited ones too
  uint16_t referenceFieldCount;
  ReferenceKind referenceKind; // java/lang/ref/Reference subclasses: how the referent is held
  bool isClassLoader;          // instances are java/lang/ClassLoader objects
  bool ownedByLoader;          // a class loader object's class, kept alive through its loader
  bool unloaded;               // found dead by the collection that is releasing it
  bool recordsComplete;        // made: until then the collector keeps the handle but reads nothing
  bool synthesised;            // made by the host (trusted like the class library)
  bool verified;               // its methods passed verification
  volatile uint8_t linkState;  // linking for running (verify_class.cpp)
  ThreadEnv* linkThread;       // the thread linking it while that runs
  const char* linkErrorClass;  // the error its verification failed with, raised at every use
  std::string linkError;
};

// What the host keeps per method (MethodBlock::host0c points here).
struct HostMethod {
  const CfLine* lines;
  uint32_t lineCount;
  char returnKind;             // first character after ')' in the signature
  uint8_t returnWords;         // 0, 1 or 2
  bool isInit;                 // "<init>"
  Handle traceName;            // method name for stack traces, made once
};

// What a thread waits for: to enter a monitor, or in wait() (or sleep) without or with a timeout.
enum ThreadWait : uint8_t { WaitNone, WaitToEnter, WaitForNotify, WaitTimed };

// The C stack of a thread that runs Java code (cstack.cpp); all null for a stack of unknown bounds.
struct CStack {
  char* low;                   // the stack's bounds
  char* high;
  char* floor;                 // how low host code may go while a StackOverflowError is built
  char* redTop;                // how low it may go after one, until the thread has climbed back
  char* limit;                 // how low Java calls and host work may go otherwise
  bool zones;                  // the two zones below the limit and the red top are kept inaccessible
  char* altLow;                // the bounds of the thread's alternate signal stack
  char* altHigh;
};

// Host fields of a thread (ThreadEnv stays at offset 0).
struct HostThread : ThreadEnv {
  JavaStackChunk* firstChunk;
  uint32_t stackWordsUsed;     // usable words of every chunk chained so far
  uint32_t stackWordsLimit;    // -Xss in words
  CStack cStack;
  bool buildingOverflow;       // a StackOverflowError is being built
  bool overflowed;             // one was raised, and the thread has not climbed back above its limit
  uint16_t initializing;       // class initialisations it runs, one inside another
  bool quietErrors;            // errors are only marked pending, not made (see QuietErrors)
  bool interrupted;
  bool daemon;
  volatile uint8_t waitState;  // ThreadWait: what the thread waits for now (Thread.getState)
  void* waitingOn;             // the monitor record of the wait() it is in, for interrupt()
  Handle threadObject;         // the java/lang/Thread
  HostThread* nextThread;      // the list of live threads (roots for a collector)
  bool raisingOutOfMemory;     // building an OutOfMemoryError, which may itself run out of memory
  AllocCache alloc;            // the thread's own free slots
  ThreadStop stop;             // its stacks, and its registers while a collection stops it
};

// One -ea or -da switch: name is empty for every class, "pkg..." for a package and its
// subpackages ("..." alone: the unnamed package), else a class name (dotted).
struct AssertionSwitch {
  std::string name;
  bool enable;
};

// Which classes are verified before their code runs: those of class loaders other than the boot
// loader (java's default), every class, or none.
enum VerifyMode { VerifyRemote, VerifyAll, VerifyNone };

// VM-wide options and state.
struct VmOptions {
  std::vector<std::string> classPath;   // application directories
  std::string classesDir;               // the class library
  std::string home;                     // the directory of the cjvm binary (java.home)
  std::vector<std::pair<std::string, std::string>> properties;   // -Dname=value, in order
  std::vector<AssertionSwitch> assertions;                        // -ea and -da, in order
  bool systemAssertions = false;                                  // -esa
  uint32_t heapBytes = 256u << 20;      // -Xmx
  uint32_t initialHeapBytes = 0;        // -Xms; 0 for the default
  bool verboseGc = false;
  bool gcStress = false;                // -Xgc:stress: collect after every 4 KB allocated
  uint32_t stackBytes = 1u << 20;       // Java stack per thread (-Xss)
  bool useCompiler = false;             // the compiler library is loaded unless -Xint
  VerifyMode verify = VerifyRemote;     // -Xverify:all|none, -XX:-BytecodeVerificationRemote
};

// Which quick forms the interpreter writes into bytecode as it resolves references.
enum QuickMode { QuickOff, QuickIndexed, QuickAll };

struct Vm {
  VmOptions options;
  QuickMode quickMode = QuickIndexed;
  void* appLoader;             // identity of the application class loader (the boot loader is null)
  Handle classObject, classClass, classString, classThread, classThrowable, classCloneable,
      classSerializable, classStackTraceElement;
  Handle primitiveArrayClass[12];   // indexed by element type code
  uint32_t stringValueOffset;
  uint32_t throwableStackTraceOffset, throwableMessageOffset;
  uint32_t steClassOffset, steMethodOffset, steFileOffset, steLineOffset;
  uint32_t threadNameOffset, threadDaemonOffset, threadPriorityOffset, threadEetopOffset;
  MethodBlock* threadRun;                    // Thread.run()V
  MethodBlock* threadDispatchUncaught;       // Thread.dispatchUncaughtException(Throwable)
  Handle outOfMemory;          // pre-allocated "Java heap space"
  bool booted;
};
extern Vm vm;

// --- the boot API (launcher and tests)
// Boots a VM on the calling thread: heap, the core classes, the main Thread object, System.
// False with a message on stderr when the class library cannot be set up.
bool bootVm(const VmOptions& options);
// Runs CLASS.main(args) on a fresh Java thread (slash or dotted name); returns the process exit
// status java would give: 0, 1 for an uncaught exception or a missing class or main method.
int runMain(const char* className, const std::vector<std::string>& args);
// Waits until every non-daemon thread other than the caller has ended.
void waitForNonDaemonThreads();

// --- handles and records
inline HostClass* classOf(Handle cls) { return static_cast<HostClass*>(static_cast<ClassBlock*>(cls->body)); }
inline HostMethod* hostMethod(const MethodBlock* mb) { return reinterpret_cast<HostMethod*>(mb->host0c); }
inline HostThread* hostThread(ThreadEnv* env) { return static_cast<HostThread*>(env); }
inline bool isArrayHandle(Handle h) { return (h->methods & ArrayTypeMask) != 0; }
inline uint32_t arrayLength(Handle h) { return h->methods >> ArrayLengthShift; }
inline unsigned arrayCode(Handle h) { return h->methods & ArrayTypeMask; }
inline MethodTable* methodTableOf(Handle h) {
  return isArrayHandle(h) ? classOf(vm.classObject)->methodTable : reinterpret_cast<MethodTable*>(h->methods);
}
inline bool isInterface(HostClass* c) { return (c->access & ClassInterface) != 0; }
inline bool isArrayClass(HostClass* c) { return c->component != nullptr; }
inline uint8_t* constantTags(const uint32_t* cp) { return reinterpret_cast<uint8_t*>(cp[0]); }
inline int fieldWords(const char* sig) { return sig[0] == 'J' || sig[0] == 'D' ? 2 : 1; }
int elementSize(unsigned code);
Handle classOfObject(Handle object);   // arrays included

// --- the heap
// stressBytes: a collection whenever the threads have taken that much since the last (0: only when
// the heap is full).
bool heapInit(uint32_t maxBytes, uint32_t initialBytes, uint32_t stressBytes);
// A zeroed slot of the heap made into an object: its body follows its handle, or is externalBody
// (class records). Null when the heap has no room, with nothing pending.
Handle allocateSlot(ThreadEnv* env, uint32_t bodyBytes, uintptr_t methods, void* externalBody);
// Each answers null with an error pending on failure; with a null env a full heap answers null
// with nothing pending (the caller raises its own OutOfMemoryError) and other errors are raised
// on the current thread.
Handle allocObject(ThreadEnv* env, HostClass* cls);
Handle allocArray(ThreadEnv* env, unsigned code, int32_t length, Handle elementClass);
Handle allocMultiArray(ThreadEnv* env, Handle arrayClass, int dims, const int32_t* sizes);
Handle allocRawHandle(void* body, uintptr_t methods);              // class handles
Handle cloneObject(ThreadEnv* env, Handle object);
uint32_t heapFreeBytes();
uint32_t heapTotalBytes();
uint32_t heapMaxBytes();
// The allocator's side of a collection (heap lock held, world stopped): threads' lists are
// emptied, swept blocks with room enough are offered again, and the heap's size follows.
void forgetThreadCache(AllocCache* a);
void sortPartialBlock(Block* b);
void resizeAfterCollection();
Handle arrayClassOf(Handle arrayHandle);

// --- the name table: every name and signature text under a 16-bit key, one copy each
const char* internName(const char* text);
const char* internName(const char* text, size_t length);
uint16_t nameKey(const char* internedText);
const char* keyToText(uint16_t key);

// --- strings
Handle newString(ThreadEnv* env, const char* utf8);                // modified UTF-8
Handle newStringUtf16(ThreadEnv* env, const uint16_t* chars, uint32_t length);
Handle internString(ThreadEnv* env, Handle str);
Handle internUtf8(ThreadEnv* env, const char* utf8);
std::string stringToUtf8(Handle str);
Handle platformString(ThreadEnv* env, const char* text);          // standard UTF-8 from the system
std::string platformText(Handle str);                             // standard UTF-8 for the system
Handle stringChars(Handle str);                                    // the char[] value

// How a lookup or a resolution answers what it cannot do: by raising the Java error, or
// carefully, for the compiler: "not now", without making an exception or running Java code.
// Carefully, classes are still loaded by the boot and application loaders, which only read and
// link class files, but never by class-loader objects, whose loadClass is Java code.
enum ResolveMode { ResolveRaising, ResolveCarefully };

// Member access flags beyond the shared records' ones.
enum { AccPublic = 0x1, AccProtected = 0x4 };

// --- classes
// Slash or descriptor form; loads and links what is missing (ResolveRaising).
Handle findClass(ThreadEnv* env, const char* name, void* loader, ResolveMode mode = ResolveRaising);
// Parses, checks, enters and links a class from its bytes for the given loader; null with an
// exception pending. A class the host synthesises is trusted as the class library is.
Handle defineClassBytes(ThreadEnv* env, const uint8_t* bytes, size_t size, const char* name, void* loader,
                        bool synthesised = false);
// Takes a class out of the loaded-class table and releases its compiled code (tests of class loaders).
void discardClass(Handle cls);
Handle lookupLoadedClass(const char* name);                        // the boot and application loaders'
// The class of that name in the loader's name space: one it defined or was asked for.
Handle lookupLoadedClassIn(void* loader, const char* name);
// Enters cls in the loader's name space; a class of the loader that defined it is then kept alive
// by that loader.
void enterInitiatedClass(void* loader, const char* name, Handle cls);
// Empties a class-loader object's name space; answers the classes the loader defined.
std::vector<Handle> forgetNameSpace(void* loader);
HostClass* classOfPool(const uint32_t* constantPool);             // null for a pool of no loaded class
// How many classes searches of the class table have looked at: one per lookup by name or by
// constant pool, every class for a walk of them all.
uint64_t classTableVisits();
// Takes every class marked unloaded out of the table; the loading and entries locks are held.
void forgetUnloadedClasses();
// Frees what the host made for a class (parsed file, pool, method and field records, tables);
// its code is released first.
void releaseClassRecords(HostClass* hc);
void releaseLinkedRecords(HostClass* hc);   // what linking made (link.cpp)
Handle primitiveClass(char letter);
Handle arrayClassFor(ThreadEnv* env, Handle component);
bool isSubclassOf(HostClass* sub, HostClass* super);
bool isInstanceOf(Handle object, HostClass* cls);
std::string javaClassName(HostClass* cls);                         // dotted, like Class.getName
std::string dottedName(const char* name);                          // a slash-form name, dotted
MethodBlock* findMethod(HostClass* cls, const char* name, const char* sig);  // declared only, interned texts
MethodBlock* findMethodInHierarchy(HostClass* cls, const char* name, const char* sig);
FieldBlock* findDeclaredField(HostClass* cls, const char* name);
bool linkClass(ThreadEnv* env, HostClass* cls);                    // layout, method tables, statics
bool initializeClass(ThreadEnv* env, HostClass* cls);              // runs <clinit> once
// Before a class's code first runs (verify_class.cpp): its superclass and superinterfaces are
// linked, then its methods verified unless it is trusted. False with the error pending
// (VerifyError, ClassFormatError, or one of loading a class the checks needed); a class that
// fails verification fails the same way at every later attempt. The compiler prepares a class
// when it is loaded, but compiles a method only at its first call, which comes after this.
bool linkForRunning(ThreadEnv* env, HostClass* cls);
// Whether the types of a class of this loader (made by the host or not) are verified: of the
// class library and the host's own classes only with -Xverify:all, of no class with none.
bool typesVerified(void* loader, bool synthesised);
// A class whose code is malformed fails at linking, every time, with that error.
void failLinking(HostClass* cls, const char* errorClass, const char* message);
// The host makes objects of some class-library classes, whose code then runs, before it
// initialises them: when those are verified too (-Xverify:all), they are verified as they are
// loaded, once no class is half loaded. noteLoaded queues a class for that; verifyLoadedClasses
// verifies the queue (a failure is raised when the class is linked).
void noteLoaded(HostClass* cls);
void verifyLoadedClasses(ThreadEnv* env);
// Boot: when the class library is verified too, verifies every class loaded so far, before any
// Java code runs; false with the error pending.
bool linkCoreClasses(ThreadEnv* env);
inline bool classReady(HostClass* cls) { return cls->initState == InitDone; }
void forEachLoadedClass(void (*fn)(HostClass*, void*), void* context);
// The class-table lock (recursive) and, while it is held, the array of every loaded class.
void lockClassTable();
void unlockClassTable();
Handle* loadedClassArray(uint32_t* count);

// --- nests and sealed hierarchies
// The host of c's nest: the class its NestHost attribute names, when that class can be found and
// lists c among its members; c itself otherwise. Found once and kept. Carefully, null while the
// named class is not loaded (and nothing is kept).
HostClass* nestHostOf(ThreadEnv* env, HostClass* c, ResolveMode mode = ResolveRaising);
bool inSameNest(ThreadEnv* env, HostClass* a, HostClass* b, ResolveMode mode = ResolveRaising);
// Whether sub may extend or implement super, whose PermittedSubclasses may forbid it; false with
// IncompatibleClassChangeError pending.
bool mayDeriveFrom(ThreadEnv* env, HostClass* sub, HostClass* super);
// The class whose access rights code of c has: c, or for a class the host synthesises, the
// class it was made for.
inline HostClass* accessingClass(HostClass* c) { return c->lookupClass ? classOf(c->lookupClass) : c; }

// --- constant-pool resolution (null on failure, with the exception pending when raising)
// Whether a pool entry is resolved; its word is read after this says so.
inline bool constantResolved(const uint32_t* cp, int index) {
  return (__atomic_load_n(&constantTags(cp)[index], __ATOMIC_ACQUIRE) & ConstResolved) != 0;
}
// Stores the resolved word, then the bit that says so (once per entry).
void markConstantResolved(uint32_t* cp, int index, uint32_t value);
Handle resolveClassEntry(ThreadEnv* env, HostClass* from, int index, ResolveMode mode = ResolveRaising);
FieldBlock* resolveFieldEntry(ThreadEnv* env, HostClass* from, int index, ResolveMode mode = ResolveRaising);
MethodBlock* resolveMethodEntry(ThreadEnv* env, HostClass* from, int index, ResolveMode mode = ResolveRaising);
Handle resolveStringEntry(ThreadEnv* env, HostClass* from, int index, ResolveMode mode = ResolveRaising);
bool resolveNameAndTypeEntry(ThreadEnv* env, HostClass* from, int index,   // into name-table keys
                             ResolveMode mode = ResolveRaising);
bool sameRuntimePackage(const HostClass* a, const HostClass* b);   // same loader, same package
bool classAccessible(HostClass* from, HostClass* to);                // JVMS 5.4.4, arrays by element
void memberRefTexts(HostClass* from, int index, const char** cls, const char** name, const char** sig);
// An invokedynamic call site, linked on first use: the static method it calls.
MethodBlock* resolveCallSite(ThreadEnv* env, HostClass* from, int index);
// The objects of MethodType and MethodHandle constants (ldc), made on first use.
Handle resolveMethodTypeEntry(ThreadEnv* env, HostClass* from, int index);
Handle resolveMethodHandleEntry(ThreadEnv* env, HostClass* from, int index);
// MethodHandle.invoke and invokeExact, which take any descriptor: their calls are not linked.
bool isSignaturePolymorphic(HostClass* cls, const char* name);

// --- linkage checks after resolution, with java's messages
// The Java-language name of a method: 'void p.B.m(int, java.lang.String[])'.
std::string javaMethodText(const char* className, const char* name, const char* signature);
std::string javaMethodText(const MethodBlock* mb);
// AbstractMethodError's message for a call of mb on receiver: a call that dispatched on the
// receiver found no implementation in its class; any other call named the abstract method itself.
std::string abstractCallText(Handle receiver, const MethodBlock* mb);
// Where two classes are, as messages name them: "A and B are in unnamed module of loader 'app'".
std::string modulesText(const std::string& a, const HostClass* ca, const std::string& b, const HostClass* cb);
// JVMS 5.4.2: no method of the class overrides a final method of a superclass.
bool checkFinalOverrides(ThreadEnv* env, HostClass* hc);
// Loader constraints (loader_constraints.cpp). A class of from uses a member of owner whose
// descriptor names classes: their loaders must agree on those classes from now on; false (with
// LinkageError pending when raise) when they already do not. kind and member name the member in
// the message ("method", "'void p.C.m(p.A)'").
bool constrainSignature(ThreadEnv* env, HostClass* from, HostClass* owner, const char* descriptor,
                        const char* kind, const std::string& member, bool raise);
// Whether loader may take cls (null: a class it is about to define) as its class of that name;
// false with LinkageError pending when a constraint binds it to another loader's class.
bool loaderMayTake(ThreadEnv* env, void* loader, const char* name, Handle cls);
// A class's methods that override methods of superclasses of other loaders bind the loaders
// to the classes of their descriptors; false with LinkageError pending when they cannot.
bool constrainOverrides(ThreadEnv* env, HostClass* hc);
// The identity hash code of an object (Object.hashCode, System.identityHashCode).
int32_t identityHash(Handle object);
// Whether code of caller may use the resolved member as use (a MemberUse) says; when not, raise
// says whether the linkage error becomes pending.
bool checkFieldUse(ThreadEnv* env, const MethodBlock* caller, const FieldBlock* fb, int use, bool raise);
bool checkMethodUse(ThreadEnv* env, const MethodBlock* mb, int use, bool raise);

// --- invocation
int invokeInterpreted(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
int invokeInterpretedSync(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
int invokeNative1(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
int invokeNative1Sync(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
int invokeNative2(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
int invokeNative2Sync(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
int invokeUnboundNative(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
int invokeAbstract(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
// Runs mb with the given argument words (receiver first for instance methods) from host code;
// the result words land in result (up to 2, may be null). False with an exception pending.
bool callJava(ThreadEnv* env, MethodBlock* mb, const uint32_t* args, uint32_t* result);
// The mark of a host call frame, which tells it from the compiler's entry frames (they too have
// no method): those leave the word as the chunk had it, so a stale mark makes a frame scanned a
// little further than needed, never less.
enum : uint32_t { HostFrameMark = 0x686f7374 };
// Pushes a frame with no method (a host call frame) holding `words` operand words.
JavaFrame* pushHostFrame(ThreadEnv* env, int words);               // null: an error is pending
void popHostFrame(ThreadEnv* env, JavaFrame* frame);
bool initThreadStacks(HostThread* env, uint32_t stackBytes);
// Runs the interpreted frame f to its end: the result words (0, 1 or 2) in result, or -1 with the
// exception pending that no handler of the method caught.
int execute(HostThread* t, JavaFrame* f, uint32_t* result);
JavaStackChunk* growJavaStack(ThreadEnv* env, JavaStackChunk* chunk);
// Whether the thread's Java stack has room for that many more words.
bool javaStackHasRoom(ThreadEnv* env, uint32_t words);

// --- exceptions
void signalError(ThreadEnv* env, const char* className, const char* message);
void signalErrorf(ThreadEnv* env, const char* className, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void signalErrorv(ThreadEnv* env, const char* className, const char* format, va_list args);
void signalWithCause(ThreadEnv* env, const char* className, Handle cause);
void signalStackOverflow(ThreadEnv* env);
uint32_t throwablesMade();   // how many throwables the host has built with their constructors
// While one lives, the errors raised on the thread are not made (no Java code runs): they are
// only marked pending, with no exception object, so that callers see the failure. When it ends,
// the thread's exception state is what it was before.
struct QuietErrors {
  explicit QuietErrors(ThreadEnv* env);
  ~QuietErrors();
  ThreadEnv* env;
  Handle exception;
  uint8_t kind;
  bool wasQuiet;
};
void throwObject(ThreadEnv* env, Handle throwable);
std::string throwableMessage(Handle throwable);                    // its detail message, or ""
inline bool exceptionPending(ThreadEnv* env) { return env->exceptionKind > 0; }
// Whether the pending exception is of exactly that class (slash name).
bool pendingExceptionIs(ThreadEnv* env, const char* className);
void clearException(ThreadEnv* env);
bool fillStackTrace(ThreadEnv* env, Handle throwable);
int lineNumberAt(MethodBlock* mb, uint32_t pc);
// Prints an uncaught exception through Thread.dispatchUncaughtException (or plainly, as a last
// resort) and clears it.
void reportUncaught(ThreadEnv* env);

// --- monitors: any 32-bit key, recursive per thread
void monitorEnter(ThreadEnv* env, uint32_t key);
bool monitorExit(ThreadEnv* env, uint32_t key);                    // false: not the owner
bool monitorHeldBy(ThreadEnv* env, uint32_t key);
int monitorWait(ThreadEnv* env, uint32_t key, int64_t millis);     // 0 ok, -1 not owner, -2 interrupted
bool monitorNotify(ThreadEnv* env, uint32_t key, bool all);        // false: not the owner
void monitorInterrupt(HostThread* t);                              // wakes t if it waits

// --- threads
ThreadEnv* currentEnv();
HostThread* newThreadEnv(uint32_t stackBytes);
void setCurrentEnv(ThreadEnv* env);
bool startJavaThread(ThreadEnv* env, Handle threadObject);          // Thread.start0
int liveJavaThreads();
void registerMainThread(HostThread* t);
// Runs fn(arg) on a new POSIX thread whose C stack fits a Java stack of stackBytes, and waits.
void runOnBigStack(void* (*fn)(void*), void* arg, uint32_t stackBytes);
// --- the C stack of a thread (cstack.cpp)
// The C stack bounds of the calling thread, where t runs, and those of its alternate signal stack.
void setCStackLimits(HostThread* t);
void setAltStackBounds(HostThread* t);
// The same, for a stack the host made for the thread, and the zones below its limit armed; they
// are disarmed again before the thread ends.
void guardCStack(HostThread* t);
void unguardCStack(HostThread* t);
// While a StackOverflowError is built the Java and C stack reserves are open; afterwards they stay
// open (less deep) until the thread has climbed back above its limit.
void openStackReserves(HostThread* t);
void closeStackReserves(HostThread* t);
bool stackReservesOpen(const HostThread* t);
// Closes them once the thread has climbed back well above its limit; called where compiled code
// often calls the host.
void rearmStackZone(HostThread* t);
// Whether the calling code, running on t, has bytes of C stack left above its floor.
bool cStackHasRoom(HostThread* t, uint32_t bytes);
// The room host work (loading or initialising a class, making an exception, a native) checks for
// before it starts; more than any of them takes.
enum : uint32_t { HostWorkBytes = 32 << 10 };
// The Java stack a class initialisation checks for before it begins (its initialiser runs there).
enum : uint32_t { InitializerWords = 8 << 10 };
// True when the calling thread has that room; otherwise false with StackOverflowError pending.
bool roomForHostWork(ThreadEnv* env);
// The list of live threads and its lock, which no holder keeps across an allocation.
void lockThreadList();
void unlockThreadList();
HostThread* threadList();

// --- natives
struct NativeEntry {
  const char* cls;
  const char* name;
  const char* sig;
  void* fn;
  bool viaInvoker;   // the second linker: fn is run by the host invoker
};
extern const NativeEntry numberNatives[];   // Float and Double text; ends with a null entry
bool bindNative(MethodBlock* mb);                                  // sets the code field and invoker
extern "C" uint64_t cjvmCallNative(void* fn, const uint32_t* args, int words, int returnKind);

// --- helpers over object layouts
inline uint32_t* fieldAddress(Handle object, uint32_t offset) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(object->body) + offset);
}
inline Handle& refField(Handle object, uint32_t offset) {
  return *reinterpret_cast<Handle*>(fieldAddress(object, offset));
}
// The words of a field's value. A volatile field's move is one access, for a long or a double
// too (its storage is 8-byte aligned), and a store to it is followed by a full fence, so that a
// later volatile read cannot be performed before it.
inline void loadField(uint32_t* to, const uint32_t* field, int words, bool isVolatile) {
  if (!isVolatile) {
    memcpy(to, field, 4 * words);
  } else if (words == 2) {
    uint64_t v = __atomic_load_n(reinterpret_cast<const uint64_t*>(field), __ATOMIC_SEQ_CST);
    memcpy(to, &v, 8);
  } else {
    *to = __atomic_load_n(field, __ATOMIC_SEQ_CST);
  }
}
inline void storeField(uint32_t* field, const uint32_t* from, int words, bool isVolatile) {
  if (!isVolatile) {
    memcpy(field, from, 4 * words);
  } else if (words == 2) {
    uint64_t v;
    memcpy(&v, from, 8);
    __atomic_store_n(reinterpret_cast<uint64_t*>(field), v, __ATOMIC_SEQ_CST);
  } else {
    __atomic_store_n(field, *from, __ATOMIC_SEQ_CST);
  }
}
inline bool isVolatileField(const FieldBlock* fb) { return (fb->access & AccVolatile) != 0; }
// Where a static field's value lives: its record's value word, or for a long or a double the
// 8-byte storage that word points to.
inline uint32_t* staticStorage(FieldBlock* fb) {
  if (fieldWords(fb->signature) == 2) return reinterpret_cast<uint32_t*>(fb->offsetOrValue);
  return &fb->offsetOrValue;
}
uint32_t fieldOffset(HostClass* cls, const char* name);           // instance field, searched upward

}  // namespace cjvm
