// Pass 1: the depth-only abstract interpretation of a method's bytecode that fills the PcInfo
// records, collects the backward conditional branches and decides whether the pattern pass runs;
// and the loop tree built from those branches, with the query of the loop that begins at an offset.
#include "JITPass1.h"

#include <cstring>

#include "JITopcodes.h"
#include "JITresolve.h"
#include "patterns.h"

// What the scan does for an opcode; each kind is one case of applyEffect. Opcodes without a row
// default to EffUnknown.
enum Pass1EffectKind {
  EffUnknown = 0,
  EffSimple,                // pop and push the row's word counts
  EffTriggerA,              // "nop", "iinc": no stack change; pattern trigger A
  EffLoadInt,               // "iload", "iload_<n>": push 1; pattern trigger B
  EffConst,                 // the "ldc" forms
  EffMultiNew,
  EffGetStatic,
  EffGetField,
  EffPutStatic,
  EffPutField,
  EffInvoke,                // receiver and arguments of the referenced signature
  EffInvokeStatic,
  EffInvokeInterface,
  EffInvokeInterfaceQuick,
  EffInvokeSuperQuick,
  EffInvokeIgnored,
  EffInvokeDynamic,         // the arguments and result of the call site's signature
  EffBranch,                // conditional branches; the row's pop count
  EffGoto,
  EffJsr,
  EffRet,
  EffTableSwitch,
  EffLookupSwitch,
  EffEndRun,                // returns and "athrow"
  EffWide,
  EffBadQuick,              // quick forms that no longer name a constant-pool entry
};

struct Pass1Effect {
  uint8_t kind;
  int8_t pop;
  int8_t push;
};

#define JIT_PASS1_EFFECT(id, name, length, effect, pop, push) {Eff##effect, pop, push},
static const Pass1Effect pass1Effects[256] = {JIT_OPCODES(JIT_PASS1_EFFECT)};
#undef JIT_PASS1_EFFECT

enum { WorkInitialCapacity = 50, BackEdgeGrowth = 50 };

// One straight-line run of the scan, from a popped work-stack offset to the end of its flow.
struct ScanRun {
  uint32_t pc;              // the instruction being scanned
  uint32_t next;            // where the run continues
  int depth;                // operand-stack words before the instruction
  bool ended;
  uint32_t incrementEnd;    // trigger B: where the last increment sequence ended
  int incrementCount;       // trigger B: consecutive increment sequences
};

static uint32_t codeLength(CompileContext* cx) { return cx->method->codeLength; }
static uint32_t* constantPool(CompileContext* cx) { return JITClassOf(cx->classHandle)->constantPool; }

// The host's checker keeps every target and fall-through inside the code; should one leave it
// anyway, the method stays interpreted rather than having its records overrun.
static void checkInside(CompileContext* cx, uint32_t offset) {
  if (offset >= codeLength(cx)) JITCompileFailed(cx, "Bytecode offset outside the code\n");
}

void JITRecordState(CompileContext* cx, uint32_t offset, int depth, bool join) {
  checkInside(cx, offset);
  PcInfo* info = &cx->pcInfo[offset];
  if (join) info->flags |= PcJoin;
  if (!(info->flags & PcRecorded)) {
    info->flags |= PcRecorded;
    info->depth = (int16_t)depth;
  }
}

void JITPushWork(CompileContext* cx, uint32_t offset) {
  if (cx->workCount == cx->workCapacity) {
    int32_t* grown = (int32_t*)JITWorkspaceAlloc(cx, 2 * cx->workCapacity * sizeof(int32_t));
    memcpy(grown, cx->workStack, cx->workCount * sizeof(int32_t));
    cx->workStack = grown;
    cx->workCapacity *= 2;
  }
  cx->workStack[cx->workCount++] = (int32_t)offset;
}

uint32_t JITPopWork(CompileContext* cx) {
  JIT_ASSERT(cx->workCount > 0);  // the scan pops only while work is pending
  return (uint32_t)cx->workStack[--cx->workCount];
}

