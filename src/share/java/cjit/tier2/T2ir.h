// The intermediate form of the optimising tier: virtual registers (one per local variable and
// value kind, one per operand-stack temporary), instructions in blocks laid out in bytecode order,
// and what liveness and register allocation leave on them. Built from the bytecode of one method
// by JITTier2Build, allocated by j86Tier2Allocate and lowered by j86Tier2Lower.
#pragma once
#include <csetjmp>
#include <cstdint>

#include "JIT.h"

// Value kinds: ints, the narrow types and references share the general registers. A long is a
// pair of vregs, the low word's (of kind T2Long) and the high word's right after it (T2Int).
enum T2Kind : uint8_t { T2Int, T2Float, T2Double, T2Long, T2KindCount };

inline bool JITTier2IsWide(uint8_t kind) { return kind == T2Double || kind == T2Long; }
inline bool JITTier2IsXmm(uint8_t kind) { return kind == T2Float || kind == T2Double; }

// The operations, with their names in listings: X(id, name).
#define T2_OPS(X)                                                                                 \
  X(Arg, "arg")               /* dst = the incoming argument word at aux(%ebp) */                 \
  X(Move, "move")             /* dst = a */                                                       \
  X(Add, "add") X(Sub, "sub") X(Mul, "mul") X(Div, "div") X(Rem, "rem") X(And, "and") X(Or, "or") \
  X(Xor, "xor") X(Shl, "shl") X(Shr, "shr") X(Ushr, "ushr")                                       \
  X(Neg, "neg")               /* dst = -a */                                                      \
  X(Convert, "convert")       /* dst = a converted by the bytecode aux (i2f, d2i, i2b, ...) */    \
  X(Compare, "compare")       /* dst = -1, 0 or 1: lcmp/fcmpl/fcmpg/dcmpl/dcmpg in aux */         \
  X(Branch, "branch")         /* if (a cond b) goto block aux; floats: the fused compare's cond */ \
  X(Jump, "jump")             /* goto block aux (also a switch's default, after its branches) */  \
  X(Return, "return")         /* return a (or nothing) */                                         \
  X(ArrayLength, "arraylength") /* dst = a.length */                                              \
  X(ArrayLoad, "arrayload")   /* dst = a[b], element type code aux */                             \
  X(ArrayStore, "arraystore") /* a[b] = c, element type code aux */                               \
  X(GetField, "getfield")     /* dst = a.field at body offset aux */                              \
  X(PutField, "putfield")     /* a.field at body offset aux = b */                                \
  X(GetStatic, "getstatic")   /* dst = the static at address aux */                               \
  X(PutStatic, "putstatic")   /* the static at address aux = a */                                 \
  X(Call, "call")             /* dst = callee(args); aux: 0 direct, 1 static, 2 virtual, 3 interface */ \
  X(New, "new")               /* dst = a new object of the class handle aux */                    \
  X(NewArray, "newarray")     /* dst = an array of length a: cond 0, of type code aux; 1, of class aux */ \
  X(Throw, "throw")           /* throw a */                                                       \
  X(CheckCast, "checkcast")   /* a must be null or an instance of the class handle aux */         \
  X(InstanceOf, "instanceof") /* dst = whether a is an instance of the class handle aux */        \
  X(Monitor, "monitor")       /* enter (aux 0) or exit (aux 1) the monitor of a */                \
  X(Caught, "caught")         /* dst = the exception a handler starts with */                     \
  X(Sqrt, "sqrt")             /* dst = the square root of a (Math.sqrt) */                        \
  X(Abs, "abs")               /* dst = a without its sign (Math.abs of a float or double) */

enum T2Op : uint8_t {
#define T2_OP_ENUM(id, name) T2##id,
  T2_OPS(T2_OP_ENUM)
#undef T2_OP_ENUM
  T2OpCount
};
extern const char* const T2OpNames[T2OpCount];

// Conditions of T2Branch, as the bytecode's if<cond> names them.
enum T2Cond : uint8_t { T2Eq, T2Ne, T2Lt, T2Ge, T2Gt, T2Le };

enum T2OpndIs : uint8_t { T2None, T2Vreg, T2Imm };

