// Class unloading. A class loader object keeps the classes it defined or was asked for, each class
// keeps its loader, and an instance keeps its class; a class whose loader nothing else reaches
// dies with it, unless a stack word points into its records or code (a frame of one of its
// methods, a record a thread is working on). The dead classes leave the class table, their code is
// released through the compiler's hook and their records are freed once the world runs again.
// Unloading needs the class-loading lock to itself; when another thread holds it, every class
// stays for this collection.
#include <sys/mman.h>

#include <algorithm>

#include "host.h"
#include "jitlink.h"

namespace cjvm {

namespace {

// A range of memory that belongs to a class that may die.
struct ClassRange {
  uintptr_t low, high;
  HostClass* owner;
};

// Buffers of the world-stopped phase.
template <typename T>
struct Buffer {
  T* items = nullptr;
  uint32_t count = 0, capacity = 0;
  void reset(uint32_t n) {
    release();
    capacity = n;
    items = n ? static_cast<T*>(mapCollectorMemory(n * sizeof(T), "no memory for unloading classes")) : nullptr;
  }
  void release() {
    if (items) munmap(items, capacity * sizeof(T));
    items = nullptr;
    count = capacity = 0;
  }
  void add(const T& t) {
    if (count < capacity) items[count++] = t;
  }
};

Buffer<ClassRange> ranges;
Buffer<HostClass*> deadClasses;
Buffer<Handle> deadLoaders;

bool mayDie(const HostClass* c) { return c->self && isJavaLoader(c->classLoader) && !isMarked(c->self); }

void countCandidate(HostClass* c, void* cx) {
  if (mayDie(c)) *static_cast<uint32_t*>(cx) += 5 + 2 * c->methodCount;
}

void addRange(const void* low, size_t bytes, HostClass* owner) {
  if (low && bytes) ranges.add({uintptr_t(low), uintptr_t(low) + bytes, owner});
}

// A class's records, its constant pool, and its methods' bytecode and compiled code.
void addCandidate(HostClass* c, void*) {
  if (!mayDie(c)) return;
  addRange(c, sizeof(HostClass), c);
  addRange(c->methods, c->methodCount * sizeof(MethodBlock), c);
  addRange(c->fields, c->fieldCount * sizeof(FieldBlock), c);
  addRange(c->constantPool, c->constantPoolCount * sizeof(uint32_t), c);
  for (uint32_t i = 0; i < c->methodCount; i++) {
    const MethodBlock* mb = &c->methods[i];
    if (!(mb->access & AccNative)) addRange(mb->code, mb->codeLength, c);
    // Installed code starts at compiledCode; its CodeInfo no longer keeps the address.
    if (mb->access & AccCompiled) {
      const CodeInfoHead* info = static_cast<const CodeInfoHead*>(mb->codeInfo);
      if (info) addRange(mb->compiledCode, info->extent, c);
    }
  }
}

void markIfInUse(RootVisitor*, const uintptr_t* from, const uintptr_t* to) {
  const ClassRange* begin = ranges.items;
  const ClassRange* end = ranges.items + ranges.count;
  for (const uintptr_t* p = from; p < to; p++) {
    uintptr_t w = *p;
    const ClassRange* r = std::upper_bound(begin, end, w, [](uintptr_t v, const ClassRange& x) { return v < x.low; });
    if (r != begin && w < (r - 1)->high) markClass((r - 1)->owner);
  }
}

void ignoreReference(RootVisitor*, Handle) {}
void ignoreClass(RootVisitor*, HostClass*) {}

void markIfLoaderLives(HostClass* c, void* cx) {
  if (!mayDie(c) || !isMarked(static_cast<Handle>(c->classLoader))) return;
  markClass(c);
  *static_cast<bool*>(cx) = true;
}

void markIfAskedByLiveLoader(Handle loader, Handle cls, void* cx) {
  if (!isMarked(loader) || isMarked(cls)) return;
  markReference(cls);
  *static_cast<bool*>(cx) = true;
}

void keepClass(HostClass* c, void*) {
  if (mayDie(c)) markClass(c);
}

void keepLoader(Handle loader, Handle, void*) { markReference(loader); }

void countDead(HostClass* c, void* cx) { *static_cast<uint32_t*>(cx) += mayDie(c); }
void countLoaderEntry(Handle, Handle, void* cx) { ++*static_cast<uint32_t*>(cx); }

void noteDeadClass(HostClass* c, void*) {
  if (!mayDie(c)) return;
  c->unloaded = true;
  deadClasses.add(c);
}

void noteDeadLoader(Handle loader, Handle, void*) {
  if (!isMarked(loader)) deadLoaders.add(loader);
}

bool isDeadLoader(Handle loader) {
  return std::binary_search(deadLoaders.items, deadLoaders.items + deadLoaders.count, loader);
}

}  // namespace

bool beginUnloading() { return tryLockClassTableUnheld(); }

void endUnloading(bool unloading) {
  if (unloading) unlockClassTable();
}

void markClassesOfLiveLoaders() {
  bool found;
  do {
    found = false;
    forEachClassEntry(markIfLoaderLives, &found);
    forEachLoaderEntry(markIfAskedByLiveLoader, &found);
    drainMarkStack();
  } while (found);
}

void markClassesInUse(HostThread* self, HostThread* threads) {
  uint32_t count = 0;
  forEachClassEntry(countCandidate, &count);
  if (!count) return;
  ranges.reset(count);
  forEachClassEntry(addCandidate, nullptr);
  std::sort(ranges.items, ranges.items + ranges.count,
            [](const ClassRange& a, const ClassRange& b) { return a.low < b.low; });
  RootVisitor inUse = {ignoreReference, ignoreClass, markIfInUse};
  forEachRoot(&inUse, self, threads);
  ranges.release();
  drainMarkStack();
}

void keepAllClasses() {
  forEachClassEntry(keepClass, nullptr);
  forEachLoaderEntry(keepLoader, nullptr);
  drainMarkStack();
}

void noteDeadClasses() {
  uint32_t classes = 0, loaders = 0;
  forEachClassEntry(countDead, &classes);
  forEachLoaderEntry(countLoaderEntry, &loaders);
  deadClasses.reset(classes);
  deadLoaders.reset(loaders);
  forEachClassEntry(noteDeadClass, nullptr);
  forEachLoaderEntry(noteDeadLoader, nullptr);
  std::sort(deadLoaders.items, deadLoaders.items + deadLoaders.count);
  // Their handles stay until the class table no longer names them.
  for (uint32_t i = 0; i < deadClasses.count; i++) keepWithoutTracing(deadClasses.items[i]->self);
}

void unloadDeadClasses() {
  if (!deadClasses.count && !deadLoaders.count) return;
  lockClassEntries();
  forgetUnloadedClasses();
  forgetLoaderEntries(isDeadLoader);
  unlockClassEntries();
  for (uint32_t i = 0; i < deadClasses.count; i++) jitClassDiscarded(deadClasses.items[i]->self);
  for (uint32_t i = 0; i < deadClasses.count; i++) {
    HostClass* c = deadClasses.items[i];
    Handle h = c->self;
    releaseClassRecords(c);
    h->body = nullptr;   // an inert handle, freed by the next collection
    h->methods = 0;
  }
  deadClasses.release();
  deadLoaders.release();
}

}  // namespace cjvm
