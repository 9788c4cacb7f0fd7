// Frames and invokers: Java stack chunks, pushing and popping JavaFrames, the invokers stored in
// method records (interpreted, synchronized, native through either linker, abstract), and
// callJava, through which host code runs a Java method.
//
// An invoker finds its argument words at the calling frame's operand-stack top. An interpreted
// callee's locals start at those words (the arguments become its first locals) and its frame
// header follows its locals; when the chunk has no room the arguments move to the next chunk.
#include <cstdlib>
#include <cstring>

#include "host.h"

namespace cjvm {

namespace {

// While a StackOverflowError is being built, and after it until the thread has climbed back (the
// stack reserves are open), the thread may chain one chunk beyond its limit.
enum { FrameHeaderWords = 10, ChunkWords = 1 << 16, OverflowReserveWords = ChunkWords };
static_assert(sizeof(JavaFrame) == 4 * (FrameHeaderWords + 1), "a frame header is 40 bytes before ostack");

JavaStackChunk* newChunk(uint32_t words) {
  JavaStackChunk* c = static_cast<JavaStackChunk*>(calloc(1, offsetof(JavaStackChunk, data) + 4 * words));
  if (c) c->end = c->data + words;
  return c;
}

uint32_t chunkWords(const JavaStackChunk* c) { return uint32_t(c->end - c->data); }

uint32_t javaStackLimit(const HostThread* t) {
  return t->stackWordsLimit + (stackReservesOpen(t) ? uint32_t(OverflowReserveWords) : 0);
}

// Words of Java stack the thread can still use: the rest of the current chunk, the chunks chained
// after it, and what may still be chained.
uint32_t javaStackRoom(const HostThread* t) {
  const JavaFrame* f = t->currentFrame;
  const JavaStackChunk* c = f->chunk;
  uint32_t room = f->optop >= c->data && f->optop <= c->end ? uint32_t(c->end - f->optop) : 0;
  for (const JavaStackChunk* n = c->next; n; n = n->next) room += chunkWords(n);
  uint32_t limit = javaStackLimit(t);
  return limit > t->stackWordsUsed ? room + (limit - t->stackWordsUsed) : room;
}

// The chunk after c with room for `words`, chained on demand; null when the thread's Java stack
// is used up (the reserve opens while a StackOverflowError is being built) or memory is out.
JavaStackChunk* chunkAfter(HostThread* t, JavaStackChunk* c, uint32_t words) {
  if (c->next && chunkWords(c->next) >= words) return c->next;
  uint32_t n = words > uint32_t(ChunkWords) ? words : uint32_t(ChunkWords);
  if (t->stackWordsUsed + n > javaStackLimit(t) && t->stackWordsUsed > 0) return nullptr;
  JavaStackChunk* fresh = newChunk(n);
  if (!fresh) return nullptr;
  fresh->next = c->next;   // a too-small successor stays further down the chain
  c->next = fresh;
  t->stackWordsUsed += n;
  return fresh;
}

// A frame for mb whose argWords argument words start at args (in the current frame's chunk).
JavaFrame* pushFrame(HostThread* t, MethodBlock* mb, uint32_t* args, uint32_t argWords, uint32_t locals,
                     uint32_t stack) {
  JavaFrame* caller = t->currentFrame;
  JavaStackChunk* chunk = caller->chunk;
  uint32_t* vars = args;
  // Compiled code passes arguments on the machine stack: the frame then goes to the next chunk.
  bool argsInChunk = args >= chunk->data && args <= chunk->end;
  if (!argsInChunk || vars + locals + FrameHeaderWords + stack > chunk->end) {
    JavaStackChunk* next = chunkAfter(t, chunk, locals + FrameHeaderWords + stack);
    if (!next) {
      signalStackOverflow(t);
      return nullptr;
    }
    memcpy(next->data, args, 4 * argWords);
    chunk = next;
    vars = next->data;
  }
  JavaFrame* f = reinterpret_cast<JavaFrame*>(vars + locals);
  f->optop = f->ostack;
  f->vars = vars;
  f->prev = caller;
  f->chunk = chunk;
  f->lastpc = mb ? uintptr_t(mb->code) : 0;
  f->currentMethod = mb;
  f->monitor = nullptr;
  f->stackWords = stack;
  f->hostFrameMark = mb ? 0u : uint32_t(HostFrameMark);
  t->currentFrame = f;
  return f;
}

// The result words of a call land where its arguments began; the caller's top moves past them.
int finishCall(JavaFrame* caller, uint32_t* args, const uint32_t* result, int words) {
  if (words < 0) return 0;
  if (words > 0) args[0] = result[0];
  if (words > 1) args[1] = result[1];
  caller->optop = args + words;
  return 1;
}

// What an interpreted call takes of the C stack: its own frames and the host calls the interpreter
// makes without a test of room of their own (other than loading classes and making exceptions).
enum : uint32_t { InterpretedCallBytes = 8 << 10 };

int runInterpreted(HostThread* t, MethodBlock* mb, Handle monitor) {
  if (!cStackHasRoom(t, InterpretedCallBytes)) {
    signalStackOverflow(t);
    return 0;
  }
  JavaFrame* caller = t->currentFrame;
  uint32_t* args = caller->optop;
  JavaFrame* f = pushFrame(t, mb, args, mb->argWords, mb->localWords, mb->maxStack);
  if (!f) return 0;
  f->monitor = monitor;
  uint32_t result[2];
  int words = execute(t, f, result);
  t->currentFrame = caller;
  return finishCall(caller, args, result, words);
}

typedef bool (*Native2Fn)(ThreadEnv* env, Handle receiverOrClass, uint32_t* args, uint32_t* result);

int runNative(HostThread* t, Handle receiverOrClass, MethodBlock* mb, bool viaInvoker) {
  if (!roomForHostWork(t)) return 0;
  JavaFrame* caller = t->currentFrame;
  uint32_t* args = caller->optop;
  JavaFrame* f = pushFrame(t, mb, args, mb->argWords, mb->argWords, 2);
  if (!f) return 0;
  uint32_t result[2] = {0, 0};
  if (viaInvoker) {
    // a false result leaves an exception pending, which finishCall reports
    reinterpret_cast<Native2Fn>(mb->code)(t, receiverOrClass, f->vars, result);
  } else {
    uint32_t words[258];
    int n = 0;
    if (mb->access & AccStatic) words[n++] = uint32_t(uintptr_t(receiverOrClass));
    memcpy(words + n, f->vars, 4 * mb->argWords);
    uint64_t r = cjvmCallNative(mb->code, words, n + mb->argWords, hostMethod(mb)->returnKind);
    result[0] = uint32_t(r);
    result[1] = uint32_t(r >> 32);
  }
  t->currentFrame = caller;
  return finishCall(caller, args, result, exceptionPending(t) ? -1 : hostMethod(mb)->returnWords);
}

int runSynchronized(HostThread* t, Handle receiverOrClass, MethodBlock* mb, bool viaInvoker) {
  uint32_t key = uint32_t(uintptr_t(receiverOrClass));
  monitorEnter(t, key);
  int ok = runNative(t, receiverOrClass, mb, viaInvoker);
  monitorExit(t, key);
  return ok;
}

}  // namespace

bool javaStackHasRoom(ThreadEnv* env, uint32_t words) { return javaStackRoom(hostThread(env)) >= words; }

JavaStackChunk* growJavaStack(ThreadEnv* env, JavaStackChunk* chunk) {
  return chunkAfter(hostThread(env), chunk, ChunkWords);
}

bool initThreadStacks(HostThread* t, uint32_t stackBytes) {
  t->stackWordsLimit = stackBytes / 4;
  t->firstChunk = newChunk(ChunkWords);
  if (!t->firstChunk) return false;
  t->stackWordsUsed = ChunkWords;
  JavaFrame* base = reinterpret_cast<JavaFrame*>(t->firstChunk->data);
  memset(base, 0, sizeof(JavaFrame));
  base->optop = base->ostack;
  base->vars = t->firstChunk->data;
  base->chunk = t->firstChunk;
  t->currentFrame = base;
  return true;
}

JavaFrame* pushHostFrame(ThreadEnv* env, int words) {
  HostThread* t = hostThread(env);
  return pushFrame(t, nullptr, t->currentFrame->optop, 0, 0, uint32_t(words));
}

void popHostFrame(ThreadEnv* env, JavaFrame* frame) { env->currentFrame = frame->prev; }

int invokeInterpreted(Handle, MethodBlock* mb, int, ThreadEnv* env) {
  return runInterpreted(hostThread(env), mb, nullptr);
}

int invokeInterpretedSync(Handle receiverOrClass, MethodBlock* mb, int, ThreadEnv* env) {
  uint32_t key = uint32_t(uintptr_t(receiverOrClass));
  monitorEnter(env, key);
  int ok = runInterpreted(hostThread(env), mb, receiverOrClass);
  monitorExit(env, key);
  return ok;
}

int invokeNative1(Handle receiverOrClass, MethodBlock* mb, int, ThreadEnv* env) {
  return runNative(hostThread(env), receiverOrClass, mb, false);
}
int invokeNative1Sync(Handle receiverOrClass, MethodBlock* mb, int, ThreadEnv* env) {
  return runSynchronized(hostThread(env), receiverOrClass, mb, false);
}
int invokeNative2(Handle receiverOrClass, MethodBlock* mb, int, ThreadEnv* env) {
  return runNative(hostThread(env), receiverOrClass, mb, true);
}
int invokeNative2Sync(Handle receiverOrClass, MethodBlock* mb, int, ThreadEnv* env) {
  return runSynchronized(hostThread(env), receiverOrClass, mb, true);
}

// Raises the UnsatisfiedLinkError of the native method no linker binds.
int invokeUnboundNative(Handle, MethodBlock* mb, int, ThreadEnv* env) {
  return checkMethodUse(env, mb, UseNativeCall, true);
}

int invokeAbstract(Handle receiver, MethodBlock* mb, int, ThreadEnv* env) {
  signalError(env, "java/lang/AbstractMethodError", abstractCallText(receiver, mb).c_str());
  return 0;
}

bool callJava(ThreadEnv* env, MethodBlock* mb, const uint32_t* args, uint32_t* result) {
  int words = mb->argWords;
  JavaFrame* hf = pushHostFrame(env, words + 2);
  if (!hf) return false;
  memcpy(hf->ostack, args, 4 * words);
  Handle receiverOrClass = (mb->access & AccStatic) ? mb->classHandle : reinterpret_cast<Handle>(args[0]);
  int ok = reinterpret_cast<HostInvokerFn>(mb->invoker)(receiverOrClass, mb, words, env);
  if (ok && result) memcpy(result, hf->ostack, 4 * hostMethod(mb)->returnWords);
  popHostFrame(env, hf);
  return ok != 0;
}

}  // namespace cjvm
