// Monitors keyed by any 32-bit value (object handles, class handle + 1 for the compiler's class
// locks): recursive per thread, with wait, notify and notifyAll. A monitor record is made the
// first time its key is locked and kept; the owner re-entering costs no lock at all.
#include <pthread.h>
#include <time.h>

#include <cerrno>
#include <mutex>

#include "host.h"

namespace cjvm {

namespace {

// A thread in wait(), queued on the monitor until notified (or it times out or is interrupted).
struct Waiter {
  bool notified = false;
  Waiter* next = nullptr;
};

struct Monitor {
  pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t cond = PTHREAD_COND_INITIALIZER;
  ThreadEnv* volatile owner = nullptr;
  uint32_t count = 0;            // recursion depth of the owner
  Waiter* waiters = nullptr;     // in arrival order; guarded by mutex
  uint32_t key = 0;
  Monitor* next = nullptr;       // the next record of the same hash chain
};

void unqueue(Monitor* m, Waiter* w) {
  for (Waiter** p = &m->waiters; *p; p = &(*p)->next) {
    if (*p == w) {
      *p = w->next;
      return;
    }
  }
}

// The monitor records hang in hash chains that are only ever prepended to, with a release
// store, so that finding a key's record takes no lock; making one takes the table lock.
enum { BucketBits = 14, Buckets = 1 << BucketBits };
Monitor* buckets[Buckets];
std::mutex tableLock;

uint32_t bucketOf(uint32_t key) { return (key * 2654435761u) >> (32 - BucketBits); }

Monitor* findMonitor(uint32_t key) {
  for (Monitor* m = __atomic_load_n(&buckets[bucketOf(key)], __ATOMIC_ACQUIRE); m; m = m->next)
    if (m->key == key) return m;
  return nullptr;
}

Monitor* monitorFor(uint32_t key, bool create) {
  Monitor* m = findMonitor(key);
  if (m || !create) return m;
  std::lock_guard<std::mutex> guard(tableLock);
  if ((m = findMonitor(key))) return m;
  m = new Monitor();
  m->key = key;
  Monitor** head = &buckets[bucketOf(key)];
  m->next = *head;
  __atomic_store_n(head, m, __ATOMIC_RELEASE);
  return m;
}

}  // namespace

void monitorEnter(ThreadEnv* env, uint32_t key) {
  Monitor* m = monitorFor(key, true);
  if (m->owner == env) {
    m->count++;
    return;
  }
  pthread_mutex_lock(&m->mutex);
  m->owner = env;
  m->count = 1;
}

bool monitorExit(ThreadEnv* env, uint32_t key) {
  Monitor* m = monitorFor(key, false);
  if (!m || m->owner != env) return false;
  if (--m->count == 0) {
    m->owner = nullptr;
    pthread_mutex_unlock(&m->mutex);
  }
  return true;
}

bool monitorHeldBy(ThreadEnv* env, uint32_t key) {
  Monitor* m = monitorFor(key, false);
  return m && m->owner == env;
}

int monitorWait(ThreadEnv* env, uint32_t key, int64_t millis) {
  Monitor* m = monitorFor(key, false);
  if (!m || m->owner != env) return -1;
  HostThread* t = hostThread(env);
  if (t->interrupted) {
    t->interrupted = false;
    return -2;
  }
  uint32_t depth = m->count;
  m->owner = nullptr;
  m->count = 0;
  Waiter self;
  Waiter** tail = &m->waiters;
  while (*tail) tail = &(*tail)->next;
  *tail = &self;
  timespec deadline;
  if (millis > 0) {
    clock_gettime(CLOCK_REALTIME, &deadline);
    int64_t ns = deadline.tv_nsec + (millis % 1000) * 1000000;
    deadline.tv_sec += time_t(millis / 1000 + ns / 1000000000);
    deadline.tv_nsec = long(ns % 1000000000);
  }
  while (!self.notified && !t->interrupted) {
    int rc = millis > 0 ? pthread_cond_timedwait(&m->cond, &m->mutex, &deadline)
                        : pthread_cond_wait(&m->cond, &m->mutex);
    if (rc == ETIMEDOUT) break;
  }
  if (!self.notified) unqueue(m, &self);
  m->owner = env;
  m->count = depth;
  if (t->interrupted) {
    t->interrupted = false;
    return -2;
  }
  return 0;
}

bool monitorNotify(ThreadEnv* env, uint32_t key, bool all) {
  Monitor* m = monitorFor(key, false);
  if (!m || m->owner != env) return false;
  if (!m->waiters) return true;
  do {
    Waiter* w = m->waiters;
    m->waiters = w->next;
    w->notified = true;
  } while (all && m->waiters);
  pthread_cond_broadcast(&m->cond);
  return true;
}

void monitorInterrupt(HostThread* t) {
  t->interrupted = true;
  // The thread does not record where it waits: wake every waiter, each rechecks its own flag.
  for (Monitor*& head : buckets)
    for (Monitor* m = __atomic_load_n(&head, __ATOMIC_ACQUIRE); m; m = m->next)
      pthread_cond_broadcast(&m->cond);
}

}  // namespace cjvm
