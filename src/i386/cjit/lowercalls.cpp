// The lowerings of calls: the invocation sequences (direct, virtual, interface, super and dynamic
// calls) with their two shortcuts, the Math intrinsics and the in-line expansion of trivial callees;
// the monitor bytecodes; and the null checks of the calls that are not made (invokeignored_quick,
// nonnull_quick). A linked invokedynamic call site is a static call of the method the host made for
// it. A Java method is always entered through the code address in its MethodBlock, "call *68(r)".
#include <cstdio>
#include <cstring>

#include "JITSupport.h"
#include "JITopcodes.h"
#include "JITresolve.h"
#include "codegen.h"
#include "lower.h"
#include "patterns.h"

enum { CompiledCodeOffset = 68 };

static_assert(offsetof(MethodBlock, compiledCode) == CompiledCodeOffset, "call *68(r)");

void j86LowerMonitor(CodeGenState* st, int32_t enter, int32_t) {
  if (enter) j86MonitorOp(st, JITSupport_monitorenter, "JITSupport_monitorenter");
  else j86MonitorOp(st, JITSupport_monitorexit, "JITSupport_monitorexit");
}

void j86MonitorOp(CodeGenState* st, void (*routine)(Handle, ThreadEnv*), const char* comment) {
  Opnd h = cgsPop(st);
  j86CallExitSetup(st, nullptr);
  j86PushThread(st, "ee");
  j86PushWord(st, &h, "handle");
  j86PushArgs(st, 0);
  j86CallSupport(st, (const void*)routine, comment);
  j86PopArgBytes(st, 8, "pop args");
}

// The call through the MethodBlock in reg, and the removal of its n argument words.
static void callMethodIn(CodeGenState* st, RegMask reg, int32_t n, const char* comment) {
  Opnd target = j86BasedOpnd(st, reg, CompiledCodeOffset);
  j86Emit(st, OpCall, &target, nullptr, comment);
  j86PopArgBytes(st, 4 * n, "pop callee's C args");
}

static uint32_t* constantPool(CompileContext* cx) { return JITClassOf(cx->classHandle)->constantPool; }

static uint32_t operandIndex(CodeGenState* st) { return JITReadU16(st->bytecode + st->curPc + 1); }

static bool indexesEntry(CompileContext* cx, uint32_t i, int tag) {
  return i != 0 && i < JITClassOf(cx->classHandle)->constantPoolCount &&
         JITConstantTag(constantPool(cx), (int)i) == tag;
}

// The unresolved word of a member reference, read once; 0 when another thread has resolved the
// entry meanwhile (its word is then a record, and *resolved receives it).
static uint32_t unresolvedWord(CompileContext* cx, uint32_t index, MethodBlock** resolved) {
  uint32_t* cp = constantPool(cx);
  bool marked = JITConstantResolved(cp, (int)index);
  uint32_t w = __atomic_load_n(&cp[index], __ATOMIC_ACQUIRE);
  *resolved = nullptr;
  if (!marked && indexesEntry(cx, w >> 16, ConstClass) && indexesEntry(cx, w & 0xffff, ConstNameAndType))
    return w;
  *resolved = (MethodBlock*)(uintptr_t)w;
  return 0;
}

struct Intrinsic {
  const char* className;
  const char* name;
  const char* signature;
  int code;
};

// Sorted by class, method name and signature.
static const Intrinsic intrinsics[] = {
    {"Math", "abs", "(D)D", 0},
    {"Math", "abs", "(F)F", 1},
    {"Math", "sqrt", "(D)D", 2},
    {"Math", "sqrt", "(F)F", 3},
};

enum { IntrinsicCount = sizeof intrinsics / sizeof intrinsics[0] };

int j86IntrinsicCompare(const char* class1, const char* name1, const char* sig1, const char* class2,
                        const char* name2, const char* sig2) {
  if (int c = strcmp(class1, class2)) return c;
  if (int c = strcmp(name1, name2)) return c;
  return strcmp(sig1, sig2);
}

