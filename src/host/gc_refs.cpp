// java.lang.ref for the collector: while marking, the referents of weak and phantom references
// (and of soft references when memory is short) are not marked but the references noted; after
// marking, each noted reference whose referent nothing else reached is cleared and, when it was
// made with a queue, put on the pending list, which the reference handler thread takes through
// Reference.takePending and hands to the queues.
#include "host.h"

namespace cjvm {

namespace {

enum : uint32_t { DiscoveredEntries = 1u << 20 };

struct References {
  HostClass* referenceClass;            // java/lang/ref/Reference, once linked
  uint32_t referent, queue, discovered;  // its field offsets
  Handle* noted;                        // references seen by this collection's marking
  uint32_t notedCount;
  bool clearSoft;
  Handle pending;                       // cleared references for the handler, linked by `discovered`
  bool queuedSinceNotify;
};
References refs;

}  // namespace

void noteReferenceClass(HostClass* reference) {
  refs.referenceClass = reference;
  refs.referent = fieldOffset(reference, "referent");
  refs.queue = fieldOffset(reference, "queue");
  refs.discovered = fieldOffset(reference, "discovered");
}

uint32_t referentOffset() { return refs.referent; }

void beginReferenceDiscovery(bool clearSoft) {
  if (!refs.noted)
    refs.noted = static_cast<Handle*>(mapCollectorMemory(DiscoveredEntries * sizeof(Handle), "no memory for the references found"));
  refs.notedCount = 0;
  refs.clearSoft = clearSoft;
}

// A soft reference holds its referent like any field unless memory is short; a reference that
// cannot be noted (too many at once) does too, which only delays its clearing.
bool discoverReference(Handle reference, ReferenceKind kind) {
  if (kind == RefSoft && !refs.clearSoft) return true;
  if (!refField(reference, refs.referent)) return false;
  if (refs.notedCount == DiscoveredEntries) return true;
  refs.noted[refs.notedCount++] = reference;
  return false;
}

void processReferences() {
  for (uint32_t i = 0; i < refs.notedCount; i++) {
    Handle r = refs.noted[i];
    Handle referent = refField(r, refs.referent);
    if (!referent || isMarked(referent)) continue;
    refField(r, refs.referent) = nullptr;
    if (!refField(r, refs.queue)) continue;
    refField(r, refs.discovered) = refs.pending;
    refs.pending = r;
    refs.queuedSinceNotify = true;
  }
}

Handle pendingReferenceList() { return refs.pending; }

// The handler waits on Reference.lock until the pending list has something.
void notifyReferenceHandler(ThreadEnv* env) {
  pthread_mutex_lock(&heapState.lock);
  bool queued = refs.queuedSinceNotify;
  refs.queuedSinceNotify = false;
  pthread_mutex_unlock(&heapState.lock);
  if (!queued || !refs.referenceClass) return;
  FieldBlock* lockField = findDeclaredField(refs.referenceClass, "lock");
  uint32_t key = lockField ? lockField->offsetOrValue : 0;
  if (!key) return;
  monitorEnter(env, key);
  monitorNotify(env, key, true);
  monitorExit(env, key);
}

// Reference.takePending(): the pending list, now the caller's; the heap lock keeps collections out.
Handle Reference_takePending(Handle) {
  pthread_mutex_lock(&heapState.lock);
  Handle list = refs.pending;
  refs.pending = nullptr;
  pthread_mutex_unlock(&heapState.lock);
  return list;
}

}  // namespace cjvm
