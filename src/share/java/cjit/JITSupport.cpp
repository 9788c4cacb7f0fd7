// The run-time routines that compiled code calls: allocation, type tests, interface dispatch,
// monitors and throws. A failure raises its Java exception and goes to the handler search.
#include "JITSupport.h"

#include <cstdarg>
#include <cstring>

namespace {

bool exceptionPending(const ThreadEnv* env) { return env->exceptionKind != 0; }

[[noreturn]] void raise(ThreadEnv* env, const char* className, const char* message) {
  hostSignalError(env, className, message);
  JITHandleExceptionInCompiledCode(env);
}

// What a host service left pending goes to the handler search instead of back to compiled code.
void handOverPending(ThreadEnv* env) {
  if (exceptionPending(env)) JITHandleExceptionInCompiledCode(env);
}

// A negative array size is its message, as the interpreter and java report it.
void checkSize(ThreadEnv* env, int32_t size) {
  if (size >= 0) return;
  char text[16];
  hostFormat(text, sizeof text, "%d", size);
  raise(env, "java/lang/NegativeArraySizeException", text);
}

// The message of a failed allocation: an array length the handle's length bits cannot hold
// exceeds the VM's limit, anything else found the heap full.
const char* outOfMemoryText(int32_t length) {
  return length >= (1 << (32 - ArrayLengthShift)) ? "Requested array size exceeds VM limit" : "Java heap space";
}

// Allocation failures of the array routines: a negative length, then no memory.
Handle checkedArray(int typeCode, int32_t length) {
  ThreadEnv* env = hostCurrentEnv();
  checkSize(env, length);
  Handle array = hostNewArray(typeCode, length);
  if (!array) raise(env, "java/lang/OutOfMemoryError", outOfMemoryText(length));
  handOverPending(env);
  return array;
}

char* printableName(Handle cls, char* buffer, int size) {
  return hostClassNameToText(JITClassOf(cls)->name, buffer, size);
}

// A reference array keeps its element class in the word after its last element.
Handle elementClassOf(Handle array) { return ((Handle*)array->body)[array->methods >> ArrayLengthShift]; }

// The class loader of an object's class; an array class has its element class's loader, and
// primitive arrays the bootstrap loader's (null).
void* loaderOf(Handle obj) {
  unsigned code = obj->methods & ArrayTypeMask;
  if (code == 0) return JITClassOf(((MethodTable*)obj->methods)->classHandle)->classLoader;
  return code == ArrayOfRefs ? JITClassOf(elementClassOf(obj))->classLoader : nullptr;
}

// The name Class.getName gives an object's class, arrays included: "[I", "[[Ljava.lang.String;".
char* objectClassText(Handle obj, char* buffer, int size) {
  static const char letters[] = "????ZCFDBSIJ";
  unsigned code = obj->methods & ArrayTypeMask;
  if (code == 0) return printableName(((MethodTable*)obj->methods)->classHandle, buffer, size);
  char name[256];
  if (code != ArrayOfRefs) {
    hostFormat(name, sizeof name, "[%c", letters[code]);
  } else {
    const char* element = JITClassOf(elementClassOf(obj))->name;
    hostFormat(name, sizeof name, element[0] == '[' ? "[%s" : "[L%s;", element);
  }
  return hostClassNameToText(name, buffer, size);
}

bool isInstance(Handle obj, Handle cls, ThreadEnv* env) {
  int answer = hostIsInstanceOf(obj, cls, env);
  handOverPending(env);
  return answer != 0;
}

// Numbered exceptions of compiled code: class and message (the array index gets its value).
struct InternalExceptionInfo {
  const char* className;
  const char* message;
};
const InternalExceptionInfo internalExceptions[] = {
    {"java/lang/Exception", nullptr},
    {"java/lang/NullPointerException", nullptr},
    {"java/lang/ArrayIndexOutOfBoundsException", nullptr},
    {"java/lang/ArrayStoreException", nullptr},
    {"java/lang/ArithmeticException", "/ by zero"},
};
enum { InternalExceptionCount = sizeof internalExceptions / sizeof internalExceptions[0] };

}  // namespace

Handle JITObjectClass(Handle obj) {
  if (obj->methods & ArrayTypeMask) return *hostRootClass;
  return ((MethodTable*)obj->methods)->classHandle;
}

Handle JITSupport_new(Handle cls) {
  Handle obj = hostNewObject(cls, 0);
  if (!obj) {
    ThreadEnv* env = hostCurrentEnv();
    handOverPending(env);  // the class's initialisation failed
    raise(env, "java/lang/OutOfMemoryError", "Java heap space");
  }
  memset(obj->body, 0, JITClassOf(cls)->instanceSize);
  return obj;
}

Handle JITSupport_newarray(int typeCode, int32_t length) { return checkedArray(typeCode, length); }

Handle JITSupport_anewarray(Handle elementClass, int32_t length) {
  Handle array = checkedArray(ArrayOfRefs, length);
  ((Handle*)array->body)[length] = elementClass;
  return array;
}