bool j86IntrinsicLookup(CompileContext* cx, const char* className, const char* name, const char* signature) {
  int low = 0, high = IntrinsicCount - 1;
  while (low <= high) {
    int probe = (low + high) / 2;
    const Intrinsic& in = intrinsics[probe];
    int c = j86IntrinsicCompare(className, name, signature, in.className, in.name, in.signature);
    if (c == 0) {
      bool isDouble = in.code == 0 || in.code == 2;
      if (in.code <= 1) j86FpAbs(cx->codeGen, isDouble);
      else j86FpSqrt(cx->codeGen, isDouble);
      return true;
    }
    if (c < 0) high = probe - 1;
    else low = probe + 1;
  }
  return false;
}

enum { PackagePrefixLength = 10, IntrinsicClassMax = 40 };

// The class name after "java/lang/", dotted, or false when the class is not of that package.
static bool classInJavaLang(const char* className, char* buffer) {
  if (strncmp(className, "java/lang/", PackagePrefixLength) != 0) return false;
  const char* rest = className + PackagePrefixLength;
  size_t length = strlen(rest);
  if (length >= IntrinsicClassMax) return false;
  for (size_t i = 0; i <= length; i++) buffer[i] = rest[i] == '/' ? '.' : rest[i];
  return true;
}

bool j86TryIntrinsic(CompileContext* cx, uint32_t index) {
  uint32_t* cp = constantPool(cx);
  char buffer[IntrinsicClassMax];
  MethodBlock* mb = nullptr;
  uint32_t w = JITConstantResolved(cp, (int)index) ? 0 : unresolvedWord(cx, index, &mb);
  if (!w) {
    // Resolved: the method's own class record names it.
    if (!mb) mb = (MethodBlock*)(uintptr_t)cp[index];
    return classInJavaLang(JITClassOf(mb->classHandle)->name, buffer) &&
           j86IntrinsicLookup(cx, buffer, mb->name, mb->signature);
  }
  if (!classInJavaLang(hostClassRefName(cp, (int)(w >> 16)), buffer)) return false;
  uint32_t t = w & 0xffff;
  bool keys = JITConstantResolved(cp, (int)t);  // first: once the bit is set the word holds keys
  uint32_t nt = __atomic_load_n(&cp[t], __ATOMIC_ACQUIRE);
  const char* name;
  const char* signature;
  if (!keys && indexesEntry(cx, nt >> 16, ConstUtf8) && indexesEntry(cx, nt & 0xffff, ConstUtf8)) {
    name = (const char*)(uintptr_t)cp[nt >> 16];
    signature = (const char*)(uintptr_t)cp[nt & 0xffff];
  } else {
    name = hostKeyToText(*hostNameTable, nt >> 16, 0);
    signature = hostKeyToText(*hostNameTable, nt & 0xffff, 0);
  }
  return j86IntrinsicLookup(cx, buffer, name, signature);
}

void j86NullCheckRef(CodeGenState* st, Opnd* e, bool intoAnother) {
  if (e->kind != OpndReg) j86Evaluate(st, e);
  RegMask r = e->base;
  RegPin pin(st, r);
  Opnd body = j86BasedOpnd(st, r, 0);
  Opnd d = intoAnother ? j86RegOpnd(j86GetRegFor(st, RegAny, RegEax, e)) : *e;
  j86Emit(st, OpMovl, &body, &d, "dummy reference");
}

// Pops the callee's arguments and takes eax for its result.
static Opnd popArgsForResult(CodeGenState* st, MethodBlock* mb) {
  cgsDrop(st, mb->argWords);
  j86Unpin(st, RegEax);
  return j86RegOpnd(j86GetReg(st, RegEax, RegEax));
}

// The field a getter or setter of the callee's class names, when it resolves and is an instance
// field (wantStatic false) or a static one.
static FieldBlock* calleeField(CodeGenState* st, MethodBlock* mb, int32_t index, bool wantStatic) {
  void* entry;
  if (!JITResolvedEntryOf(&entry, st->context, mb->classHandle, index)) return nullptr;
  FieldBlock* fb = (FieldBlock*)entry;
  return ((fb->access & AccStatic) != 0) == wantStatic ? fb : nullptr;
}

