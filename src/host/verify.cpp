// The structural checker: before a class's code runs, every method's bytecode is checked for valid
// opcodes, operands inside the code and of the right constant kind, branch and handler targets on
// instruction boundaries, local numbers below max_locals, and operand-stack depths (not types)
// that stay within 0..max_stack and agree wherever paths join.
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
enum { OpInvokevirtual = 182, OpInvokespecial = 183, OpInvokestatic = 184, OpNew = 187 };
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

struct MethodChecker {
  const ClassFile* cf;
  const CfMethod* m;
  ClassError* err;
  std::vector<bool> starts;      // pc begins an instruction
  std::vector<int32_t> depth;    // operand-stack words on entry, -1 not yet reached
  std::vector<uint32_t> pending;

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
  bool checkTarget(int64_t target);
  bool checkSwitch(uint32_t pc);
  bool checkHandlers();
  bool flow();
  bool step(uint32_t pc);
  bool merge(uint32_t pc, int32_t words);
  bool fallThrough(uint32_t next, int32_t words);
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
  if (arguments > m->maxLocals) return fail("Arguments can't fit into locals");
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

bool MethodChecker::checkTarget(int64_t target) {
  if (target < 0 || target >= m->codeLength || !starts[target])
    return fail("Illegal target of jump or branch");
  return true;
}

bool MethodChecker::checkLocal(uint32_t pc) {
  bool wide = m->code[pc] == OpWide;
  const OpcodeInfo& info = opcodeInfo[m->code[pc + wide]];
  uint32_t local = info.local != LocalOperand ? uint32_t(info.local)
                   : wide                    ? u16(at(pc + 2))
                                             : *at(pc + 1);
  if (local + info.localWords > m->maxLocals) return fail("Illegal local variable number");
  return true;
}

bool MethodChecker::checkSwitch(uint32_t pc) {
  uint32_t defaultAt = (pc + 4) & ~3u;
  if (!checkTarget(int64_t(pc) + s32(at(defaultAt)))) return false;
  if (m->code[pc] == OpTableswitch) {
    int32_t low = s32(at(defaultAt + 4)), high = s32(at(defaultAt + 8));
    if (low > high) return fail("Illegal tableswitch bounds %d > %d", low, high);
    for (int64_t i = 0; i <= int64_t(high) - low; i++)
      if (!checkTarget(int64_t(pc) + s32(at(defaultAt + 12 + 4 * i)))) return false;
    return true;
  }
  int32_t pairs = s32(at(defaultAt + 4));
  for (int32_t i = 0; i < pairs; i++) {
    const uint8_t* pair = at(defaultAt + 8 + 8 * i);
    if (i > 0 && s32(pair - 8) >= s32(pair)) return fail("Unsorted lookup switch");
    if (!checkTarget(int64_t(pc) + s32(pair + 4))) return false;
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
    return fail("Illegal call to internal method");
  if (op == OpInvokedynamic) {
    if (at(pc)[3] != 0 || at(pc)[4] != 0) return fail("Illegal operand of invokedynamic");
  } else if (op == OpInvokespecial || op == OpInvokestatic) {
    if (ref.tag == ConstInterfaceMethodref && cf->major < 52)
      return fail("Illegal type in constant pool");
  } else if (ref.tag == ConstInterfaceMethodref) {   // invokeinterface
    int arguments, result;
    methodWords(natDescriptor(ref), &arguments, &result);
    if (at(pc)[3] != arguments + 1 || at(pc)[4] != 0)
      return fail("Inconsistent args_size for invokeinterface");
  }
  return true;
}

bool MethodChecker::checkConstant(uint32_t pc, uint8_t op, OperandKind kind) {
  uint16_t index = kind == OpdLdc ? *at(pc + 1) : u16(at(pc + 1));
  const CfConstant* c = constant(index);
  if (!c || c->tag == 0) return fail("Illegal constant pool index");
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
  if (!ok) return fail("Illegal type in constant pool");
  if (kind == OpdMethod || kind == OpdInterfaceMethod || kind == OpdDynamicCall)
    return checkInvoke(pc, op, *c);
  const char* className = kind == OpdClass || kind == OpdMultiArray ? cf->cp[c->a].utf8 : "";
  if (op == OpNew && className[0] == '[') return fail("Illegal creation of an array with new");
  if (kind == OpdMultiArray) {
    uint8_t dimensions = *at(pc + 3);
    if (dimensions == 0 || strspn(className, "[") < dimensions)
      return fail("Illegal dimension argument of multianewarray");
  }
  return true;
}

bool MethodChecker::checkInstruction(uint32_t pc) {
  uint8_t op = m->code[pc];
  const OpcodeInfo& info = opcodeInfo[op];
  if (info.local != LocalNone || op == OpWide) return checkLocal(pc);
  switch (info.operand) {
    case OpdBranch2: return checkTarget(int64_t(pc) + s16(at(pc + 1)));
    case OpdBranch4: return checkTarget(int64_t(pc) + s32(at(pc + 1)));
    case OpdSwitch: return checkSwitch(pc);
    case OpdArrayType:
      if (*at(pc + 1) < FirstArrayType || *at(pc + 1) > LastArrayType)
        return fail("Illegal type of newarray");
      return true;
    case OpdLdc: case OpdLdcW: case OpdLdc2W: case OpdField: case OpdMethod:
    case OpdInterfaceMethod: case OpdDynamicCall: case OpdClass: case OpdMultiArray:
      return checkConstant(pc, op, info.operand);
    default: return true;
  }
}

bool MethodChecker::checkHandlers() {
  for (const CfHandler& h : m->handlers) {
    bool endOk = h.endPc == m->codeLength || (h.endPc < m->codeLength && starts[h.endPc]);
    if (h.startPc >= h.endPc || !starts[h.startPc] || !endOk)
      return fail("Illegal exception table range");
    if (h.handlerPc >= m->codeLength || !starts[h.handlerPc])
      return fail("Illegal exception table handler");
    if (h.catchType != 0) {
      const CfConstant* c = constant(h.catchType);
      if (!c || c->tag != ConstClass) return fail("Catch type is not a class");
    }
  }
  return true;
}

// Words the instruction at pc pops and pushes, descriptors and dimensions included.
void MethodChecker::stackEffect(uint32_t pc, int* pops, int* pushes) {
  uint8_t op = m->code[pc];
  const OpcodeInfo& info = opcodeInfo[op == OpWide ? m->code[pc + 1] : op];
  *pops = info.pop;
  *pushes = info.push;
  if (info.var == VarNone) return;
  if (info.var == VarMultiArray) {
    *pops += *at(pc + 3);
    return;
  }
  const CfConstant& ref = cf->cp[u16(at(pc + 1))];
  if (info.var == VarInvoke) {
    int arguments, result;
    methodWords(natDescriptor(ref), &arguments, &result);
    *pops += arguments;
    *pushes += result;
  } else {
    (info.var == VarPushField ? *pushes : *pops) += typeWords(natDescriptor(ref));
  }
}

bool MethodChecker::merge(uint32_t pc, int32_t words) {
  if (depth[pc] < 0) {
    depth[pc] = words;
    pending.push_back(pc);
  } else if (depth[pc] != words) {
    return fail("Inconsistent stack height %d != %d", depth[pc], words);
  }
  return true;
}

bool MethodChecker::fallThrough(uint32_t next, int32_t words) {
  if (next >= m->codeLength) return fail("Falling off the end of the code");
  return merge(next, words);
}

bool MethodChecker::step(uint32_t pc) {
  int pops, pushes;
  stackEffect(pc, &pops, &pushes);
  int32_t before = depth[pc];
  if (before < pops) return fail("Unable to pop operand off an empty stack");
  int32_t after = before - pops + pushes;
  if (after > m->maxStack) return fail("Stack size too large");
  uint8_t op = m->code[pc];
  const OpcodeInfo& info = opcodeInfo[op];
  uint32_t next = pc + instructionLength(m->code, pc, m->codeLength);
  int64_t target = info.operand == OpdBranch2 ? int64_t(pc) + s16(at(pc + 1))
                   : info.operand == OpdBranch4 ? int64_t(pc) + s32(at(pc + 1))
                                                : 0;
  switch (info.flow) {
    case FlowNext: return fallThrough(next, after);
    case FlowCond: return merge(uint32_t(target), after) && fallThrough(next, after);
    case FlowGoto: return merge(uint32_t(target), after);
    // The subroutine returns with the depth the jsr found.
    case FlowJsr: return merge(uint32_t(target), after) && fallThrough(next, before);
    case FlowRet: case FlowEnd: return true;
    case FlowSwitch: break;
  }
  uint32_t defaultAt = (pc + 4) & ~3u;
  if (!merge(pc + s32(at(defaultAt)), after)) return false;
  bool table = op == OpTableswitch;
  int64_t entries = table ? int64_t(s32(at(defaultAt + 8))) - s32(at(defaultAt + 4)) + 1
                          : s32(at(defaultAt + 4));
  for (int64_t i = 0; i < entries; i++) {
    int32_t offset = table ? s32(at(defaultAt + 12 + 4 * i)) : s32(at(defaultAt + 12 + 8 * i));
    if (!merge(pc + offset, after)) return false;
  }
  return true;
}

bool MethodChecker::flow() {
  depth.assign(m->codeLength, -1);
  pending.clear();
  if (!merge(0, 0)) return false;
  for (const CfHandler& h : m->handlers) {
    if (m->maxStack < 1) return fail("Stack size too large");
    if (!merge(h.handlerPc, 1)) return false;   // the exception alone
  }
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
  return checkHandlers() && flow();
}

}  // namespace

bool verifyClassFile(const ClassFile* cf, ClassError* err) {
  err->kind = ErrNone;
  err->message[0] = 0;
  for (const CfMethod& method : cf->methods) {
    MethodChecker checker{cf, &method, err, {}, {}, {}};
    if (!checker.check()) return false;
  }
  return true;
}

}  // namespace cjvm
