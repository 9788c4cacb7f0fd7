// The class-file reader: turns the bytes of a class file (versions 45 to 61) into a ClassFile,
// checking the format as it goes: lengths, magic, version, constant tags and the indices between
// constants, names and descriptors, and the attributes the host uses (Code, ConstantValue,
// LineNumberTable, SourceFile, Exceptions, MethodParameters, BootstrapMethods, NestHost,
// NestMembers, PermittedSubclasses, Record). The attributes that reflection reads itself
// (annotations, InnerClasses, EnclosingMethod) are kept as they stand; others are skipped.
#include "classfile.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "hostrecords.h"

namespace cjvm {

// Maps an error kind to the internal name of the Java error class for it. ErrNone gives null, so a
// caller must expect null when nothing went wrong. With no default label, compilers can warn when
// a new kind is left out of the switch.
const char* classErrorClassName(ClassErrorKind kind) {
  switch (kind) {
    case ErrClassFormat: return "java/lang/ClassFormatError";
    case ErrUnsupportedVersion: return "java/lang/UnsupportedClassVersionError";
    case ErrVerify: return "java/lang/VerifyError";
    case ErrNoClassDef: return "java/lang/NoClassDefFoundError";
    case ErrNone: break;
  }
  return nullptr;
}

namespace {

// The lowest and highest major versions readHeader accepts, both inclusive. MinMajor also serves
// as the first version of constant tags and class attributes that have no later starting version.
enum { MinMajor = 45, MaxMajor = 61, PreviewMinor = 0xffff };
// Access flag bits and the class-file versions at which a rule starts or stops. MaxArgumentWords
// counts the receiver of an instance method too.
enum {
  AccStatic = 0x0008, AccFinal = 0x0010, AccInterface = 0x0200, AccAbstract = 0x0400,
  FirstMajorRequiringAbstractInterfaces = 50, FirstMajorRequiringStaticClinit = 51,
  FirstMajorOfMethodParameters = 52, FirstMajorOfAnyNames = 49, FirstMajorOfModules = 53, AccModule = 0x8000, FirstMajorOfStackMaps = 50, MaxArgumentWords = 255
};

// The bytes being read; a read past the end yields zeros and marks the reader truncated.
struct Reader {
  const uint8_t* bytes;
  size_t length, pos;
  // Stays set once it is set, so a caller can make several reads in a row and test it once
  // afterwards, before it trusts the values.
  bool truncated;

  // Compares by subtraction: pos never passes length, so length - pos cannot wrap, while pos + n
  // could for a huge n. With length 10 and pos 8, has(2) succeeds; has(3) fails and leaves pos at
  // 8.
  bool has(size_t n) {
    if (truncated || length - pos < n) { truncated = true; return false; }
    return true;
  }
  uint8_t u1() { return has(1) ? bytes[pos++] : 0; }
  // Big-endian, as class files are: the bytes 00 3d give 61. On a short read neither byte is
  // consumed.
  uint16_t u2() {
    if (!has(2)) return 0;
    pos += 2;
    return uint16_t(bytes[pos - 2] << 8 | bytes[pos - 1]);
  }
  // When the second half is missing the result still carries the first half in its high bits, so
  // test truncated before using the value.
  uint32_t u4() {
    uint32_t high = u2();   // two statements: the operands of | have no order of evaluation
    return high << 16 | u2();
  }
  // Returns a pointer into the input, not a copy, or null when fewer than n bytes are left. A zero
  // n yields the current position, which is not null, so callers can use null as the sign of
  // truncation.
  const uint8_t* take(size_t n) {
    if (!has(n)) return nullptr;
    pos += n;
    return bytes + pos - n;
  }
};

// State of one parse. The read methods consume the input strictly forward and fill cf as they go;
// each returns false once err has been filled, and the caller then stops at once.
struct Parser {
  Reader in;
  ClassFile* cf;
  ClassError* err;
  // Points at the caller's hint at first, then into cf->storage once readClassNames knows the real
  // name.
  const char* name;        // for messages: the name asked for, then this class's own
  // Bytes of cf->storage handed out so far by allocate.
  size_t storageUsed;

  bool fail(ClassErrorKind kind, const char* format, ...) __attribute__((format(printf, 3, 4)));
  bool formatError(const char* fault);
  // Returns false like fail, which allows the form "return !in.truncated || truncated()": true
  // when the reads went well, otherwise false with the error filled in.
  bool truncated() { return fail(ErrClassFormat, "Truncated class file %s", name); }
  uint8_t* allocate(size_t n);
  // Does no check of its own: the index must already have passed needTag with ConstUtf8, or come
  // from an entry that checkConstant accepted.
  const char* utf8At(uint16_t index) { return cf->cp[index].utf8; }
  bool tagIs(uint16_t index, uint8_t tag) {
    return index > 0 && index < cf->cp.size() && cf->cp[index].tag == tag;
  }
  bool needTag(uint16_t index, uint8_t tag);

