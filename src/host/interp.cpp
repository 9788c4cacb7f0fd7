// The bytecode interpreter: one loop per interpreted frame, dispatching through a table of label
// addresses, with the quick forms it writes into the bytecode as references get resolved, and the
// search of the method's exception table when an exception is pending.
//
// Operand-stack words: a long or double keeps its low word at the lower address. Floating-point
// arithmetic is done in SSE registers so that float and double round as Java requires.
#pragma GCC target("sse2", "fpmath=sse")
#include <cmath>
#include <cstring>

#include "bytecodes.h"
#include "host.h"

namespace cjvm {

namespace {

// Operands are put together byte by byte, high byte first, because they can start at any address
// in the bytecode. The bytes FF FD give 0xFFFD, which the cast turns into -3.
inline int16_t s16(const uint8_t* p) { return int16_t(p[0] << 8 | p[1]); }
inline uint16_t u16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
// The top byte is widened to unsigned before its shift; shifted as an int, a byte of 128 or more
// would overflow the sign bit.
inline int32_t s32(const uint8_t* p) { return int32_t(uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]); }

// Two-word values move as one 8-byte access, so that a later 8-byte load of them is forwarded
// from the store instead of stalling.
inline void copy2(uint32_t* to, const uint32_t* from) { memcpy(to, from, 8); }
// These accessors go through memcpy because operand-stack words are only known to be 4-byte
// aligned and are declared uint32_t; a cast pointer would break the aliasing rules.
inline int64_t getL(const uint32_t* p) { int64_t v; memcpy(&v, p, 8); return v; }
inline void putL(uint32_t* p, int64_t v) { memcpy(p, &v, 8); }
inline double getD(const uint32_t* p) { double v; memcpy(&v, p, 8); return v; }
inline void putD(uint32_t* p, double v) { memcpy(p, &v, 8); }
inline float getF(const uint32_t* p) { float v; memcpy(&v, p, 4); return v; }
inline void putF(uint32_t* p, float v) { memcpy(p, &v, 4); }

// Java's saturating conversion: NaN gives 0 and values out of range give the nearest end of I. The
// range is tested first because a plain C++ cast of such a value is undefined.
template <typename I, typename F>
I floatToInt(F v) {
  // For int32_t this is 2^31 and for int64_t 2^63, powers of two that float and double hold
  // exactly. The largest int itself would not do as a limit, since as a float it rounds up to
  // 2^31.
  const F limit = F(uint64_t(1) << (sizeof(I) * 8 - 1));
  if (v != v) return 0;
  // The 64-bit complement is cut to I: for int32_t, 0xFFFFFFFF7FFFFFFF becomes 0x7FFFFFFF, which
  // is 2147483647.
  if (v >= limit) return I(~(uint64_t(1) << (sizeof(I) * 8 - 1)));
  if (v <= -limit) return I(uint64_t(1) << (sizeof(I) * 8 - 1));
  return I(v);
}

// With a NaN on either side all three tests are false, so the caller's nanResult decides. 0.0 and
// -0.0 compare equal and give 0.
template <typename F>
int floatCompare(F a, F b, int nanResult) {
  if (a < b) return -1;
  if (a > b) return 1;
  if (a == b) return 0;
  return nanResult;
}

// Declared ahead because mayQuicken calls it before its definition.
bool singleThreaded();

// The quick form to write for an opcode, or 0 when the current mode writes none.
inline bool mayQuicken(bool keepsIndex) {
  // keepsIndex says that the quick form leaves the operand bytes alone, so that a single atomic
  // store of the opcode is the whole change. The other forms overwrite operands as well, and a
  // second thread could pair the old opcode with the new operands, so they need QuickAll and just
  // one live Java thread.
  if (vm.quickMode == QuickOff) return false;
  return keepsIndex || (vm.quickMode == QuickAll && singleThreaded());
}

bool singleThreaded() { return liveJavaThreads() == 1; }

// The opcode an instruction had before it was quickened. A handler shared by several opcodes
// decides what to do from this and never from the byte as it reads it again: another thread may
// have quickened the instruction since it was dispatched.
uint8_t unquickened(const uint8_t* pc) {
  // The acquire load pairs with the release store in REWRITE. Only quick forms whose original
  // handler serves two opcodes need a case here; a new one of that kind must be added, or its
  // handler may take the wrong branch.
  uint8_t op = __atomic_load_n(pc, __ATOMIC_ACQUIRE);
  switch (op) {
    case 203: return 18;
    case 204: return 19;
    case 206: case 208: case 227: return 180;
    case 207: case 209: case 228: return 181;
    case 210: case 212: return 178;
    case 211: case 213: return 179;
    case 224: return 192;
    case 225: return 193;
    default: return op;
  }
}

// The handler for an exception pending at pc, or -1. A catch type that cannot be resolved
// replaces the pending exception with the resolution error, and the search goes on with that
// from the next entry.
int findHandler(HostThread* t, MethodBlock* mb, uint32_t pc) {
  // pc is the offset of the instruction that failed. Entries are tried in table order and the
  // first match wins, so inner handlers have to come before outer ones.
  HostClass* cls = classOf(mb->classHandle);
  for (uint32_t i = 0; i < mb->exceptionCount; i++) {
    const ExceptionEntry& e = mb->exceptionTable[i];
    // The range is half open: an entry from 4 to 10 covers offsets 4 to 9.
    if (pc < e.start || pc >= e.end) continue;
    // Catch type 0 matches any exception, as a finally block needs.
    if (e.catchType == 0) return int(e.handler);
    Handle pending = t->exception;
    // The exception is taken off the thread while the catch type is resolved, since resolution can
    // raise an error of its own and must start with none pending.
    clearException(t);
    Handle catchClass = resolveClassEntry(t, cls, e.catchType);
    if (!catchClass) continue;
    // Put back before the type test: on a match execute reads the exception from the thread, and
    // on a mismatch the next entry or the caller expects to find it there.
    throwObject(t, pending);
    if (isInstanceOf(pending, classOf(catchClass))) return int(e.handler);
  }
  // The exception stays pending, so the caller of execute can search its own frame.
  return -1;
}

// The index is printed as signed, so an access at -1 is reported as -1 although the bounds test
// compares it as unsigned.
void arrayIndexError(ThreadEnv* env, int32_t index, Handle array) {
  signalErrorf(env, "java/lang/ArrayIndexOutOfBoundsException", "Index %d out of bounds for length %u", index,
               arrayLength(array));
}

void classCastError(ThreadEnv* env, Handle object, HostClass* target) {
  HostClass* from = classOf(classOfObject(object));
  std::string a = javaClassName(from), b = javaClassName(target);
  signalErrorf(env, "java/lang/ClassCastException", "class %s cannot be cast to class %s (%s)", a.c_str(), b.c_str(),
               modulesText(a, from, b, target).c_str());
}

// Interface dispatch: the receiver's method for interface method im.
MethodBlock* interfaceTarget(ThreadEnv* env, Handle receiver, MethodBlock* im) {
  if (im->access & AccPrivate) return im;   // not dispatched
  MethodTable* mt = methodTableOf(receiver);
  HostClass* ic = classOf(im->classHandle);
  // A call through an interface can resolve to a method such as toString. Its tableIndex is
  // already a slot of the receiver's method table, so the interface table is not needed.
  if (!isInterface(ic)) return mt->slot[im->tableIndex];   // a method of Object
  HostClass* rc = classOf(mt->classHandle);
  // Word 0 holds the number of interfaces and a pair of words follows for each: the interface's
  // handle and a pointer to its index array. Pair 1 thus sits in words 3 and 4. The array maps the
  // interface's own method numbers to slots of the receiver's method table: if index[2] is 7,
  // interface method 2 runs slot[7].
  const uint32_t* itable = rc->interfaceTable;
  for (uint32_t i = 0; itable && i < itable[0]; i++) {
    if (reinterpret_cast<Handle>(itable[1 + 2 * i]) != im->classHandle) continue;
    const int32_t* index = reinterpret_cast<const int32_t*>(itable[2 + 2 * i]);
    return mt->slot[index[im->tableIndex]];
  }
  // Reached when the receiver has no interface table or no pair matches. The error is left pending
  // with a null result, so callers must SAVE beforehand and go to FAIL on null.
  signalErrorf(env, "java/lang/IncompatibleClassChangeError", "Class %s does not implement the requested interface %s",
               javaClassName(rc).c_str(), javaClassName(ic).c_str());
  return nullptr;
}

// The method invokespecial runs: the resolved one, or for a call to a superclass's method, the
// one the superclass's method table selects.
MethodBlock* specialTarget(HostClass* current, MethodBlock* resolved, bool* viaSuper) {
  // The superclass path needs all of these conditions: an ordinary instance method, not a
  // constructor or a private one, declared by a class above the current one, and a current class
  // marked with ClassSuper.
  HostClass* owner = classOf(resolved->classHandle);
  *viaSuper = resolved->name[0] != '<' && !(resolved->access & (AccPrivate | AccStatic)) && owner != current &&
              !isInterface(owner) && (current->access & ClassSuper) && current->superclass &&
              isSubclassOf(current, owner);
  if (!*viaSuper) return resolved;
  // The lookup starts at the direct superclass and not at the class named in the call. If C
  // extends B extends A and C calls A's method m, which B overrides, this slot gives B's version.
  return classOf(current->superclass)->methodTable->slot[resolved->tableIndex];
}

}  // namespace