static void addBackEdge(CompileContext* cx, uint32_t target, uint32_t source) {
  if (cx->backEdgeCount == cx->backEdgeCapacity) {
    int32_t capacity = cx->backEdgeCapacity + BackEdgeGrowth;
    BackEdge* grown = (BackEdge*)JITWorkspaceCalloc(cx, capacity, sizeof(BackEdge));
    memcpy(grown, cx->backEdges, cx->backEdgeCount * sizeof(BackEdge));
    cx->backEdges = grown;
    cx->backEdgeCapacity = capacity;
  }
  cx->backEdges[cx->backEdgeCount++] = {(int32_t)target, (int32_t)source};
}

// A branch, switch or subroutine edge into target with the given depth.
static void enterTarget(CompileContext* cx, uint32_t target, int depth) {
  checkInside(cx, target);
  if (!(cx->pcInfo[target].flags & PcRecorded)) JITPushWork(cx, target);
  JITRecordState(cx, target, depth, true);
  cx->pcInfo[target].flags |= PcLabel;
}

// ---- the types that decide the depth

// Words of a value whose type starts with c; 0 for a character that starts no value type.
static int valueWords(char c) {
  if (c != '\0' && strchr("BCFILSZ[", c)) return 1;
  if (c == 'D' || c == 'J') return 2;
  return 0;
}

static void JITPushConstType(CompileContext* cx, ScanRun* r, int index) {
  switch (JITConstantTag(constantPool(cx), index)) {
    case ConstInteger:
    case ConstFloat:
    case ConstString:
    case ConstClass: r->depth += 1; return;  // a class literal: the host allows it from version 49
    case ConstLong:
    case ConstDouble: r->depth += 2; return;
    default: JITCompileFailed(cx, "Unexpected constant pool type\n");
  }
}

static void JITPushFieldType(CompileContext* cx, ScanRun* r, int index) {
  int words = valueWords(JITRefSignature(cx, index)[0]);
  if (words == 0) JITCompileFailed(cx, "Invalid signature component\n");
  r->depth += words;
}

static int JITFieldWords(CompileContext* cx, int index) {
  int words = valueWords(JITRefSignature(cx, index)[0]);
  if (words == 0) JITCompileFailed(cx, "Unknown signature component\n");
  return words;
}

static void JITPushReturnType(CompileContext* cx, ScanRun* r, const char* signature) {
  const char* close = strchr(signature, ')');
  char c = close ? close[1] : '\0';
  int words = valueWords(c);
  if (words == 0 && c != 'V') JITCompileFailed(cx, "Unknown signature component\n");
  r->depth += words;
}

// ---- pattern triggers

// Trigger A: a "nop" or "iinc" followed directly by two "iinc".
static void triggerA(CompileContext* cx, ScanRun* r) {
  const uint8_t* code = cx->method->code;
  uint32_t p = r->next;
  if (p + 3 < codeLength(cx) && code[p] == BcIinc && code[p + 3] == BcIinc) cx->patternsWanted = 1;
}

// An increment constant: "iconst_m1", "iconst_1" ... "iconst_5", "bipush", "sipush"; its length,
// or 0.
static int incrementConstantLength(int op) {
  if (op == BcIconstM1 || (op >= BcIconst1 && op <= BcIconst5)) return 1;
  if (op == BcBipush) return 2;
  if (op == BcSipush) return 3;
  return 0;
}

uint32_t JITMatchIncrement(CompileContext* cx, uint32_t offset) {
  const uint8_t* code = cx->method->code;
  uint32_t n = codeLength(cx);
  uint32_t p = offset;
  int op = code[p];
  bool shortForm = op != BcIload;
  if (shortForm && (op < BcIload0 || op > BcIload3)) return 0;
  if (!shortForm && p + 1 >= n) return 0;
  int local = shortForm ? shortFormLocal[op - ShortFormLocalBase] : code[p + 1];
  p += shortForm ? 1 : 2;
  int constant = p < n ? incrementConstantLength(code[p]) : 0;
  if (constant == 0) return 0;
  p += constant;
  if (p >= n || code[p] != BcIadd) return 0;
  p += 1;
  if (shortForm) return p < n && code[p] == BcIstore0 + local ? p + 1 : 0;
  return p + 1 < n && code[p] == BcIstore && code[p + 1] == local ? p + 2 : 0;
}

