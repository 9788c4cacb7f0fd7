// What linking an invokedynamic call site shares between the linker (callsites.cpp) and the makers
// of the classes it synthesises for the bootstrap methods it knows: string concatenation
// (concat.cpp), lambdas and method references (lambdas.cpp), the methods of records
// (recordmethods.cpp). A maker writes a class with one static method, the site's target, whose
// descriptor is the call site's; the linker defines the class and makes the site call that method.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "classfile.h"
#include "classwriter.h"

namespace cjvm {

struct HostClass;

// The constants of the calling class as its class file holds them (the host's pool words change
// as entries are resolved; the parsed file does not).
struct CallerPool {
  const ClassFile* cf;

  struct Member {
    uint8_t tag;              // Fieldref, Methodref or InterfaceMethodref
    std::string cls, name, descriptor;
  };
  struct MethodHandle {
    uint8_t kind;             // 1 getField ... 9 invokeInterface
    Member member;
  };
  uint8_t tag(uint16_t index) const { return cf->cp[index].tag; }
  const char* utf8(uint16_t index) const { return cf->cp[index].utf8; }
  // The text a Class, String or MethodType constant names.
  const char* text(uint16_t index) const { return utf8(cf->cp[index].a); }
  Member member(uint16_t index) const;
  MethodHandle methodHandle(uint16_t index) const;
  bool integer(uint16_t index, int32_t* value) const;
};

enum MethodHandleKind {
  RefGetField = 1, RefGetStatic, RefPutField, RefPutStatic, RefInvokeVirtual, RefInvokeStatic,
  RefInvokeSpecial, RefNewInvokeSpecial, RefInvokeInterface
};

// One call site to link: its name, its descriptor and the bootstrap method's static arguments.
struct CallSiteRequest {
  ThreadEnv* env;           // makers may run Java code (the class library's own rules)
  HostClass* caller;
  CallerPool pool;
  const char* name;
  const char* descriptor;
  const std::vector<uint16_t>* arguments;
  const char* target;       // the name the maker gives the static method the site calls
};

// Each maker adds the target method (and whatever else its class needs) to the class being
// written; false, with the reason in error, when the site's arguments do not fit the bootstrap.
typedef bool (*CallSiteMaker)(const CallSiteRequest& site, ClassWriter* cw, std::string* error);
bool makeConcatenation(const CallSiteRequest& site, ClassWriter* cw, std::string* error);
bool makeConcatenationWithConstants(const CallSiteRequest& site, ClassWriter* cw, std::string* error);
bool makeLambda(const CallSiteRequest& site, ClassWriter* cw, std::string* error);
bool makeAltLambda(const CallSiteRequest& site, ClassWriter* cw, std::string* error);
bool makeRecordMethod(const CallSiteRequest& site, ClassWriter* cw, std::string* error);

// The text of StringBuilder.append for a value of the type (StringBuilder's own descriptor).
std::string appendDescriptor(const std::string& type);

}  // namespace cjvm
