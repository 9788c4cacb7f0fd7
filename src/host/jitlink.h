// The host's side of the link vector: the services it offers the compiler library, the hook
// variables the library fills with its entry points and the host's uses of them (class
// preparation and release, stack walks), loading libcjit.so, the code memory, the raw system
// locks, what threads need for compiled code, the entry code of natives bound by the first linker,
// and class-loader objects (the name spaces the compiler compares by loader).
#pragma once
#include <cstdint>
#include <string>

#include "hostlink.h"
#include "hostrecords.h"

namespace cjvm {

// ---- hook variables: null until the compiler is started, then its entry points
typedef void (*JitClassHook)(Handle cls);
typedef void (*JitNoOpHook)();
typedef int (*JitPcInBytecodeHook)(uintptr_t pc, MethodBlock* mb);
typedef uint8_t* (*JitFrameBytecodePcHook)(JavaFrame* frame, MethodBlock* mb);
typedef JavaFrame* (*JitCallerFrameHook)(JavaFrame* frame, JavaFrame* scratch);

extern JitClassHook jitInitializeClassHook;     // prepare a class loaded after start-up
extern HostInvokerFn jitInvokeCompiledHook;     // run a compiled method
extern JitNoOpHook jitNoOpHook;
extern JitClassHook jitFreeClassCodeHook;       // release a discarded class's code
extern JitPcInBytecodeHook jitPcInBytecodeHook;
extern JitFrameBytecodePcHook jitFrameBytecodePcHook;
extern JitCallerFrameHook jitCallerFrameHook;   // step a stack walk over compiled frames

// True once java_lang_Compiler_start has been called.
bool jitCompilerStarted();

// ---- the link vector
// Fills every slot the compiler uses (hook slots with the addresses of the variables above,
// service slots with the functions and variables below) and zeroes the others.
void fillHostLink(HostLink* link);

// Where the launcher looks for the compiler when no path is given: libcjit.so beside the
// running executable.
std::string defaultCompilerPath();

// Opens the library, finds java_lang_Compiler_start and calls it once with a filled vector. Must
// run on an attached Java thread after the boot classes are initialised. On failure prints
// "Error: ..." on stderr and returns false; the VM has not been changed then.
bool loadCompiler(const char* libraryPath);

// ---- class-lifecycle hooks (no-ops while no compiler is loaded)
void jitClassLoaded(Handle cls);      // call once a new class is linked and in the loaded-class table
void jitClassDiscarded(Handle cls);   // call before a class's records are released

// A stack walk that goes through compiled frames. Start with the thread's current frame; next()
// answers the frame that follows, stepping over the compiled frames of each transition from the
// host into compiled code. Frames that next() answers may be scratch frames owned by the walker:
// read them before the following call.
struct FrameWalk {
  JavaFrame* frame;
  JavaFrame scratch[2];
  int which = 0;
  explicit FrameWalk(JavaFrame* start) : frame(start) {}
  JavaFrame* next();
};
// True when the frame belongs to compiled code (its method is compiled and the frame does not
// hold a bytecode pc), so that only the compiler can tell where it is.
bool isCompiledFrame(const JavaFrame* frame);

// ---- threads that may run compiled code
// Sets up the calling thread for compiled code: the x87 unit rounds to double precision with
// every exception masked, and an alternate signal stack lets a stack overflow be reported.
// Call once on every thread that runs Java code, before it does.
void jitAttachThread();

// ---- code memory: 8-byte-aligned blocks of read-write-execute memory, zeroed
void* hostMalloc(uint32_t size);
void hostFree(void* block);

// ---- raw system locks
void hostSysMonitorInit(void* lock, const char* name);
int hostSysMonitorSize();
void hostSysMonitorEnter(void* lock);
void hostSysMonitorExit(void* lock);

// ---- texts
int hostFormat(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
char* hostClassNameToText(const char* name, char* buffer, int size);
const char* hostKeyToText(void* table, unsigned key, int zero);
extern void* hostNameTable;

// ---- entry code of natives bound by the first linker
// Writes, in code memory, an entry sequence that takes argWords argument words on the stack,
// passes them on to fn in the same order and returns fn's result (eax, edx:eax or st(0)). Its
// first call instruction calls fn, so the compiler finds fn by decoding up to it and calls fn
// directly. Null when code memory is exhausted.
void* writeNativeEntry(void* fn, int argWords);

// ---- services on classes, objects, monitors and invocation
ThreadEnv* hostCurrentEnv();
void hostSignalError(ThreadEnv* env, const char* className, const char* message);
const char* hostClassRefName(uint32_t* constantPool, int index);
int hostResolveConstantAs(uint32_t* constantPool, int index, ThreadEnv* env, uint32_t mask);
int hostResolveConstant(Handle cls, int index, ThreadEnv* env, uint32_t mask);
int hostCheckClassAccess(Handle from, Handle to, int classic);
Handle hostFindLoadedClass(void* loader, const char* name);
int hostCheckMemberUse(ThreadEnv* env, MethodBlock* caller, void* member, int use, int raise);
Handle hostFindClass(ThreadEnv* env, const char* name, int resolve);
int hostBindNative1(MethodBlock* mb);
int hostBindNative2(MethodBlock* mb);
int hostExecuteMethod(ThreadEnv* env, Handle receiverOrClass, int unused1, int unused2, MethodBlock* mb,
                      int isStatic, uint32_t* args, void* result, int one);
int hostInvokeCompiled(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env);
void hostMonitorEnter(uint32_t key);
void hostMonitorExit(uint32_t key);
Handle hostNewObject(Handle cls, int zero);
Handle hostNewArray(int typeCode, int length);
Handle hostNewMultiArray(int dimensions, Handle arrayClass, int32_t* sizes);
int hostIsInstanceOf(Handle object, Handle cls, ThreadEnv* env);
JavaStackChunk* hostGrowJavaStack(ThreadEnv* env, JavaStackChunk* chunk);
void hostLockClassTable();
void hostUnlockClassTable();
extern Handle* hostLoadedClasses;      // the loaded-class array (kept current under the lock)
extern int32_t hostLoadedClassCount;


// ---- class-loader objects (java/lang/ClassLoader and its subclasses)
// The boot loader is null and the application loader vm.appLoader; any other loader is the
// handle of a ClassLoader object.
bool isJavaLoader(void* loader);
// A class as the loader object sees it (null with NoClassDefFoundError or the loader's own
// exception pending).
Handle findClassInLoader(ThreadEnv* env, const char* name, void* loader);
// Discards every class the loader defined, releasing their compiled code; returns how many. Only
// for tests: no thread may be running or about to run code of those classes.
int discardLoaderClasses(void* loader);
// Every (loader, class) pair a loader object defined or was asked for; the class entries' lock is
// held. The entries of loaders a collection found dead are dropped after it.
void forEachLoaderEntry(void (*fn)(Handle loader, Handle cls, void* cx), void* cx);
void forgetLoaderEntries(bool (*deadLoader)(Handle loader));
// The natives of java/lang/ClassLoader, bound by the second linker.
bool ClassLoader_defineClass0(ThreadEnv* env, Handle self, uint32_t* args, uint32_t* result);
bool ClassLoader_findLoadedClass0(ThreadEnv* env, Handle self, uint32_t* args, uint32_t* result);
bool ClassLoader_findSystemClass0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
bool ClassLoader_findBootClass0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
Handle ClassLoader_resourceDirectories0(Handle cls, int32_t library);

}  // namespace cjvm
