package java.lang;

/**
 * A thread of execution. The host creates the main thread before main runs (without running a
 * constructor: its fields start as zero, null and false, and mean what they mean for main).
 */
public class Thread implements Runnable {
    public static final int MIN_PRIORITY = 1;
    public static final int NORM_PRIORITY = 5;
    public static final int MAX_PRIORITY = 10;

    /** The states of a thread, as getState reports them. */
    public enum State {
        NEW, RUNNABLE, BLOCKED, WAITING, TIMED_WAITING, TERMINATED
    }

    /** Handles the exception that ends a thread's run. */
    @FunctionalInterface
    public interface UncaughtExceptionHandler {
        void uncaughtException(Thread t, Throwable e);
    }

    private static int threadCount;
    private static long threadSeqNumber = 1;   // the main thread's id
    private static volatile UncaughtExceptionHandler defaultUncaughtExceptionHandler;

    private String name;
    private boolean daemon;
    private int priority = NORM_PRIORITY;
    private Runnable target;
    private long eetop;
    private boolean started;
    private long tid;
    private ThreadGroup group;
    private volatile UncaughtExceptionHandler uncaughtExceptionHandler;
    private ClassLoader contextClassLoader;
    private boolean contextClassLoaderSet;

    public Thread() {
        this(null, null, nextThreadName());
    }

    public Thread(Runnable target) {
        this(null, target, nextThreadName());
    }

    public Thread(String name) {
        this(null, null, name);
    }

    public Thread(Runnable target, String name) {
        this(null, target, name);
    }

    public Thread(ThreadGroup group, Runnable target) {
        this(group, target, nextThreadName());
    }

    public Thread(ThreadGroup group, String name) {
        this(group, null, name);
    }

    public Thread(ThreadGroup group, Runnable target, String name, long stackSize) {
        this(group, target, name);
    }

    public Thread(ThreadGroup group, Runnable target, String name, long stackSize, boolean inheritThreadLocals) {
        this(group, target, name);
    }

    public Thread(ThreadGroup group, Runnable target, String name) {
        if (name == null) {
            throw new NullPointerException("name cannot be null");
        }
        this.target = target;
        this.name = name;
        Thread parent = currentThread();
        if (parent != null) {
            daemon = parent.daemon;
            priority = parent.priority;
            contextClassLoader = parent.getContextClassLoader();
            contextClassLoaderSet = true;
        }
        this.group = group != null ? group : parent != null ? parent.getThreadGroup() : ThreadGroup.MAIN;
        this.tid = nextThreadId();
    }

    private static synchronized String nextThreadName() {
        return "Thread-" + threadCount++;
    }

    private static synchronized long nextThreadId() {
        return ++threadSeqNumber;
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

    /** What the live thread waits for: 0 nothing, 1 a monitor, 2 a notification, 3 a timeout. */
    private native int waitState0();

    public State getState() {
        if (isAlive()) {
            switch (waitState0()) {
                case 1:
                    return State.BLOCKED;
                case 2:
                    return State.WAITING;
                case 3:
                    return State.TIMED_WAITING;
                default:
                    return State.RUNNABLE;
            }
        }
        return started ? State.TERMINATED : tid == 0 ? State.RUNNABLE : State.NEW;
    }

    public long getId() {
        return tid == 0 ? 1 : tid;
    }

    public final ThreadGroup getThreadGroup() {
        if (started && !isAlive()) {
            return null;
        }
        return group != null ? group : ThreadGroup.MAIN;
    }

    public ClassLoader getContextClassLoader() {
        return contextClassLoaderSet ? contextClassLoader : ClassLoader.getSystemClassLoader();
    }

    public void setContextClassLoader(ClassLoader cl) {
        contextClassLoader = cl;
        contextClassLoaderSet = true;
    }

    public static void onSpinWait() {
    }

    public static void dumpStack() {
        new Exception("Stack trace").printStackTrace();
    }

    /** The current thread's own stack, innermost first; a thread that is not alive has none. */
    public StackTraceElement[] getStackTrace() {
        if (this == currentThread()) {
            return new Throwable().getStackTrace();
        }
        if (!isAlive()) {
            return new StackTraceElement[0];
        }
        throw new UnsupportedOperationException("stack traces of other threads");
    }

    public static void setDefaultUncaughtExceptionHandler(UncaughtExceptionHandler eh) {
        defaultUncaughtExceptionHandler = eh;
    }

    public static UncaughtExceptionHandler getDefaultUncaughtExceptionHandler() {
        return defaultUncaughtExceptionHandler;
    }

    /** The handler of an exception that ends this thread; none once it has ended. */
    public UncaughtExceptionHandler getUncaughtExceptionHandler() {
        if (started && !isAlive()) {
            return null;
        }
        UncaughtExceptionHandler handler = uncaughtExceptionHandler;
        return handler != null ? handler : getThreadGroup();
    }

    public void setUncaughtExceptionHandler(UncaughtExceptionHandler eh) {
        uncaughtExceptionHandler = eh;
    }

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
        ThreadGroup g = getThreadGroup();
        return "Thread[" + name + "," + priority + "," + (g == null ? "" : g.getName()) + "]";
    }

    /** Called by the host when run() of this thread ends with an exception. */
    private void dispatchUncaughtException(Throwable e) {
        UncaughtExceptionHandler handler = uncaughtExceptionHandler;
        (handler != null ? handler : group != null ? group : ThreadGroup.MAIN).uncaughtException(this, e);
    }
}
