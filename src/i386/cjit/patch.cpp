// Patch blocks at run time: what the trampoline (patch_md.S) calls to resolve a patched
// instruction's reference, check it as Java requires and rewrite the instruction under the lock of
// the class the reference leads to, or run it once out of line while that class is still being
// initialised, and the way out of the trampoline when resolution fails.
#include <cstring>

#include "JITSupport.h"
#include "JITresolve.h"
#include "JITruntime.h"
#include "patch.h"

namespace {

enum { MessageSize = 256, PatchedBytesMax = 16, RunOnceBytes = 32 };

const char* const IllegalAccess = "java/lang/IllegalAccessError";
const char* const Instantiation = "java/lang/InstantiationError";

// What the rewritten field of the instruction receives, and the class whose lock serialises the
// rewriting: the class itself, or the class that declares the member. A method-table load whose
// method turns out to be private becomes a move of the method itself (asConstant).
struct PatchValue {
  uint32_t value;
  Handle lockClass;
  bool asConstant;
};

// The field kinds, from PatchGetFieldOffset to PatchPutFieldAddress2, and the instructions they
// patch.
struct FieldPatch {
  bool isStatic;
  bool secondWord;
  int use;
};
const FieldPatch fieldPatches[] = {
    {false, false, UseGetField},  {false, false, UsePutField},  {false, true, UseGetField},
    {false, true, UsePutField},   {true, false, UseGetStatic},  {true, false, UsePutStatic},
    {true, true, UseGetStatic},   {true, true, UsePutStatic}};
static_assert(sizeof fieldPatches / sizeof fieldPatches[0] == PatchStaticMethodBlock - PatchGetFieldOffset,
              "one entry per field kind");

uint8_t kindOf(PatchBlock* pb) { return __atomic_load_n(&pb->kind, __ATOMIC_ACQUIRE); }

// Raises errorClass on env with the printable name of cls as its message. Returns env.
ThreadEnv* raise(ThreadEnv* env, const char* errorClass, Handle cls) {
  char message[MessageSize];
  hostSignalError(env, errorClass, hostClassNameToText(JITClassOf(cls)->name, message, MessageSize));
  return env;
}

// The linkage checks of the instruction's use of the member are the host's, with the
// interpreter's messages. Returns env when one fails.
ThreadEnv* checkUse(ThreadEnv* env, MethodBlock* caller, void* member, int use) {
  return hostCheckMemberUse(env, caller, member, use, 1) ? nullptr : env;
}

ThreadEnv* classValue(ThreadEnv* env, uint8_t kind, Handle cls, MethodBlock* caller, PatchValue* out) {
  if (kind == PatchClassBlock) {
    if (JITClassOf(cls)->access & (ClassInterface | ClassAbstract)) return raise(env, Instantiation, cls);
    if (!hostCheckClassAccess(caller->classHandle, cls, 1)) return raise(env, IllegalAccess, cls);
  }
  *out = {(uint32_t)(uintptr_t)cls, cls, false};
  return nullptr;
}

// Where a static field's value lives: a long's or a double's in the 8-byte storage its value word
// points to, any other in the value word itself.
uint32_t staticFieldAddress(FieldBlock* fb) {
  char type = fb->signature[0];
  if (type == 'D' || type == 'J') return fb->offsetOrValue;
  return (uint32_t)(uintptr_t)&fb->offsetOrValue;
}

ThreadEnv* fieldValue(ThreadEnv* env, uint8_t kind, FieldBlock* fb, MethodBlock* caller, PatchValue* out) {
  const FieldPatch& k = fieldPatches[kind - PatchGetFieldOffset];
  if (ThreadEnv* failed = checkUse(env, caller, fb, k.use)) return failed;
  uint32_t first = k.isStatic ? staticFieldAddress(fb) : fb->offsetOrValue;
  *out = {first + (k.secondWord ? 4 : 0), fb->classHandle, false};
  return nullptr;
}

// A special call from a class with ACC_SUPER to a method of one of its superclasses runs the
// method that the direct superclass's method table selects, as the interpreter's invokespecial does.
MethodBlock* specialTarget(Handle caller, MethodBlock* mb) {
  if (!JITUsesSuperRule(caller, mb)) return mb;
  return JITClassOf(JITClassOf(caller)->superclass)->methodTable->slot[mb->tableIndex];
}

// The patched call reaches compiled code at once when its target can be compiled now.
void compileCallee(MethodBlock* mb) {
  if ((mb->access & (AccNative | AccAbstract | AccCompiled)) || (mb->compiledFlags & CompiledGivenUp)) return;
  JITCompileMethod(mb);
}

ThreadEnv* methodValue(ThreadEnv* env, uint8_t kind, MethodBlock* mb, MethodBlock* caller, PatchValue* out) {
  // A linked call site calls a static method of the class the host made for it.
  int use = kind == PatchStaticMethodBlock || kind == PatchCallSiteMethodBlock ? UseInvokeStatic
            : kind == PatchSpecialMethodBlock                                  ? UseInvokeSpecial
                                                                               : UseInvokeVirtual;
  if (ThreadEnv* failed = checkUse(env, caller, mb, use)) return failed;
  // A private method, which newer class files call with invokevirtual within a nest, has no
  // method-table slot: the call goes to it directly.
  if (kind == PatchVirtualMethodTableOffset && !(mb->access & AccPrivate)) {
    *out = {(uint32_t)offsetof(MethodTable, slot) + 4 * mb->tableIndex, mb->classHandle, false};
    return nullptr;
  }
  MethodBlock* target = kind == PatchSpecialMethodBlock ? specialTarget(caller->classHandle, mb) : mb;
  compileCallee(target);
  if (JITExceptionPending(env)) return env;  // no stack to compile on: the patch waits for a later run
  *out = {(uint32_t)(uintptr_t)target, mb->classHandle, kind == PatchVirtualMethodTableOffset};
  return nullptr;
}

// The checks of the resolved entry and the value it gives; env with an error pending when a check
// fails.
ThreadEnv* patchValue(ThreadEnv* env, uint8_t kind, void* entry, MethodBlock* caller, PatchValue* out) {
  if (kind <= PatchClassBlockNoCheck) return classValue(env, kind, (Handle)entry, caller, out);
  if (kind < PatchStaticMethodBlock) return fieldValue(env, kind, (FieldBlock*)entry, caller, out);
  return methodValue(env, kind, (MethodBlock*)entry, caller, out);
}

// The method-table load "movl disp32(t), t" (8B, ModRM with mod 2 and no SIB byte, 6 bytes)
// rewritten as "movl $value, t" (B8+t, 5 bytes) and a one-byte nop.
void loadAsConstant(uint8_t* finished, int end, uint32_t value) {
  uint8_t modrm = finished[1];
  JIT_ASSERT(finished[0] == 0x8B && modrm >> 6 == 2 && (modrm & 7) != 4 && end == 6);
  finished[0] = (uint8_t)(0xB8 + ((modrm >> 3) & 7));
  memcpy(finished + 1, &value, 4);
  finished[5] = 0x90;
}

// The "nopl" that only resolves a reference before its use (j86ResolveFirst): whatever its
// field receives, it does nothing.
bool resolvesOnly(const uint8_t* finished) { return finished[0] == 0x0F && finished[1] == 0x1F; }

// The instruction's bytes up to the end of its field as the patch finishes them: its own, the first
// five back from underJmp, and the value in the field.
void finishField(uint8_t* finished, const PatchBlock* pb, const PatchValue& pv) {
  int end = pb->lp1;
  JIT_ASSERT(end >= PatchJumpLength && end <= PatchedBytesMax);  // the field ends past the jump, in one instruction
  memcpy(finished, pb->jmpAdr, end);
  memcpy(finished, pb->underJmp, PatchJumpLength);
  if (pv.asConstant && !resolvesOnly(finished)) loadAsConstant(finished, end, pv.value);
  else memcpy(finished + end - 4, &pv.value, 4);
}

// A static member's instruction is rewritten only once its class is initialised. Until then only
// the thread running the initialiser gets this far (resolution makes every other wait, or raises
// NoClassDefFoundError once the initialiser has failed), and every execution comes back here.
bool waitsForInitialisation(uint8_t kind, Handle owner) {
  bool isStatic = kind == PatchStaticMethodBlock ||
                  (kind >= PatchGetFieldOffset && kind < PatchStaticMethodBlock &&
                   fieldPatches[kind - PatchGetFieldOffset].isStatic);
  return isStatic && !(__atomic_load_n(&JITClassOf(owner)->status, __ATOMIC_ACQUIRE) & ClassStatusInitialized);
}

// Where a patched instruction ends: just behind its field, but for the store of a constant to a
// static (movb, movw or movl $imm to an absolute address: C6 or C7 with ModRM 05), the one kind
// of instruction with a static's address that carries an immediate behind it.
int instructionEnd(const uint8_t* bytes, int lp1) {
  int prefix = bytes[0] == 0x66 ? 1 : 0;  // the operand-size prefix of movw
  uint8_t opcode = bytes[prefix];
  if ((opcode != 0xC6 && opcode != 0xC7) || bytes[prefix + 1] != 0x05) return lp1;
  int immediate = opcode == 0xC6 ? 1 : prefix ? 2 : 4;
  return prefix + 6 + immediate;
}

// Where an instruction runs once with its finished bytes while it stays unpatched: one buffer of
// code memory per thread, written just before the trampoline returns into it, so never in use
// twice at once.
struct RunOnceBuffer {
  uint8_t* code = nullptr;
  ~RunOnceBuffer() {
    if (code) hostFree(code);
  }
};
thread_local RunOnceBuffer runOnce;

// The finished instruction, the rest of it from the code, and a jump back behind it.
const uint8_t* runOutOfLine(const PatchBlock* pb, const PatchValue& pv) {
  if (!runOnce.code) runOnce.code = (uint8_t*)hostMalloc(RunOnceBytes);
  if (!runOnce.code) JITFatal("Unable to allocate the out-of-line copy in j86NearlyFinishPatch()");
  uint8_t finished[PatchedBytesMax];
  finishField(finished, pb, pv);
  int end = instructionEnd(finished, pb->lp1);
  JIT_ASSERT(end + PatchJumpLength <= RunOnceBytes);
  uint8_t* copy = runOnce.code;
  memcpy(copy, finished, pb->lp1);
  memcpy(copy + pb->lp1, pb->jmpAdr + pb->lp1, end - pb->lp1);
  copy[end] = 0xE9;  // jmp rel32
  int32_t back = (int32_t)((uintptr_t)(pb->jmpAdr + end) - (uintptr_t)(copy + end + PatchJumpLength));
  memcpy(copy + end + 1, &back, 4);
  return copy;
}

// Under the lock, by the one thread that applies the patch. The first four bytes stay busy, so
// that the rest can be written while other threads may reach the instruction; the trampoline
// exchanges the finished first four bytes in from underJmp.
void rewrite(PatchBlock* pb, const PatchValue& pv) {
  uint8_t* instruction = pb->jmpAdr;
  j86ExchangeCodeWord(instruction, PatchBusyPattern);
  uint8_t finished[PatchedBytesMax];
  finishField(finished, pb, pv);
  memcpy(instruction + 4, finished + 4, pb->lp1 - 4);
  memcpy(pb->underJmp, finished, PatchJumpLength);
  __atomic_store_n(&pb->kind, (uint8_t)PatchDone, __ATOMIC_RELEASE);
}

}  // namespace

