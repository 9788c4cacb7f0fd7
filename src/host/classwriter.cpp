// The class-file writer of synthesised classes, their bytecode builder and the descriptor helpers
// it is written with.
#include "classwriter.h"

#include <cassert>
#include <cstring>

#include "bytecodes.h"
#include "hostrecords.h"

namespace cjvm {

// ---- descriptors

namespace {

// Steps over one field descriptor and returns the position just after it: all leading '[' first,
// then either through the ';' of a class type or one letter. From "[[I)V" it returns the ")V". An
// L type must have its ';', since the result of strchr is used untested.
const char* endOfType(const char* p) {
  while (*p == '[') p++;
  return *p == 'L' ? strchr(p, ';') + 1 : p + 1;
}

struct Wrapper {
  char primitive;
  const char* className;
};
const Wrapper wrappers[] = {{'Z', "java/lang/Boolean"}, {'B', "java/lang/Byte"},   {'S', "java/lang/Short"},
                            {'C', "java/lang/Character"}, {'I', "java/lang/Integer"}, {'J', "java/lang/Long"},
                            {'F', "java/lang/Float"},   {'D', "java/lang/Double"}};

}  // namespace

Signature parseSignature(const char* descriptor) {
  Signature s;
  // The +1 skips the '('. For "(I[J)V" the loop collects "I" and "[J", stops at ')', and the rest,
  // "V", is the result.
  const char* p = descriptor + 1;
  while (*p != ')') {
    const char* end = endOfType(p);
    s.parameters.emplace_back(p, end);
    p = end;
  }
  s.result = p + 1;
  return s;
}

std::string signatureText(const Signature& s) {
  std::string text = "(";
  for (const std::string& p : s.parameters) text += p;
  return text + ")" + s.result;
}

// The whole text is compared, so an array such as "[J" is a reference of one word, not two.
int typeWords(const std::string& type) {
  if (type == "V") return 0;
  return type == "J" || type == "D" ? 2 : 1;
}

bool isPrimitiveType(const std::string& type) { return type.size() == 1; }

std::string classOfType(const std::string& type) {
  return type[0] == 'L' ? type.substr(1, type.size() - 2) : type;
}

// An array's class name is already its descriptor, so only other names get the 'L' and ';'.
std::string objectType(const std::string& className) {
  return className[0] == '[' ? className : "L" + className + ";";
}

const char* wrapperOf(char primitive) {
  for (const Wrapper& w : wrappers)
    if (w.primitive == primitive) return w.className;
  return nullptr;
}

char primitiveOfWrapper(const std::string& className) {
  for (const Wrapper& w : wrappers)
    if (className == w.className) return w.primitive;
  return 0;
}

// ---- code

void Code::emit(uint8_t opcode, int pops, int pushes) {
  // Pops are taken off before pushes are added, so maxDepth sees only the depth after an
  // instruction: at depth 3, popping 2 and pushing 1 leaves 2.
  depth -= pops;
  assert(depth >= 0 && "synthesised code pops what it has not pushed");
  depth += pushes;
  if (depth > maxDepth) maxDepth = depth;
  u1(opcode);
}

// The table gives a fixed stack effect per opcode. Instructions whose effect depends on a
// descriptor or a type call emit with their own counts instead.
void Code::op(uint8_t opcode) { emit(opcode, opcodeInfo[opcode].pop, opcodeInfo[opcode].push); }

void Code::pushInt(int32_t value) {
  if (value >= -1 && value <= 5) {
    // iconst_m1 directly precedes iconst_0 in the opcode order, so -1 works here too.
    emit(uint8_t(OpIconst0 + value), 0, 1);
  } else if (value >= -128 && value <= 127) {
    emit(OpBipush, 0, 1);
    // Only the low byte is kept, and bipush sign-extends it: -2 is written as 0xfe.
    u1(uint32_t(value));
  } else if (value >= -32768 && value <= 32767) {
    emit(OpSipush, 0, 1);
    u2(uint32_t(value));
  } else {
    constant(cw->numberEntry(ConstInteger, uint32_t(value)), 1);
  }
}

// ldc has a one-byte index, so entry 256 and up need ldc_w; two-word constants have only ldc2_w,
// whatever their index.
void Code::constant(uint16_t index, int words) {
  if (words == 2) {
    emit(OpLdc2W, 0, 2);
    u2(index);
  } else if (index < 256) {
    emit(OpLdc, 0, 1);
    u1(index);
  } else {
    emit(OpLdcW, 0, 1);
    u2(index);
  }
}

namespace {

// The offset of a typed instruction's int form (iload, istore, ireturn) for a type.
int typeOffset(const std::string& type) {
  switch (type[0]) {
    case 'J': return 1;
    case 'F': return 2;
    case 'D': return 3;
    case 'L': case '[': return 4;
    default: return 0;   // boolean, byte, char, short and int are ints on the stack
  }
}

}  // namespace

void Code::load(const std::string& type, int slot) {
  assert(slot < 256 && "arguments take at most 255 words");
  emit(uint8_t(OpIload + typeOffset(type)), 0, typeWords(type));
  u1(uint32_t(slot));
}

void Code::store(const std::string& type, int slot) {
  assert(slot < 256 && "arguments take at most 255 words");
  // Loads and stores run through the types in the same order, so one distance turns any load into
  // its store: for a long, iload 21 + 1 + 33 gives lstore, 55.
  emit(uint8_t(OpIload + typeOffset(type) + (OpAstore - OpAload)), typeWords(type), 0);
  u1(uint32_t(slot));
}

void Code::returnValue(const std::string& type) {
  if (type == "V") emit(OpReturn, 0, 0);
  else emit(uint8_t(OpIreturn + typeOffset(type)), typeWords(type), 0);
}

// Void matches neither case, so a call's result can be dropped by its type without testing for
// void first.
void Code::pop(const std::string& type) {
  if (typeWords(type) == 2) op(OpPop2);
  else if (typeWords(type) == 1) op(OpPop);
}

void Code::typeOp(uint8_t opcode, const std::string& className) {
  op(opcode);
  u2(cw->classEntry(className));
}

void Code::field(uint8_t opcode, const std::string& cls, const std::string& name, const std::string& type) {
  int words = typeWords(type);
  bool get = opcode == OpGetstatic || opcode == OpGetfield;
  int receiver = opcode == OpGetfield || opcode == OpPutfield ? 1 : 0;
  // A putfield of a long pops 3 words, the receiver and two of value; a getfield of one pops 1 and
  // pushes 2.
  emit(opcode, receiver + (get ? 0 : words), get ? words : 0);
  u2(cw->memberEntry(ConstFieldref, cls, name, type));
}

void Code::invoke(uint8_t opcode, const std::string& cls, const std::string& name, const std::string& descriptor,
                  bool interfaceMember) {
  Signature s = parseSignature(descriptor.c_str());
  int arguments = opcode == OpInvokestatic ? 0 : 1;
  for (const std::string& p : s.parameters) arguments += typeWords(p);
  // A static or special call to an interface's method needs an InterfaceMethodref as well, which
  // the opcode alone does not tell; hence the flag.
  bool viaInterface = interfaceMember || opcode == OpInvokeinterface;
  emit(opcode, arguments, typeWords(s.result));
  u2(cw->memberEntry(viaInterface ? ConstInterfaceMethodref : ConstMethodref, cls, name, descriptor));
  if (opcode == OpInvokeinterface) {
    // invokeinterface carries the argument words, receiver included, and then a zero byte.
    u1(uint32_t(arguments));
    u1(0);
  }
}

int Code::newLabel() {
  labels.push_back(-1);
  return int(labels.size() - 1);
}

void Code::branch(uint8_t opcode, int label) {
  // Recorded before the opcode is written, because the jump is measured from the opcode's own
  // offset. The zero operand holds the place until addMethod fills it in, so a label may be placed
  // after the branches to it.
  fixups.emplace_back(bytes.size(), label);
  op(opcode);
  u2(0);
}

// The depth is left alone: code after a label is counted on from the instruction written before
// it, even if only a branch reaches it.
void Code::place(int label) { labels[label] = int(bytes.size()); }

// Returns the first slot of the new local: with 3 words in use, asking for 2 gives slot 3 and
// leaves 5 in use.
int Code::newLocal(int words) {
  locals += words;
  return locals - words;
}

// ---- the class file

ClassWriter::ClassWriter(const std::string& thisName, const std::string& superName, uint16_t access)
    : thisName(thisName), access(access) {
  thisIndex = classEntry(thisName);
  superIndex = classEntry(superName);
}

// The key is the entry's full bytes, tag included, so an Integer and a Float of equal bits stay
// apart. A long or double takes two indexes: one stored at 10 makes the next entry 12.
uint16_t ClassWriter::entry(const std::string& key, const std::vector<uint8_t>& bytes, int slots) {
  auto found = entries.find(key);
  if (found != entries.end()) return found->second;
  uint16_t index = poolCount;
  poolCount = uint16_t(poolCount + slots);
  pool.insert(pool.end(), bytes.begin(), bytes.end());
  entries[key] = index;
  return index;
}

namespace {

void put2(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v >> 8));
  b.push_back(uint8_t(v));
}
void put4(std::vector<uint8_t>& b, uint32_t v) {
  put2(b, v >> 16);
  put2(b, v & 0xffff);
}
std::string keyOf(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

}  // namespace

