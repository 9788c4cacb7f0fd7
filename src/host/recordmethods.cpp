// The methods javac leaves to ObjectMethods.bootstrap in a record: toString, hashCode and
// equals over the record's components, as java prints and computes them. toString reads
// "Name[a=1, b=x]" with the record's simple name; hashCode folds the components' hash codes as
// h * 31 + c from 0; equals holds for the same object, or an instance of the record whose
// components are equal (== for integral values, compare for float and double, Objects.equals for
// references), compared from the last component to the first.
#include "bytecodes.h"
#include "callsites.h"
#include "host.h"

namespace cjvm {

namespace {

// The type is the field descriptor read from the getter handle, such as "I" or "[J", and its first
// character selects the instructions written for the component.
struct Component {
  std::string name, type;
};

// The parts of a ";"-separated list; none in an empty text.
std::vector<std::string> splitNames(const std::string& text) {
  std::vector<std::string> parts;
  // The condition tests the whole text, which never changes here, so a non-empty text leaves only
  // through the break. "a;b" gives "a" and "b"; a trailing separator, as in "a;", gives "a" and an
  // empty part.
  for (size_t start = 0; !text.empty();) {
    size_t end = text.find(';', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// The record class (first static argument), its component names (";"-separated) and a getField
// handle for each component.
bool readComponents(const CallSiteRequest& site, std::string* record, std::vector<Component>* components,
                    std::string* error) {
  const std::vector<uint16_t>& args = *site.arguments;
  const CallerPool& pool = site.pool;
  if (args.size() < 2 || pool.tag(args[0]) != ConstClass || pool.tag(args[1]) != ConstString)
    return *error = "its static arguments are not the record class and the component names", false;
  *record = pool.text(args[0]);
  std::vector<std::string> names = splitNames(pool.text(args[1]));
  // The size check above keeps this subtraction from wrapping. A record without components has two
  // arguments and an empty name list, so 0 matches 0.
  if (names.size() != args.size() - 2) return *error = "the component names do not match the getters", false;
  for (size_t k = 2; k < args.size(); k++) {
    if (pool.tag(args[k]) != ConstMethodHandle) return *error = "a component getter is not a method handle", false;
    CallerPool::MethodHandle getter = pool.methodHandle(args[k]);
    if (getter.kind != RefGetField || getter.member.cls != *record)
      return *error = "a component getter does not read a field of the record", false;
    components->push_back({names[k - 2], getter.member.descriptor});
  }
  return true;
}

// The record's simple name, as Class.getSimpleName gives it; empty with an exception pending.
std::string simpleName(ThreadEnv* env, HostClass* caller, const std::string& record) {
  Handle cls = findClass(env, record.c_str(), caller->classLoader);
  MethodBlock* method = findMethod(classOf(vm.classClass), internName("getSimpleName"), internName("()Ljava/lang/String;"));
  // References travel as 32-bit words: the class is the receiver in args[0], and the returned
  // string comes back in result[0].
  uint32_t args[1] = {uint32_t(uintptr_t(cls))}, result[2] = {0, 0};
  if (!cls || !method || !callJava(env, method, args, result)) return "";
  return stringToUtf8(reinterpret_cast<Handle>(result[0]));
}

const char* const Builder = "java/lang/StringBuilder";
const std::string StringType = "Ljava/lang/String;";
const std::string ReferenceType = "Ljava/lang/Object;";

// Expects the builder on top of the stack. StringBuilder.append returns the builder, so it is
// there again for the next append.
void appendText(Code* code, ClassWriter* cw, const std::string& text) {
  code->constant(cw->stringEntry(text), 1);
  code->invoke(OpInvokevirtual, Builder, "append", appendDescriptor(StringType));
}

// Constant text is merged with the label that follows it, so each component costs two appends. For
// Point with x=1 and y=2 the pieces are "Point[x=", 1, ", y=", 2 and "]".
void writeToString(const std::string& record, const std::string& name, const std::vector<Component>& components,
                   Code* code, ClassWriter* cw) {
  code->typeOp(OpNew, Builder);
  code->op(OpDup);
  code->invoke(OpInvokespecial, Builder, "<init>", "()V");
  std::string text = name + "[";
  for (const Component& c : components) {
    appendText(code, cw, text + c.name + "=");
    code->load(ReferenceType, 0);
    code->field(OpGetfield, record, c.name, c.type);
    code->invoke(OpInvokevirtual, Builder, "append", appendDescriptor(c.type));
    text = ", ";
  }
  // Without components the opening text was never written, so it goes out here together with the
  // bracket, as "Name[]".
  appendText(code, cw, components.empty() ? text + "]" : "]");
  code->invoke(OpInvokevirtual, Builder, "toString", "()Ljava/lang/String;");
  code->returnValue(StringType);
}

// The running hash stays on the stack throughout. Int components 1 and 2 give (0 * 31 + 1) * 31 +
// 2 = 33.
void writeHashCode(const std::string& record, const std::vector<Component>& components, Code* code) {
  code->pushInt(0);
  for (const Component& c : components) {
    code->pushInt(31);
    code->op(OpImul);
    code->load(ReferenceType, 0);
    code->field(OpGetfield, record, c.name, c.type);
    // The wrappers' static hashCode needs no boxing, and Objects.hashCode gives 0 for a null
    // component.
    if (isPrimitiveType(c.type)) code->invoke(OpInvokestatic, wrapperOf(c.type[0]), "hashCode", "(" + c.type + ")I");
    else code->invoke(OpInvokestatic, "java/util/Objects", "hashCode", "(Ljava/lang/Object;)I");
    code->op(OpIadd);
  }
  code->returnValue("I");
}

void writeEquals(const std::string& record, const std::vector<Component>& components, Code* code) {
  int notSame = code->newLabel(), differ = code->newLabel();
  // Holds the argument after its cast to the record, so that the field reads below have a receiver
  // of the right class.
  int other = code->newLocal(1);
  code->load(ReferenceType, 0);
  code->load(ReferenceType, 1);
  code->branch(OpIfAcmpne, notSame);
  code->pushInt(1);
  code->returnValue("Z");
  code->place(notSame);
  // instanceof is false for null, so a null argument ends at differ and the cast after it cannot
  // fail.
  code->load(ReferenceType, 1);
  code->typeOp(OpInstanceof, record);
  code->branch(OpIfeq, differ);
  code->load(ReferenceType, 1);
  code->typeOp(OpCheckcast, record);
  code->store(ReferenceType, other);
  for (auto c = components.rbegin(); c != components.rend(); ++c) {
    for (int side : {0, other}) {
      code->load(ReferenceType, side);
      code->field(OpGetfield, record, c->name, c->type);
    }
    // Both values are on the stack, this record's below the other's. lcmp and compare leave 0 for
    // equal values, so nonzero branches to differ; Objects.equals leaves 0 for unequal ones, so
    // its test is reversed. With compare, NaN equals NaN while 0.0 and -0.0 differ. The default
    // case takes the types held as int on the stack.
    switch (c->type[0]) {
      case 'J': code->op(OpLcmp); code->branch(OpIfne, differ); break;
      case 'F': case 'D':
        code->invoke(OpInvokestatic, wrapperOf(c->type[0]), "compare", "(" + c->type + c->type + ")I");
        code->branch(OpIfne, differ);
        break;
      case 'L': case '[':
        code->invoke(OpInvokestatic, "java/util/Objects", "equals", "(Ljava/lang/Object;Ljava/lang/Object;)Z");
        code->branch(OpIfeq, differ);
        break;
      default: code->branch(OpIfIcmpne, differ); break;
    }
  }
  code->pushInt(1);
  code->returnValue("Z");
  code->place(differ);
  code->pushInt(0);
  code->returnValue("Z");
}

}  // namespace

// On false, either the error text is set or a Java exception is pending.
bool makeRecordMethod(const CallSiteRequest& site, ClassWriter* cw, std::string* error) {
  std::string record;
  std::vector<Component> components;
  if (!readComponents(site, &record, &components, error)) return false;
  std::string self = objectType(record), name = site.name, descriptor = site.descriptor;
  Code code(cw, descriptor == "(" + self + "Ljava/lang/Object;)Z" ? 2 : 1);
  if (name == "toString" && descriptor == "(" + self + ")Ljava/lang/String;") {
    // The name is looked up once, while the method is being made, and becomes part of its string
    // constants.
    std::string simple = simpleName(site.env, site.caller, record);
    if (exceptionPending(site.env)) return false;
    writeToString(record, simple, components, &code, cw);
  } else if (name == "hashCode" && descriptor == "(" + self + ")I") {
    writeHashCode(record, components, &code);
  } else if (name == "equals" && descriptor == "(" + self + "Ljava/lang/Object;)Z") {
    writeEquals(record, components, &code);
  } else {
    return *error = "it makes only toString, hashCode and equals of the record", false;
  }
  // Being static, the method receives the record as its first argument, which is the local 0 that
  // the writers load.
  cw->addMethod(0x1009, site.target, site.descriptor, code);   // public static synthetic
  return true;
}

}  // namespace cjvm
