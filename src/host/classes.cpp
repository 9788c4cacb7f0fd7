// Class loading: the table of loaded classes (found by name space and name, and by constant pool,
// in constant time), reading class files from the class library and the class path, turning a
// parsed class file into a HostClass with its constant pool, method and field records, and the
// synthetic classes (primitives and arrays).
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "classpath.h"
#include "host.h"
#include "jitlink.h"

namespace cjvm {

namespace {

enum { StatusLoading = 0x1 };   // between being entered in the table and being linked

// A class is named by a name space and its name. The boot and application loaders share one name
// space (null here: the class library first, then the class path); each class-loader object has
// its own, which holds the classes it defined and those it was asked for.
struct ClassKey {
  const void* space;
  const char* name;   // interned
  bool operator==(const ClassKey& other) const { return space == other.space && name == other.name; }
};
struct ClassKeyHash {
  size_t operator()(const ClassKey& k) const {
    return std::hash<const void*>()(k.space) * 31 + std::hash<const void*>()(k.name);
  }
};

// A recursive lock that knows its owner, so that a collection can tell whether anyone, itself
// included, is inside.
struct LoadingLock {
  pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
  pthread_t owner{};
  uint32_t depth = 0;
  bool mine() const { return depth && pthread_equal(owner, pthread_self()); }
  void lock() {
    if (!mine()) {
      pthread_mutex_lock(&mutex);
      owner = pthread_self();
    }
    depth++;
  }
  void unlock() {
    if (--depth == 0) pthread_mutex_unlock(&mutex);
  }
  bool tryLockUnheld() {
    if (mine() || pthread_mutex_trylock(&mutex) != 0) return false;
    owner = pthread_self();
    depth = 1;
    return true;
  }
};

// `lock` serialises loading and keeps the table stable for its holder; changes of the entries
// also take `entries`, which the collector holds while it reads them with the world stopped.
struct ClassTable {
  LoadingLock lock;
  std::mutex entries;
  std::unordered_map<ClassKey, Handle, ClassKeyHash> byName;
  std::unordered_map<const uint32_t*, HostClass*> byPool;   // constant pool -> its class
  std::vector<Handle> all;                                  // load order
  std::vector<HostClass*> making;                           // classes with a handle, not entered yet
  uint32_t defining;                                        // nested definitions under way
  uint64_t visits;   // classes that searches looked at: one a lookup, every class for a walk
};

ClassTable& classes() {
  static ClassTable* t = new ClassTable{};
  return *t;
}

const void* nameSpaceOf(void* loader) { return isJavaLoader(loader) ? loader : nullptr; }

Handle lookupIn(ClassTable& t, void* loader, const char* internedName) {
  t.visits++;
  auto it = t.byName.find({nameSpaceOf(loader), internedName});
  return it == t.byName.end() ? nullptr : it->second;
}

// Reads name.class from the class library, else from the class path; sets the defining loader.
// A damaged jar entry is reported in *problem.
PathLookup findClassFile(const char* name, std::vector<uint8_t>* bytes, void** loader, std::string* problem) {
  std::string file = std::string(name) + ".class";
  if (!vm.options.classesDir.empty() && readPlainFile(vm.options.classesDir + "/" + file, bytes)) {
    *loader = nullptr;
    return PathFound;
  }
  *loader = vm.appLoader;
  return readFromClassPath(file, bytes, problem);
}

// Until it is entered, nothing but its own record holds a class's handle: the record is noted
// first, so that a collection meanwhile keeps the handle.
Handle newClassHandle(HostClass* hc) {
  ClassTable& t = classes();
  {
    std::lock_guard<std::mutex> guard(t.entries);
    t.making.push_back(hc);
  }
  uintptr_t classMethods = vm.classClass ? uintptr_t(classOf(vm.classClass)->methodTable) : 0;
  Handle h = allocRawHandle(hc, classMethods);
  hc->self = h;
  return h;
}

// A class of a class-loader object enters its loader's name space once it is defined (see
// enterInitiatedClass); the others enter the shared one at once.
void enterClass(Handle h) {
  ClassTable& t = classes();
  std::lock_guard<std::mutex> guard(t.entries);
  HostClass* hc = classOf(h);
  t.making.erase(std::find(t.making.begin(), t.making.end(), hc));
  if (!isJavaLoader(hc->classLoader)) t.byName[{nullptr, hc->name}] = h;
  t.byPool[hc->constantPool] = hc;
  t.all.push_back(h);
}

// A class whose linking failed is forgotten, so that a later use tries again and fails the same way.
void forgetClass(Handle h) {
  ClassTable& t = classes();
  std::lock_guard<std::mutex> guard(t.entries);
  HostClass* hc = classOf(h);
  auto named = t.byName.find({nameSpaceOf(hc->classLoader), hc->name});
  if (named != t.byName.end() && named->second == h) t.byName.erase(named);
  t.byPool.erase(hc->constantPool);
  for (size_t i = 0; i < t.all.size(); i++) {
    if (t.all[i] == h) {
      t.all.erase(t.all.begin() + long(i));
      break;
    }
  }
}

// The constant pool as the shared records describe it: word 0 points to the tag bytes, every other
// word holds the entry's unresolved form.
uint32_t* buildConstantPool(const ClassFile* cf) {
  size_t n = cf->cp.size();
  uint32_t* cp = new uint32_t[n]();
  uint8_t* tags = new uint8_t[n]();
  cp[0] = reinterpret_cast<uintptr_t>(tags);
  for (size_t i = 1; i < n; i++) {
    const CfConstant& c = cf->cp[i];
    tags[i] = c.tag;
    switch (c.tag) {
      case ConstUtf8: cp[i] = reinterpret_cast<uintptr_t>(internName(c.utf8, c.utf8Length)); break;
      case ConstInteger: case ConstFloat: cp[i] = c.bits; break;
      case ConstLong: case ConstDouble:
        cp[i] = uint32_t(c.bits64);
        cp[i + 1] = uint32_t(c.bits64 >> 32);
        break;
      case 0: break;   // index 0 and the second word of a Long or Double
      case ConstClass: case ConstString: case CfMethodType: cp[i] = c.a; break;
      // The signature of an unlinked call site: the index of its name and type, below 65536
      // as no resolved word is (the bootstrap method stays in the class file).
      case CfInvokeDynamic: cp[i] = c.b; break;
      default: cp[i] = uint32_t(c.a) << 16 | c.b; break;
    }
  }
  return cp;
}

int argumentWords(const char* sig) {
  int words = 0;
  for (const char* p = sig + 1; *p != ')'; p++) {
    while (*p == '[') p++;
    if (*p == 'L') {
      p = strchr(p, ';');
      words += 1;
    } else if (p[-1] == '[') {
      words += 1;
    } else {
      words += fieldWords(p);
    }
  }
  return words;
}

void buildMethods(HostClass* hc, ClassFile* cf) {
  hc->methodCount = uint16_t(cf->methods.size());
  hc->methods = new MethodBlock[hc->methodCount ? hc->methodCount : 1]();
  for (size_t i = 0; i < cf->methods.size(); i++) {
    CfMethod& m = cf->methods[i];
    MethodBlock* mb = &hc->methods[i];
    HostMethod* hm = new HostMethod();
    mb->classHandle = hc->self;
    mb->name = internName(m.name);
    mb->signature = internName(m.descriptor);
    mb->host0c = reinterpret_cast<uintptr_t>(hm);
    mb->access = m.access;
    mb->code = m.hasCode ? m.code : nullptr;
    mb->codeLength = m.hasCode ? m.codeLength : 0;
    mb->maxStack = m.maxStack;
    mb->argWords = uint16_t(argumentWords(m.descriptor) + ((m.access & AccStatic) ? 0 : 1));
    // the arguments are the first locals, also of natives and abstract methods
    mb->localWords = m.maxLocals > mb->argWords ? m.maxLocals : mb->argWords;
    mb->exceptionCount = uint32_t(m.handlers.size());
    if (!m.handlers.empty()) {
      mb->exceptionTable = new ExceptionEntry[m.handlers.size()]();
      for (size_t k = 0; k < m.handlers.size(); k++) {
        const CfHandler& h = m.handlers[k];
        mb->exceptionTable[k] = ExceptionEntry{h.startPc, h.endPc, h.handlerPc, 0, h.catchType, 0};
      }
    }
    hm->lines = m.lines.data();
    hm->lineCount = uint32_t(m.lines.size());
    hm->returnKind = strchr(m.descriptor, ')')[1];
    hm->returnWords = uint8_t(hm->returnKind == 'V' ? 0 : fieldWords(&hm->returnKind));
    hm->isInit = strcmp(m.name, "<init>") == 0;
  }
}

void buildFields(HostClass* hc, const ClassFile* cf) {
  hc->fieldCount = uint16_t(cf->fields.size());
  hc->fields = new FieldBlock[hc->fieldCount ? hc->fieldCount : 1]();
  for (size_t i = 0; i < cf->fields.size(); i++) {
    const CfField& f = cf->fields[i];
    FieldBlock* fb = &hc->fields[i];
    fb->classHandle = hc->self;
    fb->name = internName(f.name);
    fb->signature = internName(f.descriptor);
    fb->access = f.access;
  }
}

HostClass* classFromFile(ClassFile* cf, void* loader) {
  HostClass* hc = new HostClass();
  newClassHandle(hc);
  hc->file = cf;
  hc->name = internName(cf->thisName);
  hc->classLoader = loader;
  hc->access = cf->access;
  hc->constantPool = buildConstantPool(cf);
  hc->constantPoolCount = uint16_t(cf->cp.size());
  hc->sourceFile = cf->sourceFile;
  buildMethods(hc, cf);
  buildFields(hc, cf);
  hc->status = StatusLoading;
  __atomic_store_n(&hc->recordsComplete, true, __ATOMIC_RELEASE);
  return hc;
}

void raiseClassError(ThreadEnv* env, const ClassError& err) {
  signalError(env, classErrorClassName(err.kind), err.message);
}

// Reads, parses, checks, enters and links the named class; null with an exception pending.
Handle defineFromFile(ThreadEnv* env, const char* name) {
  std::vector<uint8_t> bytes;
  void* loader = nullptr;
  std::string problem;
  PathLookup found = findClassFile(name, &bytes, &loader, &problem);
  if (found != PathFound) {
    if (found == PathDamaged) signalErrorf(env, "java/lang/ClassFormatError", "%s (%s)", name, problem.c_str());
    else signalError(env, "java/lang/NoClassDefFoundError", name);
    return nullptr;
  }
  return defineClassBytes(env, bytes.data(), bytes.size(), name, loader);
}

Handle defineLocked(ThreadEnv* env, const uint8_t* bytes, size_t size, const char* name, void* loader,
                    bool synthesised) {
  if (!loaderMayTake(env, loader, name, nullptr)) return nullptr;
  ClassFile* cf = new ClassFile();
  ClassError err{}, structure{};
  bool typesLater = typesVerified(loader, synthesised);
  // A class verified at linking fails there, as java's do, when its code is malformed.
  bool wellFormed = parseClassFile(bytes, size, cf, &err, name) && verifyClassFile(cf, &structure, typesLater);
  if (!wellFormed && (err.kind != ErrNone || !typesLater || structure.kind != ErrVerify)) {
    delete cf;
    raiseClassError(env, err.kind != ErrNone ? err : structure);
    return nullptr;
  }
  if (strcmp(cf->thisName, name) != 0) {
    signalErrorf(env, "java/lang/NoClassDefFoundError", "%s (wrong name: %s)", name, cf->thisName);
    delete cf;
    return nullptr;
  }
  HostClass* hc = classFromFile(cf, loader);
  hc->synthesised = synthesised;
  if (!wellFormed) failLinking(hc, classErrorClassName(structure.kind), structure.message);
  enterClass(hc->self);
  if (!linkClass(env, hc)) {
    forgetClass(hc->self);
    return nullptr;
  }
  hc->status &= ~StatusLoading;
  jitClassLoaded(hc->self);   // the compiler prepares its methods
  noteLoaded(hc);
  return hc->self;
}

}  // namespace

Handle defineClassBytes(ThreadEnv* env, const uint8_t* bytes, size_t size, const char* name, void* loader,
                        bool synthesised) {
  if (!roomForHostWork(env)) return nullptr;
  ClassTable& t = classes();
  std::lock_guard<LoadingLock> guard(t.lock);
  t.defining++;
  Handle h = defineLocked(env, bytes, size, name, loader, synthesised);
  // Classes verified as they are loaded wait until no class is half loaded.
  if (--t.defining == 0) verifyLoadedClasses(env);
  return h;
}

void forEachLoaderEntry(void (*fn)(Handle loader, Handle cls, void* cx), void* cx) {
  for (const auto& entry : classes().byName)
    if (entry.first.space) fn(static_cast<Handle>(const_cast<void*>(entry.first.space)), entry.second, cx);
}

void forgetLoaderEntries(bool (*deadLoader)(Handle loader)) {
  auto& m = classes().byName;
  for (auto it = m.begin(); it != m.end();)
    it = it->first.space && deadLoader(static_cast<Handle>(const_cast<void*>(it->first.space))) ? m.erase(it) : ++it;
}

void forgetUnloadedClasses() {
  ClassTable& t = classes();
  for (auto it = t.byName.begin(); it != t.byName.end();) it = classOf(it->second)->unloaded ? t.byName.erase(it) : ++it;
  for (auto it = t.byPool.begin(); it != t.byPool.end();) it = it->second->unloaded ? t.byPool.erase(it) : ++it;
  t.all.erase(std::remove_if(t.all.begin(), t.all.end(), [](Handle h) { return classOf(h)->unloaded; }), t.all.end());
}

void releaseClassRecords(HostClass* hc) {
  if (hc->file) {
    releaseLinkedRecords(hc);
    for (uint32_t i = 0; i < hc->methodCount; i++) {
      delete hostMethod(&hc->methods[i]);
      delete[] hc->methods[i].exceptionTable;
    }
  }
  delete[] constantTags(hc->constantPool);
  delete[] hc->constantPool;
  delete[] hc->methods;
  delete[] hc->fields;
  delete hc->file;
  delete hc;
}

void discardClass(Handle cls) {
  std::lock_guard<LoadingLock> guard(classes().lock);
  jitClassDiscarded(cls);
  forgetClass(cls);
}

namespace {

HostClass* newSyntheticClass(const char* name, uint16_t access) {
  HostClass* hc = new HostClass();
  newClassHandle(hc);
  hc->name = internName(name);
  hc->access = access;
  hc->constantPool = new uint32_t[1]();
  hc->constantPool[0] = reinterpret_cast<uintptr_t>(new uint8_t[1]());
  hc->constantPoolCount = 1;
  hc->methods = new MethodBlock[1]();
  hc->fields = new FieldBlock[1]();
  hc->initState = InitDone;
  hc->status = ClassStatusInitialized;
  __atomic_store_n(&hc->recordsComplete, true, __ATOMIC_RELEASE);
  return hc;
}

std::string descriptorOf(HostClass* c) {
  if (c->primitive) return std::string(1, c->primitive);
  if (isArrayClass(c)) return c->name;
  return std::string("L") + c->name + ";";
}

}  // namespace

Handle lookupLoadedClass(const char* name) { return lookupLoadedClassIn(nullptr, name); }

Handle lookupLoadedClassIn(void* loader, const char* name) {
  ClassTable& t = classes();
  std::lock_guard<LoadingLock> guard(t.lock);
  return lookupIn(t, loader, internName(name));
}

// A class entered in the name space of the loader that defined it lives as long as that loader.
void enterInitiatedClass(void* loader, const char* name, Handle cls) {
  ClassTable& t = classes();
  std::lock_guard<LoadingLock> guard(t.lock);
  std::lock_guard<std::mutex> entries(t.entries);
  t.byName[{nameSpaceOf(loader), internName(name)}] = cls;
  if (classOf(cls)->classLoader == loader) classOf(cls)->ownedByLoader = true;
}

std::vector<Handle> forgetNameSpace(void* loader) {
  ClassTable& t = classes();
  std::lock_guard<LoadingLock> guard(t.lock);
  std::lock_guard<std::mutex> entries(t.entries);
  std::vector<Handle> defined;
  for (auto it = t.byName.begin(); it != t.byName.end();) {
    if (it->first.space != loader) {
      ++it;
      continue;
    }
    if (classOf(it->second)->classLoader == loader) defined.push_back(it->second);
    it = t.byName.erase(it);
  }
  return defined;
}

HostClass* classOfPool(const uint32_t* constantPool) {
  ClassTable& t = classes();
  std::lock_guard<LoadingLock> guard(t.lock);
  t.visits++;
  auto it = t.byPool.find(constantPool);
  return it == t.byPool.end() ? nullptr : it->second;
}

uint64_t classTableVisits() {
  ClassTable& t = classes();
  std::lock_guard<LoadingLock> guard(t.lock);
  return t.visits;
}

void lockClassTable() { classes().lock.lock(); }
void unlockClassTable() { classes().lock.unlock(); }
// Whoever takes the array walks it.
Handle* loadedClassArray(uint32_t* count) {
  ClassTable& t = classes();
  *count = uint32_t(t.all.size());
  t.visits += t.all.size();
  return t.all.data();
}

bool tryLockClassTableUnheld() { return classes().lock.tryLockUnheld(); }

void lockClassEntries() { classes().entries.lock(); }
void unlockClassEntries() { classes().entries.unlock(); }

void forEachClassEntry(void (*fn)(HostClass*, void*), void* context) {
  ClassTable& t = classes();
  for (Handle h : t.all) fn(classOf(h), context);
  for (HostClass* c : t.making) fn(c, context);
}

void forEachLoadedClass(void (*fn)(HostClass*, void*), void* context) {
  ClassTable& t = classes();
  std::lock_guard<LoadingLock> guard(t.lock);
  t.visits += t.all.size();
  for (size_t i = 0; i < t.all.size(); i++) fn(classOf(t.all[i]), context);
}

Handle primitiveClass(char letter) {
  static const struct { char letter; const char* name; } names[] = {
      {'Z', "boolean"}, {'C', "char"}, {'F', "float"}, {'D', "double"}, {'B', "byte"},
      {'S', "short"},   {'I', "int"},  {'J', "long"},  {'V', "void"}};
  ClassTable& t = classes();
  std::lock_guard<LoadingLock> guard(t.lock);
  for (const auto& n : names) {
    if (n.letter != letter) continue;
    Handle h = lookupLoadedClass(n.name);
    if (h) return h;
    HostClass* hc = newSyntheticClass(n.name, 0x411);   // public final abstract
    hc->primitive = letter;
    enterClass(hc->self);
    return hc->self;
  }
  return nullptr;
}

Handle arrayClassFor(ThreadEnv* env, Handle component) {
  HostClass* cc = classOf(component);
  if (cc->arrayClass) return cc->arrayClass;
  ClassTable& t = classes();
  std::lock_guard<LoadingLock> guard(t.lock);
  if (cc->arrayClass) return cc->arrayClass;
  std::string name = "[" + descriptorOf(cc);
  if (name.size() > 256) {   // a JVM limit: at most 255 dimensions
    signalError(env, "java/lang/IllegalArgumentException", "array has too many dimensions");
    return nullptr;
  }
  HostClass* ac = newSyntheticClass(name.c_str(), 0x411);
  ac->classLoader = cc->classLoader;
  ac->component = component;
  static const char letters[] = "??L?ZCFDBSIJ";
  ac->elementCode = ArrayOfRefs;
  for (int code = ArrayOfBoolean; code <= ArrayOfLong; code++)
    if (cc->primitive == letters[code]) ac->elementCode = uint8_t(code);
  ac->superclass = vm.classObject;
  ac->methodTable = classOf(vm.classObject)->methodTable;
  static Handle arrayInterfaces[2];
  arrayInterfaces[0] = vm.classCloneable;
  arrayInterfaces[1] = vm.classSerializable;
  ac->interfaces = arrayInterfaces;
  ac->interfaceCount = 2;
  enterClass(ac->self);
  cc->arrayClass = ac->self;
  ac->ownedByLoader = true;   // a class loader object's array class lives through its element class
  if (ac->elementCode != ArrayOfRefs) vm.primitiveArrayClass[ac->elementCode] = ac->self;
  return ac->self;
}

namespace {

Handle noSuchClass(ThreadEnv* env, ResolveMode mode, const char* name) {
  if (mode == ResolveRaising) signalError(env, "java/lang/NoClassDefFoundError", name);
  return nullptr;
}

Handle findArrayClass(ThreadEnv* env, const char* name, void* loader, ResolveMode mode) {
  const char* elem = name + 1;
  Handle component;
  if (elem[0] == 'L') {
    size_t len = strlen(elem);
    if (len < 3 || elem[len - 1] != ';') return noSuchClass(env, mode, name);
    std::string inner(elem + 1, len - 2);
    component = findClass(env, inner.c_str(), loader, mode);
  } else if (elem[0] == '[') {
    component = findClass(env, elem, loader, mode);
  } else {
    component = elem[1] == 0 && elem[0] != 'V' ? primitiveClass(elem[0]) : nullptr;
    if (!component) return noSuchClass(env, mode, name);
  }
  return component ? arrayClassFor(env, component) : nullptr;
}

}  // namespace

Handle findClass(ThreadEnv* env, const char* name, void* loader, ResolveMode mode) {
  if (name[0] == '[') return findArrayClass(env, name, loader, mode);
  // The boot and application loaders share one name space: the class library first, then the
  // class path. Class-loader objects are asked themselves.
  if (isJavaLoader(loader))
    return mode == ResolveRaising ? findClassInLoader(env, name, loader) : lookupLoadedClassIn(loader, name);
  Handle h = lookupLoadedClass(name);
  if (h) {
    if (!(classOf(h)->status & StatusLoading)) return h;
    if (mode == ResolveRaising) signalError(env, "java/lang/ClassCircularityError", name);
    return nullptr;
  }
  // Reading and linking a class file runs no Java code: a careful lookup may load, but a failed
  // load makes no exception (the class stays unloaded, and its use at run time fails again).
  std::optional<QuietErrors> quiet;
  if (mode == ResolveCarefully) quiet.emplace(env);
  if (!roomForHostWork(env)) return nullptr;   // a later request loads it
  ClassTable& t = classes();
  std::lock_guard<LoadingLock> guard(t.lock);
  h = lookupLoadedClass(name);
  return h ? h : defineFromFile(env, name);
}

bool isSubclassOf(HostClass* sub, HostClass* super) {
  if (sub == super) return true;
  if (isInterface(super)) {
    if (isArrayClass(sub)) return super->self == vm.classCloneable || super->self == vm.classSerializable;
    const uint32_t* itable = sub->interfaceTable;
    if (!itable) return false;
    for (uint32_t i = 0; i < itable[0]; i++)
      if (reinterpret_cast<Handle>(itable[1 + 2 * i]) == super->self) return true;
    return false;
  }
  if (isArrayClass(sub) && isArrayClass(super)) {
    HostClass* a = classOf(sub->component);
    HostClass* b = classOf(super->component);
    if (a->primitive || b->primitive) return a == b;
    return isSubclassOf(a, b);
  }
  for (Handle c = sub->superclass; c; c = classOf(c)->superclass)
    if (c == super->self) return true;
  return false;
}

bool isInstanceOf(Handle object, HostClass* cls) {
  Handle oc = isArrayHandle(object) ? arrayClassOf(object) : methodTableOf(object)->classHandle;
  return isSubclassOf(classOf(oc), cls);
}

std::string dottedName(const char* name) {
  std::string dotted = name;
  for (char& c : dotted)
    if (c == '/') c = '.';
  return dotted;
}

std::string javaClassName(HostClass* cls) { return dottedName(cls->name); }

MethodBlock* findMethod(HostClass* cls, const char* name, const char* sig) {
  for (uint32_t i = 0; i < cls->methodCount; i++) {
    MethodBlock* mb = &cls->methods[i];
    if (mb->name == name && mb->signature == sig) return mb;
  }
  return nullptr;
}

MethodBlock* findMethodInHierarchy(HostClass* cls, const char* name, const char* sig) {
  name = internName(name);
  sig = internName(sig);
  for (HostClass* c = cls; c; c = c->superclass ? classOf(c->superclass) : nullptr) {
    MethodBlock* mb = findMethod(c, name, sig);
    if (mb) return mb;
  }
  return nullptr;
}

FieldBlock* findDeclaredField(HostClass* cls, const char* name) {
  name = internName(name);
  for (uint32_t i = 0; i < cls->fieldCount; i++)
    if (cls->fields[i].name == name) return &cls->fields[i];
  return nullptr;
}

uint32_t fieldOffset(HostClass* cls, const char* name) {
  for (HostClass* c = cls; c; c = c->superclass ? classOf(c->superclass) : nullptr) {
    FieldBlock* fb = findDeclaredField(c, name);
    if (fb && !(fb->access & AccStatic)) return fb->offsetOrValue;
  }
  assert(!"a field the host relies on is missing from the class library");
  return 0;
}

}  // namespace cjvm
