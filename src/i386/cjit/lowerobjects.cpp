// The lowerings of object creation, type tests and throw: new, newarray, multianewarray, checkcast,
// instanceof and athrow, each a call of its support routine. Every call first runs the method's
// exitSetup subroutine, so that the host frame names the method while the routine allocates,
// throws or walks the stack; then the arguments are pushed, the operand stack written to its
// homes, the routine called and its arguments removed.
#include "JITSupport.h"
#include "JITopcodes.h"
#include "JITresolve.h"
#include "codegen.h"
#include "lower.h"

static uint32_t classIndex(const CodeGenState* st) { return JITReadU16(st->bytecode + st->curPc + 1); }

// "pushl $cb" of a class resolved at compile time (cb non-null), or of a patched constant that a
// patch block of kind fills in. The block is made right here, so that no other operand takes it.
static void pushClass(CodeGenState* st, Handle cb, uint8_t kind) {
  if (!cb) j86NewPatchBlock(st, kind, classIndex(st));
  Opnd c = j86ConstOpnd(st, (int32_t)(uintptr_t)cb);
  j86PushWord(st, &c, "cb");
}


// The class of the current instruction, or null when it is resolved at run time.
static Handle resolvedClass(CodeGenState* st) {
  void* cb;
  if (JITResolvedEntry(&cb, st->context, (int)classIndex(st))) return (Handle)cb;
  uint8_t op = st->bytecode[st->curPc];
  // The interpreter writes quick forms only once it has resolved them.
  JIT_ASSERT(op != BcNewQuick && op != BcCheckcastQuick && op != BcInstanceofQuick);
  return nullptr;
}

void j86New(CodeGenState* st, int32_t, int32_t) {
  CompileContext* cx = st->context;
  j86CallExitSetup(st, nullptr);
  Handle cb = resolvedClass(st);
  if (cb) {
    // The interpreter raises these errors when the instruction runs.
    if (JITClassOf(cb)->access & (ClassInterface | ClassAbstract)) JITCompileFailed(cx, "InstantiationError\n");
    if (!hostCheckClassAccess(cx->classHandle, cb, 1)) JITCompileFailed(cx, "IllegalAccessError\n");
  }
  j86PushArgs(st, 0);
  pushClass(st, cb, PatchClassBlock);
  j86CallSupport(st, (const void*)JITSupport_new, "JITSupport_new");
  j86PopArgBytes(st, 4, "pop arg");
  j86PushEaxResult(st);
}

void j86NewArray(CodeGenState* st, int32_t, int32_t) {
  j86CallExitSetup(st, nullptr);
  Opnd count = cgsPop(st);
  j86PushWord(st, &count, "size in elts");
  Opnd type = j86ConstOpnd(st, st->bytecode[st->curPc + 1]);
  j86PushWord(st, &type, "type code");
  j86PushArgs(st, 0);
  j86CallSupport(st, (const void*)JITSupport_newarray, "JITSupport_newarray");
  j86PopArgBytes(st, 8, "pop args");
  j86PushEaxResult(st);
}

void j86MultiNewArray(CodeGenState* st, int32_t, int32_t) {
  j86CallExitSetup(st, nullptr);
  Handle cb = resolvedClass(st);
  int32_t n = st->bytecode[st->curPc + 3];
  JIT_ASSERT(n >= 1 && st->cgsDepth >= n);
  // The innermost size first, so that the sizes lie outermost first at increasing addresses.
  for (int32_t i = 0; i < n; i++) {
    Opnd size = cgsPop(st);
    j86PushWord(st, &size, "dim size");
  }
  Opnd dims = j86ConstOpnd(st, n);
  j86PushWord(st, &dims, "nbr of dims");
  j86PushThread(st, "ee");
  pushClass(st, cb, PatchClassBlockNoCheck);
  j86PushArgs(st, 0);
  j86CallSupport(st, (const void*)JITSupport_multianewarray, "JITSupport_multianewarray");
  j86PopArgBytes(st, 4 * n + 12, "pop args");
  j86PushEaxResult(st);
}

void j86LowerTypeTest(CodeGenState* st, int32_t isInstanceOf, int32_t) {
  j86CallClassSupport(st, isInstanceOf ? (const void*)JITSupport_instanceof : (const void*)JITSupport_checkcast);
}

// The quick forms differ only in being resolved, which resolvedClass asserts.
void j86CallClassSupport(CodeGenState* st, const void* routine) {
  j86CallExitSetup(st, nullptr);
  Handle cb = resolvedClass(st);
  j86PushArgs(st, 0);  // the object on top goes to its home like everything else
  j86PushThread(st, "pass ee");
  j86PushWord(st, cgsTop(st), "pass hdl");
  pushClass(st, cb, PatchClassBlockNoCheck);
  j86CallSupport(st, routine, "jit support routine");
  j86PopArgBytes(st, 12, "pop args");
  // checkcast answers the same handle, instanceof the answer.
  cgsPop(st);
  j86PushEaxResult(st);
}

void j86Athrow(CodeGenState* st, int32_t, int32_t) {
  Opnd e = cgsPop(st);
  j86CallExitSetup(st, nullptr);
  j86PushThread(st, "ee");
  j86PushWord(st, &e, "exception");
  j86PushArgs(st, 0);
  j86CallSupport(st, (const void*)JITSupport_athrow, "JITSupport_athrow");
  j86PopArgBytes(st, 8, "pop args");
  cgsDrop(st, st->cgsDepth);  // nothing after the throw runs
}
