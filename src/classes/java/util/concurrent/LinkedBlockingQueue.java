package java.util.concurrent;

import java.util.ArrayDeque;
import java.util.Collection;

/** A first-in-first-out blocking queue, unbounded unless given a capacity. */
public class LinkedBlockingQueue<E> extends MonitorBlockingQueue<E> {
    public LinkedBlockingQueue() {
        this(Integer.MAX_VALUE);
    }

    public LinkedBlockingQueue(int capacity) {
        super(new ArrayDeque<E>(), capacity);
    }

    public LinkedBlockingQueue(Collection<? extends E> c) {
        this(Integer.MAX_VALUE);
        addAll(c);
    }
}
