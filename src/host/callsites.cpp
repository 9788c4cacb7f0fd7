// Linking invokedynamic call sites: the bootstrap methods the host knows, each with the maker of
// the class it synthesises for a site; the class is defined for the caller's loader with the
// caller's access, initialised, and its target method installed in the site's pool entry, where
// the interpreter and compiled code find it as the method of a plain static call. A site is linked
// on its first execution; two threads that link one site at once each make a class, and the first
// to finish installs its target.
#include <mutex>

#include "callsites.h"
#include "host.h"

namespace cjvm {

// ---- the caller's constants

CallerPool::Member CallerPool::member(uint16_t index) const {
  const CfConstant& ref = cf->cp[index];
  const CfConstant& nat = cf->cp[ref.b];
  return {ref.tag, text(ref.a), utf8(nat.a), utf8(nat.b)};
}

CallerPool::MethodHandle CallerPool::methodHandle(uint16_t index) const {
  const CfConstant& h = cf->cp[index];
  return {uint8_t(h.a), member(h.b)};
}

bool CallerPool::integer(uint16_t index, int32_t* value) const {
  if (tag(index) != ConstInteger) return false;
  *value = int32_t(cf->cp[index].bits);
  return true;
}

namespace {

// A bootstrap method the host links itself, by its class, name and descriptor.
struct KnownBootstrap {
  const char* cls;
  const char* name;
  const char* descriptor;
  const char* classSuffix;   // the synthesised class is named caller + suffix + a number
  const char* target;        // its static method that the site calls
  CallSiteMaker make;
};

#define LOOKUP_NAME_TYPE "Ljava/lang/invoke/MethodHandles$Lookup;Ljava/lang/String;Ljava/lang/invoke/MethodType;"
const KnownBootstrap knownBootstraps[] = {
    {"java/lang/invoke/StringConcatFactory", "makeConcatWithConstants",
     "(" LOOKUP_NAME_TYPE "Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/invoke/CallSite;", "$$Concat$", "concat",
     makeConcatenationWithConstants},
    {"java/lang/invoke/StringConcatFactory", "makeConcat", "(" LOOKUP_NAME_TYPE ")Ljava/lang/invoke/CallSite;",
     "$$Concat$", "concat", makeConcatenation},
    {"java/lang/invoke/LambdaMetafactory", "metafactory",
     "(" LOOKUP_NAME_TYPE
     "Ljava/lang/invoke/MethodType;Ljava/lang/invoke/MethodHandle;Ljava/lang/invoke/MethodType;)"
     "Ljava/lang/invoke/CallSite;",
     "$$Lambda$", "get$Lambda", makeLambda},
    {"java/lang/invoke/LambdaMetafactory", "altMetafactory",
     "(" LOOKUP_NAME_TYPE "[Ljava/lang/Object;)Ljava/lang/invoke/CallSite;", "$$Lambda$", "get$Lambda",
     makeAltLambda},
    {"java/lang/runtime/ObjectMethods", "bootstrap",
     "(Ljava/lang/invoke/MethodHandles$Lookup;Ljava/lang/String;Ljava/lang/invoke/TypeDescriptor;Ljava/lang/Class;"
     "Ljava/lang/String;[Ljava/lang/invoke/MethodHandle;)Ljava/lang/Object;",
     "$$Record$", "invoke", makeRecordMethod},
};
#undef LOOKUP_NAME_TYPE

const KnownBootstrap* knownBootstrap(const CallerPool::MethodHandle& bsm) {
  if (bsm.kind != RefInvokeStatic) return nullptr;
  for (const KnownBootstrap& k : knownBootstraps)
    if (bsm.member.cls == k.cls && bsm.member.name == k.name && bsm.member.descriptor == k.descriptor) return &k;
  return nullptr;
}

std::string dotted(std::string name) {
  for (char& c : name)
    if (c == '/') c = '.';
  return name;
}

std::string siteText(const CallSiteRequest& site) {
  return std::string(site.name) + site.descriptor + " in " + javaClassName(site.caller);
}

// Synthesised classes are numbered per caller: defined in the caller's loader, their names never
// meet there, and a class that a new loader loads again reuses the names of the last, so that the
// name table does not grow with every loader.
std::string synthesisedName(HostClass* caller, const char* suffix) {
  uint32_t number = __atomic_add_fetch(&caller->synthesisedCount, 1, __ATOMIC_RELAXED);
  return std::string(caller->name) + suffix + std::to_string(number);
}

void bootstrapError(ThreadEnv* env, const std::string& message) {
  signalError(env, "java/lang/BootstrapMethodError", message.c_str());
}

// Defines the written class for the caller, with the caller's access; its pool entries for
// itself and for the caller are resolved at once, since a class loader object would not find the
// synthesised class by its name. Null with an exception pending.
HostClass* defineSynthesised(ThreadEnv* env, HostClass* caller, ClassWriter* cw) {
  uint16_t callerEntry = cw->classEntry(caller->name);
  std::vector<uint8_t> bytes = cw->bytes();
  Handle cls = defineClassBytes(env, bytes.data(), bytes.size(), cw->name().c_str(), caller->classLoader, true);
  if (!cls) return nullptr;
  HostClass* hc = classOf(cls);
  hc->lookupClass = caller->self;
  hc->ownedByLoader = true;   // it lives as long as the call sites linked to it, through their pools
  markConstantResolved(hc->constantPool, cw->thisClass(), uint32_t(uintptr_t(cls)));
  markConstantResolved(hc->constantPool, callerEntry, uint32_t(uintptr_t(caller->self)));
  return hc;
}

// Makes, defines and initialises the class that serves call site `index` of the caller; its
// target method, or null with an exception pending.
MethodBlock* linkCallSite(ThreadEnv* env, HostClass* caller, int index) {
  const ClassFile* cf = caller->file;
  const CfConstant& entry = cf->cp[index];
  const CfBootstrap& bootstrap = cf->bootstraps[entry.a];
  CallerPool pool{cf};
  const CfConstant& nat = cf->cp[entry.b];
  CallSiteRequest site{env, caller, pool, pool.utf8(nat.a), pool.utf8(nat.b), &bootstrap.arguments, nullptr};
  CallerPool::MethodHandle bsm = pool.methodHandle(bootstrap.method);
  const KnownBootstrap* known = knownBootstrap(bsm);
  if (!known) {
    bootstrapError(env, "call site " + siteText(site) + ": bootstrap method " + dotted(bsm.member.cls) + "." +
                            bsm.member.name + bsm.member.descriptor +
                            " is not one this virtual machine links (it links string concatenation, lambdas, "
                            "method references and the methods of records)");
    return nullptr;
  }
  site.target = known->target;
  ClassWriter cw(synthesisedName(caller, known->classSuffix), "java/lang/Object", 0x1030);   // final super synthetic
  std::string error;
  if (!known->make(site, &cw, &error)) {
    if (!exceptionPending(env))
      bootstrapError(env, "call site " + siteText(site) + " cannot be linked by " + dotted(known->cls) + "." +
                              known->name + ": " + error);
    return nullptr;
  }
  HostClass* hc = defineSynthesised(env, caller, &cw);
  if (!hc || !initializeClass(env, hc)) return nullptr;
  MethodBlock* target = findMethod(hc, internName(known->target), internName(site.descriptor));
  if (!target) bootstrapError(env, "call site " + siteText(site) + ": the linked class has no target method");
  return target;
}

}  // namespace

MethodBlock* resolveCallSite(ThreadEnv* env, HostClass* from, int index) {
  uint32_t* cp = from->constantPool;
  if (constantResolved(cp, index)) return reinterpret_cast<MethodBlock*>(cp[index]);
  if (!roomForHostWork(env)) return nullptr;   // writing the class takes stack: a later call links
  MethodBlock* target = linkCallSite(env, from, index);
  if (!target) return nullptr;
  static std::mutex* installLock = new std::mutex;
  std::lock_guard<std::mutex> guard(*installLock);
  if (!constantResolved(cp, index)) markConstantResolved(cp, index, uint32_t(uintptr_t(target)));
  return reinterpret_cast<MethodBlock*>(cp[index]);
}

}  // namespace cjvm
