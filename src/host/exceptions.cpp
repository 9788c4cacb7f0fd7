// Java exceptions raised by the host: making a throwable of a named class with its constructor
// (StackOverflowError instead without the room to), the pending-exception state of a thread,
// StackOverflowError built on the stack reserves, stack traces
// with line numbers (Throwable.fillInStackTrace), and the report of an uncaught exception.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host.h"
#include "jitlink.h"

namespace cjvm {

namespace {

uint32_t throwablesMadeCount;

// A new throwable of the class, built by its constructor of signature sig with one argument word.
Handle newThrowable(ThreadEnv* env, const char* className, const char* sig, Handle arg) {
  __atomic_add_fetch(&throwablesMadeCount, 1u, __ATOMIC_RELAXED);
  Handle cls = findClass(env, className, nullptr);
  if (!cls) return nullptr;
  HostClass* c = classOf(cls);
  if (!classReady(c) && !initializeClass(env, c)) return nullptr;
  Handle obj = allocObject(env, c);
  if (!obj) return nullptr;
  MethodBlock* init = findMethod(c, internName("<init>"), internName(sig));
  if (!init) {
    fprintf(stderr, "cjvm: %s has no constructor %s\n", className, sig);
    return obj;
  }
  uint32_t args[2] = {uint32_t(uintptr_t(obj)), uint32_t(uintptr_t(arg))};
  return callJava(env, init, args, nullptr) ? obj : nullptr;
}

Handle traceString(ThreadEnv* env, Handle* cache, const std::string& text) {
  if (!*cache) *cache = internUtf8(env, text.c_str());
  return *cache;
}

// As java does, a trace keeps the innermost 1024 frames.
enum { MaxTraceFrames = 1024 };

// Whether mb builds the throwable: fillInStackTrace or a constructor of a class the throwable is
// an instance of. Told by the method alone, since a compiled frame keeps no receiver word.
bool buildsThrowable(MethodBlock* mb, Handle throwable) {
  if (!hostMethod(mb)->isInit && strcmp(mb->name, "fillInStackTrace") != 0) return false;
  return isInstanceOf(throwable, classOf(mb->classHandle));
}

// The frames a new throwable's trace shows: the leading frames that build it are left out.
// Compiled frames are seen through the compiler's walk, whose frames are scratch records: the
// trace keeps copies.
std::vector<JavaFrame> traceFrames(ThreadEnv* env, Handle throwable) {
  std::vector<JavaFrame> frames;
  bool skipping = true;
  for (FrameWalk walk(env->currentFrame); walk.frame && frames.size() < MaxTraceFrames; walk.next()) {
    JavaFrame* f = walk.frame;
    MethodBlock* mb = f->currentMethod;
    if (!mb) continue;
    if (classOf(mb->classHandle)->lookupClass) continue;   // synthesised classes stay hidden, as java's do
    if (skipping && buildsThrowable(mb, throwable)) continue;
    skipping = false;
    frames.push_back(*f);
  }
  return frames;
}

}  // namespace

uint32_t throwablesMade() { return __atomic_load_n(&throwablesMadeCount, __ATOMIC_RELAXED); }

void throwObject(ThreadEnv* env, Handle throwable) {
  env->exception = throwable;
  env->exceptionKind = 1;
}

std::string throwableMessage(Handle throwable) {
  Handle message = refField(throwable, vm.throwableMessageOffset);
  return message ? stringToUtf8(message) : std::string();
}

bool pendingExceptionIs(ThreadEnv* env, const char* className) {
  return exceptionPending(env) && env->exception && strcmp(classOf(classOfObject(env->exception))->name, className) == 0;
}

void clearException(ThreadEnv* env) {
  env->exception = nullptr;
  env->exceptionKind = 0;
}

QuietErrors::QuietErrors(ThreadEnv* e)
    : env(e), exception(e->exception), kind(e->exceptionKind), wasQuiet(hostThread(e)->quietErrors) {
  hostThread(e)->quietErrors = true;
}

QuietErrors::~QuietErrors() {
  hostThread(env)->quietErrors = wasQuiet;
  env->exception = exception;
  env->exceptionKind = kind;
}

namespace {

const char* const StackOverflow = "java/lang/StackOverflowError";

// A failure marked pending without an exception object: what raising does under QuietErrors.
bool markedQuietly(ThreadEnv* env) {
  if (!hostThread(env)->quietErrors) return false;
  env->exception = nullptr;
  env->exceptionKind = 1;
  return true;
}

// Makes the throwable and makes it pending, without a test of room.
void raise(ThreadEnv* env, const char* className, const char* message) {
  Handle text = nullptr;
  if (message && !(text = newString(env, message))) return;
  Handle obj = newThrowable(env, className, "(Ljava/lang/String;)V", text);
  if (obj) throwObject(env, obj);
}

// The error is built on the stack reserves; an overflow while building it gets a bare error.
void raiseStackOverflow(ThreadEnv* env, const char* message) {
  HostThread* t = hostThread(env);
  if (markedQuietly(env)) return;
  if (t->buildingOverflow) {
    Handle cls = lookupLoadedClass(StackOverflow);
    Handle obj = cls ? allocObject(env, classOf(cls)) : nullptr;
    if (obj) throwObject(env, obj);
    return;
  }
  openStackReserves(t);
  raise(env, StackOverflow, message);
  closeStackReserves(t);
}

}  // namespace

// A thread without the room to make the error it is to raise gets a StackOverflowError instead.
void signalError(ThreadEnv* env, const char* className, const char* message) {
  if (!env) env = currentEnv();
  if (markedQuietly(env)) return;
  if (strcmp(className, StackOverflow) == 0) {
    raiseStackOverflow(env, message);
  } else if (!cStackHasRoom(hostThread(env), HostWorkBytes)) {
    raiseStackOverflow(env, nullptr);
  } else {
    raise(env, className, message);
  }
}

void signalErrorv(ThreadEnv* env, const char* className, const char* format, va_list args) {
  char text[1024];
  vsnprintf(text, sizeof text, format, args);
  signalError(env, className, text);
}

void signalErrorf(ThreadEnv* env, const char* className, const char* format, ...) {
  va_list args;
  va_start(args, format);
  signalErrorv(env, className, format, args);
  va_end(args);
}

void signalWithCause(ThreadEnv* env, const char* className, Handle cause) {
  if (markedQuietly(env) || !roomForHostWork(env)) return;
  Handle obj = newThrowable(env, className, "(Ljava/lang/Throwable;)V", cause);
  if (obj) throwObject(env, obj);
}

void signalStackOverflow(ThreadEnv* env) { raiseStackOverflow(env, nullptr); }

int lineNumberAt(MethodBlock* mb, uint32_t pc) {
  HostMethod* hm = hostMethod(mb);
  int line = -1;
  uint32_t best = 0;
  for (uint32_t i = 0; i < hm->lineCount; i++) {
    const CfLine& l = hm->lines[i];
    if (l.startPc <= pc && (line < 0 || l.startPc >= best)) {
      best = l.startPc;
      line = l.line;
    }
  }
  return line;
}

// The line of a trace frame: an interpreted frame's pc is in its last-pc field; the compiler
// tells where a compiled frame is, while the frame's code is still on the stack. Unknown when the
// compiler cannot tell.
static int frameLine(JavaFrame* f) {
  MethodBlock* mb = f->currentMethod;
  if (mb->access & AccNative) return -2;
  uintptr_t pc = !isCompiledFrame(f)         ? f->lastpc
                 : jitFrameBytecodePcHook ? uintptr_t(jitFrameBytecodePcHook(f, mb))
                                          : 0;
  uintptr_t start = uintptr_t(mb->code);
  if (pc < start || pc - start >= mb->codeLength) return -1;
  return lineNumberAt(mb, uint32_t(pc - start));
}

bool fillStackTrace(ThreadEnv* env, Handle throwable) {
  if (!roomForHostWork(env)) return false;
  std::vector<JavaFrame> frames = traceFrames(env, throwable);
  Handle steClass = vm.classStackTraceElement;
  Handle trace = allocArray(env, ArrayOfRefs, int32_t(frames.size()), steClass);
  if (!trace) return false;
  for (size_t i = 0; i < frames.size(); i++) {
    MethodBlock* mb = frames[i].currentMethod;
    HostClass* c = classOf(mb->classHandle);
    HostMethod* hm = hostMethod(mb);
    Handle ste = allocObject(env, classOf(steClass));
    if (!ste) return false;
    static_cast<Handle*>(trace->body)[i] = ste;
    Handle className = traceString(env, &c->traceClassName, javaClassName(c));
    Handle methodName = traceString(env, &hm->traceName, mb->name);
    Handle fileName = c->sourceFile ? traceString(env, &c->traceFileName, c->sourceFile) : nullptr;
    if (!className || !methodName || (c->sourceFile && !fileName)) return false;
    refField(ste, vm.steClassOffset) = className;
    refField(ste, vm.steMethodOffset) = methodName;
    refField(ste, vm.steFileOffset) = fileName;
    *fieldAddress(ste, vm.steLineOffset) = uint32_t(frameLine(&frames[i]));
  }
  refField(throwable, vm.throwableStackTraceOffset) = trace;
  return true;
}

void reportUncaught(ThreadEnv* env) {
  Handle ex = env->exception;
  clearException(env);
  Handle thread = hostThread(env)->threadObject;
  uint32_t args[2] = {uint32_t(uintptr_t(thread)), uint32_t(uintptr_t(ex))};
  if (thread && vm.threadDispatchUncaught && callJava(env, vm.threadDispatchUncaught, args, nullptr)) return;
  // The report itself failed: say what we can without running Java code.
  Handle inner = env->exception;
  clearException(env);
  fprintf(stderr, "Exception in thread \"main\" %s\n", javaClassName(classOf(classOfObject(ex))).c_str());
  if (inner) fprintf(stderr, "(while reporting it: %s)\n", javaClassName(classOf(classOfObject(inner))).c_str());
}

}  // namespace cjvm
