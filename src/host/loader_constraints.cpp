// Loader constraints: the class names on which two class loaders must agree because a class of
// one uses a member that a class of the other declares or overrides (a field's type, a method's
// argument and result types). A constraint holds from then on: a loader that later loads a class
// of that name must load the one the others have, else LinkageError. The boot and application
// loaders share one name space, so only class-loader objects make constraints.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "host.h"
#include "jitlink.h"

namespace cjvm {

namespace {

// The loaders that must agree on the class of a name.
struct Constraint {
  const char* name;             // interned
  std::vector<void*> spaces;    // name spaces: null for the shared one, else the loader object
};

// Held only over the table, never while classes are looked up: the class table's lock comes
// first where both are needed.
std::mutex constraintLock;
std::vector<Constraint> constraints;

void* spaceOf(void* loader) { return isJavaLoader(loader) ? loader : nullptr; }

Constraint* constraintOf(const char* name, void* space) {
  for (Constraint& c : constraints)
    if (c.name == name && std::find(c.spaces.begin(), c.spaces.end(), space) != c.spaces.end()) return &c;
  return nullptr;
}

// The class a name space has for name by now, or null.
Handle classIn(void* space, const char* name) { return lookupLoadedClassIn(space, name); }

// The name spaces bound to space's class of name, space among them (none when unbound).
std::vector<void*> boundSpaces(const char* name, void* space) {
  std::lock_guard<std::mutex> guard(constraintLock);
  Constraint* c = constraintOf(name, space);
  return c ? c->spaces : std::vector<void*>();
}

// The first class of name in spaces other than cls, or null when they all have cls or none.
Handle otherClass(const std::vector<void*>& spaces, const char* name, Handle cls) {
  for (void* space : spaces) {
    Handle h = classIn(space, name);
    if (!h || h == cls) continue;
    if (cls) return h;
    cls = h;
  }
  return nullptr;
}

// a and b must agree on name from now on; false when they already do not.
bool addConstraint(const char* name, void* a, void* b) {
  {
    std::lock_guard<std::mutex> guard(constraintLock);
    Constraint* ca = constraintOf(name, a);
    Constraint* cb = constraintOf(name, b);
    if (!ca && !cb) {
      constraints.push_back(Constraint{name, {a, b}});
    } else if (!ca || !cb) {
      (ca ? ca : cb)->spaces.push_back(ca ? b : a);
    } else if (ca != cb) {
      ca->spaces.insert(ca->spaces.end(), cb->spaces.begin(), cb->spaces.end());
      constraints.erase(constraints.begin() + (cb - constraints.data()));
    }
  }
  return !otherClass(boundSpaces(name, a), name, nullptr);
}

// How java names a loader: 'bootstrap', 'app', or the loader object's class and identity hash.
std::string loaderName(void* loader) {
  if (!loader) return "'bootstrap'";
  if (!isJavaLoader(loader)) return "'app'";
  Handle object = static_cast<Handle>(loader);
  char hash[16];
  snprintf(hash, sizeof hash, "%x", uint32_t(identityHash(object)));
  return javaClassName(classOf(classOfObject(object))) + " @" + hash;
}

// The class names a descriptor mentions: classes, and the element classes of arrays.
std::vector<std::string> classNamesOf(const char* descriptor) {
  std::vector<std::string> names;
  for (const char* p = descriptor; *p; p++) {
    if (*p != 'L') continue;
    const char* end = strchr(p, ';');
    names.emplace_back(p + 1, end);
    p = end;
  }
  return names;
}

}  // namespace

bool constrainSignature(ThreadEnv* env, HostClass* from, HostClass* owner, const char* descriptor,
                        const char* kind, const std::string& member, bool raise) {
  void* a = spaceOf(from->classLoader);
  void* b = spaceOf(owner->classLoader);
  if (a == b) return true;
  for (const std::string& name : classNamesOf(descriptor)) {
    if (addConstraint(internName(name.c_str()), a, b)) continue;
    if (raise)
      signalErrorf(env, "java/lang/LinkageError",
                   "loader constraint violation: when resolving %s %s the class loader %s of the current class, %s, "
                   "and the class loader %s for the %s's defining class, %s, have different Class objects for the type %s "
                   "used in the signature",
                   kind, member.c_str(), loaderName(from->classLoader).c_str(), javaClassName(from).c_str(),
                   loaderName(owner->classLoader).c_str(), kind, javaClassName(owner).c_str(),
                   dottedName(name.c_str()).c_str());
    return false;
  }
  return true;
}

bool constrainOverrides(ThreadEnv* env, HostClass* hc) {
  void* mine = spaceOf(hc->classLoader);
  for (uint32_t i = 0; i < hc->methodCount; i++) {
    const MethodBlock* m = &hc->methods[i];
    if (m->name[0] == '<' || (m->access & (AccStatic | AccPrivate))) continue;
    for (Handle s = hc->superclass; s; s = classOf(s)->superclass) {
      HostClass* super = classOf(s);
      const MethodBlock* theirs = findMethod(super, m->name, m->signature);
      if (!theirs || (theirs->access & (AccStatic | AccPrivate)) || spaceOf(super->classLoader) == mine) continue;
      for (const std::string& name : classNamesOf(m->signature)) {
        if (addConstraint(internName(name.c_str()), mine, spaceOf(super->classLoader))) continue;
        signalErrorf(env, "java/lang/LinkageError",
                     "loader constraint violation for class %s: when selecting overriding method %s the class loader %s "
                     "of the selected method's type %s, and the class loader %s for its super type %s have different "
                     "Class objects for the type %s used in the signature",
                     javaClassName(hc).c_str(), javaMethodText(m).c_str(), loaderName(hc->classLoader).c_str(),
                     javaClassName(hc).c_str(), loaderName(super->classLoader).c_str(), javaClassName(super).c_str(),
                     dottedName(name.c_str()).c_str());
        return false;
      }
    }
  }
  return true;
}

bool loaderMayTake(ThreadEnv* env, void* loader, const char* name, Handle cls) {
  const char* interned = internName(name);
  std::vector<void*> spaces = boundSpaces(interned, spaceOf(loader));
  spaces.erase(std::remove(spaces.begin(), spaces.end(), spaceOf(loader)), spaces.end());
  for (void* space : spaces) {
    Handle other = classIn(space, interned);
    if (!other || other == cls) continue;
    signalErrorf(env, "java/lang/LinkageError",
                 "loader constraint violation: loader %s wants to load class %s. A different class with the same name "
                 "was previously loaded by %s.",
                 loaderName(loader).c_str(), dottedName(name).c_str(), loaderName(classOf(other)->classLoader).c_str());
    return false;
  }
  return true;
}

}  // namespace cjvm
