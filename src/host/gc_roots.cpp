// The roots of a collection, all visited by forEachRoot: the VM's own handles, the classes of the
// boot and application loaders (and any class a class loader object has not taken over yet),
// interned strings, each thread's object, pending exception, Java frames and machine stacks,
// the keys of monitors that are held or waited on, and the references queued for the handler.
#include "host.h"
#include "jitlink.h"

namespace cjvm {

namespace {

// Every handle of the VM record; a handle added there is added here.
Handle Vm::*const vmHandles[] = {
    &Vm::classObject,    &Vm::classClass,        &Vm::classString,
    &Vm::classThread,    &Vm::classThrowable,    &Vm::classCloneable,
    &Vm::classSerializable, &Vm::classStackTraceElement, &Vm::outOfMemory,
};

void visitVm(RootVisitor* v) {
  for (Handle Vm::*h : vmHandles) v->reference(v, vm.*h);
  for (Handle h : vm.primitiveArrayClass) v->reference(v, h);
  v->reference(v, pendingReferenceList());
}

// Classes of class loader objects live through their loader once it holds them; until then (while
// being defined) they are roots like the classes of the boot and application loaders.
void visitClassEntry(HostClass* c, void* cx) {
  RootVisitor* v = static_cast<RootVisitor*>(cx);
  if (!isJavaLoader(c->classLoader) || !c->ownedByLoader) v->liveClass(v, c);
}

void visitInterned(Handle s, void* cx) {
  RootVisitor* v = static_cast<RootVisitor*>(cx);
  v->reference(v, s);
}

void visitMonitorKey(uint32_t key, void* cx) {
  RootVisitor* v = static_cast<RootVisitor*>(cx);
  uintptr_t word = key;
  v->words(v, &word, &word + 1);
}

bool interpretedFrame(const JavaFrame* f) {
  const MethodBlock* mb = f->currentMethod;
  return f->lastpc >= uintptr_t(mb->code) && f->lastpc < uintptr_t(mb->code) + mb->codeLength;
}

// A frame's words, scanned whole: an interpreted or native method's locals, header and operand
// stack, a host call frame's header and operand stack, and of an entry frame into compiled code
// only the header, since a compiled method keeps its values on the machine stack.
void visitFrame(RootVisitor* v, JavaFrame* f) {
  const uintptr_t* from = reinterpret_cast<const uintptr_t*>(f);
  const uintptr_t* to = reinterpret_cast<const uintptr_t*>(f->ostack);
  MethodBlock* mb = f->currentMethod;
  if (mb) v->liveClass(v, classOf(mb->classHandle));
  if (mb && ((mb->access & AccNative) || interpretedFrame(f))) {
    from = reinterpret_cast<const uintptr_t*>(f->vars);
    to = reinterpret_cast<const uintptr_t*>(f->ostack + f->stackWords);
  } else if (!mb && f->hostFrameMark == HostFrameMark) {
    to = reinterpret_cast<const uintptr_t*>(f->ostack + f->stackWords);
  }
  const uintptr_t* end = reinterpret_cast<const uintptr_t*>(f->chunk ? f->chunk->end : f->ostack);
  v->words(v, from, to < end ? to : end);
}

void visitStackRange(const uintptr_t* from, const uintptr_t* to, void* cx) {
  RootVisitor* v = static_cast<RootVisitor*>(cx);
  v->words(v, from, to);
}

void visitThread(RootVisitor* v, HostThread* t, bool self) {
  v->reference(v, t->threadObject);
  v->reference(v, t->exception);
  for (JavaFrame* f = t->currentFrame; f; f = f->prev) visitFrame(v, f);
  if (self || t->stop.tid) forEachStackRange(t, self, visitStackRange, v);
}

}  // namespace

void forEachRoot(RootVisitor* v, HostThread* self, HostThread* threads) {
  visitVm(v);
  forEachClassEntry(visitClassEntry, v);
  forEachInternedString(visitInterned, v);
  bool selfListed = false;
  for (HostThread* t = threads; t; t = t->nextThread) {
    visitThread(v, t, t == self);
    selfListed |= t == self;
  }
  if (self && !selfListed) visitThread(v, self, true);
  forEachHeldMonitorKey(visitMonitorKey, v);
}

}  // namespace cjvm
