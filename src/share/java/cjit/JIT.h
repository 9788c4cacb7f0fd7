// What the whole compiler shares: the host services copied from the link vector, the options, the
// per-compilation context with its workspace and failure exit, the pass-1 records, fatal errors.
#pragma once
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include "hostlink.h"
#include "hostrecords.h"

// ---- host services (copied from the link vector at start-up; variables are read at each use)
extern HostMallocFn hostMalloc;
extern HostFreeFn hostFree;
extern Handle** hostLoadedClasses;
extern int32_t* hostLoadedClassCount;
extern HostVoidFn hostLockClassTable;
extern HostVoidFn hostUnlockClassTable;
extern Handle* hostRootClass;
extern HostCurrentEnvFn hostCurrentEnv;
extern HostSignalErrorFn hostSignalError;
extern HostClassRefNameFn hostClassRefName;
extern HostResolveConstantAsFn hostResolveConstantAs;
extern HostResolveConstantFn hostResolveConstant;
extern HostCheckClassAccessFn hostCheckClassAccess;
extern HostFindClassFn hostFindClass;
extern HostBindNativeFn hostBindNative1;
extern HostExecuteMethodFn hostExecuteMethod;
extern HostInvokerFn hostInvokeInterpreted;
extern HostInvokerFn hostInvokeInterpretedSync;
extern HostInvokerFn hostInvokeNative1Sync;
extern HostInvokerFn hostInvokeCompiled;
extern HostMonitorFn hostMonitorEnter;
extern HostMonitorFn hostMonitorExit;
extern HostSysMonitorInitFn hostSysMonitorInit;
extern HostSysMonitorSizeFn hostSysMonitorSize;
extern HostSysMonitorFn hostSysMonitorEnter;
extern HostSysMonitorFn hostSysMonitorExit;
extern HostNewObjectFn hostNewObject;
extern HostNewArrayFn hostNewArray;
extern HostNewMultiArrayFn hostNewMultiArray;
extern HostIsInstanceOfFn hostIsInstanceOf;
extern HostClassNameToTextFn hostClassNameToText;
extern HostKeyToTextFn hostKeyToText;
extern void** hostNameTable;
extern HostGrowJavaStackFn hostGrowJavaStack;
extern HostFormatFn hostFormat;
extern HostBindNativeFn hostBindNative2;
extern HostInvokerFn hostInvokeNative1;
extern HostInvokerFn hostInvokeNative2;
extern HostInvokerFn hostInvokeNative2Sync;
extern HostFindLoadedClassFn hostFindLoadedClass;
extern HostCheckMemberUseFn hostCheckMemberUse;

// Copies every service slot of the link vector into the globals above.
void JITCopyHostServices(const HostLink* link);

// ---- options (read once from JIT_ARGS)
// A method list: (class text, method text) pairs ended by a null class text. A null method text
// means the entry had no '.'; an empty one selects every method of the class.
typedef const char** MethodList;
#define JITMethodListError ((MethodList)-1)

extern MethodList JITCompileList;
extern MethodList JITExcludeList;
extern MethodList JITDumpList;
extern MethodList JITTier2List;  // methods compiled by the optimising tier at their first call
extern int JITDetailsFlag;
extern int JITNotifyFlag;
extern int JITStatsFlag;
extern int JITSummaryFlag;
extern int JITTraceFlag;
extern int JITTrailFlag;

void JITParseOptions();
MethodList JITParseMethodList(const char** cursor);
int JITMethodListMatch(MethodList list, const char* className, const char* methodName);

// ---- pass-1 records
enum PcFlags {
  PcRecorded = 0x01,
  PcVisited = 0x02,
  PcLabel = 0x04,
  PcHandler = 0x08,
  PcJoin = 0x10,
  PcCollapsed = 0x20,
};

struct PcInfo {
  uint8_t flags;
  int16_t depth;   // entry stack depth in words; a local number in a collapsed loop's value entries
  int32_t value;   // used only by a collapsed loop's value entries
};

struct LoopNode {
  LoopNode* firstChild;
  LoopNode* nextSibling;
  int32_t depth;
  int32_t headPc;
  int32_t endPc;
};

struct BackEdge {
  int32_t target;
  int32_t source;
};

struct CodeGenState;
struct X86Assembler;

// What assembly leaves in a compiled method's record for the driver and the run-time exception code.
// One entry of a compiled method's bytecode map: the code of the bytecode instruction at
// bytecodeOffset begins at codeOffset. The map is in ascending code order and ends with an entry
// whose code offset is BytecodeMapEnd.
struct BytecodeMapEntry {
  uint32_t codeOffset;
  uint32_t bytecodeOffset;
};
enum : uint32_t { BytecodeMapEnd = 0xFFFFFFFFu };

