// The checks of the JVM's linking that come after a member is found, shared by the interpreter,
// class linking and the services of compiled code, with the texts of the errors they raise (java's
// texts): a class overriding a final method, an instruction that expects a static member and
// meets an instance one or the reverse, a store to a final field from code that may not store it,
// a call of a native method no linker binds; and the Java-language names of methods and of the
// modules of classes that these and the access errors use.
#include <cstring>
#include <string>

#include "host.h"

namespace cjvm {

namespace {

// The Java name of the field type at p ("int", "java.lang.String[]"); p steps past it.
std::string typeName(const char*& p) {
  int dimensions = 0;
  while (*p == '[') {
    dimensions++;
    p++;
  }
  static const struct { char letter; const char* name; } primitives[] = {
      {'Z', "boolean"}, {'B', "byte"}, {'C', "char"}, {'S', "short"}, {'I', "int"},
      {'J', "long"},    {'F', "float"}, {'D', "double"}, {'V', "void"}};
  std::string name;
  if (*p == 'L') {
    const char* end = strchr(p, ';');
    for (p++; p < end; p++) name += *p == '/' ? '.' : *p;
  } else {
    for (const auto& t : primitives)
      if (t.letter == *p) name = t.name;
  }
  if (*p) p++;
  for (int i = 0; i < dimensions; i++) name += "[]";
  return name;
}

const char* loaderText(const HostClass* c) {
  return c->classLoader ? "unnamed module of loader 'app'" : "module java.base of loader 'bootstrap'";
}

bool fails(ThreadEnv* env, bool raise, const char* errorClass, const std::string& message) {
  if (raise) signalError(env, errorClass, message.c_str());
  return false;
}

bool isStaticUse(int use) { return use == UseGetStatic || use == UsePutStatic || use == UseInvokeStatic; }

uint16_t majorVersion(const HostClass* c) { return c->file ? c->file->major : 0; }

// JVMS 6.5 putfield and putstatic: a final field is stored by code of its own class only, and
// from class files of version 53 on only by its initializer (<init> for an instance field,
// <clinit> for a static one).
bool checkFinalStore(ThreadEnv* env, const MethodBlock* caller, const FieldBlock* fb, bool isStatic, bool raise) {
  HostClass* owner = classOf(fb->classHandle);
  HostClass* from = classOf(caller->classHandle);
  std::string field = std::string(isStatic ? "static" : "non-static") + " final field " + javaClassName(owner) +
                      "." + fb->name;
  if (from != owner)
    return fails(env, raise, "java/lang/IllegalAccessError",
                 "Update to " + field + " attempted from a different class (" + javaClassName(from) +
                     ") than the field's declaring class");
  const char* initializer = isStatic ? "<clinit>" : "<init>";
  if (majorVersion(from) < 53 || strcmp(caller->name, initializer) == 0) return true;
  return fails(env, raise, "java/lang/IllegalAccessError",
               "Update to " + field + " attempted from a different method (" + caller->name +
                   ") than the initializer method " + initializer + " ");
}

// JVMS 5.4.5: mine overrides theirs when it is an instance method and theirs is neither static
// nor private, and public, protected or of mine's run-time package.
bool overrides(const MethodBlock* mine, const MethodBlock* theirs) {
  if ((mine->access & AccStatic) || (theirs->access & (AccStatic | AccPrivate))) return false;
  if (theirs->access & (AccPublic | AccProtected)) return true;
  return sameRuntimePackage(classOf(mine->classHandle), classOf(theirs->classHandle));
}

// "RET NAME(ARGS)" in the Java language's words, with the name as given.
std::string declarationText(const std::string& name, const char* signature) {
  const char* p = strchr(signature, ')') + 1;
  std::string text = typeName(p) + " " + name + "(";
  const char* separator = "";
  for (p = signature + 1; *p != ')'; separator = ", ") {
    text += separator;
    text += typeName(p);
  }
  return text + ")";
}

// Whether a call that dispatches on an object of class rc may select mb: rc's method table holds
// it, or for an interface method the copy of its record that takes a slot of rc's table.
bool selectedBy(const HostClass* rc, const MethodBlock* mb) {
  for (uint32_t j = 0; j < rc->vtableLength; j++) {
    const MethodBlock* s = rc->methodTable->slot[j];
    if (s->classHandle == mb->classHandle && s->name == mb->name && s->signature == mb->signature) return true;
  }
  return false;
}

const char* kindOfClass(HostClass* c) {
  if (isInterface(c)) return "interface ";
  return (c->access & ClassAbstract) ? "abstract class " : "class ";
}

}  // namespace

std::string javaMethodText(const char* className, const char* name, const char* signature) {
  return "'" + declarationText(dottedName(className) + "." + name, signature) + "'";
}

std::string abstractCallText(Handle receiver, const MethodBlock* mb) {
  HostClass* rc = receiver ? classOf(classOfObject(receiver)) : nullptr;
  if (!rc || !selectedBy(rc, mb)) return javaMethodText(mb);
  HostClass* owner = classOf(mb->classHandle);
  return "Receiver class " + javaClassName(rc) + " does not define or inherit an implementation of the resolved method '" +
         "abstract " + declarationText(mb->name, mb->signature) + "' of " + kindOfClass(owner) +
         javaClassName(owner) + ".";
}

std::string javaMethodText(const MethodBlock* mb) {
  return javaMethodText(classOf(mb->classHandle)->name, mb->name, mb->signature);
}

std::string modulesText(const std::string& a, const HostClass* ca, const std::string& b, const HostClass* cb) {
  if (ca->classLoader == cb->classLoader) return a + " and " + b + " are in " + loaderText(ca);
  return a + " is in " + loaderText(ca) + "; " + b + " is in " + loaderText(cb);
}

bool checkFinalOverrides(ThreadEnv* env, HostClass* hc) {
  for (uint32_t i = 0; i < hc->methodCount; i++) {
    const MethodBlock* mine = &hc->methods[i];
    if (mine->name[0] == '<') continue;
    for (Handle s = hc->superclass; s; s = classOf(s)->superclass) {
      const MethodBlock* theirs = findMethod(classOf(s), mine->name, mine->signature);
      if (!theirs || !(theirs->access & AccFinal) || !overrides(mine, theirs)) continue;
      signalErrorf(env, "java/lang/IncompatibleClassChangeError", "class %s overrides final method %s.%s%s",
                   javaClassName(hc).c_str(), javaClassName(classOf(s)).c_str(), theirs->name, theirs->signature);
      return false;
    }
  }
  return true;
}

bool checkFieldUse(ThreadEnv* env, const MethodBlock* caller, const FieldBlock* fb, int use, bool raise) {
  bool isStatic = (fb->access & AccStatic) != 0;
  if (isStatic != isStaticUse(use))
    return fails(env, raise, "java/lang/IncompatibleClassChangeError",
                 std::string(isStatic ? "Expected non-static field " : "Expected static field ") +
                     javaClassName(classOf(fb->classHandle)) + "." + fb->name);
  bool isPut = use == UsePutStatic || use == UsePutField;
  return !isPut || !(fb->access & AccFinal) || checkFinalStore(env, caller, fb, isStatic, raise);
}

bool checkMethodUse(ThreadEnv* env, const MethodBlock* mb, int use, bool raise) {
  if (use == UseNativeCall)
    return mb->code || fails(env, raise, "java/lang/UnsatisfiedLinkError", javaMethodText(mb));
  bool isStatic = (mb->access & AccStatic) != 0;
  if (isStatic == isStaticUse(use)) return true;
  return fails(env, raise, "java/lang/IncompatibleClassChangeError",
               (isStatic ? "Expecting non-static method " : "Expected static method ") + javaMethodText(mb));
}

}  // namespace cjvm