// Trigger B: three increment sequences in a row within one run.
static void triggerB(CompileContext* cx, ScanRun* r) {
  uint32_t end = JITMatchIncrement(cx, r->pc);
  if (end == 0) {
    r->incrementCount = 0;
    r->incrementEnd = 0;
    return;
  }
  r->incrementCount = r->pc == r->incrementEnd ? r->incrementCount + 1 : 1;
  r->incrementEnd = end;
  if (r->incrementCount >= 3) cx->patternsWanted = 1;
}

// ---- control transfers

// "ifeq +7; iconst_0; goto +4; iconst_1": the eight bytes that compute a boolean, which pass 2
// compiles as one computation without block boundaries at the two constants.
static bool isBooleanShape(CompileContext* cx, uint32_t pc) {
  const uint8_t* c = cx->method->code + pc;
  PcInfo* info = cx->pcInfo + pc;
  return pc + 8 < codeLength(cx) && c[0] == BcIfeq && JITReadS16(c + 1) == 7 && c[3] == BcIconst0 &&
         c[4] == BcGoto && JITReadS16(c + 5) == 4 && c[7] == BcIconst1 &&
         !(info[3].flags & PcRecorded) && !(info[7].flags & PcRecorded);
}

static void booleanShape(CompileContext* cx, ScanRun* r) {
  uint32_t pc = r->pc;
  PcInfo* info = cx->pcInfo;
  r->depth -= 1;
  JITRecordState(cx, pc + 3, r->depth, false);
  JITRecordState(cx, pc + 7, r->depth, false);
  r->depth += 1;
  JITRecordState(cx, pc + 8, r->depth, false);
  info[pc + 3].flags |= PcVisited;
  info[pc + 4].flags |= PcVisited;
  info[pc + 7].flags |= PcVisited | PcLabel;
  info[pc + 8].flags |= PcLabel;
  r->next = pc + 8;
}

static void conditionalBranch(CompileContext* cx, ScanRun* r, int pop) {
  if (isBooleanShape(cx, r->pc)) return booleanShape(cx, r);
  uint32_t target = r->pc + JITReadS16(cx->method->code + r->pc + 1);
  r->depth -= pop;
  enterTarget(cx, target, r->depth);
  JITRecordState(cx, r->next, r->depth, true);
  if (target < r->pc) addBackEdge(cx, target, r->pc);
}

// The target of a "goto" or "jsr", 16-bit or (the "_w" forms) 32-bit.
static uint32_t jumpTarget(const uint8_t* code, uint32_t pc) {
  bool wideOffset = bytecodeLength[code[pc]] == 5;
  return pc + (wideOffset ? JITReadS32(code + pc + 1) : JITReadS16(code + pc + 1));
}

static void tableSwitch(CompileContext* cx, ScanRun* r) {
  const uint8_t* code = cx->method->code;
  uint32_t a = JITSwitchOperands(r->pc);
  r->depth -= 1;
  enterTarget(cx, r->pc + JITReadS32(code + a), r->depth);
  int32_t cases = JITReadS32(code + a + 8) - JITReadS32(code + a + 4) + 1;
  for (int32_t i = 0; i < cases; i++) enterTarget(cx, r->pc + JITReadS32(code + a + 12 + 4 * i), r->depth);
  r->ended = true;
}

static void lookupSwitch(CompileContext* cx, ScanRun* r) {
  const uint8_t* code = cx->method->code;
  uint32_t a = JITSwitchOperands(r->pc);
  r->depth -= 1;
  enterTarget(cx, r->pc + JITReadS32(code + a), r->depth);
  int32_t pairs = JITReadS32(code + a + 4);
  for (int32_t i = 0; i < pairs; i++) enterTarget(cx, r->pc + JITReadS32(code + a + 12 + 8 * i), r->depth);
  r->ended = true;
}

// ---- the scan

static void applyEffect(CompileContext* cx, ScanRun* r, int op);

// "wide": the prefix at pc modifies the instruction at pc + 1, which reads a 2-byte local index.
static void wideInstruction(CompileContext* cx, ScanRun* r) {
  int op = cx->method->code[r->pc + 1];
  if (op == BcIinc) {
    r->next = r->pc + 6;
    return;
  }
  bool localIndex = (op >= BcIload && op <= BcAload) || (op >= BcIstore && op <= BcAstore) || op == BcRet;
  if (!localIndex) JITCompileFailed(cx, "Unknown bytecode\n");
  r->next = r->pc + 4;
  applyEffect(cx, r, op);
}

