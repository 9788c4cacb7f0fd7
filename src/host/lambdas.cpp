// Lambda and method-reference call sites (LambdaMetafactory.metafactory and altMetafactory): the
// synthesised class implements the functional interface (with any marker interfaces, Serializable
// when asked) and keeps the captured values in final fields; its interface method, and each
// bridge, forwards to the implementation method (static, virtual, interface, special, or a
// constructor), converting each value as method invocation would: widening, boxing, unboxing and
// casts. The site's target returns a new instance, or the one instance a lambda that captures
// nothing needs.
#include "bytecodes.h"
#include "callsites.h"

namespace cjvm {

namespace {

enum : uint16_t { AccessPublic = 0x0001, AccessPrivate = 0x0002, AccessStatic = 0x0008, AccessFinal = 0x0010,
                  AccessSynthetic = 0x1000 };
enum { FlagSerializable = 1, FlagMarkers = 2, FlagBridges = 4 };

const char* const InstanceField = "INSTANCE";
const char* const ObjectType = "Ljava/lang/Object;";

// What a lambda site asks for, from the bootstrap's static arguments.
struct LambdaSpec {
  Signature site;                    // the captured values, and the functional interface
  Signature erased;                  // the interface method as the interface declares it
  Signature instantiated;            // the same with the site's type arguments
  CallerPool::MethodHandle impl;     // what the interface method runs
  std::vector<std::string> interfaces;
  std::vector<Signature> bridges;    // further descriptors of the interface method
};

bool methodType(const CallerPool& pool, uint16_t index, Signature* out) {
  if (pool.tag(index) != ConstMethodType) return false;
  *out = parseSignature(pool.text(index));
  return true;
}

// The three arguments both factories start with: the erased interface method, the implementation
// and the instantiated interface method.
bool readCommon(const CallSiteRequest& site, LambdaSpec* spec, std::string* error) {
  const std::vector<uint16_t>& args = *site.arguments;
  const CallerPool& pool = site.pool;
  spec->site = parseSignature(site.descriptor);
  if (args.size() < 3 || !methodType(pool, args[0], &spec->erased) || pool.tag(args[1]) != ConstMethodHandle ||
      !methodType(pool, args[2], &spec->instantiated))
    return *error = "its static arguments are not a method type, a method handle and a method type", false;
  spec->impl = pool.methodHandle(args[1]);
  if (spec->site.result[0] != 'L') return *error = "the call site does not return an interface", false;
  spec->interfaces.push_back(classOfType(spec->site.result));
  return true;
}

void addInterface(LambdaSpec* spec, const std::string& name) {
  for (const std::string& i : spec->interfaces)
    if (i == name) return;
  spec->interfaces.push_back(name);
}

// altMetafactory's flags, then the marker interfaces and the bridges they announce.
bool readAlternates(const CallSiteRequest& site, LambdaSpec* spec, std::string* error) {
  const std::vector<uint16_t>& args = *site.arguments;
  const CallerPool& pool = site.pool;
  size_t next = 3;
  int32_t flags, count;
  auto counted = [&](int32_t* n) { return next < args.size() && pool.integer(args[next++], n) && *n >= 0; };
  if (!counted(&flags)) return *error = "its fourth static argument is not the flags", false;
  if (flags & FlagMarkers) {
    if (!counted(&count)) return *error = "the marker interfaces are not counted", false;
    for (int32_t k = 0; k < count; k++, next++) {
      if (next >= args.size() || pool.tag(args[next]) != ConstClass) return *error = "a marker is not a class", false;
      addInterface(spec, pool.text(args[next]));
    }
  }
  if (flags & FlagBridges) {
    if (!counted(&count)) return *error = "the bridges are not counted", false;
    for (int32_t k = 0; k < count; k++, next++) {
      Signature bridge;
      if (next >= args.size() || !methodType(pool, args[next], &bridge)) return *error = "a bridge is not a method type", false;
      if (signatureText(bridge) != signatureText(spec->erased)) spec->bridges.push_back(bridge);
    }
  }
  if (flags & FlagSerializable) addInterface(spec, "java/io/Serializable");
  if (next != args.size()) return *error = "it has more static arguments than its flags announce", false;
  return true;
}

// ---- conversions between the types of the interface method and of the implementation

// A widening primitive conversion (or none), as method invocation allows.
bool widen(Code* code, char from, char to) {
  if (from == to) return true;
  bool intLike = from == 'B' || from == 'S' || from == 'C' || from == 'I';
  switch (to) {
    case 'S': return from == 'B';
    case 'I': return intLike;
    case 'J': if (intLike) code->op(OpI2l); return intLike;
    case 'F':
      if (intLike || from == 'J') code->op(intLike ? OpI2f : OpL2f);
      return intLike || from == 'J';
    case 'D':
      if (intLike || from == 'J' || from == 'F') code->op(intLike ? OpI2d : from == 'J' ? OpL2d : OpF2d);
      return intLike || from == 'J' || from == 'F';
    default: return false;
  }
}

const char* valueMethod(char primitive) {
  switch (primitive) {
    case 'Z': return "booleanValue";
    case 'B': return "byteValue";
    case 'S': return "shortValue";
    case 'C': return "charValue";
    case 'I': return "intValue";
    case 'J': return "longValue";
    case 'F': return "floatValue";
    default: return "doubleValue";
  }
}

void box(Code* code, char primitive) {
  std::string wrapper = wrapperOf(primitive);
  code->invoke(OpInvokestatic, wrapper, "valueOf", std::string("(") + primitive + ")" + objectType(wrapper));
}

// From a reference of the type to a primitive: a wrapper's own value, widened; any other
// reference as a Number (or the target's wrapper, for boolean and char).
bool unbox(Code* code, const std::string& from, char to) {
  std::string cls = classOfType(from);
  char own = primitiveOfWrapper(cls);
  if (!own) {
    bool numeric = to != 'Z' && to != 'C';
    cls = numeric ? "java/lang/Number" : wrapperOf(to);
    own = to;
    code->typeOp(OpCheckcast, cls);
  }
  code->invoke(OpInvokevirtual, cls, valueMethod(own), std::string("()") + own);
  return widen(code, own, to);
}

// The value on top of the stack, of type from, as type to.
bool convert(Code* code, const std::string& from, const std::string& to) {
  if (from == to) return true;
  bool fromPrimitive = isPrimitiveType(from), toPrimitive = isPrimitiveType(to);
  if (fromPrimitive && toPrimitive) return widen(code, from[0], to[0]);
  if (fromPrimitive) {
    box(code, from[0]);   // to is its wrapper or one of the wrapper's supertypes
    return true;
  }
  if (toPrimitive) return unbox(code, from, to[0]);
  if (to != ObjectType) code->typeOp(OpCheckcast, classOfType(to));
  return true;
}

// An argument of the interface method, declared as erased, known to the site as instantiated,
// passed to the implementation as target: unboxing starts from the instantiated type.
bool convertArgument(Code* code, const std::string& erased, const std::string& instantiated, const std::string& target) {
  std::string from = erased;
  if (!isPrimitiveType(erased) && isPrimitiveType(target) && !isPrimitiveType(instantiated) && instantiated != erased) {
    code->typeOp(OpCheckcast, classOfType(instantiated));
    from = instantiated;
  }
  return convert(code, from, target);
}

// The implementation's result as the interface method returns it.
bool convertResult(Code* code, const std::string& result, const std::string& instantiated, const std::string& returned) {
  if (returned == "V") {
    code->pop(result);
    return true;
  }
  if (result == "V") return false;
  if (!isPrimitiveType(returned)) return convert(code, result, returned);
  std::string from = result;
  if (!isPrimitiveType(result) && !isPrimitiveType(instantiated) && instantiated != result) {
    code->typeOp(OpCheckcast, classOfType(instantiated));
    from = instantiated;
  }
  return convert(code, from, returned);
}

// ---- the class

std::string capturedField(size_t i) { return "arg$" + std::to_string(i + 1); }

bool hasReceiver(uint8_t kind) {
  return kind == RefInvokeVirtual || kind == RefInvokeInterface || kind == RefInvokeSpecial;
}

// The implementation's parameters, its receiver first, and its result (a new object for a
// constructor).
Signature implementationSignature(const CallerPool::MethodHandle& impl) {
  Signature s = parseSignature(impl.member.descriptor.c_str());
  if (hasReceiver(impl.kind)) s.parameters.insert(s.parameters.begin(), objectType(impl.member.cls));
  if (impl.kind == RefNewInvokeSpecial) s.result = objectType(impl.member.cls);
  return s;
}

void invokeImplementation(Code* code, const CallerPool::MethodHandle& impl) {
  const CallerPool::Member& m = impl.member;
  bool viaInterface = m.tag == ConstInterfaceMethodref;
  switch (impl.kind) {
    case RefInvokeStatic: code->invoke(OpInvokestatic, m.cls, m.name, m.descriptor, viaInterface); break;
    case RefInvokeVirtual: code->invoke(OpInvokevirtual, m.cls, m.name, m.descriptor); break;
    case RefInvokeInterface: code->invoke(OpInvokeinterface, m.cls, m.name, m.descriptor); break;
    default: code->invoke(OpInvokespecial, m.cls, m.name, m.descriptor, viaInterface); break;
  }
}

// The interface method with the descriptor `declared`: the captured values, then its arguments,
// to the implementation.
bool writeForwarder(const std::string& self, const LambdaSpec& spec, const Signature& declared, const std::string& name,
                    ClassWriter* cw, std::string* error) {
  Signature impl = implementationSignature(spec.impl);
  size_t captured = spec.site.parameters.size();
  if (captured + declared.parameters.size() != impl.parameters.size() ||
      declared.parameters.size() != spec.instantiated.parameters.size())
    return *error = "the implementation method's arguments do not match the captured values and the interface method's", false;
  int words = 1;
  for (const std::string& p : declared.parameters) words += typeWords(p);
  Code code(cw, words);
  if (spec.impl.kind == RefNewInvokeSpecial) {
    code.typeOp(OpNew, spec.impl.member.cls);
    code.op(OpDup);
  }
  bool ok = true;
  for (size_t i = 0; i < captured && ok; i++) {
    code.load(ObjectType, 0);
    code.field(OpGetfield, self, capturedField(i), spec.site.parameters[i]);
    ok = convert(&code, spec.site.parameters[i], impl.parameters[i]);
  }
  int slot = 1;
  for (size_t j = 0; j < declared.parameters.size() && ok; j++) {
    const std::string& type = declared.parameters[j];
    code.load(type, slot);
    slot += typeWords(type);
    ok = convertArgument(&code, type, spec.instantiated.parameters[j], impl.parameters[captured + j]);
  }
  if (!ok) return *error = "an argument cannot be converted to the implementation method's parameter type", false;
  invokeImplementation(&code, spec.impl);
  if (!convertResult(&code, impl.result, spec.instantiated.result, declared.result))
    return *error = "the implementation method's result cannot be converted to the interface method's", false;
  code.returnValue(declared.result);
  cw->addMethod(AccessPublic, name, signatureText(declared), code);
  return true;
}

// The constructor keeps the captured values; the target makes an instance with them, or, when
// there are none, hands out the one instance the initialiser made.
void writeInstances(const std::string& self, const LambdaSpec& spec, const CallSiteRequest& site, ClassWriter* cw) {
  const std::vector<std::string>& captured = spec.site.parameters;
  Signature constructor{captured, "V"};
  int words = 0;
  for (const std::string& p : captured) words += typeWords(p);
  Code init(cw, words + 1);
  init.load(ObjectType, 0);
  init.invoke(OpInvokespecial, "java/lang/Object", "<init>", "()V");
  int slot = 1;
  for (size_t i = 0; i < captured.size(); i++) {
    cw->addField(AccessPrivate | AccessFinal, capturedField(i), captured[i]);
    init.load(ObjectType, 0);
    init.load(captured[i], slot);
    slot += typeWords(captured[i]);
    init.field(OpPutfield, self, capturedField(i), captured[i]);
  }
  init.returnValue("V");
  cw->addMethod(AccessPrivate, "<init>", signatureText(constructor), init);
  auto construct = [&](Code* code) {
    code->typeOp(OpNew, self);
    code->op(OpDup);
    int at = 0;
    for (const std::string& p : captured) {
      code->load(p, at);
      at += typeWords(p);
    }
    code->invoke(OpInvokespecial, self, "<init>", signatureText(constructor));
  };
  Code target(cw, words);
  if (captured.empty()) {
    cw->addField(AccessPrivate | AccessStatic | AccessFinal, InstanceField, objectType(self));
    Code clinit(cw, 0);
    construct(&clinit);
    clinit.field(OpPutstatic, self, InstanceField, objectType(self));
    clinit.returnValue("V");
    cw->addMethod(AccessStatic, "<clinit>", "()V", clinit);
    target.field(OpGetstatic, self, InstanceField, objectType(self));
  } else {
    construct(&target);
  }
  target.returnValue(spec.site.result);
  cw->addMethod(AccessStatic | AccessSynthetic, site.target, site.descriptor, target);
}

bool writeLambda(const CallSiteRequest& site, const LambdaSpec& spec, ClassWriter* cw, std::string* error) {
  if (spec.impl.kind < RefInvokeVirtual) return *error = "its implementation is not a method or a constructor", false;
  for (const std::string& i : spec.interfaces) cw->addInterface(i);
  const std::string& self = cw->name();
  if (!writeForwarder(self, spec, spec.erased, site.name, cw, error)) return false;
  for (const Signature& bridge : spec.bridges)
    if (!writeForwarder(self, spec, bridge, site.name, cw, error)) return false;
  writeInstances(self, spec, site, cw);
  return true;
}

}  // namespace

bool makeLambda(const CallSiteRequest& site, ClassWriter* cw, std::string* error) {
  LambdaSpec spec;
  if (!readCommon(site, &spec, error)) return false;
  if (site.arguments->size() != 3) return *error = "it has more than three static arguments", false;
  return writeLambda(site, spec, cw, error);
}

bool makeAltLambda(const CallSiteRequest& site, ClassWriter* cw, std::string* error) {
  LambdaSpec spec;
  return readCommon(site, &spec, error) && readAlternates(site, &spec, error) && writeLambda(site, spec, cw, error);
}

}  // namespace cjvm
