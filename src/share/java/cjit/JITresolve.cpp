// Signatures of constant-pool references and careful (compile-time, side-effect free) resolution.
#include "JITresolve.h"

#include <cstring>

static uint32_t* constantPoolOf(Handle cls) { return JITClassOf(cls)->constantPool; }

static bool isOneWordBase(char c) { return c != '\0' && strchr("BCFISZ", c) != nullptr; }

// Steps p over one argument type and adds its words; false when p does not start one.
static bool argumentType(const char*& p, int* words) {
  if (isOneWordBase(*p) || *p == 'D' || *p == 'J') {
    *words += (*p == 'D' || *p == 'J') ? 2 : 1;
    p++;
    return true;
  }
  if (*p != 'L' && *p != '[') return false;
  *words += 1;
  while (*p == '[') p++;
  if (*p == 'L') {
    p = strchr(p, ';');
    if (!p) return false;
  } else if (!isOneWordBase(*p) && *p != 'D' && *p != 'J') {
    return false;
  }
  p++;
  return true;
}

int JITArgWords(CompileContext* cx, const char* signature) {
  int words = 0;
  const char* p = signature;
  if (*p == '(') p++;
  while (*p != ')')
    if (!argumentType(p, &words)) JITCompileFailed(cx, "Unknown signature component\n");
  return words;
}

// Other threads resolve entries in place: the host stores the resolved word (a handle, a record,
// name-table keys) before it sets the resolved bit, so a reader that found the bit clear may
// still meet the resolved word. Unresolved words are therefore read once and trusted only while
// they index entries of the kinds they must name.
static uint32_t entryWord(const uint32_t* cp, int index) { return __atomic_load_n(&cp[index], __ATOMIC_ACQUIRE); }

static bool indexesEntry(Handle cls, const uint32_t* cp, uint32_t i, int tag) {
  return i != 0 && i < JITClassOf(cls)->constantPoolCount && JITConstantTag(cp, (int)i) == tag;
}

// Whether w still reads as a member reference's unresolved word: a class and a name-and-type index.
static bool unresolvedMemberWord(Handle cls, const uint32_t* cp, uint32_t w) {
  return indexesEntry(cls, cp, w >> 16, ConstClass) && indexesEntry(cls, cp, w & 0xffff, ConstNameAndType);
}

// The two halves of a name-and-type entry, by the shift of their index or key in its word.
enum { NameHalf = 16, SignatureHalf = 0 };

static const char* nameTypeText(CompileContext* cx, int index, int half) {
  uint32_t* cp = constantPoolOf(cx->classHandle);
  bool resolved = JITConstantResolved(cp, index);  // first: once the bit is set the word holds keys
  uint32_t key = (entryWord(cp, index) >> half) & 0xffff;
  if (!resolved && indexesEntry(cx->classHandle, cp, key, ConstUtf8)) return (const char*)(uintptr_t)cp[key];
  return hostKeyToText(*hostNameTable, key, 0);
}

const char* JITNameTypeSignature(CompileContext* cx, int index) { return nameTypeText(cx, index, SignatureHalf); }

// Field and method records share the layout of their first 24 bytes, name and signature included.
static const char* refText(CompileContext* cx, int index, int half) {
  uint32_t* cp = constantPoolOf(cx->classHandle);
  const FieldBlock* member = nullptr;
  if (resolveCarefully(cx, index)) {
    member = (const FieldBlock*)(uintptr_t)cp[index];
  } else {
    uint32_t w = entryWord(cp, index);
    if (unresolvedMemberWord(cx->classHandle, cp, w)) return nameTypeText(cx, (int)(w & 0xffff), half);
    member = (const FieldBlock*)(uintptr_t)w;
  }
  return half == NameHalf ? member->name : member->signature;
}

const char* JITCallSiteSignature(CompileContext* cx, int index) {
  uint32_t* cp = constantPoolOf(cx->classHandle);
  bool linked = JITConstantResolved(cp, index);
  uint32_t w = entryWord(cp, index);
  // An unlinked site's word is the index of its name and type, below 65536 as no record's address is.
  if (linked || w > 0xffff) return ((MethodBlock*)(uintptr_t)w)->signature;
  return JITNameTypeSignature(cx, (int)w);
}

const char* JITRefSignature(CompileContext* cx, int index) { return refText(cx, index, SignatureHalf); }
const char* JITRefName(CompileContext* cx, int index) { return refText(cx, index, NameHalf); }

// A numeric constant's word is its value whether or not the host has marked it resolved.
static bool isNumericTag(int tag) {
  return tag == ConstInteger || tag == ConstFloat || tag == ConstLong || tag == ConstDouble;
}

// A call site is linked, and the object of a method type or handle made, only when the code that
// uses it runs: a compilation leaves them to run time.
static bool isMadeByRunningCode(int tag) {
  return tag == ConstInvokeDynamic || tag == ConstMethodType || tag == ConstMethodHandle;
}

// The class entry a resolution depends on: the entry itself for a Class, the referenced class for a
// field or method reference, none (0) for entries resolved without a class; -1 for a member
// reference that another thread has resolved meanwhile.
static int dependedClassEntry(CompileContext* cx, Handle cls, uint32_t* cp, int index) {
  switch (JITConstantTag(cp, index)) {
    case ConstClass: return index;
    case ConstFieldref:
    case ConstMethodref: {
      uint32_t w = entryWord(cp, index);
      return unresolvedMemberWord(cls, cp, w) ? (int)(w >> 16) : -1;
    }
    case ConstString:
    case ConstInterfaceMethodref:
    case ConstNameAndType: return 0;
    default: JITCompileFailed(cx, "Internal error in resolveCarefullyCommon()\n");
  }
}

