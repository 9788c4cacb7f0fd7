// The natives of reflection, over the host's class, method and field records: the members and
// nesting facts java/lang/Class reads, the class-file attributes and constants of
// cjvm/internal/ClassAttributes, calls of methods and constructors (through the methods'
// invokers, so compiled and interpreted code alike, with what they throw wrapped in
// InvocationTargetException), field and array element access with primitives boxed by their
// classes' valueOf, the caller of a reflective operation, and the definition of proxy classes.
// The Java side has checked access and converted arguments to the exact boxes of the parameter
// types; these natives check again what would touch memory wrongly.
#include <cstring>
#include <string>
#include <vector>

#include "host.h"
#include "jitlink.h"
#include "natives.h"

namespace cjvm {

namespace {

const char* const argumentMismatch = "argument type mismatch";

bool fail(ThreadEnv* env, const char* className, const char* message) {
  signalError(env, className, message);
  return false;
}

bool illegalArgument(ThreadEnv* env, const char* message) {
  return fail(env, "java/lang/IllegalArgumentException", message);
}

bool ensureInitialized(ThreadEnv* env, HostClass* c) { return classReady(c) || initializeClass(env, c); }

// ---- boxes

struct BoxKind {
  char kind;
  const char* className;
  const char* valueOfSignature;
};
const BoxKind boxKinds[] = {
    {'Z', "java/lang/Boolean", "(Z)Ljava/lang/Boolean;"}, {'B', "java/lang/Byte", "(B)Ljava/lang/Byte;"},
    {'C', "java/lang/Character", "(C)Ljava/lang/Character;"}, {'S', "java/lang/Short", "(S)Ljava/lang/Short;"},
    {'I', "java/lang/Integer", "(I)Ljava/lang/Integer;"}, {'J', "java/lang/Long", "(J)Ljava/lang/Long;"},
    {'F', "java/lang/Float", "(F)Ljava/lang/Float;"}, {'D', "java/lang/Double", "(D)Ljava/lang/Double;"},
};

const BoxKind* boxKindOf(char kind) {
  for (const BoxKind& b : boxKinds)
    if (b.kind == kind) return &b;
  return nullptr;
}

bool isReferenceKind(char kind) { return kind == 'L' || kind == '['; }
int wordsOfKind(char kind) { return kind == 'J' || kind == 'D' ? 2 : 1; }

// A narrow primitive held in a whole word, as its box's valueOf takes it.
uint32_t narrowed(char kind, uint32_t w) {
  switch (kind) {
    case 'Z': return w != 0;
    case 'B': return uint32_t(int32_t(int8_t(w)));
    case 'C': return uint16_t(w);
    case 'S': return uint32_t(int32_t(int16_t(w)));
    default: return w;
  }
}

// The value of a kind as an object: a reference as it is, a primitive boxed by valueOf.
bool boxed(ThreadEnv* env, char kind, const uint32_t* words, Handle* out) {
  *out = nullptr;
  if (kind == 'V') return true;
  if (isReferenceKind(kind)) {
    *out = handleOf(words[0]);
    return true;
  }
  const BoxKind* b = boxKindOf(kind);
  Handle cls = findClass(env, b->className, nullptr);
  if (!cls || !ensureInitialized(env, classOf(cls))) return false;
  MethodBlock* valueOf = findMethod(classOf(cls), internName("valueOf"), internName(b->valueOfSignature));
  if (!valueOf) return fail(env, "java/lang/InternalError", b->className);
  uint32_t args[2] = {wordsOfKind(kind) == 2 ? words[0] : narrowed(kind, words[0]), wordsOfKind(kind) == 2 ? words[1] : 0};
  uint32_t result[2] = {0, 0};
  if (!callJava(env, valueOf, args, result)) return false;
  *out = handleOf(result[0]);
  return true;
}

// The words of a value of a kind: a reference as it is, a primitive out of its exact box.
bool unboxed(ThreadEnv* env, char kind, Handle value, uint32_t* words) {
  if (isReferenceKind(kind)) {
    words[0] = wordOf(value);
    return true;
  }
  const BoxKind* b = boxKindOf(kind);
  Handle cls = lookupLoadedClass(b->className);
  if (!value || !cls || classOfObject(value) != cls) return illegalArgument(env, argumentMismatch);
  const uint32_t* v = fieldAddress(value, fieldOffset(classOf(cls), "value"));
  words[0] = v[0];
  if (wordsOfKind(kind) == 2) words[1] = v[1];
  return true;
}

// ---- calls

// The first character of each parameter type of a method descriptor ('L' for arrays too).
std::vector<char> parameterKinds(const char* signature) {
  std::vector<char> kinds;
  for (const char* p = signature + 1; *p != ')'; p++) {
    char first = *p;
    while (*p == '[') p++;
    if (*p == 'L') p = strchr(p, ';');
    kinds.push_back(first == '[' ? 'L' : first);
  }
  return kinds;
}

// Appends the argument words of an Object[] of exact boxes and references for a descriptor.
bool argumentWords(ThreadEnv* env, const char* signature, Handle arguments, std::vector<uint32_t>* words) {
  std::vector<char> kinds = parameterKinds(signature);
  uint32_t given = arguments ? arrayLength(arguments) : 0;
  if (given != kinds.size()) return illegalArgument(env, "wrong number of arguments");
  for (uint32_t i = 0; i < given; i++) {
    uint32_t w[2] = {0, 0};
    if (!unboxed(env, kinds[i], static_cast<Handle*>(arguments->body)[i], w)) return false;
    words->push_back(w[0]);
    if (wordsOfKind(kinds[i]) == 2) words->push_back(w[1]);
  }
  return true;
}

// The method a virtual call of mb on the receiver runs.
MethodBlock* dispatched(MethodBlock* mb, Handle receiver) {
  if ((mb->access & (AccPrivate | AccStatic)) || hostMethod(mb)->isInit) return mb;
  HostClass* declaring = classOf(mb->classHandle);
  if (!isInterface(declaring)) return methodTableOf(receiver)->slot[mb->tableIndex];
  const uint32_t* itable = classOf(classOfObject(receiver))->interfaceTable;
  for (uint32_t i = 0; itable && i < itable[0]; i++) {
    if (handleOf(itable[1 + 2 * i]) != declaring->self) continue;
    int32_t slot = reinterpret_cast<const int32_t*>(itable[2 + 2 * i])[mb->tableIndex];
    if (slot >= 0) return methodTableOf(receiver)->slot[slot];
  }
  return mb;
}

// What the called code threw, wrapped in InvocationTargetException.
bool invocationFailed(ThreadEnv* env) {
  Handle cause = env->exception;
  clearException(env);
  signalWithCause(env, "java/lang/reflect/InvocationTargetException", cause);
  return false;
}

// ---- fields and array elements

uint32_t* fieldStorage(FieldBlock* fb, Handle obj) {
  if (!(fb->access & AccStatic)) return fieldAddress(obj, fb->offsetOrValue);
  return staticStorage(fb);
}

// The descriptor letter of an array's elements ('L' for references).
char elementKind(Handle array) {
  static const char kinds[] = "??L?ZCFDBSIJ";
  return kinds[arrayCode(array)];
}

// Checks the array and index of a reflective element access: false with the exception raised.
bool checkedArray(ThreadEnv* env, Handle array, int32_t index) {
  if (!array) return raiseNullPointer();
  if (!isArrayHandle(array)) return illegalArgument(env, "Argument is not an array");
  if (index < 0 || uint32_t(index) >= arrayLength(array))
    return fail(env, "java/lang/ArrayIndexOutOfBoundsException", nullptr);
  return true;
}

void readElement(Handle array, int32_t index, uint32_t* words) {
  const uint8_t* at = static_cast<const uint8_t*>(array->body) + size_t(index) * elementSize(arrayCode(array));
  switch (elementSize(arrayCode(array))) {
    case 1: words[0] = elementKind(array) == 'B' ? uint32_t(int32_t(int8_t(*at))) : *at; break;
    case 2: words[0] = elementKind(array) == 'S' ? uint32_t(int32_t(*reinterpret_cast<const int16_t*>(at)))
                                                  : *reinterpret_cast<const uint16_t*>(at); break;
    default: memcpy(words, at, size_t(elementSize(arrayCode(array))));
  }
}

void writeElement(Handle array, int32_t index, const uint32_t* words) {
  uint8_t* at = static_cast<uint8_t*>(array->body) + size_t(index) * elementSize(arrayCode(array));
  int size = elementSize(arrayCode(array));
  if (size == 1) *at = uint8_t(words[0]);
  else if (size == 2) *reinterpret_cast<uint16_t*>(at) = uint16_t(words[0]);
  else memcpy(at, words, size_t(size));
}

// The element type code of arrays of a component class.
unsigned elementCodeFor(HostClass* component) {
  static const char letters[] = "??L?ZCFDBSIJ";
  for (unsigned code = ArrayOfBoolean; code <= ArrayOfLong; code++)
    if (component->primitive == letters[code]) return code;
  return ArrayOfRefs;
}

// ---- classes and loaders

Handle classArray(ThreadEnv* env, const Handle* classes, uint32_t count) {
  Handle array = allocArray(env, ArrayOfRefs, int32_t(count), vm.classClass);
  for (uint32_t i = 0; array && i < count; i++) static_cast<Handle*>(array->body)[i] = classes[i];
  return array;
}

std::string slashedName(Handle name) {
  std::string s = stringToUtf8(name);
  for (char& c : s)
    if (c == '.') c = '/';
  return s;
}

// The system class loader object (java/lang/ClassLoader.system), or null before it is made.
Handle systemLoaderObject() {
  Handle cls = lookupLoadedClass("java/lang/ClassLoader");
  FieldBlock* fb = cls ? findDeclaredField(classOf(cls), "system") : nullptr;
  return fb ? handleOf(fb->offsetOrValue) : nullptr;
}

// The host's loader for a ClassLoader object: null for the class library's, the application
// loader for the system loader, else the object itself.
void* hostLoaderOf(Handle loader) {
  if (!loader) return nullptr;
  return loader == systemLoaderObject() ? vm.appLoader : static_cast<void*>(loader);
}

const ClassFile* fileOf(Handle cls) { return classOf(cls)->file; }

const std::vector<CfAttribute>* attributesOf(const ClassFile* cf, int32_t kind, int32_t slot) {
  if (!cf) return nullptr;
  if (kind == 0) return &cf->reflected;
  if (kind == 1) return slot >= 0 && size_t(slot) < cf->fields.size() ? &cf->fields[slot].reflected : nullptr;
  return slot >= 0 && size_t(slot) < cf->methods.size() ? &cf->methods[slot].reflected : nullptr;
}

bool frameOfReflection(const char* className) {
  return strncmp(className, "java/lang/reflect/", 18) == 0 || strcmp(className, "java/lang/Class") == 0;
}

// Whether error is the NoClassDefFoundError of a class that does not exist: the class named
// slashed itself, or the element class of that array class.
bool reportsAbsence(Handle error, const std::string& slashed) {
  if (strcmp(classOf(classOfObject(error))->name, "java/lang/NoClassDefFoundError") != 0) return false;
  std::string absent = throwableMessage(error);
  size_t dims = slashed.find_first_not_of('[');
  bool elementAbsent = dims != 0 && dims != std::string::npos && slashed[dims] == 'L' &&
                       slashed.compare(dims + 1, std::string::npos, absent + ";") == 0;
  return absent == slashed || elementAbsent;
}

// Class.forName: the class of the Java name through loader (null: the class library only), made
// ready for use when asked. Only a class that does not exist is a ClassNotFoundException (named
// as java names it: in slash form for the class library, else the missing class's dotted name);
// every other error of loading, linking or initialising the class passes as it is.
bool classForName(ThreadEnv* env, Handle name, bool initialize, void* loader, uint32_t* result) {
  if (!name) return raiseNullPointer();
  std::string dotted = stringToUtf8(name), slashed = slashedName(name);
  Handle cls = nullptr;
  if (dotted.find('/') == std::string::npos && !dotted.empty())
    cls = findClass(env, slashed.c_str(), loader ? loader : vm.appLoader);
  if (cls && !loader && classOf(cls)->classLoader) cls = nullptr;   // the class library has no such class
  if (!cls) {
    if (exceptionPending(env) && !reportsAbsence(env->exception, slashed)) return false;
    std::string missing = exceptionPending(env) ? dottedName(throwableMessage(env->exception).c_str()) : dotted;
    clearException(env);
    return fail(env, "java/lang/ClassNotFoundException", (loader ? missing : slashed).c_str());
  }
  if (initialize && !ensureInitialized(env, classOf(cls))) return false;
  result[0] = wordOf(cls);
  return true;
}

}  // namespace

// ---- java/lang/Class

Handle Class_declaredMembers0(Handle self, int32_t methods) {
  HostClass* c = classOf(self);
  uint32_t count = methods ? c->methodCount : c->fieldCount;
  ThreadEnv* env = currentEnv();
  Handle array = allocArray(env, ArrayOfRefs, int32_t(2 * count), vm.classString);
  for (uint32_t i = 0; array && i < count; i++) {
    const char* name = methods ? c->methods[i].name : c->fields[i].name;
    const char* sig = methods ? c->methods[i].signature : c->fields[i].signature;
    Handle n = internUtf8(env, name);
    Handle s = n ? internUtf8(env, sig) : nullptr;
    if (!s) return nullptr;
    static_cast<Handle*>(array->body)[2 * i] = n;
    static_cast<Handle*>(array->body)[2 * i + 1] = s;
  }
  return array;
}

// The members' access flags as the class file has them (the host's records carry bits of their own).
Handle Class_declaredModifiers0(Handle self, int32_t methods) {
  const ClassFile* cf = fileOf(self);
  size_t count = !cf ? 0 : methods ? cf->methods.size() : cf->fields.size();
  Handle array = allocArray(currentEnv(), ArrayOfInt, int32_t(count), nullptr);
  for (size_t i = 0; array && i < count; i++)
    static_cast<int32_t*>(array->body)[i] = methods ? cf->methods[i].access : cf->fields[i].access;
  return array;
}

Handle Class_getInterfaces0(Handle self) {
  HostClass* c = classOf(self);
  return classArray(currentEnv(), c->interfaces, c->interfaceCount);
}

bool Class_getClassLoader0(ThreadEnv* env, Handle self, uint32_t*, uint32_t* result) {
  void* loader = classOf(self)->classLoader;
  result[0] = 0;
  if (loader != vm.appLoader) {
    result[0] = wordOf(static_cast<Handle>(loader));
    return true;
  }
  Handle cls = findClass(env, "java/lang/ClassLoader", nullptr);
  MethodBlock* mb = cls ? findMethod(classOf(cls), internName("getSystemClassLoader"), internName("()Ljava/lang/ClassLoader;")) : nullptr;
  if (!mb) {
    if (!exceptionPending(env)) signalError(env, "java/lang/InternalError", "ClassLoader.getSystemClassLoader");
    return false;
  }
  return ensureInitialized(env, classOf(cls)) && callJava(env, mb, nullptr, result);
}

bool Class_forName0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  return classForName(env, handleOf(args[0]), true, vm.appLoader, result);
}

