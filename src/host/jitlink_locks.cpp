// Raw system locks for the compiler, made in memory the compiler owns (the "PCMap lock"): plain
// mutexes, cheap and not recursive.
#include <pthread.h>

#include <cstdio>
#include <cstdlib>

#include "jitlink.h"

namespace cjvm {

namespace {

// What a raw system lock holds in the caller's memory.
struct SysLock {
  pthread_mutex_t mutex;
  const char* name;     // for the fatal message when the lock is misused
};

void sysLockFailed(SysLock* lock, const char* what, int error) {
  fprintf(stderr, "cjvm: %s of system lock \"%s\" failed (error %d)\n", what, lock->name ? lock->name : "?",
          error);
  abort();
}

}  // namespace

int hostSysMonitorSize() { return int(sizeof(SysLock)); }

// The lock is not recursive: the compiler never takes one of its raw locks twice.
void hostSysMonitorInit(void* memory, const char* name) {
  SysLock* lock = static_cast<SysLock*>(memory);
  lock->name = name;
  int error = pthread_mutex_init(&lock->mutex, nullptr);
  if (error) sysLockFailed(lock, "initialisation", error);
}

void hostSysMonitorEnter(void* memory) {
  SysLock* lock = static_cast<SysLock*>(memory);
  int error = pthread_mutex_lock(&lock->mutex);
  if (error) sysLockFailed(lock, "enter", error);
}

void hostSysMonitorExit(void* memory) {
  SysLock* lock = static_cast<SysLock*>(memory);
  int error = pthread_mutex_unlock(&lock->mutex);
  if (error) sysLockFailed(lock, "exit", error);
}

}  // namespace cjvm
