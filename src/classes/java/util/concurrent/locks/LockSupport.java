package java.util.concurrent.locks;

import java.util.HashMap;

/**
 * Parking: a thread waits until it is given its permit (by unpark, which may come first),
 * until it is interrupted, or until a timeout; each thread has one permit at most.
 */
public class LockSupport {
    /** A thread's permit and the monitor it parks on. */
    private static final class Parker {
        boolean permit;
    }

    private static final HashMap<Thread, Parker> parkers = new HashMap<Thread, Parker>();

    private LockSupport() {
    }

    private static Parker parkerOf(Thread t) {
        synchronized (parkers) {
            Parker p = parkers.get(t);
            if (p == null) {
                p = new Parker();
                parkers.put(t, p);
            }
            return p;
        }
    }

    public static void unpark(Thread thread) {
        if (thread == null) {
            return;
        }
        Parker p = parkerOf(thread);
        synchronized (p) {
            p.permit = true;
            p.notifyAll();
        }
    }

    /** Waits for the permit until the deadline (0: none); an interrupt ends the wait and stays set. */
    private static void parkUntilNanos(long deadline) {
        Thread current = Thread.currentThread();
        Parker p = parkerOf(current);
        synchronized (p) {
            try {
                while (!p.permit && !current.isInterrupted()) {
                    long left = deadline - System.nanoTime();
                    if (deadline != 0 && left <= 0) {
                        break;
                    }
                    if (deadline == 0) {
                        p.wait();
                    } else {
                        java.util.concurrent.TimeUnit.NANOSECONDS.timedWait(p, left);
                    }
                }
            } catch (InterruptedException e) {
                current.interrupt();
            }
            p.permit = false;
        }
    }

    public static void park() {
        parkUntilNanos(0);
    }

    public static void park(Object blocker) {
        park();
    }

    public static void parkNanos(long nanos) {
        if (nanos > 0) {
            parkUntilNanos(System.nanoTime() + nanos);
        }
    }

    public static void parkNanos(Object blocker, long nanos) {
        parkNanos(nanos);
    }

    public static void parkUntil(long deadline) {
        parkNanos((deadline - System.currentTimeMillis()) * 1000000L);
    }

    public static void parkUntil(Object blocker, long deadline) {
        parkUntil(deadline);
    }

    public static Object getBlocker(Thread t) {
        return null;
    }
}