  bool readHeader();
  bool readConstant(uint16_t index, uint16_t* slots);
  bool readConstantPool();
  bool checkConstant(uint16_t index);
  bool readClassNames();
  bool checkClassAccess();
  bool readFields();
  bool readMethods();
  bool readMemberHead(uint16_t* access, const char** memberName, const char** descriptor,
                      bool method);
  bool checkInitializer(uint16_t* access, const char* memberName, const char* descriptor);
  bool readFieldAttributes(CfField* field);
  bool readMethodAttributes(CfMethod* method);
  bool readCode(CfMethod* method, uint32_t attributeLength);
  bool readCodeAttributes(CfMethod* method);
  bool readStackMap(CfMethod* method, uint32_t length);
  bool readMethodParameters(uint32_t length);
  bool readClassAttributes();
  bool readSourceFile(uint32_t length);
  bool readBootstrapMethods(uint32_t length);
  bool readNestHost(uint32_t length);
  bool readNestMembers(uint32_t length);
  bool readPermittedSubclasses(uint32_t length);
  bool readRecord(uint32_t length);
  bool readInnerClasses(uint32_t length);
  // Same test as needTag but without filling err, for callers that report a message of their own.
  bool hasTag(uint16_t index, uint8_t tag) { return index > 0 && index < cf->cp.size() && cf->cp[index].tag == tag; }
  bool readClassList(uint32_t length, const char* attributeName, std::vector<const char*>* names);
  bool checkClassAttributes(bool sawBootstrapMethods);
  // Steps over the content without looking at it. A length of zero is fine, since take then
  // returns a non-null pointer.
  bool skipAttribute(uint32_t length) { return in.take(length) || truncated(); }
  bool keepOrSkip(const char* attributeName, uint32_t length, std::vector<CfAttribute>* kept);
  bool readAttributeHead(const char** attributeName, uint32_t* length);
  bool checkDuplicateMembers();
};

// Records the error and returns false in every case, so that callers can write "return fail(...)".
// A message longer than the buffer is cut by vsnprintf and still ends in NUL. A second call
// replaces the first error.
bool Parser::fail(ClassErrorKind kind, const char* format, ...) {
  err->kind = kind;
  va_list args;
  va_start(args, format);
  vsnprintf(err->message, sizeof err->message, format, args);
  va_end(args);
  return false;
}

// For faults that need no values in the message; fault is passed as an argument, not as the
// format.
bool Parser::formatError(const char* fault) {
  return fail(ErrClassFormat, "%s in class file %s", fault, name);
}

// Hands out the next n bytes of cf->storage, without alignment, which suits the byte data kept
// there. The storage must not grow during or after the parse, because names, code and kept
// attributes are raw pointers into it.
uint8_t* Parser::allocate(size_t n) {
  // storage was sized for every string and code array the class file can hold
  assert(storageUsed + n <= cf->storage.size());
  uint8_t* p = cf->storage.data() + storageUsed;
  storageUsed += n;
  return p;
}

// Checks the range before the tag, since the index comes straight from the file. Index 0 is never
// a valid entry, so callers for which 0 means "none" must test for that first.
bool Parser::needTag(uint16_t index, uint8_t tag) {
  if (index == 0 || index >= cf->cp.size())
    return fail(ErrClassFormat, "Illegal constant pool index %u in class file %s", index, name);
  if (cf->cp[index].tag != tag)
    return fail(ErrClassFormat, "Illegal constant pool type at index %u in class file %s", index,
                name);
  return true;
}

// --- modified UTF-8, names and descriptors

// Modified UTF-8: no NUL byte, no 4-byte forms, every sequence complete.
bool validUtf8(const uint8_t* s, uint32_t length) {
  for (uint32_t i = 0; i < length;) {
    uint8_t c = s[i];
    // The number of continuation bytes the lead byte calls for. Stray continuation bytes (80 to
    // bf) and leads from f0 up get -1 and are rejected.
    int follow = c < 0x80 ? 0 : (c & 0xe0) == 0xc0 ? 1 : (c & 0xf0) == 0xe0 ? 2 : -1;
    // The sequence needs follow + 1 bytes. With length 3 and i at 2, a two-byte lead has follow 1
    // and length - i is 1, so it is refused before s[i + 1] is read.
    if (c == 0 || follow < 0 || follow >= int(length - i)) return false;
    for (int k = 1; k <= follow; k++)
      if ((s[i + k] & 0xc0) != 0x80) return false;
    i += 1 + follow;
  }
  return true;
}

// One field type at s; returns the end, or null when s does not start with one.
const char* skipFieldType(const char* s) {
  int dimensions = 0;
  while (*s == '[') { s++; dimensions++; }
  // The format allows an array at most 255 dimensions.
  if (dimensions > 255) return nullptr;
  switch (*s) {
    case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'Z': return s + 1;
    case 'L': {
      const char* end = strchr(s, ';');
      if (!end || end == s + 1) return nullptr;
      // Rejects dots, brackets and empty name parts: a slash may not come first, last or after
      // another slash. "La/b;" passes, while "L/a;", "La//b;" and "La/;" fail.
      for (const char* p = s + 1; p < end; p++)
        if (*p == '.' || *p == '[' || (*p == '/' && (p == s + 1 || p[-1] == '/' || p + 1 == end)))
          return nullptr;
      return end + 1;
    }
    default: return nullptr;
  }
}

// Words the arguments of a well-formed method descriptor take (long and double two).
int argumentWords(const char* s) {
  int words = 0;
  for (s++; *s != ')'; s = skipFieldType(s)) words += *s == 'J' || *s == 'D' ? 2 : 1;
  return words;
}

// The whole string must be one type, so "II" fails here although skipFieldType accepts its first
// letter.
bool validFieldDescriptor(const char* s) {
  const char* end = skipFieldType(s);
  return end && *end == 0;
}

bool validMethodDescriptor(const char* s) {
  if (*s++ != '(') return false;
  // A missing parenthesis cannot run past the string: at the final NUL skipFieldType returns null
  // and the method fails, as for "(I".
  while (*s != ')') {
    s = skipFieldType(s);
    if (!s) return false;
  }
  s++;
  // V is allowed here alone, as the return type, and nothing may follow it.
  if (*s == 'V') return s[1] == 0;
  return validFieldDescriptor(s);
}

// Class files before version 49 name things by Java identifiers (a character beyond ASCII
// counts as a letter), with slashes between the parts of a class name.
bool identifierName(const char* s, bool slashes) {
  bool start = true;
  // Read as unsigned char because isalpha and isdigit are undefined for negative values, which
  // bytes of 80 and up would be where char is signed.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p; p++) {
    if (slashes && *p == '/') {
      if (start) return false;
      start = true;
      continue;
    }
    bool letter = isalpha(*p) || *p == '_' || *p == '$' || *p >= 0x80;
    if (!letter && (start || !isdigit(*p))) return false;
    start = false;
  }
  return !start;
}

// A class name in internal form (a/b/C) or an array descriptor.
bool validClassName(const char* s, unsigned major) {
  if (*s == '[') return validFieldDescriptor(s);
  if (*s == 0 || *s == '/') return false;
  if (major < FirstMajorOfAnyNames) return identifierName(s, true);
  // From version 49 on, names may hold nearly any character. Excluded are those that have a
  // meaning in descriptors and paths, along with empty parts between slashes.
  for (const char* p = s; *p; p++)
    if (*p == '.' || *p == ';' || *p == '[' || (*p == '/' && (p[1] == '/' || p[1] == 0)))
      return false;
  return true;
}

// An unqualified member name; <init> and <clinit> only for methods.
bool validMemberName(const char* s, bool method, unsigned major) {
  if (*s == 0) return false;
  if (method && *s == '<') return strcmp(s, "<init>") == 0 || strcmp(s, "<clinit>") == 0;
  if (major < FirstMajorOfAnyNames) return identifierName(s, false);
  for (const char* p = s; *p; p++)
    if (*p == '.' || *p == ';' || *p == '[' || *p == '/' || (method && (*p == '<' || *p == '>')))
      return false;
  return true;
}

// --- header and constant pool

bool Parser::readHeader() {
  uint32_t magic = in.u4();
  if (in.truncated) return truncated();
  if (magic != 0xcafebabe)
    return fail(ErrClassFormat, "Incompatible magic value %u in class file %s", magic, name);
  // The minor version comes before the major one in the file.
  cf->minor = in.u2();
  cf->major = in.u2();
  if (in.truncated) return truncated();
  if (cf->major < MinMajor || cf->major > MaxMajor)
    return fail(ErrUnsupportedVersion,
                "%s has been compiled by a version of the Java Runtime this one does not "
                "recognize (class file version %u.%u); only class file versions %d.0 to %d.0 "
                "are recognized",
                name, cf->major, cf->minor, MinMajor, MaxMajor);
  // From version 56 on, this minor number marks a class compiled with preview features. It is
  // refused even when the major version is one the reader knows.
  if (cf->major >= 56 && cf->minor == PreviewMinor)
    return fail(ErrUnsupportedVersion,
                "Preview features are not enabled for %s (class file version %u.%u)", name,
                cf->major, cf->minor);
  return true;
}

// The major version from which a constant tag is allowed.
unsigned firstMajorOfTag(uint8_t tag) {
  switch (tag) {
    case CfMethodHandle: case CfMethodType: case CfInvokeDynamic: return 51;
    case CfModule: case CfPackage: return 53;
    case CfDynamic: return 55;
    default: return MinMajor;
  }
}

// Reads one entry and reports how many pool indices it takes. Indices to other entries are only
// stored here, because an entry may refer to one further on that has not been read yet;
// checkConstant follows them later.
bool Parser::readConstant(uint16_t index, uint16_t* slots) {
  CfConstant& c = cf->cp[index];
  c.tag = in.u1();
  *slots = 1;
  switch (c.tag) {
    case ConstUtf8: {
      c.utf8Length = in.u2();
      const uint8_t* text = in.take(c.utf8Length);
      if (!text) return truncated();
      if (!validUtf8(text, c.utf8Length))
        return fail(ErrClassFormat, "Illegal UTF8 string in constant pool in class file %s",
                    name);
      // The extra byte holds the terminating NUL. The text is copied so that the ClassFile does
      // not depend on the caller's buffer.
      uint8_t* copy = allocate(c.utf8Length + 1);
      memcpy(copy, text, c.utf8Length);
      copy[c.utf8Length] = 0;
      c.utf8 = reinterpret_cast<const char*>(copy);
      return true;
    }
    case ConstInteger: case ConstFloat: c.bits = in.u4(); break;
    case ConstLong: case ConstDouble:
      // The high half comes first; separate statements keep the two reads in order. The words 1
      // and 2 give 0x0000000100000002.
      c.bits64 = uint64_t(in.u4()) << 32;
      c.bits64 |= in.u4();
      *slots = 2;
      break;
    case ConstClass: case ConstString: case CfMethodType: case CfModule: case CfPackage:
      c.a = in.u2();
      break;
    case ConstFieldref: case ConstMethodref: case ConstInterfaceMethodref: case ConstNameAndType:
    case CfDynamic: case CfInvokeDynamic:
      c.a = in.u2();
      c.b = in.u2();
      break;
    case CfMethodHandle:
      // The reference kind takes one byte, unlike the two-byte indices of other entries.
      c.a = in.u1();
      c.b = in.u2();
      break;
    default:
      // At the end of the input u1 returned 0, which ends up here; this reports the truncation
      // instead of an unknown tag 0.
      if (in.truncated) return truncated();
      return fail(ErrClassFormat, "Unknown constant tag %u in class file %s", c.tag, name);
  }
  if (in.truncated) return truncated();
  // Comes after the content has been read, so a known tag that is too new for the file is reported
  // only if its entry is complete.
  if (cf->major < firstMajorOfTag(c.tag))
    return fail(ErrClassFormat,
                "Class file version %u does not support constant tag %u in class file %s",
                cf->major, c.tag, name);
  return true;
}

// Works in two passes, first reading all entries and then checking the links between them, since a
// Class at index 1 may well name a Utf8 at index 2.
bool Parser::readConstantPool() {
  uint16_t count = in.u2();
  if (in.truncated) return truncated();
  if (count == 0) return formatError("Illegal constant pool size 0");
  // Sized once, before reading, so the reference to an entry held in readConstant stays valid. The
  // count includes the unused entry 0: a count of 5 means indices 1 to 4.
  cf->cp.assign(count, CfConstant{});
  for (uint16_t i = 1; i < count;) {
    uint16_t slots;
    if (!readConstant(i, &slots)) return false;
    // A long or double needs two indices. With count 5, a long at 3 fills 3 and 4 and passes (3 +
    // 2 = 5), but a long at 4 would reach past the end (6 > 5).
    if (i + slots > count) return formatError("Invalid constant pool entry");
    i += slots;
  }
  // The second index of a long or double keeps its initial entry, which checkConstant lets through
  // by its default case; needTag refuses it as a target for the tags used here.
  for (uint16_t i = 1; i < count; i++)
    if (!checkConstant(i)) return false;
  return true;
}

// The reference kinds of a MethodHandle constant and the member reference each names.
bool methodHandleTargetOk(uint8_t kind, uint8_t targetTag, unsigned major) {
  switch (kind) {
    case 1: case 2: case 3: case 4: return targetTag == ConstFieldref;
    case 5: case 8: return targetTag == ConstMethodref;
    case 6: case 7:
      return targetTag == ConstMethodref || (major >= 52 && targetTag == ConstInterfaceMethodref);
    case 9: return targetTag == ConstInterfaceMethodref;
    default: return false;
  }
}

// The indices an entry holds point at entries of the right kind, and the names and descriptors
// they lead to are well formed.
bool Parser::checkConstant(uint16_t index) {
  const CfConstant& c = cf->cp[index];
  switch (c.tag) {
    case ConstClass:
      if (!needTag(c.a, ConstUtf8)) return false;
      if (!validClassName(utf8At(c.a), cf->major))
        return fail(ErrClassFormat, "Illegal class name \"%s\" in class file %s", utf8At(c.a),
                    name);
      return true;
    case ConstString: case CfMethodType: case CfModule: case CfPackage:
      if (!needTag(c.a, ConstUtf8)) return false;
      if (c.tag == CfMethodType && !validMethodDescriptor(utf8At(c.a)))
        return fail(ErrClassFormat, "Illegal method type descriptor \"%s\" in class file %s",
                    utf8At(c.a), name);
      return true;
    case ConstNameAndType: {   // of a method when its descriptor is one, else of a field
      if (!needTag(c.a, ConstUtf8) || !needTag(c.b, ConstUtf8)) return false;
      const char* memberName = utf8At(c.a);
      const char* descriptor = utf8At(c.b);
      // The entry does not say what it names, and the answer decides which characters are legal:
      // "<init>" is fine with "()V" but would be an illegal name for a method if it were any other
      // bracketed word.
      bool method = descriptor[0] == '(';
      if (!validMemberName(memberName, method, cf->major))
        return fail(ErrClassFormat, "Illegal %s name \"%s\" in class %s", method ? "method" : "field", memberName, name);
      if (!(method ? validMethodDescriptor(descriptor) : validFieldDescriptor(descriptor)))
        return fail(ErrClassFormat, "%s \"%s\" in class %s has illegal signature \"%s\"", method ? "Method" : "Field",
                    memberName, name, descriptor);
      return true;
    }
    case ConstFieldref: case ConstMethodref: case ConstInterfaceMethodref: {
      if (!needTag(c.a, ConstClass) || !needTag(c.b, ConstNameAndType)) return false;
      const CfConstant& nat = cf->cp[c.b];
      // Repeated here because the NameAndType may lie at a higher index that the loop in
      // readConstantPool has not reached, and its strings are used right below.
      if (!needTag(nat.a, ConstUtf8) || !needTag(nat.b, ConstUtf8)) return false;
      bool method = c.tag != ConstFieldref;
      const char* memberName = utf8At(nat.a);
      const char* descriptor = utf8At(nat.b);
      // Checked again as a field or a method according to the tag of the reference: a Fieldref
      // whose descriptor is "()V" fails, although its NameAndType is well formed by itself. The
      // last condition requires the special methods to return void.
      bool ok = validMemberName(memberName, method, cf->major) &&
                (method ? validMethodDescriptor(descriptor) : validFieldDescriptor(descriptor)) &&
                (!method || memberName[0] != '<' || descriptor[strlen(descriptor) - 1] == 'V');
      if (!ok)
        return fail(ErrClassFormat, "Illegal member reference \"%s\" \"%s\" in class file %s",
                    memberName, descriptor, name);
      return true;
    }
    case CfDynamic: case CfInvokeDynamic: {
      // Only c.b is checked here. c.a is an index into the bootstrap methods, which are read much
      // later, so checkClassAttributes tests it at the end.
      if (!needTag(c.b, ConstNameAndType)) return false;
      const CfConstant& nat = cf->cp[c.b];
      if (!needTag(nat.a, ConstUtf8) || !needTag(nat.b, ConstUtf8)) return false;
      const char* descriptor = utf8At(nat.b);
      // A dynamic constant is a value and has a field type; an invokedynamic call site has a
      // method type.
      bool ok = c.tag == CfDynamic ? validFieldDescriptor(descriptor)
                                   : validMethodDescriptor(descriptor);
      if (!ok)
        return fail(ErrClassFormat, "Illegal dynamic constant descriptor \"%s\" in class file %s",
                    descriptor, name);
      return true;
    }
    case CfMethodHandle:
      // The range is tested by hand because the permitted tag depends on the kind, while needTag
      // takes a single tag.
      if (c.b == 0 || c.b >= cf->cp.size())
        return fail(ErrClassFormat, "Illegal constant pool index %u in class file %s", c.b, name);
      if (!methodHandleTargetOk(uint8_t(c.a), cf->cp[c.b].tag, cf->major))
        return fail(ErrClassFormat, "Illegal method handle at index %u in class file %s", index,
                    name);
      return true;
    default:
      return true;
  }
}

// --- this class, its superclass and interfaces

// The class's flags (an interface of a class file before version 50 may leave the abstract bit
// out: it is implied); a module-info is no class. Before version 53 the module flag means nothing.
bool Parser::checkClassAccess() {
  if ((cf->access & AccInterface) && cf->major < FirstMajorRequiringAbstractInterfaces)
    cf->access |= AccAbstract;
  if (cf->major < FirstMajorOfModules) cf->access &= ~AccModule;
  if (cf->access & AccModule)
    return fail(ErrNoClassDef, "%s is not a class because access_flag ACC_MODULE is set", name);
  if (!legalClassAccess(cf->access, cf->major))
    return fail(ErrClassFormat, "Illegal class modifiers in class %s: 0x%X", name, cf->access);
  return true;
}

// Must come after the constant pool and before the members, whose flag rules depend on whether
// this class is an interface.
bool Parser::readClassNames() {
  cf->access = in.u2();
  uint16_t thisClass = in.u2();
  uint16_t superClass = in.u2();
  if (in.truncated) return truncated();
  if (!needTag(thisClass, ConstClass)) return false;
  cf->thisName = utf8At(cf->cp[thisClass].a);
  // From here on, messages give the name the class states for itself instead of the hint.
  name = cf->thisName;
  if (cf->thisName[0] == '[') return formatError("Illegal class name for this class");
  if (!checkClassAccess()) return false;
  // Index 0 means no superclass, which java/lang/Object alone may have; superName is then null,
  // and users of the ClassFile must allow for it.
  if (superClass == 0) {
    if (strcmp(cf->thisName, "java/lang/Object") != 0)
      return formatError("Invalid superclass index 0");
    cf->superName = nullptr;
  } else {
    if (!needTag(superClass, ConstClass)) return false;
    cf->superName = utf8At(cf->cp[superClass].a);
    if (cf->superName[0] == '[') return formatError("Illegal superclass name");
    if ((cf->access & AccInterface) && strcmp(cf->superName, "java/lang/Object") != 0)
      return formatError("Interfaces must have java/lang/Object as superclass");
  }
  uint16_t count = in.u2();
  for (uint16_t i = 0; i < count; i++) {
    uint16_t index = in.u2();
    if (in.truncated) return truncated();
    if (!needTag(index, ConstClass)) return false;
    cf->interfaces.push_back(utf8At(cf->cp[index].a));
  }
  // Catches a count that could not be read: it came back as 0, so the loop did not run.
  return !in.truncated || truncated();
}

// --- fields and methods

// Reflection reads these attributes itself, from their bytes; others are skipped.
bool isReflectedAttribute(const char* attributeName) {
  static const char* const names[] = {"RuntimeVisibleAnnotations", "RuntimeVisibleParameterAnnotations",
                                      "AnnotationDefault", "InnerClasses", "EnclosingMethod"};
  for (const char* n : names)
    if (strcmp(attributeName, n) == 0) return true;
  return false;
}

// The kept bytes are the content after the six-byte head and are copied unchecked. attributeName
// is stored as a pointer, which stays valid because it comes from the constant pool's strings in
// storage.
bool Parser::keepOrSkip(const char* attributeName, uint32_t length, std::vector<CfAttribute>* kept) {
  if (!isReflectedAttribute(attributeName)) return skipAttribute(length);
  const uint8_t* bytes = in.take(length);
  if (!bytes) return truncated();
  uint8_t* copy = allocate(length);
  memcpy(copy, bytes, length);
  kept->push_back(CfAttribute{attributeName, copy, length});
  return true;
}

// Reads the two-byte name index and four-byte length that start every attribute. The length is not
// compared with the remaining input here; each reader of the content has to deal with it.
bool Parser::readAttributeHead(const char** attributeName, uint32_t* length) {
  uint16_t nameIndex = in.u2();
  *length = in.u4();
  if (in.truncated) return truncated();
  if (!needTag(nameIndex, ConstUtf8)) return false;
  *attributeName = utf8At(nameIndex);
  return true;
}

// Reads and checks the part that fields and methods share. The order matters: the descriptor must
// be valid before argumentWords walks it, and checkInitializer must adjust the flags before
// legalMethodAccess sees them.
bool Parser::readMemberHead(uint16_t* access, const char** memberName, const char** descriptor,
                            bool method) {
  *access = in.u2();
  uint16_t nameIndex = in.u2();
  uint16_t descriptorIndex = in.u2();
  if (in.truncated) return truncated();
  if (!needTag(nameIndex, ConstUtf8) || !needTag(descriptorIndex, ConstUtf8)) return false;
  *memberName = utf8At(nameIndex);
  *descriptor = utf8At(descriptorIndex);
  const char* kind = method ? "Method" : "Field";
  if (!validMemberName(*memberName, method, cf->major))
    return fail(ErrClassFormat, "Illegal %s name \"%s\" in class file %s", method ? "method" :
                "field", *memberName, name);
  // A name that starts with an angle bracket is <init> or <clinit> by now, and both must return
  // void.
  bool ok = method ? validMethodDescriptor(*descriptor) &&
                         ((*memberName)[0] != '<' || (*descriptor)[strlen(*descriptor) - 1] == 'V')
                   : validFieldDescriptor(*descriptor);
  if (!ok)
    return fail(ErrClassFormat, "%s \"%s\" in class %s has illegal signature \"%s\"", kind,
                *memberName, name, *descriptor);
  // An instance method spends one word on its receiver. 255 words of arguments therefore pass for
  // a static method, but make 256 and fail for an instance one.
  if (method && argumentWords(*descriptor) + !(*access & AccStatic) > MaxArgumentWords)
    return fail(ErrClassFormat, "Too many arguments in method signature in class file %s", name);
  if (method && !checkInitializer(access, *memberName, *descriptor)) return false;
  bool inInterface = cf->access & AccInterface;
  if (!method && !legalFieldAccess(*access, inInterface, cf->major))
    return fail(ErrClassFormat, "Illegal field modifiers in class %s: 0x%X", name, *access);
  if (method && !legalMethodAccess(*access, *memberName, inInterface, cf->major))
    return fail(ErrClassFormat, "Method %s in class %s has illegal modifiers: 0x%X", *memberName, name, *access);
  return true;
}

// The initializers run without (<clinit>) and with (<init>) a receiver, whatever the flags say:
// so <clinit> is ()V and static (implied before version 51), with no other flag that counts,
// and <init> is not static.
bool Parser::checkInitializer(uint16_t* access, const char* memberName, const char* descriptor) {
  if (strcmp(memberName, "<clinit>") == 0) {
    if (strcmp(descriptor, "()V") != 0)
      return fail(ErrClassFormat, "Method <clinit> in class %s has illegal signature \"%s\"", name,
                  descriptor);
    // Must come before the test below, or older class files that leave the bit out would be
    // refused.
    if (cf->major < FirstMajorRequiringStaticClinit) *access |= AccStatic;
    if (!(*access & AccStatic))
      return fail(ErrClassFormat, "Method <clinit> is not static in class file %s", name);
    *access = AccStatic;   // its other flags mean nothing
  } else if (strcmp(memberName, "<init>") == 0 && (*access & AccStatic)) {
    return fail(ErrClassFormat, "Method <init> is static in class file %s", name);
  }
  return true;
}

// The constant tag a ConstantValue attribute must name for a field of this descriptor.
uint8_t constantTagForField(const char* descriptor) {
  switch (descriptor[0]) {
    case 'J': return ConstLong;
    case 'F': return ConstFloat;
    case 'D': return ConstDouble;
    case 'L': return strcmp(descriptor, "Ljava/lang/String;") == 0 ? ConstString : 0;
    case '[': return 0;
    default: return ConstInteger;
  }
}

// Leaves constantValue at 0 when the field has no such attribute. Since 0 is no valid pool index,
// the same field also serves to detect a duplicate.
bool Parser::readFieldAttributes(CfField* field) {
  uint16_t count = in.u2();
  for (uint16_t i = 0; i < count; i++) {
    const char* attributeName;
    uint32_t length;
    if (!readAttributeHead(&attributeName, &length)) return false;
    // Only a static field takes its initial value from the class file.
    if (strcmp(attributeName, "ConstantValue") != 0 || !(field->access & AccStatic)) {
      // A ConstantValue on an instance field goes this way too and is skipped without a check.
      if (!keepOrSkip(attributeName, length, &field->reflected)) return false;
      continue;
    }
    if (field->constantValue) return formatError("Duplicate ConstantValue attribute");
    if (length != 2) return formatError("Invalid ConstantValue field attribute length");
    // Stores the index, not the value; needTag below makes sure that the entry has the type the
    // field needs.
    field->constantValue = in.u2();
    if (in.truncated) return truncated();
    uint8_t tag = constantTagForField(field->descriptor);
    if (!tag) return formatError("Inconsistent constant value type");
    if (!needTag(field->constantValue, tag)) return false;
  }
  return !in.truncated || truncated();
}

bool Parser::readFields() {
  uint16_t count = in.u2();
  if (in.truncated) return truncated();
  for (uint16_t i = 0; i < count; i++) {
    CfField field{};
    if (!readMemberHead(&field.access, &field.name, &field.descriptor, false)) return false;
    if (!readFieldAttributes(&field)) return false;
    cf->fields.push_back(field);
  }
  return true;
}

// Must run after the code length is set, because line entries are checked against it. Several
// LineNumberTable attributes are allowed, and their lines are appended in file order.
bool Parser::readCodeAttributes(CfMethod* method) {
  uint16_t count = in.u2();
  for (uint16_t i = 0; i < count; i++) {
    const char* attributeName;
    uint32_t length;
    if (!readAttributeHead(&attributeName, &length)) return false;
    // Before version 50 the name has no special meaning, so the attribute is skipped below.
    if (strcmp(attributeName, "StackMapTable") == 0 && cf->major >= FirstMajorOfStackMaps) {
      if (method->stackMap) return formatError("Multiple StackMapTable attributes");
      if (!readStackMap(method, length)) return false;
      continue;
    }
    if (strcmp(attributeName, "LineNumberTable") != 0) {
      if (!skipAttribute(length)) return false;
      continue;
    }
    uint16_t lines = in.u2();
    if (in.truncated) return truncated();
    // Two bytes for the count and four for each line: 3 lines need a length of 14. Checking first
    // keeps the loop from running into the next attribute.
    if (length != 2 + 4u * lines) return formatError("Invalid LineNumberTable attribute length");
    for (uint16_t k = 0; k < lines; k++) {
      CfLine line;
      line.startPc = in.u2();
      line.line = in.u2();
      if (in.truncated) return truncated();
      // The start must lie within the code: for 10 bytes of code, 9 is the last valid value.
      if (line.startPc >= method->codeLength) return formatError("Invalid pc in LineNumberTable");
      method->lines.push_back(line);
    }
  }
  return !in.truncated || truncated();
}

// The frames are decoded when the method is verified; the reader keeps the bytes.
bool Parser::readStackMap(CfMethod* method, uint32_t length) {
  const uint8_t* bytes = in.take(length);
  if (!bytes) return truncated();
  uint8_t* copy = allocate(length + 1);   // never empty, so that a present table is not null
  memcpy(copy, bytes, length);
  method->stackMap = copy;
  method->stackMapLength = length;
  return true;
}

// Called after the attribute head, so start is the first byte the given length covers.
bool Parser::readCode(CfMethod* method, uint32_t attributeLength) {
  size_t start = in.pos;
  method->hasCode = true;
  method->maxStack = in.u2();
  method->maxLocals = in.u2();
  method->codeLength = in.u4();
  if (in.truncated) return truncated();
  // The upper limit is inclusive. It is tested before take and allocate, so a huge length fails
  // with this message, not as a truncated file.
  if (method->codeLength == 0 || method->codeLength > 65535)
    return fail(ErrClassFormat, "Invalid method Code length %u in class file %s",
                method->codeLength, name);
  const uint8_t* code = in.take(method->codeLength);
  if (!code) return truncated();
  method->code = allocate(method->codeLength);
  memcpy(method->code, code, method->codeLength);
  // If this read falls short, the count is 0 and truncated stays set; readCodeAttributes then
  // reads a zero count too and reports the truncation.
  uint16_t handlers = in.u2();
  for (uint16_t i = 0; i < handlers; i++) {
    CfHandler h;
    h.startPc = in.u2();
    h.endPc = in.u2();
    h.handlerPc = in.u2();
    h.catchType = in.u2();
    if (in.truncated) return truncated();
    method->handlers.push_back(h);
  }
  if (!readCodeAttributes(method)) return false;
  // The parts inside have lengths of their own, so only the distance covered shows whether they
  // add up to the stated length. A mismatch would put the next attribute at the wrong place.
  if (in.pos - start != attributeLength) return formatError("Code segment has wrong length");
  return true;
}

// Names of the parameters (or none) and their flags; nothing of it is kept.
bool Parser::readMethodParameters(uint32_t length) {
  uint8_t count = in.u1();
  if (in.truncated) return truncated();
  if (length != 1 + 4u * count)
    return fail(ErrClassFormat, "Invalid MethodParameters method attribute length %u in class file %s", length,
                name);
  for (uint8_t k = 0; k < count; k++) {
    uint16_t nameIndex = in.u2();
    in.u2();   // access flags
    if (in.truncated) return truncated();
    // Index 0 marks a parameter without a name. needTag fills err with a message of its own, which
    // the fail below then replaces.
    if (nameIndex != 0 && (!needTag(nameIndex, ConstUtf8) || !validMemberName(utf8At(nameIndex), false, cf->major)))
      return fail(ErrClassFormat, "Illegal MethodParameters parameter name in class file %s", name);
  }
  return true;
}

bool Parser::readMethodAttributes(CfMethod* method) {
  uint16_t count = in.u2();
  // Flags are needed because neither attribute leaves a sure trace: an Exceptions list may be
  // empty, and MethodParameters stores nothing. For Code, method->hasCode does this job.
  bool sawExceptions = false, sawParameters = false;
  for (uint16_t i = 0; i < count; i++) {
    const char* attributeName;
    uint32_t length;
    if (!readAttributeHead(&attributeName, &length)) return false;
    if (strcmp(attributeName, "Code") == 0) {
      if (method->hasCode) return formatError("Multiple Code attributes");
      if (!readCode(method, length)) return false;
    } else if (strcmp(attributeName, "Exceptions") == 0) {
      if (sawExceptions) return formatError("Multiple Exceptions attributes");
      sawExceptions = true;
      uint16_t classes = in.u2();
      if (in.truncated) return truncated();
      if (length != 2 + 2u * classes) return formatError("Invalid Exceptions attribute length");
      for (uint16_t k = 0; k < classes; k++) {
        uint16_t index = in.u2();
        if (in.truncated) return truncated();
        if (!needTag(index, ConstClass)) return false;
        // Keeps the constant pool index of the class, not its name.
        method->exceptions.push_back(index);
      }
    } else if (strcmp(attributeName, "MethodParameters") == 0 && cf->major >= FirstMajorOfMethodParameters) {
      if (sawParameters) return formatError("Multiple MethodParameters attributes");
      sawParameters = true;
      if (!readMethodParameters(length)) return false;
    } else if (!keepOrSkip(attributeName, length, &method->reflected)) {
      return false;
    }
  }
  return !in.truncated || truncated();
}

bool Parser::readMethods() {
  uint16_t count = in.u2();
  if (in.truncated) return truncated();
  for (uint16_t i = 0; i < count; i++) {
    CfMethod method{};
    if (!readMemberHead(&method.access, &method.name, &method.descriptor, true)) return false;
    if (!readMethodAttributes(&method)) return false;
    // Moved, since the method owns vectors of handlers, lines and attributes. Its code and stack
    // map pointers refer to cf->storage and are not affected.
    cf->methods.push_back(std::move(method));
  }
  return true;
}

// Members are unique by name and descriptor; sorting keeps the check cheap for large classes.
template <typename Member>
bool findDuplicate(const std::vector<Member>& members, const Member** duplicate) {
  std::vector<const Member*> sorted;
  for (const Member& m : members) sorted.push_back(&m);
  auto order = [](const Member* x, const Member* y) {
    int c = strcmp(x->name, y->name);
    return c != 0 ? c < 0 : strcmp(x->descriptor, y->descriptor) < 0;
  };
  std::sort(sorted.begin(), sorted.end(), order);
  // After sorting, equal members are neighbours, and a neighbour that is not strictly less than
  // the next one must be equal to it.
  for (size_t i = 1; i < sorted.size(); i++)
    if (!order(sorted[i - 1], sorted[i])) {
      *duplicate = sorted[i];
      return true;
    }
  return false;
}

bool Parser::checkDuplicateMembers() {
  const CfField* field;
  if (findDuplicate(cf->fields, &field))
    return fail(ErrClassFormat, "Duplicate field name \"%s\" with signature \"%s\" in class file %s",
                field->name, field->descriptor, name);
  const CfMethod* method;
  if (findDuplicate(cf->methods, &method))
    return fail(ErrClassFormat,
                "Duplicate method name \"%s\" with signature \"%s\" in class file %s",
                method->name, method->descriptor, name);
  return true;
}

// --- class attributes

// A class attribute the reader checks, and the first class-file version that defines it; before
// that version it is skipped like any unknown attribute.
struct ClassAttribute {
  const char* name;
  unsigned firstMajor;
  // The reader for the content, called after the head has been read; it must consume exactly
  // length bytes or fail.
  bool (Parser::*read)(uint32_t length);
};
// readClassAttributes looks names up here and uses the row number to spot repeats.
// BootstrapMethodsRow below is the position of that entry, so it has to change when rows are moved
// or inserted before it.
const ClassAttribute classAttributes[] = {
    {"SourceFile", MinMajor, &Parser::readSourceFile},
    {"BootstrapMethods", 51, &Parser::readBootstrapMethods},
    {"NestHost", 55, &Parser::readNestHost},
    {"NestMembers", 55, &Parser::readNestMembers},
    {"Record", 60, &Parser::readRecord},
    {"PermittedSubclasses", 61, &Parser::readPermittedSubclasses},
    {"InnerClasses", MinMajor, &Parser::readInnerClasses},
};
enum { ClassAttributeCount = sizeof classAttributes / sizeof classAttributes[0], BootstrapMethodsRow = 1 };

// Every entry names a class, its outer class (or none) and its simple name (or none); reflection
// reads the bytes themselves later.
bool Parser::readInnerClasses(uint32_t length) {
  uint16_t count = in.u2();
  if (in.truncated) return truncated();
  // Eight bytes for each entry after the count, so one entry needs 10. This also guarantees that
  // exactly length bytes have been read when the loop ends, which the copy below relies on.
  if (length != 2 + 8u * count) return formatError("Wrong InnerClasses attribute length");
  for (uint16_t k = 0; k < count; k++) {
    uint16_t inner = in.u2(), outer = in.u2(), simpleName = in.u2();
    in.u2();   // access flags
    if (in.truncated) return truncated();
    if (!hasTag(inner, ConstClass))
      return fail(ErrClassFormat, "inner_class_info_index %u has bad constant type in class file %s", inner, name);
    if (outer != 0 && !hasTag(outer, ConstClass))
      return fail(ErrClassFormat, "outer_class_info_index %u has bad constant type in class file %s", outer, name);
    if (simpleName != 0 && !hasTag(simpleName, ConstUtf8))
      return fail(ErrClassFormat, "inner_name_index %u has bad constant type in class file %s", simpleName, name);
    // An outer index of 0 cannot match here, because inner has already been shown to be a real
    // Class entry.
    if (inner == outer) return formatError("Class is both outer and inner class");
  }
  // The position is now just past the attribute, so going back by length finds its first byte, the
  // count included.
  const uint8_t* end = in.bytes + in.pos;
  uint8_t* copy = allocate(length);
  memcpy(copy, end - length, length);
  cf->reflected.push_back(CfAttribute{"InnerClasses", copy, length});
  return true;
}

bool Parser::readSourceFile(uint32_t length) {
  if (length != 2) return formatError("Wrong size for SourceFile attribute");
  uint16_t index = in.u2();
  if (in.truncated) return truncated();
  if (!needTag(index, ConstUtf8)) return false;
  cf->sourceFile = utf8At(index);
  return true;
}

// The constants a bootstrap method may take as static arguments.
bool loadableConstantTag(uint8_t tag) {
  switch (tag) {
    case ConstInteger: case ConstFloat: case ConstLong: case ConstDouble: case ConstClass:
    case ConstString: case CfMethodHandle: case CfMethodType: case CfDynamic: return true;
    default: return false;
  }
}

bool Parser::readBootstrapMethods(uint32_t length) {
  size_t start = in.pos;
  uint16_t count = in.u2();
  // The loop stops at the first short read, so a large count in a cut file does not go on adding
  // empty entries; the error is reported after the loop.
  for (uint16_t i = 0; i < count && !in.truncated; i++) {
    CfBootstrap b;
    b.method = in.u2();
    uint16_t arguments = in.u2();
    if (in.truncated) break;
    if (!needTag(b.method, CfMethodHandle)) return false;
    for (uint16_t k = 0; k < arguments; k++) {
      uint16_t index = in.u2();
      // Leaves the inner loop only. The unfinished entry is still stored, but the outer loop then
      // ends and the whole parse fails.
      if (in.truncated) break;
      if (index == 0 || index >= cf->cp.size() || !loadableConstantTag(cf->cp[index].tag))
        return fail(ErrClassFormat, "Invalid constant pool index %u in BootstrapMethods in class file %s", index,
                    name);
      b.arguments.push_back(index);
    }
    cf->bootstraps.push_back(std::move(b));
  }
  if (in.truncated) return truncated();
  if (in.pos - start != length) return formatError("Invalid BootstrapMethods attribute length");
  return true;
}

bool Parser::readNestHost(uint32_t length) {
  if (length != 2) return formatError("Wrong NestHost attribute length");
  uint16_t index = in.u2();
  if (in.truncated) return truncated();
  if (!needTag(index, ConstClass)) return false;
  cf->nestHost = utf8At(cf->cp[index].a);
  return true;
}

// Shared by the attributes that are a plain list of classes: two bytes of count, then two for each
// class. The names are appended as pointers into storage.
bool Parser::readClassList(uint32_t length, const char* attributeName, std::vector<const char*>* names) {
  uint16_t count = in.u2();
  if (in.truncated) return truncated();
  if (length != 2 + 2u * count)
    return fail(ErrClassFormat, "Wrong %s attribute length in class file %s", attributeName, name);
  for (uint16_t k = 0; k < count; k++) {
    uint16_t index = in.u2();
    if (in.truncated) return truncated();
    if (!needTag(index, ConstClass)) return false;
    names->push_back(utf8At(cf->cp[index].a));
  }
  return true;
}

bool Parser::readNestMembers(uint32_t length) { return readClassList(length, "NestMembers", &cf->nestMembers); }

bool Parser::readPermittedSubclasses(uint32_t length) {
  return readClassList(length, "PermittedSubclasses", &cf->permittedSubclasses);
}

// The record components: a name, a field descriptor and attributes of their own (skipped).
bool Parser::readRecord(uint32_t length) {
  size_t start = in.pos;
  uint16_t count = in.u2();
  for (uint16_t i = 0; i < count && !in.truncated; i++) {
    uint16_t nameIndex = in.u2(), descriptorIndex = in.u2();
    if (in.truncated) break;
    if (!needTag(nameIndex, ConstUtf8) || !needTag(descriptorIndex, ConstUtf8)) return false;
    if (!validMemberName(utf8At(nameIndex), false, cf->major) || !validFieldDescriptor(utf8At(descriptorIndex)))
      return fail(ErrClassFormat, "Illegal record component \"%s\" \"%s\" in class file %s", utf8At(nameIndex),
                  utf8At(descriptorIndex), name);
    uint16_t attributes = in.u2();
    // The attributes of each component must be walked to find where the next component starts, as
    // their lengths vary.
    for (uint16_t k = 0; k < attributes && !in.truncated; k++) {
      const char* attributeName;
      uint32_t attributeLength;
      if (!readAttributeHead(&attributeName, &attributeLength) || !skipAttribute(attributeLength)) return false;
    }
  }
  if (in.truncated) return truncated();
  if (in.pos - start != length) return formatError("Record attribute has wrong length");
  cf->isRecord = true;
  return true;
}

// What the class attributes require of each other and of the constant pool.
bool Parser::checkClassAttributes(bool sawBootstrapMethods) {
  // An empty NestMembers list leaves nothing to conflict with and passes.
  if (cf->nestHost && !cf->nestMembers.empty()) return formatError("Conflicting NestHost and NestMembers attributes");
  if (!cf->permittedSubclasses.empty() && (cf->access & AccFinal))
    return formatError("PermittedSubclasses attribute in final class");
  for (const CfConstant& c : cf->cp) {
    if (c.tag != CfDynamic && c.tag != CfInvokeDynamic) continue;
    // Needed only if the pool has a dynamic entry; a class without one may leave the attribute
    // out.
    if (!sawBootstrapMethods) return formatError("Missing BootstrapMethods attribute");
    // Bootstrap methods count from 0, unlike pool indices: with two of them, 0 and 1 are valid and
    // 2 fails.
    if (c.a >= cf->bootstraps.size()) return formatError("Short length on BootstrapMethods");
  }
  return true;
}

bool Parser::readClassAttributes() {
  uint16_t count = in.u2();
  if (in.truncated) return truncated();
  bool seen[ClassAttributeCount] = {};
  for (uint16_t i = 0; i < count; i++) {
    const char* attributeName;
    uint32_t length;
    if (!readAttributeHead(&attributeName, &length)) return false;
    int row = 0;
    // A known name in a class file that is too old for it matches no row and ends at
    // ClassAttributeCount, like an unknown name. Such an attribute may therefore also be repeated.
    while (row < ClassAttributeCount && (strcmp(attributeName, classAttributes[row].name) != 0 ||
                                         cf->major < classAttributes[row].firstMajor))
      row++;
    if (row == ClassAttributeCount) {
      if (!keepOrSkip(attributeName, length, &cf->reflected)) return false;
      continue;
    }
    if (seen[row]) return fail(ErrClassFormat, "Multiple %s attributes in class file %s", attributeName, name);
    seen[row] = true;
    if (!(this->*classAttributes[row].read)(length)) return false;
  }
  return checkClassAttributes(seen[BootstrapMethodsRow]);
}

}  // namespace

