// A compiled method's entry and exit: the prologue inserted behind tag 0 once the body is complete
// (stack probe, ebp frame, monitor of a synchronized method, entry trace), the common exit at tag 1
// (exit trace, monitor release with the result kept intact, return), and the exitSetup subroutine
// that makes the host's current frame name this method before the code calls into the host.
#include <cstring>

#include "JITSupport.h"
#include "codegen.h"

enum {
  EpilogueTag = 1,
  RedZone = 1792,          // bytes probed beyond the new frame
  TraceRedZone = 16384,    // and beyond that when entry and exit traces print from this frame
  PageSize = 4096,         // a frame larger than this is probed page by page
  MonitorSlot = -12,       // frame->monitor
  FrameOfEnv = 4,          // ThreadEnv.currentFrame
  LastPcOfFrame = 24,      // JavaFrame.lastpc
  MethodOfFrame = 28,      // JavaFrame.currentMethod
  FirstIncomingWord = 8,   // the receiver, or a static method's class
};
static_assert(offsetof(ThreadEnv, currentFrame) == FrameOfEnv, "ee->current_frame");
static_assert(offsetof(JavaFrame, lastpc) == LastPcOfFrame, "frame->lastpc");
static_assert(offsetof(JavaFrame, currentMethod) == MethodOfFrame, "frame->curr_meth");

char j86ReturnTypeChar(const char* signature) {
  const char* close = strchr(signature, ')');
  JIT_ASSERT(close != nullptr);
  return close[1];
}

// How the common exit keeps the result while it calls out.
enum ResultKind { ResultVoid, ResultWord, ResultLong, ResultFloat, ResultDouble };

static ResultKind resultKind(char r) {
  switch (r) {
    case 'V': return ResultVoid;
    case 'J': return ResultLong;
    case 'F': return ResultFloat;
    case 'D': return ResultDouble;
    default: return ResultWord;  // B C I L S Z [
  }
}

// Builds instructions either appended to the list or chained behind an insertion point.
struct Sequence {
  CompileContext* cx;
  X86Instr* after;  // null: append

  void op(uint8_t code, const Opnd* a, const Opnd* b, const char* comment) {
    if (after) after = j86EmitAfter(cx, after, code, a, b, comment);
    else j86Emit(cx, code, a, b, comment);
  }
  void op(uint8_t code, const Opnd& a, const Opnd& b, const char* comment) { op(code, &a, &b, comment); }
  void op(uint8_t code, const Opnd& a, const char* comment) { op(code, &a, nullptr, comment); }
  void op(uint8_t code, const char* comment) { op(code, nullptr, nullptr, comment); }
  void callExitSetup() {
    X86Instr* inserted = j86CallExitSetup(cx->codeGen, after);
    if (after) after = inserted;
  }
};

static Opnd imm(int32_t v) {
  Opnd o = {};
  o.kind = OpndConst;
  o.value = v;
  return o;
}
static Opnd addressOf(const void* p) { return imm((int32_t)(uintptr_t)p); }
static Opnd based(RegMask base, int32_t disp) {
  Opnd o = ebpSlot(disp);
  o.base = base;
  return o;
}

static const Opnd eax = j86RegOpnd(RegEax), edx = j86RegOpnd(RegEdx), esp = j86RegOpnd(RegEsp),
                  ebp = j86RegOpnd(RegEbp), edi = j86RegOpnd(RegEdi);

// A call of a routine that takes the MethodBlock.
static void traceCall(Sequence* s, void (*routine)(MethodBlock*), const char* comment) {
  s->op(OpPushl, addressOf(s->cx->method), "mb");
  s->op(OpCall, addressOf((const void*)routine), comment);
  s->op(OpAddl, imm(4), esp, "pop arg");
}

static void saveResult(Sequence* s, ResultKind kind, bool keepResult) {
  Opnd top = based(RegEsp, 0);
  switch (kind) {
    case ResultWord:
      if (keepResult) s->op(OpPushl, eax, "save fn res");
      return;
    case ResultLong:
      if (keepResult) {
        s->op(OpPushl, edx, "save 1st half fn res");
        s->op(OpPushl, eax, "save 2nd half fn res");
      }
      return;
    case ResultDouble:
    case ResultFloat:
      // Always through memory, which rounds the result to its type.
      s->op(OpSubl, imm(kind == ResultDouble ? 8 : 4), esp, "storage spot");
      s->op(kind == ResultDouble ? OpFstpl : OpFstps, top, "store fn result");
      return;
    case ResultVoid: return;
  }
}

static void restoreResult(Sequence* s, ResultKind kind, bool keepResult) {
  Opnd top = based(RegEsp, 0);
  switch (kind) {
    case ResultWord:
      if (keepResult) s->op(OpPopl, eax, "restore fn res");
      return;
    case ResultLong:
      if (keepResult) {
        s->op(OpPopl, eax, "restore 2nd half fn res");
        s->op(OpPopl, edx, "restore 1st half fn res");
      }
      return;
    case ResultDouble:
    case ResultFloat:
      s->op(kind == ResultDouble ? OpFldl : OpFlds, top, "restore fn result");
      s->op(OpAddl, imm(kind == ResultDouble ? 8 : 4), esp, "release storage");
      return;
    case ResultVoid: return;
  }
}