// n + target(this, n - 1), or 0 when n is 0, around a real call of the target.
static bool expandRecursiveSum(CodeGenState* st, MethodBlock* mb, int32_t index, Opnd* e) {
  CompileContext* cx = st->context;
  void* entry;
  if ((mb->access & AccStatic) || !JITResolvedEntryOf(&entry, cx, mb->classHandle, index)) return false;
  MethodBlock* target = (MethodBlock*)entry;
  if ((target->access & AccStatic) || JITUsesSuperRule(mb->classHandle, target) || target->argWords != 2)
    return false;
  j86NullCheckRef(st, e, true);  // a call on null raises NullPointerException even when n is 0
  Opnd* f = e + 1;
  j86Evaluate(st, e);
  j86PinForInstruction(st, e->base);
  j86Evaluate(st, f);
  j86PinForInstruction(st, f->base);
  Opnd self = *e, count = *f, one = j86ConstOpnd(st, 1), eax = j86RegOpnd(RegEax);
  j86Emit(st, OpPushl, &count, nullptr, nullptr);
  j86Emit(st, OpSubl, &one, &count, nullptr);
  j86PushArgs(st, 2);
  cgsRestore(st, 2);  // this and n stay in their registers until the expansion is complete
  Opnd notZero = j86TagOpnd(j86NewTag(st)), done = j86TagOpnd(j86NewTag(st));
  j86Emit(st, OpAddl, &one, &count, nullptr);  // n again, and ZF when it is 0
  j86Emit(st, OpJne, &notZero, nullptr, nullptr);
  if (count.base != RegEax) j86Emit(st, OpMovl, &count, &eax, nullptr);
  j86PopArgBytes(st, 12, nullptr);
  j86Emit(st, OpJmp, &done, nullptr, nullptr);
  j86Emit(st, OpTag, &notZero, nullptr, nullptr);
  Opnd method = j86ConstOpnd(st, (int32_t)(uintptr_t)target);
  j86Emit(st, OpMovl, &method, &self, "mb");
  callMethodIn(st, self.base, 2, nullptr);
  j86Unpin(st, self.base | count.base);
  j86PinForInstruction(st, RegEax);
  Opnd g = j86RegOpnd(j86GetReg(st, RegAny, 0));
  j86Emit(st, OpPopl, &g, nullptr, nullptr);
  j86Emit(st, OpAddl, &g, &eax, nullptr);
  j86Emit(st, OpTag, &done, nullptr, nullptr);
  j86Unpin(st, RegEax);
  return true;
}

