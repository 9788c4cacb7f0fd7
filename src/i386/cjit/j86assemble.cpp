// Final assembly of a method: encoding, tag offsets, jump shortening and alignment in one pass,
// code memory and its placement, fix-ups, patch blocks, the listing, the compiled exception table,
// the bytecode map (code offsets back to bytecode offsets) and the CodeInfo record.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dumps.h"
#include "j86emit.h"
#include "patch.h"

enum : uint8_t { NearJump = 0xE9, NearCall = 0xE8, TwoByteOpcode = 0x0F };
enum { ShortJumpLength = 2, CodeAlignment = 16, CodeShift = 8, FetchBlockBytes = 16 };

static bool fitsByte(int32_t v) { return v >= -128 && v <= 127; }
static void put32(uint8_t* p, int32_t v) { memcpy(p, &v, 4); }
static int32_t relative(const void* target, const void* from) {
  return (int32_t)((uintptr_t)target - (uintptr_t)from);
}

// An instruction that a patch block rewrites while other threads may be running it.
static bool rewrittenAtRunTime(const X86Instr* ins) {
  const PatchBlock* pb = ins->a.patch ? ins->a.patch : ins->b.patch;
  return pb && !j86IsAssemblyTimePatch(pb->kind);
}

// A processor fetches code in aligned 16-byte blocks and reads each block whole, but two blocks
// at different times: an instruction that straddles two could be run as part old and part new
// bytes while it is rewritten. The "align" inserted before the encoded instruction keeps its
// bytes in one block (its second operand is how many bytes stay together).
static X86Instr* keepInOneFetchBlock(CompileContext* cx, X86Instr* before, X86Instr* patched) {
  Opnd boundary = {};
  boundary.kind = OpndConst;
  boundary.value = FetchBlockBytes;
  boundary.aux = (uint8_t)(patched->length - 1);  // the most it can cost
  Opnd together = {};
  together.kind = OpndConst;
  together.value = patched->length;
  return j86EmitAfter(cx, before, OpAlign, &boundary, &together, "one fetch block");
}

// Step 2: every instruction gets its unshrunk offset and bytes; the encoder fills the lists.
static void encodeAll(CompileContext* cx) {
  X86Assembler* as = cx->assembler;
  int32_t offset = 0;
  X86Instr* previous = nullptr;
  for (X86Instr* ins = as->instrHead; ins; previous = ins, ins = ins->next) {
    X86Instr* lastSpan = as->spanTail;
    j86Encode(as, ins);
    if (rewrittenAtRunTime(ins)) {
      JIT_ASSERT(as->spanTail == lastSpan);  // not a span itself: the align goes on the list in order
      X86Instr* align = keepInOneFetchBlock(cx, previous, ins);
      j86Encode(as, align);
      align->offset = offset;
      offset += align->length;
    }
    ins->offset = offset;
    offset += ins->length;
  }
  if (as->spanTail) as->spanTail->spanNext = nullptr;
  if (as->tagTail) as->tagTail->tagNext = nullptr;
  if (as->patchTail) as->patchTail->patchNext = nullptr;
}

enum { TagUndefined = -1 };

static int32_t* recordTagOffsets(CompileContext* cx, X86Assembler* as) {
  int32_t* tagOffsets = (int32_t*)JITWorkspaceAlloc(cx, as->tagCount * sizeof(int32_t));
  memset(tagOffsets, 0xFF, as->tagCount * sizeof(int32_t));
  static_assert((int32_t)0xFFFFFFFF == TagUndefined, "memset fills the table with TagUndefined");
  for (X86Instr* ins = as->tagList; ins; ins = ins->tagNext) {
    JIT_ASSERT(ins->op == OpTag && ins->a.value >= 0 && ins->a.value < as->tagCount);
    JIT_ASSERT(tagOffsets[ins->a.value] == TagUndefined);  // one definition per tag
    tagOffsets[ins->a.value] = ins->offset;
  }
  return tagOffsets;
}

// The offset of a tag that a jump or a patch names: taken from the method's counter, which sizes
// the table, and defined by a "tag" instruction.
static int32_t tagOffset(const X86Assembler* as, const int32_t* tagOffsets, int32_t n) {
  JIT_ASSERT(n >= 0 && n < as->tagCount);
  JIT_ASSERT(tagOffsets[n] != TagUndefined);
  return tagOffsets[n];
}

static void makeShort(X86Instr* ins, int32_t* shrink) {
  *shrink += ins->length - ShortJumpLength;
  ins->bytes[0] = j86ShortJumpOpcode(ins->op);
  ins->length = ShortJumpLength;
}

