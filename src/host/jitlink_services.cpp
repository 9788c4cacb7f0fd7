// The services the host offers the compiler through the link vector, on top of the host's own
// modules: threads and errors, the loaded-class table, constant-pool resolution with type masks
// (careful at compile time, raising at run time), class access, class lookup, the linkage checks
// of member uses, allocation, instance tests, the name table, monitors, Java stacks, running a
// method in the interpreter for compiled code, and binding natives to either linker.
#include <cstring>

#include "host.h"
#include "jitlink.h"

namespace cjvm {

Handle* hostLoadedClasses;
int32_t hostLoadedClassCount;

namespace {

// A member reference through an InterfaceMethodref is a method reference too: invokestatic and
// invokespecial of interface methods use one.
uint32_t acceptedTags(uint32_t mask) {
  return mask & (1u << ConstMethodref) ? mask | 1u << ConstInterfaceMethodref : mask;
}

// Quietly, a failure only answers "not now".
bool raiseUnless(bool ok, ThreadEnv* env, ResolveMode mode, const char* errorClass, const char* format, int index,
                 const char* className, unsigned tag = 0) {
  if (!ok && mode == ResolveRaising) signalErrorf(env, errorClass, format, index, className, tag);
  return ok;
}

// Resolves entry index of hc's pool if its tag is one the mask accepts. A field reference
// resolves whether or not the field is static: the instruction's expectation is checked apart.
bool resolveEntry(HostClass* hc, int index, ThreadEnv* env, uint32_t mask, ResolveMode mode) {
  if (!env) env = currentEnv();
  uint32_t* cp = hc->constantPool;
  bool inRange = index > 0 && index < hc->constantPoolCount;
  if (!raiseUnless(inRange, env, mode, "java/lang/InternalError", "constant pool index %d out of range in %s",
                   index, hc->name))
    return false;
  unsigned tag = constantTags(cp)[index] & ConstTagMask;
  const char* wrongTag = "constant pool entry %d of %s has tag %u";
  if (!raiseUnless(acceptedTags(mask) & (1u << tag), env, mode, "java/lang/IncompatibleClassChangeError", wrongTag,
                   index, hc->name, tag))
    return false;
  if (constantResolved(cp, index)) return true;
  switch (tag) {
    case ConstInteger:
    case ConstFloat:
    case ConstLong:
    case ConstDouble:
      return true;   // the value is the entry
    case ConstClass:
      return resolveClassEntry(env, hc, index, mode) != nullptr;
    case ConstString:
      return resolveStringEntry(env, hc, index, mode) != nullptr;
    case ConstFieldref:
      return resolveFieldEntry(env, hc, index, mode) != nullptr;
    case ConstMethodref:
    case ConstInterfaceMethodref:
      return resolveMethodEntry(env, hc, index, mode) != nullptr;
    case ConstNameAndType:
      return resolveNameAndTypeEntry(env, hc, index, mode);
    case ConstInvokeDynamic:   // linking a call site runs its bootstrap method: never carefully
      return mode == ResolveRaising && resolveCallSite(env, hc, index) != nullptr;
    default:
      return raiseUnless(false, env, mode, "java/lang/IncompatibleClassChangeError", wrongTag, index, hc->name, tag);
  }
}

}  // namespace

ThreadEnv* hostCurrentEnv() { return currentEnv(); }

void hostSignalError(ThreadEnv* env, const char* className, const char* message) {
  signalError(env ? env : currentEnv(), className, message);
}

// The class-table lock is the loader's own, so the array stays put while the compiler walks it.
void hostLockClassTable() {
  lockClassTable();
  uint32_t count;
  hostLoadedClasses = loadedClassArray(&count);
  hostLoadedClassCount = int32_t(count);
}

void hostUnlockClassTable() { unlockClassTable(); }

// Resolved class entries hold a handle, unresolved ones the index of their name: an index is
// below 65536 and no handle is, which tells the two apart without looking at the tag.
const char* hostClassRefName(uint32_t* constantPool, int index) {
  uint32_t w = __atomic_load_n(&constantPool[index], __ATOMIC_ACQUIRE);
  if (w > 0xffff) return classOf(reinterpret_cast<Handle>(w))->name;
  return reinterpret_cast<const char*>(constantPool[w]);
}

// Run-time resolution for compiled code: a static field or method is used once its declaring
// class is initialised, as getstatic, putstatic and invokestatic require. The class of a new is
// initialised by hostNewObject, since a class entry alone does not say what it is for.
int hostResolveConstantAs(uint32_t* constantPool, int index, ThreadEnv* env, uint32_t mask) {
  if (!env) env = currentEnv();
  HostClass* hc = classOfPool(constantPool);
  if (!hc) {
    signalError(env, "java/lang/InternalError", "constant pool of no loaded class");
    return 0;
  }
  if (!resolveEntry(hc, index, env, mask, ResolveRaising)) return 0;
  unsigned tag = constantTags(constantPool)[index] & ConstTagMask;
  if (tag != ConstFieldref && tag != ConstMethodref && tag != ConstInterfaceMethodref) return 1;
  // Field and method records share their first 24 bytes, access flags included.
  FieldBlock* member = reinterpret_cast<FieldBlock*>(constantPool[index]);
  if (!(member->access & AccStatic)) return 1;
  HostClass* owner = classOf(member->classHandle);
  return classReady(owner) || initializeClass(env, owner);
}

// The compiler's careful resolution: an entry that cannot be resolved now without making an
// exception or running Java code answers 0 with nothing pending (see ResolveMode).
int hostResolveConstant(Handle cls, int index, ThreadEnv* env, uint32_t mask) {
  return resolveEntry(classOf(cls), index, env, mask, ResolveCarefully);
}

int hostCheckClassAccess(Handle from, Handle to, int classic) {
  (void)classic;
  return classAccessible(classOf(from), classOf(to));
}

// Found in the loader's name space, which also holds classes it was asked for: only those it
// defined are its own.
Handle hostFindLoadedClass(void* loader, const char* name) {
  Handle cls = lookupLoadedClassIn(loader, name);
  return cls && classOf(cls)->classLoader == loader ? cls : nullptr;
}

int hostCheckMemberUse(ThreadEnv* env, MethodBlock* caller, void* member, int use, int raise) {
  if (!env) env = currentEnv();
  if (use >= UseGetStatic && use <= UsePutField)
    return checkFieldUse(env, caller, static_cast<FieldBlock*>(member), use, raise != 0);
  return checkMethodUse(env, static_cast<MethodBlock*>(member), use, raise != 0);
}

// The compiler asks for the classes of the exceptions it raises itself: boot classes.
Handle hostFindClass(ThreadEnv* env, const char* name, int resolve) {
  (void)resolve;   // findClass links what it loads
  return findClass(env ? env : currentEnv(), name, nullptr);
}

// The class is initialised first, as new requires; when that fails the answer is null with its
// exception pending. When the heap is exhausted nothing is pending: the caller raises its own
// OutOfMemoryError.
Handle hostNewObject(Handle cls, int zero) {
  (void)zero;
  ThreadEnv* env = currentEnv();
  rearmStackZone(hostThread(env));
  HostClass* hc = classOf(cls);
  if (!classReady(hc) && !initializeClass(env, hc)) return nullptr;
  return allocObject(nullptr, hc);
}

// A reference array made here gets its element class stored by the caller; until then it
// claims Object as its element class.
Handle hostNewArray(int typeCode, int length) {
  ThreadEnv* env = currentEnv();
  rearmStackZone(hostThread(env));
  Handle h = allocArray(nullptr, unsigned(typeCode), length, typeCode == ArrayOfRefs ? vm.classObject : nullptr);
  if (!h) clearException(env);
  return h;
}

Handle hostNewMultiArray(int dimensions, Handle arrayClass, int32_t* sizes) {
  ThreadEnv* env = currentEnv();
  Handle h = allocMultiArray(nullptr, arrayClass, dimensions, sizes);
  if (!h) clearException(env);
  return h;
}

// Null is an instance of every reference type as far as checkcast is concerned.
int hostIsInstanceOf(Handle object, Handle cls, ThreadEnv* env) {
  (void)env;
  return !object || isInstanceOf(object, classOf(cls));
}

const char* hostKeyToText(void* table, unsigned key, int zero) {
  (void)table;
  (void)zero;
  return key <= 0xffff ? keyToText(uint16_t(key)) : nullptr;
}

// The host's name table is a single global; the variable only has to be non-null.
void* hostNameTable = &hostNameTable;

JavaStackChunk* hostGrowJavaStack(ThreadEnv* env, JavaStackChunk* chunk) { return growJavaStack(env, chunk); }

void hostMonitorEnter(uint32_t key) { monitorEnter(currentEnv(), key); }

// An exit by a thread that does not own the monitor raises IllegalMonitorStateException, as
// monitorexit does; compiled code looks at the pending exception afterwards.
void hostMonitorExit(uint32_t key) {
  ThreadEnv* env = currentEnv();
  if (!monitorExit(env, key)) signalError(env, "java/lang/IllegalMonitorStateException", nullptr);
}

// Compiled code hands over the first argument word (receiver, or the class word of a static
// method) and the address of the words after it. The method runs in the interpreter in a host
// frame of its own; a two-word result is returned as its high word with the low word first in
// the result area, a one-word result as itself (and in the result area too).
int hostExecuteMethod(ThreadEnv* env, Handle receiverOrClass, int, int, MethodBlock* mb, int isStatic,
                      uint32_t* args, void* result, int) {
  int words = mb->argWords;
  JavaFrame* hf = pushHostFrame(env, words + 2);
  if (!hf) return 0;
  uint32_t* top = hf->ostack;
  if (!isStatic) *top++ = uint32_t(uintptr_t(receiverOrClass));
  int rest = isStatic ? words : words - 1;
  memcpy(top, args, 4 * rest);
  Handle self = isStatic ? mb->classHandle : receiverOrClass;
  HostInvokerFn run = (mb->access & AccSynchronized) ? invokeInterpretedSync : invokeInterpreted;
  int ok = run(self, mb, words, env);
  uint32_t value[2] = {0, 0};
  int resultWords = hostMethod(mb)->returnWords;
  if (ok) memcpy(value, hf->ostack, 4 * resultWords);
  popHostFrame(env, hf);
  if (result) memcpy(result, value, sizeof value);
  return int(resultWords == 2 ? value[1] : value[0]);
}

// Either linker binds any native the host knows; each answers for the natives of its own kind.
int hostBindNative1(MethodBlock* mb) {
  if (!mb->code && !bindNative(mb)) return 0;
  return mb->invoker == reinterpret_cast<void*>(invokeNative1) ||
         mb->invoker == reinterpret_cast<void*>(invokeNative1Sync);
}

int hostBindNative2(MethodBlock* mb) {
  if (!mb->code && !bindNative(mb)) return 0;
  return mb->invoker == reinterpret_cast<void*>(invokeNative2) ||
         mb->invoker == reinterpret_cast<void*>(invokeNative2Sync);
}

}  // namespace cjvm
