package java.util.concurrent.locks;

import java.util.concurrent.TimeUnit;

/** A lock that code takes and gives back explicitly. */
public interface Lock {
    void lock();

    void lockInterruptibly() throws InterruptedException;

    boolean tryLock();

    boolean tryLock(long time, TimeUnit unit) throws InterruptedException;

    void unlock();

    Condition newCondition();
}
