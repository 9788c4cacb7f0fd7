package java.lang.ref;

/**
 * A reference to an object that does not keep it alive the way a field does. The collector clears
 * the referent once nothing else reaches it (for soft references: once memory is short) and, when
 * the reference was made with a queue, hands it to the reference handler thread, which puts it on
 * that queue.
 */
public abstract class Reference<T> {
    private T referent;
    /** The queue to put this reference on; null once it has been put there, or without one. */
    volatile ReferenceQueue<? super T> queue;
    /** Set while the reference is on its queue. */
    volatile boolean enqueued;
    /** The next reference on the same queue. */
    Reference<?> next;
    /** The next cleared reference on the collector's pending list. */
    private Reference<?> discovered;

    /** The reference handler waits on this for the collector. */
    private static final Object lock = new Object();

    Reference(T referent) {
        this(referent, null);
    }

    Reference(T referent, ReferenceQueue<? super T> queue) {
        this.referent = referent;
        this.queue = queue;
    }

    public T get() {
        return referent;
    }

    public final boolean refersTo(T obj) {
        return referent == obj;
    }

    public void clear() {
        referent = null;
    }

    public boolean isEnqueued() {
        return enqueued;
    }

    public boolean enqueue() {
        referent = null;
        ReferenceQueue<? super T> q = queue;
        return q != null && q.enqueue(this);
    }

    protected Object clone() throws CloneNotSupportedException {
        throw new CloneNotSupportedException();
    }

    /** Takes the collector's list of cleared references that have a queue. */
    private static native Reference<?> takePending();

    /** The body of the reference handler thread: it never ends. */
    static void handlePending() {
        for (;;) {
            Reference<?> list;
            synchronized (lock) {
                while ((list = takePending()) == null) {
                    try {
                        lock.wait();
                    } catch (InterruptedException e) {
                        // only the collector wakes the handler
                    }
                }
            }
            while (list != null) {
                Reference<?> r = list;
                list = r.discovered;
                r.discovered = null;
                r.enqueueCleared();
            }
        }
    }

    private void enqueueCleared() {
        ReferenceQueue<? super T> q = queue;
        if (q != null) q.enqueue(this);
    }
}
