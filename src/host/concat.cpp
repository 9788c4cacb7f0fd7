// String concatenation call sites (StringConcatFactory.makeConcat and makeConcatWithConstants):
// the target is the StringBuilder chain that javac 8 wrote in the caller, sized for what it will
// hold, with the recipe's constant text in its own pool. Each argument is appended as Java formats
// its type, null as "null".
#include <algorithm>

#include "bytecodes.h"
#include "callsites.h"

namespace cjvm {

std::string appendDescriptor(const std::string& type) {
  std::string argument;
  switch (type[0]) {
    case 'Z': case 'C': case 'J': case 'F': case 'D': argument = type; break;
    case 'B': case 'S': case 'I': argument = "I"; break;
    default: argument = type == "Ljava/lang/String;" ? type : "Ljava/lang/Object;"; break;
  }
  return "(" + argument + ")Ljava/lang/StringBuilder;";
}

namespace {

enum : char { ArgumentTag = '\1', ConstantTag = '\2' };
enum { MaxCapacity = 32767 };

const char* const Builder = "java/lang/StringBuilder";

// Characters a value of the type usually takes once appended: enough that the builder seldom grows.
int expectedLength(const std::string& type) {
  switch (type[0]) {
    case 'Z': return 5;
    case 'C': return 1;
    case 'B': case 'S': case 'I': return 11;
    case 'J': return 20;
    default: return 16;
  }
}

void append(Code* code, const std::string& type) { code->invoke(OpInvokevirtual, Builder, "append", appendDescriptor(type)); }

// Appends a run of the recipe's text, when there is one: a single ASCII character as a char, as
// javac 8 appends a char literal.
void appendText(Code* code, ClassWriter* cw, std::string* text) {
  if (text->empty()) return;
  if (text->size() == 1 && uint8_t((*text)[0]) < 0x80) {
    code->pushInt((*text)[0]);
    append(code, "C");
  } else {
    code->constant(cw->stringEntry(*text), 1);
    append(code, "Ljava/lang/String;");
  }
  text->clear();
}

// Loads a constant of the recipe (a static argument of the bootstrap) as the type it appends as.
bool loadConstant(Code* code, ClassWriter* cw, const CallerPool& pool, uint16_t index, std::string* type) {
  const CfConstant& c = pool.cf->cp[index];
  switch (c.tag) {
    case ConstString: code->constant(cw->stringEntry(pool.text(index)), 1); *type = "Ljava/lang/String;"; return true;
    case ConstInteger: code->constant(cw->numberEntry(c.tag, c.bits), 1); *type = "I"; return true;
    case ConstFloat: code->constant(cw->numberEntry(c.tag, c.bits), 1); *type = "F"; return true;
    case ConstLong: code->constant(cw->numberEntry(c.tag, c.bits64), 2); *type = "J"; return true;
    case ConstDouble: code->constant(cw->numberEntry(c.tag, c.bits64), 2); *type = "D"; return true;
    default: return false;
  }
}

// The chain for a recipe: \1 marks an argument, \2 a constant, anything else is text.
bool writeConcatenation(const CallSiteRequest& site, const std::string& recipe, size_t firstConstant,
                        ClassWriter* cw, std::string* error) {
  Signature s = parseSignature(site.descriptor);
  if (s.result != "Ljava/lang/String;") return *error = "the concatenation's result is not a String", false;
  int argumentWords = 0;
  for (const std::string& p : s.parameters) argumentWords += typeWords(p);
  Code code(cw, argumentWords);
  if (size_t(std::count(recipe.begin(), recipe.end(), ArgumentTag)) != s.parameters.size())
    return *error = "the recipe does not match the call site's arguments", false;
  int capacity = 0;
  size_t arguments = 0, constants = firstConstant;
  for (char c : recipe)
    capacity += c == ArgumentTag ? expectedLength(s.parameters[arguments++]) : c == ConstantTag ? 16 : 1;
  code.typeOp(OpNew, Builder);
  code.op(OpDup);
  code.pushInt(capacity < MaxCapacity ? capacity : MaxCapacity);
  code.invoke(OpInvokespecial, Builder, "<init>", "(I)V");
  std::string text;
  int slot = 0;
  arguments = 0;
  for (char c : recipe) {
    if (c != ArgumentTag && c != ConstantTag) {
      text += c;
      continue;
    }
    appendText(&code, cw, &text);
    std::string type;
    if (c == ArgumentTag) {
      type = s.parameters[arguments++];
      code.load(type, slot);
      slot += typeWords(type);
    } else if (constants >= site.arguments->size() ||
               !loadConstant(&code, cw, site.pool, (*site.arguments)[constants++], &type)) {
      return *error = "the recipe's constants do not match its static arguments", false;
    }
    append(&code, type);
  }
  appendText(&code, cw, &text);
  if (constants != site.arguments->size()) return *error = "the recipe's constants do not match its static arguments", false;
  code.invoke(OpInvokevirtual, Builder, "toString", "()Ljava/lang/String;");
  code.returnValue("Ljava/lang/String;");
  cw->addMethod(0x1009, site.target, site.descriptor, code);   // public static synthetic
  return true;
}

}  // namespace

bool makeConcatenation(const CallSiteRequest& site, ClassWriter* cw, std::string* error) {
  std::string recipe(parseSignature(site.descriptor).parameters.size(), ArgumentTag);
  return writeConcatenation(site, recipe, 0, cw, error);
}

bool makeConcatenationWithConstants(const CallSiteRequest& site, ClassWriter* cw, std::string* error) {
  const std::vector<uint16_t>& arguments = *site.arguments;
  if (arguments.empty() || site.pool.tag(arguments[0]) != ConstString)
    return *error = "its first static argument is not the recipe", false;
  return writeConcatenation(site, site.pool.text(arguments[0]), 1, cw, error);
}

}  // namespace cjvm
