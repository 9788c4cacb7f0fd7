// The optimising tier's front end: finds the blocks of a method's bytecode and translates each
// into instructions over virtual registers, with the operand stack modelled at compile time (its
// entries are vregs and constants; integer arithmetic on two constants is folded). Anything the
// tier does not compile declines the method, which tier 1 then compiles.
#include <cstring>

#include "JITPass1.h"
#include "JITopcodes.h"
#include "JITresolve.h"
#include "T2ir.h"

namespace {

enum VregOrigin { OriginTemp, OriginLocal, OriginStack };

struct Builder {
  T2Function* f;
  CompileContext* cx;
  MethodBlock* mb;
  const uint8_t* code;
  T2Opnd* stack;      // one entry a word; a double's second word has is == T2None
  int32_t depth;
  uint8_t* origin;    // per vreg: VregOrigin
  int32_t originCapacity;
  T2Block* cur;
  int32_t curBlock;
  uint32_t pc;
};

T2Opnd vregOpnd(int32_t v, uint8_t kind) { return T2Opnd{T2Vreg, kind, v, 0}; }
T2Opnd intImm(int32_t value) { return T2Opnd{T2Imm, T2Int, value, 0}; }

// A long takes two vregs in a row, its low word's first.
int32_t newVreg(Builder* b, uint8_t kind, uint8_t origin) {
  int32_t v = JITTier2NewVreg(b->f, kind);
  if (kind == T2Long) JITTier2NewVreg(b->f, T2Int);
  if (v + 1 >= b->originCapacity) {
    int32_t capacity = 2 * v + 16;
    uint8_t* grown = (uint8_t*)JITWorkspaceCalloc(b->cx, capacity, 1);
    memcpy(grown, b->origin, b->originCapacity);
    b->origin = grown;
    b->originCapacity = capacity;
  }
  b->origin[v] = b->origin[v + 1] = origin;
  return v;
}

int32_t localVreg(Builder* b, uint32_t local, uint8_t kind) {
  if (local >= b->mb->localWords) JITTier2Decline(b->f, "local number out of range");
  int32_t* slot = &b->f->localVreg[local * T2KindCount + kind];
  if (*slot < 0) *slot = newVreg(b, kind, OriginLocal);
  return *slot;
}

int32_t stackVreg(Builder* b, int32_t word, uint8_t kind) {
  int32_t* slot = &b->f->stackVreg[word * T2KindCount + kind];
  if (*slot < 0) *slot = newVreg(b, kind, OriginStack);
  return *slot;
}

// ---- the modelled operand stack

void push(Builder* b, T2Opnd o) {
  bool wide = JITTier2IsWide(o.kind);
  if (b->depth + (wide ? 2 : 1) > b->mb->maxStack) JITTier2Decline(b->f, "stack overflow");
  b->stack[b->depth++] = o;
  if (wide) b->stack[b->depth++] = T2Opnd{T2None, o.kind, 0, 0};
}

T2Opnd pop(Builder* b, uint8_t kind) {
  b->depth -= JITTier2IsWide(kind) ? 2 : 1;
  if (b->depth < 0) JITTier2Decline(b->f, "stack underflow");
  T2Opnd o = b->stack[b->depth];
  if (o.is == T2None || o.kind != kind) JITTier2Decline(b->f, "operand of an unexpected kind");
  return o;
}

bool onStack(Builder* b, int32_t v) {
  for (int32_t i = 0; i < b->depth; i++)
    if (b->stack[i].is == T2Vreg && b->stack[i].v == v) return true;
  return false;
}

T2Instr* emit(Builder* b, uint8_t op, uint8_t kind) {
  T2Instr* in = JITTier2Append(b->f, b->cur, op, kind);
  in->bci = b->pc;
  return in;
}

int32_t emitMove(Builder* b, int32_t dst, T2Opnd value) {
  T2Instr* in = emit(b, T2Move, value.kind);
  in->dst = dst;
  in->a = value;
  return dst;
}

// Pushes the result of a new instruction that defines a fresh temporary.
T2Instr* emitValue(Builder* b, uint8_t op, uint8_t kind, uint8_t resultKind) {
  T2Instr* in = emit(b, op, kind);
  in->dst = newVreg(b, resultKind, OriginTemp);
  push(b, vregOpnd(in->dst, resultKind));
  return in;
}

// Before a local is written, stack entries that still read its old value take a copy of it.
void protectLocal(Builder* b, int32_t v, uint8_t kind) {
  for (int32_t i = 0; i < b->depth; i++) {
    T2Opnd* o = &b->stack[i];
    if (o->is == T2Vreg && o->v == v) *o = vregOpnd(emitMove(b, newVreg(b, kind, OriginTemp), *o), kind);
  }
}

void storeLocal(Builder* b, uint32_t local, uint8_t kind) {
  T2Opnd value = pop(b, kind);
  int32_t v = localVreg(b, local, kind);
  protectLocal(b, v, kind);
  // The temporary computed just before goes straight into the local.
  T2Instr* last = b->cur->last;
  if (value.is == T2Vreg && b->origin[value.v] == OriginTemp && last && last->dst == value.v &&
      !onStack(b, value.v)) {
    last->dst = v;
    return;
  }
  emitMove(b, v, value);
}

// dup, dup_x1, dup_x2, dup2, dup2_x1, dup2_x2: the top n words go again below the m words under them.
void dupInsert(Builder* b, int32_t n, int32_t m) {
  if (b->depth < n + m || b->depth + n > b->mb->maxStack) JITTier2Decline(b->f, "bad stack duplication");
  T2Opnd* s = b->stack + b->depth - n - m;
  T2Opnd top[2] = {s[m], n == 2 ? s[m + 1] : T2Opnd{}};
  memmove(s + n, s, sizeof(T2Opnd) * (n + m));
  memcpy(s, top, sizeof(T2Opnd) * n);
  b->depth += n;
}

// ---- blocks

uint8_t* entryKinds(Builder* b, int32_t block) { return b->f->stackKinds + block * (b->mb->maxStack + 1); }

bool endsBlock(int op) {
  return (op >= BcIfeq && op <= BcReturn) || op == BcIfnull || op == BcIfnonnull || op == BcGotoW ||
         op == BcAthrow;
}

void markStart(Builder* b, uint8_t* starts, int32_t pc) {
  if (pc < 0 || (uint32_t)pc >= b->mb->codeLength) JITTier2Decline(b->f, "branch out of the code");
  starts[pc] = 1;
}

int32_t branchTarget(const uint8_t* code, uint32_t pc) {
  int op = code[pc];
  return (int32_t)pc + (op == BcGotoW ? JITReadS32(code + pc + 1) : JITReadS16(code + pc + 1));
}

bool isBranch(int op) {
  return (op >= BcIfeq && op <= BcGoto) || op == BcIfnull || op == BcIfnonnull || op == BcGotoW;
}

// Marks every target of the switch at pc.
void markSwitchTargets(Builder* b, uint8_t* starts, uint32_t pc) {
  uint32_t at = JITSwitchOperands(pc);
  const uint8_t* code = b->code;
  markStart(b, starts, (int32_t)pc + JITReadS32(code + at));
  bool table = code[pc] == BcTableswitch;
  int64_t count = table ? (int64_t)JITReadS32(code + at + 8) - JITReadS32(code + at + 4) + 1 : JITReadS32(code + at + 4);
  for (int64_t i = 0; i < count && i <= 4096; i++)
    markStart(b, starts, (int32_t)pc + JITReadS32(table ? code + at + 12 + 4 * i : code + at + 12 + 8 * i));
}

// Block starts: the first instruction, branch targets and whatever follows a branch or return.
void findBlocks(Builder* b) {
  T2Function* f = b->f;
  uint32_t length = b->mb->codeLength;
  uint8_t* starts = (uint8_t*)JITWorkspaceCalloc(b->cx, length, 1);
  starts[0] = 1;
  for (uint32_t i = 0; i < b->mb->exceptionCount; i++) markStart(b, starts, (int32_t)b->mb->exceptionTable[i].handler);
  for (uint32_t pc = 0; pc < length;) {
    int span = JITInstructionSpan(b->code, pc);
    if (span <= 0) JITTier2Decline(f, "unknown opcode");
    int op = b->code[pc];
    if (b->cx->pcInfo[pc].flags & PcVisited) {
      if (isBranch(op)) markStart(b, starts, branchTarget(b->code, pc));
      if (op == BcTableswitch || op == BcLookupswitch) markSwitchTargets(b, starts, pc);
      if (endsBlock(op) && pc + span < length) starts[pc + span] = 1;
    }
    pc += span;
  }
  f->blockAt = (int32_t*)JITWorkspaceAlloc(b->cx, sizeof(int32_t) * length);
  int32_t count = 1;
  for (uint32_t pc = 0; pc < length; pc++) {
    bool start = starts[pc] && (b->cx->pcInfo[pc].flags & PcVisited);
    f->blockAt[pc] = start ? count++ : -1;
  }
  f->blockCount = count;
  f->blocks = (T2Block*)JITWorkspaceCalloc(b->cx, count, sizeof(T2Block));
  f->stackKinds = (uint8_t*)JITWorkspaceCalloc(b->cx, count * (b->mb->maxStack + 1), 1);
  f->blocks[0].startPc = -1;
  for (uint32_t pc = 0; pc < length; pc++)
    if (f->blockAt[pc] >= 0) f->blocks[f->blockAt[pc]].startPc = (int32_t)pc;
  // A handler starts with the exception, a reference, as its one stack entry.
  for (uint32_t i = 0; i < b->mb->exceptionCount; i++) {
    int32_t k = f->blockAt[b->mb->exceptionTable[i].handler];
    if (k <= 0) JITTier2Decline(f, "a handler outside the code pass 1 walked");
    f->blocks[k].isHandler = 1;
    f->blocks[k].entryStack = 1;
    entryKinds(b, k)[0] = T2Int + 1;
  }
}

int32_t blockOf(Builder* b, int32_t pc) {
  int32_t k = pc >= 0 && (uint32_t)pc < b->mb->codeLength ? b->f->blockAt[pc] : -1;
  if (k < 0) JITTier2Decline(b->f, "branch to no block");
  return k;
}

// The stack entries a block starts with live in the vregs of their stack positions. Entries that
// are such vregs of another position are copied first, so that the moves cannot overwrite them.
void flushStackTo(Builder* b, int32_t target) {
  T2Block* t = &b->f->blocks[target];
  if (t->isHandler) JITTier2Decline(b->f, "a handler reached without an exception");
  uint8_t* kinds = entryKinds(b, target);
  for (int32_t i = 0; i < b->depth; i++) {
    uint8_t k = b->stack[i].kind + 1;
    if (t->entryStack && kinds[i] != k) JITTier2Decline(b->f, "stack kinds differ at a join");
    kinds[i] = k;
  }
  t->entryStack = 1;
  for (int32_t i = 0; i < b->depth; i++) {
    T2Opnd* o = &b->stack[i];
    if (o->is == T2Vreg && b->origin[o->v] == OriginStack && o->v != stackVreg(b, i, o->kind))
      *o = vregOpnd(emitMove(b, newVreg(b, o->kind, OriginTemp), *o), o->kind);
  }
  for (int32_t i = 0; i < b->depth; i++) {
    T2Opnd o = b->stack[i];
    if (o.is == T2None) continue;
    int32_t v = stackVreg(b, i, o.kind);
    if (o.is != T2Vreg || o.v != v) emitMove(b, v, o);
  }
}

void flushStack(Builder* b, int32_t a, int32_t c) {
  if (b->depth == 0) return;
  flushStackTo(b, a);
  if (c >= 0) flushStackTo(b, c);
}

void startBlock(Builder* b, int32_t k) {
  b->curBlock = k;
  b->cur = &b->f->blocks[k];
  b->depth = b->cx->pcInfo[b->cur->startPc].depth;
  if (b->depth == 0) return;
  if (!b->cur->entryStack) JITTier2Decline(b->f, "a block entered with a stack only from below");
  uint8_t* kinds = entryKinds(b, k);
  for (int32_t i = 0; i < b->depth; i++) {
    uint8_t kind = kinds[i] - 1;
    bool upper = i > 0 && JITTier2IsWide(kinds[i - 1] - 1) && b->stack[i - 1].is == T2Vreg;
    b->stack[i] = upper ? T2Opnd{T2None, kind, 0, 0} : vregOpnd(stackVreg(b, i, kind), kind);
  }
}

// The blocks the current block may go to.
void setSuccessors(Builder* b, const int32_t* blocks, int32_t count) {
  b->cur->succ = (int32_t*)JITWorkspaceAlloc(b->cx, sizeof(int32_t) * (count + 1));
  memcpy(b->cur->succ, blocks, sizeof(int32_t) * count);
  b->cur->succCount = count;
}

// ---- arguments

// The kind of the signature element at *p, which moves past it; 'V' answers T2KindCount.
uint8_t signatureKind(T2Function* f, const char** p) {
  char c = **p;
  (*p)++;
  switch (c) {
    case 'F': return T2Float;
    case 'D': return T2Double;
    case 'J': return T2Long;
    case 'V': return T2KindCount;
    case '[':
      while (**p == '[') (*p)++;
      if (**p != 'L') {
        (*p)++;
        return T2Int;
      }
      (*p)++;
      [[fallthrough]];
    case 'L':
      while (**p && **p != ';') (*p)++;
      if (**p) (*p)++;
      return T2Int;
    case 'B': case 'C': case 'I': case 'S': case 'Z': return T2Int;
    default: JITTier2Decline(f, "bad signature");
  }
}

void buildEntry(Builder* b) {
  b->cur = &b->f->blocks[0];
  const int32_t first = 1;
  setSuccessors(b, &first, 1);
  bool isStatic = b->mb->access & AccStatic;
  uint32_t local = 0;
  int32_t firstWord = 8 + (isStatic ? 4 : 0);
  if (!isStatic) {
    T2Instr* in = emit(b, T2Arg, T2Int);
    in->dst = localVreg(b, local++, T2Int);
    in->aux = firstWord;
  }
  const char* p = b->mb->signature + 1;
  while (*p && *p != ')') {
    uint8_t kind = signatureKind(b->f, &p);
    if (kind == T2KindCount) JITTier2Decline(b->f, "bad signature");
    T2Instr* in = emit(b, T2Arg, kind);
    in->dst = localVreg(b, local, kind);
    in->aux = firstWord + 4 * (int32_t)local;
    local += JITTier2IsWide(kind) ? 2 : 1;
  }
}

// ---- constants, arithmetic, conversions, compares and branches

bool foldInt(int op, int32_t x, int32_t y, int32_t* out) {
  uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
  switch (op) {
    case BcIadd: *out = (int32_t)(ux + uy); return true;
    case BcIsub: *out = (int32_t)(ux - uy); return true;
    case BcImul: *out = (int32_t)(ux * uy); return true;
    case BcIand: *out = x & y; return true;
    case BcIor: *out = x | y; return true;
    case BcIxor: *out = x ^ y; return true;
    case BcIshl: *out = (int32_t)(ux << (y & 31)); return true;
    case BcIshr: *out = x >> (y & 31); return true;
    case BcIushr: *out = (int32_t)(ux >> (y & 31)); return true;
    default: return false;  // divisions keep their checks
  }
}

const uint8_t binaryOps[] = {T2Add, T2Sub, T2Mul, T2Div, T2Rem};
const uint8_t logicOps[] = {T2Shl, T2Shr, T2Ushr, T2And, T2Or, T2Xor};

// iadd ... drem (opcodes 96-115, four kinds each), ishl ... lxor (120-131, two kinds each).
void binary(Builder* b, int op) {
  uint8_t t2op, kind;
  if (op <= BcDrem) {
    static const uint8_t kinds[4] = {T2Int, T2Long, T2Float, T2Double};
    kind = kinds[(op - BcIadd) % 4];
    t2op = binaryOps[(op - BcIadd) / 4];
  } else {
    kind = (op - BcIshl) % 2 == 0 ? T2Int : T2Long;
    t2op = logicOps[(op - BcIshl) / 2];
  }
  bool shift = t2op == T2Shl || t2op == T2Shr || t2op == T2Ushr;
  T2Opnd y = pop(b, shift ? (uint8_t)T2Int : kind), x = pop(b, kind);
  int32_t folded;
  if (kind == T2Int && x.is == T2Imm && y.is == T2Imm && foldInt(op, x.v, y.v, &folded)) {
    push(b, intImm(folded));
    return;
  }
  T2Instr* in = emitValue(b, t2op, kind, kind);
  in->a = x;
  in->b = y;
}

void negate(Builder* b, uint8_t kind) {
  T2Opnd x = pop(b, kind);
  if (x.is == T2Imm && kind == T2Int) {
    push(b, intImm((int32_t)(0u - (uint32_t)x.v)));
    return;
  }
  emitValue(b, T2Neg, kind, kind)->a = x;
}

void convert(Builder* b, int op) {
  uint8_t from, to;
  switch (op) {
    case BcI2f: from = T2Int, to = T2Float; break;
    case BcI2d: from = T2Int, to = T2Double; break;
    case BcF2i: from = T2Float, to = T2Int; break;
    case BcF2d: from = T2Float, to = T2Double; break;
    case BcD2i: from = T2Double, to = T2Int; break;
    case BcD2f: from = T2Double, to = T2Float; break;
    case BcI2l: from = T2Int, to = T2Long; break;
    case BcL2i: from = T2Long, to = T2Int; break;
    case BcL2f: from = T2Long, to = T2Float; break;
    case BcL2d: from = T2Long, to = T2Double; break;
    case BcF2l: from = T2Float, to = T2Long; break;
    case BcD2l: from = T2Double, to = T2Long; break;
    default: from = to = T2Int;  // i2b, i2c, i2s
  }
  T2Opnd x = pop(b, from);
  T2Instr* in = emitValue(b, T2Convert, from, to);
  in->a = x;
  in->aux = op;
}

void branchTo(Builder* b, uint8_t kind, uint8_t cond, T2Opnd x, T2Opnd y, int32_t target, uint8_t nanTrue) {
  int32_t next = b->curBlock + 1 < b->f->blockCount ? b->curBlock + 1 : -1;
  if (next < 0) JITTier2Decline(b->f, "a branch at the end of the code");
  flushStack(b, target, next);
  T2Instr* in = emit(b, T2Branch, kind);
  in->cond = cond;
  in->nanTrue = nanTrue;
  in->a = x;
  in->b = y;
  in->aux = target;
  const int32_t successors[2] = {target, next};
  setSuccessors(b, successors, 2);
}

// lcmp/fcmpl/fcmpg/dcmpl/dcmpg; when an if<cond> follows in the same block the two become one
// branch.
uint32_t compare(Builder* b, int op) {
  uint8_t kind = op == BcLcmp ? T2Long : op <= BcFcmpg ? T2Float : T2Double;
  bool nanIsLess = op == BcFcmpl || op == BcDcmpl;
  T2Opnd y = pop(b, kind), x = pop(b, kind);
  uint32_t next = b->pc + 1;
  int nextOp = next < b->mb->codeLength ? b->code[next] : -1;
  if (nextOp >= BcIfeq && nextOp <= BcIfle && b->f->blockAt[next] < 0) {
    uint8_t cond = (uint8_t)(nextOp - BcIfeq);
    // Unordered operands compare as -1 (the "l" forms) or 1 (the "g" forms).
    bool nanTrue = cond == T2Ne || (nanIsLess ? (cond == T2Lt || cond == T2Le) : (cond == T2Gt || cond == T2Ge));
    b->pc = next;
    branchTo(b, kind, cond, x, y, blockOf(b, branchTarget(b->code, next)), nanTrue);
    return next + 3;
  }
  T2Instr* in = emitValue(b, T2Compare, kind, T2Int);
  in->a = x;
  in->b = y;
  in->aux = op;
  return next;
}

// ---- constants from the pool, fields and calls

void loadConstant(Builder* b, int index, bool twoWords) {
  uint32_t* cp = JITClassOf(b->cx->classHandle)->constantPool;
  if (index <= 0 || index >= JITClassOf(b->cx->classHandle)->constantPoolCount)
    JITTier2Decline(b->f, "constant index out of range");
  int tag = JITConstantTag(cp, index);
  switch (tag) {
    case ConstInteger: push(b, intImm((int32_t)cp[index])); return;
    case ConstFloat: push(b, T2Opnd{T2Imm, T2Float, (int32_t)cp[index], 0}); return;
    case ConstDouble: push(b, T2Opnd{T2Imm, T2Double, (int32_t)cp[index], (int32_t)cp[index + 1]}); return;
    case ConstLong: push(b, T2Opnd{T2Imm, T2Long, (int32_t)cp[index], (int32_t)cp[index + 1]}); return;
    case ConstString: case ConstClass:
      if (!twoWords && resolveCarefully(b->cx, index)) {
        push(b, intImm((int32_t)cp[index]));
        return;
      }
      [[fallthrough]];
    default: JITTier2Decline(b->f, "constant not resolved or of another kind");
  }
}

// The member an instruction names, resolved now and passing the linkage checks of its use (a
// static or instance member as expected, a final field stored only where it may be); anything
// else is left to tier 1, whose code raises the errors when it runs.
void* resolvedMember(Builder* b, int index, int wantedTag, int use) {
  uint32_t* cp = JITClassOf(b->cx->classHandle)->constantPool;
  void* entry = nullptr;
  if (index <= 0 || index >= JITClassOf(b->cx->classHandle)->constantPoolCount ||
      JITConstantTag(cp, index) != wantedTag || !JITResolvedEntry(&entry, b->cx, index))
    JITTier2Decline(b->f, "reference not resolved");
  if (!hostCheckMemberUse(b->cx->env, b->mb, entry, use, 0)) JITTier2Decline(b->f, "member fails its linkage checks");
  return entry;
}

uint8_t fieldKind(Builder* b, FieldBlock* fb) {
  const char* p = fb->signature;
  uint8_t kind = signatureKind(b->f, &p);
  if (kind == T2KindCount) JITTier2Decline(b->f, "bad field signature");
  return kind;
}

void fieldAccess(Builder* b, int op) {
  bool isStatic = op == BcGetstatic || op == BcPutstatic || (op >= BcGetstaticQuick && op <= BcPutstatic2Quick);
  bool isGet = op == BcGetstatic || op == BcGetfield || op == BcGetstaticQuick || op == BcGetstatic2Quick ||
               op == BcGetfieldQuickW;
  int use = isStatic ? (isGet ? UseGetStatic : UsePutStatic) : (isGet ? UseGetField : UsePutField);
  FieldBlock* fb = (FieldBlock*)resolvedMember(b, (int)JITReadU16(b->code + b->pc + 1), ConstFieldref, use);
  if (((fb->access & AccStatic) != 0) != isStatic) JITTier2Decline(b->f, "field changed from or to static");
  uint8_t kind = fieldKind(b, fb);
  // A long or double static's word points to its own 8-byte storage.
  int32_t address = JITTier2IsWide(kind) ? (int32_t)fb->offsetOrValue : (int32_t)(uintptr_t)&fb->offsetOrValue;
  uint8_t isVolatile = (fb->access & AccVolatile) ? 1 : 0;
  if (isStatic && isGet) {
    T2Instr* in = emitValue(b, T2GetStatic, kind, kind);
    in->aux = address;
    in->cond = isVolatile;
  } else if (isStatic) {
    T2Instr* in = emit(b, T2PutStatic, kind);
    in->a = pop(b, kind);
    in->aux = address;
    in->cond = isVolatile;
  } else if (isGet) {
    T2Opnd object = pop(b, T2Int);
    T2Instr* in = emitValue(b, T2GetField, kind, kind);
    in->a = object;
    in->aux = (int32_t)fb->offsetOrValue;
    in->cond = isVolatile;
  } else {
    T2Instr* in = emit(b, T2PutField, kind);
    in->b = pop(b, kind);
    in->a = pop(b, T2Int);
    in->aux = (int32_t)fb->offsetOrValue;
    in->cond = isVolatile;
  }
}

// A class entry of the pool, resolved now.
Handle resolvedClass(Builder* b, int index) {
  uint32_t* cp = JITClassOf(b->cx->classHandle)->constantPool;
  void* entry = nullptr;
  if (index <= 0 || index >= JITClassOf(b->cx->classHandle)->constantPoolCount ||
      JITConstantTag(cp, index) != ConstClass || !JITResolvedEntry(&entry, b->cx, index))
    JITTier2Decline(b->f, "class not resolved");
  return (Handle)entry;
}

void allocate(Builder* b, int op) {
  const uint8_t* at = b->code + b->pc;
  if (op == BcNew || op == BcNewQuick) {
    Handle cls = resolvedClass(b, (int)JITReadU16(at + 1));
    const ClassBlock* cb = JITClassOf(cls);
    if (!(cb->status & ClassStatusInitialized) || (cb->access & (ClassAbstract | ClassInterface)))
      JITTier2Decline(b->f, "class not initialised or not instantiable");
    emitValue(b, T2New, T2Int, T2Int)->aux = (int32_t)(uintptr_t)cls;
    return;
  }
  T2Opnd length = pop(b, T2Int);
  T2Instr* in = emitValue(b, T2NewArray, T2Int, T2Int);
  in->a = length;
  if (op == BcNewarray) {
    if (at[1] < ArrayOfBoolean || at[1] > ArrayOfLong) JITTier2Decline(b->f, "bad array type");
    in->aux = at[1];
  } else {
    in->cond = 1;
    in->aux = (int32_t)(uintptr_t)resolvedClass(b, (int)JITReadU16(at + 1));
  }
}

// checkcast leaves its operand on the stack; instanceof replaces it.
void typeTest(Builder* b, int op) {
  Handle cls = resolvedClass(b, (int)JITReadU16(b->code + b->pc + 1));
  if (op == BcCheckcast || op == BcCheckcastQuick) {
    T2Instr* in = emit(b, T2CheckCast, T2Int);
    in->a = b->stack[b->depth - 1];
    in->aux = (int32_t)(uintptr_t)cls;
    return;
  }
  T2Opnd object = pop(b, T2Int);
  T2Instr* in = emitValue(b, T2InstanceOf, T2Int, T2Int);
  in->a = object;
  in->aux = (int32_t)(uintptr_t)cls;
}

void emitCall(Builder* b, MethodBlock* m, uint8_t how);

bool finalTarget(const MethodBlock* m) {
  return (m->access & (AccFinal | AccPrivate)) || (JITClassOf(m->classHandle)->access & ClassFinal);
}

// The class name a method reference of the pool names, resolved or not.
const char* referencedClassName(Builder* b, int index) {
  uint32_t* cp = JITClassOf(b->cx->classHandle)->constantPool;
  uint16_t count = JITClassOf(b->cx->classHandle)->constantPoolCount;
  if (JITConstantResolved(cp, index)) return JITClassOf(((MethodBlock*)(uintptr_t)cp[index])->classHandle)->name;
  uint32_t c = cp[index] >> 16;
  if (c == 0 || c >= count || JITConstantTag(cp, (int)c) != ConstClass) return "";
  if (JITConstantResolved(cp, (int)c)) return JITClassOf((Handle)(uintptr_t)cp[c])->name;
  uint32_t utf8 = cp[c];
  bool named = utf8 > 0 && utf8 < count && JITConstantTag(cp, (int)utf8) == ConstUtf8;
  return named ? (const char*)(uintptr_t)cp[utf8] : "";
}

// Math.sqrt and Math.abs of a float or double become one instruction, resolved or not.
bool intrinsic(Builder* b, int index) {
  static const struct {
    const char* name;
    const char* signature;
    uint8_t op;
    uint8_t kind;
  } table[] = {{"sqrt", "(D)D", T2Sqrt, T2Double}, {"abs", "(D)D", T2Abs, T2Double}, {"abs", "(F)F", T2Abs, T2Float}};
  uint32_t* cp = JITClassOf(b->cx->classHandle)->constantPool;
  if (index <= 0 || index >= JITClassOf(b->cx->classHandle)->constantPoolCount ||
      JITConstantTag(cp, index) != ConstMethodref || strcmp(referencedClassName(b, index), "java/lang/Math") != 0)
    return false;
  const char* name = JITRefName(b->cx, index);
  const char* signature = JITRefSignature(b->cx, index);
  for (const auto& t : table) {
    if (strcmp(name, t.name) != 0 || strcmp(signature, t.signature) != 0) continue;
    T2Opnd x = pop(b, t.kind);
    emitValue(b, t.op, t.kind, t.kind)->a = x;
    return true;
  }
  return false;
}

void invoke(Builder* b, int op) {
  if ((op == BcInvokestatic || op == BcInvokestaticQuick) && intrinsic(b, (int)JITReadU16(b->code + b->pc + 1))) return;
  bool isStatic = op == BcInvokestatic || op == BcInvokestaticQuick;
  bool isVirtual = op == BcInvokevirtual || op == BcInvokevirtualQuickW;
  bool isInterface = op == BcInvokeinterface;
  int use = isStatic ? UseInvokeStatic : isVirtual ? UseInvokeVirtual : isInterface ? UseInvokeInterface : UseInvokeSpecial;
  MethodBlock* m = (MethodBlock*)resolvedMember(b, (int)JITReadU16(b->code + b->pc + 1),
                                                isInterface ? ConstInterfaceMethodref : ConstMethodref, use);
  if (((m->access & AccStatic) != 0) != isStatic) JITTier2Decline(b->f, "method changed from or to static");
  // invokespecial by the superclass rule calls what the superclass's method table holds there
  if (!isStatic && !isVirtual && !isInterface && JITUsesSuperRule(b->cx->classHandle, m))
    m = JITClassOf(JITClassOf(b->cx->classHandle)->superclass)->methodTable->slot[m->tableIndex];
  // A private method is called directly, also through invokeinterface; an interface method that
  // resolved to a method of a class (the root class's) is dispatched by its method-table slot.
  bool viaTable = (isVirtual && !finalTarget(m)) ||
                  (isInterface && !(JITClassOf(m->classHandle)->access & ClassInterface) && !(m->access & AccPrivate));
  uint8_t how = isStatic ? 1 : isInterface && !viaTable && !(m->access & AccPrivate) ? 3 : 0;
  if (viaTable) {
    if (m->classHandle == *hostRootClass) JITTier2Decline(b->f, "virtual call of a root-class method");
    how = 2;
  }
  emitCall(b, m, how);
}

// A linked invokedynamic call site is a static call of the method the host made for it.
void invokeDynamic(Builder* b) {
  uint32_t* cp = JITClassOf(b->cx->classHandle)->constantPool;
  int index = (int)JITReadU16(b->code + b->pc + 1);
  void* entry = nullptr;
  if (index <= 0 || index >= JITClassOf(b->cx->classHandle)->constantPoolCount ||
      JITConstantTag(cp, index) != ConstInvokeDynamic || !JITResolvedEntry(&entry, b->cx, index))
    JITTier2Decline(b->f, "call site not linked");
  if (!(((MethodBlock*)entry)->access & AccStatic)) JITTier2Decline(b->f, "call site of an instance method");
  emitCall(b, (MethodBlock*)entry, 1);
}

// The call of m: its arguments from the stack, its result onto it.
void emitCall(Builder* b, MethodBlock* m, uint8_t how) {
  bool isStatic = how == 1;
  const char* p = m->signature + 1;
  uint8_t kinds[256];
  int32_t count = isStatic ? 0 : 1;
  kinds[0] = T2Int;
  while (*p && *p != ')') {
    if (count == 255) JITTier2Decline(b->f, "too many arguments");
    kinds[count] = signatureKind(b->f, &p);
    if (kinds[count++] == T2KindCount) JITTier2Decline(b->f, "bad signature");
  }
  if (*p == ')') p++;
  uint8_t result = signatureKind(b->f, &p);
  T2Opnd* args = (T2Opnd*)JITWorkspaceAlloc(b->cx, sizeof(T2Opnd) * (count + 1));
  for (int32_t i = count - 1; i >= 0; i--) args[i] = pop(b, kinds[i]);
  T2Instr* in = result == T2KindCount ? emit(b, T2Call, T2Int) : emitValue(b, T2Call, result, result);
  in->args = args;
  in->argCount = count;
  in->callee = m;
  in->aux = how;
}

void arrayAccess(Builder* b, int op) {
  // element type code and value kind by opcode, from iaload (and iastore) on
  static const uint8_t types[8] = {ArrayOfInt, ArrayOfLong, ArrayOfFloat, ArrayOfDouble,
                                   ArrayOfRefs, ArrayOfByte, ArrayOfChar, ArrayOfShort};
  bool store = op >= BcIastore;
  int i = op - (store ? BcIastore : BcIaload);
  uint8_t type = types[i];
  uint8_t kind = type == ArrayOfFloat ? T2Float : type == ArrayOfDouble ? T2Double : type == ArrayOfLong ? T2Long : T2Int;
  if (store) {
    T2Instr* in = emit(b, T2ArrayStore, kind);
    in->c = pop(b, kind);
    in->b = pop(b, T2Int);
    in->a = pop(b, T2Int);
    in->aux = type;
    return;
  }
  T2Opnd index = pop(b, T2Int), array = pop(b, T2Int);
  T2Instr* in = emitValue(b, T2ArrayLoad, kind, kind);
  in->a = array;
  in->b = index;
  in->aux = type;
}

void finish(Builder* b, int32_t target) {
  if (target >= 0) {
    flushStack(b, target, -1);
    emit(b, T2Jump, T2Int)->aux = target;
  }
  setSuccessors(b, &target, target >= 0 ? 1 : 0);
}

// tableswitch and lookupswitch: a compare and branch for each key, then a jump to the default.
uint32_t switchOn(Builder* b, int op) {
  const uint8_t* code = b->code;
  uint32_t at = JITSwitchOperands(b->pc);
  int32_t defaultBlock = blockOf(b, (int32_t)b->pc + JITReadS32(code + at));
  int32_t low = 0, count;
  if (op == BcTableswitch) {
    low = JITReadS32(code + at + 4);
    count = JITReadS32(code + at + 8) - low + 1;
  } else {
    count = JITReadS32(code + at + 4);
  }
  if (count < 0 || count > 4096) JITTier2Decline(b->f, "switch too large");
  T2Opnd key = pop(b, T2Int);
  int32_t* targets = (int32_t*)JITWorkspaceAlloc(b->cx, sizeof(int32_t) * (count + 1));
  for (int32_t i = 0; i < count; i++) {
    const uint8_t* entry = op == BcTableswitch ? code + at + 12 + 4 * i : code + at + 8 + 8 * i;
    int32_t match = op == BcTableswitch ? low + i : JITReadS32(entry);
    targets[i] = blockOf(b, (int32_t)b->pc + JITReadS32(entry + (op == BcTableswitch ? 0 : 4)));
    if (b->depth) flushStackTo(b, targets[i]);
    T2Instr* in = emit(b, T2Branch, T2Int);
    in->cond = T2Eq;
    in->a = key;
    in->b = intImm(match);
    in->aux = targets[i];
  }
  targets[count] = defaultBlock;
  finish(b, defaultBlock);
  setSuccessors(b, targets, count + 1);
  return b->pc + (uint32_t)JITInstructionSpan(code, b->pc);
}

void returnValue(Builder* b, uint8_t kind) {
  T2Instr* in = emit(b, T2Return, kind);
  if (kind != T2KindCount) in->a = pop(b, kind);
  else in->kind = T2Int;
}

uint8_t localKindOf(int op) {
  int group = (op - BcIload) % 5;  // iload lload fload dload aload, and the stores alike
  static const uint8_t kinds[5] = {T2Int, T2Long, T2Float, T2Double, T2Int};
  return kinds[group];
}

// The loads and stores with a local operand (also after wide) and their short forms.
bool localAccess(Builder* b, int op, uint32_t local) {
  uint8_t kind;
  bool store;
  if (op >= BcIload && op <= BcAload) {
    kind = localKindOf(op), store = false;
  } else if (op >= BcIstore && op <= BcAstore) {
    kind = localKindOf(op - BcIstore + BcIload), store = true;
  } else {
    return false;
  }
  if (store) storeLocal(b, local, kind);
  else push(b, vregOpnd(localVreg(b, local, kind), kind));
  return true;
}

void increment(Builder* b, uint32_t local, int32_t delta) {
  int32_t v = localVreg(b, local, T2Int);
  protectLocal(b, v, T2Int);
  T2Instr* in = emit(b, T2Add, T2Int);
  in->dst = v;
  in->a = vregOpnd(v, T2Int);
  in->b = intImm(delta);
}

// One instruction; answers the offset of the next.
uint32_t translate(Builder* b) {
  const uint8_t* at = b->code + b->pc;
  int op = at[0];
  uint32_t next = b->pc + (uint32_t)JITInstructionSpan(b->code, b->pc);
  if (op >= BcIload0 && op <= BcAstore3 && shortFormLocal[op - ShortFormLocalBase] >= 0) {
    int base = op <= BcAload3 ? BcIload + (op - BcIload0) / 4 : BcIstore + (op - BcIstore0) / 4;
    localAccess(b, base, (uint32_t)shortFormLocal[op - ShortFormLocalBase]);
    return next;
  }
  if (localAccess(b, op, at[1])) return next;
  if (op >= BcIadd && op <= BcLxor && !(op >= BcIneg && op <= BcDneg)) {
    binary(b, op);
    return next;
  }
  if (op >= BcIaload && op <= BcSaload) {
    arrayAccess(b, op);
    return next;
  }
  if (op >= BcIastore && op <= BcSastore) {
    arrayAccess(b, op);
    return next;
  }
  if (op >= BcIfeq && op <= BcIfle) {
    T2Opnd x = pop(b, T2Int);
    branchTo(b, T2Int, (uint8_t)(op - BcIfeq), x, intImm(0), blockOf(b, branchTarget(b->code, b->pc)), 0);
    return next;
  }
  if (op >= BcIfIcmpeq && op <= BcIfAcmpne) {
    T2Opnd y = pop(b, T2Int), x = pop(b, T2Int);
    uint8_t cond = op <= BcIfIcmple ? (uint8_t)(op - BcIfIcmpeq) : (uint8_t)(op - BcIfAcmpeq);
    branchTo(b, T2Int, cond, x, y, blockOf(b, branchTarget(b->code, b->pc)), 0);
    return next;
  }
  switch (op) {
    case BcNop: return next;
    case BcAconstNull: push(b, intImm(0)); return next;
    case BcIconstM1: case BcIconst0: case BcIconst1: case BcIconst2: case BcIconst3: case BcIconst4:
    case BcIconst5: push(b, intImm(op - BcIconst0)); return next;
    case BcFconst0: case BcFconst1: case BcFconst2: {
      static const int32_t bits[3] = {0, 0x3f800000, 0x40000000};
      push(b, T2Opnd{T2Imm, T2Float, bits[op - BcFconst0], 0});
      return next;
    }
    case BcLconst0: case BcLconst1: push(b, T2Opnd{T2Imm, T2Long, op - BcLconst0, 0}); return next;
    case BcDconst0: case BcDconst1:
      push(b, T2Opnd{T2Imm, T2Double, 0, op == BcDconst1 ? 0x3ff00000 : 0});
      return next;
    case BcBipush: push(b, intImm((int8_t)at[1])); return next;
    case BcSipush: push(b, intImm(JITReadS16(at + 1))); return next;
    case BcLdc: case BcLdcQuick: loadConstant(b, at[1], false); return next;
    case BcLdcW: case BcLdcWQuick: loadConstant(b, (int)JITReadU16(at + 1), false); return next;
    case BcLdc2W: case BcLdc2WQuick: loadConstant(b, (int)JITReadU16(at + 1), true); return next;
    case BcPop: case BcPop2:
      b->depth -= op == BcPop ? 1 : 2;
      if (b->depth < 0) JITTier2Decline(b->f, "stack underflow");
      return next;
    case BcDup: dupInsert(b, 1, 0); return next;
    case BcDupX1: dupInsert(b, 1, 1); return next;
    case BcDupX2: dupInsert(b, 1, 2); return next;
    case BcDup2: dupInsert(b, 2, 0); return next;
    case BcDup2X1: dupInsert(b, 2, 1); return next;
    case BcDup2X2: dupInsert(b, 2, 2); return next;
    case BcSwap: {
      if (b->depth < 2) JITTier2Decline(b->f, "swap");
      T2Opnd t = b->stack[b->depth - 1];
      b->stack[b->depth - 1] = b->stack[b->depth - 2];
      b->stack[b->depth - 2] = t;
      return next;
    }
    case BcIneg: negate(b, T2Int); return next;
    case BcFneg: negate(b, T2Float); return next;
    case BcDneg: negate(b, T2Double); return next;
    case BcLneg: negate(b, T2Long); return next;
    case BcIinc: increment(b, at[1], (int8_t)at[2]); return next;
    case BcI2l: case BcI2f: case BcI2d: case BcL2i: case BcL2f: case BcL2d: case BcF2i: case BcF2l:
    case BcF2d: case BcD2i: case BcD2l: case BcD2f: case BcI2b: case BcI2c: case BcI2s: convert(b, op); return next;
    case BcLcmp: case BcFcmpl: case BcFcmpg: case BcDcmpl: case BcDcmpg: return compare(b, op);
    case BcIfnull: case BcIfnonnull: {
      T2Opnd x = pop(b, T2Int);
      branchTo(b, T2Int, op == BcIfnull ? T2Eq : T2Ne, x, intImm(0), blockOf(b, branchTarget(b->code, b->pc)), 0);
      return next;
    }
    case BcGoto: case BcGotoW: finish(b, blockOf(b, branchTarget(b->code, b->pc))); return next;
    case BcIreturn: case BcAreturn: returnValue(b, T2Int); finish(b, -1); return next;
    case BcFreturn: returnValue(b, T2Float); finish(b, -1); return next;
    case BcDreturn: returnValue(b, T2Double); finish(b, -1); return next;
    case BcLreturn: returnValue(b, T2Long); finish(b, -1); return next;
    case BcReturn: returnValue(b, T2KindCount); finish(b, -1); return next;
    case BcGetstatic: case BcPutstatic: case BcGetfield: case BcPutfield: case BcGetstaticQuick:
    case BcPutstaticQuick: case BcGetstatic2Quick: case BcPutstatic2Quick: case BcGetfieldQuickW:
    case BcPutfieldQuickW: fieldAccess(b, op); return next;
    case BcInvokevirtual: case BcInvokespecial: case BcInvokestatic: case BcInvokestaticQuick:
    case BcInvokenonvirtualQuick: case BcInvokevirtualQuickW: case BcInvokeinterface: invoke(b, op); return next;
    case BcNew: case BcNewQuick: case BcNewarray: case BcAnewarray: case BcAnewarrayQuick: allocate(b, op); return next;
    case BcCheckcast: case BcCheckcastQuick: case BcInstanceof: case BcInstanceofQuick: typeTest(b, op); return next;
    case BcTableswitch: case BcLookupswitch: return switchOn(b, op);
    case BcInvokedynamic: invokeDynamic(b); return next;
    case BcMonitorenter: case BcMonitorexit: {
      T2Instr* in = emit(b, T2Monitor, T2Int);
      in->a = pop(b, T2Int);
      in->aux = op == BcMonitorexit;
      return next;
    }
    case BcAthrow: {
      T2Instr* in = emit(b, T2Throw, T2Int);
      in->a = pop(b, T2Int);
      finish(b, -1);
      return next;
    }
    case BcArraylength: {
      T2Opnd array = pop(b, T2Int);
      emitValue(b, T2ArrayLength, T2Int, T2Int)->a = array;
      return next;
    }
    case BcWide: {
      int wop = at[1];
      uint32_t local = JITReadU16(at + 2);
      if (wop == BcIinc) increment(b, local, JITReadS16(at + 4));
      else if (!localAccess(b, wop, local)) JITTier2Decline(b->f, "wide form");
      return next;
    }
    default: JITTier2Decline(b->f, bytecodeNames[op]);
  }
}

void buildBlock(Builder* b, int32_t k) {
  startBlock(b, k);
  if (b->cur->isHandler) {
    b->pc = (uint32_t)b->cur->startPc;
    emit(b, T2Caught, T2Int)->dst = b->stack[0].v;
  }
  uint32_t end = k + 1 < b->f->blockCount ? (uint32_t)b->f->blocks[k + 1].startPc : b->mb->codeLength;
  b->pc = (uint32_t)b->cur->startPc;
  bool open = true;
  while (b->pc < end) {
    if (!(b->cx->pcInfo[b->pc].flags & PcVisited)) break;  // unreachable code after the block
    int op = b->code[b->pc];
    b->pc = translate(b);
    if (endsBlock(op) || (op >= BcLcmp && op <= BcDcmpg)) {
      uint8_t last = b->cur->last ? b->cur->last->op : (uint8_t)T2OpCount;
      open = !(last == T2Branch || last == T2Jump || last == T2Return || last == T2Throw);
      if (!open) break;
    }
  }
  if (open) {
    if (k + 1 >= b->f->blockCount || b->pc != end) JITTier2Decline(b->f, "falls off the code");
    flushStack(b, k + 1, -1);
    const int32_t next = k + 1;
    setSuccessors(b, &next, 1);
  }
}

// Loop depth of each block: the number of backward edges (conditional or not) whose range of
// blocks contains it.
void markLoops(T2Function* f) {
  for (int32_t k = 1; k < f->blockCount; k++)
    for (int32_t i = 0; i < f->blocks[k].succCount; i++) {
      int32_t head = f->blocks[k].succ[i];
      if (head < 1 || head > k) continue;
      for (int32_t j = head; j <= k; j++) f->blocks[j].loopDepth++;
    }
}

}  // namespace

void JITTier2Build(T2Function* f) {
  CompileContext* cx = f->cx;
  MethodBlock* mb = cx->method;
  if (mb->codeLength == 0) JITTier2Decline(f, "no code");
  JITPass1(cx);
  Builder b = {};
  b.f = f;
  b.cx = cx;
  b.mb = mb;
  b.code = mb->code;
  b.stack = (T2Opnd*)JITWorkspaceCalloc(cx, mb->maxStack + 2, sizeof(T2Opnd));
  f->localVreg = (int32_t*)JITWorkspaceAlloc(cx, sizeof(int32_t) * T2KindCount * (mb->localWords + 1));
  memset(f->localVreg, 0xff, sizeof(int32_t) * T2KindCount * (mb->localWords + 1));
  f->stackVreg = (int32_t*)JITWorkspaceAlloc(cx, sizeof(int32_t) * T2KindCount * (mb->maxStack + 1));
  memset(f->stackVreg, 0xff, sizeof(int32_t) * T2KindCount * (mb->maxStack + 1));
  findBlocks(&b);
  buildEntry(&b);
  for (int32_t k = 1; k < f->blockCount; k++) buildBlock(&b, k);
  markLoops(f);
}