static void emitEpilogue(CompileContext* cx, bool synchronized, bool tracing) {
  Sequence s = {cx, nullptr};
  ResultKind kind = resultKind(j86ReturnTypeChar(cx->method->signature));
  bool keepResult = tracing || synchronized;
  s.op(OpTag, j86TagOpnd(EpilogueTag), "epilogue");
  saveResult(&s, kind, keepResult);
  if (tracing) traceCall(&s, JITTraceLeave, "exit photo op");
  if (synchronized) {
    s.callExitSetup();
    s.op(OpPushl, edi, "push ee");
    s.op(OpPushl, ebpSlot(MonitorSlot), "push frame->monitor");
    s.op(OpCall, addressOf((const void*)JITSupport_monitorexit), "call JITSupport_monitorexit");
    s.op(OpAddl, imm(8), esp, "pop args");
  }
  restoreResult(&s, kind, keepResult);
  s.op(OpLeave, "pop frame");
  s.op(OpRet, nullptr);
}

static void emitPrologue(CompileContext* cx, bool synchronized, bool tracing) {
  int32_t frameSize = j86FrameSize(cx->method);
  Sequence s = {cx, cx->assembler->instrHead};
  // A stack overflow shows at entry, not somewhere in the body, nor in the formatted output of
  // the trace routines, which need more stack than the red zone leaves them. The stack's guard
  // zone is deeper than a page and the red zone together: one probe past a smaller frame cannot
  // leap over it, but a larger frame's first touch could land beyond it, in other memory, so the
  // stack below it is touched a page at a time first.
  int32_t depth = frameSize + (tracing ? RedZone + TraceRedZone : RedZone);
  if (frameSize > PageSize)
    for (int32_t page = PageSize; page < depth; page += PageSize)
      s.op(OpMovl, eax, based(RegEsp, -page), "probe stack page");
  s.op(OpMovl, eax, based(RegEsp, -depth), "probe for red zone");
  s.op(OpPushl, ebp, "save caller's frame ptr");
  s.op(OpMovl, esp, ebp, "set ebp");
  s.op(OpSubl, imm(frameSize), esp, "allocate java frame");
  s.op(OpMovl, based(RegEdi, FrameOfEnv), eax, "ee->current_frame");
  if (synchronized) {
    s.callExitSetup();
    s.op(OpMovl, ebpSlot(FirstIncomingWord), eax, "get obj hdl");
    s.op(OpMovl, eax, ebpSlot(MonitorSlot), "store obj hdl in frame->monitor");
    s.op(OpPushl, eax, "push obj hdl");
    s.op(OpMovl, addressOf((const void*)hostMonitorEnter), eax, nullptr);
    s.op(OpCall, eax, "Call *j_monitorEnter");
    s.op(OpAddl, imm(4), esp, "pop arg");
  }
  if (tracing) traceCall(&s, JITTraceEnter, "photo op");
}

static void emitExitSetup(CompileContext* cx) {
  Sequence s = {cx, nullptr};
  s.op(OpTag, j86TagOpnd(cx->codeGen->exitSetupTag), "exitSetup");
  s.op(OpPushl, eax, "Save %eax");
  s.op(OpMovl, based(RegEdi, FrameOfEnv), eax, "get current_frame");
  s.op(OpMovl, addressOf(cx->method), based(RegEax, MethodOfFrame), "ee->cur_frame->curr_meth = mb");
  s.op(OpMovl, ebp, based(RegEax, LastPcOfFrame), "ee->cur_frame->lastpc (dummy) = %ebp");
  s.op(OpPopl, eax, "Restore %eax");
  s.op(OpRet, nullptr);
}

void j86EmitPrologueEpilogue(CompileContext* cx) {
  CodeGenState* st = cx->codeGen;
  bool synchronized = (cx->method->access & AccSynchronized) != 0;
  // A synchronized method takes its monitor even when its body does nothing.
  const X86Assembler* as = cx->assembler;
  if (as->instrHead == as->instrTail && !synchronized) {
    // Nothing to do: no frame, no monitor, no trace.
    j86Emit(cx, OpRet, nullptr, nullptr, "empty routine");
    return;
  }
  bool tracing = JITDumpList != nullptr || JITTrailFlag;
  emitEpilogue(cx, synchronized, tracing);
  emitPrologue(cx, synchronized, tracing);
  if (st->exitSetupTag) emitExitSetup(cx);
  if (JITStatsFlag) {
    if (st->spillCount) JITPrintOut("%d spills\n", st->spillCount);
    if (as->patchCount) JITPrintOut("%d hard patches\n", as->patchCount);
  }
}