// The padding of an "align" at offset o: up to the boundary, unless that costs more than its
// aux (the alignment is given up); with a second operand, only when that many bytes from o would
// otherwise cross the boundary.
static int32_t alignPadding(const X86Instr* align, int32_t o) {
  int32_t boundary = align->a.value;
  int32_t into = o & (boundary - 1);
  if (align->b.kind == OpndConst && into + align->b.value <= boundary) return 0;
  int32_t pad = (boundary - into) % boundary;
  return pad > align->a.aux ? 0 : pad;
}

// Step 4: one forward pass over calls, jumps, aligns and tags with the bytes removed so far.
// Forward distances are measured on unshrunk offsets, which are never shorter than the final ones,
// so nothing ever grows back. Answers the fix-up list, linked through spanNext.
static X86Instr* shortenJumps(X86Assembler* as, int32_t* tagOffsets) {
  int32_t shrink = 0;
  X86Instr* fixups = nullptr;
  X86Instr** fixTail = &fixups;
  X86Instr* next;
  for (X86Instr* ins = as->spanList; ins; ins = next) {
    next = ins->spanNext;
    int32_t o = ins->offset - shrink;
    bool needsFixup = false;
    if (ins->op == OpTag) {
      tagOffsets[ins->a.value] -= shrink;
    } else if (ins->op == OpCall) {
      ins->offset = o;
      needsFixup = true;
    } else if (ins->op == OpAlign) {
      int32_t pad = alignPadding(ins, o);
      shrink += ins->length - pad;
      ins->length = (uint8_t)pad;
    } else {
      JIT_ASSERT(j86IsJump(ins->op));
      int32_t target = tagOffset(as, tagOffsets, ins->a.value);
      if (target > o) {
        if (fitsByte(target - (ins->offset + ins->length))) makeShort(ins, &shrink);
        ins->offset = o;
        needsFixup = true;
      } else if (fitsByte(target - (o + ShortJumpLength))) {
        makeShort(ins, &shrink);
        ins->bytes[1] = (uint8_t)(target - (o + ShortJumpLength));
      } else {
        put32(ins->bytes + ins->length - 4, target - (o + ins->length));
      }
    }
    if (needsFixup) {
      *fixTail = ins;
      fixTail = &ins->spanNext;
    }
  }
  *fixTail = nullptr;
  return fixups;
}

// Step 5: the block is 8-byte aligned; code that would not be 16-byte aligned starts 8 bytes in,
// with the shift recorded in the byte before it for whoever frees the block.
static uint8_t* allocateCode(CompileContext* cx, int32_t codeLength) {
  X86Assembler* as = cx->assembler;
  uint32_t size = codeLength + PatchBlockSize * (as->patchCount + 1) + CodeShift;
  uint8_t* block = (uint8_t*)JITMustAlloc(cx, size);
  JIT_ASSERT((uintptr_t)block % 8 == 0);
  if ((uintptr_t)block % CodeAlignment == 0) return block;
  block[CodeShift - 1] = CodeShift;
  cx->method->compiledFlags |= CompiledCodeOffset8;
  return block + CodeShift;
}

// Step 6: displacements that needed final offsets.
static void fixUp(const X86Assembler* as, X86Instr* fixups, const int32_t* tagOffsets, const uint8_t* code) {
  for (X86Instr* ins = fixups; ins; ins = ins->spanNext) {
    if (ins->op == OpCall) {
      JIT_ASSERT(ins->a.kind == OpndConst && ins->b.kind == OpndNone && ins->length == 5);
      put32(ins->bytes + 1, relative((const void*)(uintptr_t)ins->a.value, code + ins->offset + 5));
      continue;
    }
    int32_t d = tagOffset(as, tagOffsets, ins->a.value) - (ins->offset + ins->length);
    if (ins->bytes[0] == NearJump) {
      JIT_ASSERT(ins->length == 5);
      put32(ins->bytes + 1, d);
    } else if (ins->bytes[0] == TwoByteOpcode) {
      JIT_ASSERT(ins->length == 6);
      put32(ins->bytes + 2, d);
    } else {
      JIT_ASSERT(ins->length == ShortJumpLength && fitsByte(d));
      ins->bytes[1] = (uint8_t)d;
    }
  }
}