bool Class_forName1(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  return classForName(env, handleOf(args[0]), args[1] != 0, hostLoaderOf(handleOf(args[2])), result);
}

bool Class_getNestHost0(ThreadEnv* env, Handle self, uint32_t*, uint32_t* result) {
  HostClass* host = nestHostOf(env, classOf(self));
  result[0] = wordOf(host->self);
  return !exceptionPending(env);
}

int32_t Class_isRecord0(Handle self) { return fileOf(self) && fileOf(self)->isRecord; }

// ---- cjvm/internal/ClassAttributes

Handle ClassAttributes_attribute(Handle, Handle cls, int32_t kind, int32_t slot, Handle name) {
  if (!cls || !name) {
    raiseNullPointer();
    return nullptr;
  }
  const std::vector<CfAttribute>* attributes = attributesOf(fileOf(cls), kind, slot);
  std::string wanted = stringToUtf8(name);
  for (size_t i = 0; attributes && i < attributes->size(); i++) {
    const CfAttribute& a = (*attributes)[i];
    if (wanted == a.name) return byteArray(currentEnv(), a.bytes, a.length);
  }
  return nullptr;
}

bool ClassAttributes_constant(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  Handle cls = handleOf(args[0]);
  if (!cls) return raiseNullPointer();
  const ClassFile* cf = fileOf(cls);
  uint32_t index = args[1];
  if (!cf || index == 0 || index >= cf->cp.size()) return illegalArgument(env, "constant pool index out of range");
  const CfConstant& k = cf->cp[index];
  const char* text = nullptr;
  std::string nameAndType;
  switch (k.tag) {
    case ConstUtf8: text = k.utf8; break;
    case ConstClass: case ConstString: text = cf->cp[k.a].utf8; break;
    case ConstNameAndType: nameAndType = std::string(cf->cp[k.a].utf8) + " " + cf->cp[k.b].utf8; text = nameAndType.c_str(); break;
    case ConstInteger: case ConstFloat: {
      uint32_t w[2] = {k.bits, 0};
      Handle box;
      if (!boxed(env, k.tag == ConstInteger ? 'I' : 'F', w, &box)) return false;
      result[0] = wordOf(box);
      return true;
    }
    case ConstLong: case ConstDouble: {
      uint32_t w[2] = {uint32_t(k.bits64), uint32_t(k.bits64 >> 32)};
      Handle box;
      if (!boxed(env, k.tag == ConstLong ? 'J' : 'D', w, &box)) return false;
      result[0] = wordOf(box);
      return true;
    }
    default: return illegalArgument(env, "not a constant reflection reads");
  }
  Handle s = newString(env, text);
  result[0] = wordOf(s);
  return s != nullptr;
}

