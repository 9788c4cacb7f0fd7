package java.util.concurrent;

import java.util.Collection;
import java.util.Comparator;
import java.util.PriorityQueue;

/** An unbounded blocking queue that hands out its least element first. */
public class PriorityBlockingQueue<E> extends MonitorBlockingQueue<E> {
    public PriorityBlockingQueue() {
        this(11, null);
    }

    public PriorityBlockingQueue(int initialCapacity) {
        this(initialCapacity, null);
    }

    public PriorityBlockingQueue(int initialCapacity, Comparator<? super E> comparator) {
        super(new PriorityQueue<E>(initialCapacity, comparator), Integer.MAX_VALUE);
    }

    public PriorityBlockingQueue(Collection<? extends E> c) {
        this();
        addAll(c);
    }

    @SuppressWarnings("unchecked")
    public Comparator<? super E> comparator() {
        return ((PriorityQueue<E>) items).comparator();
    }
}