uint16_t ClassWriter::utf8(const std::string& text) {
  assert(text.size() <= 0xffff && "a constant's text fits in 65535 bytes");
  std::vector<uint8_t> b = {ConstUtf8};
  put2(b, uint32_t(text.size()));
  b.insert(b.end(), text.begin(), text.end());
  return entry(keyOf(b), b);
}

uint16_t ClassWriter::classEntry(const std::string& name) {
  std::vector<uint8_t> b = {ConstClass};
  // The text is entered first, as this entry's bytes, and so its key, contain the text's index.
  put2(b, utf8(name));
  return entry(keyOf(b), b);
}

uint16_t ClassWriter::stringEntry(const std::string& text) {
  std::vector<uint8_t> b = {ConstString};
  put2(b, utf8(text));
  return entry(keyOf(b), b);
}

uint16_t ClassWriter::numberEntry(uint8_t tag, uint64_t bits) {
  std::vector<uint8_t> b = {tag};
  bool wide = tag == ConstLong || tag == ConstDouble;
  if (wide) put4(b, uint32_t(bits >> 32));
  put4(b, uint32_t(bits));
  return entry(keyOf(b), b, wide ? 2 : 1);
}

// Members with the same name and descriptor share one NameAndType, even across classes.
uint16_t ClassWriter::memberEntry(uint8_t tag, const std::string& cls, const std::string& name,
                                  const std::string& descriptor) {
  std::vector<uint8_t> nat = {ConstNameAndType};
  put2(nat, utf8(name));
  put2(nat, utf8(descriptor));
  uint16_t natIndex = entry(keyOf(nat), nat);
  std::vector<uint8_t> b = {tag};
  put2(b, classEntry(cls));
  put2(b, natIndex);
  return entry(keyOf(b), b);
}

