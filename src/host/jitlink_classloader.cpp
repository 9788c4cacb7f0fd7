// Class-loader objects: classes defined from bytes by instances of java/lang/ClassLoader, each
// loader its own name space (a class is named by its loader and its name), found by asking the
// loader's loadClass, and discarded together for tests of class release. The boot and application
// loaders are not objects; their classes are the class table's own.
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "classpath.h"
#include "host.h"
#include "jitlink.h"
#include "natives.h"

namespace cjvm {

namespace {

std::string slashed(Handle text) {
  std::string s = stringToUtf8(text);
  for (char& c : s)
    if (c == '.') c = '/';
  return s;
}

// loader.loadClass(String), dispatched on the loader's class.
Handle askLoader(ThreadEnv* env, Handle loader, const char* name) {
  Handle base = findClass(env, "java/lang/ClassLoader", nullptr);
  if (!base) return nullptr;
  MethodBlock* declared =
      findMethod(classOf(base), internName("loadClass"), internName("(Ljava/lang/String;)Ljava/lang/Class;"));
  Handle text = newString(env, dottedName(name).c_str());
  if (!declared || !text) return nullptr;
  MethodBlock* mb = methodTableOf(loader)->slot[declared->tableIndex];
  uint32_t args[2] = {uint32_t(uintptr_t(loader)), uint32_t(uintptr_t(text))};
  uint32_t result[2] = {0, 0};
  if (!callJava(env, mb, args, result)) return nullptr;
  return reinterpret_cast<Handle>(result[0]);
}

bool nullPointer(ThreadEnv* env) {
  signalError(env, "java/lang/NullPointerException", nullptr);
  return false;
}

}  // namespace

// ClassLoader.defineClass0(String name, byte[] b, int off, int len): the bounds are checked in Java.
bool ClassLoader_defineClass0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  Handle loader = reinterpret_cast<Handle>(args[0]);
  Handle name = reinterpret_cast<Handle>(args[1]), bytes = reinterpret_cast<Handle>(args[2]);
  if (!name || !bytes) return nullPointer(env);
  std::string className = slashed(name);
  if (lookupLoadedClassIn(loader, className.c_str())) {
    signalErrorf(env, "java/lang/LinkageError", "loader (instance of %s): attempted duplicate class definition for name: \"%s\"",
                 javaClassName(classOf(methodTableOf(loader)->classHandle)).c_str(), className.c_str());
    return false;
  }
  const uint8_t* data = static_cast<const uint8_t*>(bytes->body) + args[3];
  Handle cls = defineClassBytes(env, data, args[4], className.c_str(), loader);
  if (!cls) return false;
  enterInitiatedClass(loader, className.c_str(), cls);
  result[0] = uint32_t(uintptr_t(cls));
  return true;
}

// ClassLoader.findLoadedClass0(String name): a class this loader defined or was asked for.
bool ClassLoader_findLoadedClass0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  Handle name = reinterpret_cast<Handle>(args[1]);
  if (!name) return nullPointer(env);
  result[0] = uint32_t(uintptr_t(lookupLoadedClassIn(reinterpret_cast<Handle>(args[0]), slashed(name).c_str())));
  return true;
}

// ClassLoader.findSystemClass0(String name): the class library, then the class path; null when
// neither has the class.
bool ClassLoader_findSystemClass0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  Handle name = reinterpret_cast<Handle>(args[0]);
  if (!name) return nullPointer(env);
  std::string className = slashed(name);
  Handle cls = className[0] == '[' ? nullptr : findClass(env, className.c_str(), vm.appLoader);
  if (!cls) {
    if (!pendingExceptionIs(env, "java/lang/NoClassDefFoundError")) return !exceptionPending(env);
    clearException(env);
  }
  result[0] = uint32_t(uintptr_t(cls));
  return true;
}

// ClassLoader.findBootClass0(String name): a class of the class library, null when it has none.
bool ClassLoader_findBootClass0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  Handle name = reinterpret_cast<Handle>(args[0]);
  if (!name) return nullPointer(env);
  std::string className = slashed(name);
  Handle cls = lookupLoadedClass(className.c_str());
  bool inLibrary = className[0] != '[' && !vm.options.classesDir.empty() &&
                   access((vm.options.classesDir + "/" + className + ".class").c_str(), R_OK) == 0;
  if (!cls && inLibrary) cls = findClass(env, className.c_str(), nullptr);
  if (cls && classOf(cls)->classLoader) cls = nullptr;
  result[0] = uint32_t(uintptr_t(cls));
  return cls || !exceptionPending(env);
}

// ClassLoader.resourceDirectories0(boolean library): where resources are found, the class
// library's directory or the class path's entries (directories and jar files).
Handle ClassLoader_resourceDirectories0(Handle, int32_t library) {
  std::vector<std::string> entries = library ? std::vector<std::string>{vm.options.classesDir} : classPathSearchList();
  return newStringArray(currentEnv(), entries);
}

bool isJavaLoader(void* loader) { return loader && loader != vm.appLoader; }

// Resolution through a loader object: what it defined or was asked for before, else its answer
// to loadClass, which becomes its class under that name. A loader that cannot find the class
// makes resolution fail with NoClassDefFoundError, as the virtual machine reports it.
Handle findClassInLoader(ThreadEnv* env, const char* name, void* loader) {
  Handle known = lookupLoadedClassIn(loader, name);
  if (known) return known;
  Handle cls = askLoader(env, static_cast<Handle>(loader), name);
  if (!cls) {
    if (!exceptionPending(env) || pendingExceptionIs(env, "java/lang/ClassNotFoundException")) {
      clearException(env);
      signalError(env, "java/lang/NoClassDefFoundError", name);
    }
    return nullptr;
  }
  if (strcmp(classOf(cls)->name, name) != 0) {
    signalErrorf(env, "java/lang/NoClassDefFoundError", "%s (wrong name: %s)", name, classOf(cls)->name);
    return nullptr;
  }
  if (!loaderMayTake(env, loader, name, cls)) return nullptr;
  enterInitiatedClass(loader, name, cls);
  return cls;
}

int discardLoaderClasses(void* loader) {
  lockClassTable();
  std::vector<Handle> defined = forgetNameSpace(loader);
  for (Handle cls : defined) {
    if (classOf(cls)->arrayClass) discardClass(classOf(cls)->arrayClass);
    discardClass(cls);
  }
  unlockClassTable();
  return int(defined.size());
}

}  // namespace cjvm