int32_t ClassAttributes_accessFlags(Handle, Handle cls) {
  if (!cls) return raiseNullPointer();
  return classOf(cls)->access;
}

Handle ClassAttributes_exceptionNames(Handle, Handle cls, int32_t slot) {
  const ClassFile* cf = cls ? fileOf(cls) : nullptr;
  std::vector<std::string> names;
  if (cf && slot >= 0 && size_t(slot) < cf->methods.size()) {
    for (uint16_t index : cf->methods[slot].exceptions) {
      std::string n = cf->cp[cf->cp[index].a].utf8;
      for (char& c : n)
        if (c == '/') c = '.';
      names.push_back(n);
    }
  }
  return newStringArray(currentEnv(), names);
}

// ---- java/lang/reflect/Method, Constructor, Field

bool Method_invoke0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  HostClass* c = classOf(handleOf(args[0]));
  MethodBlock* mb = &c->methods[args[1]];
  Handle receiver = handleOf(args[2]);
  bool isStatic = mb->access & AccStatic;
  if (isStatic && !ensureInitialized(env, c)) return false;
  if (!isStatic && !receiver) return raiseNullPointer();
  std::vector<uint32_t> words;
  if (!isStatic) words.push_back(wordOf(receiver));
  if (!argumentWords(env, mb->signature, handleOf(args[3]), &words)) return false;
  MethodBlock* target = isStatic ? mb : dispatched(mb, receiver);
  // A reflective call names the receiver's class with the method it has no implementation of.
  if (target->access & AccAbstract) {
    HostClass* rc = classOf(classOfObject(receiver));
    signalError(env, "java/lang/AbstractMethodError", javaMethodText(rc->name, mb->name, mb->signature).c_str());
    return invocationFailed(env);
  }
  uint32_t out[2] = {0, 0};
  if (!callJava(env, target, words.data(), out)) return invocationFailed(env);
  Handle value;
  if (!boxed(env, hostMethod(mb)->returnKind, out, &value)) return false;
  result[0] = wordOf(value);
  return true;
}

