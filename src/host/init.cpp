// Class initialisation in the JVM's order: one thread initialises while others wait on the class,
// the superclass first and then the superinterfaces that declare default methods, then the
// ConstantValue statics, then <clinit>; an exception from <clinit> becomes
// ExceptionInInitializerError (Errors pass as they are) and later uses of the class raise
// NoClassDefFoundError.
#include <algorithm>
#include <cstring>
#include <vector>

#include "host.h"

namespace cjvm {

namespace {

bool setConstantValues(ThreadEnv* env, HostClass* c) {
  if (!c->file) return true;
  const uint32_t* cp = c->constantPool;
  for (uint32_t i = 0; i < c->fieldCount; i++) {
    FieldBlock* fb = &c->fields[i];
    uint16_t index = c->file->fields[i].constantValue;
    if (!(fb->access & AccStatic) || index == 0) continue;
    int tag = constantTags(cp)[index] & ConstTagMask;
    if (tag == ConstLong || tag == ConstDouble) {
      uint32_t* storage = reinterpret_cast<uint32_t*>(fb->offsetOrValue);
      storage[0] = cp[index];
      storage[1] = cp[index + 1];
    } else if (tag == ConstString) {
      Handle s = resolveStringEntry(env, c, index);
      if (!s) return false;
      fb->offsetOrValue = uint32_t(uintptr_t(s));
    } else {
      fb->offsetOrValue = cp[index];
    }
  }
  return true;
}

// An initialisation is begun only with room for its initialiser: without it the class stays as it
// is and the request fails with StackOverflowError. One begun inside another on the same thread
// takes from the room the outermost one found.
bool roomToInitialize(ThreadEnv* env) {
  HostThread* t = hostThread(env);
  return t->initializing > 0 || (cStackHasRoom(t, HostWorkBytes) && javaStackHasRoom(env, InitializerWords));
}

// A method with a body that is not static (a default or private one) makes an interface part of
// the initialisation of the classes that implement it.
bool declaresInstanceMethodWithBody(const HostClass* i) {
  for (uint16_t k = 0; k < i->methodCount; k++)
    if (!(i->methods[k].access & (AccAbstract | AccStatic))) return true;
  return false;
}

// The superinterfaces of c, direct or not, that declare such a method, each after its own
// superinterfaces, in the order of the interfaces arrays; seen holds those already walked.
bool initializeSuperinterfaces(ThreadEnv* env, HostClass* c, std::vector<HostClass*>& seen) {
  for (uint16_t k = 0; k < c->interfaceCount; k++) {
    HostClass* i = classOf(c->interfaces[k]);
    if (std::find(seen.begin(), seen.end(), i) != seen.end()) continue;
    seen.push_back(i);
    if (!initializeSuperinterfaces(env, i, seen)) return false;
    if (declaresInstanceMethodWithBody(i) && !classReady(i) && !initializeClass(env, i)) return false;
  }
  return true;
}

// What a class's initialisation initialises first: its superclass, then its superinterfaces.
// An interface's initialisation initialises none of its superinterfaces.
bool initializeSupertypes(ThreadEnv* env, HostClass* c) {
  if (isInterface(c)) return true;
  if (c->superclass) {
    HostClass* s = classOf(c->superclass);
    if (!classReady(s) && !initializeClass(env, s)) return false;
  }
  std::vector<HostClass*> seen;
  return initializeSuperinterfaces(env, c, seen);
}

void finish(ThreadEnv* env, HostClass* c, InitState state) {
  hostThread(env)->initializing--;
  uint32_t key = uint32_t(uintptr_t(c->self));
  monitorEnter(env, key);
  c->initThread = nullptr;
  // Compiled code takes the status bit as leave to skip the initialisation check.
  if (state == InitDone) __atomic_or_fetch(&c->status, uint16_t(ClassStatusInitialized), __ATOMIC_RELEASE);
  c->initState = state;
  monitorNotify(env, key, true);
  monitorExit(env, key);
}

}  // namespace

bool initializeClass(ThreadEnv* env, HostClass* c) {
  if (!linkForRunning(env, c)) return false;
  uint32_t key = uint32_t(uintptr_t(c->self));
  monitorEnter(env, key);
  while (c->initState == InitRunning && c->initThread != env) monitorWait(env, key, 0);
  InitState state = c->initState;
  bool room = state != InitLinked || roomToInitialize(env);
  if (state == InitLinked && room) {
    c->initState = InitRunning;
    c->initThread = env;
    hostThread(env)->initializing++;
  }
  monitorExit(env, key);
  if (!room) {
    signalStackOverflow(env);
    return false;
  }
  if (state == InitDone || state == InitRunning) return true;   // done, or a recursive request
  if (state == InitFailed) {
    signalErrorf(env, "java/lang/NoClassDefFoundError", "Could not initialize class %s", javaClassName(c).c_str());
    return false;
  }
  // Found now, while loading a class may still run code: once the class's code runs, the
  // compiler's careful resolution checks private access within the nest without loading.
  nestHostOf(env, c);
  if (!initializeSupertypes(env, c)) {
    finish(env, c, InitFailed);
    return false;
  }
  MethodBlock* clinit = findMethod(c, internName("<clinit>"), internName("()V"));
  if (!setConstantValues(env, c) || (clinit && !callJava(env, clinit, nullptr, nullptr))) {
    Handle ex = env->exception;
    Handle error = lookupLoadedClass("java/lang/Error");
    if (ex && error && !isInstanceOf(ex, classOf(error))) {
      clearException(env);
      signalWithCause(env, "java/lang/ExceptionInInitializerError", ex);
    }
    finish(env, c, InitFailed);
    return false;
  }
  finish(env, c, InitDone);
  return true;
}

}  // namespace cjvm