struct CodeInfo {
  uint8_t* code;                  // first byte of the method's code
  BytecodeMapEntry* bytecodeMap;  // null when no bytecode produced code
  uint32_t zero;
  ExceptionEntry* exceptionTable; // code offsets, end exclusive; null without handlers
  uint16_t savedMaxStack;
  uint16_t savedLocalWords;
  uint32_t codeLength;
  uint32_t extent;                // code length plus 24 bytes per run-time patch block
  uint32_t exceptionCount;
};
static_assert(sizeof(CodeInfo) == 32, "CodeInfo is eight words");
static_assert(offsetof(CodeInfo, code) == offsetof(CodeInfoHead, code) &&
                  offsetof(CodeInfo, extent) == offsetof(CodeInfoHead, extent),
              "the host reads a compiled method's extent from its CodeInfo");

// ---- diagnostics of one compilation (JITdiagnostics.cpp)
// A compilation's listings and warnings, collected while a dump list is present.
struct JITDiagnosticsBuffer {
  FILE* stream;                 // null when the diagnostics go out as they are printed
  char* text;
  size_t size;
  JITDiagnosticsBuffer* outer;  // a compilation of the same thread that this one interrupted
};

// ---- the per-compilation context
struct CompileContext {
  ThreadEnv* env;
  MethodBlock* method;
  Handle classHandle;
  uint8_t* cpFailed;            // one byte per constant-pool entry
  jmp_buf failExit;
  // pass 1
  PcInfo* pcInfo;
  uint8_t* typeStack;
  int32_t backEdgeCount;
  int32_t backEdgeCapacity;
  BackEdge* backEdges;
  int32_t workCount;
  int32_t workCapacity;
  int32_t* workStack;
  int patternsWanted;
  // workspace
  uint8_t* wsHead;              // newest standard chunk; its first word links to the next chunk
  uint32_t wsUsed;
  uint32_t wsEnd;
  // code generation: the generator's state and the assembler's record of the instruction list
  CodeGenState* codeGen;
  X86Assembler* assembler;
  JITDiagnosticsBuffer diagnostics;
};

// The stream that listings and compile warnings are printed to: the current compilation's
// buffer, or the standard error stream.
FILE* JITDiagnostics();
void JITDiagnosticsBegin(CompileContext* cx);
// Writes the compilation's diagnostics to the standard error stream in one piece.
void JITDiagnosticsEnd(CompileContext* cx);
// Writes what this thread's compilations have collected so far, before a fatal error's message.
void JITDiagnosticsWriteOut();

// ---- workspace and abort
enum { WorkspaceChunkSize = 12808, WorkspaceHeaderSize = 8, WorkspaceLargeRequest = 800 };

void JITWorkspaceInit(CompileContext* cx);
void* JITWorkspaceAlloc(CompileContext* cx, uint32_t size);
void* JITWorkspaceCalloc(CompileContext* cx, uint32_t count, uint32_t size);
void JITWorkspaceRelease(CompileContext* cx);
void* JITMustAlloc(CompileContext* cx, uint32_t size);
[[noreturn]] void JITCompileFailed(CompileContext* cx, const char* message);
[[noreturn]] void JITCompileError(CompileContext* cx, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// ---- code generation: the target's back end generates and assembles the method after pass 1; the
// machine code and its CodeInfo are then in the method's record (on x86: j86Pass2)
void JITGenerateCode(CompileContext* cx);

// ---- the compile summary ("summary"): totals of the whole run, printed at exit
struct JITCompileTotals {
  uint32_t compiled;        // methods installed
  uint32_t givenUp;         // methods refused or failed
  uint32_t bytecodeBytes;   // of the methods installed
  uint32_t codeBytes;       // their machine code, without patch blocks
  uint64_t nanoseconds;     // processor time of the compiling threads, refusals and failures included
};
// Registers the printing of the summary at exit when the option is on.
void JITSummaryStart();
// The processor time of the calling thread, in nanoseconds.
uint64_t JITSummaryClock();
// Counts one finished compile request (compiled or given up) that took the given time.
void JITSummaryRecord(const MethodBlock* mb, uint64_t nanoseconds);
JITCompileTotals JITSummaryTotals();
void JITPrintSummary();

// ---- tracing and fatal errors
void JITTraceEnter(MethodBlock* mb);
void JITTraceLeave(MethodBlock* mb);
// Prints on the standard output and flushes it: the compiler's lines keep their place among the
// program's output when the output is a pipe or a file.
void JITPrintOut(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void JITFatal(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void JITPanic();
// The failure of an internal invariant: ends the process with the check's line and file. Out of
// line and cold, so that the checks themselves stay a compare and a branch.
[[noreturn]] __attribute__((noinline, cold)) void JITAssertFailed(const char* file, int line);
// Returns when the condition holds.
inline void JITAssert(int condition, const char* file, int line) {
  if (__builtin_expect(!condition, 0)) JITAssertFailed(file, line);
}

// An internal invariant; a broken one ends the process with the check's line and file.
#define JIT_ASSERT(cond) JITAssert((cond) ? 1 : 0, __FILE_NAME__, __LINE__)

// The ClassBlock a class handle leads to.
inline ClassBlock* JITClassOf(Handle cls) { return (ClassBlock*)cls->body; }