bool j86InlineTrivial(CodeGenState* st, MethodBlock* mb) {
  CompileContext* cx = st->context;
  if (mb->access & (AccSynchronized | AccNative | AccAbstract)) return false;
  // Only a callee no subclass can replace is the one a virtual call reaches.
  bool exact = (mb->access & AccFinal) || (JITClassOf(mb->classHandle)->access & ClassFinal) || mb == cx->method;
  if (!exact) return false;
  bool isStatic = (mb->access & AccStatic) != 0;
  // The receiver, or the first argument; a static callee without arguments has none.
  Opnd* e = mb->argWords ? cgsTop(st, mb->argWords - 1) : nullptr;
  int32_t a, b;
  int kind = JITClassifyTrivialMethod(mb, &a, &b);
  bool needsFirst = kind != TrivialConstant && kind != TrivialEmpty && kind != TrivialStaticGetter;
  if (!e && (needsFirst || !isStatic)) return false;
  switch (kind) {
    case TrivialConstant: {
      if (!isStatic) j86NullCheckRef(st, e, false);
      Opnd eax = popArgsForResult(st, mb), value = j86ConstOpnd(st, a);
      j86Emit(st, OpMovl, &value, &eax, nullptr);
      return true;
    }
    case TrivialEmpty:
      if (!isStatic) j86NullCheckRef(st, e, false);
      cgsDrop(st, mb->argWords);
      return true;
    case TrivialSelf: {
      if (!isStatic) j86NullCheckRef(st, e, true);
      Opnd value = *e;
      Opnd eax = popArgsForResult(st, mb);
      if (!(value.kind == OpndReg && value.base == RegEax)) j86Emit(st, OpMovl, &value, &eax, nullptr);
      return true;
    }
    case TrivialGetter:
    case TrivialQuickGetter: {
      int32_t disp;
      if (JITClassifyTrivialMethod(mb, &a, &b) == TrivialGetter) {
        FieldBlock* fb = calleeField(st, mb, a, false);
        if (!fb) return false;
        disp = (int32_t)fb->offsetOrValue;
      } else {
        disp = 4 * a;  // the quick form holds the field's word slot
      }
      j86Evaluate(st, e);
      RegMask r = e->base;
      Opnd handle = *e;
      cgsDrop(st, mb->argWords);
      j86PinForInstruction(st, r);
      Opnd eax = j86RegOpnd(r == RegEax ? r : j86GetReg(st, RegEax, RegEax));
      Opnd body = j86BasedOpnd(st, handle.base, 0);
      j86Emit(st, OpMovl, &body, &eax, nullptr);
      Opnd field = j86BasedOpnd(st, RegEax, disp);
      j86Emit(st, OpMovl, &field, &eax, nullptr);
      j86Unpin(st, r);
      return true;
    }
    case TrivialSetter:
    case TrivialConstantSetter: {
      bool fromArgument = JITClassifyTrivialMethod(mb, &a, &b) == TrivialSetter;
      FieldBlock* fb = calleeField(st, mb, a, false);
      if (!fb || mb->argWords != (fromArgument ? 2 : 1)) return false;
      j86Evaluate(st, e);
      j86PinForInstruction(st, e->base);
      Opnd value = fromArgument ? e[1] : j86ConstOpnd(st, b);
      if (fromArgument && value.kind != OpndConst) {
        j86Evaluate(st, &e[1]);
        value = e[1];
        j86PinForInstruction(st, value.base);
      }
      Opnd body = j86BasedOpnd(st, e->base, 0);
      j86Emit(st, OpMovl, &body, e, nullptr);
      Opnd field = j86BasedOpnd(st, e->base, (int32_t)fb->offsetOrValue);
      j86Emit(st, OpMovl, &value, &field, nullptr);
      if (fb->access & AccVolatile) j86VolatileStoreFence(st);
      cgsDrop(st, mb->argWords);
      return true;
    }
    case TrivialStaticGetter: {
      FieldBlock* fb = calleeField(st, mb, a, true);
      if (!fb) return false;
      if (!isStatic) j86NullCheckRef(st, e, false);  // the call on null raises NullPointerException
      Opnd eax = popArgsForResult(st, mb);
      Opnd value = j86AbsoluteOpnd(st, (int32_t)(uintptr_t)&fb->offsetOrValue);
      j86Emit(st, OpMovl, &value, &eax, nullptr);
      return true;
    }
    case TrivialRecursiveSum:
      if (!expandRecursiveSum(st, mb, a, e)) return false;
      cgsDrop(st, mb->argWords);
      return true;
    default: return false;
  }
}

static bool isStaticOpcode(uint8_t op) { return op == BcInvokestatic || op == BcInvokestaticQuick; }

// The receiver of the method, while its local 0 still holds it.
static bool isThis(const CodeGenState* st, const Opnd* e) {
  return st->receiverFixed && isEbpSlot(e, localSlot(st, 0));
}

// A direct call reads nothing through its receiver, n words below the top: a load through it
// raises NullPointerException for a null one, as the call must. Not needed for "this", nor for
// the receiver of an instance initializer, which only the object of a "new" or the initializer's
// own receiver can be.
static bool needsReceiverCheck(CodeGenState* st, int32_t n, const char* methodName) {
  return !isThis(st, cgsTop(st, n - 1)) && strcmp(methodName, "<init>") != 0;
}

static void checkReceiver(CodeGenState* st, int32_t n, const char* methodName) {
  if (needsReceiverCheck(st, n, methodName)) j86NullCheckRef(st, cgsTop(st, n - 1), true);
}

// The call of an instance method chosen at compile time, without dispatch.
static void callKnownInstanceMethod(CodeGenState* st, MethodBlock* mb) {
  checkReceiver(st, mb->argWords, mb->name);
  j86PushArgs(st, mb->argWords);
  Opnd method = j86ConstOpnd(st, (int32_t)(uintptr_t)mb), ecx = j86RegOpnd(RegEcx);
  j86Emit(st, OpMovl, &method, &ecx, "mb");
  callMethodIn(st, RegEcx, mb->argWords, nullptr);
  j86PushResult(mb->signature, st);
}

