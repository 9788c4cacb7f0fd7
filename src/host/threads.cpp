// Threads: the ThreadEnv of each POSIX thread that runs Java code, the size of its C stack, the
// list of live threads, Thread.start0, and the wait for non-daemon threads at exit.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <condition_variable>

#include "host.h"
#include "jitlink.h"

namespace cjvm {

namespace {

thread_local ThreadEnv* current = nullptr;

std::mutex threadsLock;
std::condition_variable threadEnded;
HostThread* threads = nullptr;   // every live thread, the roots of their stacks
int liveThreads = 0;
int liveNonDaemon = 0;

// The C stack a Java thread gets: each interpreted call nests about 240 bytes of C frames, about
// five times the Java frame of a small method.
uint32_t cStackBytesFor(uint32_t javaStackBytes) { return 5 * javaStackBytes + (1u << 20); }

// Compiled code touches the stack at most about 22 KB below what it touched before (a frame of a
// page and the red zone of a traced method; larger frames are probed a page at a time); the guard
// zone must be deeper than that, so that a probe beyond the stack always faults instead of
// reaching other memory.
enum { StackGuardBytes = 64 * 1024 };

void setThreadStack(pthread_attr_t* attr, uint32_t javaStackBytes) {
  pthread_attr_setstacksize(attr, cStackBytesFor(javaStackBytes));
  pthread_attr_setguardsize(attr, StackGuardBytes);
}

void addThread(HostThread* t) {
  std::lock_guard<std::mutex> guard(threadsLock);
  t->nextThread = threads;
  threads = t;
  liveThreads++;
  if (!t->daemon) liveNonDaemon++;
}

void removeThread(HostThread* t) {
  std::lock_guard<std::mutex> guard(threadsLock);
  for (HostThread** p = &threads; *p; p = &(*p)->nextThread) {
    if (*p == t) {
      *p = t->nextThread;
      break;
    }
  }
  liveThreads--;
  if (!t->daemon) liveNonDaemon--;
  threadEnded.notify_all();
}

void setEetop(Handle thread, HostThread* t) {
  uint64_t v = uintptr_t(t);
  memcpy(fieldAddress(thread, vm.threadEetopOffset), &v, 8);
}

void* javaThreadMain(void* arg) {
  HostThread* t = static_cast<HostThread*>(arg);
  setCurrentEnv(t);
  guardCStack(t);
  Handle thread = t->threadObject;
  MethodBlock* run = methodTableOf(thread)->slot[vm.threadRun->tableIndex];
  uint32_t args[1] = {uint32_t(uintptr_t(thread))};
  if (!callJava(t, run, args, nullptr)) reportUncaught(t);
  // join() waits on the thread object until isAlive() turns false.
  uint32_t key = uint32_t(uintptr_t(thread));
  monitorEnter(t, key);
  setEetop(thread, nullptr);
  monitorNotify(t, key, true);
  monitorExit(t, key);
  unguardCStack(t);
  removeThread(t);
  return nullptr;
}

}  // namespace

ThreadEnv* currentEnv() { return current; }
void setCurrentEnv(ThreadEnv* env) {
  current = env;
  if (!env) return;
  jitAttachThread();   // x87 control word and signal stack for compiled code
  setAltStackBounds(hostThread(env));
}

int liveJavaThreads() { return liveThreads; }

HostThread* newThreadEnv(uint32_t stackBytes) {
  HostThread* t = new HostThread();
  if (!initThreadStacks(t, stackBytes)) {
    delete t;
    return nullptr;
  }
  return t;
}

void runOnBigStack(void* (*fn)(void*), void* arg, uint32_t stackBytes) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  setThreadStack(&attr, stackBytes);
  pthread_t id;
  if (pthread_create(&id, &attr, fn, arg) != 0) {
    fn(arg);   // no thread to be had: run on the caller's stack
  } else {
    pthread_join(id, nullptr);
  }
  pthread_attr_destroy(&attr);
}

void registerMainThread(HostThread* t) { addThread(t); }

void lockThreadList() { threadsLock.lock(); }
void unlockThreadList() { threadsLock.unlock(); }
HostThread* threadList() { return threads; }

bool startJavaThread(ThreadEnv* env, Handle thread) {
  HostThread* t = newThreadEnv(vm.options.stackBytes);
  if (!t) {
    signalError(env, "java/lang/OutOfMemoryError", "unable to create native thread: possibly out of memory");
    return false;
  }
  t->threadObject = thread;
  t->daemon = *fieldAddress(thread, vm.threadDaemonOffset) != 0;
  setEetop(thread, t);
  addThread(t);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  setThreadStack(&attr, vm.options.stackBytes);
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_t id;
  int rc = pthread_create(&id, &attr, javaThreadMain, t);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    setEetop(thread, nullptr);
    removeThread(t);
    signalError(env, "java/lang/OutOfMemoryError", "unable to create native thread: possibly out of memory");
    return false;
  }
  return true;
}

void waitForNonDaemonThreads() {
  ThreadEnv* self = currentEnv();
  std::unique_lock<std::mutex> guard(threadsLock);
  int mine = self && !hostThread(self)->daemon ? 1 : 0;
  threadEnded.wait(guard, [mine] { return liveNonDaemon <= mine; });
}

}  // namespace cjvm
