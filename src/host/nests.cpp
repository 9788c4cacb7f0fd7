// Nests and sealed hierarchies: the rules the NestHost, NestMembers and PermittedSubclasses
// attributes add to access checks (private members are shared within a nest) and to class
// derivation (a sealed class or interface names the classes that may extend it).
#include <cstring>

#include "host.h"

namespace cjvm {

namespace {

bool samePackage(const char* a, const char* b) {
  const char* slashA = strrchr(a, '/');
  const char* slashB = strrchr(b, '/');
  size_t lengthA = slashA ? size_t(slashA - a) : 0, lengthB = slashB ? size_t(slashB - b) : 0;
  return lengthA == lengthB && strncmp(a, b, lengthA) == 0;
}

bool lists(const std::vector<const char*>& names, const char* name) {
  for (const char* n : names)
    if (strcmp(n, name) == 0) return true;
  return false;
}

// The class c's NestHost attribute names, when it is in c's run-time package and claims c as a
// member. A host that cannot be loaded leaves c on its own, and nothing is raised; one that is
// not loaded yet, looked for carefully, gives null.
HostClass* declaredNestHost(ThreadEnv* env, HostClass* c, ResolveMode mode) {
  const char* hostName = c->file ? c->file->nestHost : nullptr;
  if (!hostName) return c;
  Handle pending = env->exception;
  uint8_t pendingKind = env->exceptionKind;
  Handle found = findClass(env, hostName, c->classLoader, mode);
  env->exception = pending;
  env->exceptionKind = pendingKind;
  if (!found) return mode == ResolveCarefully ? nullptr : c;
  HostClass* host = classOf(found);
  bool member = host->classLoader == c->classLoader && samePackage(host->name, c->name) && host->file &&
                lists(host->file->nestMembers, c->name);
  return member ? host : c;
}

}  // namespace

HostClass* nestHostOf(ThreadEnv* env, HostClass* c, ResolveMode mode) {
  Handle known = __atomic_load_n(&c->nestHost, __ATOMIC_ACQUIRE);
  if (known) return classOf(known);
  HostClass* host = declaredNestHost(env, c, mode);
  if (!host) return nullptr;
  // Another thread finding it meanwhile finds the same class.
  __atomic_store_n(&c->nestHost, host->self, __ATOMIC_RELEASE);
  return host;
}

bool inSameNest(ThreadEnv* env, HostClass* a, HostClass* b, ResolveMode mode) {
  if (a == b) return true;
  HostClass* hostA = nestHostOf(env, a, mode);
  return hostA && hostA == nestHostOf(env, b, mode);
}

bool mayDeriveFrom(ThreadEnv* env, HostClass* sub, HostClass* super) {
  if (!super->file || super->file->permittedSubclasses.empty()) return true;
  bool permitted = super->classLoader == sub->classLoader &&
                   ((sub->access & 0x1) || samePackage(super->name, sub->name)) &&
                   lists(super->file->permittedSubclasses, sub->name);
  if (permitted) return true;
  signalErrorf(env, "java/lang/IncompatibleClassChangeError",
               isInterface(super) ? "class %s cannot implement sealed interface %s"
                                  : "class %s cannot inherit from sealed class %s",
               javaClassName(sub).c_str(), javaClassName(super).c_str());
  return false;
}

}  // namespace cjvm