Handle JITSupport_multianewarray(Handle arrayClass, ThreadEnv* env, int32_t d, ...) {
  int32_t sizes[256];
  JIT_ASSERT(0 < d && d <= 256);  // the instruction's dimension count is one unsigned byte
  va_list args;
  va_start(args, d);
  for (int32_t i = 0; i < d; i++) {
    sizes[i] = va_arg(args, int32_t);
    checkSize(env, sizes[i]);
  }
  va_end(args);
  Handle array = hostNewMultiArray(d, arrayClass, sizes);
  if (!array) hostSignalError(env, "java/lang/OutOfMemoryError", "Java heap space");
  handOverPending(env);
  return array;
}

// The module a class of the loader is in, as the messages of failed casts name it.
const char* loaderText(void* loader) {
  return loader ? "unnamed module of loader 'app'" : "module java.base of loader 'bootstrap'";
}

// A null reference passes every cast. The message names both classes and where they come from.
Handle JITSupport_checkcast(Handle cls, Handle obj, ThreadEnv* env) {
  if (!obj || isInstance(obj, cls, env)) return obj;
  char from[255], to[255], message[1024];
  objectClassText(obj, from, sizeof from);
  printableName(cls, to, sizeof to);
  void *fromLoader = loaderOf(obj), *toLoader = JITClassOf(cls)->classLoader;
  if (fromLoader == toLoader)
    hostFormat(message, sizeof message, "class %s cannot be cast to class %s (%s and %s are in %s)", from, to, from,
               to, loaderText(fromLoader));
  else
    hostFormat(message, sizeof message, "class %s cannot be cast to class %s (%s is in %s; %s is in %s)", from, to,
               from, loaderText(fromLoader), to, loaderText(toLoader));
  raise(env, "java/lang/ClassCastException", message);
}

int JITSupport_instanceof(Handle cls, Handle obj, ThreadEnv* env) {
  return obj && isInstance(obj, cls, env) ? 1 : 0;
}

// A null reference can be stored in any reference array; the message names the stored object's
// class.
void JITSupport_checkarraystore(Handle cls, Handle obj, ThreadEnv* env) {
  if (!obj || isInstance(obj, cls, env)) return;
  char name[255];
  raise(env, "java/lang/ArrayStoreException", objectClassText(obj, name, sizeof name));
}

// The interface table holds a count, then (interface class handle, offset array) pairs; the offset
// array maps an interface method's index to a slot of the class's method table.
MethodBlock* JITSupport_lookupMethod(Handle obj, MethodBlock* interfaceMethod, ThreadEnv* env) {
  Handle iface = interfaceMethod->classHandle;
  Handle cls = JITObjectClass(obj);
  MethodTable* methods = JITClassOf(cls)->methodTable;
  if (!(obj->methods & ArrayTypeMask)) methods = (MethodTable*)obj->methods;
  const uint32_t* table = JITClassOf(cls)->interfaceTable;
  for (uint32_t i = table ? table[0] : 0; i > 0; i--) {
    const uint32_t* pair = table + 2 * i - 1;
    if ((Handle)pair[0] == iface) return methods->slot[((const int32_t*)pair[1])[interfaceMethod->tableIndex]];
  }
  char className[256], ifaceName[256], message[256];
  hostFormat(message, sizeof message, "Class %s does not implement the requested interface %s",
             printableName(cls, className, sizeof className), printableName(iface, ifaceName, sizeof ifaceName));
  raise(env, "java/lang/IncompatibleClassChangeError", message);
}

void JITSupport_athrow(Handle obj, ThreadEnv* env) {
  if (!obj) raise(env, "java/lang/NullPointerException", nullptr);
  env->exception = obj;
  env->exceptionKind = 1;
  JITHandleExceptionInCompiledCode(env);
}

void JITSupport_monitorenter(Handle obj, ThreadEnv* env) {
  if (!obj) JITThrowInternalException(InternalNullPointer, 0, 0);
  hostMonitorEnter((uint32_t)(uintptr_t)obj);
  handOverPending(env);
}

// The epilogue of a synchronized method passes its locked object; monitorexit in the body may
// meet a null reference, which the Java virtual machine answers with NullPointerException.
void JITSupport_monitorexit(Handle obj, ThreadEnv* env) {
  if (!obj) JITThrowInternalException(InternalNullPointer, 0, 0);
  hostMonitorExit((uint32_t)(uintptr_t)obj);
  handOverPending(env);
}

// A failed bounds check passes the index and the array's length, which its message names as the
// interpreter's does.
void JITThrowInternalException(int number, int32_t value, int32_t length) {
  const InternalExceptionInfo& info =
      internalExceptions[0 < number && number < InternalExceptionCount ? number : 0];
  char index[60];
  const char* message = info.message;
  if (number == InternalArrayIndex) {
    hostFormat(index, sizeof index, "Index %d out of bounds for length %d", value, length);
    message = index;
  }
  raise(hostCurrentEnv(), info.className, message);
}

// The method's invoker, the host's own, raises the error in the host's words, which for a call
// dispatched on the receiver name the receiver's class.
void JITSupport_abstract(MethodBlock* mb, ThreadEnv* env, Handle receiver) {
  ((HostInvokerFn)mb->invoker)(receiver, mb, mb->argWords, env);
  JIT_ASSERT(exceptionPending(env));  // an abstract method's invoker only raises
  JITHandleExceptionInCompiledCode(env);
}
