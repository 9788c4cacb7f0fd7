package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.Queue;

/**
 * A queue whose every operation holds the queue's lock, over a queue of the java.util kind
 * (first in first out, or by priority). Iterators walk a snapshot, so they never fail because
 * of concurrent changes; their remove takes the element out of the queue. Null is refused.
 */
class LockedQueue<E> extends AbstractQueue<E> implements java.io.Serializable {
    final Object lock = new Object();
    final Queue<E> items;

    LockedQueue(Queue<E> items) {
        this.items = items;
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            return items.offer(e);
        }
    }

    public E poll() {
        synchronized (lock) {
            return items.poll();
        }
    }

    public E peek() {
        synchronized (lock) {
            return items.peek();
        }
    }

    public int size() {
        synchronized (lock) {
            return items.size();
        }
    }

    public boolean isEmpty() {
        return size() == 0;
    }

    public boolean contains(Object o) {
        synchronized (lock) {
            return o != null && items.contains(o);
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            return o != null && items.remove(o);
        }
    }

    public void clear() {
        synchronized (lock) {
            items.clear();
        }
    }

    public Object[] toArray() {
        synchronized (lock) {
            return items.toArray();
        }
    }

    public <T> T[] toArray(T[] a) {
        synchronized (lock) {
            return items.toArray(a);
        }
    }

    public String toString() {
        synchronized (lock) {
            return items.toString();
        }
    }

    public Iterator<E> iterator() {
        final ArrayList<E> snapshot;
        synchronized (lock) {
            snapshot = new ArrayList<E>(items);
        }
        final Iterator<E> i = snapshot.iterator();
        return new Iterator<E>() {
            private E last;

            public boolean hasNext() {
                return i.hasNext();
            }

            public E next() {
                return last = i.next();
            }

            public void remove() {
                if (last == null) {
                    throw new IllegalStateException();
                }
                synchronized (lock) {
                    Iterator<E> live = items.iterator();
                    while (live.hasNext()) {
                        if (live.next() == last) {
                            live.remove();
                            break;
                        }
                    }
                }
                last = null;
            }
        };
    }

    /** For the blocking queues' drainTo: moves up to max elements into c. */
    int drain(java.util.Collection<? super E> c, int max) {
        if (c == null) {
            throw new NullPointerException();
        }
        if (c == this) {
            throw new IllegalArgumentException();
        }
        int n = 0;
        synchronized (lock) {
            for (E e; n < max && (e = items.poll()) != null; n++) {
                c.add(e);
            }
            lock.notifyAll();
        }
        return n;
    }
}