// Step 7: answers the code length.
static int32_t copyCode(const X86Assembler* as, uint8_t* code) {
  int32_t offset = 0;
  for (X86Instr* ins = as->instrHead; ins; ins = ins->next) {
    memcpy(code + offset, ins->bytes, ins->length);
    ins->offset = offset;
    offset += ins->length;
  }
  return offset;
}

static void releasePatch(X86Instr* ins, PatchBlock* pb) {
  ins->a.patch = ins->b.patch = nullptr;
  hostFree(pb);
}

// The instruction's first five bytes become a jump to the block's copy at slot.
static void installRuntimePatch(X86Instr* ins, PatchBlock* pb, uint8_t* at, uint8_t* slot) {
  JIT_ASSERT(ins->length >= PatchJumpLength);  // the jump into the block must fit
  memcpy(pb->underJmp, at, PatchJumpLength);
  at[0] = NearJump;
  put32(at + 1, relative(slot, at + PatchJumpLength));
  pb->jmpAdr = at;
  memcpy(slot, pb, PatchBlockSize);
  j86WriteRel32Call(slot, slot, (const void*)j86DoPatch);
}

static PatchBlock* patchOf(const X86Instr* ins) { return ins->a.patch ? ins->a.patch : ins->b.patch; }

// Step 8, before the copy: tag addresses and calls to tags are written into the instructions
// themselves, so that the listing shows the bytes the code holds. Calls and tags have their
// final offsets already.
static void fillAssemblyTimePatches(X86Assembler* as, const uint8_t* code, const int32_t* tagOffsets) {
  for (X86Instr* ins = as->patchList; ins; ins = ins->patchNext) {
    JIT_ASSERT(!ins->a.patch != !ins->b.patch);  // exactly one patched field per instruction
    PatchBlock* pb = patchOf(ins);
    // The encoder gave the patched field its 32-bit form inside the instruction.
    JIT_ASSERT(pb->lp1 >= 4 && pb->lp1 <= ins->length);
    if (!j86IsAssemblyTimePatch(pb->kind)) continue;
    const uint8_t* target = code + tagOffset(as, tagOffsets, (int32_t)pb->ndx);
    if (pb->kind == PatchTagAddress) {
      put32(ins->bytes + pb->lp1 - 4, (int32_t)(uintptr_t)target);
    } else {
      JIT_ASSERT(ins->length == 5 && ins->bytes[0] == NearCall);
      put32(ins->bytes + 1, relative(target, code + ins->offset + 5));
    }
    releasePatch(ins, pb);
  }
}

// Step 8, after the copy: every block still attached goes behind the code.
static void installRuntimePatches(X86Assembler* as, uint8_t* code, int32_t codeLength) {
  uint8_t* slot = code + codeLength;
  int32_t installed = 0;
  for (X86Instr* ins = as->patchList; ins; ins = ins->patchNext) {
    PatchBlock* pb = patchOf(ins);
    if (!pb) continue;  // filled in before the copy
    JIT_ASSERT(installed < as->patchCount);  // the code block has room for patchCount blocks
    installRuntimePatch(ins, pb, code + ins->offset, slot);
    slot += PatchBlockSize;
    installed++;
  }
}

// The instruction that was the list tail when the code generator began generating pc, or null for
// an offset it never generated: a mark below tagCount (0 or a tag number the generator reserved)
// is no instruction's address.
static const X86Instr* tailBefore(const X86Assembler* as, uint32_t pc) {
  uintptr_t word = as->bytecodeMarks[pc];
  return word >= (uintptr_t)as->tagCount ? (const X86Instr*)word : nullptr;
}

// Where the first instruction generated for bytecode offset pc went, or -1 when the generator
// generated nothing for pc. The code of offset 0 follows the prologue, which was inserted behind tag 0 after
// the body had been generated.
static int32_t codeOffsetAt(const X86Assembler* as, uint32_t pc, int32_t codeLength) {
  const X86Instr* tail = tailBefore(as, pc);
  if (!tail) return -1;
  const X86Instr* first = tail == as->instrHead ? as->bodyHead : tail->next;
  return first ? first->offset : codeLength;
}

// The code offset of bytecode offset pc. An offset that produced no code maps to the next one
// that did, or to the end.
static int32_t codeOffsetOf(const X86Assembler* as, uint32_t pc, int32_t codeLength) {
  for (; pc < as->bytecodeLength; pc++) {
    int32_t offset = codeOffsetAt(as, pc, codeLength);
    if (offset >= 0) return offset;
  }
  return codeLength;
}

