// Verifying a class at linking: which classes are verified (not the class library's nor the
// ones the host synthesises, unless -Xverify:all), that a class's superclass and superinterfaces
// are linked before it, type checking by stack maps from version 50 on (falling back to
// inference for version 50, as java does) and inference before, the faults with java's texts,
// and what a failure leaves: the class unusable, failing the same way at every later use.
#include <cstdio>
#include <cstring>

#include "bytecodes.h"
#include "jitlink.h"
#include "verifier.h"

namespace cjvm {

namespace {

enum { FirstMajorOfStackMaps = 50, LastMajorFallingBack = 50 };

// How a fault's text takes its number.
enum FaultArgument { ArgNone, ArgNumber, ArgOpcode, ArgTwoNumbers, ArgKind };
struct FaultText {
  VerifyFault fault;
  FaultArgument argument;
  const char* modern;   // the type checker's
  const char* old;      // the inferencing verifier's
};
const FaultText faultTexts[] = {
    {FaultStackType, ArgKind, "Bad type on operand stack", "Expecting to find %s on stack"},
    {FaultStackTypeIn, ArgOpcode, "Bad type on operand stack in %s", "Expecting to find array of the right type on stack in %s"},
    {FaultLocalType, ArgNumber, "Bad local variable type", "Register %ld contains wrong type"},
    {FaultLocalPairType, ArgTwoNumbers, "Bad local variable type", "Register pair %ld/%ld contains wrong type"},
    {FaultReturnType, ArgNone, "Bad return type", "Wrong return type in function"},
    {FaultExpectsReturn, ArgNone, "Method expects a return value", "Wrong return type in function"},
    {FaultNoReturnExpected, ArgNone, "Method does not expect a return value", "Wrong return type in function"},
    {FaultUnderflow, ArgNone, "Operand stack underflow", "Unable to pop operand off an empty stack"},
    {FaultOverflow, ArgNone, "Operand stack overflow", "Stack size too large"},
    {FaultNoFrameAtTarget, ArgNumber, "Expecting a stackmap frame at branch target %ld", "Illegal target of jump or branch"},
    {FaultFrameAtTarget, ArgNumber, "Inconsistent stackmap frames at branch target %ld", "Mismatched stack types"},
    {FaultFrameFallThrough, ArgNone, "Instruction type does not match stack map", "Mismatched stack types"},
    {FaultNoFrame, ArgNone, "Expecting a stack map frame", "Illegal target of jump or branch"},
    {FaultHandlerFrame, ArgNumber, "Stack map does not match the one at exception handler %ld", "Mismatched stack types"},
    {FaultCatchType, ArgNumber, "Catch type is not a subclass of Throwable in exception handler %ld",
     "Catch type is not a subclass of Throwable"},
    {FaultWrongInit, ArgNone, "Call to wrong <init> method", "Call to wrong initialization method"},
    {FaultBadInit, ArgNone, "Bad operand type when invoking <init>", "Expecting to find unitialized object on stack"},
    {FaultNoSuperCall, ArgNone, "Constructor must call super() or this() before return",
     "Constructor must call super() or this()"},
    {FaultProtected, ArgOpcode, "Bad access to protected data in %s", "Bad access to protected data"},
    {FaultBackwardUninit, ArgNumber, "Uninitialized object exists on backward branch %ld",
     "Uninitialized object exists on backward branch"},
    {FaultInvokespecial, ArgNone, "Bad invokespecial instruction: current class isn't assignable to reference class.",
     "Illegal use of nonvirtual function call"},
    {FaultStackHeight, ArgTwoNumbers, "Inconsistent stack height %ld != %ld", "Inconsistent stack height %ld != %ld"},
    {FaultStackMismatch, ArgNone, "Mismatched stack types", "Mismatched stack types"},
    {FaultBadInstruction, ArgNumber, "Bad instruction: %02lx", "Illegal instruction found"},
    {FaultBadFrameOffset, ArgNone, "StackMapTable error: bad offset", "StackMapTable error: bad offset"},
    {FaultBadFrame, ArgNone, "Invalid stackmap specification", "Invalid stackmap specification"},
    {FaultLocalsOverflow, ArgNone, "Local variable table overflow", "Illegal local variable number"},
    {FaultArgumentType, ArgKind, "Bad type on operand stack", "Incompatible argument to function"},
    {FaultReceiverType, ArgKind, "Bad type on operand stack", "Incompatible object argument for function call"},
    {FaultFieldType, ArgKind, "Bad type on operand stack", "Bad type in putfield/putstatic"},
    {FaultRetAddress, ArgNumber, "Bad local variable type", "Register %ld contains wrong type"},
    {FaultNewOffset, ArgNone, "Expecting new instruction", "Expecting new instruction"},
    {FaultFallsOffEnd, ArgNone, "Control flow falls through code end", "Falling off the end of the code"},
    {FaultBadTarget, ArgNone, "Illegal target of jump or branch", "Illegal target of jump or branch"},
    {FaultSwitchPadding, ArgNone, "Nonzero padding byte in lookupswitch or tableswitch", "Non zero padding bytes in switch"},
};

const char* kindWord(long kind) {
  switch (kind) {
    case VInt: return "integer";
    case VFloat: return "float";
    case VLong: return "long";
    case VDouble: return "double";
    default: return "object/array";
  }
}

std::string faultText(const FaultText& t, bool modern, long number, long number2) {
  const char* format = modern ? t.modern : t.old;
  char text[256];
  switch (t.argument) {
    case ArgNone: return format;
    case ArgNumber: snprintf(text, sizeof text, format, number); break;
    case ArgTwoNumbers: snprintf(text, sizeof text, format, number, number2); break;
    case ArgOpcode: snprintf(text, sizeof text, format, opcodeNames[number & 0xff] ? opcodeNames[number & 0xff] : "?"); break;
    case ArgKind: snprintf(text, sizeof text, format, kindWord(number)); break;
  }
  return text;
}

bool needsVerification(const HostClass* hc) { return typesVerified(hc->classLoader, hc->synthesised); }

// Every method with code, by the verifier its version calls for. Version 50 falls back to
// inference for the whole class when type checking finds a fault.
bool verifyMethods(VerifyContext* ctx) {
  // the host writes its classes without stack maps
  bool modern = ctx->cf->major >= FirstMajorOfStackMaps && !ctx->cls->synthesised;
  for (int pass = modern ? 0 : 1; pass < 2; pass++) {
    ctx->modern = pass == 0;
    bool ok = true;
    for (const CfMethod& m : ctx->cf->methods) {
      if (!m.hasCode) continue;
      ok = ctx->modern ? checkMethodTypes(ctx, &m) : inferMethodTypes(ctx, &m);
      if (!ok) break;
    }
    if (ok) return true;
    bool retry = ctx->modern && ctx->cf->major <= LastMajorFallingBack && ctx->errorClass &&
                 strcmp(ctx->errorClass, "java/lang/VerifyError") == 0;
    if (!retry) return false;
    ctx->failed = false;
    ctx->errorClass = nullptr;
    ctx->message.clear();
    ctx->loaded.clear();
  }
  return false;
}

enum LinkState : uint8_t { LinkPending, LinkRunning, LinkDone, LinkFailed };

// Set once the core classes are verified (linkCoreClasses): from then on, when the class
// library is verified too, its classes are verified as they are loaded (their supertypes are
// linked only when they are), from this queue.
bool libraryVerifiedAtLoading = false;
std::vector<HostClass*> loadedUnverified;

bool linkFailed(ThreadEnv* env, HostClass* c) {
  signalError(env, c->linkErrorClass, c->linkError.c_str());
  return false;
}

// Verifies c's own methods; false with the error pending. A VerifyError or ClassFormatError is
// kept for later uses; a class that could not be loaded meanwhile may be found later.
bool verifyOwnMethods(ThreadEnv* env, HostClass* c) {
  VerifyContext ctx{env, c, c->file, true, false, nullptr, std::string(), {}, {}, {}};
  if (verifyMethods(&ctx)) {
    c->verified = true;
    return true;
  }
  if (!ctx.errorClass) return false;
  c->linkErrorClass = ctx.errorClass;
  c->linkError = ctx.message;
  return false;
}

// Verifies a class before it is linked; false with the error pending. A VerifyError stays for
// its linking to raise; a loading error leaves it to be verified when it is linked.
bool verifyEarly(ThreadEnv* env, HostClass* hc) {
  if (hc->verified || hc->linkErrorClass) return true;
  if (verifyOwnMethods(env, hc)) return true;
  if (hc->linkErrorClass) hc->linkState = LinkFailed;
  return false;
}

bool linkSupertypes(ThreadEnv* env, HostClass* c) {
  if (c->superclass && !linkForRunning(env, classOf(c->superclass))) return false;
  for (uint32_t i = 0; i < c->interfaceCount; i++)
    if (!linkForRunning(env, classOf(c->interfaces[i]))) return false;
  return true;
}

void finishLinking(ThreadEnv* env, HostClass* c, LinkState state) {
  uint32_t key = uint32_t(uintptr_t(c->self));
  monitorEnter(env, key);
  c->linkThread = nullptr;
  __atomic_store_n(&c->linkState, uint8_t(state), __ATOMIC_RELEASE);
  monitorNotify(env, key, true);
  monitorExit(env, key);
}

}  // namespace

bool typesVerified(void* loader, bool synthesised) {
  switch (vm.options.verify) {
    case VerifyNone: return false;
    case VerifyAll: return true;
    case VerifyRemote: break;
  }
  return loader != nullptr && !synthesised;
}

std::vector<bool> instructionStarts(const CfMethod* m) {
  std::vector<bool> starts(m->codeLength, false);
  for (uint32_t pc = 0; pc < m->codeLength; pc += instructionLength(m->code, pc, m->codeLength)) starts[pc] = true;
  return starts;
}

bool verifyFault(VerifyContext* ctx, const CfMethod* m, uint32_t pc, VerifyFault f, long number,
                 const std::string& reason, long number2) {
  const FaultText* t = faultTexts;
  while (t->fault != f) t++;
  std::string text = faultText(*t, ctx->modern, number, number2);
  const ClassFile* cf = ctx->cf;
  if (ctx->modern) {
    const char* op = pc < m->codeLength ? opcodeNames[m->code[pc]] : nullptr;
    ctx->message = text + "\nException Details:\n  Location:\n    " + cf->thisName + "." + m->name + m->descriptor + " @" +
                   std::to_string(pc) + ": " + (op ? op : "<invalid>");
    if (!reason.empty()) ctx->message += "\n  Reason:\n    " + reason;
  } else {
    ctx->message = std::string("(class: ") + cf->thisName + ", method: " + m->name + " signature: " + m->descriptor +
                   ") " + text;
  }
  ctx->failed = true;
  ctx->errorClass = "java/lang/VerifyError";
  return false;
}

bool handlerCatchTypes(VerifyContext* ctx, const CfMethod* m, std::vector<VType>* types) {
  VType throwable = knownTypes().throwable;
  for (const CfHandler& h : m->handlers) {
    VType t = h.catchType ? refType(verifierName(ctx, ctx->cf->cp[ctx->cf->cp[h.catchType].a].utf8)) : throwable;
    bool ok = isAssignable(ctx, t, throwable);
    if (ctx->failed) return false;
    if (!ok)
      return verifyFault(ctx, m, h.handlerPc, FaultCatchType, h.handlerPc,
                         "Type " + typeText(t) + " is not assignable to 'java/lang/Throwable'");
    types->push_back(t);
  }
  return true;
}

VState initialState(VerifyContext* ctx, const CfMethod* m) {
  VState s{std::vector<VType>(m->maxLocals, vtype(VTop)), {}, false, {}};
  size_t i = 0;
  if (!(m->access & AccStatic)) {
    s.thisUninit = strcmp(m->name, "<init>") == 0 && ctx->cf->superName;
    s.locals[i++] = s.thisUninit ? vtype(VUninitThis) : refType(ctx->cls->name);
  }
  for (const char* p = m->descriptor + 1; *p != ')';) {
    VType t = descriptorType(ctx, p);
    s.locals[i++] = t;
    if (isWide(t)) s.locals[i++] = vtype(VTop);
  }
  return s;
}

bool linkForRunning(ThreadEnv* env, HostClass* c) {
  if (__atomic_load_n(&c->linkState, __ATOMIC_ACQUIRE) == LinkDone) return true;
  if (!c->file) return true;   // primitive and array classes have no code
  uint32_t key = uint32_t(uintptr_t(c->self));
  monitorEnter(env, key);
  while (c->linkState == LinkRunning && c->linkThread != env) monitorWait(env, key, 0);
  uint8_t state = c->linkState;
  if (state == LinkPending) {
    c->linkState = LinkRunning;
    c->linkThread = env;
  }
  monitorExit(env, key);
  if (state == LinkDone) return true;
  if (state == LinkFailed) return linkFailed(env, c);
  if (state == LinkRunning) {   // asked again while its own verification loads classes
    signalError(env, "java/lang/ClassCircularityError", javaClassName(c).c_str());
    return false;
  }
  if (!linkSupertypes(env, c) || (needsVerification(c) && !c->verified && !verifyOwnMethods(env, c))) {
    finishLinking(env, c, c->linkErrorClass ? LinkFailed : LinkPending);
    return c->linkErrorClass ? linkFailed(env, c) : false;
  }
  finishLinking(env, c, LinkDone);
  return true;
}

void failLinking(HostClass* hc, const char* errorClass, const char* message) {
  hc->linkErrorClass = errorClass;
  hc->linkError = message;
  hc->linkState = LinkFailed;
}

void noteLoaded(HostClass* hc) {
  if (libraryVerifiedAtLoading && needsVerification(hc) && !hc->classLoader && !hc->synthesised)
    loadedUnverified.push_back(hc);
}

void verifyLoadedClasses(ThreadEnv* env) {
  QuietErrors quiet(env);   // the definition's own outcome stays as it is
  while (!loadedUnverified.empty()) {
    HostClass* hc = loadedUnverified.back();
    loadedUnverified.pop_back();
    verifyEarly(env, hc);   // one that cannot be verified yet is verified when it is linked
  }
}

bool linkCoreClasses(ThreadEnv* env) {
  if (vm.options.verify != VerifyAll) return true;
  lockClassTable();
  uint32_t count;
  Handle* all = loadedClassArray(&count);
  std::vector<Handle> loaded(all, all + count);
  unlockClassTable();
  libraryVerifiedAtLoading = true;
  for (Handle h : loaded) {
    HostClass* hc = classOf(h);
    if (hc->file && !verifyEarly(env, hc)) return hc->linkErrorClass ? linkFailed(env, hc) : false;
  }
  return true;
}

}  // namespace cjvm