bool Constructor_newInstance0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  HostClass* c = classOf(handleOf(args[0]));
  MethodBlock* mb = &c->methods[args[1]];
  if (c->access & (ClassAbstract | ClassInterface)) return fail(env, "java/lang/InstantiationException", nullptr);
  if (!ensureInitialized(env, c)) return false;
  Handle obj = allocObject(env, c);
  if (!obj) return false;
  std::vector<uint32_t> words{wordOf(obj)};
  if (!argumentWords(env, mb->signature, handleOf(args[2]), &words)) return false;
  if (!callJava(env, mb, words.data(), nullptr)) return invocationFailed(env);
  result[0] = wordOf(obj);
  return true;
}

bool Field_get0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  HostClass* c = classOf(handleOf(args[0]));
  FieldBlock* fb = &c->fields[args[1]];
  Handle obj = handleOf(args[2]);
  bool isStatic = fb->access & AccStatic;
  if (isStatic && !ensureInitialized(env, c)) return false;
  if (!isStatic && !obj) return raiseNullPointer();
  uint32_t words[2] = {0, 0};
  loadField(words, fieldStorage(fb, obj), fieldWords(fb->signature), isVolatileField(fb));
  Handle value;
  if (!boxed(env, fb->signature[0], words, &value)) return false;
  result[0] = wordOf(value);
  return true;
}

