// The access-flag rules of class files: which combinations of flags a class, a field and a
// method may carry, by the kind of class and the class file's version.
#include <cstring>

#include "classfile.h"

namespace cjvm {

namespace {

// Decides from a flag word and the class file's major version whether the combination is legal,
// with one entry point each for classes, fields and methods. Interface methods branch off to rules
// of their own. Several bits have two meanings, such as 0x0020 for Super on a class and
// Synchronized on a method, so a test makes sense only for the kind of member it was written for.
// Flags that no rule mentions are let through.
enum {
  Public = 0x0001, Private = 0x0002, Protected = 0x0004, Static = 0x0008, Final = 0x0010,
  Super = 0x0020, Synchronized = 0x0020, Volatile = 0x0040, Bridge = 0x0040, Transient = 0x0080,
  Native = 0x0100, Interface = 0x0200, Abstract = 0x0400, Strict = 0x0800, Annotation = 0x2000,
  Enum = 0x4000
};
// Versions at which rules change: flags of Java 5 (49), strictfp meaning something (46 to 60),
// interface methods with bodies (52).
enum { FirstMajorOfJava5 = 49, FirstMajorOfStrict = 46, LastMajorOfStrict = 60, FirstMajorOfInterfaceBodies = 52 };

// True if at least one of the given flags is set, not only when all are; a test for all of them
// needs a masked comparison.
bool has(uint16_t access, uint16_t flags) { return (access & flags) != 0; }

// v & (v - 1) clears the lowest set bit, so anything left means a second flag. Public with Private
// is 3 & 2 = 2 and fails; no visibility flag at all gives 0 and passes.
bool atMostOneVisibility(uint16_t access) {
  uint16_t v = access & (Public | Private | Protected);
  return (v & (v - 1)) == 0;
}

bool strictMatters(unsigned major) { return major >= FirstMajorOfStrict && major <= LastMajorOfStrict; }

bool legalInterfaceMethod(uint16_t access, unsigned major) {
  if (major >= FirstMajorOfInterfaceBodies) {
    // On two bools != is exclusive or: neither flag fails, and so do both.
    bool onePublicOrPrivate = has(access, Public) != has(access, Private);
    bool abstractClash = has(access, Abstract) && (has(access, Private | Static) || (strictMatters(major) && has(access, Strict)));
    return onePublicOrPrivate && !has(access, Protected | Final | Synchronized | Native) && !abstractClash;
  }
  // Before version 52 an interface method has to be public and abstract, so 0x0009 (public static)
  // fails here but passes above from 52 on.
  if (!has(access, Public) || !has(access, Abstract) || has(access, Static | Final | Native)) return false;
  // The further exclusions apply only from version 49; older files may carry these bits.
  return major < FirstMajorOfJava5 || !has(access, Private | Protected | Synchronized | Strict);
}

}  // namespace

// An interface must also be marked abstract. From version 49 the annotation flag is legal only
// together with the interface flag: 0x2600 passes, 0x2000 alone does not.
bool legalClassAccess(uint16_t access, unsigned major) {
  bool java5 = major >= FirstMajorOfJava5;
  if (has(access, Interface))
    return has(access, Abstract) && !has(access, Final) && !(java5 && has(access, Super | Enum));
  return !(java5 && has(access, Annotation)) && !(has(access, Final) && has(access, Abstract));
}

bool legalFieldAccess(uint16_t access, bool inInterface, unsigned major) {
  if (inInterface) {
    // All three flags are required, hence the comparison with the full mask instead of has().
    bool publicStaticFinal = (access & (Public | Static | Final)) == (Public | Static | Final);
    return publicStaticFinal && !has(access, Private | Protected | Volatile | Transient) &&
           !(major >= FirstMajorOfJava5 && has(access, Enum));
  }
  return atMostOneVisibility(access) && !(has(access, Final) && has(access, Volatile));
}

// The order of tests matters: the class initializer is accepted before the interface rules could
// reject it, and an interface's methods never reach the constructor rules. name must not be null.
bool legalMethodAccess(uint16_t access, const char* name, bool inInterface, unsigned major) {
  if (strcmp(name, "<clinit>") == 0) return true;   // its flags other than static mean nothing
  if (inInterface) return legalInterfaceMethod(access, major);
  if (!atMostOneVisibility(access)) return false;
  bool java5 = major >= FirstMajorOfJava5;
  if (strcmp(name, "<init>") == 0)
    return !has(access, Static | Final | Synchronized | Native | Abstract) && !(java5 && has(access, Bridge));
  if (!has(access, Abstract)) return true;
  // Only abstract methods get this far. Strict clashes with abstract here for versions 49 to 60
  // only, as both version tests must hold.
  return !has(access, Final | Native | Private | Static) &&
         !(java5 && (has(access, Synchronized) || (strictMatters(major) && has(access, Strict))));
}

}  // namespace cjvm