// The call of a method known now (mb), or found at run time by a patch block of patchKind on the
// "mb" move (mb null): n argument words, and for a static callee its class where a receiver would be.
static void callDirect(CodeGenState* st, MethodBlock* mb, uint8_t patchKind, uint32_t index, int32_t n, bool isStatic,
                       const char* signature) {
  j86PushArgs(st, n);
  if (!mb) j86NewPatchBlock(st, patchKind, index);
  Opnd method = j86ConstOpnd(st, mb ? (int32_t)(uintptr_t)mb : 0), ecx = j86RegOpnd(RegEcx);
  j86Emit(st, OpMovl, &method, &ecx, "mb");
  if (isStatic) {
    // For a target found at run time the class is word 0 of the MethodBlock the patched move
    // leaves in ecx.
    Opnd cls = mb ? j86ConstOpnd(st, (int32_t)(uintptr_t)mb->classHandle) : j86BasedOpnd(st, RegEcx, 0);
    j86Emit(st, OpPushl, &cls, nullptr, "cb");
    n++;
  }
  callMethodIn(st, RegEcx, n, nullptr);
  j86PushResult(signature, st);
}

// A private method, which newer class files call with invokevirtual and invokeinterface within a
// nest, has no method-table slot: it is called without dispatch.
static void privateCall(CodeGenState* st, MethodBlock* mb) {
  if (j86InlineTrivial(st, mb)) {
    j86PushResult(mb->signature, st);
    return;
  }
  callKnownInstanceMethod(st, mb);
}

void j86DirectCall(CodeGenState* st, int32_t, int32_t) {
  CompileContext* cx = st->context;
  uint8_t op = st->bytecode[st->curPc];
  uint32_t index = operandIndex(st);
  bool isStatic = isStaticOpcode(op);
  if (j86TryIntrinsic(cx, index)) return;
  void* entry;
  bool resolved = JITResolvedEntry(&entry, cx, (int)index) != 0;
  MethodBlock* mb = (MethodBlock*)entry;
  const char* signature;
  const char* name;
  int32_t n;
  if (!resolved) {
    JIT_ASSERT(op == BcInvokestatic || op == BcInvokespecial);  // quick forms are resolved
    signature = JITRefSignature(cx, (int)index);
    name = JITRefName(cx, (int)index);
    n = JITArgWords(cx, signature) + (isStatic ? 0 : 1);
  } else {
    n = mb->argWords;
    signature = mb->signature;
    name = mb->name;
    if (isStatic && !(mb->access & AccStatic)) JITCompileFailed(cx, "Method used to be static\n");
    if (!isStatic && (mb->access & AccStatic)) JITCompileFailed(cx, "Method didn't used to be static\n");
    // A call of a superclass's method runs the one the superclass's method table holds.
    if (!isStatic && JITUsesSuperRule(cx->classHandle, mb))
      mb = JITClassOf(JITClassOf(cx->classHandle)->superclass)->methodTable->slot[mb->tableIndex];
    if (j86InlineTrivial(st, mb)) {
      j86PushResult(signature, st);
      return;
    }
  }
  if (!isStatic && needsReceiverCheck(st, n, name)) {
    if (!resolved) j86ResolveFirst(st, PatchSpecialMethodBlock, index);  // a linkage error comes first
    j86NullCheckRef(st, cgsTop(st, n - 1), true);
  }
  callDirect(st, resolved ? mb : nullptr, isStatic ? PatchStaticMethodBlock : PatchSpecialMethodBlock, index, n,
             isStatic, signature);
}

void j86DynamicCall(CodeGenState* st, int32_t, int32_t) {
  CompileContext* cx = st->context;
  uint32_t index = operandIndex(st);
  void* entry;
  bool linked = JITResolvedEntry(&entry, cx, (int)index) != 0;
  MethodBlock* mb = (MethodBlock*)entry;
  const char* signature = linked ? mb->signature : JITCallSiteSignature(cx, (int)index);
  if (linked && j86InlineTrivial(st, mb)) {
    j86PushResult(signature, st);
    return;
  }
  callDirect(st, mb, PatchCallSiteMethodBlock, index, JITArgWords(cx, signature), true, signature);
}

