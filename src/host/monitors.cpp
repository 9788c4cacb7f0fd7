// Monitors keyed by any 32-bit value (object handles, class handle + 1 for the compiler's class
// locks): recursive per thread, with wait, notify and notifyAll. A key gets a monitor record the
// first time it is locked; finding it takes no lock, and the owner re-entering costs no lock at all.
#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <cerrno>
#include <mutex>
#include <vector>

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
  uint32_t inWait = 0;           // threads inside wait(), notified or not; guarded by mutex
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

// The monitor records hang in hash chains read without a lock; the table lock guards every change
// of a chain. Records are never freed: once there are many, an idle one (nobody holds or waits on
// it) is taken over for a new key. A thread that found a record under its old key notices the
// change once it holds the record's mutex (or by the key next to its own ownership) and looks again.
enum { BucketBits = 14, Buckets = 1 << BucketBits, ReuseAbove = 4096 };
Monitor* buckets[Buckets];
std::mutex tableLock;
std::vector<Monitor*> allMonitors;   // guarded by tableLock
size_t reuseHand;

uint32_t bucketOf(uint32_t key) { return (key * 2654435761u) >> (32 - BucketBits); }

Monitor* findMonitor(uint32_t key) {
  for (Monitor* m = __atomic_load_n(&buckets[bucketOf(key)], __ATOMIC_ACQUIRE); m; m = m->next)
    if (__atomic_load_n(&m->key, __ATOMIC_ACQUIRE) == key) return m;
  return nullptr;
}

void unlink(Monitor* m) {
  for (Monitor** p = &buckets[bucketOf(m->key)]; *p; p = &(*p)->next) {
    if (*p == m) {
      __atomic_store_n(p, m->next, __ATOMIC_RELEASE);
      return;
    }
  }
}

// An idle record, its mutex held; null when a round of the records finds none.
Monitor* idleMonitor() {
  for (size_t n = 0; n < allMonitors.size(); n++) {
    Monitor* m = allMonitors[reuseHand++ % allMonitors.size()];
    if (pthread_mutex_trylock(&m->mutex) != 0) continue;
    if (!m->inWait) return m;
    pthread_mutex_unlock(&m->mutex);
  }
  return nullptr;
}

Monitor* monitorFor(uint32_t key) {
  Monitor* m = findMonitor(key);
  if (m) return m;
  std::lock_guard<std::mutex> guard(tableLock);
  if ((m = findMonitor(key))) return m;
  Monitor* reused = allMonitors.size() >= ReuseAbove ? idleMonitor() : nullptr;
  if (reused) {
    m = reused;
    unlink(m);
  } else {
    m = new Monitor();
    allMonitors.push_back(m);
  }
  __atomic_store_n(&m->key, key, __ATOMIC_RELEASE);
  Monitor** head = &buckets[bucketOf(key)];
  m->next = *head;
  __atomic_store_n(head, m, __ATOMIC_RELEASE);
  if (reused) pthread_mutex_unlock(&m->mutex);
  return m;
}

// The record of a key that env holds, or null. The owner's record cannot be taken over, but a
// lock-free walk that met a record being moved may miss it, so a miss looks again under the lock.
Monitor* ownedMonitor(ThreadEnv* env, uint32_t key) {
  Monitor* m = findMonitor(key);
  if (m && m->owner == env && m->key == key) return m;
  std::lock_guard<std::mutex> guard(tableLock);
  m = findMonitor(key);
  return m && m->owner == env && m->key == key ? m : nullptr;
}

}  // namespace

void monitorEnter(ThreadEnv* env, uint32_t key) {
  for (;;) {
    Monitor* m = monitorFor(key);
    if (m->owner == env && m->key == key) {
      m->count++;
      return;
    }
    if (pthread_mutex_trylock(&m->mutex) != 0) {
      if (env) hostThread(env)->waitState = WaitToEnter;
      pthread_mutex_lock(&m->mutex);
      if (env) hostThread(env)->waitState = WaitNone;
    }
    if (m->key == key) {
      m->owner = env;
      m->count = 1;
      return;
    }
    pthread_mutex_unlock(&m->mutex);   // taken over for another key meanwhile
  }
}

