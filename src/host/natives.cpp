// The native methods of the class library and their binding. Natives of the first linker are
// plain C functions that take the Java argument words (the class or the receiver first) and return
// in eax, edx:eax or st(0); natives of the second linker run through a host invoker and get the
// thread, the receiver or class, the argument words and a result area. The table below names
// every native the library declares; bindNative looks a method up in it once, when its class is
// linked.
#include <sched.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "host.h"
#include "jitlink.h"
#include "natives.h"
#include "strictmath.h"

namespace cjvm {

// The hash is the handle's address divided by eight. Handles are 8-byte aligned, so the three
// dropped bits are zero and two different handles never share a hash: 0x1000 gives 0x200 and
// 0x1008 gives 0x201. The shift also clears the top bits of a 32-bit address, so the result is not
// negative.
int32_t identityHash(Handle object) { return int32_t(uintptr_t(object) >> 3); }

namespace {

inline ThreadEnv* env() { return currentEnv(); }
inline Handle ref(uint32_t word) { return reinterpret_cast<Handle>(word); }
// The monitor functions and the result areas take plain 32-bit words, so handles pass through here
// first. That a monitor key is only a number is what lets Thread_sleep use one that is no handle.
inline uint32_t word(Handle h) { return uint32_t(uintptr_t(h)); }

// This only leaves the exception pending and then returns normally, so the caller still has to
// leave its own function with some value.
void nullPointer() { signalError(env(), "java/lang/NullPointerException", nullptr); }

// ---- java/lang/Object

Handle Object_getClass(Handle self) { return classOfObject(self); }

int32_t Object_hashCode(Handle self) { return identityHash(self); }

// Returns the copy, or null with an exception pending.
Handle Object_clone(Handle self) {
  // Arrays are cloneable by themselves and skip the interface test; any other object must be an
  // instance of Cloneable.
  if (!isArrayHandle(self) && !isInstanceOf(self, classOf(vm.classCloneable))) {
    signalError(env(), "java/lang/CloneNotSupportedException",
                javaClassName(classOf(classOfObject(self))).c_str());
    return nullptr;
  }
  return cloneObject(env(), self);
}

void notOwner() { signalError(env(), "java/lang/IllegalMonitorStateException", "current thread is not owner"); }

// A false result from monitorNotify is turned into the ownership exception. The last argument is
// the only difference from notifyAll: false here, true there.
void Object_notify(Handle self) {
  if (!monitorNotify(env(), word(self), false)) notOwner();
}

void Object_notifyAll(Handle self) {
  if (!monitorNotify(env(), word(self), true)) notOwner();
}

void Object_wait(Handle self, int64_t millis) {
  // The timeout is tested before the monitor is touched, so a negative value is reported as such
  // even when the thread does not own the monitor. Zero is passed on unchanged, whereas
  // Thread_sleep answers zero without waiting.
  if (millis < 0) {
    signalError(env(), "java/lang/IllegalArgumentException", "timeout value is negative");
    return;
  }
  int rc = monitorWait(env(), word(self), millis);
  // The wait reports failure by number: -1 for a thread that does not own the monitor, -2 for an
  // interrupted wait. With any other value the method returns normally.
  if (rc == -1) notOwner();
  if (rc == -2) signalError(env(), "java/lang/InterruptedException", nullptr);
}

// ---- java/lang/Class

Handle Class_getName(Handle self) {
  HostClass* c = classOf(self);
  // The String is made on the first request and kept in the class, so later calls return the same
  // object without converting the name again.
  if (!c->traceClassName) c->traceClassName = internUtf8(env(), javaClassName(c).c_str());
  return c->traceClassName;
}

Handle Class_getSuperclass(Handle self) {
  HostClass* c = classOf(self);
  // Interfaces and primitive types answer null whatever their superclass field holds; in a class
  // file an interface names java/lang/Object as its superclass, which Java code must not see here.
  if (isInterface(c) || c->primitive) return nullptr;
  return c->superclass;
}

Handle Class_getComponentType(Handle self) { return classOf(self)->component; }
int32_t Class_isArray(Handle self) { return isArrayClass(classOf(self)); }
int32_t Class_isInterface(Handle self) { return isInterface(classOf(self)); }
// The field is a code rather than a flag, so the comparison reduces it to 0 or 1, the two values a
// Java boolean may have.
int32_t Class_isPrimitive(Handle self) { return classOf(self)->primitive != 0; }
// Null is an instance of no class, and testing it first keeps it away from isInstanceOf.
int32_t Class_isInstance(Handle self, Handle obj) { return obj && isInstanceOf(obj, classOf(self)); }

int32_t Class_isAssignableFrom(Handle self, Handle other) {
  if (!other) {
    nullPointer();
    return 0;
  }
  HostClass *to = classOf(self), *from = classOf(other);
  // A primitive type is assignable only from itself. For int.class and long.class the answer is 0
  // in both directions, although Java widens an int to a long in an assignment.
  if (to->primitive || from->primitive) return to == from;
  // The arguments change places: the question is whether the other class is a subclass of this
  // one.
  return isSubclassOf(from, to);
}

// Gets the constants by running the enum's own values() method, which is why it needs the thread
// and a way to report failure. It returns true with a null result for a class that is no enum, and
// false when initialization or the call fails.
bool Class_getEnumConstants0(ThreadEnv* env, Handle self, uint32_t*, uint32_t* result) {
  HostClass* c = classOf(self);
  // Null is stored first so that the early exits below, which return true, deliver it as the
  // answer.
  result[0] = 0;
  // Only a direct subclass of Enum counts. Enum itself, and the class of a constant with its own
  // body, whose superclass is the enum type, both end here with null.
  if (!c->superclass || strcmp(classOf(c->superclass)->name, "java/lang/Enum") != 0) return true;
  // The return type is part of the lookup: for the class p/Color the signature is ()[Lp/Color; and
  // a values method with another signature is not taken.
  std::string sig = std::string("()[L") + c->name + ";";
  MethodBlock* values = findMethod(c, internName("values"), internName(sig.c_str()));
  if (!values || !(values->access & AccStatic)) return true;
  // The method is called directly, so the static initializer has to be run here first; without it
  // values() would read static fields that are not yet set.
  if (!classReady(c) && !initializeClass(env, c)) return false;
  return callJava(env, values, nullptr, result);
}

// Turns a Java keyword such as "long" into its class by way of the descriptor letter, here J. A
// name outside the table raises IllegalArgumentException and returns null.
Handle Class_getPrimitiveClass(Handle, Handle name) {
  static const struct { const char* name; char letter; } primitives[] = {
      {"boolean", 'Z'}, {"char", 'C'}, {"float", 'F'}, {"double", 'D'}, {"byte", 'B'},
      {"short", 'S'},   {"int", 'I'},  {"long", 'J'},  {"void", 'V'}};
  std::string text = name ? stringToUtf8(name) : "";
  for (const auto& p : primitives)
    if (text == p.name) return primitiveClass(p.letter);
  signalError(env(), "java/lang/IllegalArgumentException", text.c_str());
  return nullptr;
}

// ---- java/lang/System

std::string arrayTypeName(Handle array) {
  // The table is indexed by the array code: 2 for references and 4 to 11 for the primitive types,
  // numbered as in the newarray instruction. The null slots must never be selected, since a
  // std::string cannot be built from a null pointer, so callers pass only handles already known to
  // be arrays.
  static const char* const names[12] = {nullptr, nullptr, "object array", nullptr, "boolean", "char",
                                        "float",  "double", "byte",         "short",  "int",     "long"};
  return names[arrayCode(array)];
}

// The index is 64 bits wide: the last index of a region may lie beyond the int range.
void arraycopyError(const char* cls, const char* format, int64_t index, Handle array) {
  char text[200];
  // Each format must use %lld, %s and %ld in this order, for the index, the type name and the
  // length; the casts make the arguments fit on every width of int64_t. A text longer than the
  // buffer is cut off, not overrun.
  snprintf(text, sizeof text, format, (long long)index, arrayTypeName(array).c_str(), long(arrayLength(array)));
  signalError(env(), cls, text);
}

// References move one at a time through a general register, where a collection that stops the
// thread finds them; memmove may hold them in vector registers meanwhile, with their words in
// memory already overwritten when source and destination overlap.
void moveReferences(Handle* to, Handle* from, int32_t length) {
  // The direction keeps overlapping ranges intact, because a slot is read before it is
  // overwritten. Moving three elements from index 0 to index 1 of one array runs downwards: 2 to
  // 3, 1 to 2, 0 to 1. Running upwards would spread element 0 over all of them.
  if (to < from) {
    // The atomic loads and stores keep the compiler from turning the loop into a memmove call or
    // vector moves, and they move each reference as one whole word.
    for (int32_t i = 0; i < length; i++) __atomic_store_n(&to[i], __atomic_load_n(&from[i], __ATOMIC_RELAXED), __ATOMIC_RELAXED);
  } else {
    for (int32_t i = length; i-- > 0;) __atomic_store_n(&to[i], __atomic_load_n(&from[i], __ATOMIC_RELAXED), __ATOMIC_RELAXED);
  }
}

// All checks on null, type and range come before the first write, so a call they reject leaves the
// destination unchanged. After them the copy takes one of three ways: memmove for primitive
// elements, moveReferences when every element is sure to fit, and a checked loop otherwise.
void System_arraycopy(Handle, Handle src, int32_t srcPos, Handle dst, int32_t dstPos, int32_t length) {
  static const char* const bounds = "java/lang/ArrayIndexOutOfBoundsException";
  if (!src || !dst) return nullPointer();
  for (Handle a : {src, dst}) {
    // The source is examined first, so when neither argument is an array the message names the
    // source.
    if (!isArrayHandle(a)) {
      std::string text = std::string("arraycopy: ") + (a == src ? "source" : "destination") + " type " +
                         javaClassName(classOf(classOfObject(a))) + " is not an array";
      return signalError(env(), "java/lang/ArrayStoreException", text.c_str());
    }
  }
  // The code separates the primitive element types from each other and from references, so int[]
  // into long[] fails here. All reference arrays share one code, and whether their classes agree
  // is settled further down.
  unsigned code = arrayCode(src);
  if (code != arrayCode(dst)) {
    std::string text = "arraycopy: type mismatch: can not copy " + arrayTypeName(src) + "[] into " +
                       arrayTypeName(dst) + "[]";
    return signalError(env(), "java/lang/ArrayStoreException", text.c_str());
  }
  // The positions are checked before the length, as java does.
  if (srcPos < 0) return arraycopyError(bounds, "arraycopy: source index %lld out of bounds for %s[%ld]", srcPos, src);
  if (dstPos < 0)
    return arraycopyError(bounds, "arraycopy: destination index %lld out of bounds for %s[%ld]", dstPos, dst);
  // From here on the length is known not to be negative, which the sums below and the cast to
  // size_t rely on.
  if (length < 0) return signalErrorf(env(), bounds, "arraycopy: length %d is negative", length);
  // The sum is made in 64 bits. Position 2147483647 with length 1 would wrap to a negative int and
  // pass the test; here it is 2147483648 and fails. A position equal to the array length is
  // accepted when the length to copy is 0.
  if (int64_t(srcPos) + length > arrayLength(src))
    return arraycopyError(bounds, "arraycopy: last source index %lld out of bounds for %s[%ld]",
                          int64_t(srcPos) + length, src);
  if (int64_t(dstPos) + length > arrayLength(dst))
    return arraycopyError(bounds, "arraycopy: last destination index %lld out of bounds for %s[%ld]",
                          int64_t(dstPos) + length, dst);
  // Positions become byte offsets from the start of the body: position 3 in an int array starts at
  // byte 12.
  int size = elementSize(code);
  uint8_t* from = static_cast<uint8_t*>(src->body) + size_t(srcPos) * size;
  uint8_t* to = static_cast<uint8_t*>(dst->body) + size_t(dstPos) * size;
  // A reference array keeps the class of its elements in the word after its last element, so with
  // four elements it is read from slot 4. The slot is read only for reference arrays, so the code
  // must be tested first.
  HostClass* dstElement = code == ArrayOfRefs ? classOf(static_cast<Handle*>(dst->body)[arrayLength(dst)]) : nullptr;
  HostClass* srcElement = code == ArrayOfRefs ? classOf(static_cast<Handle*>(src->body)[arrayLength(src)]) : nullptr;
  if (code != ArrayOfRefs) {
    // Nothing here is a reference, so the vector registers memmove may use hide nothing from a
    // collection, and it copes with overlap by itself.
    memmove(to, from, size_t(length) * size);
    return;
  }
  // When the source's element class is a subclass of the destination's, no element can be refused
  // and the tests are skipped. A copy within one array has equal element classes and goes this
  // way, so the loop below need not care about overlap.
  if (isSubclassOf(srcElement, dstElement)) return moveReferences(reinterpret_cast<Handle*>(to), reinterpret_cast<Handle*>(from), length);
  // Element by element, stopping at the first one the destination cannot hold.
  Handle* s = reinterpret_cast<Handle*>(from);
  Handle* d = reinterpret_cast<Handle*>(to);
  for (int32_t i = 0; i < length; i++) {
    // Null fits in any reference array and is not tested. Elements stored before the failing one
    // stay: copying a String and then an Integer from an Object[] into a String[] stores the
    // String and raises the exception at the Integer.
    if (s[i] && !isInstanceOf(s[i], dstElement)) {
      std::string text = "arraycopy: element type mismatch: can not cast one of the elements of " +
                         javaClassName(classOf(classOfObject(src))) +
                         " to the type of the destination array, " + javaClassName(dstElement);
      return signalError(env(), "java/lang/ArrayStoreException", text.c_str());
    }
    d[i] = s[i];
  }
}

int64_t System_currentTimeMillis(Handle) {
  timeval tv;
  gettimeofday(&tv, nullptr);
  // The seconds are widened before the multiplication, which would overflow a 32-bit time_t.
  // Microseconds are cut, not rounded: 5 s and 999999 us give 5999.
  return int64_t(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

int64_t System_nanoTime(Handle) {
  timespec ts;
  // The monotonic clock does not jump when the wall clock is set, so differences between two calls
  // are meaningful. Its origin is arbitrary, and the value must not be mixed with
  // currentTimeMillis.
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // The widening comes first here too, since three seconds in nanoseconds already exceed 32 bits.
  return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The native is called directly, not through the object's class, so a hashCode override has no
// effect. Null gives 0.
int32_t System_identityHashCode(Handle, Handle obj) { return obj ? Object_hashCode(obj) : 0; }

// ---- java/lang/Runtime

// quick_exit runs what the compiler registered for the end of the process (its summary), but no
// destructors: other threads may still be running.
void Runtime_halt0(Handle, int32_t status) { quick_exit(status); }
// Counts the processors online at the time of the call, so two calls may give different answers.
int32_t Runtime_availableProcessors(Handle) { return int32_t(sysconf(_SC_NPROCESSORS_ONLN)); }
int64_t Runtime_freeMemory(Handle) { return heapFreeBytes(); }
int64_t Runtime_totalMemory(Handle) { return heapTotalBytes(); }
int64_t Runtime_maxMemory(Handle) { return heapMaxBytes(); }
void Runtime_gc(Handle) { collectGarbage(env(), GcSystemGc, heapState.collections, false); }

// ---- java/lang/String

Handle String_intern(Handle self) { return internString(env(), self); }

// ---- java/lang/Thread

HostThread* threadOf(Handle thread) {
  uint64_t v;
  // The field is copied as eight bytes, which needs no particular alignment, and is then narrowed
  // to the width of a pointer.
  memcpy(&v, fieldAddress(thread, vm.threadEetopOffset), 8);
  return reinterpret_cast<HostThread*>(uintptr_t(v));
}

Handle Thread_currentThread(Handle) { return hostThread(env())->threadObject; }

void Thread_sleep(Handle, int64_t millis) {
  if (millis < 0) return signalError(env(), "java/lang/IllegalArgumentException", "timeout value is negative");
  // A private monitor of the thread (never a handle: those are 8-byte aligned) makes the sleep
  // interruptible.
  ThreadEnv* e = env();
  // Adding 2 moves the key off the aligned addresses that handles have, so it cannot meet the
  // monitor of a Java object. The key comes from the thread's own environment, so each thread
  // sleeps on a different one.
  uint32_t key = uint32_t(uintptr_t(e)) + 2;
  monitorEnter(e, key);
  // A wait needs the monitor held, hence the enter and exit around it. Zero is answered without
  // waiting, because a wait with timeout zero means in Java a wait without a time limit.
  int rc = millis == 0 ? 0 : monitorWait(e, key, millis);
  monitorExit(e, key);
  // The exception is raised only after the monitor has been left, so the monitor is not still held
  // when the method returns with it pending.
  if (rc == -2) signalError(e, "java/lang/InterruptedException", "sleep interrupted");
}

void Thread_yield(Handle) { sched_yield(); }

int32_t Thread_holdsLock(Handle, Handle obj) {
  if (!obj) {
    nullPointer();
    return 0;
  }
  return monitorHeldBy(env(), word(obj));
}

bool Thread_start0(ThreadEnv* env, Handle self, uint32_t*, uint32_t*) { return startJavaThread(env, self); }

int32_t Thread_isInterrupted(Handle self, int32_t clear) {
  HostThread* t = threadOf(self);
  // Without a host thread there is no flag to read, and the answer is false.
  if (!t) return 0;
  // The old value is taken before the flag is cleared, so the call that clears an interrupt still
  // reports it.
  bool was = t->interrupted;
  if (clear) t->interrupted = false;
  return was;
}

void Thread_interrupt0(Handle self) {
  HostThread* t = threadOf(self);
  // An interrupt sent to a thread without a host thread is dropped, and nothing remembers it.
  if (t) monitorInterrupt(t);
}

// A thread counts as alive exactly while its field holds the address of a host thread.
int32_t Thread_isAlive(Handle self) { return threadOf(self) != nullptr; }

// What a live thread waits for (ThreadWait), for Thread.getState.
int32_t Thread_waitState0(Handle self) {
  HostThread* t = threadOf(self);
  return t ? t->waitState : WaitNone;
}

// ---- java/lang/Throwable

bool Throwable_fillInStackTrace(ThreadEnv* env, Handle self, uint32_t*, uint32_t* result) {
  // The Java method returns its receiver, so that is stored as the result before the trace is
  // filled in; the return value reports only whether filling it succeeded.
  result[0] = word(self);
  return fillStackTrace(env, self);
}

// ---- java/lang/Float and java/lang/Double bits

int32_t Float_floatToRawIntBits(Handle, float f) {
  int32_t bits;
  // Copies the bits, where a cast would convert the number: 1.0f gives 0x3F800000, not 1. The
  // three functions below work the same way.
  memcpy(&bits, &f, 4);
  return bits;
}
float Float_intBitsToFloat(Handle, int32_t bits) {
  float f;
  memcpy(&f, &bits, 4);
  return f;
}
int64_t Double_doubleToRawLongBits(Handle, double d) {
  int64_t bits;
  memcpy(&bits, &d, 8);
  return bits;
}
double Double_longBitsToDouble(Handle, int64_t bits) {
  double d;
  memcpy(&d, &bits, 8);
  return d;
}

// ---- java/lang/StrictMath, from libm
// Each function is computed in extended precision and rounded once to double, which gives the
// correctly rounded result in all but the rarest cases (as the reference library does). Threads
// that run compiled code keep the x87 unit at double precision, so the guard widens it meanwhile.

struct ExtendedPrecision {
  // The control word as it was on entry. The destructor loads it back, so each guard undoes
  // exactly its own change and guards may be nested.
  uint16_t saved;
  ExtendedPrecision() {
    __asm__ volatile("fnstcw %0" : "=m"(saved));
    // Bits 8 and 9 select the precision, and both set means the full 64-bit significand. The
    // rounding mode and exception masks stay as they were: 0x27F becomes 0x37F.
    uint16_t extended = uint16_t(saved | 0x300);
    __asm__ volatile("fldcw %0" : : "m"(extended));
  }
  // The return value of a function is made before its locals are destroyed, so the expression
  // guarded by this object is written to run at the wide setting.
  ~ExtendedPrecision() { __asm__ volatile("fldcw %0" : : "m"(saved)); }
};

// The guard is declared before the operand, so the control word is widened before the expression
// is evaluated. The expression refers to the operand as a, and the leading class argument is
// ignored.
#define MATH1(name, expr)                         \
  double StrictMath_##name(Handle, double x) {    \
    ExtendedPrecision guard;                      \
    long double a = x;                            \
    return double(expr);                          \
  }
#define MATH2(name, expr)                                 \
  double StrictMath_##name(Handle, double x, double y) {  \
    ExtendedPrecision guard;                              \
    long double a = x, b = y;                             \
    return double(expr);                                  \
  }
// These functions have no entries in the table of natives. They are the extended-precision branch
// of the StrictMath functions below, which choose it when calledFromMath says so.
MATH1(sinExtended, sinl(a))
MATH1(cosExtended, cosl(a))
MATH1(tanExtended, tanl(a))
MATH1(expExtended, expl(a))
MATH1(logExtended, logl(a))
MATH1(log10Extended, log10l(a))
MATH2(powExtended, powl(a, b))
#undef MATH1
#undef MATH2

// java computes Math's sin, cos, tan, exp, log, log10 and pow nearly exactly, and StrictMath's the reference
// library's way; the class library's Math calls StrictMath, so the calling frame decides.
bool calledFromMath() {
  // Both names are interned once, and the loop then compares pointers instead of characters. This
  // relies on class names coming from the same intern table.
  static const char* const math = internName("java/lang/Math");
  static const char* const strictMath = internName("java/lang/StrictMath");
  // Walks outwards from the innermost frame, passing every StrictMath frame, and the first frame
  // of another class decides. Math.sin calling StrictMath.sin gives true; application code calling
  // StrictMath.sin directly gives false.
  for (JavaFrame* f = env()->currentFrame; f; f = f->prev) {
    if (!f->currentMethod) continue;   // a host frame
    const char* cls = classOf(f->currentMethod->classHandle)->name;
    if (cls != strictMath) return cls == math;   // past the native's own frame
  }
  // No frame outside StrictMath was found, so the strict result is the one used.
  return false;
}

double StrictMath_exp(Handle cls, double x) { return calledFromMath() ? StrictMath_expExtended(cls, x) : strictExp(x); }
double StrictMath_log(Handle cls, double x) { return calledFromMath() ? StrictMath_logExtended(cls, x) : strictLog(x); }
double StrictMath_pow(Handle cls, double x, double y) {
  return calledFromMath() ? StrictMath_powExtended(cls, x, y) : strictPow(x, y);
}
double StrictMath_log10(Handle cls, double x) {
  return calledFromMath() ? StrictMath_log10Extended(cls, x) : strictLog10(x);
}
double StrictMath_sin(Handle cls, double x) {
  double r;
  // The strict function may decline an argument by returning false, and the extended result is
  // then used for strict callers too. The order of the tests matters: r is read only after
  // strictSin returned true, and callers from Math never run it. Cosine and tangent follow the
  // same pattern.
  return !calledFromMath() && strictSin(x, &r) ? r : StrictMath_sinExtended(cls, x);
}
double StrictMath_cos(Handle cls, double x) {
  double r;
  return !calledFromMath() && strictCos(x, &r) ? r : StrictMath_cosExtended(cls, x);
}
double StrictMath_tan(Handle cls, double x) {
  double r;
  return !calledFromMath() && strictTan(x, &r) ? r : StrictMath_tanExtended(cls, x);
}

// The functions written out as the reference library computes them.
double StrictMath_atan(Handle, double x) { return strictAtan(x); }
double StrictMath_atan2(Handle, double y, double x) { return strictAtan2(y, x); }
double StrictMath_hypot(Handle, double x, double y) { return strictHypot(x, y); }
double StrictMath_cbrt(Handle, double x) { return strictCbrt(x); }
double StrictMath_log1p(Handle, double x) { return strictLog1p(x); }
double StrictMath_expm1(Handle, double x) { return strictExpm1(x); }
double StrictMath_tanh(Handle, double x) { return strictTanh(x); }
double StrictMath_cosh(Handle, double x) { return strictCosh(x); }
double StrictMath_sinh(Handle, double x) { return strictSinh(x); }
double StrictMath_acos(Handle, double x) { return strictAcos(x); }
double StrictMath_asin(Handle, double x) { return strictAsin(x); }

// Exact operations: computed in double, so that nothing is rounded twice.
__attribute__((target("sse2,fpmath=sse"))) double StrictMath_sqrt(Handle, double x) { return std::sqrt(x); }
// The quotient is rounded to the nearest integer, not cut as by the % operator: for 5 and 3 it is
// 2 and the result is -1, where % gives 2.
__attribute__((target("sse2,fpmath=sse"))) double StrictMath_IEEEremainder(Handle, double x, double y) { return std::remainder(x, y); }

// The cast accepts any function, so the compiler cannot notice a C parameter list that disagrees
// with the signature string. The two must be kept in step by hand, with one leading Handle for the
// receiver or class.
#define N1(cls, name, sig, fn) {cls, name, sig, reinterpret_cast<void*>(fn), false}
// The static_cast lets only functions of the type Native2Fn through, so a first-linker function
// entered here by mistake does not compile. The final true marks the entry for the host invoker.
#define N2(cls, name, sig, fn) {cls, name, sig, reinterpret_cast<void*>(static_cast<Native2Fn>(fn)), true}
// The name serves twice, as the Java method name and as the end of the C name: sin gives the
// string "sin" and the function StrictMath_sin.
#define MATH(name, sig) N1("java/lang/StrictMath", #name, sig, StrictMath_##name)
// Entries are found by class, name and exact signature, so their order carries no meaning. Whether
// a method is static is not recorded here; bindNative reads that from the method itself. A changed
// Java signature needs the same change here, or the method no longer binds.
const NativeEntry natives[] = {
    N1("java/lang/Object", "getClass", "()Ljava/lang/Class;", Object_getClass),
    N1("java/lang/Object", "hashCode", "()I", Object_hashCode),
    N1("java/lang/Object", "clone", "()Ljava/lang/Object;", Object_clone),
    N1("java/lang/Object", "notify", "()V", Object_notify),
    N1("java/lang/Object", "notifyAll", "()V", Object_notifyAll),
    N1("java/lang/Object", "wait", "(J)V", Object_wait),
    N1("java/lang/Class", "getName", "()Ljava/lang/String;", Class_getName),
    N1("java/lang/Class", "getSuperclass", "()Ljava/lang/Class;", Class_getSuperclass),
    N1("java/lang/Class", "getComponentType", "()Ljava/lang/Class;", Class_getComponentType),
    N1("java/lang/Class", "isArray", "()Z", Class_isArray),
    N1("java/lang/Class", "isInterface", "()Z", Class_isInterface),
    N1("java/lang/Class", "isPrimitive", "()Z", Class_isPrimitive),
    N1("java/lang/Class", "isInstance", "(Ljava/lang/Object;)Z", Class_isInstance),
    N1("java/lang/Class", "isAssignableFrom", "(Ljava/lang/Class;)Z", Class_isAssignableFrom),
    N1("java/lang/Class", "desiredAssertionStatus", "()Z", Class_desiredAssertionStatus),
    N2("java/lang/Class", "forName0", "(Ljava/lang/String;)Ljava/lang/Class;", Class_forName0),
    N2("java/lang/Class", "getEnumConstants0", "()[Ljava/lang/Object;", Class_getEnumConstants0),
    N1("java/lang/Class", "getPrimitiveClass", "(Ljava/lang/String;)Ljava/lang/Class;", Class_getPrimitiveClass),
    N1("java/lang/Class", "declaredMembers0", "(Z)[Ljava/lang/String;", Class_declaredMembers0),
    N1("java/lang/Class", "declaredModifiers0", "(Z)[I", Class_declaredModifiers0),
    N1("java/lang/Class", "getInterfaces0", "()[Ljava/lang/Class;", Class_getInterfaces0),
    N2("java/lang/Class", "getClassLoader0", "()Ljava/lang/ClassLoader;", Class_getClassLoader0),
    N2("java/lang/Class", "forName1", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;", Class_forName1),
    N2("java/lang/Class", "getNestHost0", "()Ljava/lang/Class;", Class_getNestHost0),
    N1("java/lang/Class", "isRecord0", "()Z", Class_isRecord0),
    N1("cjvm/internal/ClassAttributes", "attribute", "(Ljava/lang/Class;IILjava/lang/String;)[B", ClassAttributes_attribute),
    N2("cjvm/internal/ClassAttributes", "constant", "(Ljava/lang/Class;I)Ljava/lang/Object;", ClassAttributes_constant),
    N1("cjvm/internal/ClassAttributes", "accessFlags", "(Ljava/lang/Class;)I", ClassAttributes_accessFlags),
    N1("cjvm/internal/ClassAttributes", "exceptionNames", "(Ljava/lang/Class;I)[Ljava/lang/String;", ClassAttributes_exceptionNames),
    N2("java/lang/reflect/Method", "invoke0", "(Ljava/lang/Class;ILjava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", Method_invoke0),
    N2("java/lang/reflect/Constructor", "newInstance0", "(Ljava/lang/Class;I[Ljava/lang/Object;)Ljava/lang/Object;", Constructor_newInstance0),
    N2("java/lang/reflect/Field", "get0", "(Ljava/lang/Class;ILjava/lang/Object;)Ljava/lang/Object;", Field_get0),
    N2("java/lang/reflect/Field", "set0", "(Ljava/lang/Class;ILjava/lang/Object;Ljava/lang/Object;)V", Field_set0),
    N1("java/lang/reflect/Array", "getLength", "(Ljava/lang/Object;)I", Array_getLength),
    N1("java/lang/reflect/Array", "newArray0", "(Ljava/lang/Class;I)Ljava/lang/Object;", Array_newArray0),
    N1("java/lang/reflect/Array", "multiNewArray0", "(Ljava/lang/Class;[I)Ljava/lang/Object;", Array_multiNewArray0),
    N2("java/lang/reflect/Array", "get0", "(Ljava/lang/Object;I)Ljava/lang/Object;", Array_get0),
    N1("java/lang/reflect/Array", "set0", "(Ljava/lang/Object;ILjava/lang/Object;)V", Array_set0),
    N1("java/lang/reflect/AccessibleObject", "callerClass", "()Ljava/lang/Class;", AccessibleObject_callerClass),
    N2("java/lang/reflect/Proxy", "defineClass0", "(Ljava/lang/ClassLoader;Ljava/lang/String;[B)Ljava/lang/Class;", Proxy_defineClass0),
    N2("java/lang/ClassLoader", "findBootClass0", "(Ljava/lang/String;)Ljava/lang/Class;", ClassLoader_findBootClass0),
    N1("java/lang/ClassLoader", "resourceDirectories0", "(Z)[Ljava/lang/String;", ClassLoader_resourceDirectories0),
    N1("java/lang/System", "arraycopy", "(Ljava/lang/Object;ILjava/lang/Object;II)V", System_arraycopy),
    N1("java/lang/System", "currentTimeMillis", "()J", System_currentTimeMillis),
    N1("java/lang/System", "nanoTime", "()J", System_nanoTime),
    N1("java/lang/System", "identityHashCode", "(Ljava/lang/Object;)I", System_identityHashCode),
    N1("java/lang/System", "initProperties0", "()[Ljava/lang/String;", System_initProperties0),
    N1("java/lang/System", "getenv0", "(Ljava/lang/String;)Ljava/lang/String;", System_getenv0),
    N1("java/lang/System", "environment0", "()[Ljava/lang/String;", System_environment0),
    N1("java/lang/System", "setIn0", "(Ljava/io/InputStream;)V", System_setIn0),
    N1("java/lang/System", "setOut0", "(Ljava/io/PrintStream;)V", System_setOut0),
    N1("java/lang/System", "setErr0", "(Ljava/io/PrintStream;)V", System_setErr0),
    N1("java/util/HostTimeZone", "systemId", "()Ljava/lang/String;", HostTimeZone_systemId),
    N1("java/util/HostTimeZone", "isRegion", "(Ljava/lang/String;)Z", HostTimeZone_isRegion),
    N1("java/util/HostTimeZone", "offsetAt", "(J)I", HostTimeZone_offsetAt),
    N1("java/util/HostTimeZone", "daylightAt", "(J)Z", HostTimeZone_daylightAt),
    N1("java/util/HostTimeZone", "abbreviationAt", "(J)Ljava/lang/String;", HostTimeZone_abbreviationAt),
    N1("java/lang/Runtime", "halt0", "(I)V", Runtime_halt0),
    N1("java/lang/Runtime", "availableProcessors", "()I", Runtime_availableProcessors),
    N1("java/lang/Runtime", "freeMemory", "()J", Runtime_freeMemory),
    N1("java/lang/Runtime", "totalMemory", "()J", Runtime_totalMemory),
    N1("java/lang/Runtime", "maxMemory", "()J", Runtime_maxMemory),
    N1("java/lang/Runtime", "gc", "()V", Runtime_gc),
    N1("java/lang/ref/Reference", "takePending", "()Ljava/lang/ref/Reference;", Reference_takePending),
    N1("java/lang/String", "intern", "()Ljava/lang/String;", String_intern),
    N1("java/lang/Thread", "currentThread", "()Ljava/lang/Thread;", Thread_currentThread),
    N1("java/lang/Thread", "sleep", "(J)V", Thread_sleep),
    N1("java/lang/Thread", "yield", "()V", Thread_yield),
    N1("java/lang/Thread", "holdsLock", "(Ljava/lang/Object;)Z", Thread_holdsLock),
    N2("java/lang/ClassLoader", "defineClass0", "(Ljava/lang/String;[BII)Ljava/lang/Class;", ClassLoader_defineClass0),
    N2("java/lang/ClassLoader", "findLoadedClass0", "(Ljava/lang/String;)Ljava/lang/Class;", ClassLoader_findLoadedClass0),
    N2("java/lang/ClassLoader", "findSystemClass0", "(Ljava/lang/String;)Ljava/lang/Class;", ClassLoader_findSystemClass0),
    N2("java/lang/Thread", "start0", "()V", Thread_start0),
    N1("java/lang/Thread", "isInterrupted", "(Z)Z", Thread_isInterrupted),
    N1("java/lang/Thread", "interrupt0", "()V", Thread_interrupt0),
    N1("java/lang/Thread", "isAlive", "()Z", Thread_isAlive),
    N1("java/lang/Thread", "waitState0", "()I", Thread_waitState0),
    N2("java/lang/Throwable", "fillInStackTrace", "()Ljava/lang/Throwable;", Throwable_fillInStackTrace),
    N1("cjvm/internal/HostFiles", "open", "(Ljava/lang/String;I)I", HostFiles_open),
    N1("cjvm/internal/HostFiles", "read", "(I[BII)I", HostFiles_read),
    N1("cjvm/internal/HostFiles", "write", "(I[BII)I", HostFiles_write),
    N1("cjvm/internal/HostFiles", "close", "(I)I", HostFiles_close),
    N1("cjvm/internal/HostFiles", "seek", "(IJI)J", HostFiles_seek),
    N1("cjvm/internal/HostFiles", "size", "(I)J", HostFiles_size),
    N1("cjvm/internal/HostFiles", "truncate", "(IJ)I", HostFiles_truncate),
    N1("cjvm/internal/HostFiles", "sync", "(I)I", HostFiles_sync),
    N1("cjvm/internal/HostFiles", "available", "(I)I", HostFiles_available),
    N1("cjvm/internal/HostFiles", "stat", "(Ljava/lang/String;[JZ)I", HostFiles_stat),
    N1("cjvm/internal/HostFiles", "access", "(Ljava/lang/String;I)I", HostFiles_access),
    N1("cjvm/internal/HostFiles", "list", "(Ljava/lang/String;)[Ljava/lang/String;", HostFiles_list),
    N1("cjvm/internal/HostFiles", "mkdir", "(Ljava/lang/String;)I", HostFiles_mkdir),
    N1("cjvm/internal/HostFiles", "remove", "(Ljava/lang/String;)I", HostFiles_remove),
    N1("cjvm/internal/HostFiles", "rename", "(Ljava/lang/String;Ljava/lang/String;)I", HostFiles_rename),
    N1("cjvm/internal/HostFiles", "setLastModified", "(Ljava/lang/String;J)I", HostFiles_setLastModified),
    N1("cjvm/internal/HostFiles", "chmod", "(Ljava/lang/String;I)I", HostFiles_chmod),
    N1("cjvm/internal/HostFiles", "realPath", "(Ljava/lang/String;)Ljava/lang/String;", HostFiles_realPath),
    N1("cjvm/internal/HostFiles", "errorText", "(I)Ljava/lang/String;", HostFiles_errorText),
    N1("cjvm/internal/JarEntries", "contains", "(Ljava/lang/String;Ljava/lang/String;)Z", JarEntries_contains),
    N2("cjvm/internal/JarEntries", "read", "(Ljava/lang/String;Ljava/lang/String;)[B", JarEntries_read),
    N1("java/util/zip/Inflater", "init", "(Z)J", Inflater_init),
    N2("java/util/zip/Inflater", "inflate0", "(J[BII[BII)J", Inflater_inflate0),
    N1("java/util/zip/Inflater", "setDictionary0", "(J[BII)V", Inflater_setDictionary0),
    N1("java/util/zip/Inflater", "adler0", "(J)I", Inflater_adler0),
    N1("java/util/zip/Inflater", "reset0", "(J)V", Inflater_reset0),
    N1("java/util/zip/Inflater", "end0", "(J)V", Inflater_end0),
    N1("java/util/zip/Deflater", "init", "(IIZ)J", Deflater_init),
    N2("java/util/zip/Deflater", "deflate0", "(J[BII[BIIIII)J", Deflater_deflate0),
    N1("java/util/zip/Deflater", "setDictionary0", "(J[BII)V", Deflater_setDictionary0),
    N1("java/util/zip/Deflater", "adler0", "(J)I", Deflater_adler0),
    N1("java/util/zip/Deflater", "reset0", "(J)V", Deflater_reset0),
    N1("java/util/zip/Deflater", "end0", "(J)V", Deflater_end0),
    N2("java/util/zip/ZipFile", "open0", "(Ljava/lang/String;)I", ZipFile_open0),
    N1("java/util/zip/ZipFile", "close0", "(I)V", ZipFile_close0),
    N1("java/util/zip/ZipFile", "names0", "(I)[Ljava/lang/String;", ZipFile_names0),
    N1("java/util/zip/ZipFile", "fields0", "(I)[J", ZipFile_fields0),
    N1("java/util/zip/ZipFile", "extra0", "(II)[B", ZipFile_extra0),
    N1("java/util/zip/ZipFile", "comment0", "(II)Ljava/lang/String;", ZipFile_comment0),
    N2("java/util/zip/ZipFile", "read0", "(II)[B", ZipFile_read0),
    N1("java/lang/Float", "floatToRawIntBits", "(F)I", Float_floatToRawIntBits),
    N1("java/lang/Float", "intBitsToFloat", "(I)F", Float_intBitsToFloat),
    N1("java/lang/Double", "doubleToRawLongBits", "(D)J", Double_doubleToRawLongBits),
    N1("java/lang/Double", "longBitsToDouble", "(J)D", Double_longBitsToDouble),
    MATH(sin, "(D)D"), MATH(cos, "(D)D"), MATH(tan, "(D)D"), MATH(asin, "(D)D"), MATH(acos, "(D)D"),
    MATH(atan, "(D)D"), MATH(exp, "(D)D"), MATH(log, "(D)D"), MATH(log10, "(D)D"), MATH(sqrt, "(D)D"),
    MATH(cbrt, "(D)D"), MATH(sinh, "(D)D"), MATH(cosh, "(D)D"), MATH(tanh, "(D)D"), MATH(expm1, "(D)D"),
    MATH(log1p, "(D)D"), MATH(atan2, "(DD)D"), MATH(pow, "(DD)D"), MATH(hypot, "(DD)D"),
    MATH(IEEEremainder, "(DD)D"),
};
#undef N1
#undef N2
#undef MATH

// Searches from the front and returns the first entry that agrees in all three strings, or null.
// The signature has to be compared as well because Java methods may share a name.
const NativeEntry* findNative(const NativeEntry* table, size_t count, MethodBlock* mb) {
  const char* cls = classOf(mb->classHandle)->name;
  // A table may end in either of two ways, by its count or by an entry whose class is null. The
  // second table is passed with SIZE_MAX as its count, so only such an entry stops the search
  // there.
  for (size_t i = 0; i < count && table[i].cls; i++) {
    const NativeEntry& n = table[i];
    if (strcmp(n.cls, cls) == 0 && strcmp(n.name, mb->name) == 0 && strcmp(n.sig, mb->signature) == 0) return &n;
  }
  return nullptr;
}

}  // namespace

// Makes the file-local helper available to the other native files. The constant false lets a
// second-linker native raise the exception and fail in one return statement.
bool raiseNullPointer() {
  nullPointer();
  return false;
}

// Gives the method its code and its invoker. False means that neither table has the method or that
// no entry code could be made; the invoker is set only on success.
bool bindNative(MethodBlock* mb) {
  const NativeEntry* found = findNative(natives, sizeof natives / sizeof natives[0], mb);
  // The second table is consulted only when the first has no match, so an entry in the first one
  // takes precedence.
  if (!found) found = findNative(numberNatives, SIZE_MAX, mb);
  if (!found) return false;
  // First-linker natives are called through entry code in which the compiler finds the function.
  int words = mb->argWords + ((mb->access & AccStatic) ? 1 : 0);
  // A second-linker method points straight at its C function, while a first-linker one points at
  // entry code made for its number of argument words. A static method needs one word more, for the
  // class: arraycopy has five of its own and passes six, and pow, with two doubles of two words
  // each, passes five.
  mb->code = static_cast<uint8_t*>(found->viaInvoker ? found->fn : writeNativeEntry(found->fn, words));
  if (!mb->code) return false;
  bool sync = mb->access & AccSynchronized;
  // Two independent choices give four invokers: the linker the native belongs to, and whether the
  // Java method is declared synchronized. The kind of invoker must match the kind of code stored
  // above, since the two linkers pass arguments differently.
  HostInvokerFn invoker = found->viaInvoker ? (sync ? invokeNative2Sync : invokeNative2)
                                            : (sync ? invokeNative1Sync : invokeNative1);
  mb->invoker = reinterpret_cast<void*>(invoker);
  return true;
}

}  // namespace cjvm
