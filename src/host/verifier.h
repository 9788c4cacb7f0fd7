// The type-checking verifier's shared declarations: verification types and their lattice, the
// state of a method being verified (locals, operand stack, the flag of an uninitialised this),
// stack-map frames, the faults it reports with java's texts, and the per-method entry points of
// type checking (class files of version 50 on) and type inference (older ones, and the fallback
// for version 50).
#ifndef CJVM_VERIFIER_H
#define CJVM_VERIFIER_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "classfile.h"
#include "host.h"

namespace cjvm {

// JVMS 4.10.1.2. Long and double take two words, the second one Top, in locals and on the stack.
enum VKind : uint8_t {
  VTop, VInt, VFloat, VLong, VDouble, VNull,
  VUninitThis,        // the receiver of <init> before its super() or this() call
  VUninit,            // the object made by the new at pc, not yet initialised
  VRef,               // a class or array type, named by its interned slash name or descriptor
  VReturnAddress      // inference only: the address a jsr to the subroutine at pc pushed
};
struct VType {
  VKind kind;
  uint16_t pc;
  const char* name;
  bool operator==(const VType& o) const { return kind == o.kind && pc == o.pc && name == o.name; }
  bool operator!=(const VType& o) const { return !(*this == o); }
};
inline VType vtype(VKind kind) { return VType{kind, 0, nullptr}; }
inline VType refType(const char* internedName) { return VType{VRef, 0, internedName}; }
inline bool isWide(VType t) { return t.kind == VLong || t.kind == VDouble; }
inline bool isReference(VType t) { return t.kind == VNull || t.kind == VRef; }
inline bool isUninitialized(VType t) { return t.kind == VUninitThis || t.kind == VUninit; }
inline bool isArrayType(VType t) { return t.kind == VRef && t.name[0] == '['; }

// What a verifier reports, each with the text of java's type checker and of its inferencing
// verifier (printf formats taking at most one number).
enum VerifyFault {
  FaultStackType, FaultStackTypeIn, FaultLocalType, FaultLocalPairType, FaultReturnType, FaultExpectsReturn,
  FaultNoReturnExpected, FaultUnderflow, FaultOverflow, FaultNoFrameAtTarget, FaultFrameAtTarget,
  FaultFrameFallThrough, FaultNoFrame, FaultHandlerFrame, FaultCatchType, FaultWrongInit,
  FaultBadInit, FaultNoSuperCall, FaultProtected, FaultBackwardUninit, FaultInvokespecial,
  FaultStackHeight, FaultStackMismatch, FaultBadInstruction, FaultBadFrameOffset,
  FaultBadFrame, FaultLocalsOverflow, FaultArgumentType, FaultReceiverType, FaultFieldType,
  FaultRetAddress, FaultUninitLocal, FaultBadSubroutine, FaultNewOffset, FaultFallsOffEnd, FaultBadTarget, FaultSwitchPadding
};

// One verification: the class, its loader's classes as the rules need them, and the first fault.
struct VerifyContext {
  ThreadEnv* env;
  HostClass* cls;
  const ClassFile* cf;
  bool modern;                  // messages as the type checker gives them
  bool failed;                  // verification failed: with the error below, or loading raised one
  const char* errorClass;       // the error to raise (null: loading's own error is pending)
  std::string message;
  std::unordered_map<const char*, HostClass*> loaded;   // by interned name
  // Interned once per verification, by the address of the class file's text (stable meanwhile):
  std::unordered_map<const char*, const char*> names;
  std::unordered_map<const char*, std::pair<VType, uint32_t>> descriptors;   // type, text length
};

// The type state at an instruction.
struct VState {
  std::vector<VType> locals;
  std::vector<VType> stack;     // size is the depth in words
  bool thisUninit;              // JVMS flagThisUninit
  std::vector<bool> modified;   // inference in methods with jsr: the locals written since the
                                // innermost subroutine was entered
};

// A frame of the StackMapTable, expanded to words.
struct StackMapFrame {
  uint32_t pc;
  VState state;
};

// The abstract interpreter of one method's instructions (verify_interp.cpp): step applies an
// instruction to cur and says where control may go next; both verifiers drive it.
struct TypeInterpreter {
  VerifyContext* ctx;
  const CfMethod* m;
  VType self;                   // the verified class
  VType acting;                 // the class whose rights its code has (a synthesised class's
                                // lookup class)
  VType returnType;             // VTop for void
  VState cur;
  uint32_t pc;
  // What the last step did:
  std::vector<uint32_t> targets;   // branch and switch targets
  bool fallsThrough;
  int storedLocal;              // the first local a store changed, or -1
  int storedCount;              // how many it changed (a long or double killed below it too)
  int retLocal;                 // ret: the local holding the return address, or -1
  bool jsr;                     // a jsr: targets[0] is the subroutine