static void applyEffect(CompileContext* cx, ScanRun* r, int op) {
  const uint8_t* code = cx->method->code;
  const uint8_t* operands = code + r->pc + 1;
  const Pass1Effect& e = pass1Effects[op];
  // Most references name a constant-pool entry with 2 bytes; read only by the opcodes that have them.
  auto cpIndex = [operands] { return (int)JITReadU16(operands); };
  switch (e.kind) {
    case EffSimple: r->depth += e.push - e.pop; return;
    case EffTriggerA:
      if (!cx->patternsWanted) triggerA(cx, r);
      return;
    case EffLoadInt:
      r->depth += 1;
      if (!cx->patternsWanted) triggerB(cx, r);
      return;
    case EffConst: return JITPushConstType(cx, r, bytecodeLength[op] == 2 ? operands[0] : cpIndex());
    case EffMultiNew: r->depth += 1 - operands[2]; return;
    case EffGetStatic: return JITPushFieldType(cx, r, cpIndex());
    case EffGetField: r->depth -= 1; return JITPushFieldType(cx, r, cpIndex());
    case EffPutStatic: r->depth -= JITFieldWords(cx, cpIndex()); return;
    case EffPutField: r->depth -= 1 + JITFieldWords(cx, cpIndex()); return;
    case EffInvoke:
    case EffInvokeStatic: {
      const char* signature = JITRefSignature(cx, cpIndex());
      r->depth -= JITArgWords(cx, signature) + (e.kind == EffInvoke ? 1 : 0);
      return JITPushReturnType(cx, r, signature);
    }
    case EffInvokeInterface: r->depth -= operands[2]; return JITPushReturnType(cx, r, JITRefSignature(cx, cpIndex()));
    case EffInvokeInterfaceQuick: {
      JIT_ASSERT(JITConstantResolved(constantPool(cx), cpIndex()));  // the quick form is resolved
      MethodBlock* mb = (MethodBlock*)(uintptr_t)constantPool(cx)[cpIndex()];
      r->depth -= operands[2];
      return JITPushReturnType(cx, r, mb->signature);
    }
    case EffInvokeSuperQuick: {
      Handle super = JITClassOf(cx->classHandle)->superclass;
      MethodBlock* mb = JITClassOf(super)->methodTable->slot[cpIndex()];
      r->depth -= mb->argWords;
      return JITPushReturnType(cx, r, mb->signature);
    }
    case EffInvokeIgnored: r->depth -= operands[0]; return;
    case EffInvokeDynamic: {
      const char* signature = JITCallSiteSignature(cx, cpIndex());
      r->depth -= JITArgWords(cx, signature);
      return JITPushReturnType(cx, r, signature);
    }
    case EffBranch: return conditionalBranch(cx, r, e.pop);
    case EffGoto:
      enterTarget(cx, jumpTarget(code, r->pc), r->depth);
      r->ended = true;
      return;
    case EffJsr:
      if (r->depth != 0) JITCompileFailed(cx, "Non-empty operand stack at JSR\n");
      enterTarget(cx, jumpTarget(code, r->pc), 1);
      JITRecordState(cx, r->next, 0, true);
      return;
    case EffRet:
      if (r->depth != 0) JITCompileFailed(cx, "Non-empty operand stack at RET\n");
      r->ended = true;
      return;
    case EffTableSwitch: return tableSwitch(cx, r);
    case EffLookupSwitch: return lookupSwitch(cx, r);
    case EffEndRun: r->ended = true; return;
    case EffWide: return wideInstruction(cx, r);
    case EffBadQuick: JITCompileFailed(cx, "Unexpected quick bytecode\n");
    default: JITCompileFailed(cx, "Unknown bytecode\n");
  }
}

// Scans from a popped offset along the fall-through until the flow ends or meets scanned code.
static void scanRun(CompileContext* cx, uint32_t start) {
  const uint8_t* code = cx->method->code;
  ScanRun r = {start, start, cx->pcInfo[start].depth, false, 0, 0};
  for (;;) {
    int op = code[r.pc];
    r.next = r.pc + bytecodeLength[op];
    cx->pcInfo[r.pc].flags |= PcVisited;
    applyEffect(cx, &r, op);
    if (r.ended) return;
    checkInside(cx, r.next);
    if (cx->pcInfo[r.next].flags & PcVisited) return;
    r.pc = r.next;
  }
}

