// The class-file reader and structural checker: the parsed form of a class file that the rest of
// the host links from, and the two entry points that turn bytes into it and check its code.
#ifndef CJVM_CLASSFILE_H
#define CJVM_CLASSFILE_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hostrecords.h"

namespace cjvm {

enum ClassErrorKind { ErrNone, ErrClassFormat, ErrUnsupportedVersion, ErrVerify, ErrNoClassDef };
struct ClassError {
  ClassErrorKind kind;
  char message[512];   // names the class (when known) and the fault
};

// The Java class name the caller raises for an error kind ("java/lang/ClassFormatError", ...);
// null for ErrNone.
const char* classErrorClassName(ClassErrorKind kind);

enum { CfMethodHandle = ConstMethodHandle, CfMethodType = ConstMethodType, CfDynamic = 17,
       CfInvokeDynamic = ConstInvokeDynamic, CfModule = 19, CfPackage = 20 };   // tags beyond the shared ones

struct CfConstant {
  uint8_t tag;           // 0 for the unusable slot after a Long/Double and for index 0
  uint16_t a, b;         // Class: a=name; String: a=utf8; member refs: a=class, b=name-and-type;
                         // NameAndType: a=name, b=descriptor; MethodHandle: a=kind, b=reference;
                         // MethodType: a=descriptor; (Invoke)Dynamic: a=bootstrap index, b=nat;
                         // Module/Package: a=name
  uint32_t bits;         // Integer / Float raw bits
  uint64_t bits64;       // Long / Double raw bits
  const char* utf8;      // Utf8: NUL-terminated modified UTF-8, owned by the ClassFile
  uint32_t utf8Length;   // bytes, without the NUL
};
struct CfHandler { uint16_t startPc, endPc, handlerPc, catchType; };
// An attribute kept as it stands in the file, for reflection to read (annotations, nesting).
struct CfAttribute {
  const char* name;
  const uint8_t* bytes;                   // owned by the ClassFile
  uint32_t length;
};
struct CfLine { uint16_t startPc, line; };
struct CfField {
  uint16_t access; const char* name; const char* descriptor;
  uint16_t constantValue;                 // ConstantValue attribute's cp index, 0 when absent
  std::vector<CfAttribute> reflected;     // RuntimeVisibleAnnotations
};
struct CfMethod {
  uint16_t access; const char* name; const char* descriptor;
  bool hasCode; uint16_t maxStack, maxLocals;
  uint32_t codeLength; uint8_t* code;     // owned by the ClassFile, writable (the interpreter quickens it)
  std::vector<CfHandler> handlers;
  std::vector<CfLine> lines;
  const uint8_t* stackMap;                // the StackMapTable attribute's bytes (version 50 on), owned by
  uint32_t stackMapLength;                // the ClassFile; null when absent
  std::vector<uint16_t> exceptions;       // Exceptions attribute: class indices
  std::vector<CfAttribute> reflected;     // RuntimeVisible(Parameter)Annotations, AnnotationDefault
};
// One entry of the BootstrapMethods attribute: a MethodHandle constant and its static arguments.
struct CfBootstrap {
  uint16_t method;
  std::vector<uint16_t> arguments;        // loadable constants
};
struct ClassFile {
  uint16_t minor, major;
  std::vector<CfConstant> cp;             // cp.size() == constant_pool_count; cp[0] unused
  uint16_t access;
  const char* thisName;                    // slash form
  const char* superName;                   // null only for java/lang/Object
  std::vector<const char*> interfaces;
  std::vector<CfField> fields;
  std::vector<CfMethod> methods;
  const char* sourceFile;                  // null when absent
  std::vector<CfBootstrap> bootstraps;     // BootstrapMethods
  const char* nestHost;                    // NestHost: the host's name; null when absent
  std::vector<const char*> nestMembers;    // NestMembers: class names
  std::vector<const char*> permittedSubclasses;   // PermittedSubclasses: none when not sealed
  bool isRecord;                           // a Record attribute is present
  std::vector<CfAttribute> reflected;      // RuntimeVisibleAnnotations, InnerClasses, EnclosingMethod
  // Backing store of every string and code array above; allocated once at its final size, so the
  // pointers stay valid while the ClassFile lives (moving it is fine, copying it is not).
  std::vector<uint8_t> storage;
};

// Parses the bytes (copied; the caller may free them). False + err on any format fault:
// truncation, bad magic, versions outside 45..61 or preview versions (ErrUnsupportedVersion), bad
// constant tags, constant indices out of range or of the wrong tag in the class structure, bad
// UTF-8, names and descriptors, illegal class modifiers, methods of more than 255 argument words,
// duplicate members, duplicate or malformed attributes that matter (Code, ConstantValue,
// LineNumberTable, SourceFile, Exceptions, MethodParameters, BootstrapMethods, NestHost,
// NestMembers, PermittedSubclasses, Record), a dynamic constant whose bootstrap method is not in
// the BootstrapMethods attribute; attributes unknown or not defined at the file's version skipped. The parser only fills
// thisName: a mismatch with the name asked for is NoClassDefFoundError territory, reported by the
// caller. nameHint (the name asked for, slash form, or null) names the class in messages until
// its own name has been read; pass it, or truncation messages say "(unknown)".
bool parseClassFile(const uint8_t* bytes, size_t length, ClassFile* out, ClassError* err,
                    const char* nameHint = nullptr);

// Structural checks of every method with code: opcodes valid (jsr/ret accepted at every version),
// operands inside the code, every branch/switch/handler target on an instruction boundary inside
// the code, no fall-through off the end, constant-pool operands in range and of the right tag for
// each instruction, local numbers below max_locals, return instructions that match the method's
// result, operand-stack depth never negative nor above max_stack and equal at every join. A
// handler is entered with depth 1 from every instruction it covers; the instruction after a jsr
// resumes with the depth its subroutine's ret leaves (a ret reached outside any subroutine, or in
// code shared by several, is refused). Handler ranges start < end <= length with catch types that
// are Class entries. Abstract/native methods must have no Code; other methods must. Types are
// not checked, only depths. invokedynamic is not a verify error (the interpreter raises its own
// Error when it executes one). A class whose types are verified before its code runs
// (typesVerified) is spared the checks of depths, locals and return instructions: the type
// verifier makes them with its own messages.
bool verifyClassFile(const ClassFile* cf, ClassError* err, bool typesVerified = false);

// The access-flag combinations a class file may give its class, fields and methods
// (access_flags.cpp), by the class file's major version.
bool legalClassAccess(uint16_t access, unsigned major);
bool legalFieldAccess(uint16_t access, bool inInterface, unsigned major);
bool legalMethodAccess(uint16_t access, const char* name, bool inInterface, unsigned major);

}  // namespace cjvm

#endif
