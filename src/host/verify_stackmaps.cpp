// StackMapTable decoding (JVMS 4.7.4): the frames of a method, each relative to the one before
// (the first to the method's entry state), expanded to words of locals and operand stack, with
// java's format errors (ClassFormatError) and offset errors (VerifyError).
#include <cstring>

#include "bytecodes.h"
#include "verifier.h"

namespace cjvm {

namespace {

// Each frame becomes a full VState at its pc. decodeStackMap keeps one running list of locals,
// held as entries, which chop and append frames edit and a full frame replaces, while the operand
// stack starts empty for each frame. MapReader moves a single cursor over the bytes; on a fault it
// records the error in the context and returns false, which callers pass straight up. The word
// form is made separately for each frame, so the running list stays in entries for the next one.
enum {
  SameFrameLast = 63, SameLocals1Last = 127, SameLocals1Extended = 247, ChopFirst = 248,
  SameFrameExtended = 251, AppendLast = 254, FullFrame = 255
};
// The order gives the tag values read from the attribute, 0 to 8, so moving an entry changes the
// decoding; double (3) comes before long (4).
enum { ItemTop, ItemInteger, ItemFloat, ItemDouble, ItemLong, ItemNull, ItemUninitThis, ItemObject, ItemUninit };

struct MapReader {
  VerifyContext* ctx;
  const CfMethod* m;
  const std::vector<bool>& starts;
  const uint8_t* p;
  const uint8_t* end;
  uint32_t pc;    // the frame being read, for messages

