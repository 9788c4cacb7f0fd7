// The optimising tier's x86 assembler: a growing byte buffer, labels with 32-bit fix-ups, and one
// emitter per instruction form it generates (general-register moves and arithmetic, shifts,
// division, jumps and calls, SSE2 scalar float and double arithmetic and conversions, and the x87
// loads and stores that pass float results across calls). Code is position-independent: calls
// out go through registers or memory words, so the buffer can be copied anywhere.
#pragma once
#include <cstdint>

#include "JIT.h"

// Register numbers as the processor encodes them.
constexpr int Eax = 0, Ecx = 1, Edx = 2, Ebx = 3, Esp = 4, Ebp = 5, Esi = 6, Edi = 7;
constexpr int T2Xmm7 = 7;

// Condition nibbles of jcc and setcc.
enum T2Cc : uint8_t {
  CcB = 2, CcAe = 3, CcE = 4, CcNe = 5, CcBe = 6, CcA = 7, CcP = 0xA, CcNp = 0xB,
  CcL = 0xC, CcGe = 0xD, CcLe = 0xE, CcG = 0xF,
};

// Group-1 arithmetic, by its /digit.
enum T2Alu : uint8_t { AluAdd = 0, AluOr = 1, AluAdc = 2, AluSbb = 3, AluAnd = 4, AluSub = 5, AluXor = 6, AluCmp = 7 };

// Shift group /digits.
enum T2Shift : uint8_t { ShiftShl = 4, ShiftShr = 5, ShiftSar = 7 };

// SSE2 scalar operations: the opcode byte after 0F.
enum T2Sse : uint8_t {
  SseLoad = 0x10, SseStore = 0x11, SseSqrt = 0x51, SseAdd = 0x58, SseMul = 0x59, SseToOther = 0x5A,
  SseSub = 0x5C, SseDiv = 0x5E, SseFromInt = 0x2A, SseTruncToInt = 0x2C, SseUcomi = 0x2E,
};

// A memory operand: base + index × 2^scale + disp; base -1 for an absolute address, index -1 for none.
struct T2Mem {
  int8_t base;
  int8_t index;
  uint8_t scale;
  int32_t disp;
};
inline T2Mem t2Frame(int32_t disp) { return T2Mem{Ebp, -1, 0, disp}; }
inline T2Mem t2At(int8_t base, int32_t disp) { return T2Mem{base, -1, 0, disp}; }

struct T2Fixup {
  int32_t at;      // offset of the 32-bit displacement
  int32_t label;
};

struct T2Code {
  CompileContext* cx;
  uint8_t* bytes;
  int32_t length;
  int32_t capacity;
  int32_t* labels;     // code offset of each label, -1 until bound
  int32_t labelCount;
  int32_t labelCapacity;
  T2Fixup* fixups;
  int32_t fixupCount;
  int32_t fixupCapacity;
};

void t2CodeInit(T2Code* c, CompileContext* cx, int32_t labels);
int32_t t2NewLabel(T2Code* c);
void t2Bind(T2Code* c, int32_t label);
// Writes every fix-up's displacement; all labels must be bound.
void t2ResolveLabels(T2Code* c);

void t2Byte(T2Code* c, uint8_t b);
void t2Word(T2Code* c, uint32_t w);

// general registers
void t2MovRR(T2Code* c, int dst, int src);
void t2MovRM(T2Code* c, int dst, T2Mem m);
void t2MovMR(T2Code* c, T2Mem m, int src);
void t2MovRI(T2Code* c, int dst, int32_t imm);
void t2MovMI(T2Code* c, T2Mem m, int32_t imm);
void t2AluRR(T2Code* c, uint8_t alu, int dst, int src);
void t2AluRM(T2Code* c, uint8_t alu, int dst, T2Mem m);
void t2AluMR(T2Code* c, uint8_t alu, T2Mem m, int src);
void t2AluRI(T2Code* c, uint8_t alu, int dst, int32_t imm);
void t2AluMI(T2Code* c, uint8_t alu, T2Mem m, int32_t imm);
void t2ImulRR(T2Code* c, int dst, int src);
void t2ImulRM(T2Code* c, int dst, T2Mem m);
void t2ImulRRI(T2Code* c, int dst, int src, int32_t imm);
void t2NegR(T2Code* c, int r);
void t2ShiftRI(T2Code* c, uint8_t shift, int r, int count);
void t2ShiftRCl(T2Code* c, uint8_t shift, int r);
void t2TestRR(T2Code* c, int a, int b);
void t2Cltd(T2Code* c);
void t2MulR(T2Code* c, int r);      // unsigned edx:eax = eax × r
void t2MulM(T2Code* c, T2Mem m);
// shld (0xA5) or shrd (0xAD) of rm by cl, filling from reg
void t2DoubleShiftCl(T2Code* c, uint8_t op, int rm, int reg);
void t2TestClI(T2Code* c, uint8_t imm);
void t2IdivR(T2Code* c, int r);
// movsbl (0xBE), movswl (0xBF), movzbl (0xB6), movzwl (0xB7) from a register or memory
void t2ExtendRR(T2Code* c, uint8_t op, int dst, int src);
void t2ExtendRM(T2Code* c, uint8_t op, int dst, T2Mem m);
void t2Lea(T2Code* c, int dst, T2Mem m);
void t2MovbMR(T2Code* c, T2Mem m, int src);  // src must be eax, ecx, edx or ebx
void t2MovwMR(T2Code* c, T2Mem m, int src);
void t2Setcc(T2Code* c, uint8_t cc, int r);  // r must be eax, ecx, edx or ebx
void t2Mfence(T2Code* c);

// control
void t2Jcc(T2Code* c, uint8_t cc, int32_t label);
void t2Jmp(T2Code* c, int32_t label);
void t2CallR(T2Code* c, int r);
void t2CallM(T2Code* c, T2Mem m);
void t2PushR(T2Code* c, int r);
void t2PushI(T2Code* c, int32_t imm);
void t2PushM(T2Code* c, T2Mem m);
void t2Leave(T2Code* c);
void t2Ret(T2Code* c);

// SSE2: double is true for the sd forms, false for the ss forms
void t2SseRR(T2Code* c, uint8_t op, bool isDouble, int dst, int src);
void t2SseRM(T2Code* c, uint8_t op, bool isDouble, int dst, T2Mem m);
void t2SseStore(T2Code* c, bool isDouble, T2Mem m, int src);
void t2SseMove(T2Code* c, int dst, int src);           // movaps
void t2SseFromGpr(T2Code* c, int xmm, int gpr);        // movd
void t2SseFromIntR(T2Code* c, bool isDouble, int xmm, int gpr);  // cvtsi2ss/sd
void t2SseToIntR(T2Code* c, bool isDouble, int gpr, int xmm);    // cvttss2si/cvttsd2si
void t2SseToIntM(T2Code* c, bool isDouble, int gpr, T2Mem m);
void t2SseUcomiRR(T2Code* c, bool isDouble, int a, int b);       // flags of a against b
void t2SseUcomiRM(T2Code* c, bool isDouble, int a, T2Mem m);
void t2SseXor(T2Code* c, int dst, int src);            // xorps
void t2SseShiftLeft64(T2Code* c, int xmm, int count);  // psllq

// x87 loads and stores of a float (4 bytes) or double (8 bytes)
void t2FpLoad(T2Code* c, bool isDouble, T2Mem m);
void t2FpStorePop(T2Code* c, bool isDouble, T2Mem m);