struct T2Opnd {
  uint8_t is;
  uint8_t kind;   // of the value
  int32_t v;      // vreg number (a long's low word's) or immediate bits (a long's or double's low word)
  int32_t high;   // a long or double immediate's high word
};

struct T2Instr {
  uint8_t op;
  uint8_t kind;       // of the operation: the kind of its operands (a compare's, a convert's source)
  uint8_t cond;
  uint8_t nanTrue;    // a fused float branch: whether it is taken on unordered operands
  int32_t dst;        // vreg, or -1
  T2Opnd a, b, c;
  int32_t aux;
  uint32_t bci;       // the bytecode instruction it comes from
  T2Opnd* args;       // a call's argument values, first argument first
  int32_t argCount;
  MethodBlock* callee;
  T2Instr* next;
  int32_t pos;        // 2 × its number in the method: operands are read at pos, dst written at pos + 1
};

struct T2Block {
  int32_t startPc;
  int32_t loopDepth;
  T2Instr* first;
  T2Instr* last;
  uint32_t* liveIn;   // bitsets over vregs
  uint32_t* liveOut;
  int32_t* succ;      // the block numbers it may go to
  int32_t succCount;
  int32_t codeOffset; // where its code starts, once lowered
  int8_t entryStack;  // 1 once the kinds of its entry stack are known
  int8_t isHandler;   // an exception handler: entered only by the unwinder
};

// Where allocation put a vreg: a register number or a frame slot (an ebp offset).
enum { T2NoReg = -1 };

struct T2Value {
  uint8_t kind;
  int8_t reg;         // register number of its class, or T2NoReg when it lives in its slot
  int32_t start, end; // the live interval, in instruction positions; start > end when never live
  int32_t slot;       // ebp offset of its frame slot when spilled
  uint32_t weight;    // uses, weighted by loop depth
};

// The per-method state of the optimising tier.
struct T2Function {
  CompileContext* cx;
  jmp_buf decline;          // leaves for tier 1
  const char* declineWhy;
  T2Block* blocks;          // block 0 is the entry (arguments); then blocks in bytecode order
  int32_t blockCount;
  int32_t* blockAt;         // bytecode offset -> block number, -1 inside a block
  T2Value* vregs;
  int32_t vregCount;
  int32_t vregCapacity;
  int32_t* localVreg;       // (local × T2KindCount + kind) -> vreg, -1 until used
  int32_t* stackVreg;       // (stack word × T2KindCount + kind) -> the vreg of a block-boundary entry
  uint8_t* stackKinds;      // (block × max stack words) -> kind + 1 of each entry word at entry
  int32_t instrCount;
  int32_t frameBytes;       // below ebp, after allocation
};

[[noreturn]] void JITTier2Decline(T2Function* f, const char* why);
int32_t JITTier2NewVreg(T2Function* f, uint8_t kind);
T2Instr* JITTier2Append(T2Function* f, T2Block* b, uint8_t op, uint8_t kind);

// Bytecode to blocks of instructions; declines what the tier does not compile.
void JITTier2Build(T2Function* f);
// Numbers the instructions, computes liveness and the live interval of every vreg.
void JITTier2Liveness(T2Function* f);
// Each bit set in a 32-bit-word bitset over vregs.
inline bool JITTier2BitTest(const uint32_t* set, int32_t i) { return (set[i >> 5] >> (i & 31)) & 1; }
inline void JITTier2BitSet(uint32_t* set, int32_t i) { set[i >> 5] |= 1u << (i & 31); }

// The x86 half (src/i386/tier2): allocation, lowering and the code record.
void j86Tier2Allocate(T2Function* f);
void j86Tier2Lower(T2Function* f);
// Prints the method's instructions with the places allocation gave their vregs.
void j86Tier2Listing(const T2Function* f);
// 1 when the processor has what tier 2 generates (SSE2).
int j86Tier2Supported();

// The driver's entry: compiles cx's method at tier 2 and leaves its code in the method's CodeInfo
// as tier 1's assembly does; false (nothing left behind) when the method stays with tier 1.
bool JITTier2Compile(CompileContext* cx);