  bool formatError(const char* fault) {
    ctx->failed = true;
    ctx->errorClass = "java/lang/ClassFormatError";
    ctx->message = std::string("StackMapTable format error: ") + fault;
    return false;
  }
  bool u1(uint32_t* v) {
    if (p >= end) return formatError("access beyond the end of attribute");
    *v = *p++;
    return true;
  }
  bool u2(uint32_t* v) {
    uint32_t high = 0, low = 0;
    if (!u1(&high) || !u1(&low)) return false;
    *v = high << 8 | low;
    return true;
  }
  bool fault(VerifyFault f) { return verifyFault(ctx, m, pc, f); }
  bool item(VType* t);
  bool items(uint32_t count, std::vector<VType>* entries);
};

bool MapReader::item(VType* t) {
  uint32_t tag = 0, index = 0;
  if (!u1(&tag)) return false;
  switch (tag) {
    case ItemTop: *t = vtype(VTop); return true;
    case ItemInteger: *t = vtype(VInt); return true;
    case ItemFloat: *t = vtype(VFloat); return true;
    case ItemDouble: *t = vtype(VDouble); return true;
    case ItemLong: *t = vtype(VLong); return true;
    case ItemNull: *t = vtype(VNull); return true;
    case ItemUninitThis: *t = vtype(VUninitThis); return true;
    case ItemObject: {
      if (!u2(&index)) return false;
      const ClassFile* cf = ctx->cf;
      // Slot 0 is never a constant, and the tag must be known before a is taken as the index of
      // the class's name.
      if (index == 0 || index >= cf->cp.size() || cf->cp[index].tag != ConstClass)
        return formatError("bad class index");
      *t = refType(verifierName(ctx, cf->cp[cf->cp[index].a].utf8));
      return true;
    }
    case ItemUninit:
      if (!u2(&index)) return false;
      // The index is the pc of the new instruction that made the object. The bound is tested first
      // because the two lookups after it check nothing.
      if (index >= m->codeLength || !starts[index] || m->code[index] != OpNew) return fault(FaultNewOffset);
      *t = VType{VUninit, uint16_t(index), nullptr};
      return true;
    default: return formatError("bad verification type");
  }
}

// Appends without clearing, so an append frame can pass the running locals directly.
bool MapReader::items(uint32_t count, std::vector<VType>* entries) {
  for (uint32_t i = 0; i < count; i++) {
    VType t;
    if (!item(&t)) return false;
    entries->push_back(t);
  }
  return true;
}

// Entries (a long or double one entry) expanded to words; false when they do not fit.
bool expand(const std::vector<VType>& entries, size_t limit, std::vector<VType>* words) {
  words->clear();
  for (VType t : entries) {
    words->push_back(t);
    // The second word is a top: int, long is two entries but three words, and the limit counts
    // words.
    if (isWide(t)) words->push_back(vtype(VTop));
  }
  return words->size() <= limit;
}

// The entries of the entry state's locals: words back to entries, trailing tops left out.
std::vector<VType> localEntries(const VState& state) {
  std::vector<VType> entries;
  size_t used = 0;
  for (size_t i = 0; i < state.locals.size(); i++)
    if (state.locals[i].kind != VTop) used = i + 1;
  for (size_t i = 0; i < used; i++) {
    entries.push_back(state.locals[i]);
    // Skips the second word, so that a later chop counts a long or double once: long, top, int
    // gives two entries.
    if (isWide(state.locals[i])) i++;
  }
  return entries;
}

}  // namespace

bool decodeStackMap(VerifyContext* ctx, const CfMethod* m, const std::vector<bool>& starts,
                    const VState& initial, std::vector<StackMapFrame>* frames) {
  frames->clear();
  if (!m->stackMap) return true;
  MapReader in{ctx, m, starts, m->stackMap, m->stackMap + m->stackMapLength, 0};
  uint32_t count = 0;
  if (!in.u2(&count)) return false;
  std::vector<VType> locals = localEntries(initial), stack;
  // Starting at -1 lets the first frame use the same sum as the others: delta 5 gives pc 5, then
  // delta 3 gives 5 + 3 + 1 = 9. The added 1 keeps the pcs strictly rising.
  int64_t pc = -1;
  for (uint32_t i = 0; i < count; i++) {
    uint32_t type = 0, delta = 0, n = 0;
    if (!in.u1(&type)) return false;
    if (type > SameLocals1Last && type < SameLocals1Extended) return in.formatError("reserved frame type");
    if (type > SameLocals1Last && !in.u2(&delta)) return false;
    // Small types carry the delta themselves: 10 means 10, and 70 means 70 - 63 - 1 = 6.
    if (type <= SameFrameLast) delta = type;
    else if (type <= SameLocals1Last) delta = type - SameFrameLast - 1;
    pc += int64_t(delta) + 1;
    in.pc = uint32_t(pc);
    if (pc >= m->codeLength || !starts[pc]) return verifyFault(ctx, m, uint32_t(pc), FaultBadFrameOffset);
    stack.clear();
    if ((type > SameFrameLast && type <= SameLocals1Last) || type == SameLocals1Extended) {
      if (!in.items(1, &stack)) return false;
    } else if (type >= ChopFirst && type < SameFrameExtended) {
      // Type 248 drops three entries and 250 drops one. Type 251 matches no branch here, so its
      // locals stay as they were.
      uint32_t chop = SameFrameExtended - type;
      if (chop > locals.size()) return verifyFault(ctx, m, uint32_t(pc), FaultBadFrame, 0, "Chopped too many locals");
      locals.resize(locals.size() - chop);
    } else if (type > SameFrameExtended && type <= AppendLast) {
      if (!in.items(type - SameFrameExtended, &locals)) return false;
    } else if (type == FullFrame) {
      locals.clear();
      if (!in.u2(&n) || !in.items(n, &locals) || !in.u2(&n) || !in.items(n, &stack)) return false;
    }
    StackMapFrame frame{uint32_t(pc), VState{}};
    if (!expand(locals, m->maxLocals, &frame.state.locals))
      return verifyFault(ctx, m, uint32_t(pc), FaultBadFrame, 0, "Local variable table overflow in a stack map frame");
    if (!expand(stack, m->maxStack, &frame.state.stack))
      return verifyFault(ctx, m, uint32_t(pc), FaultBadFrame, 0, "Operand stack overflow in a stack map frame");
    // Pads every frame to the same length; expand has already refused a longer list, which this
    // would otherwise cut silently.
    frame.state.locals.resize(m->maxLocals, vtype(VTop));
    frame.state.thisUninit = false;
    for (VType t : frame.state.locals) frame.state.thisUninit |= t.kind == VUninitThis;
    frames->push_back(std::move(frame));
  }
  // Bytes left over after the last frame are an error too.
  if (in.p != in.end) return in.formatError("wrong attribute size");
  return true;
}

}  // namespace cjvm
