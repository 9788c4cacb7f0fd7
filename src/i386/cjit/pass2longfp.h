// The lowerings of the long and floating-point bytecodes that are neither word-by-word long
// arithmetic nor x87 arithmetic and compares: long negation, shifts, multiplication and compare,
// the conversions between int, long, float and double, float and double negation and remainder,
// and the two helpers that call an arithmetic routine with long arguments.
#pragma once
#include <cstdint>

#include "pass2.h"

// Pops one long and calls routine(long); the call's result is left where the routine leaves it
// and its argument words are removed.
void j86CallSupportLong(CodeGenState* st, const void* routine);
// Pops two longs b (top) and a and calls routine(a, b); the caller removes the 16 argument bytes.
void j86CallSupportLongLong(CodeGenState* st, const void* routine);

// The long shifts: first and second are the long's words in the order the double shift takes
// them, count the entry on top; fillSource is first itself (cleared by "subl") or the constant 31
// (the sign, by "sarl"). Pops the count.
void j86LongShift(CodeGenState* st, Opnd* first, Opnd* second, Opnd* count, uint8_t doubleShiftOp,
                  uint8_t shiftOp, uint8_t fillOp, const Opnd* fillSource);
void j86LongNegate(CodeGenState* st);
void j86LongMultiply(CodeGenState* st);
// lcmp, fused with a following ifeq ... ifle when it can be.
void j86LongCompare(CodeGenState* st);

// ---- conversions
void j86IntToFloating(CodeGenState* st, bool isDouble);      // i2f, i2d
void j86LongToFloating(CodeGenState* st, bool isDouble);     // l2f, l2d
void j86FloatToInteger(CodeGenState* st, bool isLong);       // f2i, f2l
void j86DoubleToInteger(CodeGenState* st, bool isLong);      // d2i, d2l
void j86FloatToDouble(CodeGenState* st);                     // f2d
void j86DoubleToFloat(CodeGenState* st);                     // d2f

// fneg, dneg, frem, drem
void j86FpNegate(CodeGenState* st, bool isDouble);
void j86FpRemainder(CodeGenState* st, bool isDouble);
