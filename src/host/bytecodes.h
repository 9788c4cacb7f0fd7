// The host's opcode table: the JVM's opcodes 0..201, "breakpoint" (202) and the interpreter's
// quick forms 203..229, with their names, lengths, operand kinds and operand-stack effects.
#ifndef CJVM_BYTECODES_H
#define CJVM_BYTECODES_H

#include <cstdint>

namespace cjvm {

enum {
  OpAconstNull = 1, OpIconst0 = 3, OpIconst1 = 4, OpBipush = 16, OpSipush = 17, OpLdc = 18,
  OpLdcW = 19, OpLdc2W = 20, OpIload = 21, OpLload = 22, OpFload = 23, OpDload = 24, OpAload = 25,
  OpAstore = 58, OpPop = 87, OpPop2 = 88, OpDup = 89, OpIadd = 96, OpImul = 104, OpI2l = 133,
  OpI2f = 134, OpI2d = 135, OpL2f = 137, OpL2d = 138, OpF2d = 141, OpLcmp = 148, OpIfeq = 153,
  OpIfne = 154, OpIfIcmpne = 160, OpIfAcmpne = 166, OpTableswitch = 170, OpLookupswitch = 171,
  OpIreturn = 172, OpLreturn = 173, OpFreturn = 174, OpDreturn = 175, OpAreturn = 176,
  OpReturn = 177, OpGetstatic = 178, OpPutstatic = 179, OpGetfield = 180, OpPutfield = 181,
  OpInvokevirtual = 182, OpInvokespecial = 183, OpInvokestatic = 184, OpInvokeinterface = 185,
  OpInvokedynamic = 186, OpNew = 187, OpCheckcast = 192, OpInstanceof = 193, OpWide = 196,
  OpGoto = 167, OpJsr = 168, OpRet = 169, OpGotoW = 200, OpJsrW = 201, OpBreakpoint = 202, OpFirstQuick = 203, OpLastQuick = 229
};

extern const char* const opcodeNames[256];   // null for unused values

// Fixed length of each opcode, opcode byte included; 0 for tableswitch, lookupswitch and wide
// (their length depends on the operands) and for unused values.
extern const int8_t opcodeLengths[256];

// Length of the instruction at pc (handles tableswitch/lookupswitch padding and wide); 0 if the
// opcode is unused or the instruction does not fit inside codeLength.
int instructionLength(const uint8_t* code, uint32_t pc, uint32_t codeLength);

// What an instruction's operand bytes hold. The constant-pool kinds name the 1-byte (OpdLdc) or
// 2-byte index at byte 1; invokeinterface and multianewarray add a count byte at byte 3.
enum OperandKind : uint8_t {
  OpdNone, OpdByte, OpdShort, OpdArrayType, OpdLocal, OpdIinc,
  OpdLdc, OpdLdcW, OpdLdc2W, OpdField, OpdMethod, OpdInterfaceMethod, OpdDynamicCall, OpdClass,
  OpdMultiArray, OpdBranch2, OpdBranch4, OpdSwitch, OpdWide,
  // Quick forms whose operands are no longer constant-pool indices:
  OpdQuickSlot,      // getfield_quick family: byte 1 the field's word slot in the object
  OpdQuickVirtual,   // invokevirtual_quick, invokevirtualobject_quick: byte 1 the method-table
                     // slot, byte 2 the argument words
  OpdQuickSuper,     // invokesuper_quick: 2-byte index into the superclass's method table
  OpdQuickIgnored    // invokeignored_quick: byte 1 the argument words to discard
};
// Where control goes after an instruction.
enum FlowKind : uint8_t {
  FlowNext,      // the next instruction
  FlowCond,      // the branch target or the next instruction
  FlowGoto,      // the branch target only
  FlowJsr,       // the subroutine, then the next instruction once it returns
  FlowRet,       // back to a jsr's next instruction: ends the path
  FlowEnd,       // return or athrow
  FlowSwitch     // one of the switch's targets
};
// Operand-stack words an instruction takes beyond its fixed pops and pushes.
enum StackVar : uint8_t {
  VarNone,
  VarPushField,    // the field's words
  VarPopField,
  VarInvoke,       // pops the arguments, pushes the result
  VarMultiArray,   // pops the dimensions
  VarDiscard,      // invokeignored_quick: pops the argument words of byte 1
  VarMethodSlot    // method-table quick forms: the method behind the slot decides
};
enum { LocalNone = -1, LocalOperand = 4 };
struct OpcodeInfo {
  int8_t pop, push;          // fixed operand-stack words
  OperandKind operand;
  FlowKind flow;
  int8_t local;              // LocalNone; 0..3 the implied local; LocalOperand: named by the operand
  int8_t localWords;         // words of the local it reads or writes
  StackVar var;
};
extern const OpcodeInfo opcodeInfo[256];   // unused values: all zero

}  // namespace cjvm

#endif