// The name text of an unresolved class entry, or null once another thread has resolved it.
static const char* classEntryName(Handle cls, const uint32_t* cp, int k) {
  uint32_t w = entryWord(cp, k);
  return indexesEntry(cls, cp, w, ConstUtf8) ? (const char*)(uintptr_t)cp[w] : nullptr;
}

// Whether the class that class entry k names, or for an array class its element class, is loaded
// by cls's loader, initialised and accessible from cls. Arrays of primitives need nothing loaded.
static bool classEntryIsSafe(Handle cls, uint32_t* cp, int k) {
  const char* name = classEntryName(cls, cp, k);
  if (!name) return true;  // resolved meanwhile: the host found the class for cls itself
  char buffer[256];
  char* copy = nullptr;
  if (name[0] == '[') {
    while (*name == '[') name++;
    if (*name != 'L') return true;
    name++;
    size_t length = strcspn(name, ";");
    copy = length < sizeof buffer ? buffer : (char*)hostMalloc((uint32_t)length + 1);
    if (!copy) return false;
    memcpy(copy, name, length);
    copy[length] = '\0';
    name = copy;
  }
  // The host's table of loaded classes answers in constant time what a walk of the loaded-class
  // array would find first.
  Handle found = hostFindLoadedClass(JITClassOf(cls)->classLoader, name);
  if (copy && copy != buffer) hostFree(copy);
  return found && (JITClassOf(found)->status & ClassStatusInitialized) &&
         hostCheckClassAccess(cls, found, 1);
}

// The host reports a failed resolution as a pending exception; the compiled code raises it itself
// when its patch block resolves the entry at run time, so here it is discarded.
static void discardPendingException(CompileContext* cx) { cx->env->exceptionKind = 0; }

// A resolved static member may be used directly only once the class that declares it is
// initialised (another thread may still be running its initialiser, or it may have failed);
// until then the patch block's run-time resolution initialises the class first.
static bool staticMemberReady(uint32_t* cp, int index) {
  int tag = JITConstantTag(cp, index);
  if (tag != ConstFieldref && tag != ConstMethodref && tag != ConstInterfaceMethodref) return true;
  // Field and method records share the layout of their first 24 bytes, access flags included.
  FieldBlock* member = (FieldBlock*)(uintptr_t)entryWord(cp, index);
  return !(member->access & AccStatic) || (JITClassOf(member->classHandle)->status & ClassStatusInitialized);
}

// The answer for an entry the host has resolved.
static int resolvedAnswer(uint32_t* cp, uint8_t* failed, int index) {
  if (staticMemberReady(cp, index)) return 1;
  if (failed) failed[index] = 1;
  return 0;
}

int resolveCarefullyCommon(CompileContext* cx, Handle cls, uint8_t* failed, int index) {
  uint32_t* cp = constantPoolOf(cls);
  if (failed && failed[index]) return 0;
  if (JITConstantResolved(cp, index)) return resolvedAnswer(cp, failed, index);
  int tag = JITConstantTag(cp, index);
  if (isNumericTag(tag)) return 1;
  if (isMadeByRunningCode(tag)) {
    if (failed) failed[index] = 1;
    return 0;
  }
  int k = dependedClassEntry(cx, cls, cp, index);
  if (k < 0) return resolvedAnswer(cp, failed, index);
  bool ok = true;
  if (k != 0) {
    if (failed && failed[k]) {
      failed[index] = 1;
      return 0;
    }
    if (!JITConstantResolved(cp, k)) ok = classEntryIsSafe(cls, cp, k);
    if (ok && k != index && !hostResolveConstant(cls, k, cx->env, 1u << ConstClass))
      discardPendingException(cx);
  }
  if (ok) {
    if (hostResolveConstant(cls, index, cx->env, 1u << tag)) return resolvedAnswer(cp, failed, index);
    discardPendingException(cx);
  } else if (failed) {
    failed[k] = 1;
  }
  if (failed) failed[index] = 1;
  return 0;
}

int resolveCarefully(CompileContext* cx, int index) {
  return resolveCarefullyCommon(cx, cx->classHandle, cx->cpFailed, index);
}

int JITResolveCarefullyIn(CompileContext* cx, Handle cls, int index) {
  return resolveCarefullyCommon(cx, cls, nullptr, index);
}

int JITResolvedEntryOf(void** out, CompileContext* cx, Handle cls, int index) {
  int resolved = JITResolveCarefullyIn(cx, cls, index);
  *out = resolved ? (void*)(uintptr_t)constantPoolOf(cls)[index] : nullptr;
  return resolved;
}

int JITResolvedEntry(void** out, CompileContext* cx, int index) {
  int resolved = resolveCarefully(cx, index);
  *out = resolved ? (void*)(uintptr_t)constantPoolOf(cx->classHandle)[index] : nullptr;
  return resolved;
}

int JITUsesSuperRule(Handle cls, MethodBlock* m) {
  ClassBlock* cb = JITClassOf(cls);
  if (!(cb->access & ClassSuper) || (m->access & AccPrivate) || strcmp(m->name, "<init>") == 0 ||
      cls == *hostRootClass)
    return 0;
  for (Handle super = cb->superclass; super; super = JITClassOf(super)->superclass)
    if (super == m->classHandle) return 1;
  return 0;
}