// The bytecode map: one entry per bytecode offset whose code starts inside the method's code, in
// ascending code order. Where several offsets start at one code offset (the earlier ones produced
// no code), the last of them owns the code.
static BytecodeMapEntry* buildBytecodeMap(CompileContext* cx, int32_t codeLength) {
  const X86Assembler* as = cx->assembler;
  uint32_t count = 0;
  for (uint32_t pc = 0; pc < as->bytecodeLength; pc++) {
    int32_t offset = codeOffsetAt(as, pc, codeLength);
    if (offset >= 0 && offset < codeLength) count++;
  }
  if (count == 0) return nullptr;
  BytecodeMapEntry* map = (BytecodeMapEntry*)JITMustAlloc(cx, (count + 1) * sizeof(BytecodeMapEntry));
  BytecodeMapEntry* e = map;
  for (uint32_t pc = 0; pc < as->bytecodeLength; pc++) {
    int32_t offset = codeOffsetAt(as, pc, codeLength);
    if (offset >= 0 && offset < codeLength) *e++ = {uint32_t(offset), pc};
  }
  std::sort(map, e, [](const BytecodeMapEntry& a, const BytecodeMapEntry& b) {
    return a.codeOffset != b.codeOffset ? a.codeOffset < b.codeOffset : a.bytecodeOffset < b.bytecodeOffset;
  });
  BytecodeMapEntry* kept = map;
  for (BytecodeMapEntry* p = map + 1; p < e; p++) {
    if (p->codeOffset != kept->codeOffset) kept++;
    *kept = *p;
  }
  kept[1] = {BytecodeMapEnd, 0};
  return map;
}


static ExceptionEntry* translateExceptionTable(CompileContext* cx, int32_t codeLength, bool listed) {
  MethodBlock* mb = cx->method;
  const X86Assembler* as = cx->assembler;
  if (mb->exceptionCount == 0) return nullptr;
  uint32_t size = mb->exceptionCount * sizeof(ExceptionEntry);
  ExceptionEntry* table = (ExceptionEntry*)JITMustAlloc(cx, size);
  memset(table, 0, size);
  if (listed) fprintf(JITDiagnostics(), "\nOutgoing exception table:\n");
  for (uint32_t i = 0; i < mb->exceptionCount; i++) {
    const ExceptionEntry* from = &mb->exceptionTable[i];
    ExceptionEntry* to = &table[i];
    to->start = codeOffsetOf(as, from->start, codeLength);
    to->end = codeOffsetOf(as, from->end, codeLength);
    to->handler = codeOffsetOf(as, from->handler, codeLength);
    to->catchType = from->catchType;
    if (listed)
      fprintf(JITDiagnostics(), "    s=%04x e=%04x h=%04x t=%d\n", to->start, to->end, to->handler,
              (int16_t)to->catchType);
  }
  return table;
}

void j86Assemble(CompileContext* cx) {
  X86Assembler* as = cx->assembler;
  MethodBlock* mb = cx->method;
  as->instrTail->next = nullptr;
  as->spanList = as->spanTail = as->tagList = as->tagTail = as->patchList = as->patchTail = nullptr;
  encodeAll(cx);
  int32_t* tagOffsets = recordTagOffsets(cx, as);
  X86Instr* fixups = shortenJumps(as, tagOffsets);
  int32_t finalLength = 0;
  for (X86Instr* ins = as->instrHead; ins; ins = ins->next) finalLength += ins->length;
  uint8_t* code = allocateCode(cx, finalLength);
  fixUp(as, fixups, tagOffsets, code);
  fillAssemblyTimePatches(as, code, tagOffsets);
  int32_t codeLength = copyCode(as, code);
  installRuntimePatches(as, code, codeLength);

  bool listed = JITMethodListMatch(JITDumpList, JITClassOf(mb->classHandle)->name, mb->name);
  if (listed) {
    fputc('\n', JITDiagnostics());
    j86ListCode(cx, code, nullptr);
  }
  ExceptionEntry* table = translateExceptionTable(cx, codeLength, listed);

  CodeInfo* info = (CodeInfo*)JITMustAlloc(cx, sizeof(CodeInfo));
  memset(info, 0, sizeof *info);
  info->code = code;
  info->bytecodeMap = buildBytecodeMap(cx, codeLength);
  info->exceptionTable = table;
  info->savedMaxStack = mb->maxStack;
  info->savedLocalWords = mb->localWords;
  info->codeLength = codeLength;
  info->extent = codeLength + PatchBlockSize * as->patchCount;
  info->exceptionCount = mb->exceptionCount;
  mb->codeInfo = info;
}
