package java.util.concurrent.locks;

import java.util.HashMap;
import java.util.concurrent.TimeUnit;

/**
 * A read-write lock both of whose locks can be taken again by their holders. Readers share the
 * lock while no thread writes; a writer waits until no other thread reads, and new readers wait
 * while a writer waits. The writer may also take the read lock (and so step down), but a reader
 * cannot take the write lock.
 */
public class ReentrantReadWriteLock implements ReadWriteLock, java.io.Serializable {
    private final Sync sync = new Sync();
    private final ReadLock readerLock = new ReadLock(this);
    private final WriteLock writerLock = new WriteLock(this);
    private final boolean fair;

    /** The exclusive part is the write lock; the readers are counted per thread. */
    private static final class Sync extends MonitorLock {
        final HashMap<Thread, Integer> readers = new HashMap<Thread, Integer>();
        int readHolds;

        /** No one writes and no one reads (a reader, this thread too, cannot become the writer). */
        boolean mayOwn(Thread current) {
            return owner == null && readHolds == 0;
        }

        /** A reader may come in while no other thread writes and no writer waits (unless it reads already). */
        boolean mayShare(Thread current) {
            return owner == current || (owner == null && (queued == 0 || readers.containsKey(current)));
        }

        boolean acquireRead(boolean interruptible, boolean timed, long deadline) throws InterruptedException {
            Thread current = Thread.currentThread();
            synchronized (sync) {
                if (interruptible && Thread.interrupted()) {
                    throw new InterruptedException();
                }
                if (!waitForTurn(current, true, interruptible, timed, deadline)) {
                    return false;
                }
                Integer own = readers.get(current);
                readers.put(current, own == null ? 1 : own + 1);
                readHolds++;
                return true;
            }
        }

        boolean tryRead() {
            try {
                synchronized (sync) {
                    return mayShare(Thread.currentThread()) && acquireRead(false, false, 0);
                }
            } catch (InterruptedException cannot) {
                throw new AssertionError(cannot);
            }
        }

        void releaseRead() {
            Thread current = Thread.currentThread();
            synchronized (sync) {
                Integer own = readers.get(current);
                if (own == null) {
                    throw new IllegalMonitorStateException("attempt to unlock read lock, not locked by current thread");
                }
                if (own == 1) {
                    readers.remove(current);
                } else {
                    readers.put(current, own - 1);
                }
                readHolds--;
                sync.notifyAll();
            }
        }

        int readHoldsOf(Thread t) {
            synchronized (sync) {
                Integer own = readers.get(t);
                return own == null ? 0 : own;
            }
        }
    }

    public ReentrantReadWriteLock() {
        this(false);
    }

    public ReentrantReadWriteLock(boolean fair) {
        this.fair = fair;
    }

    public ReentrantReadWriteLock.WriteLock writeLock() {
        return writerLock;
    }

    public ReentrantReadWriteLock.ReadLock readLock() {
        return readerLock;
    }

    /** The shared lock of a read-write lock. */
    public static class ReadLock implements Lock, java.io.Serializable {
        private final Sync sync;

        protected ReadLock(ReentrantReadWriteLock lock) {
            sync = lock.sync;
        }

        public void lock() {
            try {
                sync.acquireRead(false, false, 0);
            } catch (InterruptedException cannot) {
                throw new AssertionError(cannot);
            }
        }

        public void lockInterruptibly() throws InterruptedException {
            sync.acquireRead(true, false, 0);
        }

        public boolean tryLock() {
            return sync.tryRead();
        }

        public boolean tryLock(long timeout, TimeUnit unit) throws InterruptedException {
            return sync.acquireRead(true, true, System.nanoTime() + unit.toNanos(timeout));
        }

        public void unlock() {
            sync.releaseRead();
        }

        public Condition newCondition() {
            throw new UnsupportedOperationException();
        }

        public String toString() {
            synchronized (sync.sync) {
                return super.toString() + "[Read locks = " + sync.readHolds + "]";
            }
        }
    }

    /** The exclusive lock of a read-write lock. */
    public static class WriteLock implements Lock, java.io.Serializable {
        private final Sync sync;

        protected WriteLock(ReentrantReadWriteLock lock) {
            sync = lock.sync;
        }

        public void lock() {
            sync.lockExclusively();
        }

        public void lockInterruptibly() throws InterruptedException {
            sync.acquire(true, false, 0);
        }

        public boolean tryLock() {
            return sync.tryExclusively();
        }

        public boolean tryLock(long timeout, TimeUnit unit) throws InterruptedException {
            return sync.acquire(true, true, System.nanoTime() + unit.toNanos(timeout));
        }

        public void unlock() {
            sync.releaseExclusively();
        }

        public Condition newCondition() {
            return sync.new ConditionObject();
        }

        public boolean isHeldByCurrentThread() {
            return sync.heldByCurrentThread();
        }

        public int getHoldCount() {
            synchronized (sync.sync) {
                return sync.owner == Thread.currentThread() ? sync.holds : 0;
            }
        }

        public String toString() {
            return super.toString() + sync.ownership();
        }
    }

    public final boolean isFair() {
        return fair;
    }

    public int getReadLockCount() {
        synchronized (sync.sync) {
            return sync.readHolds;
        }
    }

    public boolean isWriteLocked() {
        synchronized (sync.sync) {
            return sync.owner != null;
        }
    }

    public boolean isWriteLockedByCurrentThread() {
        return sync.heldByCurrentThread();
    }

    public int getWriteHoldCount() {
        return writerLock.getHoldCount();
    }

    public int getReadHoldCount() {
        return sync.readHoldsOf(Thread.currentThread());
    }

    public final boolean hasQueuedThreads() {
        synchronized (sync.sync) {
            return sync.queued > 0;
        }
    }

    public String toString() {
        synchronized (sync.sync) {
            return super.toString() + "[Write locks = " + (sync.owner == null ? 0 : sync.holds) + ", Read locks = "
                    + sync.readHolds + "]";
        }
    }
}
