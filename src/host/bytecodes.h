// The host's opcode table: the JVM's opcodes 0..201, "breakpoint" (202) and the interpreter's
// quick forms 203..229, with their names, lengths and operand-stack effects.
#ifndef CJVM_BYTECODES_H
#define CJVM_BYTECODES_H

#include <cstdint>

namespace cjvm {

enum {
  OpTableswitch = 170, OpLookupswitch = 171, OpInvokedynamic = 186, OpWide = 196,
  OpBreakpoint = 202, OpFirstQuick = 203, OpLastQuick = 229
};

extern const char* const opcodeNames[256];   // null for unused values

// Fixed length of each opcode, opcode byte included; 0 for tableswitch, lookupswitch and wide
// (their length depends on the operands) and for unused values.
extern const int8_t opcodeLengths[256];

// Length of the instruction at pc (handles tableswitch/lookupswitch padding and wide); 0 if the
// opcode is unused or the instruction does not fit inside codeLength.
int instructionLength(const uint8_t* code, uint32_t pc, uint32_t codeLength);

}  // namespace cjvm

#endif
