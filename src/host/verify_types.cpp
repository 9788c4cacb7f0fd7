// The verifiers' type lattice (JVMS 4.10.1.2): verification types of descriptors, assignability
// through the class hierarchy, which loads a class only where the answer depends on it (a target
// that is an interface counts as Object, as java treats it), the merge of two types for
// inference, and the names that messages give types.
#include <cstring>
#include <string>

#include "verifier.h"

namespace cjvm {

namespace {

const char* objectName() {
  static const char* name = internName("java/lang/Object");
  return name;
}

bool isArrayName(const char* name) { return name[0] == '['; }

// The class name or array descriptor an element descriptor stands for ("Lp/C;" is p/C), interned.
const char* elementName(const char* descriptor) {
  if (descriptor[0] != 'L') return internName(descriptor);
  return internName(descriptor + 1, strlen(descriptor) - 2);
}

bool isPrimitiveDescriptor(const char* descriptor) { return descriptor[0] != 'L' && descriptor[0] != '['; }

bool isNamedSubclass(VerifyContext* ctx, const char* from, const char* to);

bool isJavaAssignable(VerifyContext* ctx, const char* from, const char* to) {
  if (from == to || to == objectName()) return true;
  if (isArrayName(to)) {
    if (!isArrayName(from)) return false;
    const char* f = from + 1;
    const char* t = to + 1;
    if (isPrimitiveDescriptor(f) || isPrimitiveDescriptor(t)) return f[0] == t[0] && !isArrayName(f);
    return isJavaAssignable(ctx, elementName(f), elementName(t));
  }
  return isNamedSubclass(ctx, from, to);
}

// A class, interface or array `from` below the class `to`, which is loaded first (as java does,
// whatever from is); an interface `to` takes every class, but of the arrays only those it is
// Cloneable or Serializable for.
bool isNamedSubclass(VerifyContext* ctx, const char* from, const char* to) {
  HostClass* target = verifierClass(ctx, to);
  if (!target) return false;
  if (isArrayName(from)) return strcmp(to, "java/lang/Cloneable") == 0 || strcmp(to, "java/io/Serializable") == 0;
  if (isInterface(target)) return true;
  HostClass* source = verifierClass(ctx, from);
  if (!source) return false;
  for (HostClass* c = source; c; c = c->superclass ? classOf(c->superclass) : nullptr)
    if (c == target) return true;
  return false;
}

// The first superclass two classes share; Object when either is an interface.
const char* commonSuperclass(VerifyContext* ctx, const char* a, const char* b) {
  HostClass* ca = verifierClass(ctx, a);
  HostClass* cb = ca ? verifierClass(ctx, b) : nullptr;
  if (!cb || isInterface(ca) || isInterface(cb)) return objectName();
  for (HostClass* x = ca; x; x = x->superclass ? classOf(x->superclass) : nullptr)
    for (HostClass* y = cb; y; y = y->superclass ? classOf(y->superclass) : nullptr)
      if (x == y) return x->name;
  return objectName();
}

const char* mergeNames(VerifyContext* ctx, const char* a, const char* b) {
  if (a == b) return a;
  if (isArrayName(a) && isArrayName(b)) {
    if (isPrimitiveDescriptor(a + 1) || isPrimitiveDescriptor(b + 1)) return objectName();
    const char* element = mergeNames(ctx, elementName(a + 1), elementName(b + 1));
    std::string array = isArrayName(element) ? std::string("[") + element : std::string("[L") + element + ";";
    return internName(array.c_str());
  }
  if (isArrayName(a) || isArrayName(b)) return objectName();
  return commonSuperclass(ctx, a, b);
}

}  // namespace

VType typeOfDescriptor(const char*& p) {
  const char* start = p;
  switch (*p++) {
    case 'F': return vtype(VFloat);
    case 'J': return vtype(VLong);
    case 'D': return vtype(VDouble);
    case 'L': {
      const char* end = strchr(p, ';');
      const char* name = internName(p, size_t(end - p));
      p = end + 1;
      return refType(name);
    }
    case '[':
      while (*p == '[') p++;
      p = *p == 'L' ? strchr(p, ';') + 1 : p + 1;
      return refType(internName(start, size_t(p - start)));
    default: return vtype(VInt);   // B, C, I, S, Z
  }
}

const KnownTypes& knownTypes() {
  static const KnownTypes known = {
      refType(objectName()), refType(internName("java/lang/String")), refType(internName("java/lang/Throwable")),
      refType(internName("java/lang/Class")), refType(internName("java/lang/invoke/MethodType")),
      refType(internName("java/lang/invoke/MethodHandle"))};
  return known;
}

VType descriptorType(VerifyContext* ctx, const char*& p) {
  auto known = ctx->descriptors.find(p);
  if (known != ctx->descriptors.end()) {
    p += known->second.second;
    return known->second.first;
  }
  const char* start = p;
  VType t = typeOfDescriptor(p);
  ctx->descriptors.emplace(start, std::make_pair(t, uint32_t(p - start)));
  return t;
}

const char* verifierName(VerifyContext* ctx, const char* text) {
  auto known = ctx->names.find(text);
  if (known != ctx->names.end()) return known->second;
  const char* name = internName(text);
  ctx->names.emplace(text, name);
  return name;
}

HostClass* verifierClass(VerifyContext* ctx, const char* name) {
  if (name == ctx->cls->name) return ctx->cls;
  auto known = ctx->loaded.find(name);
  if (known != ctx->loaded.end()) return known->second;
  Handle h = findClass(ctx->env, name, ctx->cls->classLoader);
  if (!h) {
    ctx->failed = true;
    return nullptr;
  }
  ctx->loaded[name] = classOf(h);
  return classOf(h);
}

bool isAssignable(VerifyContext* ctx, VType from, VType to) {
  if (from == to || to.kind == VTop) return true;
  if (to.kind != VRef) return false;
  if (from.kind == VNull) return true;
  return from.kind == VRef && isJavaAssignable(ctx, from.name, to.name);
}

VType mergeTypes(VerifyContext* ctx, VType a, VType b) {
  if (a == b) return a;
  if (!isReference(a) || !isReference(b)) return vtype(VTop);
  if (a.kind == VNull) return b;
  if (b.kind == VNull) return a;
  return refType(mergeNames(ctx, a.name, b.name));
}

std::string typeText(VType t) {
  switch (t.kind) {
    case VTop: return "top";
    case VInt: return "integer";
    case VFloat: return "float";
    case VLong: return "long";
    case VDouble: return "double";
    case VNull: return "null";
    case VUninitThis: return "uninitializedThis";
    case VUninit: return "uninitialized " + std::to_string(t.pc);
    case VReturnAddress: return "returnAddress";
    case VRef: break;
  }
  return std::string("'") + t.name + "'";
}

}  // namespace cjvm
