package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.ArrayDeque;
import java.util.Collection;
import java.util.Collections;
import java.util.Iterator;

/**
 * A queue without room: each element passes straight from a putter to a taker, so an offer
 * succeeds only while a taker waits. It always looks empty.
 */
public class SynchronousQueue<E> extends AbstractQueue<E> implements BlockingQueue<E>, java.io.Serializable {
    /** A taker waiting for its element. */
    private static final class Taker {
        Object item;
    }

    private final ArrayDeque<Taker> takers = new ArrayDeque<Taker>();

    public SynchronousQueue() {
    }

    public SynchronousQueue(boolean fair) {
    }

    /** Hands e to the longest-waiting taker: false when none waits. Holds the lock. */
    private boolean handOff(E e) {
        Taker t = takers.poll();
        if (t == null) {
            return false;
        }
        t.item = e;
        notifyAll();
        return true;
    }

    public synchronized boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        return handOff(e);
    }

    public synchronized boolean offer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        long deadline = System.nanoTime() + unit.toNanos(timeout);
        while (!handOff(e)) {
            long left = deadline - System.nanoTime();
            if (left <= 0) {
                return false;
            }
            TimeUnit.NANOSECONDS.timedWait(this, left);
        }
        return true;
    }

    public synchronized void put(E e) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        while (!handOff(e)) {
            wait();
        }
    }

    /** Waits for an element until the deadline (forever when untimed); null when none came. */
    @SuppressWarnings("unchecked")
    private synchronized E await(boolean timed, long deadline) throws InterruptedException {
        Taker self = new Taker();
        takers.add(self);
        notifyAll();   // a putter may be waiting for a taker
        try {
            while (self.item == null) {
                long left = deadline - System.nanoTime();
                if (timed && left <= 0) {
                    break;
                }
                if (timed) {
                    TimeUnit.NANOSECONDS.timedWait(this, left);
                } else {
                    wait();
                }
            }
        } catch (InterruptedException e) {
            if (self.item == null) {
                takers.remove(self);
                throw e;
            }
            Thread.currentThread().interrupt();   // the element came: keep it and the interrupt
        }
        takers.remove(self);
        return (E) self.item;
    }

    public E take() throws InterruptedException {
        return await(false, 0);
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        return await(true, System.nanoTime() + unit.toNanos(timeout));
    }

    public E poll() {
        return null;
    }

    public E peek() {
        return null;
    }

    public int size() {
        return 0;
    }

    public boolean isEmpty() {
        return true;
    }

    public int remainingCapacity() {
        return 0;
    }

    public boolean contains(Object o) {
        return false;
    }

    public boolean remove(Object o) {
        return false;
    }

    public Iterator<E> iterator() {
        return Collections.<E>emptyList().iterator();
    }

    public Object[] toArray() {
        return new Object[0];
    }

    public <T> T[] toArray(T[] a) {
        if (a.length > 0) {
            a[0] = null;
        }
        return a;
    }

    public String toString() {
        return "[]";
    }

    public int drainTo(Collection<? super E> c) {
        return 0;
    }

    public int drainTo(Collection<? super E> c, int maxElements) {
        return 0;
    }
}
