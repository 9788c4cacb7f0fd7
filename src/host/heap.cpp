// Objects and arrays made from the heap: instances of linked classes, arrays with their element
// class, multi-dimensional arrays, clones, class handles (whose bodies are the host's class
// records), and the OutOfMemoryError raised when the heap has no room for live data.
#include <cassert>
#include <cstring>

#include "heap.h"
#include "host.h"

namespace cjvm {

namespace {

// The error carries a stack trace when the reserve lets one be built; a failure meanwhile, or one
// while the error is being built, raises the error made at boot.
void raiseOutOfMemory(ThreadEnv* env) {
  HostThread* t = hostThread(env);
  if (!t->raisingOutOfMemory) {
    t->raisingOutOfMemory = true;
    signalError(env, "java/lang/OutOfMemoryError", "Java heap space");
    t->raisingOutOfMemory = false;
    if (exceptionPending(env)) return;
  }
  throwObject(env, vm.outOfMemory);
}

Handle newHandle(ThreadEnv* env, uint32_t bodyBytes, uintptr_t methods) {
  Handle h = allocateSlot(env, bodyBytes, methods, nullptr);
  if (!h && env) raiseOutOfMemory(env);
  return h;
}

}  // namespace

int elementSize(unsigned code) {
  static const int8_t sizes[12] = {0, 0, 4, 0, 1, 2, 4, 8, 1, 2, 4, 8};
  return sizes[code];
}

Handle allocRawHandle(void* body, uintptr_t methods) { return allocateSlot(nullptr, 0, methods, body); }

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

}  // namespace cjvm