ThreadEnv* j86NearlyFinishPatch(PatchBlock* pb, const uint8_t** outOfLine) {
  ThreadEnv* env = hostCurrentEnv();
  uint8_t kind = kindOf(pb);
  if (kind == PatchDone) return nullptr;
  if (kind >= PatchTagAddress) JITFatal("Unexpected patch kind (%d) in j86NearlyFinishPatch()", kind);
  // Recorded by the trampoline; read before resolution can run Java code on this thread.
  MethodBlock* caller = env->currentFrame->currentMethod;
  JIT_ASSERT(caller != nullptr);  // every block lies in a compiled method's range of the code map
  hostResolveConstantAs(pb->cp, (int)pb->ndx, env, patchKindMask[kind]);
  if (JITExceptionPending(env)) return env;
  PatchValue pv{};
  void* entry = (void*)(uintptr_t)pb->cp[pb->ndx];
  if (ThreadEnv* failed = patchValue(env, kind, entry, caller, &pv)) return failed;
  if (waitsForInitialisation(kind, pv.lockClass)) {
    *outOfLine = runOutOfLine(pb, pv);
    return nullptr;
  }
  uint32_t key = (uint32_t)(uintptr_t)pv.lockClass + 1;  // the compile driver's key for the class
  hostMonitorEnter(key);
  bool applied = kindOf(pb) != PatchDone;                 // or another thread finished meanwhile
  if (applied) rewrite(pb, pv);
  hostMonitorExit(key);
  if (applied && JITStatsFlag) JITPrintOut("Patch executed\n");
  return nullptr;
}

void j86RaisePatchError(ThreadEnv* env) {
  // Called through a plain pointer: the handler search is declared not to return, and that is
  // exactly what is checked here.
  void (*volatile handle)(ThreadEnv*) = JITHandleExceptionInCompiledCode;
  handle(env);
  JITFatal("JITHandleExceptionInCompiledCode returned to j86DoPatch");
}