// Returns true with out filled, or false with err describing the first fault that stopped the
// parse; out may then be partly filled. Everything kept is copied into out, so the input buffer
// can be released after the call.
bool parseClassFile(const uint8_t* bytes, size_t length, ClassFile* out, ClassError* err,
                    const char* nameHint) {
  *out = ClassFile{};
  err->kind = ErrNone;
  err->message[0] = 0;
  // Strings and code arrays are disjoint parts of the file; each string adds a NUL and takes at
  // least three bytes of it, so twice the length always suffices.
  out->storage.assign(2 * length + 1, 0);
  // The reader starts at position 0, and storageUsed at 0 to match the fresh storage.
  Parser p{Reader{bytes, length, 0, false}, out, err, nameHint ? nameHint : "(unknown)", 0};
  // The order is that of the file, with the duplicate check last, and each step relies on the ones
  // before it. The && chain stops at the first failure, which keeps its message from being
  // overwritten.
  bool ok = p.readHeader() && p.readConstantPool() && p.readClassNames() && p.readFields() &&
            p.readMethods() && p.readClassAttributes() && p.checkDuplicateMembers();
  // A class file must end right after its attributes, so leftover bytes are an error even though
  // everything before them was well formed.
  if (ok && p.in.pos != length) ok = p.formatError("Extra bytes at the end");
  return ok;
}

}  // namespace cjvm
