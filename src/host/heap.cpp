// The heap of handles: two regions reserved at start-up (handles, and the bodies they point to),
// bump allocation of zeroed memory shared by all threads, and OutOfMemoryError when either region
// is full. Nothing is collected yet; every reference lives in a frame, a static field, a thread's
// record or a table of the host, where a collector can find it.
#include <sys/mman.h>

#include <cassert>
#include <cstring>

#include "host.h"

namespace cjvm {

namespace {

struct Region {
  uint8_t* base = nullptr;
  uint8_t* top = nullptr;
  uint8_t* end = nullptr;
};
Region handles, bodies;

bool reserve(Region* r, uint32_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) return false;
  r->base = r->top = static_cast<uint8_t*>(p);
  r->end = r->base + bytes;
  return true;
}

// Fresh mmap memory is zero and nothing is ever freed, so bumped memory needs no clearing. Blocks
// are 8-byte aligned: a volatile long or double field relies on it to be accessed in one piece.
void* bump(Region* r, uint32_t bytes) {
  bytes = (bytes + 7) & ~7u;
  uint8_t* top = __atomic_load_n(&r->top, __ATOMIC_RELAXED);
  do {
    if (static_cast<uint32_t>(r->end - top) < bytes) return nullptr;
  } while (!__atomic_compare_exchange_n(&r->top, &top, top + bytes, true, __ATOMIC_RELAXED, __ATOMIC_RELAXED));
  return top;
}

Handle newHandle(ThreadEnv* env, uint32_t bodyBytes, uintptr_t methods) {
  void* body = bump(&bodies, bodyBytes ? bodyBytes : 8);
  ObjectHandle* h = body ? static_cast<ObjectHandle*>(bump(&handles, sizeof(ObjectHandle))) : nullptr;
  if (!h) {
    if (env) throwObject(env, vm.outOfMemory);
    return nullptr;
  }
  h->body = body;
  h->methods = methods;
  return h;
}

}  // namespace

int elementSize(unsigned code) {
  static const int8_t sizes[12] = {0, 0, 4, 0, 1, 2, 4, 8, 1, 2, 4, 8};
  return sizes[code];
}

bool heapInit(uint32_t bytes) {
  return reserve(&bodies, bytes) && reserve(&handles, bytes / 2 < (16u << 20) ? 16u << 20 : bytes / 2);
}

Handle allocRawHandle(void* body, uintptr_t methods) {
  ObjectHandle* h = static_cast<ObjectHandle*>(bump(&handles, sizeof(ObjectHandle)));
  if (h) {
    h->body = body;
    h->methods = methods;
  }
  return h;
}

Handle allocObject(ThreadEnv* env, HostClass* cls) {
  assert(cls->methodTable && "objects are made only of linked classes");
  return newHandle(env, cls->instanceSize, reinterpret_cast<uintptr_t>(cls->methodTable));
}

Handle allocArray(ThreadEnv* env, unsigned code, int32_t length, Handle elementClass) {
  if (length < 0) {
    signalErrorf(env, "java/lang/NegativeArraySizeException", "%d", length);
    return nullptr;
  }
  // The length must fit the 27 bits above the type code, and the body the region.
  uint64_t bytes = uint64_t(length) * elementSize(code) + (code == ArrayOfRefs ? 4 : 0);
  if (length >= (1 << 27) || bytes > 0x7fffffffu) {
    signalError(env, "java/lang/OutOfMemoryError", "Requested array size exceeds VM limit");
    return nullptr;
  }
  // The array's class is found through its element class, so make sure it exists.
  if (code == ArrayOfRefs && !classOf(elementClass)->arrayClass && !arrayClassFor(env, elementClass))
    return nullptr;
  Handle h = newHandle(env, uint32_t(bytes), uintptr_t(length) << ArrayLengthShift | code);
  if (h && code == ArrayOfRefs) static_cast<Handle*>(h->body)[length] = elementClass;
  return h;
}

Handle allocMultiArray(ThreadEnv* env, Handle arrayClass, int dims, const int32_t* sizes) {
  for (int i = 0; i < dims; i++) {
    if (sizes[i] < 0) {
      signalErrorf(env, "java/lang/NegativeArraySizeException", "%d", sizes[i]);
      return nullptr;
    }
  }
  HostClass* ac = classOf(arrayClass);
  Handle array = allocArray(env, ac->elementCode, sizes[0], ac->component);
  if (!array || dims == 1) return array;
  Handle* elements = static_cast<Handle*>(array->body);
  for (int32_t i = 0; i < sizes[0]; i++) {
    elements[i] = allocMultiArray(env, ac->component, dims - 1, sizes + 1);
    if (!elements[i]) return nullptr;
  }
  return array;
}

Handle cloneObject(ThreadEnv* env, Handle object) {
  if (!isArrayHandle(object)) {
    HostClass* cls = classOf(methodTableOf(object)->classHandle);
    Handle copy = allocObject(env, cls);
    if (copy) memcpy(copy->body, object->body, cls->instanceSize);
    return copy;
  }
  unsigned code = arrayCode(object);
  uint32_t length = arrayLength(object);
  Handle element = code == ArrayOfRefs ? static_cast<Handle*>(object->body)[length] : nullptr;
  Handle copy = allocArray(env, code, int32_t(length), element);
  if (copy) memcpy(copy->body, object->body, size_t(length) * elementSize(code));
  return copy;
}

Handle classOfObject(Handle object) {
  return isArrayHandle(object) ? arrayClassOf(object) : methodTableOf(object)->classHandle;
}

// Compiled code allocates a reference array as an array of Object and then stores its element
// class, whose array class need not exist yet: it is made on first use.
Handle arrayClassOf(Handle array) {
  unsigned code = arrayCode(array);
  if (code != ArrayOfRefs) return vm.primitiveArrayClass[code];
  Handle element = static_cast<Handle*>(array->body)[arrayLength(array)];
  Handle cls = classOf(element)->arrayClass;
  return cls ? cls : arrayClassFor(currentEnv(), element);
}

uint32_t heapFreeBytes() { return uint32_t(bodies.end - bodies.top); }
uint32_t heapTotalBytes() { return uint32_t(bodies.end - bodies.base); }

}  // namespace cjvm
