package java.util.concurrent;

/**
 * A task whose result, or the exception it threw, is kept for those who wait for it. It runs at
 * most once; a cancelled task's result is never set.
 */
public class FutureTask<V> implements RunnableFuture<V> {
    private static final int NEW = 0;
    private static final int NORMAL = 1;
    private static final int EXCEPTIONAL = 2;
    private static final int CANCELLED = 3;

    private int state;
    private Callable<V> callable;
    private Object outcome;
    private Thread runner;

    public FutureTask(Callable<V> callable) {
        if (callable == null) {
            throw new NullPointerException();
        }
        this.callable = callable;
    }

    public FutureTask(Runnable runnable, V result) {
        this(Executors.callable(runnable, result));
    }

    public void run() {
        Callable<V> c;
        synchronized (this) {
            if (state != NEW || runner != null) {
                return;
            }
            runner = Thread.currentThread();
            c = callable;
        }
        try {
            set(c.call());
        } catch (Throwable t) {
            setException(t);
        } finally {
            synchronized (this) {
                runner = null;
            }
        }
    }

    /** Runs the task without setting its result, so that it can run again; false when it threw or was cancelled. */
    protected boolean runAndReset() {
        synchronized (this) {
            if (state != NEW || runner != null) {
                return false;
            }
            runner = Thread.currentThread();
        }
        boolean ran = false;
        try {
            callable.call();
            ran = true;
        } catch (Throwable t) {
            setException(t);
        } finally {
            synchronized (this) {
                runner = null;
            }
        }
        return ran && !isDone();
    }

    private boolean finish(int newState, Object value) {
        synchronized (this) {
            if (state != NEW) {
                return false;
            }
            state = newState;
            outcome = value;
            callable = null;
            notifyAll();
        }
        done();
        return true;
    }

    protected void set(V v) {
        finish(NORMAL, v);
    }

    protected void setException(Throwable t) {
        finish(EXCEPTIONAL, t);
    }

    protected void done() {
    }

    public boolean cancel(boolean mayInterruptIfRunning) {
        Thread running;
        synchronized (this) {
            running = runner;
        }
        if (!finish(CANCELLED, null)) {
            return false;
        }
        if (mayInterruptIfRunning && running != null) {
            running.interrupt();
        }
        return true;
    }

    public synchronized boolean isCancelled() {
        return state == CANCELLED;
    }

    public synchronized boolean isDone() {
        return state != NEW;
    }

    @SuppressWarnings("unchecked")
    private V report() throws ExecutionException {
        if (state == CANCELLED) {
            throw new CancellationException();
        }
        if (state == EXCEPTIONAL) {
            throw new ExecutionException((Throwable) outcome);
        }
        return (V) outcome;
    }

    public synchronized V get() throws InterruptedException, ExecutionException {
        while (state == NEW) {
            wait();
        }
        return report();
    }

    public synchronized V get(long timeout, TimeUnit unit) throws InterruptedException, ExecutionException, TimeoutException {
        long deadline = System.nanoTime() + unit.toNanos(timeout);
        while (state == NEW) {
            long left = deadline - System.nanoTime();
            if (left <= 0) {
                throw new TimeoutException();
            }
            TimeUnit.NANOSECONDS.timedWait(this, left);
        }
        return report();
    }

    public String toString() {
        String status;
        synchronized (this) {
            switch (state) {
                case NORMAL:
                    status = "[Completed normally]";
                    break;
                case EXCEPTIONAL:
                    status = "[Completed exceptionally: " + outcome + "]";
                    break;
                case CANCELLED:
                    status = "[Cancelled]";
                    break;
                default:
                    status = "[Not completed" + (callable == null ? "]" : ", task = " + callable + "]");
            }
        }
        return super.toString() + status;
    }
}
