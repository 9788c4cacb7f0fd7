// The verifiers' abstract interpreter: one table of the verification effect of each opcode (the
// types it pops and pushes, or the rule that decides them), and the step that applies an
// instruction to a type state with the checks of JVMS 4.10.1.9 and java's faults.
#include <cstring>

#include "bytecodes.h"
#include "verifier.h"

namespace cjvm {

namespace {

// Only RuleSimple is carried out wholly from a row's letters. Under the other rules step first
// pops what pops lists, except for RuleStore, and then hands over to code that reads the constant
// pool, the locals or the branch offsets.
enum EffectRule : uint8_t {
  RuleInvalid, RuleSimple, RuleLoad, RuleStore, RuleIinc, RuleArrayLoad, RuleArrayStore, RuleLdc,
  RuleStack, RuleIf, RuleGoto, RuleJsr, RuleRet, RuleSwitch, RuleReturn, RuleAthrow, RuleField,
  RuleInvoke, RuleNew, RuleNewArray, RuleANewArray, RuleMultiANewArray, RuleArrayLength,
  RuleCheckcast, RuleInstanceof, RuleWide
};

// Letters: I int, F float, J long, D double (two words), R any reference (uninitialised ones
// too), O an initialised reference, N (pushed) null. Loads, stores and returns name their type;
// array accesses their element (B stands for byte and boolean, L for references).
struct EffectRow {
  // Matched by text against opcodeNames, so a row with a misspelt name would leave its opcode
  // invalid.
  const char* name;
  // Written bottom first, as the operands lie on the stack: lshl's "JI" means the int is on top
  // and is popped before the long.
  const char* pops;
  // Pushed by step for rules that reach its final loop. Loads, array accesses and returns keep
  // their type letter here only as an argument to their rule. An array store's letter sits here
  // too, because in pops it would be popped before arrayAccess runs.
  const char* pushes;
  EffectRule rule;
};

// The order of the rows is free, since EffectTable finds them by name.
const EffectRow effectRows[] = {
    {"nop", "", "", RuleSimple}, {"aconst_null", "", "N", RuleSimple},
    {"iconst_m1", "", "I", RuleSimple}, {"iconst_0", "", "I", RuleSimple}, {"iconst_1", "", "I", RuleSimple},
    {"iconst_2", "", "I", RuleSimple}, {"iconst_3", "", "I", RuleSimple}, {"iconst_4", "", "I", RuleSimple},
    {"iconst_5", "", "I", RuleSimple}, {"lconst_0", "", "J", RuleSimple}, {"lconst_1", "", "J", RuleSimple},
    {"fconst_0", "", "F", RuleSimple}, {"fconst_1", "", "F", RuleSimple}, {"fconst_2", "", "F", RuleSimple},
    {"dconst_0", "", "D", RuleSimple}, {"dconst_1", "", "D", RuleSimple}, {"bipush", "", "I", RuleSimple},
    {"sipush", "", "I", RuleSimple}, {"ldc", "", "", RuleLdc}, {"ldc_w", "", "", RuleLdc},
    {"ldc2_w", "", "", RuleLdc},
    {"iload", "", "I", RuleLoad}, {"lload", "", "J", RuleLoad}, {"fload", "", "F", RuleLoad},
    {"dload", "", "D", RuleLoad}, {"aload", "", "R", RuleLoad},
    {"iload_0", "", "I", RuleLoad}, {"iload_1", "", "I", RuleLoad}, {"iload_2", "", "I", RuleLoad},
    {"iload_3", "", "I", RuleLoad}, {"lload_0", "", "J", RuleLoad}, {"lload_1", "", "J", RuleLoad},
    {"lload_2", "", "J", RuleLoad}, {"lload_3", "", "J", RuleLoad}, {"fload_0", "", "F", RuleLoad},
    {"fload_1", "", "F", RuleLoad}, {"fload_2", "", "F", RuleLoad}, {"fload_3", "", "F", RuleLoad},
    {"dload_0", "", "D", RuleLoad}, {"dload_1", "", "D", RuleLoad}, {"dload_2", "", "D", RuleLoad},
    {"dload_3", "", "D", RuleLoad}, {"aload_0", "", "R", RuleLoad}, {"aload_1", "", "R", RuleLoad},
    {"aload_2", "", "R", RuleLoad}, {"aload_3", "", "R", RuleLoad},
    {"iaload", "", "I", RuleArrayLoad}, {"laload", "", "J", RuleArrayLoad},
    {"faload", "", "F", RuleArrayLoad}, {"daload", "", "D", RuleArrayLoad},
    {"aaload", "", "L", RuleArrayLoad}, {"baload", "", "B", RuleArrayLoad},
    {"caload", "", "C", RuleArrayLoad}, {"saload", "", "S", RuleArrayLoad},
    {"istore", "I", "", RuleStore}, {"lstore", "J", "", RuleStore}, {"fstore", "F", "", RuleStore},
    {"dstore", "D", "", RuleStore}, {"astore", "R", "", RuleStore},
    {"istore_0", "I", "", RuleStore}, {"istore_1", "I", "", RuleStore}, {"istore_2", "I", "", RuleStore},
    {"istore_3", "I", "", RuleStore}, {"lstore_0", "J", "", RuleStore}, {"lstore_1", "J", "", RuleStore},
    {"lstore_2", "J", "", RuleStore}, {"lstore_3", "J", "", RuleStore}, {"fstore_0", "F", "", RuleStore},
    {"fstore_1", "F", "", RuleStore}, {"fstore_2", "F", "", RuleStore}, {"fstore_3", "F", "", RuleStore},
    {"dstore_0", "D", "", RuleStore}, {"dstore_1", "D", "", RuleStore}, {"dstore_2", "D", "", RuleStore},
    {"dstore_3", "D", "", RuleStore}, {"astore_0", "R", "", RuleStore}, {"astore_1", "R", "", RuleStore},
    {"astore_2", "R", "", RuleStore}, {"astore_3", "R", "", RuleStore},
    {"iastore", "", "I", RuleArrayStore}, {"lastore", "", "J", RuleArrayStore},
    {"fastore", "", "F", RuleArrayStore}, {"dastore", "", "D", RuleArrayStore},
    {"aastore", "", "L", RuleArrayStore}, {"bastore", "", "B", RuleArrayStore},
    {"castore", "", "C", RuleArrayStore}, {"sastore", "", "S", RuleArrayStore},
    {"pop", "", "", RuleStack}, {"pop2", "", "", RuleStack}, {"dup", "", "", RuleStack},
    {"dup_x1", "", "", RuleStack}, {"dup_x2", "", "", RuleStack}, {"dup2", "", "", RuleStack},
    {"dup2_x1", "", "", RuleStack}, {"dup2_x2", "", "", RuleStack}, {"swap", "", "", RuleStack},
    {"iadd", "II", "I", RuleSimple}, {"ladd", "JJ", "J", RuleSimple}, {"fadd", "FF", "F", RuleSimple},
    {"dadd", "DD", "D", RuleSimple}, {"isub", "II", "I", RuleSimple}, {"lsub", "JJ", "J", RuleSimple},
    {"fsub", "FF", "F", RuleSimple}, {"dsub", "DD", "D", RuleSimple}, {"imul", "II", "I", RuleSimple},
    {"lmul", "JJ", "J", RuleSimple}, {"fmul", "FF", "F", RuleSimple}, {"dmul", "DD", "D", RuleSimple},
    {"idiv", "II", "I", RuleSimple}, {"ldiv", "JJ", "J", RuleSimple}, {"fdiv", "FF", "F", RuleSimple},
    {"ddiv", "DD", "D", RuleSimple}, {"irem", "II", "I", RuleSimple}, {"lrem", "JJ", "J", RuleSimple},
    {"frem", "FF", "F", RuleSimple}, {"drem", "DD", "D", RuleSimple}, {"ineg", "I", "I", RuleSimple},
    {"lneg", "J", "J", RuleSimple}, {"fneg", "F", "F", RuleSimple}, {"dneg", "D", "D", RuleSimple},
    {"ishl", "II", "I", RuleSimple}, {"lshl", "JI", "J", RuleSimple}, {"ishr", "II", "I", RuleSimple},
    {"lshr", "JI", "J", RuleSimple}, {"iushr", "II", "I", RuleSimple}, {"lushr", "JI", "J", RuleSimple},
    {"iand", "II", "I", RuleSimple}, {"land", "JJ", "J", RuleSimple}, {"ior", "II", "I", RuleSimple},
    {"lor", "JJ", "J", RuleSimple}, {"ixor", "II", "I", RuleSimple}, {"lxor", "JJ", "J", RuleSimple},
    {"iinc", "", "", RuleIinc},
    {"i2l", "I", "J", RuleSimple}, {"i2f", "I", "F", RuleSimple}, {"i2d", "I", "D", RuleSimple},
    {"l2i", "J", "I", RuleSimple}, {"l2f", "J", "F", RuleSimple}, {"l2d", "J", "D", RuleSimple},
    {"f2i", "F", "I", RuleSimple}, {"f2l", "F", "J", RuleSimple}, {"f2d", "F", "D", RuleSimple},
    {"d2i", "D", "I", RuleSimple}, {"d2l", "D", "J", RuleSimple}, {"d2f", "D", "F", RuleSimple},
    {"i2b", "I", "I", RuleSimple}, {"i2c", "I", "I", RuleSimple}, {"i2s", "I", "I", RuleSimple},
    {"lcmp", "JJ", "I", RuleSimple}, {"fcmpl", "FF", "I", RuleSimple}, {"fcmpg", "FF", "I", RuleSimple},
    {"dcmpl", "DD", "I", RuleSimple}, {"dcmpg", "DD", "I", RuleSimple},
    {"ifeq", "I", "", RuleIf}, {"ifne", "I", "", RuleIf}, {"iflt", "I", "", RuleIf},
    {"ifge", "I", "", RuleIf}, {"ifgt", "I", "", RuleIf}, {"ifle", "I", "", RuleIf},
    {"if_icmpeq", "II", "", RuleIf}, {"if_icmpne", "II", "", RuleIf}, {"if_icmplt", "II", "", RuleIf},
    {"if_icmpge", "II", "", RuleIf}, {"if_icmpgt", "II", "", RuleIf}, {"if_icmple", "II", "", RuleIf},
    {"if_acmpeq", "RR", "", RuleIf}, {"if_acmpne", "RR", "", RuleIf},
    {"goto", "", "", RuleGoto}, {"jsr", "", "", RuleJsr}, {"ret", "", "", RuleRet},
    {"tableswitch", "I", "", RuleSwitch}, {"lookupswitch", "I", "", RuleSwitch},
    {"ireturn", "", "I", RuleReturn}, {"lreturn", "", "J", RuleReturn}, {"freturn", "", "F", RuleReturn},
    {"dreturn", "", "D", RuleReturn}, {"areturn", "", "O", RuleReturn}, {"return", "", "", RuleReturn},
    {"getstatic", "", "", RuleField}, {"putstatic", "", "", RuleField}, {"getfield", "", "", RuleField},
    {"putfield", "", "", RuleField},
    {"invokevirtual", "", "", RuleInvoke}, {"invokespecial", "", "", RuleInvoke},
    {"invokestatic", "", "", RuleInvoke}, {"invokeinterface", "", "", RuleInvoke},
    {"invokedynamic", "", "", RuleInvoke},
    {"new", "", "", RuleNew}, {"newarray", "I", "", RuleNewArray}, {"anewarray", "I", "", RuleANewArray},
    {"arraylength", "", "I", RuleArrayLength}, {"athrow", "", "", RuleAthrow},
    {"checkcast", "", "", RuleCheckcast}, {"instanceof", "", "I", RuleInstanceof},
    {"monitorenter", "R", "", RuleSimple}, {"monitorexit", "R", "", RuleSimple},
    {"wide", "", "", RuleWide}, {"multianewarray", "", "", RuleMultiANewArray},
    {"ifnull", "R", "", RuleIf}, {"ifnonnull", "R", "", RuleIf},
    {"goto_w", "", "", RuleGoto}, {"jsr_w", "", "", RuleJsr},
};

// Turns the name-keyed rows into an array indexed by opcode, so the string comparisons are done
// once and not per instruction. An opcode without a name or without a row keeps the null that
// row() put there.
struct EffectTable {
  const EffectRow* row[256];
  EffectTable() : row() {
    for (const EffectRow& r : effectRows)
      for (int op = 0; op < 256; op++)
        if (opcodeNames[op] && strcmp(opcodeNames[op], r.name) == 0) row[op] = &r;
  }
};

// The table is built on the first call. An opcode without a row gets the RuleInvalid row instead
// of null, so step needs no null test and reports it through its ordinary switch.
const EffectRow& effectOf(uint8_t op) {
  static const EffectTable table;
  static const EffectRow invalid = {"", "", "", RuleInvalid};
  return table.row[op] ? *table.row[op] : invalid;
}

// Class files are big-endian. The cast to 16 bits gives the sign: bytes FF FE make 0xFFFE, which
// is a branch offset of -2.
int16_t s16(const uint8_t* p) { return int16_t(p[0] << 8 | p[1]); }
uint16_t u16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
// The bytes are widened to unsigned before shifting, because a first byte of 0x80 or more would
// otherwise be shifted into the sign bit of an int.
int32_t s32(const uint8_t* p) {
  return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

// The small integer types share VInt, because the stack and the locals don't tell them apart.
// Reference letters come out as VTop, so callers handle R, O and L themselves before relying on
// the result.
VType letterType(char letter) {
  switch (letter) {
    case 'I': case 'B': case 'C': case 'S': case 'Z': return vtype(VInt);
    case 'F': return vtype(VFloat);
    case 'J': return vtype(VLong);
    case 'D': return vtype(VDouble);
    case 'N': return vtype(VNull);
    default: return vtype(VTop);
  }
}

// Two steps through the constant pool: the class entry's a is the index of the entry that holds
// the name.
const char* className(const ClassFile* cf, uint16_t classIndex) { return cf->cp[cf->cp[classIndex].a].utf8; }

// The reference type of a class entry's name: a class name or an array descriptor.
VType classEntryType(VerifyContext* ctx, uint16_t classIndex) {
  // Later checks compare type names by pointer, so the name has to come from verifierName and not
  // straight from the constant pool text.
  return refType(verifierName(ctx, className(ctx->cf, classIndex)));
}

// The array type whose elements are of type t (a class or array type).
VType arrayOf(VType element) {
  std::string name = element.name[0] == '[' ? std::string("[") + element.name : std::string("[L") + element.name + ";";
  return refType(internName(name.c_str()));
}

// Below this major version, step requires the padding bytes before a switch's operands to be zero.
enum { FirstMajorAllowingSwitchPadding = 51 };

// Indexed by newarray's operand. The codes 0 to 3 stand for no type, and the operand must already
// be known to lie in 4 to 11 when step uses it.
const char* const newarrayDescriptors[] = {nullptr, nullptr, nullptr, nullptr, "[Z", "[C", "[F", "[D", "[B", "[S", "[I", "[J"};

}  // namespace

// Starts with the state at method entry in cur. The caller then drives it by setting cur and
// calling step; self and acting stay fixed and serve the receiver checks.
TypeInterpreter::TypeInterpreter(VerifyContext* context, const CfMethod* method)
    : ctx(context), m(method), self(refType(context->cls->name)),
      acting(refType(accessingClass(context->cls)->name)), returnType(vtype(VTop)), pc(0),
      fallsThrough(false), storedLocal(-1), storedCount(0), retLocal(-1), jsr(false) {
  // The return type follows the closing parenthesis. For void, returnType stays VTop, and returns
  // tests for exactly that.
  const char* r = strchr(method->descriptor, ')') + 1;
  if (*r != 'V') returnType = descriptorType(context, r);
  cur = initialState(context, method);
}

// Reports at pc, which step sets before anything can fail. Callers pass the result on as their
// own, which ends the step.
bool TypeInterpreter::fail(VerifyFault f, long number, const std::string& reason, long number2) {
  return verifyFault(ctx, m, pc, f, number, reason, number2);
}

// A long or double takes two entries, its type and a VTop above it, so stack.size() counts words
// and compares directly with maxStack. With one word present and maxStack 2, pushing a long gives
// 1 + 2 > 2 and overflows.
bool TypeInterpreter::push(VType t) {
  uint32_t words = isWide(t) ? 2 : 1;
  if (cur.stack.size() + words > m->maxStack) return fail(FaultOverflow);
  cur.stack.push_back(t);
  if (words == 2) cur.stack.push_back(vtype(VTop));
  return true;
}

// Tells whether taking this many words off the top would leave the first half of a long or double
// behind. With the stack [long, VTop] and words 1, at is 1 and entry 0 is wide, so the answer is
// true. The stack must hold at least that many words, or the subtraction wraps around.
bool TypeInterpreter::splitsWide(uint32_t words) const {
  size_t at = cur.stack.size() - words;   // the lowest word taken
  return at > 0 && isWide(cur.stack[at - 1]);
}

// The index counts words from the bottom of the stack or from local 0, and a long or double is
// named by the index of its first word.
std::string notAssignable(VType got, const char* where, size_t index, VType expected) {
  return "Type " + typeText(got) + " (current frame, " + where + "[" + std::to_string(index) +
         "]) is not assignable to " + typeText(expected);
}

// Removes a value that must be assignable to expected. The stack is cut only after all checks have
// passed, so a mismatch leaves it as it was.
bool TypeInterpreter::pop(VType expected, VerifyFault f) {
  uint32_t words = isWide(expected) ? 2 : 1;
  if (cur.stack.size() < words) return fail(FaultUnderflow);
  size_t at = cur.stack.size() - words;
  VType got = cur.stack[at];
  // A single word must be neither half of a wide value, and a wide value must match exactly. These
  // tests come first, so isAssignable is asked only about whole values.
  bool ok = !splitsWide(words) && (words == 1 ? !isWide(got) : got == expected) &&
            isAssignable(ctx, got, expected);
  // isAssignable can fail in its own right, and that failure must stand instead of being reported
  // as a type mismatch.
  if (ctx->failed) return false;
  if (!ok) return fail(f, expected.kind, notAssignable(got, "stack", at, expected));
  cur.stack.resize(at);
  return true;
}

// Takes one word of whatever one-word type is there and leaves judging it to the caller.
bool TypeInterpreter::popAny(VType* got, VerifyFault f) {
  if (cur.stack.empty()) return fail(FaultUnderflow);
  *got = cur.stack.back();
  // The top word is the VTop above a long or double; removing it alone would leave half a value.
  if (splitsWide(1)) return fail(f, VRef, "Type " + typeText(*got) + " is the second word of a long or double");
  cur.stack.pop_back();
  return true;
}

// With initialized false, objects whose constructor has not run yet are accepted too, as
// comparisons, monitor instructions and constructor calls need.
bool TypeInterpreter::popReference(VType* got, bool initialized) {
  if (!popAny(got)) return false;
  bool ok = isReference(*got) || (!initialized && isUninitialized(*got));
  if (ok) return true;
  cur.stack.push_back(*got);   // for the message's index
  VType object = knownTypes().object;
  return fail(FaultStackType, VRef, notAssignable(*got, "stack", cur.stack.size() - 1, object));
}

// Storing into one word of a long or double kills it.
void TypeInterpreter::setLocal(uint32_t index, VType t) {
  // storedLocal and storedCount tell the caller which run of locals this step changed. Type
  // inference uses them to mark locals a subroutine wrote and to merge the new state into the
  // handlers.
  storedLocal = int(index);
  storedCount = isWide(t) ? 2 : 1;
  // The store hits the second word of a wide value, so its first word becomes unusable and joins
  // the reported run. With a long in locals 1 and 2, istore_2 turns local 1 into VTop and reports
  // two locals from 1.
  if (index > 0 && isWide(cur.locals[index - 1])) {
    cur.locals[index - 1] = vtype(VTop);
    storedLocal--;
    storedCount++;
  }
  // Overwriting the first word of an old wide value needs no extra work, since its second word is
  // VTop already.
  cur.locals[index] = t;
  if (isWide(t)) cur.locals[index + 1] = vtype(VTop);
}

// step has already checked the index against maxLocals. Primitive types must match exactly; aload
// also takes uninitialised objects, which a constructor needs to load its own this.
bool TypeInterpreter::load(uint32_t index, char letter) {
  VType t = cur.locals[index];
  bool ok;
  if (letter == 'R') ok = isReference(t) || isUninitialized(t);
  else ok = t == letterType(letter);
  if (!ok) {
    VType expected = letter == 'R' ? knownTypes().object : letterType(letter);
    std::string reason = notAssignable(t, "locals", index, expected);
    // A long or double occupies two locals, so the fault carries both numbers.
    if (isWide(expected)) return fail(FaultLocalPairType, long(index), reason, long(index) + 1);
    return fail(FaultLocalType, long(index), reason);
  }
  return push(t);
}

// The value is popped before the local is written, and the local receives the type actually found,
// so a reference keeps its precise type and not just Object.
bool TypeInterpreter::store(uint32_t index, char letter) {
  VType t;
  if (letter == 'R') {
    if (!popAny(&t)) return false;
    // astore also accepts a return address, because that is how a subroutine saves what its ret
    // will read.
    if (!isReference(t) && !isUninitialized(t) && t.kind != VReturnAddress) {
      cur.stack.push_back(t);
      return fail(FaultStackType, VRef, notAssignable(t, "stack", cur.stack.size() - 1, knownTypes().object));
    }
  } else {
    t = letterType(letter);
    if (!pop(t)) return false;
  }
  setLocal(index, t);
  return true;
}

// Pops from the top down: the value for a store, then the index, then the array. A reference store
// only asks for an initialised reference here and does not compare it with the element type; a
// mismatch is left to the run-time check of aastore.
bool TypeInterpreter::arrayAccess(uint8_t op, char element, bool isStore) {
  VType value = element == 'L' ? vtype(VNull) : letterType(element);
  if (isStore) {
    if (element == 'L') {
      if (!popReference(&value, true)) return false;
    } else if (!pop(value)) {
      return false;
    }
  }
  VType array;
  if (!pop(vtype(VInt)) || !popAny(&array)) return false;
  // A null array passes for any element type, since the access can only throw at run time.
  bool ok = array.kind == VNull;
  if (isArrayType(array)) {
    char e = array.name[1];
    ok = element == 'L' ? e == 'L' || e == '[' : element == 'B' ? e == 'B' || e == 'Z' : e == element;
  }
  if (!ok) return fail(FaultStackTypeIn, op, "Type " + typeText(array) + " is not an array of the accessed type");
  if (isStore) return true;
  // For aaload on a null array, value is still VNull, so null is what gets pushed.
  if (element != 'L' || array.kind == VNull) return push(value);
  const char* elementType = array.name + 1;
  return push(descriptorType(ctx, elementType));
}

// Serves ldc, ldc_w and ldc2_w alike; push works out from the type whether one or two words are
// needed.
bool TypeInterpreter::ldc(uint16_t index) {
  const ClassFile* cf = ctx->cf;
  const CfConstant& c = cf->cp[index];
  switch (c.tag) {
    case ConstInteger: return push(vtype(VInt));
    case ConstFloat: return push(vtype(VFloat));
    case ConstLong: return push(vtype(VLong));
    case ConstDouble: return push(vtype(VDouble));
    case ConstString: return push(knownTypes().string);
    case ConstClass: return push(knownTypes().cls);
    case CfMethodType: return push(knownTypes().methodType);
    case CfMethodHandle: return push(knownTypes().methodHandle);
    default: {   // a dynamic constant: the structural checks allow no other kind
      // The constant's b leads to its name-and-type entry, whose b is the descriptor that gives
      // the type.
      const char* d = cf->cp[cf->cp[c.b].b].utf8;
      return push(descriptorType(ctx, d));
    }
  }
}

// Only records the target; the range check is the caller's. A negative target wraps to a huge
// unsigned number, so a target of -2 fails the same comparison with codeLength as one past the
// end.
bool TypeInterpreter::branch(int64_t target) {
  targets.push_back(uint32_t(target));
  return true;
}

// Pops the returned value before comparing it with the method's type, so a wrong or missing
// operand is reported ahead of a return that a void method does not allow.
bool TypeInterpreter::returns(uint8_t op, char letter) {
  if (op == OpReturn) {
    if (returnType.kind != VTop) return fail(FaultExpectsReturn);
    // A constructor may not return before it has called another constructor on this; initialize
    // clears the flag.
    if (cur.thisUninit) return fail(FaultNoSuperCall);
    return true;
  }
  VType got = letterType(letter);
  // Uninitialised objects are let through the pop so that the comparison with the return type
  // decides about them.
  if (letter == 'O' ? !popReference(&got, false) : !pop(got)) return false;
  if (returnType.kind == VTop) return fail(FaultNoReturnExpected);
  bool ok = letter == 'O' ? returnType.kind == VRef && isAssignable(ctx, got, returnType) : got == returnType;
  if (ctx->failed) return false;
  // After the pop the stack size equals the index the value had, which is what the message shows.
  if (!ok)
    return fail(FaultReturnType, 0, "Type " + typeText(got) + " (current frame, stack[" + std::to_string(cur.stack.size()) +
                                        "]) is not assignable to " + typeText(returnType) + " (from method signature)");
  return true;
}

// JVMS 4.10.1.8: a protected member that a superclass in another run-time package declares is
// used through a receiver of the verified class (or a subclass) only.
bool TypeInterpreter::protectedCheck(uint8_t op, const char* refClass, const char* name, const char* descriptor,
                                     VType receiver) {
  // The search starts at the superclass, so a reference that names the verified class itself
  // passes without further checks. Names are compared by pointer.
  HostClass* declaring = nullptr;
  for (Handle s = ctx->cls->superclass; s && !declaring; s = classOf(s)->superclass)
    if (classOf(s)->name == refClass) declaring = classOf(s);
  if (!declaring) return true;   // not a superclass: resolution's access check decides
  bool isField = op == OpGetfield || op == OpPutfield;
  const uint16_t* access = nullptr;   // of the member that resolution finds, from refClass up
  // declaring moves along with c, so when the loop stops on a member it is the class that declares
  // that member, which may lie above refClass.
  for (HostClass* c = declaring; c && !access; c = c->superclass ? classOf(c->superclass) : nullptr) {
    declaring = c;
    if (isField) {
      // The lookup goes by name alone, so a field of the same name but another type must not end
      // the search.
      FieldBlock* fb = findDeclaredField(c, name);
      if (fb && strcmp(fb->signature, descriptor) == 0) access = &fb->access;
    } else {
      MethodBlock* mb = findMethod(c, internName(name), internName(descriptor));
      if (mb) access = &mb->access;
    }
  }
  // Members that are not found, not protected or declared in the same run-time package need no
  // receiver check.
  if (!access || !(*access & AccProtected) || sameRuntimePackage(declaring, ctx->cls)) return true;
  if (isArrayType(receiver) && strcmp(name, "clone") == 0) return true;   // public for arrays
  bool ok = isAssignable(ctx, receiver, self);
  if (ctx->failed) return false;
  // The receiver has been popped by now, so the stack size is the index it had.
  return ok || fail(FaultProtected, op, notAssignable(receiver, "stack", cur.stack.size(), self));
}

// getstatic and putstatic end after one push or pop. The instance forms take the value first for
// putfield, then the receiver below it.
bool TypeInterpreter::field(uint8_t op, uint16_t index) {
  const ClassFile* cf = ctx->cf;
  const CfConstant& ref = cf->cp[index];
  const CfConstant& nat = cf->cp[ref.b];
  const char* name = cf->cp[nat.a].utf8;
  const char* descriptor = cf->cp[nat.b].utf8;
  // A second pointer, because descriptorType moves p while descriptor is still needed whole for
  // the later comparisons.
  const char* p = descriptor;
  VType type = descriptorType(ctx, p);
  VType owner = classEntryType(ctx, ref.a);
  if (op == OpGetstatic) return push(type);
  if (op == OpPutstatic) return pop(type, FaultFieldType);
  if (op == OpPutfield && !pop(type, FaultFieldType)) return false;
  if (cur.stack.empty()) return fail(FaultUnderflow);
  // Kept because the pop below only proves the receiver assignable to owner, while protectedCheck
  // needs its actual type.
  VType receiver = cur.stack.back();
  // a constructor stores its own fields before its super() call (javac's outer-instance fields)
  if (op == OpPutfield && receiver.kind == VUninitThis && owner == self) {
    // Only fields this class file declares qualify; for an inherited one the ordinary pop of the
    // owner type follows.
    for (const CfField& f : cf->fields)
      if (strcmp(f.name, name) == 0 && strcmp(f.descriptor, descriptor) == 0) {
        cur.stack.pop_back();
        return true;
      }
  }
  // The pop must come first, since protectedCheck takes the stack size as the receiver's index.
  if (!pop(owner, FaultReceiverType) || !protectedCheck(op, owner.name, name, descriptor, receiver)) return false;
  return op == OpPutfield || push(type);
}

// Every copy of the uninitialised receiver becomes the initialised type.
bool TypeInterpreter::initialize(VType receiver, const char* refClass) {
  // Called with the receiver already off the stack. The usual new, dup, invokespecial sequence
  // leaves one more copy there, and that copy has to change type as well.
  VType made;
  if (receiver.kind == VUninitThis) {
    // A class without a superclass leaves super null, so only a constructor of the class itself is
    // accepted.
    const char* super = ctx->cf->superName ? verifierName(ctx, ctx->cf->superName) : nullptr;
    if (refClass != self.name && refClass != super) return fail(FaultWrongInit);
    made = self;
    // From here on returns lets the constructor return.
    cur.thisUninit = false;
  } else if (receiver.kind == VUninit) {
    // An uninitialised type carries the pc of its new instruction, whose two-byte class index
    // follows the opcode.
    made = classEntryType(ctx, u16(m->code + receiver.pc + 1));
    // The constructor must belong to exactly the class that new named; one of a superclass would
    // leave the object partly constructed.
    if (made.name != refClass) return fail(FaultWrongInit);
  } else {
    return fail(FaultBadInit, 0, "Type " + typeText(receiver) + " is not an uninitialized object");
  }
  for (VType& t : cur.locals)
    if (t == receiver) t = made;
  for (VType& t : cur.stack)
    if (t == receiver) t = made;
  return true;
}

// Works through the stack from the top: arguments, then the receiver if there is one, then the
// result is pushed.
bool TypeInterpreter::invoke(uint8_t op, uint16_t index) {
  const ClassFile* cf = ctx->cf;
  const CfConstant& ref = cf->cp[index];
  const CfConstant& nat = cf->cp[ref.b];
  const char* name = cf->cp[nat.a].utf8;
  const char* descriptor = cf->cp[nat.b].utf8;
  // A method may take at most 255 words of arguments, so a valid descriptor fits.
  VType arguments[256];
  int count = 0;
  const char* p = descriptor + 1;
  while (*p != ')') arguments[count++] = descriptorType(ctx, p);
  // The last argument is on top, so they are popped in reverse order.
  for (int i = count; i-- > 0;)
    if (!pop(arguments[i], FaultArgumentType)) return false;
  if (op != OpInvokestatic && op != OpInvokedynamic) {
    VType owner = classEntryType(ctx, ref.a);
    // On an empty stack VTop is a mere placeholder; the pops below report the underflow.
    VType receiver = cur.stack.empty() ? vtype(VTop) : cur.stack.back();
    if (op == OpInvokespecial && strcmp(name, "<init>") == 0) {
      // The receiver is popped as possibly uninitialised, and initialize then insists that it
      // really is.
      if (!popReference(&receiver, false) || !initialize(receiver, owner.name)) return false;
    } else if (op == OpInvokeinterface) {   // any class will do for an interface, but no array
      if (!pop(owner, FaultReceiverType)) return false;
    } else if (op == OpInvokespecial) {
      // invokespecial may name only the acting class or one of its supertypes, and the receiver
      // must then be of the acting class. Popping owner instead would let a superclass method be
      // run on an unrelated subclass's object.
      bool ok = isAssignable(ctx, acting, owner);
      if (ctx->failed) return false;
      if (!ok) return fail(FaultInvokespecial);
      if (!pop(acting, FaultReceiverType)) return false;
    } else if (!pop(owner, FaultReceiverType) || !protectedCheck(op, owner.name, name, descriptor, receiver)) {
      return false;
    }
  }
  // p stopped at the closing parenthesis, so this moves it to the return type.
  p++;
  return *p == 'V' || push(descriptorType(ctx, p));
}

// The stack instructions in opcode order from pop: the words they take from the top, the
// boundaries (in words from the top) that must not cut a long or double in two, and the words
// they leave, top first (a is the top word taken, b the one below, ...).
bool TypeInterpreter::stackOp(uint8_t op) {
  // For dup_x1, "aba" turns b below a into a, b, a. Its cuts 1 and 2 require both to be single
  // words. dup2 has only the cut at 2, so its two words may be one long. A cut of 0 is unused.
  static const struct { uint8_t take; uint8_t cuts[2]; const char* result; } forms[] = {
      {1, {1, 0}, ""},      {2, {2, 0}, ""},       {1, {1, 0}, "aa"},      {2, {1, 2}, "aba"},
      {3, {1, 3}, "abca"},  {2, {2, 0}, "abab"},   {3, {2, 3}, "abcab"},   {4, {2, 4}, "abcdab"},
      {2, {1, 2}, "ba"},
  };
  // The rows must stay in opcode order from pop to swap for this index to hold.
  const auto& form = forms[op - OpPop];
  if (cur.stack.size() < form.take) return fail(FaultUnderflow);
  // No cut exceeds take, so the size check above also covers the subtraction in splitsWide.
  for (uint8_t cut : form.cuts)
    if (cut && splitsWide(cut)) return fail(FaultStackType, VRef, "A long or double would be split");
  VType taken[4];
  for (int i = 0; i < form.take; i++) taken[i] = cur.stack[cur.stack.size() - 1 - i];
  cur.stack.resize(cur.stack.size() - form.take);
  size_t n = strlen(form.result);
  // The limit applies to the final height, after the taken words are gone: dup with one word on
  // the stack and maxStack 1 gives 0 + 2 and overflows.
  if (cur.stack.size() + n > m->maxStack) return fail(FaultOverflow);
  // Goes from the last letter to the first so that the first ends on top. The words are stored
  // directly, because push would add another VTop to a wide value that already has its second word
  // in taken.
  for (size_t i = n; i-- > 0;) cur.stack.push_back(taken[form.result[i] - 'a']);
  return true;
}

// Applies the instruction at at to cur, which must hold the state before it, and leaves in
// targets, fallsThrough, storedLocal, retLocal and jsr where control goes next and what was
// written. After a failure cur may be half changed.
bool TypeInterpreter::step(uint32_t at) {
  pc = at;
  targets.clear();
  fallsThrough = true;
  storedLocal = -1;
  storedCount = 0;
  retLocal = -1;
  jsr = false;
  const uint8_t* code = m->code;
  // Used as a number below: with a wide prefix the real opcode is one byte further on and its
  // local index has two bytes.
  bool wide = code[pc] == OpWide;
  uint8_t op = code[pc + wide];
  const EffectRow& e = effectOf(op);
  const OpcodeInfo& info = opcodeInfo[op];
  // info.local is either a fixed slot, as in iload_2, or says that the index is in the code. For
  // instructions without a local the value is meaningless, and the next test skips it.
  uint32_t local = info.local != LocalOperand ? uint32_t(info.local) : wide ? u16(code + pc + 2) : code[pc + 1];
  // Later code indexes cur.locals on the strength of this check. A long in local 3 with maxLocals
  // 4 fails, as 3 + 2 > 4.
  if (info.local != LocalNone && local + info.localWords > m->maxLocals) return fail(FaultLocalsOverflow);
  // Runs from the last letter to the first, because the last one is the top of the stack.
  for (size_t i = e.rule == RuleStore ? 0 : strlen(e.pops); i-- > 0;) {   // a store pops its own
    VType got;
    if (e.pops[i] == 'R' ? !popReference(&got, false) : !pop(letterType(e.pops[i]))) return false;
  }
  switch (e.rule) {
    // op is already the opcode behind a wide prefix, so RuleWide turns up only when one wide
    // follows another.
    case RuleInvalid: case RuleWide: return fail(FaultBadInstruction, op);
    case RuleSimple: break;
    case RuleLoad: return load(local, e.pushes[0]);
    case RuleStore: return store(local, e.pops[0]);
    case RuleIinc:
      if (cur.locals[local] != vtype(VInt))
        return fail(FaultLocalType, long(local), notAssignable(cur.locals[local], "locals", local, vtype(VInt)));
      // The type stays int, but the local still counts as written, which matters when a
      // subroutine's changes are carried back to its callers.
      storedLocal = int(local);
      storedCount = 1;
      return true;
    case RuleArrayLoad: return arrayAccess(op, e.pushes[0], false);
    case RuleArrayStore: return arrayAccess(op, e.pushes[0], true);
    // ldc has a one-byte index, the other two forms a two-byte one.
    case RuleLdc: return ldc(op == OpLdc ? code[pc + 1] : u16(code + pc + 1));
    case RuleStack: return stackOp(op);
    case RuleIf: return branch(int64_t(pc) + s16(code + pc + 1));
    case RuleGoto:
      fallsThrough = false;
      return branch(int64_t(pc) + (op == OpGotoW ? s32(code + pc + 1) : s16(code + pc + 1)));
    case RuleJsr: {
      int64_t target = int64_t(pc) + (op == OpJsrW ? s32(code + pc + 1) : s16(code + pc + 1));
      jsr = true;
      fallsThrough = false;
      branch(target);
      // The return address records the subroutine's entry, not the place to return to; that is how
      // type inference finds the subroutine a ret belongs to. targets keeps the full target for
      // the range check.
      return push(VType{VReturnAddress, uint16_t(target), nullptr});
    }
    case RuleRet:
      fallsThrough = false;
      if (cur.locals[local].kind != VReturnAddress) return fail(FaultRetAddress, long(local));
      // No targets are recorded, since the return points depend on the callers, which are not part
      // of the type state.
      retLocal = int(local);
      return true;
    case RuleSwitch: {
      fallsThrough = false;
      // The operands start at the next multiple of four after the opcode: pc 3 gives 4, and pc 4
      // gives 8.
      uint32_t a = (pc + 4) & ~3u;
      if (ctx->cf->major < FirstMajorAllowingSwitchPadding)
        for (uint32_t k = pc + 1; k < a; k++)
          if (code[k] != 0) return fail(FaultSwitchPadding);
      branch(int64_t(pc) + s32(code + a));
      bool table = op == OpTableswitch;
      // tableswitch stores low and high, so 1 and 3 give three cases; lookupswitch stores its
      // count. The 64-bit arithmetic keeps high - low + 1 from overflowing, and a result of zero
      // or less adds no cases.
      int64_t n = table ? int64_t(s32(code + a + 8)) - s32(code + a + 4) + 1 : s32(code + a + 4);
      // After 12 bytes of header, or 8 bytes of header and the first match value, come the
      // offsets: 4 bytes apart in a table, 8 apart in match and offset pairs.
      for (int64_t i = 0; i < n; i++) branch(int64_t(pc) + s32(code + a + (table ? 12 + 4 * i : 12 + 8 * i)));
      return true;
    }
    case RuleReturn: fallsThrough = false; return returns(op, e.pushes[0]);
    case RuleAthrow:
      fallsThrough = false;
      return pop(knownTypes().throwable);
    case RuleField: return field(op, u16(code + pc + 1));
    case RuleInvoke: return invoke(op, u16(code + pc + 1));
    // The pc tells objects from different new instructions apart and lets initialize look up the
    // class later.
    case RuleNew: return push(VType{VUninit, uint16_t(pc), nullptr});
    case RuleNewArray: {
      const char* descriptor = newarrayDescriptors[code[pc + 1]];
      return push(descriptorType(ctx, descriptor));
    }
    case RuleANewArray: return push(arrayOf(classEntryType(ctx, u16(code + pc + 1))));
    case RuleMultiANewArray:
      // One int length per dimension given in the instruction; the class entry already names the
      // whole array type.
      for (int i = 0; i < code[pc + 3]; i++)
        if (!pop(vtype(VInt))) return false;
      return push(classEntryType(ctx, u16(code + pc + 1)));
    case RuleArrayLength: {
      VType array;
      if (!popAny(&array)) return false;
      // null is accepted, since taking its length throws at run time.
      if (array.kind != VNull && !isArrayType(array))
        return fail(FaultStackTypeIn, op, "Type " + typeText(array) + " is not an array");
      break;
    }
    case RuleCheckcast: case RuleInstanceof: {
      VType got;
      if (!popReference(&got, true)) return false;
      // The cast's result has the named type whatever was popped. instanceof leaves the switch
      // instead and gets its int from the row.
      if (e.rule == RuleCheckcast) return push(classEntryType(ctx, u16(code + pc + 1)));
      break;
    }
  }
  // Reached by the simple instructions, arraylength and instanceof; the other rules have returned
  // from the switch.
  for (const char* p = e.pushes; *p; p++)
    if (!push(letterType(*p))) return false;
  return true;
}

}  // namespace cjvm