bool Field_set0(ThreadEnv* env, Handle, uint32_t* args, uint32_t*) {
  HostClass* c = classOf(handleOf(args[0]));
  FieldBlock* fb = &c->fields[args[1]];
  Handle obj = handleOf(args[2]), value = handleOf(args[3]);
  bool isStatic = fb->access & AccStatic;
  if (isStatic && !ensureInitialized(env, c)) return false;
  if (!isStatic && !obj) return raiseNullPointer();
  uint32_t words[2] = {0, 0};
  if (!unboxed(env, fb->signature[0], value, words)) return false;
  storeField(fieldStorage(fb, obj), words, fieldWords(fb->signature), isVolatileField(fb));
  return true;
}

// ---- java/lang/reflect/Array

int32_t Array_getLength(Handle, Handle array) {
  if (!array) return raiseNullPointer();
  if (!isArrayHandle(array)) return illegalArgument(currentEnv(), "Argument is not an array");
  return int32_t(arrayLength(array));
}

Handle Array_newArray0(Handle, Handle component, int32_t length) {
  if (!component) {
    raiseNullPointer();
    return nullptr;
  }
  HostClass* cc = classOf(component);
  if (cc->primitive == 'V') {
    illegalArgument(currentEnv(), nullptr);
    return nullptr;
  }
  return allocArray(currentEnv(), elementCodeFor(cc), length, component);
}

