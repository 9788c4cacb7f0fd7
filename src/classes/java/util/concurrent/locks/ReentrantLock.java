package java.util.concurrent.locks;

import java.util.concurrent.TimeUnit;

/** A mutual-exclusion lock that its owner may take again; each lock needs its unlock. */
public class ReentrantLock implements Lock, java.io.Serializable {
    private final MonitorLock lock = new MonitorLock() {
    };
    private final boolean fair;

    public ReentrantLock() {
        this(false);
    }

    public ReentrantLock(boolean fair) {
        this.fair = fair;
    }

    public void lock() {
        lock.lockExclusively();
    }

    public void lockInterruptibly() throws InterruptedException {
        lock.acquire(true, false, 0);
    }

    public boolean tryLock() {
        return lock.tryExclusively();
    }

    public boolean tryLock(long timeout, TimeUnit unit) throws InterruptedException {
        return lock.acquire(true, true, System.nanoTime() + unit.toNanos(timeout));
    }

    public void unlock() {
        lock.releaseExclusively();
    }

    public Condition newCondition() {
        return lock.new ConditionObject();
    }

    public int getHoldCount() {
        synchronized (lock.sync) {
            return lock.owner == Thread.currentThread() ? lock.holds : 0;
        }
    }

    public boolean isHeldByCurrentThread() {
        return lock.heldByCurrentThread();
    }

    public boolean isLocked() {
        synchronized (lock.sync) {
            return lock.owner != null;
        }
    }

    public final boolean isFair() {
        return fair;
    }

    protected Thread getOwner() {
        synchronized (lock.sync) {
            return lock.owner;
        }
    }

    public final boolean hasQueuedThreads() {
        return getQueueLength() > 0;
    }

    public final int getQueueLength() {
        synchronized (lock.sync) {
            return lock.queued;
        }
    }

    private MonitorLock.ConditionObject conditionOf(Condition condition) {
        if (!(condition instanceof MonitorLock.ConditionObject)) {
            throw new IllegalArgumentException("not owner");
        }
        if (!isHeldByCurrentThread()) {
            throw new IllegalMonitorStateException();
        }
        return (MonitorLock.ConditionObject) condition;
    }

    public boolean hasWaiters(Condition condition) {
        return conditionOf(condition).hasWaiters();
    }

    public int getWaitQueueLength(Condition condition) {
        return conditionOf(condition).waitQueueLength();
    }

    public String toString() {
        return super.toString() + lock.ownership();
    }
}
