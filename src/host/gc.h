// The collector's records and entry points, shared by its parts (the collection itself, stopping
// the world, roots, marking, references, class unloading) and by the allocator and the threads.
//
// A collection stops every other thread, marks what the roots reach, clears references whose
// referents were not reached, unloads the classes of unreachable class loaders and sweeps the
// unmarked slots. Nothing moves. Machine stacks, registers and interpreter frames are scanned
// conservatively: a word is a reference when it points into an allocated slot.
#pragma once
#include <sys/types.h>

#include <cstdint>

#include "hostrecords.h"

namespace cjvm {

struct HostClass;
struct HostThread;

// What the collector keeps of a thread (its stacks are the thread's CStack): the system thread it
// runs on, and its registers while it is stopped.
enum { SavedRegisterCount = 7 };   // eax, ebx, ecx, edx, esi, edi, ebp
struct ThreadStop {
  pid_t tid;                       // 0 until the thread has run Java code on its own stack
  uintptr_t registers[SavedRegisterCount];
  uintptr_t sp, pc;                // where it stopped
  volatile uint32_t parkedEpoch;   // the collection it is stopped for
};

// ---- the collection (gc_collect.cpp)
enum GcCause { GcAllocationFailure, GcSystemGc };
// True once the core classes are in place, so that a collection can tell classes from objects.
bool collectorReady();
// Collects unless a collection has ended since the caller saw `seen` collections. Takes the heap
// lock itself; the caller must not hold it. (gc_entry.S saves the caller's registers first.)
extern "C" void cjvmCollectGarbage(ThreadEnv* env, int cause, uint32_t seen, int clearSoftReferences);
inline void collectGarbage(ThreadEnv* env, GcCause cause, uint32_t seen, bool clearSoftReferences) {
  cjvmCollectGarbage(env, cause, seen, clearSoftReferences);
}
// With -verbose:gc, the line that names the collector, once the heap is reserved.
void reportCollectorStart();
// A broken heap found during a collection: a message on stderr (without taking any lock), then abort.
[[noreturn]] void collectorFailed(const char* what, uintptr_t value);
// Memory for the collector's own buffers, mapped and committed as it is touched: never from
// malloc, whose lock a stopped thread may hold. No memory ends the process.
void* mapCollectorMemory(uint32_t bytes, const char* what);

// ---- stopping the world (gc_stop.cpp)
// Records that t runs on the calling thread from now on, its stacks known: collections stop it.
void attachToCollector(HostThread* t);
// Stops every attached thread in the list but self; the thread list lock is held.
void stopTheWorld(HostThread* self, HostThread* threads);
void resumeTheWorld();
// A stop request that came while t was taking a slot.
void stopDeferredThread(HostThread* t);
// The words of t's stacks a collection scans, and its registers: from its stop state, or for
// the collecting thread itself from its current frame.
void forEachStackRange(HostThread* t, bool self, void (*fn)(const uintptr_t* from, const uintptr_t* to, void* cx),
                       void* cx);

// ---- roots (gc_roots.cpp)
// A visitor of roots: exact references, classes whose records live, and ranges of words that are
// references where they point into allocated slots.
struct RootVisitor {
  void (*reference)(RootVisitor* v, Handle h);
  void (*liveClass)(RootVisitor* v, HostClass* c);
  void (*words)(RootVisitor* v, const uintptr_t* from, const uintptr_t* to);
};
// Visits every root: VM-wide handles, classes of the boot and application loaders (and of class
// loaders while being defined), interned strings, threads with their pending exceptions, Java
// frames and machine stacks, held monitors and the pending references. The world is stopped.
void forEachRoot(RootVisitor* v, HostThread* self, HostThread* threads);

// ---- what the host's tables offer a collection, each under a lock of its own that no holder keeps
// across an allocation, so that the collector can take them all before it stops the world
// The class-loading lock when no thread, the caller included, holds it (classes.cpp); released
// with unlockClassTable.
bool tryLockClassTableUnheld();
void lockClassEntries();      // the class table's entries (classes.cpp)
void unlockClassEntries();
void forEachClassEntry(void (*fn)(HostClass* c, void* cx), void* cx);
void lockInternedStrings();   // strings.cpp
void unlockInternedStrings();
void forEachInternedString(void (*fn)(Handle s, void* cx), void* cx);
void lockMonitorTable();      // monitors.cpp
void unlockMonitorTable();
void forEachHeldMonitorKey(void (*fn)(uint32_t key, void* cx), void* cx);
// Idle monitor records whose key is an object the collection frees are forgotten, so that an
// object made later in the same place starts with no monitor.
void forgetMonitorsOfDeadKeys(bool (*dead)(uint32_t key));

// ---- marking (gc_mark.cpp)
void beginMarking();
void markReference(Handle h);            // an exact reference or null
void markClass(HostClass* c);
void markWords(const uintptr_t* from, const uintptr_t* to);
void drainMarkStack();
bool isMarked(Handle h);
void keepWithoutTracing(Handle h);       // marked, but what it references is not
RootVisitor* markingVisitor();

// ---- references (gc_refs.cpp)
enum ReferenceKind : uint8_t { RefNone, RefSoft, RefWeak, RefPhantom };
// java/lang/ref/Reference has been linked: where its referent field is.
void noteReferenceClass(HostClass* reference);
uint32_t referentOffset();
void beginReferenceDiscovery(bool clearSoft);
// The tracer found a Reference object; answers whether its referent is to be marked now.
bool discoverReference(Handle reference, ReferenceKind kind);
// After marking: clears the references whose referents were not marked and queues those with a
// queue for the reference handler thread.
void processReferences();
Handle pendingReferenceList();            // a root
Handle Reference_takePending(Handle referenceClass);   // the native of Reference.takePending()
// Wakes the reference handler when references were queued; no collector lock is held.
void notifyReferenceHandler(ThreadEnv* env);

// ---- class unloading (gc_unload.cpp)
// Whether this collection may unload classes: it holds the class-loading lock exclusively.
bool beginUnloading();
// Marks the classes of every marked class loader, until no more are found.
void markClassesOfLiveLoaders();
// Marks the classes that a stack word points into (records, code) among those not yet marked.
void markClassesInUse(HostThread* self, HostThread* threads);
// Without unloading: marks every class of a class loader object, and the loaders the class table
// names, so that nothing the table holds is freed.
void keepAllClasses();
// With unloading, after references are processed: notes the dead classes and loaders and keeps
// the dead classes' handles for unloadDeadClasses, which releases everything once the world runs
// again (the class-loading lock and the heap lock still held).
void noteDeadClasses();
void unloadDeadClasses();
void endUnloading(bool unloading);

}  // namespace cjvm