// The target pragma drops the build's stack realignment; callers may hold esp 4-byte aligned.
__attribute__((force_align_arg_pointer)) int execute(HostThread* t, JavaFrame* f, uint32_t* result) {
  // Indexed by the opcode byte. All 256 values have an entry, so DISPATCH needs no range check.
  // Opcodes that move the same words share a label, as iload, fload and aload do. The order of
  // entries is the opcode numbering, and handlers that subtract a base from *pc rely on it.
  static void* const table[256] = {
      /*   0 */ &&op_nop, &&op_aconst_null, &&op_iconst, &&op_iconst, &&op_iconst, &&op_iconst, &&op_iconst,
      &&op_iconst, &&op_iconst, &&op_lconst, &&op_lconst, &&op_fconst, &&op_fconst, &&op_fconst, &&op_dconst,
      &&op_dconst, &&op_bipush, &&op_sipush, &&op_ldc, &&op_ldc_w, &&op_ldc2_w,
      /*  21 */ &&op_iload, &&op_lload, &&op_iload, &&op_lload, &&op_iload,
      /*  26 */ &&op_iload_n, &&op_iload_n, &&op_iload_n, &&op_iload_n, &&op_lload_n, &&op_lload_n, &&op_lload_n,
      &&op_lload_n, &&op_fload_n, &&op_fload_n, &&op_fload_n, &&op_fload_n, &&op_dload_n, &&op_dload_n,
      &&op_dload_n, &&op_dload_n, &&op_aload_n, &&op_aload_n, &&op_aload_n, &&op_aload_n,
      /*  46 */ &&op_iaload, &&op_laload, &&op_iaload, &&op_laload, &&op_iaload, &&op_baload, &&op_caload,
      &&op_saload,
      /*  54 */ &&op_istore, &&op_lstore, &&op_istore, &&op_lstore, &&op_istore,
      /*  59 */ &&op_istore_n, &&op_istore_n, &&op_istore_n, &&op_istore_n, &&op_lstore_n, &&op_lstore_n,
      &&op_lstore_n, &&op_lstore_n, &&op_fstore_n, &&op_fstore_n, &&op_fstore_n, &&op_fstore_n, &&op_dstore_n,
      &&op_dstore_n, &&op_dstore_n, &&op_dstore_n, &&op_astore_n, &&op_astore_n, &&op_astore_n, &&op_astore_n,
      /*  79 */ &&op_iastore, &&op_lastore, &&op_iastore, &&op_lastore, &&op_aastore, &&op_bastore, &&op_castore,
      &&op_sastore,
      /*  87 */ &&op_pop, &&op_pop2, &&op_dup, &&op_dup_x1, &&op_dup_x2, &&op_dup2, &&op_dup2_x1, &&op_dup2_x2,
      &&op_swap,
      /*  96 */ &&op_iadd, &&op_ladd, &&op_fadd, &&op_dadd, &&op_isub, &&op_lsub, &&op_fsub, &&op_dsub, &&op_imul,
      &&op_lmul, &&op_fmul, &&op_dmul, &&op_idiv, &&op_ldiv, &&op_fdiv, &&op_ddiv, &&op_irem, &&op_lrem,
      &&op_frem, &&op_drem, &&op_ineg, &&op_lneg, &&op_fneg, &&op_dneg,
      /* 120 */ &&op_ishl, &&op_lshl, &&op_ishr, &&op_lshr, &&op_iushr, &&op_lushr, &&op_iand, &&op_land,
      &&op_ior, &&op_lor, &&op_ixor, &&op_lxor, &&op_iinc,
      /* 133 */ &&op_i2l, &&op_i2f, &&op_i2d, &&op_l2i, &&op_l2f, &&op_l2d, &&op_f2i, &&op_f2l, &&op_f2d,
      &&op_d2i, &&op_d2l, &&op_d2f, &&op_i2b, &&op_i2c, &&op_i2s,
      /* 148 */ &&op_lcmp, &&op_fcmpl, &&op_fcmpg, &&op_dcmpl, &&op_dcmpg,
      /* 153 */ &&op_ifeq, &&op_ifne, &&op_iflt, &&op_ifge, &&op_ifgt, &&op_ifle, &&op_if_icmpeq, &&op_if_icmpne,
      &&op_if_icmplt, &&op_if_icmpge, &&op_if_icmpgt, &&op_if_icmple, &&op_if_acmpeq, &&op_if_acmpne,
      /* 167 */ &&op_goto, &&op_jsr, &&op_ret, &&op_tableswitch, &&op_lookupswitch,
      /* 172 */ &&op_ireturn, &&op_lreturn, &&op_ireturn, &&op_lreturn, &&op_ireturn, &&op_return,
      /* 178 */ &&op_getstatic, &&op_putstatic, &&op_getfield, &&op_putfield, &&op_invokevirtual,
      &&op_invokespecial, &&op_invokestatic, &&op_invokeinterface, &&op_invokedynamic, &&op_new, &&op_newarray,
      &&op_anewarray, &&op_arraylength, &&op_athrow, &&op_checkcast, &&op_instanceof, &&op_monitorenter,
      &&op_monitorexit, &&op_wide, &&op_multianewarray, &&op_ifnull, &&op_ifnonnull, &&op_goto_w, &&op_jsr_w,
      /* 202 */ &&op_unused,
      /* 203 */ &&op_ldc_quick, &&op_ldc_w_quick, &&op_ldc2_w_quick, &&op_getfield_quick, &&op_putfield_quick,
      &&op_getfield2_quick, &&op_putfield2_quick, &&op_getstatic_quick, &&op_putstatic_quick,
      &&op_getstatic2_quick, &&op_putstatic2_quick, &&op_invokevirtual_quick, &&op_invokenonvirtual_quick,
      &&op_invokesuper_quick, &&op_invokestatic_quick, &&op_invokeinterface_quick, &&op_invokevirtual_quick,
      &&op_invokeignored_quick, &&op_new_quick, &&op_anewarray_quick, &&op_multianewarray_quick,
      &&op_checkcast_quick, &&op_instanceof_quick, &&op_invokevirtual_quick_w, &&op_getfield_quick_w,
      &&op_putfield_quick_w, &&op_nonnull_quick,
      /* 230 */ &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused,
      &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused,
      &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused, &&op_unused,
      &&op_unused, &&op_unused, &&op_unused};

  // These stay fixed while the frame runs. Only the pointer cp is constant: resolving a reference
  // changes the pool entry it points to, and the quick handlers read that entry without checking
  // it.
  MethodBlock* const mb = f->currentMethod;
  HostClass* const cls = classOf(mb->classHandle);
  uint32_t* const cp = cls->constantPool;
  uint8_t* const code = mb->code;
  uint32_t* const vars = f->vars;
  // The two values every instruction uses; i386 has few registers, so name them.
  register uint8_t* pc asm("esi") = code;
  // sp points at the first free word and the stack grows upwards, so the top word is sp[-1] and a
  // two-word value on top starts at sp - 2.
  register uint32_t* sp asm("edi") = f->ostack;
  // Shared by the invoke paths: the method to call and the instruction length to step over.
  MethodBlock* callee;
  // The length is 3 for most calls and 5 for invokeinterface and invokedynamic. It is set before
  // the jump to the shared code because the opcode is not looked at again there.
  int callLength;
  // Shared by the field paths: the field accessed.
  FieldBlock* field;

// Each handler jumps straight to the next one, so there is no central loop to return to, and a
// handler must end in a jump, a return or a deliberate fall into the label below it.
#define DISPATCH() goto* table[*pc]
#define NEXT(n) \
  do {          \
    pc += (n);  \
    DISPATCH(); \
  } while (0)
// Before anything that can run Java code or raise an exception: the frame's pc for stack
// traces, and its top so that frames pushed meanwhile go above the live operand stack.
#define SAVE() (f->lastpc = uintptr_t(pc), f->optop = sp)
// An exception must be pending and pc must still be at the failing instruction, because the
// handler search derives its offset from pc.
#define FAIL() goto exception
#define THROW(cls, msg)       \
  do {                        \
    SAVE();                   \
    signalError(t, cls, msg); \
    FAIL();                   \
  } while (0)
// This expands to a bare if, so it has to stand as a statement of its own; an else written after
// it would attach to it.
#define NULL_CHECK(h) \
  if (!(h)) THROW("java/lang/NullPointerException", nullptr)
// The opcode is stored last, so that a thread that sees the quick form sees its operands.
#define REWRITE(op) __atomic_store_n(pc, uint8_t(op), __ATOMIC_RELEASE)
// Declares arr in the surrounding scope, so a handler that uses it needs its own braces. The
// unsigned comparison covers both ends: index -1 becomes 4294967295, which is at least as large as
// the length. Nothing is popped before the checks pass.
#define ARRAY(ref, index, arr)                 \
  Handle arr = reinterpret_cast<Handle>(ref); \
  NULL_CHECK(arr);                             \
  if (uint32_t(index) >= arrayLength(arr)) {   \
    SAVE();                                    \
    arrayIndexError(t, index, arr);            \
    FAIL();                                    \
  }
// A one-word element of C type ctype, sign- or zero-extended to the int the operand stack holds.
#define LOAD_ELEMENT(ctype)                                                  \
  do {                                                                       \
    int32_t index = int32_t(sp[-1]);                                         \
    ARRAY(sp[-2], index, a);                                                 \
    sp[-2] = uint32_t(int32_t(static_cast<ctype*>(a->body)[index]));         \
    sp--;                                                                    \
    NEXT(1);                                                                 \
  } while (0)
// A branch offset counts from the branch opcode itself; 3 is the instruction's own length, for
// falling through. The condition is evaluated after the handler has popped its operands, so the
// stack is the same on both paths.
#define BRANCH(cond) NEXT((cond) ? s16(pc + 1) : 3)

  DISPATCH();

op_nop:
  NEXT(1);
op_aconst_null:
  *sp++ = 0;
  NEXT(1);
// Opcodes 2 to 8 push -1 to 5, so opcode 8 gives 8 - 3 = 5. The long, float and double constants
// below use the same scheme with bases 9, 11 and 14.
op_iconst:
  *sp++ = uint32_t(int32_t(*pc) - 3);
  NEXT(1);
op_lconst:
  putL(sp, *pc - 9);
  sp += 2;
  NEXT(1);
op_fconst:
  putF(sp++, float(*pc - 11));
  NEXT(1);
op_dconst:
  putD(sp, double(*pc - 14));
  sp += 2;
  NEXT(1);
op_bipush:
  *sp++ = uint32_t(int32_t(int8_t(pc[1])));
  NEXT(2);
op_sipush:
  *sp++ = uint32_t(int32_t(s16(pc + 1)));
  NEXT(3);

op_ldc:
op_ldc_w: {
  // Taken from the original opcode because it settles both the width of the index and the
  // instruction's length. Read wrongly, it would load another constant and step to the wrong
  // place.
  bool narrow = unquickened(pc) == 18;
  int index = narrow ? pc[1] : u16(pc + 1);
  int tag = constantTags(cp)[index] & ConstTagMask;
  // Resolving a constant can run Java code or raise an error, so the frame's state is stored
  // first.
  SAVE();
  // The resolvers are called here for what they leave in the pool: the value pushed below is read
  // from cp[index]. Integers and floats are already in the pool and need no call.
  if (tag == ConstString) {
    if (!resolveStringEntry(t, cls, index)) FAIL();
  } else if (tag == ConstClass) {
    if (!resolveClassEntry(t, cls, index)) FAIL();
  } else if (tag == ConstMethodType) {
    if (!resolveMethodTypeEntry(t, cls, index)) FAIL();
  } else if (tag == ConstMethodHandle) {
    if (!resolveMethodHandleEntry(t, cls, index)) FAIL();
  } else if (tag != ConstInteger && tag != ConstFloat) {
    THROW("java/lang/BootstrapMethodError", "dynamically-computed constants are not supported by this virtual machine");
  }
  // Written only after resolution succeeded, because the quick forms push the pool word without
  // looking at its tag.
  if (mayQuicken(true)) REWRITE(narrow ? 203 : 204);
  *sp++ = cp[index];
  NEXT(narrow ? 2 : 3);
}
op_ldc2_w:
  // A long or double constant needs no resolving, so this falls straight into the quick form,
  // which gives the right result whether or not the opcode was rewritten.
  if (mayQuicken(true)) REWRITE(205);
op_ldc2_w_quick: {
  copy2(sp, cp + u16(pc + 1));
  sp += 2;
  NEXT(3);
}
op_ldc_quick:
  *sp++ = cp[pc[1]];
  NEXT(2);
op_ldc_w_quick:
  *sp++ = cp[u16(pc + 1)];
  NEXT(3);

op_iload:
  *sp++ = vars[pc[1]];
  NEXT(2);
op_lload:
  copy2(sp, vars + pc[1]);
  sp += 2;
  NEXT(2);
// The local's number is part of the opcode: 26 to 29 load locals 0 to 3, so opcode 28 loads
// vars[2]. The similar handlers below differ in their base and in the number of words moved.
op_iload_n:
  *sp++ = vars[*pc - 26];
  NEXT(1);
op_fload_n:
  *sp++ = vars[*pc - 34];
  NEXT(1);
op_aload_n:
  *sp++ = vars[*pc - 42];
  NEXT(1);
op_lload_n:
  copy2(sp, vars + (*pc - 30));
  sp += 2;
  NEXT(1);
op_dload_n:
  copy2(sp, vars + (*pc - 38));
  sp += 2;
  NEXT(1);

op_iaload:
  LOAD_ELEMENT(uint32_t);
// The array reference and the index take two words and so does the element, so the result replaces
// them and sp stays where it is.
op_laload: {
  int32_t index = int32_t(sp[-1]);
  ARRAY(sp[-2], index, a);
  memcpy(sp - 2, static_cast<uint64_t*>(a->body) + index, 8);
  NEXT(1);
}
op_baload:
  LOAD_ELEMENT(int8_t);
op_caload:
  LOAD_ELEMENT(uint16_t);
op_saload:
  LOAD_ELEMENT(int16_t);

op_istore:
  vars[pc[1]] = *--sp;
  NEXT(2);
op_lstore:
  sp -= 2;
  copy2(vars + pc[1], sp);
  NEXT(2);
op_istore_n:
  vars[*pc - 59] = *--sp;
  NEXT(1);
op_fstore_n:
  vars[*pc - 67] = *--sp;
  NEXT(1);
op_astore_n:
  vars[*pc - 75] = *--sp;
  NEXT(1);
op_lstore_n:
  sp -= 2;
  copy2(vars + (*pc - 63), sp);
  NEXT(1);
op_dstore_n:
  sp -= 2;
  copy2(vars + (*pc - 71), sp);
  NEXT(1);

// The stack holds array, index and value from the bottom up. They are popped only once the store
// is done, so a failure leaves them in the saved frame.
op_iastore: {
  int32_t index = int32_t(sp[-2]);
  ARRAY(sp[-3], index, a);
  static_cast<uint32_t*>(a->body)[index] = sp[-1];
  sp -= 3;
  NEXT(1);
}
// The value takes two words here, which moves the index down to sp[-3] and the array to sp[-4].
op_lastore: {
  int32_t index = int32_t(sp[-3]);
  ARRAY(sp[-4], index, a);
  memcpy(static_cast<uint64_t*>(a->body) + index, sp - 2, 8);
  sp -= 4;
  NEXT(1);
}
op_aastore: {
  int32_t index = int32_t(sp[-2]);
  ARRAY(sp[-3], index, a);
  Handle value = reinterpret_cast<Handle>(sp[-1]);
  Handle* elements = static_cast<Handle*>(a->body);
  // A reference array keeps the handle of its element class in the word after its last element:
  // with length 4, elements 0 to 3 are data and elements[4] is the class. Null can go into any
  // reference array and skips the test.
  if (value && !isInstanceOf(value, classOf(elements[arrayLength(a)]))) {
    SAVE();
    signalError(t, "java/lang/ArrayStoreException", javaClassName(classOf(classOfObject(value))).c_str());
    FAIL();
  }
  elements[index] = value;
  sp -= 3;
  NEXT(1);
}
op_bastore: {
  int32_t index = int32_t(sp[-2]);
  ARRAY(sp[-3], index, a);
  // boolean arrays share the opcode and keep only the low bit
  static_cast<uint8_t*>(a->body)[index] = uint8_t(arrayCode(a) == ArrayOfBoolean ? sp[-1] & 1 : sp[-1]);
  sp -= 3;
  NEXT(1);
}
// Both keep the low 16 bits. Signedness matters only on loading, where caload extends with zeros
// and saload with the sign.
op_castore:
op_sastore: {
  int32_t index = int32_t(sp[-2]);
  ARRAY(sp[-3], index, a);
  static_cast<uint16_t*>(a->body)[index] = uint16_t(sp[-1]);
  sp -= 3;
  NEXT(1);
}

op_pop:
  sp--;
  NEXT(1);
op_pop2:
  sp -= 2;
  NEXT(1);
op_dup:
  sp[0] = sp[-1];
  sp++;
  NEXT(1);
// From the bottom up, b a becomes a b a.
op_dup_x1: {
  uint32_t a = sp[-1], b = sp[-2];
  sp[-2] = a;
  sp[-1] = b;
  sp[0] = a;
  sp++;
  NEXT(1);
}
// From the bottom up, c b a becomes a c b a. Working on words makes this right also when c and b
// are the two halves of one long or double.
op_dup_x2: {
  uint32_t a = sp[-1], b = sp[-2], c = sp[-3];
  sp[-3] = a;
  sp[-2] = c;
  sp[-1] = b;
  sp[0] = a;
  sp++;
  NEXT(1);
}
op_dup2:
  copy2(sp, sp - 2);
  sp += 2;
  NEXT(1);
// From the bottom up, c b a becomes b a c b a: the top pair, two single words or one wide value,
// is copied below the third word.
op_dup2_x1: {
  uint32_t a = sp[-1], b = sp[-2], c = sp[-3];
  sp[-3] = b;
  sp[-2] = a;
  sp[-1] = c;
  sp[0] = b;
  sp[1] = a;
  sp += 2;
  NEXT(1);
}
// From the bottom up, d c b a becomes b a d c b a. All four words are read before the first write,
// because the new positions overlap the old ones.
op_dup2_x2: {
  uint32_t a = sp[-1], b = sp[-2], c = sp[-3], d = sp[-4];
  sp[-4] = b;
  sp[-3] = a;
  sp[-2] = d;
  sp[-1] = c;
  sp[0] = b;
  sp[1] = a;
  sp += 2;
  NEXT(1);
}
op_swap: {
  uint32_t a = sp[-1];
  sp[-1] = sp[-2];
  sp[-2] = a;
  NEXT(1);
}

// The operands are unsigned so that overflow wraps as Java requires: 2147483647 + 1 gives
// 0x80000000, the smallest int. In signed C++ arithmetic that sum would be undefined.
#define IBIN(name, expr)           \
  op_##name : {                    \
    uint32_t b = sp[-1], a = sp[-2]; \
    sp[-2] = uint32_t(expr);       \
    sp--;                          \
    NEXT(1);                       \
  }
