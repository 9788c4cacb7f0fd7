// Constant-pool resolution in place: class entries become class handles, field and method
// references become FieldBlock / MethodBlock records (after the JVM's lookup order and access
// checks), string entries become interned string handles, and a name-and-type entry used by a
// resolved member reference becomes two 16-bit keys of the name table. Raising at run time, or
// carefully for the compiler (see ResolveMode).
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>

#include "host.h"

namespace cjvm {

namespace {

// Entries are resolved once; the lock keeps a second resolver from reading a half-written entry.
std::recursive_mutex resolveLock;

const char* utf8At(const uint32_t* cp, int index) { return reinterpret_cast<const char*>(cp[index]); }

HostClass* superOf(HostClass* c) { return c->superclass ? classOf(c->superclass) : nullptr; }

// A member of `owner` with the given access flags, seen from `from` (JVM access rules: private
// members are shared within a nest).
bool memberAccessible(ThreadEnv* env, HostClass* from, HostClass* owner, uint16_t access, ResolveMode mode) {
  if ((access & AccPublic) || from == owner) return true;
  from = accessingClass(from);
  if (access & AccPrivate) return inSameNest(env, from, owner, mode);
  if (sameRuntimePackage(from, owner)) return true;
  if (access & AccProtected) return isSubclassOf(from, owner);
  return false;
}

// The error a failed resolution raises; a careful one raises nothing. Answers null.
std::nullptr_t fail(ThreadEnv* env, ResolveMode mode, const char* errorClass, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
std::nullptr_t fail(ThreadEnv* env, ResolveMode mode, const char* errorClass, const char* format, ...) {
  if (mode == ResolveCarefully) return nullptr;
  va_list args;
  va_start(args, format);
  signalErrorv(env, errorClass, format, args);
  va_end(args);
  return nullptr;
}

const char* accessWord(uint16_t access) {
  return access & AccPrivate ? "private " : access & AccProtected ? "protected " : "";
}

// "class A tried to access private method 'void B.m()' (A and B are in ...)", as java says it.
std::nullptr_t accessError(ThreadEnv* env, ResolveMode mode, HostClass* from, HostClass* owner, uint16_t access,
                           const char* kind, const std::string& member) {
  std::string a = javaClassName(from), b = javaClassName(owner);
  return fail(env, mode, "java/lang/IllegalAccessError", "class %s tried to access %s%s %s (%s)", a.c_str(),
              accessWord(access), kind, member.c_str(), modulesText(a, from, b, owner).c_str());
}

FieldBlock* lookupField(HostClass* c, const char* name, const char* sig) {
  for (uint32_t i = 0; i < c->fieldCount; i++)
    if (c->fields[i].name == name && c->fields[i].signature == sig) return &c->fields[i];
  for (uint32_t i = 0; i < c->interfaceCount; i++) {
    FieldBlock* fb = lookupField(classOf(c->interfaces[i]), name, sig);
    if (fb) return fb;
  }
  HostClass* s = superOf(c);
  return s ? lookupField(s, name, sig) : nullptr;
}

// A non-abstract method wins over an abstract one among the superinterfaces.
MethodBlock* lookupInterfaces(HostClass* c, const char* name, const char* sig) {
  MethodBlock* found = nullptr;
  for (HostClass* k = c; k; k = superOf(k)) {
    for (uint32_t i = 0; i < k->interfaceCount; i++) {
      HostClass* ic = classOf(k->interfaces[i]);
      MethodBlock* mb = findMethod(ic, name, sig);
      if (!mb) mb = lookupInterfaces(ic, name, sig);
      if (mb && !(mb->access & (AccStatic | AccPrivate)) && (!found || (found->access & AccAbstract)))
        found = mb;
    }
  }
  return found;
}

// The tag is read before the word: a word read first could be the resolver's keys with the bit
// still clear, or indices with the bit set just after.
void nameAndTypeTexts(const uint32_t* cp, int nat, const char** name, const char** sig) {
  bool keys = constantResolved(cp, nat);
  uint32_t w = cp[nat];
  if (keys) {
    *name = keyToText(uint16_t(w >> 16));
    *sig = keyToText(uint16_t(w));
  } else {
    *name = utf8At(cp, int(w >> 16));
    *sig = utf8At(cp, int(w & 0xffff));
  }
}

void resolveNameAndType(uint32_t* cp, int nat, const char* name, const char* sig) {
  if (constantResolved(cp, nat)) return;
  uint16_t nk = nameKey(name), sk = nameKey(sig);
  if (nk && sk) markConstantResolved(cp, nat, uint32_t(nk) << 16 | sk);
}

// The record a default or abstract interface method found through class c has in c's method
// table: c's copy of it, which carries c's slot number (or the method that the slot selects).
MethodBlock* classSlotFor(HostClass* c, MethodBlock* im) {
  const uint32_t* itable = c->interfaceTable;
  for (uint32_t i = 0; itable && i < itable[0]; i++) {
    if (reinterpret_cast<Handle>(itable[1 + 2 * i]) != im->classHandle) continue;
    const int32_t* index = reinterpret_cast<const int32_t*>(itable[2 + 2 * i]);
    if (!index || index[im->tableIndex] < 0) return im;
    return c->methodTable->slot[index[im->tableIndex]];
  }
  return im;
}

}  // namespace

// Store the value before the tag bit, so a reader that sees the bit sees the value.
void markConstantResolved(uint32_t* cp, int index, uint32_t value) {
  cp[index] = value;
  __atomic_or_fetch(&constantTags(cp)[index], uint8_t(ConstResolved), __ATOMIC_RELEASE);
}

void memberRefTexts(HostClass* from, int index, const char** cls, const char** name, const char** sig) {
  const uint32_t* cp = from->constantPool;
  bool isResolved = constantResolved(cp, index);   // before the word, as in nameAndTypeTexts
  uint32_t w = cp[index];
  int classIndex = int(w >> 16), nat = int(w & 0xffff);
  if (isResolved) {   // the record knows its own texts
    const FieldBlock* fb = reinterpret_cast<const FieldBlock*>(w);
    *cls = classOf(fb->classHandle)->name;
    *name = fb->name;
    *sig = fb->signature;
    return;
  }
  *cls = constantResolved(cp, classIndex) ? classOf(reinterpret_cast<Handle>(cp[classIndex]))->name
                                  : utf8At(cp, int(cp[classIndex]));
  nameAndTypeTexts(cp, nat, name, sig);
}

bool sameRuntimePackage(const HostClass* a, const HostClass* b) {
  const char* endA = strrchr(a->name, '/');
  const char* endB = strrchr(b->name, '/');
  size_t lengthA = endA ? size_t(endA - a->name) : 0, lengthB = endB ? size_t(endB - b->name) : 0;
  return a->classLoader == b->classLoader && lengthA == lengthB && strncmp(a->name, b->name, lengthA) == 0;
}

bool classAccessible(HostClass* from, HostClass* to) {
  while (isArrayClass(to)) to = classOf(to->component);
  return to->primitive || (to->access & AccPublic) || sameRuntimePackage(accessingClass(from), to);
}

Handle resolveClassEntry(ThreadEnv* env, HostClass* from, int index, ResolveMode mode) {
  uint32_t* cp = from->constantPool;
  if (constantResolved(cp, index)) return reinterpret_cast<Handle>(cp[index]);
  std::lock_guard<std::recursive_mutex> guard(resolveLock);
  if (constantResolved(cp, index)) return reinterpret_cast<Handle>(cp[index]);
  const char* name = utf8At(cp, int(cp[index]));
  Handle h = findClass(env, name, from->classLoader, mode);
  if (!h) return nullptr;
  if (!classAccessible(from, classOf(h))) {
    std::string a = javaClassName(classOf(h)), b = javaClassName(from);
    return fail(env, mode, "java/lang/IllegalAccessError", "failed to access class %s from class %s (%s)", a.c_str(),
                b.c_str(), modulesText(a, classOf(h), b, from).c_str());
  }
  markConstantResolved(cp, index, reinterpret_cast<uintptr_t>(h));
  return h;
}

FieldBlock* resolveFieldEntry(ThreadEnv* env, HostClass* from, int index, ResolveMode mode) {
  uint32_t* cp = from->constantPool;
  if (constantResolved(cp, index)) return reinterpret_cast<FieldBlock*>(cp[index]);
  std::lock_guard<std::recursive_mutex> guard(resolveLock);
  if (constantResolved(cp, index)) return reinterpret_cast<FieldBlock*>(cp[index]);
  int nat = int(cp[index] & 0xffff);
  Handle ch = resolveClassEntry(env, from, int(cp[index] >> 16), mode);
  if (!ch) return nullptr;
  const char *name, *sig;
  nameAndTypeTexts(cp, nat, &name, &sig);
  FieldBlock* fb = lookupField(classOf(ch), name, sig);
  if (!fb) return fail(env, mode, "java/lang/NoSuchFieldError", "%s", name);
  HostClass* owner = classOf(fb->classHandle);
  if (!memberAccessible(env, from, owner, fb->access, mode))
    return accessError(env, mode, from, owner, fb->access, "field", javaClassName(owner) + "." + name);
  if (!constrainSignature(env, from, owner, sig, "field", javaClassName(owner) + "." + name, mode != ResolveCarefully))
    return nullptr;
  resolveNameAndType(cp, nat, name, sig);
  markConstantResolved(cp, index, reinterpret_cast<uintptr_t>(fb));
  return fb;
}

MethodBlock* resolveMethodEntry(ThreadEnv* env, HostClass* from, int index, ResolveMode mode) {
  uint32_t* cp = from->constantPool;
  if (constantResolved(cp, index)) return reinterpret_cast<MethodBlock*>(cp[index]);
  std::lock_guard<std::recursive_mutex> guard(resolveLock);
  if (constantResolved(cp, index)) return reinterpret_cast<MethodBlock*>(cp[index]);
  bool viaInterface = (constantTags(cp)[index] & ConstTagMask) == ConstInterfaceMethodref;
  int nat = int(cp[index] & 0xffff);
  Handle ch = resolveClassEntry(env, from, int(cp[index] >> 16), mode);
  if (!ch) return nullptr;
  HostClass* c = classOf(ch);
  if (isInterface(c) != viaInterface)
    return fail(env, mode, "java/lang/IncompatibleClassChangeError", "Found %s %s, but %s was expected",
                isInterface(c) ? "interface" : "class", javaClassName(c).c_str(),
                isInterface(c) ? "class" : "interface");
  const char *name, *sig;
  nameAndTypeTexts(cp, nat, &name, &sig);
  MethodBlock* mb = nullptr;
  if (viaInterface) {
    mb = findMethod(c, name, sig);
    if (!mb) {
      MethodBlock* om = findMethod(classOf(vm.classObject), name, sig);
      if (om && (om->access & AccPublic) && !(om->access & AccStatic)) mb = om;
    }
  } else {
    for (HostClass* k = c; k && !mb; k = superOf(k)) mb = findMethod(k, name, sig);
  }
  if (!mb) mb = lookupInterfaces(c, name, sig);
  if (!mb && isSignaturePolymorphic(c, name))
    return fail(env, mode, "java/lang/UnsupportedOperationException", "%s.%s%s is not supported by this virtual machine",
                javaClassName(c).c_str(), name, sig);
  if (!mb) return fail(env, mode, "java/lang/NoSuchMethodError", "%s", javaMethodText(c->name, name, sig).c_str());
  HostClass* owner = classOf(mb->classHandle);
  // Protected members of Object stay reachable through arrays (clone).
  bool arrayClone = isArrayClass(c) && owner->self == vm.classObject;
  if (!arrayClone && !memberAccessible(env, from, owner, mb->access, mode))
    return accessError(env, mode, from, owner, mb->access, "method", javaMethodText(mb));
  if (!constrainSignature(env, from, owner, sig, "method", javaMethodText(mb), mode != ResolveCarefully)) return nullptr;
  // A method reference through a class names a slot of that class, also when the method is an
  // interface's: compiled code dispatches on the record's method-table index.
  if (!viaInterface && isInterface(owner) && !isInterface(c) && !isArrayClass(c) &&
      !(mb->access & (AccStatic | AccPrivate)))
    mb = classSlotFor(c, mb);
  resolveNameAndType(cp, nat, name, sig);
  markConstantResolved(cp, index, reinterpret_cast<uintptr_t>(mb));
  return mb;
}

bool resolveNameAndTypeEntry(ThreadEnv* env, HostClass* from, int index, ResolveMode mode) {
  uint32_t* cp = from->constantPool;
  if (constantResolved(cp, index)) return true;
  std::lock_guard<std::recursive_mutex> guard(resolveLock);
  const char *name, *sig;
  nameAndTypeTexts(cp, index, &name, &sig);
  resolveNameAndType(cp, index, name, sig);
  if (constantResolved(cp, index)) return true;
  fail(env, mode, "java/lang/InternalError", "name table full");
  return false;
}

// Made carefully too: allocating a string runs no Java code. Only its failure is quiet then.
Handle resolveStringEntry(ThreadEnv* env, HostClass* from, int index, ResolveMode mode) {
  uint32_t* cp = from->constantPool;
  if (constantResolved(cp, index)) return reinterpret_cast<Handle>(cp[index]);
  std::lock_guard<std::recursive_mutex> guard(resolveLock);
  if (constantResolved(cp, index)) return reinterpret_cast<Handle>(cp[index]);
  Handle s = internUtf8(env, utf8At(cp, int(cp[index])));
  if (!s) {
    if (mode == ResolveCarefully) clearException(env);
    return nullptr;
  }
  markConstantResolved(cp, index, reinterpret_cast<uintptr_t>(s));
  return s;
}

}  // namespace cjvm