// Dispatch through the receiver's method table: mb is null for a target resolved at run time,
// whose slot displacement the patch block supplies.
static void virtualSequence(CodeGenState* st, MethodBlock* mb, uint32_t index, int32_t n, const char* signature,
                            bool rootClass) {
  if (!mb) j86ResolveFirst(st, PatchVirtualMethodTableOffset, index);  // before the receiver's table is read
  Opnd* e = cgsTop(st, n - 1);
  j86Evaluate(st, e);
  RegMask r = e->base;
  j86PinForInstruction(st, r);
  if (mb && !rootClass && j86InlineTrivial(st, mb)) {
    j86Unpin(st, r);
    j86PushResult(signature, st);
    return;
  }
  j86PushArgs(st, n);
  RegMask t = j86GetReg(st, RegAny, 0);
  j86PinForInstruction(st, t);
  Opnd table = j86RegOpnd(t), tableWord = j86BasedOpnd(st, r, 4);
  j86Emit(st, OpMovl, &tableWord, &table, "2nd wd of pair");
  if (rootClass) {
    // An array's second word holds its length and element type, not a method table: arrays use
    // the root class's table.
    Opnd u = j86RegOpnd(j86GetReg(st, RegAny, 0)), mask = j86ConstOpnd(st, ArrayTypeMask);
    Opnd notArray = j86TagOpnd(j86NewTag(st));
    Opnd rootTable = j86ConstOpnd(st, (int32_t)(uintptr_t)JITClassOf(*hostRootClass)->methodTable);
    j86Emit(st, OpMovl, &table, &u, "len wd?");
    j86Emit(st, OpAndl, &mask, &u, nullptr);
    j86Emit(st, OpJe, &notArray, nullptr, "if not arr");
    j86Emit(st, OpMovl, &rootTable, &table, "jlO's mthd tbl");
    j86Emit(st, OpTag, &notArray, nullptr, "mthd tbl ok");
  }
  if (!mb) j86NewPatchBlock(st, PatchVirtualMethodTableOffset, index);
  int32_t displacement = mb ? 4 * (int32_t)mb->tableIndex + 4 : 0;
  Opnd slot = j86BasedOpnd(st, t, displacement);
  j86Emit(st, OpMovl, &slot, &table, "mb (pant, pant)");
  callMethodIn(st, t, n, nullptr);
  j86PushResult(signature, st);
}

// Whether an unresolved Methodref's method dispatches through the root class's table: its class
// entry names the root class, or an array class (javac names the array type for clone() on an
// array), whose methods are all the root class's.
static bool namesRootClass(CompileContext* cx, uint32_t w) {
  uint32_t* cp = constantPool(cx);
  uint32_t c = w >> 16;
  if (JITConstantResolved(cp, (int)c)) {
    Handle cls = (Handle)(uintptr_t)cp[c];
    return cls == *hostRootClass || JITClassOf(cls)->name[0] == '[';
  }
  const char* name = hostClassRefName(cp, (int)c);
  return name[0] == '[' || strcmp(name, "java/lang/Object") == 0;
}

static bool isInterfaceClass(Handle cls) { return (JITClassOf(cls)->access & ClassInterface) != 0; }

void j86VirtualCall(CodeGenState* st, int32_t, int32_t) {
  CompileContext* cx = st->context;
  uint32_t index = operandIndex(st);
  void* entry;
  if (!JITResolvedEntry(&entry, cx, (int)index)) {
    MethodBlock* meanwhile;
    uint32_t w = unresolvedWord(cx, index, &meanwhile);
    if (w) {
      const char* signature = JITRefSignature(cx, (int)index);
      virtualSequence(st, nullptr, index, JITArgWords(cx, signature) + 1, signature, namesRootClass(cx, w));
      return;
    }
    entry = meanwhile;
  }
  MethodBlock* mb = (MethodBlock*)entry;
  if (mb->access & AccStatic) JITCompileFailed(cx, "Method didn't used to be static\n");
  if (mb->access & AccPrivate) {
    privateCall(st, mb);
    return;
  }
  // An interface's method reached through a class (a default method, or one an abstract class
  // leaves to its subclasses) resolves to that class's copy of the record, which carries the
  // class's method-table slot: it is dispatched like any other virtual method.
  virtualSequence(st, mb, index, mb->argWords, mb->signature, mb->classHandle == *hostRootClass);
}

