// The instruction list of a method: the register and op tables, the operand builders that take a
// pending patch block, creating instructions, copying operands into them (a patched operand gets
// the placeholder), and appending or inserting them.
#include "j86emit.h"

#include "dumps.h"
#include "pass2.h"
#include "patch.h"

static constexpr uint8_t numberRule(unsigned b) {
  for (unsigned r = 0; r < 8; r++)
    if (b == (1u << r)) return (uint8_t)r;
  return RegNone;
}
static constexpr uint8_t lowestBitRule(unsigned b) { return (uint8_t)(b & (0u - b)); }

// The 256 entries of a byte table, each the rule applied to its index.
#define B4(f, b) f(b), f(b + 1), f(b + 2), f(b + 3)
#define B16(f, b) B4(f, b), B4(f, b + 4), B4(f, b + 8), B4(f, b + 12)
#define B64(f, b) B16(f, b), B16(f, b + 16), B16(f, b + 32), B16(f, b + 48)
#define B256(f) B64(f, 0), B64(f, 64), B64(f, 128), B64(f, 192)

const uint8_t regNumberOf[256] = {B256(numberRule)};
const uint8_t lowestBitOf[256] = {B256(lowestBitRule)};

const char* const regNames[9] = {"%eax", "%ecx", "%edx", "%ebx", "%esp",
                                 "%ebp", "%esi", "%edi", "FUBAR"};

const char* const x86OpNames[X86OpCount] = {
    "adcl",  "addl",    "andl",  "call",  "cltd",   "cmc",    "cmpl",    "data",  "align", "dsc",
    "decl",  "faddl",   "fadds", "fchs",  "fcompl", "fcomps", "fdecstp", "fdivl", "fdivs", "fildl",
    "fincstp", "flds",  "fldl",  "fmull", "fmuls",  "fstps",  "fstpl",   "fstsw", "fsubl", "fsubs",
    "fxch",  "fabs",    "fsqrt", "ffree", "idivl",  "incl",   "jmp",     "ja",    "jae",   "jb",
    "jbe",   "je",      "jg",    "jge",   "jl",     "jle",    "jne",     "jp",    "jnp",   "leal",
    "leave", "movb",    "movw",  "movl",  "movsbl", "movswl", "movzwl",  "imull", "negl",  "notl",
    "orl",   "popl",    "pushl", "ret",   "sahf",   "sarl",   "shll",    "shrl",  "shldl", "shrdl",
    "sbbl",  "subl",    "tag",   "xorl",  "fildq",  "fistpq", "mfence", "fldt",  "fmulp", "nopl"};

enum : uint8_t { R = FlagsRead, S = FlagsSet, RS = FlagsRead | FlagsSet };
const uint8_t x86OpFlags[X86OpCount] = {
    RS, S, S, 0, 0, RS, S, 0, 0, 0,   // adcl addl andl call cltd cmc cmpl data align dsc
    S,  0, 0, 0, 0, 0,  0, 0, 0, 0,   // decl, x87 ops to fildl
    0,  0, 0, 0, 0, 0,  0, 0, 0, 0,   // x87 ops fincstp to fsubs
    0,  0, 0, 0, S, S,  0, R, R, R,   // fxch fabs fsqrt ffree idivl incl jmp ja jae jb
    R,  R, R, R, R, R,  R, R, R, 0,   // jbe je jg jge jl jle jne jp jnp leal
    0,  0, 0, 0, 0, 0,  0, S, S, 0,   // leave movb movw movl movsbl movswl movzwl imull negl notl
    S,  0, 0, 0, S, S,  S, S, S, S,   // orl popl pushl ret sahf sarl shll shrl shldl shrdl
    RS, S, 0, S};                     // sbbl subl tag xorl

// ---- operand builders

static Opnd opnd(uint8_t kind, RegMask base, RegMask index, int aux, int32_t value) {
  Opnd o = {};
  o.kind = kind;
  o.base = base;
  o.index = index;
  o.aux = (uint8_t)aux;
  o.value = value;
  return o;
}

void j86TakePendingPatch(CodeGenState* st, Opnd* o) {
  if (!st->pendingPatch) return;
  o->kind |= OpndPatched;
  o->patch = st->pendingPatch;
  st->pendingPatch = nullptr;
}

static Opnd patchable(CodeGenState* st, Opnd o) {
  j86TakePendingPatch(st, &o);
  return o;
}

