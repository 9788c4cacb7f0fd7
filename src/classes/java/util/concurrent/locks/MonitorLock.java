package java.util.concurrent.locks;

import java.util.ArrayDeque;
import java.util.Date;
import java.util.concurrent.TimeUnit;

/**
 * What the reentrant locks share: an exclusive owner with a hold count, kept under a monitor on
 * which waiting threads wait, and the conditions of that ownership. A subclass says when a
 * thread may take ownership (a read-write lock also asks that no reader holds it).
 */
abstract class MonitorLock implements java.io.Serializable {
    final Object sync = new Object();
    Thread owner;
    int holds;
    int queued;   // threads waiting for the exclusive ownership

    /** Holds sync: whether the current thread may take the exclusive ownership now. */
    boolean mayOwn(Thread current) {
        return owner == null;
    }

    /** Holds sync: whether the current thread may share the lock now (only a read-write lock's readers do). */
    boolean mayShare(Thread current) {
        return false;
    }

    /**
     * Holds sync: waits until the current thread may own the lock (or share it), up to the
     * deadline when timed; false when that passed. An interrupt ends the wait only when
     * interruptible, else it is kept for later.
     */
    final boolean waitForTurn(Thread current, boolean shared, boolean interruptible, boolean timed, long deadline)
            throws InterruptedException {
        boolean interrupted = false;
        try {
            while (!(shared ? mayShare(current) : mayOwn(current))) {
                long left = deadline - System.nanoTime();
                if (timed && left <= 0) {
                    return false;
                }
                try {
                    if (timed) {
                        TimeUnit.NANOSECONDS.timedWait(sync, left);
                    } else {
                        sync.wait();
                    }
                } catch (InterruptedException e) {
                    if (interruptible) {
                        throw e;
                    }
                    interrupted = true;
                }
            }
            return true;
        } finally {
            if (interrupted) {
                current.interrupt();
            }
        }
    }

    /** Takes ownership, waiting up to the deadline (forever when untimed); false when it ran out. */
    final boolean acquire(boolean interruptible, boolean timed, long deadline) throws InterruptedException {
        Thread current = Thread.currentThread();
        synchronized (sync) {
            if (owner == current) {
                holds++;
                return true;
            }
            if (interruptible && Thread.interrupted()) {
                throw new InterruptedException();
            }
            queued++;
            try {
                if (!waitForTurn(current, false, interruptible, timed, deadline)) {
                    return false;
                }
                owner = current;
                holds = 1;
                return true;
            } finally {
                queued--;
                sync.notifyAll();   // readers held back by this waiting writer look again
            }
        }
    }

    final void lockExclusively() {
        try {
            acquire(false, false, 0);
        } catch (InterruptedException cannot) {
            throw new AssertionError(cannot);
        }
    }

    final boolean tryExclusively() {
        Thread current = Thread.currentThread();
        synchronized (sync) {
            if (owner == current) {
                holds++;
                return true;
            }
            if (!mayOwn(current)) {
                return false;
            }
            owner = current;
            holds = 1;
            return true;
        }
    }

    final void releaseExclusively() {
        synchronized (sync) {
            if (owner != Thread.currentThread()) {
                throw new IllegalMonitorStateException();
            }
            if (--holds == 0) {
                owner = null;
                sync.notifyAll();
            }
        }
    }

    final boolean heldByCurrentThread() {
        synchronized (sync) {
            return owner == Thread.currentThread();
        }
    }

    /** A condition of the exclusive ownership. */
    final class ConditionObject implements Condition, java.io.Serializable {
        /** A thread waiting on the condition; signalled once. */
        private final class Waiter {
            boolean signalled;
        }

        private final ArrayDeque<Waiter> waiters = new ArrayDeque<Waiter>();

        /**
         * Gives up the ownership, waits for a signal up to the deadline (forever when untimed),
         * then takes the ownership back: the nanoseconds that were left, or 0 or less when it ran out.
         */
        private long awaitSignal(boolean interruptible, boolean timed, long deadline) throws InterruptedException {
            Thread current = Thread.currentThread();
            synchronized (sync) {
                if (owner != current) {
                    throw new IllegalMonitorStateException();
                }
                if (interruptible && Thread.interrupted()) {
                    throw new InterruptedException();
                }
                Waiter self = new Waiter();
                waiters.add(self);
                int saved = holds;
                owner = null;
                holds = 0;
                sync.notifyAll();
                InterruptedException thrown = null;
                boolean interrupted = false;
                while (!self.signalled && thrown == null) {
                    long left = deadline - System.nanoTime();
                    if (timed && left <= 0) {
                        break;
                    }
                    try {
                        if (timed) {
                            TimeUnit.NANOSECONDS.timedWait(sync, left);
                        } else {
                            sync.wait();
                        }
                    } catch (InterruptedException e) {
                        if (interruptible) {
                            thrown = e;
                        } else {
                            interrupted = true;
                        }
                    }
                }
                waiters.remove(self);
                waitForTurn(current, false, false, false, 0);
                owner = current;
                holds = saved;
                if (thrown != null) {
                    Thread.interrupted();   // the exception reports the interrupt
                    throw thrown;
                }
                if (interrupted) {
                    current.interrupt();
                }
                return deadline - System.nanoTime();
            }
        }

        public void await() throws InterruptedException {
            awaitSignal(true, false, 0);
        }

        public void awaitUninterruptibly() {
            try {
                awaitSignal(false, false, 0);
            } catch (InterruptedException cannot) {
                throw new AssertionError(cannot);
            }
        }

        public long awaitNanos(long nanosTimeout) throws InterruptedException {
            return awaitSignal(true, true, System.nanoTime() + nanosTimeout);
        }

        public boolean await(long time, TimeUnit unit) throws InterruptedException {
            return awaitNanos(unit.toNanos(time)) > 0;
        }

        public boolean awaitUntil(Date deadline) throws InterruptedException {
            long millis = deadline.getTime() - System.currentTimeMillis();
            return awaitNanos(TimeUnit.MILLISECONDS.toNanos(millis)) > 0;
        }

        private void signalWaiters(boolean all) {
            synchronized (sync) {
                if (owner != Thread.currentThread()) {
                    throw new IllegalMonitorStateException();
                }
                do {
                    Waiter w = waiters.poll();
                    if (w == null) {
                        break;
                    }
                    w.signalled = true;
                } while (all);
                sync.notifyAll();
            }
        }

        public void signal() {
            signalWaiters(false);
        }

        public void signalAll() {
            signalWaiters(true);
        }

        boolean hasWaiters() {
            synchronized (sync) {
                return !waiters.isEmpty();
            }
        }

        int waitQueueLength() {
            synchronized (sync) {
                return waiters.size();
            }
        }
    }

    /** "[Unlocked]" or "[Locked by thread name]", as the locks' toString ends. */
    final String ownership() {
        synchronized (sync) {
            return owner == null ? "[Unlocked]" : "[Locked by thread " + owner.getName() + "]";
        }
    }
}