void ClassWriter::addInterface(const std::string& name) { interfaces.push_back(classEntry(name)); }

void ClassWriter::addField(uint16_t fieldAccess, const std::string& name, const std::string& type) {
  put2(fields, fieldAccess);
  put2(fields, utf8(name));
  put2(fields, utf8(type));
  put2(fields, 0);
  fieldCount++;
}

void ClassWriter::addMethod(uint16_t methodAccess, const std::string& name, const std::string& descriptor,
                            const Code& code) {
  assert(code.depth == 0 && "a method ends with an empty operand stack");
  // Jumps are filled in on a copy, leaving the Code unchanged.
  std::vector<uint8_t> body = code.bytes;
  for (const auto& [at, label] : code.fixups) {
    assert(code.labels[label] >= 0 && "every label a branch names is placed");
    // A branch at 10 to a label at 4 gets -6, written high byte first as 0xff 0xfa.
    int offset = code.labels[label] - int(at);
    body[at + 1] = uint8_t(offset >> 8);
    body[at + 2] = uint8_t(offset);
  }
  put2(methods, methodAccess);
  put2(methods, utf8(name));
  put2(methods, utf8(descriptor));
  put2(methods, 1);
  put2(methods, utf8("Code"));
  // The 12 covers the stack and locals sizes (2 + 2), the code length (4) and the two zero counts
  // after the code (2 + 2); 5 bytes of code give 17.
  put4(methods, uint32_t(12 + body.size()));
  put2(methods, uint32_t(code.maxDepth));
  put2(methods, uint32_t(code.locals));
  put4(methods, uint32_t(body.size()));
  methods.insert(methods.end(), body.begin(), body.end());
  put2(methods, 0);   // no handlers
  put2(methods, 0);   // no attributes
  methodCount++;
}

std::vector<uint8_t> ClassWriter::bytes() const {
  std::vector<uint8_t> b;
  put4(b, 0xcafebabe);
  put2(b, 0);
  put2(b, ClassFileMajor);
  // The format wants one more than the highest index, which poolCount already is, since it starts
  // at 1. Adding members has entered all their constants, so the pool is complete by now.
  put2(b, poolCount);
  b.insert(b.end(), pool.begin(), pool.end());
  put2(b, access);
  put2(b, thisIndex);
  put2(b, superIndex);
  put2(b, uint32_t(interfaces.size()));
  for (uint16_t i : interfaces) put2(b, i);
  put2(b, fieldCount);
  b.insert(b.end(), fields.begin(), fields.end());
  put2(b, methodCount);
  b.insert(b.end(), methods.begin(), methods.end());
  put2(b, 0);   // no attributes
  return b;
}

}  // namespace cjvm
