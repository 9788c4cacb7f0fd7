// The structural checker: before a class's code runs, every method's bytecode is checked for valid
// opcodes, operands inside the code and of the right constant kind, branch and handler targets on
// instruction boundaries, local numbers below max_locals, and operand-stack depths (not types)
// that stay within 0..max_stack and agree wherever paths join, following jsr subroutines to their
// ret and every instruction to the handlers that cover it.
#include <algorithm>
#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bytecodes.h"
#include "classfile.h"
#include "hostrecords.h"

namespace cjvm {

namespace {

enum { AccStatic = 0x0008, AccNative = 0x0100, AccAbstract = 0x0400 };
enum { FirstArrayType = 4, LastArrayType = 11 };

int16_t s16(const uint8_t* p) { return int16_t(p[0] << 8 | p[1]); }
uint16_t u16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
int32_t s32(const uint8_t* p) {
  return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

// Words a field type takes, and the end of the type.
int typeWords(const char* type) { return *type == 'J' || *type == 'D' ? 2 : 1; }
const char* skipType(const char* s) {
  while (*s == '[') s++;
  return *s == 'L' ? strchr(s, ';') + 1 : s + 1;
}

// Argument and result words of a method descriptor (already checked well formed by the reader).
void methodWords(const char* descriptor, int* argumentWords, int* resultWords) {
  int words = 0;
  const char* s = descriptor + 1;
  for (; *s != ')'; s = skipType(s)) words += typeWords(s);
  *argumentWords = words;
  *resultWords = s[1] == 'V' ? 0 : typeWords(s + 1);
}

// The subroutine an instruction runs in, as far as the flow shows: none, the entry of one, or
// several (code shared between subroutines, or between a subroutine and its caller).
enum { SubNone = -1, SubMany = -2 };

struct MethodChecker {
  const ClassFile* cf;
  const CfMethod* m;
  ClassError* err;
  std::vector<bool> starts;      // pc begins an instruction
  std::vector<int32_t> depth;    // operand-stack words on entry, -1 not yet reached
  std::vector<int32_t> sub;      // per pc: SubNone, SubMany or the entry of its subroutine
  std::vector<int32_t> retDepth; // per subroutine entry: words at its ret, -1 not yet known
  std::vector<std::vector<uint32_t>> callers;   // per subroutine entry: its jsr instructions
  std::vector<uint32_t> pending;

  bool typesFollow;              // the type verifier checks depths, locals and returns itself

  MethodChecker(const ClassFile* classFile, const CfMethod* method, ClassError* error, bool typesVerified)
      : cf(classFile), m(method), err(error), typesFollow(typesVerified) {}
  bool fail(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool formatError(const char* fault);
  const uint8_t* at(uint32_t pc) { return m->code + pc; }
  const CfConstant* constant(uint16_t index) {
    return index > 0 && index < cf->cp.size() ? &cf->cp[index] : nullptr;
  }
  const char* natDescriptor(const CfConstant& ref) { return cf->cp[cf->cp[ref.b].b].utf8; }
  const char* natName(const CfConstant& ref) { return cf->cp[cf->cp[ref.b].a].utf8; }

  bool check();
  bool checkDeclaration();
  bool markInstructions();
  bool checkInstruction(uint32_t pc);
  bool checkLocal(uint32_t pc);
  bool checkConstant(uint32_t pc, uint8_t op, OperandKind kind);
  bool checkInvoke(uint32_t pc, uint8_t op, const CfConstant& ref);
  bool checkTarget(uint32_t pc, int64_t target);
  bool checkSwitch(uint32_t pc);
  bool checkHandlers();
  bool flow();
  bool step(uint32_t pc);
  bool enterHandlers(uint32_t pc);
  bool callSubroutine(uint32_t pc, uint32_t entry, int32_t words);
  bool returnFromSubroutine(uint32_t pc, int32_t words);
  bool resumeAfterJsr(uint32_t jsrPc, int32_t words);
  bool merge(uint32_t pc, int32_t words, int32_t subroutine);
  bool fallThrough(uint32_t pc, uint32_t next, int32_t words, int32_t subroutine);
  void stackEffect(uint32_t pc, int* pops, int* pushes);
};

bool MethodChecker::fail(const char* format, ...) {
  err->kind = ErrVerify;
  int n = snprintf(err->message, sizeof err->message, "(class: %s, method: %s signature: %s) ",
                   cf->thisName, m->name, m->descriptor);
  va_list args;
  va_start(args, format);
  if (n >= 0 && size_t(n) < sizeof err->message)
    vsnprintf(err->message + n, sizeof err->message - n, format, args);
  va_end(args);
  return false;
}

bool MethodChecker::formatError(const char* fault) {
  err->kind = ErrClassFormat;
  snprintf(err->message, sizeof err->message, "%s in class file %s", fault, cf->thisName);
  return false;
}

bool MethodChecker::checkDeclaration() {
  bool bodiless = m->access & (AccNative | AccAbstract);
  if (bodiless && m->hasCode) return formatError("Code attribute in native or abstract methods");
  if (!bodiless && !m->hasCode)
    return formatError("Absent Code attribute in method that is not native or abstract");
  if (!m->hasCode) return true;
  int arguments, result;
  methodWords(m->descriptor, &arguments, &result);
  if (!(m->access & AccStatic)) arguments++;
  if (arguments > m->maxLocals) return formatError("Arguments can't fit into locals");
  return true;
}

// Opcodes a class file may hold at its version: the JVM's own, invokedynamic from version 51.
bool opcodeAllowed(uint8_t op, unsigned major) {
  if (op == OpInvokedynamic) return major >= 51;
  return op <= OpJsrW;
}

bool MethodChecker::markInstructions() {
  starts.assign(m->codeLength, false);
  for (uint32_t pc = 0; pc < m->codeLength;) {
    int length = instructionLength(m->code, pc, m->codeLength);
    if (!opcodeAllowed(m->code[pc], cf->major) || length == 0)
      return fail("Illegal instruction found at offset %u", pc);
    starts[pc] = true;
    pc += length;
  }
  return true;
}

bool MethodChecker::checkTarget(uint32_t pc, int64_t target) {
  if (typesFollow) return true;   // the type verifier reports it with its own message
  if (target < 0 || target >= m->codeLength || !starts[target])
    return fail("Illegal target of jump or branch at offset %u", pc);
  return true;
}

bool MethodChecker::checkLocal(uint32_t pc) {
  bool wide = m->code[pc] == OpWide;
  const OpcodeInfo& info = opcodeInfo[m->code[pc + wide]];
  uint32_t local = info.local != LocalOperand ? uint32_t(info.local)
                   : wide                    ? u16(at(pc + 2))
                                             : *at(pc + 1);
  if (local + info.localWords > m->maxLocals)
    return fail("Illegal local variable number %u at offset %u", local, pc);
  return true;
}

bool MethodChecker::checkSwitch(uint32_t pc) {
  uint32_t defaultAt = (pc + 4) & ~3u;
  if (!checkTarget(pc, int64_t(pc) + s32(at(defaultAt)))) return false;
  if (m->code[pc] == OpTableswitch) {
    int32_t low = s32(at(defaultAt + 4)), high = s32(at(defaultAt + 8));
    if (low > high) return fail("Illegal tableswitch bounds %d > %d at offset %u", low, high, pc);
    for (int64_t i = 0; i <= int64_t(high) - low; i++)
      if (!checkTarget(pc, int64_t(pc) + s32(at(defaultAt + 12 + 4 * i)))) return false;
    return true;
  }
  int32_t pairs = s32(at(defaultAt + 4));
  for (int32_t i = 0; i < pairs; i++) {
    const uint8_t* pair = at(defaultAt + 8 + 8 * i);
    if (i > 0 && s32(pair - 8) >= s32(pair)) return fail("Unsorted lookup switch at offset %u", pc);
    if (!checkTarget(pc, int64_t(pc) + s32(pair + 4))) return false;
  }
  return true;
}

// The constant kinds ldc, ldc_w and ldc2_w may load at a class file's version.
bool loadableConstant(const CfConstant& c, bool twoWords, unsigned major, const char* dynamicType) {
  switch (c.tag) {
    case ConstInteger: case ConstFloat: case ConstString: return !twoWords;
    case ConstLong: case ConstDouble: return twoWords;
    case ConstClass: return !twoWords && major >= 49;
    case CfMethodType: case CfMethodHandle: return !twoWords;   // tags only exist from 51
    case CfDynamic: return typeWords(dynamicType) == (twoWords ? 2 : 1);
    default: return false;
  }
}

bool MethodChecker::checkInvoke(uint32_t pc, uint8_t op, const CfConstant& ref) {
  const char* name = natName(ref);
  if (name[0] == '<' && (op != OpInvokespecial || strcmp(name, "<init>") != 0))
    return fail("Illegal call to internal method at offset %u", pc);
  if (op == OpInvokedynamic) {
    if (at(pc)[3] != 0 || at(pc)[4] != 0) return fail("Illegal operand of invokedynamic at offset %u", pc);
  } else if (op == OpInvokespecial || op == OpInvokestatic) {
    if (ref.tag == ConstInterfaceMethodref && cf->major < 52)
      return fail("Illegal type in constant pool at offset %u", pc);
  } else if (ref.tag == ConstInterfaceMethodref) {   // invokeinterface
    int arguments, result;
    methodWords(natDescriptor(ref), &arguments, &result);
    if (at(pc)[3] != arguments + 1 || at(pc)[4] != 0)
      return fail("Inconsistent args_size for invokeinterface at offset %u", pc);
  }
  return true;
}

bool MethodChecker::checkConstant(uint32_t pc, uint8_t op, OperandKind kind) {
  uint16_t index = kind == OpdLdc ? *at(pc + 1) : u16(at(pc + 1));
  const CfConstant* c = constant(index);
  if (!c || c->tag == 0) return fail("Illegal constant pool index %u at offset %u", index, pc);
  bool ok;
  switch (kind) {
    case OpdLdc: case OpdLdcW: case OpdLdc2W:
      ok = loadableConstant(*c, kind == OpdLdc2W, cf->major,
                            c->tag == CfDynamic ? natDescriptor(*c) : "");
      break;
    case OpdField: ok = c->tag == ConstFieldref; break;
    case OpdMethod:
      ok = c->tag == ConstMethodref || (op != OpInvokevirtual && c->tag == ConstInterfaceMethodref);
      break;
    case OpdInterfaceMethod: ok = c->tag == ConstInterfaceMethodref; break;
    case OpdDynamicCall: ok = c->tag == CfInvokeDynamic; break;
    default: ok = c->tag == ConstClass; break;
  }
  if (!ok) return fail("Illegal type in constant pool at index %u at offset %u", index, pc);
  if (kind == OpdMethod || kind == OpdInterfaceMethod || kind == OpdDynamicCall)
    return checkInvoke(pc, op, *c);
  const char* className = kind == OpdClass || kind == OpdMultiArray ? cf->cp[c->a].utf8 : "";
  if (op == OpNew && className[0] == '[') return fail("Illegal creation of an array with new at offset %u", pc);
  if (kind == OpdMultiArray) {
    uint8_t dimensions = *at(pc + 3);
    if (dimensions == 0 || strspn(className, "[") < dimensions)
      return fail("Illegal dimension argument of multianewarray at offset %u", pc);
  }
  return true;
}

// The return instruction that hands back a result of the descriptor's type.
uint8_t returnOpcodeFor(const char* descriptor) {
  switch (strchr(descriptor, ')')[1]) {
    case 'V': return OpReturn;
    case 'J': return OpLreturn;
    case 'F': return OpFreturn;
    case 'D': return OpDreturn;
    case 'L': case '[': return OpAreturn;
    default: return OpIreturn;
  }
}

bool MethodChecker::checkInstruction(uint32_t pc) {
  uint8_t op = m->code[pc];
  const OpcodeInfo& info = opcodeInfo[op];
  // The caller takes as many result words as the descriptor says, whatever the callee returns.
  if (!typesFollow && op >= OpIreturn && op <= OpReturn && op != returnOpcodeFor(m->descriptor))
    return fail("Wrong return instruction %s for the method's result at offset %u",
                opcodeNames[op], pc);
  if (info.local != LocalNone || op == OpWide) return typesFollow || checkLocal(pc);
  switch (info.operand) {
    case OpdBranch2: return checkTarget(pc, int64_t(pc) + s16(at(pc + 1)));
    case OpdBranch4: return checkTarget(pc, int64_t(pc) + s32(at(pc + 1)));
    case OpdSwitch: return checkSwitch(pc);
    case OpdArrayType:
      if (*at(pc + 1) < FirstArrayType || *at(pc + 1) > LastArrayType)
        return fail("Illegal type of newarray at offset %u", pc);
      return true;
    case OpdLdc: case OpdLdcW: case OpdLdc2W: case OpdField: case OpdMethod:
    case OpdInterfaceMethod: case OpdDynamicCall: case OpdClass: case OpdMultiArray:
      return checkConstant(pc, op, info.operand);
    default: return true;
  }
}

bool MethodChecker::checkHandlers() {
  for (const CfHandler& h : m->handlers) {
    // end is exclusive: an instruction start or the end of the code
    bool endOk = h.endPc == m->codeLength || (h.endPc < m->codeLength && starts[h.endPc]);
    if (h.startPc >= h.endPc || h.endPc > m->codeLength) return formatError("Illegal exception table range");
    if (h.handlerPc >= m->codeLength) return formatError("Illegal exception table handler");
    const CfConstant* c = constant(h.catchType);
    if (h.catchType != 0 && (!c || c->tag != ConstClass))
      return formatError("Catch type in exception table has bad constant type");
    if (!endOk || !starts[h.startPc]) return fail("Illegal exception table range %u..%u", h.startPc, h.endPc);
    if (!starts[h.handlerPc]) return fail("Illegal exception table handler at offset %u", h.handlerPc);
  }
  return true;
}

// Words the instruction at pc pops and pushes, descriptors and dimensions included.
void MethodChecker::stackEffect(uint32_t pc, int* pops, int* pushes) {
  uint8_t op = m->code[pc];
  const OpcodeInfo& info = opcodeInfo[op == OpWide ? m->code[pc + 1] : op];
  *pops = info.pop;
  *pushes = info.push;
  int arguments, result;
  switch (info.var) {
    case VarNone: return;
    case VarMultiArray: *pops += *at(pc + 3); return;
    case VarPushField: *pushes += typeWords(natDescriptor(cf->cp[u16(at(pc + 1))])); return;
    case VarPopField: *pops += typeWords(natDescriptor(cf->cp[u16(at(pc + 1))])); return;
    case VarInvoke:
      methodWords(natDescriptor(cf->cp[u16(at(pc + 1))]), &arguments, &result);
      *pops += arguments;
      *pushes += result;
      return;
    case VarDiscard: case VarMethodSlot: break;
  }
  assert(!"quick forms never reach the checker: markInstructions refuses them");
}

bool MethodChecker::merge(uint32_t pc, int32_t words, int32_t subroutine) {
  if (depth[pc] < 0) {
    depth[pc] = words;
    sub[pc] = subroutine;
    pending.push_back(pc);
    return true;
  }
  if (depth[pc] != words)
    return fail("Inconsistent stack height %d != %d at offset %u", depth[pc], words, pc);
  if (sub[pc] != subroutine && sub[pc] != SubMany) {
    sub[pc] = SubMany;          // seen again with the weaker knowledge
    pending.push_back(pc);
  }
  return true;
}

bool MethodChecker::fallThrough(uint32_t pc, uint32_t next, int32_t words, int32_t subroutine) {
  if (next >= m->codeLength) return fail("Falling off the end of the code at offset %u", pc);
  return merge(next, words, subroutine);
}

// Every handler whose range covers pc may be entered from it, with the exception alone on the
// stack, in the subroutine pc runs in.
bool MethodChecker::enterHandlers(uint32_t pc) {
  for (const CfHandler& h : m->handlers) {
    if (pc < h.startPc || pc >= h.endPc) continue;
    if (m->maxStack < 1) return fail("Stack size too large for the exception handler at %u",
                                     h.handlerPc);
    if (!merge(h.handlerPc, 1, sub[pc])) return false;
  }
  return true;
}

// The instruction after a jsr resumes with the depth its subroutine's ret left, in the jsr's
// own subroutine.
bool MethodChecker::resumeAfterJsr(uint32_t jsrPc, int32_t words) {
  uint32_t next = jsrPc + instructionLength(m->code, jsrPc, m->codeLength);
  return fallThrough(jsrPc, next, words, sub[jsrPc]);
}

bool MethodChecker::callSubroutine(uint32_t pc, uint32_t entry, int32_t words) {
  std::vector<uint32_t>& calls = callers[entry];
  if (std::find(calls.begin(), calls.end(), pc) == calls.end()) calls.push_back(pc);
  if (!merge(entry, words, int32_t(entry))) return false;
  return retDepth[entry] < 0 || resumeAfterJsr(pc, retDepth[entry]);
}

bool MethodChecker::returnFromSubroutine(uint32_t pc, int32_t words) {
  int32_t entry = sub[pc];
  if (entry == SubNone) return fail("ret outside a subroutine at offset %u", pc);
  if (entry == SubMany) return fail("ret of an ambiguous subroutine at offset %u", pc);
  if (retDepth[entry] >= 0) {
    if (retDepth[entry] == words) return true;
    return fail("Inconsistent stack height %d != %d at ret at offset %u", retDepth[entry], words,
                pc);
  }
  retDepth[entry] = words;
  for (uint32_t jsrPc : callers[entry])
    if (!resumeAfterJsr(jsrPc, words)) return false;
  return true;
}

bool MethodChecker::step(uint32_t pc) {
  if (!enterHandlers(pc)) return false;
  int pops, pushes;
  stackEffect(pc, &pops, &pushes);
  int32_t before = depth[pc];
  if (before < pops) return fail("Unable to pop operand off an empty stack at offset %u", pc);
  int32_t after = before - pops + pushes;
  if (after > m->maxStack) return fail("Stack size too large at offset %u", pc);
  uint8_t op = m->code[pc];
  const OpcodeInfo& info = opcodeInfo[op == OpWide ? m->code[pc + 1] : op];   // wide ret returns
  uint32_t next = pc + instructionLength(m->code, pc, m->codeLength);
  uint32_t target = uint32_t(info.operand == OpdBranch2   ? int64_t(pc) + s16(at(pc + 1))
                             : info.operand == OpdBranch4 ? int64_t(pc) + s32(at(pc + 1))
                                                          : 0);
  int32_t here = sub[pc];
  switch (info.flow) {
    case FlowNext: return fallThrough(pc, next, after, here);
    case FlowCond: return merge(target, after, here) && fallThrough(pc, next, after, here);
    case FlowGoto: return merge(target, after, here);
    case FlowJsr: return callSubroutine(pc, target, after);
    case FlowRet: return returnFromSubroutine(pc, after);
    case FlowEnd: return true;
    case FlowSwitch: break;
  }
  uint32_t defaultAt = (pc + 4) & ~3u;
  if (!merge(pc + s32(at(defaultAt)), after, here)) return false;
  bool table = op == OpTableswitch;
  int64_t entries = table ? int64_t(s32(at(defaultAt + 8))) - s32(at(defaultAt + 4)) + 1
                          : s32(at(defaultAt + 4));
  for (int64_t i = 0; i < entries; i++) {
    int32_t offset = table ? s32(at(defaultAt + 12 + 4 * i)) : s32(at(defaultAt + 12 + 8 * i));
    if (!merge(pc + offset, after, here)) return false;
  }
  return true;
}

// Depths (and subroutines) flow from offset 0 over every edge, exception edges included, until
// nothing changes; a pc is revisited at most twice (reached, then found shared).
bool MethodChecker::flow() {
  depth.assign(m->codeLength, -1);
  sub.assign(m->codeLength, SubNone);
  retDepth.assign(m->codeLength, -1);
  callers.assign(m->codeLength, {});
  pending.clear();
  if (!merge(0, 0, SubNone)) return false;
  while (!pending.empty()) {
    uint32_t pc = pending.back();
    pending.pop_back();
    if (!step(pc)) return false;
  }
  return true;
}

bool MethodChecker::check() {
  if (!checkDeclaration()) return false;
  if (!m->hasCode) return true;
  if (!markInstructions()) return false;
  for (uint32_t pc = 0; pc < m->codeLength; pc++)
    if (starts[pc] && !checkInstruction(pc)) return false;
  return checkHandlers() && (typesFollow || flow());
}

}  // namespace

bool verifyClassFile(const ClassFile* cf, ClassError* err, bool typesVerified) {
  err->kind = ErrNone;
  err->message[0] = 0;
  for (const CfMethod& method : cf->methods) {
    MethodChecker checker(cf, &method, err, typesVerified);
    if (!checker.check()) return false;
  }
  return true;
}

}  // namespace cjvm