Opnd j86RegOpnd(RegMask reg) { return opnd(OpndReg, reg, 0, 0, 0); }
Opnd j86TagOpnd(int32_t tag) { return opnd(OpndTag, 0, 0, 0, tag); }

Opnd j86StOpnd(uint8_t kind, int position) {
  JIT_ASSERT((kind == OpndStDouble || kind == OpndStFloat) && position >= 0 && position < 8);
  return opnd(kind, 0, 0, position, 0);
}

Opnd j86ConstOpnd(CodeGenState* st, int32_t value) {
  return patchable(st, opnd(OpndConst, 0, 0, 0, value));
}

Opnd j86BasedOpnd(CodeGenState* st, RegMask base, int32_t disp) {
  return patchable(st, opnd(OpndBased, base, 0, 0, disp));
}

Opnd j86IndexedOpnd(CodeGenState* st, RegMask base, RegMask index, int scalePower, int32_t disp) {
  // esp cannot be an index (its SIB code means "no index"); scales are x1 to x8.
  JIT_ASSERT(index != RegEsp && scalePower >= 0 && scalePower <= 3);
  return patchable(st, opnd(OpndIndexed, base, index, scalePower, disp));
}

Opnd j86AbsoluteOpnd(CodeGenState* st, int32_t address) {
  return patchable(st, opnd(OpndAbsolute, 0, 0, 0, address));
}

// ---- instructions

X86Instr* j86NewInstr(CompileContext* cx) {
  return (X86Instr*)JITWorkspaceCalloc(cx, 1, sizeof(X86Instr));
}

// An operand as an instruction holds it: the flag gone, the patch kept only when it was flagged.
static void copyOperand(Opnd* to, const Opnd* from) {
  *to = *from;
  to->patch = nullptr;
  if (from->kind & OpndPatched) {
    to->kind = from->kind & OpndKindMask;
    to->patch = from->patch;
    to->value = PatchPlaceholder;
  }
}

static X86Instr* buildInstr(CompileContext* cx, uint8_t op, const Opnd* a, const Opnd* b,
                            const char* comment) {
  X86Instr* ins = j86NewInstr(cx);
  ins->op = op;
  if (a) copyOperand(&ins->a, a);
  if (b) {
    // One patch per instruction: the assembler rewrites a single field.
    JIT_ASSERT(!(b->kind & OpndPatched) || !ins->a.patch);
    copyOperand(&ins->b, b);
  }
  ins->comment = comment;
  return ins;
}

void j86StartCode(CompileContext* cx) {
  CodeGenState* st = cx->codeGen;
  Opnd entry = j86TagOpnd(0);
  st->instrHead = st->instrTail = buildInstr(cx, OpTag, &entry, nullptr, "prologue");
  st->bodyHead = nullptr;
}

// Whether the instruction may run other code first: the patch trampoline, a support routine, a
// method or exitSetup. None of them keeps the flags.
static bool callsOut(const X86Instr* ins) {
  return ins->op == OpCall || j86RunsPatch(&ins->a) || j86RunsPatch(&ins->b);
}

// Every flag consumer reads the flags of the instruction that set them: nothing that calls out
// may come in between.
static void checkFlagsRule(CodeGenState* st, const X86Instr* ins) {
  if (callsOut(ins)) st->flagsClobbered = true;
  JIT_ASSERT(!(x86OpFlags[ins->op] & FlagsRead) || !st->flagsClobbered);
  if (x86OpFlags[ins->op] & FlagsSet) st->flagsClobbered = false;
}

X86Instr* j86Emit(CompileContext* cx, uint8_t op, const Opnd* a, const Opnd* b, const char* comment) {
  JIT_ASSERT(a || !b);  // a destination is never given without a source
  CodeGenState* st = cx->codeGen;
  X86Instr* ins = buildInstr(cx, op, a, b, comment);
  checkFlagsRule(st, ins);
  if (JITDumpList) j86PrintInstr(ins);
  st->instrTail->next = ins;
  st->instrTail = ins;
  if (!st->bodyHead) st->bodyHead = ins;
  return ins;
}

X86Instr* j86EmitAfter(CompileContext* cx, X86Instr* after, uint8_t op, const Opnd* a, const Opnd* b,
                       const char* comment) {
  CodeGenState* st = cx->codeGen;
  X86Instr* ins = buildInstr(cx, op, a, b, comment);
  ins->next = after->next;
  after->next = ins;
  if (after == st->instrTail) st->instrTail = ins;
  return ins;
}
