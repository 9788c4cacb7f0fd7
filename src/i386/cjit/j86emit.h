// The x86 assembler: registers, operands, ops and instructions, the assembler's record of one
// method's instruction list (with the lists the encoder files instructions on, the tags and the
// patch blocks), and the functions that create, link, encode and assemble the list. A code
// generator builds operands and emits instructions through these; nothing here knows a generator.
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
Opnd j86ConstOpnd(CompileContext* cx, int32_t value);
Opnd j86BasedOpnd(CompileContext* cx, RegMask base, int32_t disp);
Opnd j86IndexedOpnd(CompileContext* cx, RegMask base, RegMask index, int scalePower, int32_t disp);
Opnd j86AbsoluteOpnd(CompileContext* cx, int32_t address);
Opnd j86TagOpnd(int32_t tag);
Opnd j86StOpnd(uint8_t kind, int position);  // OpndStDouble or OpndStFloat at st(position)
// Gives the pending patch block, if any, to an operand a code generator has built by hand.
void j86TakePendingPatch(CompileContext* cx, Opnd* o);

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
  // The third operand of a double shift (shldl, shrdl): the count, a constant or %ecx. The
  // "dsc" before it shows the count in listings.
  Opnd count;
};

// ---- the assembler's record of one method
struct X86Assembler {
  CompileContext* context;
  X86Instr* instrHead;
  X86Instr* instrTail;
  // The first instruction j86Emit appended: the start of the body once the prologue has been
  // inserted behind tag 0 (the code of bytecode offset 0 begins here, not at the prologue).
  X86Instr* bodyHead;
  int32_t tagCount;           // next tag number; 0 is the entry, 1 the common exit
  X86Instr* spanList;         // the encoder's lists, in list order
  X86Instr* tagList;
  X86Instr* spanTail;
  X86Instr* tagTail;
  X86Instr* patchList;
  X86Instr* patchTail;
  PatchBlock* pendingPatch;   // created and not yet taken by an operand
  int32_t patchCount;         // run-time patch blocks created
  // The bytecode marks that map the method's bytecode offsets to code: per offset, the instruction
  // that was the list's tail when the offset's code began, or a word below tagCount (0 or a tag
  // number) for an offset that produced no code; set by the code generator.
  const uintptr_t* bytecodeMarks;
  uint32_t bytecodeLength;
  // An instruction that calls out has been appended since the last one that set the flags.
  bool flagsClobbered;
};

// ---- the instruction list (j86emit.cpp)
// Starts the list of the compilation's assembler (cx->assembler): tag 0, "prologue"; the next
// tag is 2.
void j86StartCode(CompileContext* cx);
X86Instr* j86NewInstr(CompileContext* cx);
X86Instr* j86Emit(CompileContext* cx, uint8_t op, const Opnd* a, const Opnd* b, const char* comment);
X86Instr* j86EmitAfter(CompileContext* cx, X86Instr* after, uint8_t op, const Opnd* a, const Opnd* b,
                       const char* comment);
// A double shift with its count: the "dsc" that lists the count, then the shift itself.
X86Instr* j86EmitDoubleShift(CompileContext* cx, uint8_t op, const Opnd* count, const Opnd* a, const Opnd* b);
// A new tag number.
int32_t j86NewTag(CompileContext* cx);

// ---- the encoder (j86encode.cpp)
void j86Encode(X86Assembler* as, X86Instr* ins);
int doModRM(uint8_t* bytes, int at, int reg, const Opnd* o);
void j86EncodeModRM(X86Instr* ins, uint8_t opcode, int reg, const Opnd* o);
void j86EncodeAlu(X86Instr* ins, uint8_t imm8Group, uint8_t accImm, uint8_t imm32Group, uint8_t regFromRm,
                  int digit);
void j86EncodeAluRegImm(X86Instr* ins, uint8_t imm8Group, uint8_t accImm, uint8_t imm32Group,
                        int digit);
// The first byte of the 2-byte form of "jmp" or a conditional jump.
uint8_t j86ShortJumpOpcode(uint8_t op);

// ---- final assembly (j86assemble.cpp)
// Assembles the list of cx->assembler into the method's code, patch blocks and CodeInfo.
void j86Assemble(CompileContext* cx);
