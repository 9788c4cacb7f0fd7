// Field access in pass 2: instance-field loads (getfield), static loads and stores (getstatic,
// putstatic) and instance-field stores (putfield). A field resolved at compile time is addressed
// directly; otherwise the operand that addresses it carries a patch block that supplies the offset
// or address at the first execution. One-word loads of resolved fields stay lazy memory operands
// on the cgs; a field resolved at run time is read at once. A volatile field is read at once, a
// volatile long or double in one 8-byte access, and a store to one is followed by a fence; a field
// resolved at run time may turn out volatile, so it is accessed the same way.
#include "JITopcodes.h"
#include "JITresolve.h"
#include "codegen.h"
#include "lower.h"

// What the lowering of one field instruction knows about its field.
struct FieldRef {
  uint32_t index;       // constant-pool index
  char type;            // first character of the signature
  int32_t where;        // offset or address; 0 when a patch block supplies it
  bool patched;         // a patch block is pending for the operand built next
  bool isVolatile;      // volatile, or resolved at run time and so possibly volatile
};

static bool isQuick(uint8_t op) {
  return op == BcGetfieldQuickW || op == BcPutfieldQuickW || op == BcGetstaticQuick ||
         op == BcPutstaticQuick;
}

// Resolves the field of the current instruction, or parks a patch block of kind for it. wantStatic
// says which kind of field the instruction expects; put says whether it stores.
static FieldRef resolveField(CodeGenState* st, bool wantStatic, bool put, uint8_t kind) {
  CompileContext* cx = st->context;
  uint8_t op = st->bytecode[st->curPc];
  FieldRef f = {};
  f.index = JITReadU16(st->bytecode + st->curPc + 1);
  void* entry;
  if (!JITResolvedEntry(&entry, cx, (int)f.index)) {
    JIT_ASSERT(!isQuick(op));  // the interpreter writes quick forms only once it has resolved them
    if (!wantStatic) j86ResolveFirst(st, kind, f.index);  // before the object's body is loaded
    j86NewPatchBlock(st, kind, f.index);
    f.type = JITRefSignature(cx, (int)f.index)[0];
    f.patched = true;
    f.isVolatile = true;
    return f;
  }
  FieldBlock* fb = (FieldBlock*)entry;
  f.type = fb->signature[0];
  f.isVolatile = (fb->access & AccVolatile) != 0;
  bool isStatic = (fb->access & AccStatic) != 0;
  // putfield of a static field is the interpreter's to refuse, without a word.
  if (isStatic && !wantStatic) JITCompileFailed(cx, put ? nullptr : "Method didn't used to be static\n");
  if (!isStatic && wantStatic) JITCompileFailed(cx, "Method used to be static\n");
  // A store to a final field that the method may not store is the interpreter's to refuse.
  int use = isStatic ? UsePutStatic : UsePutField;
  if (put && (fb->access & AccFinal) && !hostCheckMemberUse(cx->env, cx->method, fb, use, 0))
    JITCompileFailed(cx, nullptr);
  if (!isStatic) f.where = (int32_t)fb->offsetOrValue;
  else if (f.type == 'D' || f.type == 'J') f.where = (int32_t)fb->offsetOrValue;  // the storage
  else f.where = (int32_t)(uintptr_t)&fb->offsetOrValue;
  return f;
}

static bool isTwoWords(char type) { return type == 'D' || type == 'J'; }

// The second word of a two-word field operand, 4 bytes further. A field resolved at run time is
// moved in one 8-byte access instead: its operand never has a second word.
static Opnd secondWord(const Opnd* first) {
  JIT_ASSERT(!(first->kind & OpndPatched));
  Opnd o = *first;
  o.value += 4;
  return o;
}

void j86FieldOperand(CompileContext* cx, Opnd* entry, int32_t offset) {
  CodeGenState* st = cx->codeGen;
  j86Evaluate(st, entry);
  JIT_ASSERT(entry->kind == OpndReg);
  RegMask handle = entry->base;
  st->free |= handle;  // the body pointer may go into the handle's own register
  Opnd body = {};
  body.kind = OpndBased;
  body.base = handle;
  *entry = body;  // the handle's first word
  j86Evaluate(st, entry);
  Opnd field = {};
  field.kind = OpndBased;
  field.base = entry->base;
  field.value = offset;
  j86TakePendingPatch(st, &field);
  *entry = field;
}

void j86EvaluateHeapRefs(CodeGenState* st, int32_t n, uint8_t which) {
  JIT_ASSERT(n <= st->cgsDepth);
  for (int32_t j = 0; j < st->cgsDepth - n; j++) {
    Opnd* e = &st->cgs[j];
    uint8_t k = e->kind & OpndKindMask;
    if ((k == OpndBased && e->base != RegEbp) || (k == OpndAbsolute && (which & HeapStatics)) ||
        (k == OpndIndexed && (which & HeapElements)))
      j86Evaluate(st, e);
  }
}