// The right operand is the pair on top and the left one the pair below it; the result replaces the
// left. Unsigned arithmetic makes overflow wrap here too.
#define LBIN(name, expr)                                         \
  op_##name : {                                                  \
    uint64_t b = uint64_t(getL(sp - 2)), a = uint64_t(getL(sp - 4)); \
    putL(sp - 4, int64_t(expr));                                 \
    sp -= 2;                                                     \
    NEXT(1);                                                     \
  }
// The left operand is the lower one, which matters for subtraction, division and remainder. For
// frem and drem, fmod gives the result the sign of the dividend, as Java's % does: -5.5 % 2 is
// -1.5.
#define FBIN(name, expr)                      \
  op_##name : {                               \
    float b = getF(sp - 1), a = getF(sp - 2); \
    putF(sp - 2, expr);                       \
    sp--;                                     \
    NEXT(1);                                  \
  }
#define DBIN(name, expr)                        \
  op_##name : {                                 \
    double b = getD(sp - 2), a = getD(sp - 4);  \
    putD(sp - 4, expr);                         \
    sp -= 2;                                    \
    NEXT(1);                                    \
  }
  // In the shifts below only the low five bits of the count are used, as Java specifies, so a
  // shift by 33 shifts by 1. A C++ shift by 32 or more would be undefined. ishr casts to signed to
  // copy the sign bit, while iushr stays unsigned and brings in zeros.
  IBIN(iadd, a + b)
  IBIN(isub, a - b)
  IBIN(imul, a * b)
  IBIN(ishl, a << (b & 31))
  IBIN(ishr, int32_t(a) >> (b & 31))
  IBIN(iushr, a >> (b & 31))
  IBIN(iand, a & b)
  IBIN(ior, a | b)
  IBIN(ixor, a ^ b)
  LBIN(ladd, a + b)
  LBIN(lsub, a - b)
  LBIN(lmul, a * b)
  LBIN(land, a & b)
  LBIN(lor, a | b)
  LBIN(lxor, a ^ b)
  FBIN(fadd, a + b)
  FBIN(fsub, a - b)
  FBIN(fmul, a * b)
  FBIN(fdiv, a / b)
  FBIN(frem, std::fmod(a, b))
  DBIN(dadd, a + b)
  DBIN(dsub, a - b)
  DBIN(dmul, a * b)
  DBIN(ddiv, a / b)
  DBIN(drem, std::fmod(a, b))