static void interfaceSequence(CodeGenState* st, MethodBlock* imb, int32_t n) {
  CompileContext* cx = st->context;
  int32_t position = st->cgsDepth - n;
  Opnd* e = &st->cgs[position];
  j86Evaluate(st, e);
  RegMask r = e->base;
  j86PinForInstruction(st, r);
  Opnd handle = *e;
  Opnd notNull = j86TagOpnd(j86NewTag(st));
  j86Emit(st, OpAndl, &handle, &handle, nullptr);
  j86Emit(st, OpJne, &notNull, nullptr, "if hdl not null");
  j86ThrowInternal(cx, InternalNullPointer, nullptr);
  j86Emit(st, OpTag, &notNull, nullptr, "hdl not null");
  j86CallExitSetup(st, nullptr);
  Opnd method = j86ConstOpnd(st, (int32_t)(uintptr_t)imb);
  j86PushThread(st, "ee");
  j86PushWord(st, &method, "id");
  j86PushWord(st, &handle, "obj hdl");
  JIT_ASSERT(e->kind == OpndReg);
  if (r & (RegEax | RegEcx | RegEdx)) j86StoreToSlot(st, e, homeSlot(st, position).value, 0, "hdl");
  j86PushArgs(st, 0);
  j86CallSupport(st, (const void*)JITSupport_lookupMethod, "JITSupport_lookupMethod");
  j86PopArgBytes(st, 12, "pop 3 c args");
  j86Unpin(st, r);
  j86PinForInstruction(st, RegEax);  // the MethodBlock found
  j86PushArgs(st, n);
  callMethodIn(st, RegEax, n, "call interface method");
  j86PushResult(imb->signature, st);
}

void j86InterfaceCall(CodeGenState* st, int32_t, int32_t) {
  CompileContext* cx = st->context;
  uint32_t index = operandIndex(st);
  if (!resolveCarefully(cx, (int)index)) JITCompileFailed(cx, "Cannot resolve InterfaceMethodref\n");
  MethodBlock* imb = (MethodBlock*)(uintptr_t)constantPool(cx)[index];
  if (imb->access & AccPrivate) {
    privateCall(st, imb);
    return;
  }
  int32_t n = st->bytecode[st->curPc + 3];
  // A method of the root class called through an interface type is dispatched by slot.
  if (!isInterfaceClass(imb->classHandle)) {
    virtualSequence(st, imb, index, n, imb->signature, imb->classHandle == *hostRootClass);
    return;
  }
  interfaceSequence(st, imb, n);
}

void j86SuperCall(CodeGenState* st, int32_t, int32_t) {
  CompileContext* cx = st->context;
  Handle super = JITClassOf(cx->classHandle)->superclass;
  MethodBlock* mb = JITClassOf(super)->methodTable->slot[operandIndex(st)];
  if (mb->access & AccStatic) JITCompileFailed(cx, "Method didn't used to be static\n");
  callKnownInstanceMethod(st, mb);
}

// ---- calls that are not made

// The null check of a call that is not made: a load through the receiver n words below the top,
// which faults on a null handle; then the n words are dropped.
void j86DummyLoad(CodeGenState* st, int32_t n, int32_t) {
  if (n == 0) n = st->bytecode[st->curPc + 1];
  JIT_ASSERT(n >= 1 && st->cgsDepth >= n);
  Opnd* receiver = cgsTop(st, n - 1);
  j86Evaluate(st, receiver);
  Opnd body = j86BasedOpnd(st, receiver->base, 0);
  j86Emit(st, OpMovl, &body, receiver, "dummy load");
  j86PopWords(st, n);
}
