package java.lang.ref;

/**
 * The queue cleared references are put on. The reference handler thread, which moves them from
 * the collector to their queues, starts with the first queue.
 */
public class ReferenceQueue<T> {
    private final Object lock = new Object();
    private Reference<? extends T> head;

    static {
        Thread handler = new Thread("Reference Handler") {
            public void run() {
                Reference.handlePending();
            }
        };
        handler.setDaemon(true);
        handler.setPriority(Thread.MAX_PRIORITY);
        handler.start();
    }

    public ReferenceQueue() {
    }

    boolean enqueue(Reference<? extends T> r) {
        synchronized (lock) {
            if (r.queue != this) return false;
            r.queue = null;
            r.enqueued = true;
            r.next = head;
            head = r;
            lock.notifyAll();
            return true;
        }
    }

    private Reference<? extends T> take() {
        Reference<? extends T> r = head;
        if (r != null) {
            @SuppressWarnings("unchecked")
            Reference<? extends T> next = (Reference<? extends T>) r.next;
            head = next;
            r.next = null;
            r.enqueued = false;
        }
        return r;
    }

    public Reference<? extends T> poll() {
        synchronized (lock) {
            return take();
        }
    }

    public Reference<? extends T> remove(long timeout) throws InterruptedException {
        if (timeout < 0) throw new IllegalArgumentException("Negative timeout value");
        synchronized (lock) {
            Reference<? extends T> r;
            long deadline = System.currentTimeMillis() + timeout;
            while ((r = take()) == null) {
                if (timeout == 0) {
                    lock.wait();
                } else {
                    long left = deadline - System.currentTimeMillis();
                    if (left <= 0) return null;
                    lock.wait(left);
                }
            }
            return r;
        }
    }

    public Reference<? extends T> remove() throws InterruptedException {
        return remove(0);
    }
}
