// The compile driver: compiles one method on its first call, under its class's compile lock, or
// gives it to the interpreter for good; installs the code in the method's record.
#include <cstdio>
#include <cstring>

#include "JITPass1.h"
#include "JITpcmap.h"
#include "JITruntime.h"
#include "T2ir.h"

// The per-class compile lock: a host monitor keyed apart from the class object's own monitor.
static uint32_t compileLockKey(Handle cls) { return (uint32_t)(uintptr_t)cls + 1; }

// Prints the refusals that apply; true when the method must not be compiled.
static bool refused(CompileContext* cx) {
  const char* className = JITClassOf(cx->classHandle)->name;
  const char* methodName = cx->method->name;
  bool refuse = false;
  if (strcmp(methodName, "<clinit>") == 0) {
    refuse = true;
    if (JITDetailsFlag) JITPrintOut("Won't compile method: %s.<clinit>\n", className);
  }
  if (JITCompileList) {
    if (!JITMethodListMatch(JITCompileList, className, methodName)) {
      refuse = true;
      if (JITDetailsFlag) {
        fprintf(JITDiagnostics(), "Won't compile method: %s.%s\n", className, methodName);
        fflush(JITDiagnostics());
      }
    }
  } else if (JITExcludeList && JITMethodListMatch(JITExcludeList, className, methodName)) {
    refuse = true;
    if (JITDetailsFlag) JITPrintOut("Won't compile method: %s.%s\n", className, methodName);
  }
  return refuse;
}

// Runs the passes; every failure leaves through the context's failure exit.
static void compileBody(CompileContext* cx) {
  MethodBlock* mb = cx->method;
  if (JITTraceFlag) {
    JITPrintOut("DYNAMICALLY COMPILING %s.%s mb=0x%x\n", JITClassOf(cx->classHandle)->name, mb->name,
                (unsigned)(uintptr_t)mb);
  }
  if (JITMethodListMatch(JITTier2List, JITClassOf(cx->classHandle)->name, mb->name) && JITTier2Compile(cx)) return;
  JITPass1(cx);
  JITGenerateCode(cx);
}

// Publishes the code that assembly left in the method's CodeInfo. The range goes into the code
// map first and compiledCode, which compiled callers read without the lock, is stored last, so
// that a thread reaching the code through it finds the record complete (until then the pre-shim
// leads it here, into the lock).
static void install(CompileContext* cx) {
  MethodBlock* mb = cx->method;
  CodeInfo* info = (CodeInfo*)mb->codeInfo;
  uint8_t* code = info->code;
  info->code = nullptr;
  if (!JITPCMapInsert(code, info->extent, mb)) JITCompileFailed(cx, "Not enough memory for the JIT compiler\n");
  if (info->savedMaxStack != 0xFFFF || info->savedLocalWords != 0xFFFF) {
    mb->compiledFlags |= CompiledFrameSizesValid;
    mb->maxStack = info->savedMaxStack;
  } else {
    info->savedMaxStack = info->savedLocalWords = 0;
  }
  mb->invoker = (void*)hostInvokeCompiled;
  mb->access |= AccCompiled;
  mb->compiledFlags = (mb->compiledFlags | CompiledDone) & ~CompiledClearedOnSuccess;
  __atomic_store_n(&mb->compiledCode, (void*)code, __ATOMIC_RELEASE);
}

// Whatever a failed compilation left in the record belongs to code that will never run.
static void giveUp(MethodBlock* mb) {
  mb->codeInfo = nullptr;
  mb->compiledFlags = (mb->compiledFlags & ~CompiledCodeOffset8) | CompiledGivenUp;
  JITRevertToInterpreter(mb);
}

// Under the compile lock, for a method neither compiled nor given up.
static void compileLocked(CompileContext* cx) {
  JITDiagnosticsBegin(cx);
  if (setjmp(cx->failExit) == 0) {
    JITWorkspaceInit(cx);
    cx->cpFailed = (uint8_t*)JITWorkspaceCalloc(cx, JITClassOf(cx->classHandle)->constantPoolCount, 1);
    if (refused(cx)) {
      giveUp(cx->method);
    } else {
      compileBody(cx);
      install(cx);
    }
  } else {
    giveUp(cx->method);
  }
  JITWorkspaceRelease(cx);
  JITDiagnosticsEnd(cx);
}

// The driver proper, with the compile context in its frame.
static __attribute__((noinline)) void* compileMethod(MethodBlock* mb) {
  CompileContext cx;
  memset(&cx, 0, sizeof cx);
  cx.env = hostCurrentEnv();
  cx.method = mb;
  cx.classHandle = mb->classHandle;
  // A host invocation's argument words lie just above the operand-stack top; whatever runs on
  // this thread during the compilation must leave them alone.
  JavaFrame* frame = cx.env->currentFrame;
  frame->optop += mb->argWords;
  uint32_t key = compileLockKey(cx.classHandle);
  hostMonitorEnter(key);
  if (!(mb->compiledFlags & (CompiledDone | CompiledGivenUp))) {
    uint64_t started = JITSummaryFlag ? JITSummaryClock() : 0;
    compileLocked(&cx);
    if (JITSummaryFlag) JITSummaryRecord(mb, JITSummaryClock() - started);
  }
  hostMonitorExit(key);
  frame->optop -= mb->argWords;
  return mb->compiledCode;
}

// A compilation needs stack of its own. Without it the caller gets StackOverflowError and the
// method is left as it was, to be compiled by a later call.
void* JITCompileMethod(MethodBlock* mb) {
  if (JITStackHasRoom(CompileStackBytes)) return compileMethod(mb);
  JITSignalStackOverflow(hostCurrentEnv());
  return mb->compiledCode;
}
