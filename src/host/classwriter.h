// The class files the host writes for the classes it synthesises (the targets of linked call
// sites): a constant pool that shares equal entries, fields, methods, the bytecode of each method
// with its operand-stack depth kept as it is written, and the descriptors that code is written from.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cjvm {

// ---- descriptors: a type is its field descriptor ("I", "Ljava/lang/String;", "[J"), "V" for void
struct Signature {
  std::vector<std::string> parameters;
  std::string result;
};
Signature parseSignature(const char* methodDescriptor);
std::string signatureText(const Signature& s);
int typeWords(const std::string& type);            // 0 for void, 2 for long and double
bool isPrimitiveType(const std::string& type);     // one letter, void included
std::string classOfType(const std::string& type);  // "Ljava/lang/String;" -> "java/lang/String"; arrays stay
std::string objectType(const std::string& className);   // the reverse, for a class name
// The wrapper class of a primitive type ("java/lang/Integer" for "I"), or null.
const char* wrapperOf(char primitive);
// The primitive type a wrapper class stands for, or 0.
char primitiveOfWrapper(const std::string& className);

enum { ClassFileMajor = 52 };   // InterfaceMethodref calls and StackMapTable-free code

class ClassWriter;

// The bytecode of one method; the depth of the operand stack and the highest local are kept as
// instructions are written.
class Code {
 public:
  Code(ClassWriter* cw, int argumentWords) : cw(cw), locals(argumentWords) {}
  void op(uint8_t opcode);                    // an instruction without operands
  void pushInt(int32_t value);
  void constant(uint16_t index, int words);   // ldc, ldc_w or ldc2_w of a pool entry
  void load(const std::string& type, int slot);
  void store(const std::string& type, int slot);
  void returnValue(const std::string& type);
  void pop(const std::string& type);
  void typeOp(uint8_t opcode, const std::string& className);   // new, checkcast, instanceof
  void field(uint8_t opcode, const std::string& cls, const std::string& name, const std::string& type);
  void invoke(uint8_t opcode, const std::string& cls, const std::string& name, const std::string& descriptor,
              bool interfaceMember = false);
  int newLabel();
  void branch(uint8_t opcode, int label);
  void place(int label);
  int newLocal(int words);

 private:
  friend class ClassWriter;
  void emit(uint8_t opcode, int pops, int pushes);
  void u1(uint32_t v) { bytes.push_back(uint8_t(v)); }
  void u2(uint32_t v) {
    u1(v >> 8);
    u1(v);
  }
  ClassWriter* cw;
  std::vector<uint8_t> bytes;
  int depth = 0, maxDepth = 0, locals;
  std::vector<int> labels;                       // offset of each placed label, -1 before
  std::vector<std::pair<size_t, int>> fixups;    // branch instruction offset, label
};

class ClassWriter {
 public:
  ClassWriter(const std::string& thisName, const std::string& superName, uint16_t access);
  uint16_t utf8(const std::string& text);         // modified UTF-8, as the bytes are
  uint16_t classEntry(const std::string& name);
  uint16_t stringEntry(const std::string& text);
  uint16_t numberEntry(uint8_t tag, uint64_t bits);   // Integer, Float (low 32 bits), Long, Double
  uint16_t memberEntry(uint8_t tag, const std::string& cls, const std::string& name, const std::string& descriptor);
  void addInterface(const std::string& name);
  void addField(uint16_t access, const std::string& name, const std::string& type);
  void addMethod(uint16_t access, const std::string& name, const std::string& descriptor, const Code& code);
  std::vector<uint8_t> bytes() const;
  const std::string& name() const { return thisName; }
  uint16_t thisClass() const { return thisIndex; }

 private:
  uint16_t entry(const std::string& key, const std::vector<uint8_t>& bytes, int slots = 1);
  std::string thisName;
  uint16_t access, thisIndex, superIndex;
  std::vector<uint8_t> pool;
  uint16_t poolCount = 1;
  std::map<std::string, uint16_t> entries;        // the bytes of each entry, its index
  std::vector<uint16_t> interfaces;
  std::vector<uint8_t> fields, methods;
  uint16_t fieldCount = 0, methodCount = 0;
};

}  // namespace cjvm