Handle Array_multiNewArray0(Handle, Handle component, Handle dimensions) {
  ThreadEnv* env = currentEnv();
  if (!component || !dimensions) {
    raiseNullPointer();
    return nullptr;
  }
  uint32_t dims = arrayLength(dimensions);
  Handle arrayClass = component;
  for (uint32_t i = 0; arrayClass && i < dims; i++) arrayClass = arrayClassFor(env, arrayClass);
  if (!arrayClass) return nullptr;
  return allocMultiArray(env, arrayClass, int(dims), static_cast<const int32_t*>(dimensions->body));
}

bool Array_get0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  Handle array = handleOf(args[0]);
  int32_t index = int32_t(args[1]);
  if (!checkedArray(env, array, index)) return false;
  uint32_t words[2] = {0, 0};
  readElement(array, index, words);
  Handle value;
  if (!boxed(env, elementKind(array), words, &value)) return false;
  result[0] = wordOf(value);
  return true;
}

void Array_set0(Handle, Handle array, int32_t index, Handle value) {
  ThreadEnv* env = currentEnv();
  if (!checkedArray(env, array, index)) return;
  char kind = elementKind(array);
  if (kind == 'L' && value && !isInstanceOf(value, classOf(static_cast<Handle*>(array->body)[arrayLength(array)]))) {
    illegalArgument(env, "array element type mismatch");
    return;
  }
  uint32_t words[2] = {0, 0};
  if (unboxed(env, kind, value, words)) writeElement(array, index, words);
}

// ---- java/lang/reflect/AccessibleObject and Proxy

// The class of the nearest frame that is not reflection's own (nor the native's).
Handle AccessibleObject_callerClass(Handle) {
  for (FrameWalk walk(currentEnv()->currentFrame); walk.frame; walk.next()) {
    MethodBlock* mb = walk.frame->currentMethod;
    if (mb && !frameOfReflection(classOf(mb->classHandle)->name)) return mb->classHandle;
  }
  return vm.classObject;
}

bool Proxy_defineClass0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  Handle loaderObject = handleOf(args[0]), name = handleOf(args[1]), bytes = handleOf(args[2]);
  if (!name || !bytes) return raiseNullPointer();
  void* loader = hostLoaderOf(loaderObject);
  if (isJavaLoader(loader)) {
    uint32_t defineArgs[5] = {args[0], args[1], args[2], 0, arrayLength(bytes)};
    return ClassLoader_defineClass0(env, nullptr, defineArgs, result);
  }
  Handle cls = defineClassBytes(env, static_cast<const uint8_t*>(bytes->body), arrayLength(bytes), slashedName(name).c_str(), loader);
  result[0] = wordOf(cls);
  return cls != nullptr;
}

}  // namespace cjvm
