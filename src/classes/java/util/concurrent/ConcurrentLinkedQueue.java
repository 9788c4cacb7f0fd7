package java.util.concurrent;

import java.util.ArrayDeque;
import java.util.Collection;

/** An unbounded first-in-first-out queue that threads may use at once. */
public class ConcurrentLinkedQueue<E> extends LockedQueue<E> {
    public ConcurrentLinkedQueue() {
        super(new ArrayDeque<E>());
    }

    public ConcurrentLinkedQueue(Collection<? extends E> c) {
        this();
        addAll(c);
    }
}
