package java.lang;

/** A thread of execution. The host creates the main thread before main runs. */
public class Thread implements Runnable {
    public static final int MIN_PRIORITY = 1;
    public static final int NORM_PRIORITY = 5;
    public static final int MAX_PRIORITY = 10;

    private static int threadCount;

    private String name;
    private boolean daemon;
    private int priority = NORM_PRIORITY;
    private Runnable target;
    private long eetop;
    private boolean started;

    public Thread() {
        this(null, nextThreadName());
    }

    public Thread(Runnable target) {
        this(target, nextThreadName());
    }

    public Thread(String name) {
        this(null, name);
    }

    public Thread(Runnable target, String name) {
        if (name == null) {
            throw new NullPointerException("name cannot be null");
        }
        this.target = target;
        this.name = name;
        Thread parent = currentThread();
        if (parent != null) {
            daemon = parent.daemon;
            priority = parent.priority;
        }
    }

    private static synchronized String nextThreadName() {
        return "Thread-" + threadCount++;
    }

    public static native Thread currentThread();

    public static native void sleep(long millis) throws InterruptedException;

    public static native void yield();

    /** Sleeps whole milliseconds: any nanoseconds round the time up. */
    public static void sleep(long millis, int nanos) throws InterruptedException {
        sleep(roundedMillis(millis, nanos));
    }

    private static long roundedMillis(long millis, int nanos) {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        if (nanos < 0 || nanos > 999999) {
            throw new IllegalArgumentException("nanosecond timeout value out of range");
        }
        return nanos > 0 && millis < Long.MAX_VALUE ? millis + 1 : millis;
    }

    public static native boolean holdsLock(Object obj);

    public static boolean interrupted() {
        return currentThread().isInterrupted(true);
    }

    private native void start0();

    private native boolean isInterrupted(boolean clearInterrupted);

    private native void interrupt0();

    public final native boolean isAlive();

    public synchronized void start() {
        if (started) {
            throw new IllegalThreadStateException();
        }
        started = true;
        start0();
    }

    public void run() {
        if (target != null) {
            target.run();
        }
    }

    public void interrupt() {
        interrupt0();
    }

    public boolean isInterrupted() {
        return isInterrupted(false);
    }

    public final synchronized void join(long millis) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        long deadline = System.currentTimeMillis() + millis;
        while (isAlive()) {
            long left = deadline - System.currentTimeMillis();
            if (millis != 0 && left <= 0) {
                return;
            }
            wait(millis == 0 ? 0 : left);
        }
    }

    public final void join(long millis, int nanos) throws InterruptedException {
        join(roundedMillis(millis, nanos));
    }

    public final void join() throws InterruptedException {
        join(0);
    }

    public final String getName() {
        return name;
    }

    public final synchronized void setName(String name) {
        if (name == null) {
            throw new NullPointerException("name cannot be null");
        }
        this.name = name;
    }

    public final boolean isDaemon() {
        return daemon;
    }

    public final void setDaemon(boolean on) {
        if (isAlive()) {
            throw new IllegalThreadStateException();
        }
        daemon = on;
    }

    public final int getPriority() {
        return priority;
    }

    public final void setPriority(int newPriority) {
        if (newPriority < MIN_PRIORITY || newPriority > MAX_PRIORITY) {
            throw new IllegalArgumentException();
        }
        priority = newPriority;
    }

    public String toString() {
        return "Thread[" + name + "," + priority + ",main]";
    }

    /** Called by the host when run() of this thread ends with an exception. */
    private void dispatchUncaughtException(Throwable e) {
        System.err.print("Exception in thread \"" + name + "\" ");
        e.printStackTrace(System.err);
    }
}