op_idiv:
op_irem: {
  int32_t b = int32_t(sp[-1]), a = int32_t(sp[-2]);
  if (b == 0) THROW("java/lang/ArithmeticException", "/ by zero");
  // Rereading the byte is sound here because division and remainder have no quick forms, so no
  // thread rewrites them.
  bool div = *pc == 108;
  // A divisor of -1 is kept away from the hardware division, which traps on x86 when the smallest
  // int is divided by -1. Negating in unsigned arithmetic gives Java's answer, -2147483648 again,
  // and the remainder is 0.
  sp[-2] = uint32_t(b == -1 ? (div ? int32_t(0u - uint32_t(a)) : 0) : (div ? a / b : a % b));
  sp--;
  NEXT(1);
}
op_ldiv:
op_lrem: {
  int64_t b = getL(sp - 2), a = getL(sp - 4);
  if (b == 0) THROW("java/lang/ArithmeticException", "/ by zero");
  bool div = *pc == 109;
  // The same special case for long: the smallest value divided by -1 wraps to itself.
  putL(sp - 4, b == -1 ? (div ? int64_t(0ull - uint64_t(a)) : 0) : (div ? a / b : a % b));
  sp -= 2;
  NEXT(1);
}
op_ineg:
  sp[-1] = 0u - sp[-1];
  NEXT(1);
