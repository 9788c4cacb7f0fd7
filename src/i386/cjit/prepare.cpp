// Class preparation and pre-shims: every method's code address becomes a 10-byte pre-shim that
// passes its MethodBlock to a stub (compile, abstract method, bind a native, interpret); the
// invoker that compiles on the host's first call; giving a method back to the interpreter; and
// binding native methods, with the decoder that finds the function a native's entry code calls.
#include <cstring>

#include "JITSupport.h"
#include "JITruntime.h"

static void put32(uint8_t* at, uint32_t value) { memcpy(at, &value, 4); }

// The rel32 of a jump whose displacement field ends at end.
static uint32_t jumpDisplacement(const uint8_t* end, const void* target) {
  return (uint32_t)((uintptr_t)target - (uintptr_t)end);
}

void JITRedirectPreShim(uint8_t* preShim, const void* target) {
  uint32_t displacement = jumpDisplacement(preShim + PreShimSize, target);
  // One locked exchange, while other threads may be running through the pre-shim: the host's
  // blocks are 16-byte aligned, so the jump lies in one fetch block and is seen old or new, whole.
  __asm__ __volatile__("xchgl %0, %1"
                       : "+r"(displacement), "+m"(*(uint32_t*)(preShim + PreShimTargetOffset))
                       :
                       : "memory");
}

static uint8_t* newPreShim(MethodBlock* mb, const void* target) {
  uint8_t* shim = (uint8_t*)hostMalloc(PreShimSize);
  if (!shim) JITFatal("Unable to allocate pre-shim in JITInitializeClass()");
  shim[0] = PreShimPushImm32;
  put32(shim + 1, (uint32_t)(uintptr_t)mb);
  shim[5] = PreShimJmpRel32;
  put32(shim + PreShimTargetOffset, jumpDisplacement(shim + PreShimSize, target));
  return shim;
}

void JITInitializeClass(Handle cls) {
  ClassBlock* cb = JITClassOf(cls);
  for (uint32_t i = 0; i < cb->methodCount; i++) {
    MethodBlock* mb = &cb->methods[i];
    // A compiled method keeps its code, a given-up one its pre-shim to the interpreter.
    if (mb->compiledFlags & (CompiledDone | CompiledGivenUp)) continue;
    const void* target = JITCompileStub;
    if (mb->access & AccNative) {
      target = JITNativeStub;
    } else if (mb->access & AccAbstract) {
      target = JITAbstractStub;
    } else {
      mb->invoker = (void*)JITCompileOnInvoke;
    }
    mb->compiledCode = newPreShim(mb, target);
  }
}

int JITCompileOnInvoke(Handle receiverOrClass, MethodBlock* mb, int argWords, ThreadEnv* env) {
  JITCompileMethod(mb);
  if (JITExceptionPending(env)) return 0;  // no stack to compile on
  if (mb->compiledFlags & CompiledGivenUp)
    return ((HostInvokerFn)mb->invoker)(receiverOrClass, mb, argWords, env);
  return JITInvokeCompiledMethod(receiverOrClass, mb, argWords, env);
}

void JITRevertToInterpreter(MethodBlock* mb) {
  mb->invoker = (void*)((mb->access & AccSynchronized) ? hostInvokeInterpretedSync : hostInvokeInterpreted);
  JITRedirectPreShim((uint8_t*)mb->compiledCode, JITInterpretStub);
}

void JITStubAbstractMethod(MethodBlock* mb, ThreadEnv* env, Handle receiver) {
  JITSupport_abstract(mb, env, receiver);
}

static bool calledThroughInvoker(const MethodBlock* mb) {
  return mb->invoker == (void*)hostInvokeNative2 || mb->invoker == (void*)hostInvokeNative2Sync;
}

void* JITBindNative(ThreadEnv* env, MethodBlock* mb) {
  uint32_t key = (uint32_t)(uintptr_t)mb->classHandle + 1;
  bool sync = mb->access & AccSynchronized;
  hostMonitorEnter(key);
  if (!mb->code) {
    if (hostBindNative1(mb)) {
      mb->invoker = (void*)(sync ? hostInvokeNative1Sync : hostInvokeNative1);
    } else if (hostBindNative2(mb)) {
      mb->invoker = (void*)(sync ? hostInvokeNative2Sync : hostInvokeNative2);
    }
    if (!mb->code) {
      hostMonitorExit(key);
      hostCheckMemberUse(env, nullptr, mb, UseNativeCall, 1);  // the host's UnsatisfiedLinkError
      JITStubThrow(env);
    }
  }
  const void* stub = JITNativeCallStub;
  if (!calledThroughInvoker(mb)) {
    mb->codeInfo = JITFindNativeEntry(mb->code);
    stub = sync ? JITNativeDirectSyncStub : JITNativeDirectStub;
  }
  JITRedirectPreShim((uint8_t*)mb->compiledCode, stub);
  hostMonitorExit(key);
  return (void*)stub;
}

// Bytes of a ModRM operand: the ModRM byte, a SIB byte and a displacement.
static uint32_t operandLength(const uint8_t* modrm) {
  uint32_t mod = *modrm >> 6, rm = *modrm & 7;
  if (mod == 3) return 1;
  uint32_t sib = rm == 4 ? 1 : 0;
  if (mod == 1) return 2 + sib;
  if (mod == 2) return 5 + sib;
  if (rm == 5) return 5;                       // a bare 32-bit displacement
  if (sib && (modrm[1] & 7) == 5) return 6;    // SIB without a base register: a displacement
  return 1 + sib;
}

static uint32_t regField(const uint8_t* modrm) { return (*modrm >> 3) & 7; }

// add, adc, sbb, sub
static bool isArithmeticWithImmediate(const uint8_t* modrm) {
  uint32_t r = regField(modrm);
  return r == 0 || r == 2 || r == 3 || r == 5;
}

void* JITFindNativeEntry(const uint8_t* code) {
  const uint8_t* p = code;
  for (;;) {
    uint8_t op = *p;
    if (op >= 0x50 && op <= 0x57) {
      p += 1;
    } else if (op == 0x68) {
      p += 5;
    } else if (op == 0x6A) {
      p += 2;
    } else if (op == 0x81 && isArithmeticWithImmediate(p + 1)) {
      p += 1 + operandLength(p + 1) + 4;
    } else if (op == 0x83 && isArithmeticWithImmediate(p + 1)) {
      p += 1 + operandLength(p + 1) + 1;
    } else if (op == 0x89 || op == 0x8B || op == 0x8D) {
      p += 1 + operandLength(p + 1);
    } else if (op == 0xFF && regField(p + 1) == 6) {
      p += 1 + operandLength(p + 1);
    } else if (op == 0xE8) {
      int32_t displacement;
      memcpy(&displacement, p + 1, 4);
      return (void*)(p + 5 + displacement);
    } else {
      JITFatal("FindUltimateCalle failed, opcode = 0x%02x", op);
    }
  }
}
