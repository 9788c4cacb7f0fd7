// The x86 half of running compiled code for the host: entry frames, the helpers the hand-written
// stubs call, the stack walk over compiled frames and the bytecode pc of a compiled frame, and the
// release of a class's compiled code.
#include <cstring>

#include "JITpcmap.h"
#include "JITSupport.h"
#include "JITruntime.h"
#include "stuboffsets.h"

static_assert(MB_SIGNATURE == offsetof(MethodBlock, signature), "stubs read the signature");
static_assert(MB_ACCESS == offsetof(MethodBlock, access), "stubs read the access flags");
static_assert(MB_COMPILED_CODE == offsetof(MethodBlock, compiledCode), "stubs call compiledCode");
static_assert(MB_CODE_INFO == offsetof(MethodBlock, codeInfo), "direct stubs call the entry in codeInfo");
static_assert(ACC_STATIC == AccStatic, "static flag");
static_assert(ENV_CURRENT_FRAME == offsetof(ThreadEnv, currentFrame), "stubs switch frames");
static_assert(ENV_EXCEPTION_KIND == offsetof(ThreadEnv, exceptionKind), "stubs test for exceptions");
static_assert(FRAME_OPTOP == offsetof(JavaFrame, optop), "stubs move the operand-stack top");
static_assert(NATIVE_STACK_BYTES == NativeStackBytes, "the direct stubs test for a native's room");

enum { FrameHeaderBytes = offsetof(JavaFrame, ostack) };

char JITReturnTypeChar(const char* signature) {
  const char* close = strchr(signature, ')');
  JIT_ASSERT(close != nullptr);  // the host checked every signature when it loaded the class
  return close[1];
}

// Result words of a return-type character.
static int resultWords(char type) { return type == 'V' ? 0 : (type == 'J' || type == 'D') ? 2 : 1; }

// A frame after old with room for words operand-stack words, pushed and made current; 0 with
// OutOfMemoryError pending when the Java stack cannot grow.
static JavaFrame* pushFrameWithRoom(ThreadEnv* env, MethodBlock* mb, uint32_t words) {
  JavaFrame* old = env->currentFrame;
  JavaStackChunk* chunk = old->chunk;
  uint32_t oldWords = old->currentMethod ? old->currentMethod->maxStack : mb->argWords + 1u;
  JavaFrame* frame = (JavaFrame*)((uint8_t*)old + FrameHeaderBytes + 4 * oldWords);
  if ((uint32_t*)((uint8_t*)frame + FrameHeaderBytes) + words > chunk->end) {
    chunk = chunk->next ? chunk->next : hostGrowJavaStack(env, chunk);
    if (!chunk) {
      hostSignalError(env, "java/lang/OutOfMemoryError", nullptr);
      return nullptr;
    }
    frame = (JavaFrame*)chunk->data;
  }
  frame->prev = old;
  frame->chunk = chunk;
  frame->optop = frame->ostack;
  frame->vars = (uint32_t*)frame;
  frame->lastpc = 0;
  frame->currentMethod = nullptr;
  frame->monitor = nullptr;
  env->currentFrame = frame;
  return frame;
}

int JITPushEntryFrame(ThreadEnv* env, MethodBlock* mb) { return pushFrameWithRoom(env, mb, 0) != nullptr; }

void JITStubRecordCaller(ThreadEnv* env, uintptr_t callerEbp, uintptr_t returnAddress) {
  JavaFrame* frame = env->currentFrame;
  frame->currentMethod = JITPCMapLookup(returnAddress);
  frame->lastpc = callerEbp;
}

void JITStubThrow(ThreadEnv* env) {
  JITHandleExceptionInCompiledCode(env);
}

void JITStubStackOverflow(ThreadEnv* env) {
  JITSignalStackOverflow(env);
  JITStubThrow(env);
}

void JITStubMonitorEnter(uint32_t key) { hostMonitorEnter(key); }
void JITStubMonitorExit(uint32_t key) { hostMonitorExit(key); }

// The interpreter's result: its return value v, and the first word w of the result area. A long
// or double is w (low) and v (high); anything else is v. The area ends up holding low, high.
char JITStubExecuteMethod(ThreadEnv* env, MethodBlock* mb, uint32_t* frame, uint32_t* result) {
  uint32_t* incoming = frame + 2;
  uint32_t v = hostExecuteMethod(env, (Handle)incoming[0], 0, 0, mb, (mb->access & AccStatic) ? 1 : 0,
                                 incoming + 1, result, 1);
  if (JITExceptionPending(env)) JITStubThrow(env);
  char type = JITReturnTypeChar(mb->signature);
  if (resultWords(type) == 2)
    result[1] = v;
  else
    result[0] = v;
  return type;
}