op_lneg:
  putL(sp - 2, int64_t(0ull - uint64_t(getL(sp - 2))));
  NEXT(1);
// Flipping the sign bit turns 0.0 into -0.0, as Java requires; subtracting from zero would give
// 0.0.
op_fneg:
  sp[-1] ^= 0x80000000u;
  NEXT(1);
op_dneg:
  // The sign of a double is in its high word, which is the upper one on the stack.
  sp[-1] ^= 0x80000000u;
  NEXT(1);
// The count is a single int on top of the long, so the long starts at sp - 3. Six bits of the
// count are used: a shift by 65 shifts by 1.
op_lshl: {
  uint32_t s = sp[-1] & 63;
  putL(sp - 3, int64_t(uint64_t(getL(sp - 3)) << s));
  sp--;
  NEXT(1);
}
op_lshr: {
  uint32_t s = sp[-1] & 63;
  putL(sp - 3, getL(sp - 3) >> s);
  sp--;
  NEXT(1);
}
op_lushr: {
  uint32_t s = sp[-1] & 63;
  putL(sp - 3, int64_t(uint64_t(getL(sp - 3)) >> s));
  sp--;
  NEXT(1);
}
// The increment is a signed byte, so 0xFF subtracts 1. Adding it as unsigned lets the local wrap
// on overflow.
op_iinc:
  vars[pc[1]] += uint32_t(int32_t(int8_t(pc[2])));
  NEXT(3);

// The low word replaces the int and the high word, filled with the sign, goes into the free word
// above it, hence the step of sp by one.
op_i2l:
  putL(sp - 1, int32_t(sp[-1]));
  sp++;
  NEXT(1);
op_i2f:
  putF(sp - 1, float(int32_t(sp[-1])));
  NEXT(1);
op_i2d:
  putD(sp - 1, double(int32_t(sp[-1])));
  sp++;
  NEXT(1);
// The low word is the lower one, so dropping the top word leaves exactly the truncated value.
op_l2i:
  sp--;
  NEXT(1);
op_l2f:
  putF(sp - 2, float(getL(sp - 2)));
  sp--;
  NEXT(1);
op_l2d:
  putD(sp - 2, double(getL(sp - 2)));
  NEXT(1);
op_f2i:
  sp[-1] = uint32_t(floatToInt<int32_t>(getF(sp - 1)));
  NEXT(1);
op_f2l:
  putL(sp - 1, floatToInt<int64_t>(getF(sp - 1)));
  sp++;
  NEXT(1);
op_f2d:
  putD(sp - 1, double(getF(sp - 1)));
  sp++;
  NEXT(1);
op_d2i:
  sp[-2] = uint32_t(floatToInt<int32_t>(getD(sp - 2)));
  sp--;
  NEXT(1);
op_d2l:
  putL(sp - 2, floatToInt<int64_t>(getD(sp - 2)));
  NEXT(1);
op_d2f:
  putF(sp - 2, float(getD(sp - 2)));
  sp--;
  NEXT(1);
op_i2b:
  sp[-1] = uint32_t(int32_t(int8_t(sp[-1])));
  NEXT(1);
// A char is unsigned, so this extends with zeros while i2b and i2s extend the sign: 65535 stays
// 65535 here and becomes -1 in i2s.
op_i2c:
  sp[-1] = uint16_t(sp[-1]);
  NEXT(1);
op_i2s:
  sp[-1] = uint32_t(int32_t(int16_t(sp[-1])));
  NEXT(1);

// Four words go in and one comes out, so sp drops by three.
op_lcmp: {
  int64_t b = getL(sp - 2), a = getL(sp - 4);
  sp[-4] = uint32_t(a < b ? -1 : a > b ? 1 : 0);
  sp -= 3;
  NEXT(1);
}
op_fcmpl:
op_fcmpg:
  // The two opcodes differ only for NaN: 149 pushes -1 and 150 pushes 1. This lets a compiler
  // choose the one that makes the following branch treat NaN as a failed comparison.
  sp[-2] = uint32_t(floatCompare(getF(sp - 2), getF(sp - 1), *pc == 149 ? -1 : 1));
  sp--;
  NEXT(1);
op_dcmpl:
op_dcmpg:
  sp[-4] = uint32_t(floatCompare(getD(sp - 4), getD(sp - 2), *pc == 151 ? -1 : 1));
  sp -= 3;
  NEXT(1);

#define IF1(name, op)                    \
  op_##name : {                          \
    int32_t v = int32_t(*--sp);          \
    BRANCH(v op 0);                      \
  }
#define IF2(name, op)                                \
  op_##name : {                                      \
    int32_t b = int32_t(sp[-1]), a = int32_t(sp[-2]); \
    sp -= 2;                                         \
    BRANCH(a op b);                                  \
  }
  IF1(ifeq, ==)
  IF1(ifne, !=)
  IF1(iflt, <)
  IF1(ifge, >=)
  IF1(ifgt, >)
  IF1(ifle, <=)
  IF2(if_icmpeq, ==)
  IF2(if_icmpne, !=)
  IF2(if_icmplt, <)
  IF2(if_icmpge, >=)
  IF2(if_icmpgt, >)
  IF2(if_icmple, <=)
op_if_acmpeq:
  // The popped words are still intact just above sp, so they can be compared after the pop.
  sp -= 2;
  BRANCH(sp[0] == sp[1]);
op_if_acmpne:
  sp -= 2;
  BRANCH(sp[0] != sp[1]);
