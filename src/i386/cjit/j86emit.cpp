// The instruction list of a method: the register and op tables, the operand builders that take a
// pending patch block, creating instructions, copying operands into them (a patched operand gets
// the placeholder), appending or inserting them, and tag numbers.
#include "j86emit.h"

#include "dumps.h"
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

void j86TakePendingPatch(CompileContext* cx, Opnd* o) {
  X86Assembler* as = cx->assembler;
  if (!as->pendingPatch) return;
  o->kind |= OpndPatched;
  o->patch = as->pendingPatch;
  as->pendingPatch = nullptr;
}

static Opnd patchable(CompileContext* cx, Opnd o) {
  j86TakePendingPatch(cx, &o);
  return o;
}

Opnd j86RegOpnd(RegMask reg) { return opnd(OpndReg, reg, 0, 0, 0); }
Opnd j86TagOpnd(int32_t tag) { return opnd(OpndTag, 0, 0, 0, tag); }

Opnd j86StOpnd(uint8_t kind, int position) {
  JIT_ASSERT((kind == OpndStDouble || kind == OpndStFloat) && position >= 0 && position < 8);
  return opnd(kind, 0, 0, position, 0);
}

Opnd j86ConstOpnd(CompileContext* cx, int32_t value) {
  return patchable(cx, opnd(OpndConst, 0, 0, 0, value));
}

Opnd j86BasedOpnd(CompileContext* cx, RegMask base, int32_t disp) {
  return patchable(cx, opnd(OpndBased, base, 0, 0, disp));
}

Opnd j86IndexedOpnd(CompileContext* cx, RegMask base, RegMask index, int scalePower, int32_t disp) {
  // esp cannot be an index (its SIB code means "no index"); scales are x1 to x8.
  JIT_ASSERT(index != RegEsp && scalePower >= 0 && scalePower <= 3);
  return patchable(cx, opnd(OpndIndexed, base, index, scalePower, disp));
}

Opnd j86AbsoluteOpnd(CompileContext* cx, int32_t address) {
  return patchable(cx, opnd(OpndAbsolute, 0, 0, 0, address));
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
  X86Assembler* as = cx->assembler;
  Opnd entry = j86TagOpnd(0);
  as->instrHead = as->instrTail = buildInstr(cx, OpTag, &entry, nullptr, "prologue");
  as->bodyHead = nullptr;
  as->tagCount = 2;
}

int32_t j86NewTag(CompileContext* cx) { return cx->assembler->tagCount++; }

// Whether an instruction with this operand first runs its patch block's resolution, which calls
// out of compiled code and keeps no flags.
static bool runsPatch(const Opnd* o) { return o->patch && !j86IsAssemblyTimePatch(o->patch->kind); }

// Whether the instruction may run other code first: the patch trampoline, a support routine, a
// method or exitSetup. None of them keeps the flags.
static bool callsOut(const X86Instr* ins) {
  return ins->op == OpCall || runsPatch(&ins->a) || runsPatch(&ins->b);
}

// Every flag consumer reads the flags of the instruction that set them: nothing that calls out
// may come in between.
static void checkFlagsRule(X86Assembler* as, const X86Instr* ins) {
  if (callsOut(ins)) as->flagsClobbered = true;
  JIT_ASSERT(!(x86OpFlags[ins->op] & FlagsRead) || !as->flagsClobbered);
  if (x86OpFlags[ins->op] & FlagsSet) as->flagsClobbered = false;
}

static X86Instr* append(CompileContext* cx, X86Instr* ins) {
  X86Assembler* as = cx->assembler;
  checkFlagsRule(as, ins);
  if (JITDumpList) j86PrintInstr(ins);
  as->instrTail->next = ins;
  as->instrTail = ins;
  if (!as->bodyHead) as->bodyHead = ins;
  return ins;
}

X86Instr* j86Emit(CompileContext* cx, uint8_t op, const Opnd* a, const Opnd* b, const char* comment) {
  JIT_ASSERT(a || !b);  // a destination is never given without a source
  return append(cx, buildInstr(cx, op, a, b, comment));
}

X86Instr* j86EmitDoubleShift(CompileContext* cx, uint8_t op, const Opnd* count, const Opnd* a, const Opnd* b) {
  JIT_ASSERT(op == OpShldl || op == OpShrdl);
  // A constant count or cl: the two forms the processor has.
  JIT_ASSERT(count->kind == OpndConst || (count->kind == OpndReg && count->base == RegEcx));
  j86Emit(cx, OpDsc, count, nullptr, nullptr);
  X86Instr* ins = buildInstr(cx, op, a, b, nullptr);
  copyOperand(&ins->count, count);
  return append(cx, ins);
}

X86Instr* j86EmitAfter(CompileContext* cx, X86Instr* after, uint8_t op, const Opnd* a, const Opnd* b,
                       const char* comment) {
  X86Assembler* as = cx->assembler;
  X86Instr* ins = buildInstr(cx, op, a, b, comment);
  ins->next = after->next;
  after->next = ins;
  if (after == as->instrTail) as->instrTail = ins;
  return ins;
}