  TypeInterpreter(VerifyContext* context, const CfMethod* method);
  bool step(uint32_t at);
  bool fail(VerifyFault f, long number = 0, const std::string& reason = std::string(), long number2 = 0);
  // Operand-stack primitives, with java's faults.
  bool push(VType t);
  bool pop(VType expected, VerifyFault f = FaultStackType);
  bool popAny(VType* got, VerifyFault f = FaultStackType);   // a one-word value of any type
  bool popReference(VType* got, bool initialized);
  bool splitsWide(uint32_t words) const;   // the top `words` words would cut a long or double
  bool stackOp(uint8_t op);
  bool load(uint32_t index, char letter);
  bool store(uint32_t index, char letter);
  void setLocal(uint32_t index, VType t);
  bool arrayAccess(uint8_t op, char element, bool isStore);
  bool ldc(uint16_t index);
  bool field(uint8_t op, uint16_t index);
  bool invoke(uint8_t op, uint16_t index);
  bool initialize(VType receiver, const char* refClass);
  bool protectedCheck(uint8_t op, const char* refClass, const char* name, const char* descriptor,
                      VType receiver);
  bool returns(uint8_t op, char letter);
  bool branch(int64_t target);
};

// --- types (verify_types.cpp)
// The types the rules name.
struct KnownTypes {
  VType object, string, throwable, cls, methodType, methodHandle;
};
const KnownTypes& knownTypes();
// The verification type of the field type at *p (B, C, S, Z are int); *p steps past it.
VType typeOfDescriptor(const char*& p);
// The same for a descriptor in the verified class file, and its text as an interned name, each
// made once per verification.
VType descriptorType(VerifyContext* ctx, const char*& p);
const char* verifierName(VerifyContext* ctx, const char* text);
// The class named name, loaded by the verified class's loader when it is not yet; null with the
// loading error pending (and ctx->failed set).
HostClass* verifierClass(VerifyContext* ctx, const char* name);
// JVMS 4.10.1.2 isAssignable; loads classes only where the answer needs them. False also when
// loading failed (ctx->failed then says so).
bool isAssignable(VerifyContext* ctx, VType from, VType to);
// The least type both are assignable to, for inference: Top when there is none usable.
VType mergeTypes(VerifyContext* ctx, VType a, VType b);
// How messages name a type: 'java/lang/String', integer, uninitialized 3, ...
std::string typeText(VType t);

// --- stack maps (verify_stackmaps.cpp)
// Decodes the method's StackMapTable against its instruction starts; false with the fault
// reported (a format error is a ClassFormatError, a bad offset a VerifyError).
bool decodeStackMap(VerifyContext* ctx, const CfMethod* m, const std::vector<bool>& starts,
                    const VState& initial, std::vector<StackMapFrame>* frames);

// --- reporting (verify_class.cpp)
// Raises the VerifyError of fault f at pc of method m (the number fills the text's %d); false.
bool verifyFault(VerifyContext* ctx, const CfMethod* m, uint32_t pc, VerifyFault f, long number = 0,
                 const std::string& reason = std::string(), long number2 = 0);
// The instruction starts of a method's code (already checked structurally).
std::vector<bool> instructionStarts(const CfMethod* m);
// The type each handler of the method catches, a subclass of Throwable; false with the fault
// reported.
bool handlerCatchTypes(VerifyContext* ctx, const CfMethod* m, std::vector<VType>* types);
// The state on entry to a method: this (uninitialised in <init>) and the arguments.
VState initialState(VerifyContext* ctx, const CfMethod* m);

// --- the two verifiers of a method
bool checkMethodTypes(VerifyContext* ctx, const CfMethod* m);   // verify_check.cpp
bool inferMethodTypes(VerifyContext* ctx, const CfMethod* m);   // verify_infer.cpp

}  // namespace cjvm

#endif