op_ifnull:
  sp--;
  BRANCH(sp[0] == 0);
op_ifnonnull:
  sp--;
  BRANCH(sp[0] != 0);
op_goto:
  NEXT(s16(pc + 1));
op_goto_w:
  NEXT(s32(pc + 1));
// The return address is kept as an offset into the code and not as a pointer: a jsr at offset 10
// pushes 13. ret adds the start of the code again.
op_jsr:
  *sp++ = uint32_t(pc + 3 - code);
  NEXT(s16(pc + 1));
op_jsr_w:
  *sp++ = uint32_t(pc + 5 - code);
  NEXT(s32(pc + 1));
op_ret:
  pc = code + vars[pc[1]];
  DISPATCH();
op_tableswitch: {
  // The operands start at the next multiple of four, counted from the start of the code. With the
  // opcode at offset 5, (5 + 4) & ~3 is 8 and bytes 6 and 7 are padding; at offset 7 it is also 8,
  // with no padding. The default offset comes first, then low and high.
  const uint8_t* p = code + ((pc - code + 4) & ~3);
  int32_t v = int32_t(*--sp), low = s32(p + 4), high = s32(p + 8);
  // The distance from low is computed in 64 bits, because v - low can exceed an int when low is
  // very negative. With low 1 and v 3 the offset is read at p + 20. Offsets count from the switch
  // opcode, so NEXT applies them to pc directly.
  NEXT(v < low || v > high ? s32(p) : s32(p + 12 + 4 * (int64_t(v) - low)));
}
op_lookupswitch: {
  // Aligned as in tableswitch. The default offset is at p, the number of pairs at p + 4, and the
  // pairs of key and offset follow from p + 8 in steps of 8 bytes.
  const uint8_t* p = code + ((pc - code + 4) & ~3);
  int32_t v = int32_t(*--sp), n = s32(p + 4);
  // the pairs are sorted by key: binary search
  int32_t lo = 0, hi = n - 1;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2, key = s32(p + 8 + 8 * mid);
    if (key == v) NEXT(s32(p + 12 + 8 * mid));
    if (key < v)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  // No key matched, or there are no pairs: with n = 0, hi starts at -1 and the loop is skipped.
  NEXT(s32(p));
}

op_ireturn:
  // execute returns the number of result words, 0, 1 or 2, and stores them low word first; -1
  // means that an exception is pending. The result buffer needs room for two words if the method
  // returns a long or double.
  result[0] = sp[-1];
  return 1;
op_lreturn:
  result[0] = sp[-2];
  result[1] = sp[-1];
  return 2;
op_return:
  return 0;

op_getstatic:
op_putstatic: {
  SAVE();
  // The original opcode also serves as the kind of use that checkFieldUse is asked about.
  int use = unquickened(pc);
  bool get = use == UseGetStatic;
  FieldBlock* fb = resolveFieldEntry(t, cls, u16(pc + 1));
  if (!fb || !checkFieldUse(t, mb, fb, use, true)) FAIL();
  HostClass* owner = classOf(fb->classHandle);
  // initializeClass also returns true when this thread is already initialising the class, so
  // success does not mean that the class is ready.
  if (!classReady(owner) && !initializeClass(t, owner)) FAIL();
  int words = fieldWords(fb->signature);
  // Readiness is tested again because the quick forms do no initialisation check. Rewriting while
  // the class's own initialiser is still running would let other threads use its statics before it
  // has finished.
  if (classReady(owner) && mayQuicken(true)) REWRITE(get ? (words == 2 ? 212 : 210) : (words == 2 ? 213 : 211));
  if (get) {
    loadField(sp, staticStorage(fb), words, isVolatileField(fb));
    sp += words;
  } else {
    sp -= words;
    storeField(staticStorage(fb), sp, words, isVolatileField(fb));
  }
  NEXT(3);
}
#define STATIC_FIELD reinterpret_cast<FieldBlock*>(cp[u16(pc + 1)])
// A one-word static lives in the field record itself, in offsetOrValue.
op_getstatic_quick:
  field = STATIC_FIELD;
  loadField(sp++, &field->offsetOrValue, 1, isVolatileField(field));
  NEXT(3);
op_putstatic_quick:
  field = STATIC_FIELD;
  storeField(&field->offsetOrValue, --sp, 1, isVolatileField(field));
  NEXT(3);
// For a two-word static, offsetOrValue holds the address of separate storage and not the value.
op_getstatic2_quick:
  field = STATIC_FIELD;
  loadField(sp, reinterpret_cast<uint32_t*>(field->offsetOrValue), 2, isVolatileField(field));
  sp += 2;
  NEXT(3);
op_putstatic2_quick:
  field = STATIC_FIELD;
  sp -= 2;
  storeField(reinterpret_cast<uint32_t*>(field->offsetOrValue), sp, 2, isVolatileField(field));
  NEXT(3);
#undef STATIC_FIELD

op_getfield:
op_putfield: {
  SAVE();
  int use = unquickened(pc);
  bool get = use == UseGetField;
  field = resolveFieldEntry(t, cls, u16(pc + 1));
  if (!field || !checkFieldUse(t, mb, field, use, true)) FAIL();
  bool wide = fieldWords(field->signature) == 2;
  // The forms with a slot number have no field record to tell a volatile field by.
  if (mayQuicken(false) && field->offsetOrValue / 4 < 256 && !isVolatileField(field)) {
    // This destroys the pool index, so the field can no longer be looked up from the instruction.
    pc[1] = uint8_t(field->offsetOrValue / 4);
    pc[2] = 0;
    REWRITE(get ? (wide ? 208 : 206) : (wide ? 209 : 207));
  } else if (mayQuicken(true)) {
    REWRITE(get ? 227 : 228);
  }
  // The shared code uses the field found above and reads no operand bytes, which may by now hold a
  // slot number.
  if (get) goto get_field;
  goto put_field;
}
op_getfield_quick: {
  Handle obj = reinterpret_cast<Handle>(sp[-1]);
  NULL_CHECK(obj);
  sp[-1] = static_cast<uint32_t*>(obj->body)[pc[1]];
  NEXT(3);
}
op_getfield2_quick: {
  Handle obj = reinterpret_cast<Handle>(sp[-1]);
  NULL_CHECK(obj);
  // The low word overwrites the object reference and the high word goes above it. obj was read
  // beforehand, so the overlap does no harm.
  memcpy(sp - 1, static_cast<uint32_t*>(obj->body) + pc[1], 8);
  sp++;
  NEXT(3);
}
op_putfield_quick: {
  Handle obj = reinterpret_cast<Handle>(sp[-2]);
  NULL_CHECK(obj);
  static_cast<uint32_t*>(obj->body)[pc[1]] = sp[-1];
  sp -= 2;
  NEXT(3);
}
op_putfield2_quick: {
  Handle obj = reinterpret_cast<Handle>(sp[-3]);
  NULL_CHECK(obj);
  memcpy(static_cast<uint32_t*>(obj->body) + pc[1], sp - 2, 8);
  sp -= 3;
  NEXT(3);
}
op_getfield_quick_w:
  field = reinterpret_cast<FieldBlock*>(cp[u16(pc + 1)]);
// Expects field to be set, either by the slow path or from the pool. The value replaces the
// reference, so sp moves by words - 1: not at all for one word, up one for two.
get_field: {
  Handle obj = reinterpret_cast<Handle>(sp[-1]);
  NULL_CHECK(obj);
  int words = fieldWords(field->signature);
  loadField(sp - 1, fieldAddress(obj, field->offsetOrValue), words, isVolatileField(field));
  sp += words - 1;
  NEXT(3);
}
op_putfield_quick_w:
  field = reinterpret_cast<FieldBlock*>(cp[u16(pc + 1)]);
