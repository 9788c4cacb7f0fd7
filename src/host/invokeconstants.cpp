// The java.lang.invoke side of class files: the MethodType and MethodHandle objects that ldc of
// those constants loads (made once per entry, their classes found through the caller's loader),
// and the signature-polymorphic methods of MethodHandle, which this virtual machine does not link.
#include <cstring>
#include <mutex>

#include "classwriter.h"
#include "host.h"

namespace cjvm {

namespace {

// The class of a field type, as the caller's loader finds it; null with an exception pending.
Handle classOfFieldType(ThreadEnv* env, HostClass* caller, const std::string& type) {
  if (isPrimitiveType(type)) return primitiveClass(type[0]);
  return findClass(env, classOfType(type).c_str(), caller->classLoader);
}

Handle runtimeClass(ThreadEnv* env, const char* name) {
  Handle cls = findClass(env, name, nullptr);
  if (!cls || (!classReady(classOf(cls)) && !initializeClass(env, classOf(cls)))) return nullptr;
  return cls;
}

// MethodType.methodType(returnType, parameterTypes) for a method descriptor.
Handle newMethodType(ThreadEnv* env, HostClass* caller, const char* descriptor) {
  Handle methodTypeClass = runtimeClass(env, "java/lang/invoke/MethodType");
  if (!methodTypeClass) return nullptr;
  Signature s = parseSignature(descriptor);
  Handle parameters = allocArray(env, ArrayOfRefs, int32_t(s.parameters.size()), vm.classClass);
  Handle result = parameters ? classOfFieldType(env, caller, s.result) : nullptr;
  if (!result) return nullptr;
  for (size_t i = 0; i < s.parameters.size(); i++) {
    Handle p = classOfFieldType(env, caller, s.parameters[i]);
    if (!p) return nullptr;
    static_cast<Handle*>(parameters->body)[i] = p;
  }
  MethodBlock* factory = findMethod(classOf(methodTypeClass), internName("methodType"),
                                    internName("(Ljava/lang/Class;[Ljava/lang/Class;)Ljava/lang/invoke/MethodType;"));
  uint32_t args[2] = {uint32_t(uintptr_t(result)), uint32_t(uintptr_t(parameters))}, made[2] = {0, 0};
  if (!factory || !callJava(env, factory, args, made)) return nullptr;
  return reinterpret_cast<Handle>(made[0]);
}

// The type of a method handle on a member: what its invocation takes and gives.
std::string handleDescriptor(uint8_t kind, const std::string& owner, const std::string& descriptor) {
  std::string self = objectType(owner);
  switch (kind) {
    case 1: return "(" + self + ")" + descriptor;            // getField
    case 2: return "()" + descriptor;                        // getStatic
    case 3: return "(" + self + descriptor + ")V";           // putField
    case 4: return "(" + descriptor + ")V";                  // putStatic
    case 6: return descriptor;                               // invokeStatic
    case 8: return descriptor.substr(0, descriptor.size() - 1) + self;   // newInvokeSpecial: ()V -> ()C
    default: return "(" + self + descriptor.substr(1);       // virtual, special, interface
  }
}

// Resolves the member a MethodHandle constant names, with the static-ness its kind requires.
bool resolveHandleMember(ThreadEnv* env, HostClass* caller, uint8_t kind, uint16_t ref) {
  if (kind <= 4) {
    FieldBlock* fb = resolveFieldEntry(env, caller, ref);
    // Only the static-ness of the field: the handle's reads and writes are not instructions.
    return fb && checkFieldUse(env, nullptr, fb, kind == 2 || kind == 4 ? UseGetStatic : UseGetField, true);
  }
  MethodBlock* mb = resolveMethodEntry(env, caller, ref);
  if (!mb) return false;
  bool wantStatic = kind == 6;
  if (bool(mb->access & AccStatic) != wantStatic || (kind == 8) != (hostMethod(mb)->isInit)) {
    signalErrorf(env, "java/lang/IncompatibleClassChangeError", "method handle of kind %u on %s.%s%s", kind,
                 javaClassName(classOf(mb->classHandle)).c_str(), mb->name, mb->signature);
    return false;
  }
  return true;
}

Handle newMethodHandle(ThreadEnv* env, HostClass* caller, int index) {
  const ClassFile* cf = caller->file;
  const CfConstant& h = cf->cp[index];
  const CfConstant& ref = cf->cp[h.b];
  const CfConstant& nat = cf->cp[ref.b];
  uint8_t kind = uint8_t(h.a);
  if (!resolveHandleMember(env, caller, kind, h.b)) return nullptr;
  std::string owner = cf->cp[cf->cp[ref.a].a].utf8;
  Handle type = newMethodType(env, caller, handleDescriptor(kind, owner, cf->cp[nat.b].utf8).c_str());
  Handle handleClass = type ? runtimeClass(env, "java/lang/invoke/DirectMethodHandle") : nullptr;
  Handle object = handleClass ? allocObject(env, classOf(handleClass)) : nullptr;
  MethodBlock* init = handleClass ? findMethod(classOf(handleClass), internName("<init>"),
                                               internName("(ILjava/lang/invoke/MethodType;)V"))
                                  : nullptr;
  uint32_t args[3] = {uint32_t(uintptr_t(object)), kind, uint32_t(uintptr_t(type))};
  return object && init && callJava(env, init, args, nullptr) ? object : nullptr;
}

// The first object made for an entry is the one every ldc of it loads.
Handle install(uint32_t* cp, int index, Handle made) {
  static std::mutex* lock = new std::mutex;
  std::lock_guard<std::mutex> guard(*lock);
  if (!constantResolved(cp, index)) markConstantResolved(cp, index, uint32_t(uintptr_t(made)));
  return reinterpret_cast<Handle>(cp[index]);
}

}  // namespace

Handle resolveMethodTypeEntry(ThreadEnv* env, HostClass* from, int index) {
  uint32_t* cp = from->constantPool;
  if (constantResolved(cp, index)) return reinterpret_cast<Handle>(cp[index]);
  const ClassFile* cf = from->file;
  Handle made = newMethodType(env, from, cf->cp[cf->cp[index].a].utf8);
  return made ? install(cp, index, made) : nullptr;
}

Handle resolveMethodHandleEntry(ThreadEnv* env, HostClass* from, int index) {
  uint32_t* cp = from->constantPool;
  if (constantResolved(cp, index)) return reinterpret_cast<Handle>(cp[index]);
  Handle made = newMethodHandle(env, from, index);
  return made ? install(cp, index, made) : nullptr;
}

bool isSignaturePolymorphic(HostClass* cls, const char* name) {
  static const char* const methodHandle = internName("java/lang/invoke/MethodHandle");
  if (cls->name != methodHandle) return false;
  for (uint32_t i = 0; i < cls->methodCount; i++) {
    const MethodBlock* mb = &cls->methods[i];
    if (strcmp(mb->name, name) == 0 && (mb->access & (AccNative | 0x80)) == (AccNative | 0x80)) return true;
  }
  return false;
}

}  // namespace cjvm
