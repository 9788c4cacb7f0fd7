// The x86 instruction model: registers, operands, ops and instructions as pass 2 builds them, and
// the functions that create, link, encode and assemble a method's instruction list.
#pragma once
#include <cstdint>

#include "JIT.h"

struct PatchBlock;

// ---- registers: a one-hot mask per general register, bit i for register number i
typedef uint8_t RegMask;
enum : RegMask {
  RegEax = 0x01,
  RegEcx = 0x02,
  RegEdx = 0x04,
  RegEbx = 0x08,
  RegEsp = 0x10,
  RegEbp = 0x20,
  RegEsi = 0x40,
  RegEdi = 0x80,
};
enum { RegNone = 8 };  // the number of a mask that is not one-hot

extern const uint8_t regNumberOf[256];  // one-hot mask -> register number, anything else -> 8
extern const char* const regNames[9];   // by register number; "FUBAR" at 8
extern const uint8_t lowestBitOf[256];  // b AND -b: one register picked out of a set

// ---- operands
enum OpndKind : uint8_t {
  OpndNone = 0,
  OpndAbsolute = 1,  // memory at value
  OpndIndexed = 2,   // memory at value + base + index << aux
  OpndBased = 3,     // memory at value + base
  OpndStDouble = 4,  // a double in st(aux)
  OpndStFloat = 5,   // a float in st(aux)
  OpndConst = 6,     // the immediate value
  OpndReg = 7,       // the register base
  OpndTag = 8,       // the label numbered value
  OpndKindMask = 0x7f,
  OpndPatched = 0x80,  // on code generators' operands only: the operand carries a patch block
};

// The value that stands in an instruction for a field a patch block supplies later; it does not
// fit a signed byte, so the field always gets its 32-bit form.
enum { PatchPlaceholder = 9999 };

struct Opnd {
  uint8_t kind;   // OpndKind, possibly with OpndPatched
  RegMask base;
  RegMask index;  // never esp
  uint8_t aux;    // scale power, st(i) position, or an align's largest padding
  int32_t value;  // displacement, address, immediate or tag number
  PatchBlock* patch;
};
static_assert(sizeof(Opnd) == 12, "an operand is three words");

// Operand builders for the code generators. Constant and memory operands take the pending patch
// block, if there is one (j86NewPatchBlock parks it for the next operand built).
Opnd j86RegOpnd(RegMask reg);
Opnd j86ConstOpnd(CodeGenState* st, int32_t value);
Opnd j86BasedOpnd(CodeGenState* st, RegMask base, int32_t disp);
Opnd j86IndexedOpnd(CodeGenState* st, RegMask base, RegMask index, int scalePower, int32_t disp);
Opnd j86AbsoluteOpnd(CodeGenState* st, int32_t address);
Opnd j86TagOpnd(int32_t tag);
Opnd j86StOpnd(uint8_t kind, int position);  // OpndStDouble or OpndStFloat at st(position)
// Gives the pending patch block, if any, to an operand a code generator has built by hand.
void j86TakePendingPatch(CodeGenState* st, Opnd* o);

// ---- ops: the values are fixed (jump tables are indexed by them, jumps are contiguous)
enum X86Op : uint8_t {
  OpAdcl, OpAddl, OpAndl, OpCall, OpCltd, OpCmc, OpCmpl, OpData, OpAlign, OpDsc,
  OpDecl, OpFaddl, OpFadds, OpFchs, OpFcompl, OpFcomps, OpFdecstp, OpFdivl, OpFdivs, OpFildl,
  OpFincstp, OpFlds, OpFldl, OpFmull, OpFmuls, OpFstps, OpFstpl, OpFstsw, OpFsubl, OpFsubs,
  OpFxch, OpFabs, OpFsqrt, OpFfree, OpIdivl, OpIncl, OpJmp, OpJa, OpJae, OpJb,
  OpJbe, OpJe, OpJg, OpJge, OpJl, OpJle, OpJne, OpJp, OpJnp, OpLeal,
  OpLeave, OpMovb, OpMovw, OpMovl, OpMovsbl, OpMovswl, OpMovzwl, OpImull, OpNegl, OpNotl,
  OpOrl, OpPopl, OpPushl, OpRet, OpSahf, OpSarl, OpShll, OpShrl, OpShldl, OpShrdl,
  OpSbbl, OpSubl, OpTag, OpXorl,
  OpFildq, OpFistpq, OpMfence,  // the 8-byte moves and the fence of volatile fields
  OpFldt, OpFmulp,              // the scaling of double products and quotients
  OpNopl,                       // does nothing: carries the patch block that resolves a reference first
  X86OpCount
};
static_assert(OpJmp == 36 && OpJnp == 48 && OpShldl == 68 && OpShrdl == 69 && X86OpCount == 80,
              "the jump and double-shift tables depend on these values");

extern const char* const x86OpNames[X86OpCount];  // the mnemonic of each op

// What an op does with the flags: the consumers read them (conditional jumps, adcl, sbbl, cmc),
// the arithmetic leaves them set. A call leaves them undefined.
enum : uint8_t { FlagsRead = 1, FlagsSet = 2 };
extern const uint8_t x86OpFlags[X86OpCount];

inline bool j86IsJump(uint8_t op) { return op >= OpJmp && op <= OpJnp; }

enum { X86MaxInstrBytes = 11 };

struct X86Instr {
  Opnd a;                 // the source, or the only operand
  Opnd b;                 // the destination
  const char* comment;
  X86Instr* next;
  X86Instr* spanNext;     // calls, jumps, aligns and tags; then the assembler's fix-up list
  X86Instr* tagNext;
  X86Instr* patchNext;
  int32_t offset;
  uint8_t op;             // X86Op
  uint8_t length;
  uint8_t bytes[X86MaxInstrBytes];
};

// ---- the instruction list (j86emit.cpp)
void j86StartCode(CompileContext* cx);
X86Instr* j86NewInstr(CompileContext* cx);
X86Instr* j86Emit(CompileContext* cx, uint8_t op, const Opnd* a, const Opnd* b, const char* comment);
X86Instr* j86EmitAfter(CompileContext* cx, X86Instr* after, uint8_t op, const Opnd* a, const Opnd* b,
                       const char* comment);

// ---- the encoder (j86encode.cpp)
void j86Encode(CodeGenState* st, X86Instr* ins);
int doModRM(uint8_t* bytes, int at, int reg, const Opnd* o);
void j86EncodeModRM(X86Instr* ins, uint8_t opcode, int reg, const Opnd* o);
void j86EncodeAlu(CodeGenState* st, X86Instr* ins, uint8_t imm8Group, uint8_t accImm,
                  uint8_t imm32Group, uint8_t regFromRm, int digit);
void j86EncodeAluRegImm(X86Instr* ins, uint8_t imm8Group, uint8_t accImm, uint8_t imm32Group,
                        int digit);
// The first byte of the 2-byte form of "jmp" or a conditional jump.
uint8_t j86ShortJumpOpcode(uint8_t op);

// ---- final assembly (j86assemble.cpp)
void j86Assemble(CompileContext* cx);
LoopNode* j86LoopStartsAt(int32_t pc, LoopNode* root);
