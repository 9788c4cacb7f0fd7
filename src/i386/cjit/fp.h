// The x87 stack model of pass 2: which code-generation stack entries live on the x87 stack, moving
// values between it and their homes, and the float and double arithmetic, comparisons, absolute
// value and square root compiled to it.
#pragma once
#include <cstdint>

#include "pass2.h"

enum { X87Depth = 8 };

// Pops the top float (one entry) or double (two entries) as a memory operand.
Opnd j86PopFloat(CodeGenState* st);
Opnd j86PopDouble(CodeGenState* st);
// The powers of two, 2^-15360 and 2^15360, by which a double product or quotient is scaled while
// it is computed, so that it is rounded as a double even where it is subnormal; the code loads them
// from here.
extern const long double j86SubnormalScale[2];
// st(0) := a op b for the two top values; answers the arithmetic instruction.
X86Instr* j86FloatOp(CodeGenState* st, uint8_t op);
X86Instr* j86DoubleOp(CodeGenState* st, uint8_t op);
// fcmpl, fcmpg (TypeF) and dcmpl, dcmpg (TypeD), fused with a following conditional branch.
void j86FpCompare(CodeGenState* st, uint8_t bytecode, uint8_t type);
void j86FpAbs(CodeGenState* st, bool isDouble);
void j86FpSqrt(CodeGenState* st, bool isDouble);
// Frees one x87 register when all eight hold values.
void j86SpillFpStack(CodeGenState* st);
// The st(i) index of the x87-held value at a cgs position.
int j86StIndex(CodeGenState* st, int32_t position);
// Frees every modelled x87 value.
void j86DiscardFpStack(CodeGenState* st);
// Frees the value in st(0), which no entry names any more.
void j86DiscardFpTop(CodeGenState* st);
