package java.util.concurrent;

import java.util.Collection;
import java.util.Queue;

/**
 * A blocking queue of a capacity over a locked queue: takers wait on the lock until there is an
 * element, putters until there is room; every change wakes the waiters.
 */
class MonitorBlockingQueue<E> extends LockedQueue<E> implements BlockingQueue<E> {
    private final int capacity;

    MonitorBlockingQueue(Queue<E> items, int capacity) {
        super(items);
        if (capacity <= 0) {
            throw new IllegalArgumentException();
        }
        this.capacity = capacity;
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            if (items.size() >= capacity) {
                return false;
            }
            items.offer(e);
            lock.notifyAll();
            return true;
        }
    }

    public void put(E e) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            while (items.size() >= capacity) {
                lock.wait();
            }
            items.offer(e);
            lock.notifyAll();
        }
    }

    public boolean offer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        long deadline = System.nanoTime() + unit.toNanos(timeout);
        synchronized (lock) {
            while (items.size() >= capacity) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return false;
                }
                TimeUnit.NANOSECONDS.timedWait(lock, left);
            }
            items.offer(e);
            lock.notifyAll();
            return true;
        }
    }

    public E poll() {
        synchronized (lock) {
            E e = items.poll();
            if (e != null) {
                lock.notifyAll();
            }
            return e;
        }
    }

    public E take() throws InterruptedException {
        synchronized (lock) {
            while (items.isEmpty()) {
                lock.wait();
            }
            E e = items.poll();
            lock.notifyAll();
            return e;
        }
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        long deadline = System.nanoTime() + unit.toNanos(timeout);
        synchronized (lock) {
            while (items.isEmpty()) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return null;
                }
                TimeUnit.NANOSECONDS.timedWait(lock, left);
            }
            E e = items.poll();
            lock.notifyAll();
            return e;
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            boolean removed = super.remove(o);
            lock.notifyAll();
            return removed;
        }
    }

    public void clear() {
        synchronized (lock) {
            items.clear();
            lock.notifyAll();
        }
    }

    public int remainingCapacity() {
        synchronized (lock) {
            return capacity == Integer.MAX_VALUE ? Integer.MAX_VALUE : capacity - items.size();
        }
    }

    public int drainTo(Collection<? super E> c) {
        return drain(c, Integer.MAX_VALUE);
    }

    public int drainTo(Collection<? super E> c, int maxElements) {
        return drain(c, maxElements);
    }
}