put_field: {
  int words = fieldWords(field->signature);
  // The object lies below the value: at sp[-2] for one word and at sp[-3] for two.
  Handle obj = reinterpret_cast<Handle>(sp[-1 - words]);
  NULL_CHECK(obj);
  storeField(fieldAddress(obj, field->offsetOrValue), sp - words, words, isVolatileField(field));
  sp -= 1 + words;
  NEXT(3);
}

op_invokevirtual: {
  SAVE();
  MethodBlock* m = resolveMethodEntry(t, cls, u16(pc + 1));
  if (!m || !checkMethodUse(t, m, UseInvokeVirtual, true)) FAIL();
  if (m->access & AccPrivate) {   // newer class files call private methods this way: no dispatch
    if (mayQuicken(true)) REWRITE(215);
    callee = m;
    callLength = 3;
    goto invoke_checked;
  }
  HostClass* owner = classOf(m->classHandle);
  // An interface's own record found through a class (a class's copy of it is dispatched below).
  if (isInterface(owner) && m >= owner->methods && m < owner->methods + owner->methodCount) {
    // argWords counts the receiver, so sp[-argWords] is the receiver itself. This path writes no
    // quick form: the virtual ones index the receiver's method table directly, while an interface
    // method's number must first go through the interface table.
    Handle recv = reinterpret_cast<Handle>(sp[-m->argWords]);
    NULL_CHECK(recv);
    callee = interfaceTarget(t, recv, m);
    if (!callee) FAIL();
    callLength = 3;
    goto invoke_instance;
  }
  // Both numbers replace the pool index and get a byte each, so a class with many methods or a
  // call with many argument words takes the form that keeps the index.
  if (mayQuicken(false) && m->tableIndex < 256 && m->argWords < 256) {
    pc[1] = uint8_t(m->tableIndex);
    pc[2] = uint8_t(m->argWords);
    REWRITE(214);
  } else if (mayQuicken(true)) {
    REWRITE(226);
  } else {
    // With no quick form written, the call is made from here; going on to DISPATCH would run this
    // same handler again without end.
    Handle recv = reinterpret_cast<Handle>(sp[-m->argWords]);
    NULL_CHECK(recv);
    callee = methodTableOf(recv)->slot[m->tableIndex];
    callLength = 3;
    goto invoke_instance;
  }
  // pc has not moved, so this runs the instruction again in the quick form just written.
  DISPATCH();
}
op_invokevirtual_quick: {
  Handle recv = reinterpret_cast<Handle>(sp[-pc[2]]);
  NULL_CHECK(recv);
  callee = methodTableOf(recv)->slot[pc[1]];
  callLength = 3;
  goto invoke_instance;
}
op_invokevirtual_quick_w: {
  MethodBlock* m = reinterpret_cast<MethodBlock*>(cp[u16(pc + 1)]);
  Handle recv = reinterpret_cast<Handle>(sp[-m->argWords]);
  NULL_CHECK(recv);
  callee = methodTableOf(recv)->slot[m->tableIndex];
  callLength = 3;
  goto invoke_instance;
}
op_invokespecial: {
  SAVE();
  MethodBlock* m = resolveMethodEntry(t, cls, u16(pc + 1));
  if (!m || !checkMethodUse(t, m, UseInvokeSpecial, true)) FAIL();
  bool viaSuper;
  callee = specialTarget(cls, m, &viaSuper);
  if (!viaSuper && m->classHandle == vm.classObject && m->name[0] == '<' && mayQuicken(false)) {
    pc[1] = 1;   // Object.<init> does nothing: drop the receiver, checking it
    REWRITE(220);
  } else if (viaSuper && mayQuicken(false)) {
    // The slot number is stored high byte first, as u16 reads it back: 300 becomes the bytes 1 and
    // 44.
    pc[1] = uint8_t(m->tableIndex >> 8);
    pc[2] = uint8_t(m->tableIndex);
    REWRITE(216);
  } else if (!viaSuper && mayQuicken(true)) {
    // Only for calls that run the resolved method itself, since form 215 takes the method from the
    // pool. A superclass call selects another one, so when its own form is not allowed it is made
    // directly below.
    REWRITE(215);
  } else {
    callLength = 3;
    goto invoke_checked;
  }
  DISPATCH();
}
op_invokenonvirtual_quick:
  callee = reinterpret_cast<MethodBlock*>(cp[u16(pc + 1)]);
  callLength = 3;
  goto invoke_checked;
op_invokesuper_quick:
  // The operand is a slot of the direct superclass's method table and no longer a pool index.
  callee = classOf(cls->superclass)->methodTable->slot[u16(pc + 1)];
  callLength = 3;
  goto invoke_checked;
op_invokeignored_quick: {
  Handle recv = reinterpret_cast<Handle>(sp[-pc[1]]);
  NULL_CHECK(recv);
  sp -= pc[1];
  NEXT(3);
}
op_nonnull_quick: {
  Handle ref = reinterpret_cast<Handle>(*--sp);
  if (!ref) {
    // The reference is put back so that the frame saved by THROW still includes it.
    sp++;
    THROW("java/lang/NullPointerException", nullptr);
  }
  NEXT(1);
}
op_invokestatic: {
  SAVE();
  MethodBlock* m = resolveMethodEntry(t, cls, u16(pc + 1));
  if (!m || !checkMethodUse(t, m, UseInvokeStatic, true)) FAIL();
  HostClass* owner = classOf(m->classHandle);
  if (!classReady(owner) && !initializeClass(t, owner)) FAIL();
  // As for static fields, the quick form skips the initialisation check, so it waits until the
  // class is really ready.
  if (classReady(owner) && mayQuicken(true)) REWRITE(217);
  callee = m;
  callLength = 3;
  goto invoke_static;
}
op_invokestatic_quick:
  callee = reinterpret_cast<MethodBlock*>(cp[u16(pc + 1)]);
  callLength = 3;
  goto invoke_static;
op_invokeinterface: {
  SAVE();
  MethodBlock* m = resolveMethodEntry(t, cls, u16(pc + 1));
  if (!m || !checkMethodUse(t, m, UseInvokeInterface, true)) FAIL();
  // Falls into the quick handler in either case: resolution has filled the pool entry that it
  // reads, and the index is unchanged.
  if (mayQuicken(true)) REWRITE(218);
}
op_invokeinterface_quick: {
  MethodBlock* m = reinterpret_cast<MethodBlock*>(cp[u16(pc + 1)]);
  Handle recv = reinterpret_cast<Handle>(sp[-m->argWords]);
  NULL_CHECK(recv);
  // interfaceTarget may raise an error, so the frame is saved before it is called.
  SAVE();
  callee = interfaceTarget(t, recv, m);
  if (!callee) FAIL();
  callLength = 5;
  goto invoke_instance;
}
op_invokedynamic:
  SAVE();
  // This instruction is not rewritten, so each execution asks resolveCallSite for the method,
  // which is then called like a static one with no receiver check.
  callee = resolveCallSite(t, cls, u16(pc + 1));
  if (!callee) FAIL();
  callLength = 5;
  goto invoke_static;

