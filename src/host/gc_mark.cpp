// Marking: an explicit mark stack (deep structures never deepen the C stack; when the stack fills,
// the marked objects are scanned again from the heap), the tracing of objects, arrays and classes
// (a class's statics, resolved constant-pool entries, supers and loader), and the conservative
// test of words from stacks and registers.
#include "host.h"
#include "jitlink.h"

namespace cjvm {

namespace {

enum : uint32_t { MarkStackEntries = 1u << 20 };

struct MarkStack {
  Handle* entries = nullptr;
  uint32_t top = 0;
  bool overflowed = false;   // some marked objects were not pushed: scan the heap again
};
MarkStack markStack;

// Marks h; true the first time. A reference to anything but an allocated slot is a broken heap.
bool markSlot(Handle h) {
  Block* b = blockOf(h);
  uint32_t g = b && b->slotBytes ? granuleOf(b, h) : 0;
  if (!b || !b->slotBytes || !bitSet(b->alloc, g)) collectorFailed("a reference to no object", uintptr_t(h));
  uint32_t& word = b->mark[g >> 5];
  uint32_t bit = 1u << (g & 31);
  if (word & bit) return false;
  word |= bit;
  return true;
}

void push(Handle h) {
  if (markStack.top == MarkStackEntries) {
    markStack.overflowed = true;
    return;
  }
  markStack.entries[markStack.top++] = h;
}

void markPlain(Handle h) {
  if (h && markSlot(h)) push(h);
}

// A word is a reference when it points into an allocated slot, or just past one: compiled code
// may hold the end of an array.
void markWord(uintptr_t w) {
  Handle h = slotContaining(w);
  if (h && markSlot(h)) push(h);
  if ((w & (GranuleBytes - 1)) == 0) {
    Handle before = slotContaining(w - 1);
    if (before && before != h && markSlot(before)) push(before);
  }
}

void traceConstantPool(const HostClass* c) {
  const uint32_t* cp = c->constantPool;
  const uint8_t* tags = constantTags(cp);
  for (uint32_t i = 1; i < c->constantPoolCount; i++) {
    uint8_t tag = __atomic_load_n(&tags[i], __ATOMIC_ACQUIRE);
    if (!(tag & ConstResolved)) continue;
    switch (tag & ConstTagMask) {
      case ConstClass:
      case ConstString:
        markPlain(reinterpret_cast<Handle>(cp[i]));
        break;
      case ConstMethodType:
      case ConstMethodHandle:
        markPlain(reinterpret_cast<Handle>(cp[i]));
        break;
      case ConstFieldref:
      case ConstMethodref:
      case ConstInterfaceMethodref:
      case ConstInvokeDynamic:   // the method of the class the call site was linked to
        // Field and method records share their first words: the declaring class first.
        markPlain(reinterpret_cast<const FieldBlock*>(cp[i])->classHandle);
        break;
      case ConstInteger: case ConstFloat: case ConstLong: case ConstDouble: case ConstNameAndType: case ConstUtf8:
        break;
      default:   // other resolved entries may hold a handle
        markWord(cp[i]);
        break;
    }
  }
}

// A class whose records are still being made is kept, but read only once they are complete.
void traceClass(HostClass* c) {
  if (!__atomic_load_n(&c->recordsComplete, __ATOMIC_ACQUIRE)) return;
  markPlain(c->superclass);
  for (uint32_t i = 0; i < c->interfaceCount; i++) markPlain(c->interfaces[i]);
  markPlain(c->arrayClass);
  markPlain(c->component);
  if (isJavaLoader(c->classLoader)) markPlain(static_cast<Handle>(c->classLoader));
  markPlain(c->traceClassName);
  markPlain(c->traceFileName);
  markPlain(c->nestHost);
  markPlain(c->lookupClass);
  for (uint32_t i = 0; i < c->methodCount; i++)
    if (HostMethod* hm = hostMethod(&c->methods[i])) markPlain(hm->traceName);
  for (uint32_t i = 0; i < c->fieldCount; i++) {
    const FieldBlock* fb = &c->fields[i];
    if ((fb->access & AccStatic) && (fb->signature[0] == 'L' || fb->signature[0] == '['))
      markPlain(reinterpret_cast<Handle>(fb->offsetOrValue));
  }
  if (const uint32_t* itable = c->interfaceTable)
    for (uint32_t i = 0; i < itable[0]; i++) markPlain(reinterpret_cast<Handle>(itable[1 + 2 * i]));
  traceConstantPool(c);
}

void traceInstance(Handle h, HostClass* c) {
  for (uint16_t i = 0; i < c->referenceFieldCount; i++) {
    uint16_t offset = c->referenceFields[i];
    if (c->referenceKind != RefNone && offset == referentOffset() && !discoverReference(h, c->referenceKind))
      continue;
    markPlain(refField(h, offset));
  }
}

void scan(Handle h) {
  uintptr_t methods = h->methods;
  if (!methods) return;   // an inert handle: a released class
  if (methods & ArrayTypeMask) {
    if ((methods & ArrayTypeMask) != ArrayOfRefs) return;
    Handle* elements = static_cast<Handle*>(h->body);
    uint32_t length = uint32_t(methods >> ArrayLengthShift);
    for (uint32_t i = 0; i <= length; i++) markPlain(elements[i]);   // the element class last
    return;
  }
  Handle cls = reinterpret_cast<MethodTable*>(methods)->classHandle;
  if (cls == vm.classClass) return traceClass(classOf(h));
  markPlain(cls);
  traceInstance(h, classOf(cls));
}

// After an overflow every marked object is scanned again; what it reaches unmarked is pushed.
void rescanMarked() {
  forEachBlockInUse([](Block* b) {
    uint32_t slotGranules = b->slotBytes >> GranuleShift;
    for (uint32_t i = 0; i < b->slotCount; i++)
      if (bitSet(b->mark, i * slotGranules)) {
        scan(reinterpret_cast<Handle>(b->base + i * b->slotBytes));
        while (markStack.top) scan(markStack.entries[--markStack.top]);
      }
  });
}

void visitReference(RootVisitor*, Handle h) { markPlain(h); }
void visitClass(RootVisitor*, HostClass* c) { markPlain(c->self); }
void visitWords(RootVisitor*, const uintptr_t* from, const uintptr_t* to) { markWords(from, to); }
RootVisitor marker = {visitReference, visitClass, visitWords};

}  // namespace

void beginMarking() {
  if (!markStack.entries)
    markStack.entries = static_cast<Handle*>(mapCollectorMemory(MarkStackEntries * sizeof(Handle), "no memory for the mark stack"));
  markStack.top = 0;
  markStack.overflowed = false;
}

void markReference(Handle h) { markPlain(h); }
void markClass(HostClass* c) { markPlain(c->self); }

void markWords(const uintptr_t* from, const uintptr_t* to) {
  for (const uintptr_t* p = from; p < to; p++) markWord(*p);
}

void drainMarkStack() {
  for (;;) {
    while (markStack.top) scan(markStack.entries[--markStack.top]);
    if (!markStack.overflowed) return;
    markStack.overflowed = false;
    rescanMarked();
  }
}

bool isMarked(Handle h) {
  Block* b = blockOf(h);
  return bitSet(b->mark, granuleOf(b, h));
}

void keepWithoutTracing(Handle h) { markSlot(h); }

RootVisitor* markingVisitor() { return &marker; }

}  // namespace cjvm