// The host's invokers take their argument words at the current frame's operand-stack top and
// build the callee's frame from there, so the words are copied into a frame of the Java stack
// pushed for the call, with room for the result, rather than handed over on the machine stack.
char JITStubInvokeNative(ThreadEnv* env, MethodBlock* mb, uint32_t* frame, uint32_t* result) {
  uint32_t* incoming = frame + 2;
  uint32_t n = mb->argWords;
  JavaFrame* caller = env->currentFrame;
  JavaFrame* call = pushFrameWithRoom(env, mb, n > 2 ? n : 2);
  if (!call) JITStubThrow(env);
  memcpy(call->ostack, incoming + ((mb->access & AccStatic) ? 1 : 0), 4 * n);
  int ok = ((HostInvokerFn)mb->invoker)((Handle)incoming[0], mb, n, env);
  uint32_t* top = call->optop;
  env->currentFrame = caller;
  if (!ok) JITStubThrow(env);
  char type = JITReturnTypeChar(mb->signature);
  int words = resultWords(type);
  memcpy(result, top - words, 4 * words);
  return type;
}

uint32_t JITBytecodeOffsetAt(const CodeInfo* info, uint32_t codeOffset) {
  const BytecodeMapEntry* e = info->bytecodeMap;
  if (!e) return 0;
  while (e[1].codeOffset <= codeOffset) e++;
  return e->bytecodeOffset;
}

// The bytecode address of the call that returns to ret in m's code: the call ends just before
// ret (a fault makes its raise point return to the faulting instruction's address + 1). Null when
// m's code has no bytecode map.
static uintptr_t callSiteBytecode(const MethodBlock* m, uintptr_t ret) {
  const CodeInfo* info = (const CodeInfo*)m->codeInfo;
  if (!info || !info->bytecodeMap) return 0;
  return (uintptr_t)m->code + JITBytecodeOffsetAt(info, uint32_t(ret - 1 - (uintptr_t)m->compiledCode));
}

static bool isNativeReturn(uintptr_t ret) {
  return ret == (uintptr_t)JITNativeDirectReturn || ret == (uintptr_t)JITNativeDirectSyncReturn;
}

// The return address into the compiled frame at base from the routine it called: the routine's
// frame is the one on the ebp chain below base that links to it. A native called directly parked
// the compiled return address in the frame. 0 when the chain does not show it.
static uintptr_t returnIntoFrame(uintptr_t base) {
  for (uintptr_t f = (uintptr_t)__builtin_frame_address(0); f && f < base;) {
    uintptr_t up = ((uintptr_t*)f)[0], ret = ((uintptr_t*)f)[1];
    if (up == base) return isNativeReturn(ret) ? *(uintptr_t*)(base - 4) : ret;
    if (up <= f) return 0;
    f = up;
  }
  return 0;
}

// A host frame whose method is compiled holds that method's frame base: the method is at the
// call it made out of its code, or at the instruction that faulted. A scratch frame holds its
// call site already; any other frame is at the start of its bytecode.
uint8_t* JITFrameBytecodePc(JavaFrame* frame, MethodBlock* mb) {
  if (!(mb->access & AccCompiled) || !frame) return mb->code;
  if (!frame->chunk) return (uint8_t*)frame->lastpc;
  if (frame->lastpc - (uintptr_t)mb->code < mb->codeLength) return (uint8_t*)frame->lastpc;  // still interpreted
  uintptr_t ret = returnIntoFrame(frame->lastpc);
  return ret && JITPCMapLookup(ret) == mb ? (uint8_t*)callSiteBytecode(mb, ret) : nullptr;
}

JavaFrame* JITCallerFrame(JavaFrame* frame, JavaFrame* scratch) {
  uintptr_t base = frame->chunk ? frame->lastpc : frame->ostack[0];
  uintptr_t ret = ((uintptr_t*)base)[1];
  uintptr_t callerEbp = ((uintptr_t*)base)[0];
  if (ret == (uintptr_t)JITInvokerResumePoint) return frame->prev;
  if (isNativeReturn(ret)) ret = *(uintptr_t*)(callerEbp - 4);  // parked there by the direct stub
  MethodBlock* m = JITPCMapLookup(ret);
  JIT_ASSERT(m != nullptr);  // below an entry frame every return address is in compiled code
  scratch->currentMethod = m;
  scratch->lastpc = callSiteBytecode(m, ret);
  scratch->vars = (uint32_t*)(callerEbp - (4 * (m->maxStack + m->localWords) + 8));
  scratch->optop = scratch->vars + m->localWords;
  scratch->monitor = nullptr;
  scratch->chunk = nullptr;
  scratch->prev = frame->prev;
  scratch->ostack[0] = callerEbp;
  return scratch;
}

void JITFreeClassCode(Handle cls) {
  ClassBlock* cb = JITClassOf(cls);
  for (uint32_t i = 0; i < cb->methodCount; i++) {
    MethodBlock* mb = &cb->methods[i];
    if (mb->access & AccCompiled) {
      JITPCMapRemove(mb->compiledCode);
      CodeInfo* info = (CodeInfo*)mb->codeInfo;
      if (info->exceptionTable) hostFree(info->exceptionTable);
      if (info->bytecodeMap) hostFree(info->bytecodeMap);
      hostFree(info);
    }
    mb->codeInfo = nullptr;
    if (mb->compiledCode) {
      uint8_t* code = (uint8_t*)mb->compiledCode;
      hostFree((mb->compiledFlags & CompiledCodeOffset8) ? code - code[-1] : code);
      mb->compiledCode = nullptr;
    }
    mb->compiledFlags = 0;
  }
}