// For calls that have not yet looked at the receiver. It falls into invoke_instance, whose other
// callers have already checked it for null.
invoke_checked: {
  Handle recv = reinterpret_cast<Handle>(sp[-callee->argWords]);
  NULL_CHECK(recv);
}
invoke_instance: {
  int words = callee->argWords;
  SAVE();
  // optop is lowered to the first argument after SAVE has set it, and the invoker is expected to
  // leave it just above the result. With three argument words and an int result, it starts at sp -
  // 3 and comes back as sp - 2. That value becomes the new sp, so the arguments are popped and the
  // result pushed in one step.
  f->optop = sp - words;
  if (!reinterpret_cast<HostInvokerFn>(callee->invoker)(reinterpret_cast<Handle>(sp[-words]), callee, words, t))
    FAIL();
  sp = f->optop;
  NEXT(callLength);
}
invoke_static: {
  int words = callee->argWords;
  SAVE();
  f->optop = sp - words;
  // The class's handle takes the place of the receiver as the first argument; the rest follows the
  // same protocol as an instance call.
  if (!reinterpret_cast<HostInvokerFn>(callee->invoker)(callee->classHandle, callee, words, t)) FAIL();
  sp = f->optop;
  NEXT(callLength);
}

op_new: {
  SAVE();
  Handle c = resolveClassEntry(t, cls, u16(pc + 1));
  if (!c) FAIL();
  HostClass* nc = classOf(c);
  // Checked before initialisation, so a class that cannot be instantiated does not run its
  // initialiser from here. The quick form has no such test, since it is written only after this
  // one has passed.
  if (nc->access & (ClassInterface | ClassAbstract)) THROW("java/lang/InstantiationError", nc->name);
  if (!classReady(nc) && !initializeClass(t, nc)) FAIL();
  if (classReady(nc) && mayQuicken(true)) REWRITE(221);
  Handle obj = allocObject(t, nc);
  if (!obj) FAIL();
  *sp++ = uint32_t(uintptr_t(obj));
  NEXT(3);
}
op_new_quick: {
  SAVE();
  Handle obj = allocObject(t, classOf(reinterpret_cast<Handle>(cp[u16(pc + 1)])));
  if (!obj) FAIL();
  *sp++ = uint32_t(uintptr_t(obj));
  NEXT(3);
}
op_newarray: {
  SAVE();
  // The length stays on the stack until the array exists and is then overwritten by it.
  Handle a = allocArray(t, pc[1], int32_t(sp[-1]), nullptr);
  if (!a) FAIL();
  sp[-1] = uint32_t(uintptr_t(a));
  NEXT(2);
}
op_anewarray: {
  SAVE();
  if (!resolveClassEntry(t, cls, u16(pc + 1))) FAIL();
  // Falls into the quick handler, which finds the resolved class in the pool entry.
  if (mayQuicken(true)) REWRITE(222);
}
op_anewarray_quick: {
  SAVE();
  Handle a = allocArray(t, ArrayOfRefs, int32_t(sp[-1]), reinterpret_cast<Handle>(cp[u16(pc + 1)]));
  if (!a) FAIL();
  sp[-1] = uint32_t(uintptr_t(a));
  NEXT(3);
}
op_multianewarray: {
  SAVE();
  if (!resolveClassEntry(t, cls, u16(pc + 1))) FAIL();
  if (mayQuicken(true)) REWRITE(223);
}
op_multianewarray_quick: {
  SAVE();
  // The number of dimensions is the fourth byte of the instruction. That many lengths lie on the
  // stack, and their address is passed on, so they are popped only after the allocation.
  int dims = pc[3];
  Handle a = allocMultiArray(t, reinterpret_cast<Handle>(cp[u16(pc + 1)]), dims,
                             reinterpret_cast<int32_t*>(sp - dims));
  if (!a) FAIL();
  sp -= dims;
  *sp++ = uint32_t(uintptr_t(a));
  NEXT(4);
}
op_arraylength: {
  Handle a = reinterpret_cast<Handle>(sp[-1]);
  NULL_CHECK(a);
  sp[-1] = arrayLength(a);
  NEXT(1);
}
op_athrow: {
  Handle ex = reinterpret_cast<Handle>(sp[-1]);
  NULL_CHECK(ex);
  throwObject(t, ex);
  FAIL();
}
op_checkcast:
op_instanceof: {
  SAVE();
  // Read from the original opcode before the rewrite, so that a quick form written by another
  // thread still leads to the right one of the two operations.
  bool cast = unquickened(pc) == 192;
  if (!resolveClassEntry(t, cls, u16(pc + 1))) FAIL();
  if (mayQuicken(true)) REWRITE(cast ? 224 : 225);
  if (cast) goto op_checkcast_quick;
  goto op_instanceof_quick;
}
op_checkcast_quick: {
  Handle obj = reinterpret_cast<Handle>(sp[-1]);
  HostClass* target = classOf(reinterpret_cast<Handle>(cp[u16(pc + 1)]));
  // Null passes any cast. On success the reference is left where it is.
  if (obj && !isInstanceOf(obj, target)) {
    SAVE();
    classCastError(t, obj, target);
    FAIL();
  }
  NEXT(3);
}
op_instanceof_quick: {
  Handle obj = reinterpret_cast<Handle>(sp[-1]);
  // Null is an instance of nothing, so it pushes 0.
  sp[-1] = obj && isInstanceOf(obj, classOf(reinterpret_cast<Handle>(cp[u16(pc + 1)])));
  NEXT(3);
}
op_monitorenter: {
  Handle obj = reinterpret_cast<Handle>(sp[-1]);
  NULL_CHECK(obj);
  // The thread may block here, so the frame is saved first; the reference is popped only after the
  // monitor has been entered.
  SAVE();
  monitorEnter(t, uint32_t(uintptr_t(obj)));
  sp--;
  NEXT(1);
}
op_monitorexit: {
  Handle obj = reinterpret_cast<Handle>(sp[-1]);
  NULL_CHECK(obj);
  if (!monitorExit(t, uint32_t(uintptr_t(obj)))) THROW("java/lang/IllegalMonitorStateException", nullptr);
  sp--;
  NEXT(1);
}
op_wide: {
  // The widened opcode follows the prefix, then a two-byte local number. The instruction is 4
  // bytes long, except for iinc, which adds a signed two-byte increment and takes 6.
  int op = pc[1], n = u16(pc + 2);
  switch (op) {
    case 21: case 23: case 25:   // iload fload aload
      *sp++ = vars[n];
      break;
    case 22: case 24:   // lload dload
      copy2(sp, vars + n);
      sp += 2;
      break;
    case 54: case 56: case 58:   // istore fstore astore
      vars[n] = *--sp;
      break;
    case 55: case 57:   // lstore dstore
      sp -= 2;
      copy2(vars + n, sp);
      break;
    case 169:   // ret
      // ret sets pc to its target, so it must dispatch at once and not reach the step of 4 below.
      pc = code + vars[n];
      DISPATCH();
    case 132:   // iinc
      vars[n] += uint32_t(int32_t(s16(pc + 4)));
      NEXT(6);
  }
  NEXT(4);
}
op_unused:
  THROW("java/lang/VerifyError", "unknown opcode");

exception: {
  // Failures of an instruction and exceptions from called methods both arrive here, with pc still
  // at the instruction concerned.
  int handler = findHandler(t, mb, uint32_t(pc - code));
  if (handler < 0) return -1;
  // The operand stack is emptied and the exception becomes its only word, while the locals keep
  // their values. The reference is copied before clearException removes it from the thread; in the
  // other order it would be lost.
  sp = f->ostack;
  *sp++ = uint32_t(uintptr_t(t->exception));
  clearException(t);
  pc = code + handler;
  DISPATCH();
}
#undef DISPATCH
#undef NEXT
#undef SAVE
#undef FAIL
#undef THROW
#undef NULL_CHECK
#undef REWRITE
#undef ARRAY
#undef BRANCH
}

}  // namespace cjvm