void JITPass1(CompileContext* cx) {
  MethodBlock* mb = cx->method;
  cx->pcInfo = (PcInfo*)JITWorkspaceCalloc(cx, mb->codeLength, sizeof(PcInfo));
  cx->backEdges = (BackEdge*)JITWorkspaceCalloc(cx, BackEdgeGrowth, sizeof(BackEdge));
  cx->backEdgeCapacity = BackEdgeGrowth;
  cx->backEdgeCount = 0;
  cx->workStack = (int32_t*)JITWorkspaceAlloc(cx, WorkInitialCapacity * sizeof(int32_t));
  cx->workCapacity = WorkInitialCapacity;
  cx->workCount = 0;
  for (uint32_t i = 0; i < mb->exceptionCount; i++) {
    uint32_t handler = mb->exceptionTable[i].handler;
    JITRecordState(cx, handler, 1, true);
    cx->pcInfo[handler].flags |= PcLabel | PcHandler;
    JITPushWork(cx, handler);
  }
  JITRecordState(cx, 0, 0, true);
  cx->pcInfo[0].flags |= PcLabel;
  JITPushWork(cx, 0);
  cx->patternsWanted = 0;
  while (cx->workCount > 0) {
    uint32_t pc = JITPopWork(cx);
    if (!(cx->pcInfo[pc].flags & PcVisited)) scanRun(cx, pc);
  }
  if (cx->patternsWanted) JITFindPatterns(cx);
}

// ---- the loop tree

// Sorts the back edges by target, ascending: each position takes the smallest remaining target,
// the last such edge on ties.
static void sortBackEdges(BackEdge* edges, int32_t count) {
  for (int32_t i = 0; i < count; i++) {
    int32_t best = i;
    for (int32_t j = i + 1; j < count; j++)
      if (edges[j].target <= edges[best].target) best = j;
    BackEdge t = edges[i];
    edges[i] = edges[best];
    edges[best] = t;
  }
}

static LoopNode* newLoopNode(CompileContext* cx, int32_t head, int32_t end) {
  LoopNode* node = (LoopNode*)JITWorkspaceCalloc(cx, 1, sizeof(LoopNode));
  node->headPc = head;
  node->endPc = end;
  return node;
}

LoopNode* JITBuildLoopTree(CompileContext* cx) {
  BackEdge* edges = cx->backEdges;
  int32_t count = cx->backEdgeCount;
  sortBackEdges(edges, count);
  LoopNode** stack = (LoopNode**)JITWorkspaceAlloc(cx, (count + 1) * sizeof(LoopNode*));
  int32_t height = 0;
  LoopNode* root = newLoopNode(cx, 0, (int32_t)codeLength(cx));
  stack[height++] = root;
  for (int32_t i = 0; i < count;) {
    int32_t head = edges[i].target;
    int32_t end = edges[i].source;
    for (; i < count && edges[i].target == head; i++)
      if (edges[i].source > end) end = edges[i].source;
    LoopNode* lastPopped = nullptr;
    // The root spans the whole method, so it is never popped.
    while (height > 1 && stack[height - 1]->endPc < end) lastPopped = stack[--height];
    LoopNode* node = newLoopNode(cx, head, end);
    if (lastPopped) lastPopped->nextSibling = node;
    if (!stack[height - 1]->firstChild) stack[height - 1]->firstChild = node;
    node->depth = height;
    stack[height++] = node;
  }
  return root;
}

// At each nesting level from the root: skip the loops that end before pc; pc must lie in the loop
// reached, which is the answer when it starts at pc, and otherwise the level below is searched.
LoopNode* j86LoopStartsAt(int32_t pc, LoopNode* root) {
  for (LoopNode* node = root; node; node = node->firstChild) {
    while (node && node->endPc < pc) node = node->nextSibling;
    if (!node || pc < node->headPc) return nullptr;
    if (node->headPc == pc) return node;
  }
  return nullptr;
}
