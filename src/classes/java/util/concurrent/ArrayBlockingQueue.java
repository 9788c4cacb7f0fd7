package java.util.concurrent;

import java.util.ArrayDeque;
import java.util.Collection;

/** A first-in-first-out blocking queue of a fixed capacity. */
public class ArrayBlockingQueue<E> extends MonitorBlockingQueue<E> {
    public ArrayBlockingQueue(int capacity) {
        this(capacity, false);
    }

    public ArrayBlockingQueue(int capacity, boolean fair) {
        super(new ArrayDeque<E>(), capacity);
    }

    public ArrayBlockingQueue(int capacity, boolean fair, Collection<? extends E> c) {
        this(capacity, fair);
        if (c.size() > capacity) {
            throw new IllegalArgumentException();
        }
        addAll(c);
    }
}