// Stores the popped value words (low word first) to dst and the word above it. The high word is
// pinned while the low word is made storable.
static void storeTwoWords(CodeGenState* st, Opnd* low, Opnd* high, const Opnd* dst, const char* firstComment,
                          const char* secondComment) {
  RegMask t;
  {
    RegPin pin(st, j86Mentions(st, high));
    t = j86MakeStorable(st, low);
    j86Emit(st, OpMovl, low, dst, firstComment);
  }
  st->free |= t;
  j86MakeStorable(st, high);
  Opnd second = secondWord(dst);
  j86Emit(st, OpMovl, high, &second, secondComment);
}

// A long or a double moves through the x87 unit in one 8-byte access: fildq and fistpq copy any
// 64 bits exactly. The field is aligned for it (the host places volatile longs and doubles so).
static void moveEightBytes(CodeGenState* st, const Opnd* from, const Opnd* to) {
  j86FreeX87Registers(st, 1);
  j86Emit(st, OpFildq, from, nullptr, "volatile 8 bytes");
  j86Emit(st, OpFistpq, to, nullptr, "volatile 8 bytes");
}

// Pushes the long or double read from field (no longer on the cgs), in the homes of its entries.
static void loadEightBytes(CodeGenState* st, const Opnd* field) {
  Opnd home = homeSlot(st, st->cgsDepth);
  moveEightBytes(st, field, &home);
  st->free |= j86Mentions(st, field);
  cgsPush(st, home);
  cgsPush(st, ebpSlot(home.value + 4));
}

// Stores the two top entries, a long or a double held in words, to field: from the 8 bytes where
// they already lie in order, or else from their homes. They stay on the cgs.
static void storeEightBytes(CodeGenState* st, const Opnd* field) {
  Opnd* low = cgsTop(st, 1);
  if (!j86IsWordPair(low)) {
    Opnd home = homeSlot(st, st->cgsDepth - 2);
    j86StoreToSlot(st, low, home.value, 0, "volatile 8 bytes");
    j86StoreToSlot(st, low + 1, home.value + 4, 0, "volatile 8 bytes");
  }
  moveEightBytes(st, low, field);
}

void j86VolatileStoreFence(CodeGenState* st) { j86Emit(st, OpMfence, nullptr, nullptr, "volatile store"); }

static void fenceAfterStore(CodeGenState* st, const FieldRef& f) {
  if (f.isVolatile) j86VolatileStoreFence(st);
}

// Reads the top words of a field that a patch block resolves where its bytecode runs (resolution
// may initialise the field's class or raise a linkage error, before anything the following
// bytecodes do), or of a volatile field, whose read must not move past later accesses. The first
// word first, since its block is the one that resolves.
static void readAtOnce(CodeGenState* st, int32_t words) {
  for (int32_t k = words - 1; k >= 0; k--) j86Evaluate(st, cgsTop(st, k));
}

void j86GetField(CodeGenState* st, int32_t, int32_t) {
  CompileContext* cx = st->context;
  JIT_ASSERT(st->cgsDepth >= 1);
  FieldRef f = resolveField(st, false, false, PatchGetFieldOffset);
  Opnd* e = cgsTop(st);
  j86FieldOperand(cx, e, f.where);
  if (f.type == 'D') {
    Opnd field = cgsPop(st);
    j86LoadX87(st, OpFldl, &field, true, "dbl fld");
  } else if (f.type == 'J' && f.isVolatile) {
    Opnd field = cgsPop(st);
    loadEightBytes(st, &field);
  } else if (f.type == 'J') {
    Opnd high = j86RegOpnd(j86GetRegBesides(st, j86Mentions(st, e), RegAny, 0));
    Opnd second = secondWord(e);
    j86Emit(st, OpMovl, &second, &high, "2nd wd of long fld");
    Opnd low = j86RegOpnd(e->base);
    j86Emit(st, OpMovl, e, &low, "1st wd of long fld");
    *e = low;
    cgsPush(st, high);
  } else if (f.isVolatile) {
    readAtOnce(st, 1);
  }
}

// The absolute operand of the current static field.
static Opnd staticOperand(CodeGenState* st, const FieldRef& f) {
  return j86AbsoluteOpnd(st, f.where);
}

void j86GetStatic(CodeGenState* st, int32_t, int32_t) {
  FieldRef f = resolveField(st, true, false, PatchGetFieldAddress);
  Opnd first = staticOperand(st, f);
  // Resolving the field at run time may initialise its class, and the initialiser may change
  // any heap word the cgs has not read yet.
  if (f.patched) j86EvaluateHeapRefs(st, 0, HeapStatics | HeapElements);
  if (f.isVolatile && f.type == 'D') {
    j86LoadX87(st, OpFldl, &first, true, "volatile dbl fld");
    return;
  }
  if (f.isVolatile && f.type == 'J') {
    loadEightBytes(st, &first);
    return;
  }
  cgsPush(st, first);
  if (isTwoWords(f.type)) cgsPush(st, secondWord(&first));
  if (f.patched || f.isVolatile) readAtOnce(st, isTwoWords(f.type) ? 2 : 1);
}