bool monitorExit(ThreadEnv* env, uint32_t key) {
  Monitor* m = ownedMonitor(env, key);
  if (!m) return false;
  if (--m->count == 0) {
    m->owner = nullptr;
    pthread_mutex_unlock(&m->mutex);
  }
  return true;
}

bool monitorHeldBy(ThreadEnv* env, uint32_t key) {
  return ownedMonitor(env, key) != nullptr;
}

int monitorWait(ThreadEnv* env, uint32_t key, int64_t millis) {
  Monitor* m = ownedMonitor(env, key);
  if (!m) return -1;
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
  m->inWait++;
  __atomic_store_n(&t->waitingOn, static_cast<void*>(m), __ATOMIC_RELEASE);
  timespec deadline;
  if (millis > 0) {
    clock_gettime(CLOCK_REALTIME, &deadline);
    int64_t ns = deadline.tv_nsec + (millis % 1000) * 1000000;
    deadline.tv_sec += time_t(millis / 1000 + ns / 1000000000);
    deadline.tv_nsec = long(ns % 1000000000);
  }
  t->waitState = millis > 0 ? WaitTimed : WaitForNotify;
  while (!self.notified && !t->interrupted) {
    int rc = millis > 0 ? pthread_cond_timedwait(&m->cond, &m->mutex, &deadline)
                        : pthread_cond_wait(&m->cond, &m->mutex);
    if (rc == ETIMEDOUT) break;
  }
  t->waitState = WaitNone;
  __atomic_store_n(&t->waitingOn, static_cast<void*>(nullptr), __ATOMIC_RELEASE);
  if (!self.notified) unqueue(m, &self);
  m->inWait--;
  m->owner = env;
  m->count = depth;
  if (t->interrupted) {
    t->interrupted = false;
    return -2;
  }
  return 0;
}

bool monitorNotify(ThreadEnv* env, uint32_t key, bool all) {
  Monitor* m = ownedMonitor(env, key);
  if (!m) return false;
  if (!m->waiters) return true;
  do {
    Waiter* w = m->waiters;
    m->waiters = w->next;
    w->notified = true;
  } while (all && m->waiters);
  pthread_cond_broadcast(&m->cond);
  return true;
}

void lockMonitorTable() { tableLock.lock(); }
void unlockMonitorTable() { tableLock.unlock(); }

// A thread that waits is off the owner field but counted in inWait; one about to own the record
// holds its key itself.
void forEachHeldMonitorKey(void (*fn)(uint32_t, void*), void* context) {
  for (Monitor* m : allMonitors)
    if (m->owner || m->inWait || m->waiters) fn(m->key, context);
}

void forgetMonitorsOfDeadKeys(bool (*dead)(uint32_t)) {
  for (Monitor* m : allMonitors) {
    if (!m->key || !dead(m->key)) continue;
    unlink(m);
    __atomic_store_n(&m->key, 0u, __ATOMIC_RELEASE);
  }
}

// The waiter checks its flag with the record's mutex held and then waits on the condition, which
// releases the mutex: a wake-up is lost unless it comes while the waiter waits. So it comes with
// the mutex held, or while a thread (the interrupting one, perhaps) owns the monitor, which it can
// only do while the waiter waits. The waiter itself never holds the mutex for long.
void monitorInterrupt(HostThread* t) {
  __atomic_store_n(&t->interrupted, true, __ATOMIC_SEQ_CST);
  Monitor* m = static_cast<Monitor*>(__atomic_load_n(&t->waitingOn, __ATOMIC_ACQUIRE));
  if (!m) return;
  for (;;) {
    if (m->owner) {
      pthread_cond_broadcast(&m->cond);
      return;
    }
    if (pthread_mutex_trylock(&m->mutex) == 0) {
      pthread_cond_broadcast(&m->cond);
      pthread_mutex_unlock(&m->mutex);
      return;
    }
    if (__atomic_load_n(&t->waitingOn, __ATOMIC_ACQUIRE) != m) return;   // the wait is over
    sched_yield();
  }
}

}  // namespace cjvm