// The store of a putstatic to its field.
static void storeStatic(CodeGenState* st, const FieldRef& f, const Opnd* field) {
  CompileContext* cx = st->context;
  Opnd d = *field;
  if (isTwoWords(f.type) && f.isVolatile && cgsTop(st)->kind != OpndStDouble) {
    storeEightBytes(st, &d);
    cgsDrop(st, 2);
    return;
  }
  switch (f.type) {
    case 'D':
    case 'J': {
      Opnd h = cgsPop(st), l = cgsPop(st);
      JIT_ASSERT((l.kind == OpndStDouble) == (h.kind == OpndStDouble));  // both halves or neither
      if (l.kind == OpndStDouble) {
        j86Emit(st, OpFstpl, &d, nullptr, "store stat dbl fld");
        x87Pop(st);
      } else if (f.type == 'D') {
        storeTwoWords(st, &l, &h, &d, "store 1st half of stat dbl fld",
                      "store 2nd half os stat dbl fld");
      } else {
        storeTwoWords(st, &l, &h, &d, "store 1st half of long fld",
                      "store 2nd half of long fld");
      }
      return;
    }
    case 'F': {
      Opnd e = cgsPop(st);
      if (e.kind == OpndStFloat) {
        j86Emit(st, OpFstps, &d, nullptr, "store stat flt fld");
        x87Pop(st);
      } else {
        j86MakeStorable(st, &e);
        j86Emit(st, OpMovl, &e, &d, "store stat flt fld");
      }
      return;
    }
    case 'B': case 'C': case 'I': case 'L': case 'S': case 'Z': case '[': {
      Opnd e = cgsPop(st);
      j86MakeStorable(st, &e);
      j86Emit(st, OpMovl, &e, &d, "store static word field");
      return;
    }
    default: JITCompileError(cx, "Putstatic type %c not implemented yet", f.type);
  }
}

void j86PutStatic(CodeGenState* st, int32_t, int32_t) {
  FieldRef f = resolveField(st, true, true, PatchPutFieldAddress);
  Opnd d = staticOperand(st, f);
  j86EvaluateHeapRefs(st, isTwoWords(f.type) ? 2 : 1,
                      f.patched ? HeapStatics | HeapElements : HeapStatics);
  storeStatic(st, f, &d);
  fenceAfterStore(st, f);
}

// The quick form differs only in being resolved, which resolveField asserts.
void j86PutField(CodeGenState* st, int32_t, int32_t) {
  CompileContext* cx = st->context;
  FieldRef f = resolveField(st, false, true, PatchPutFieldOffset);
  int32_t n = isTwoWords(f.type) ? 3 : 2;
  JIT_ASSERT(st->cgsDepth >= n);
  Opnd* object = cgsTop(st, n - 1);
  j86FieldOperand(cx, object, f.where);
  st->free = j86Available(st);
  JIT_ASSERT((object->kind & OpndKindMask) == OpndBased);
  j86PinForInstruction(st, object->base);
  j86EvaluateHeapRefs(st, n, HeapStatics);
  Opnd field = *object;
  Opnd* value = cgsTop(st, n - 2);
  switch (f.type) {
    case 'B': case 'C': case 'I': case 'L': case 'S': case 'Z': case '[':
    case 'F':
      if (value->kind == OpndStFloat) {
        j86Emit(st, OpFstps, &field, nullptr, "store flt fld");
        x87Pop(st);
      } else {
        j86MakeStorable(st, value);
        j86Emit(st, OpMovl, value, &field, "store word field");
      }
      break;
    case 'D':
    case 'J': {
      Opnd* high = cgsTop(st);
      JIT_ASSERT((value->kind == OpndStDouble) == (high->kind == OpndStDouble));
      if (value->kind == OpndStDouble) {
        j86Emit(st, OpFstpl, &field, nullptr, "store dbl fld");
        x87Pop(st);
      } else if (f.isVolatile) {
        storeEightBytes(st, &field);
      } else {
        Opnd l = *value, h = *high;
        cgsDrop(st, 2);  // the words leave the cgs; storeTwoWords keeps their registers apart
        if (f.type == 'D')
          storeTwoWords(st, &l, &h, &field, "store 1st half of dbl fld",
                        "store 2nd half of dbl fld");
        else
          storeTwoWords(st, &l, &h, &field, "store 1st wd of long field",
                        "store 2nd wd of long field");
        cgsRestore(st, 2);
      }
      break;
    }
    default: JITFatal("Unexpected type in j86PutField()");
  }
  cgsDrop(st, n);
  fenceAfterStore(st, f);
}
