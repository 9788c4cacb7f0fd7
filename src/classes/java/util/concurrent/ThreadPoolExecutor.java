package java.util.concurrent;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;

/**
 * An executor that runs tasks on a pool of worker threads: up to the core size a new task gets a
 * new worker, then it waits in the queue, and when the queue takes no more a worker up to the
 * maximum size is added; past that the task is rejected. Workers above the core size (or all,
 * when allowed) end after idling for the keep-alive time. A task that throws ends its worker
 * (its thread's handler reports it), and another takes its place.
 */
public class ThreadPoolExecutor extends AbstractExecutorService {
    private static final int RUNNING = 0;
    private static final int SHUTDOWN = 1;
    private static final int STOP = 2;
    private static final int TERMINATED = 3;

    private final Object mainLock = new Object();
    private final BlockingQueue<Runnable> workQueue;
    private final HashSet<Worker> workers = new HashSet<Worker>();
    private volatile ThreadFactory threadFactory;
    private volatile RejectedExecutionHandler handler;
    private volatile long keepAliveNanos;
    private volatile boolean allowCoreThreadTimeOut;
    private volatile int corePoolSize;
    private volatile int maximumPoolSize;
    private int state = RUNNING;
    private int largestPoolSize;
    private long completedTaskCount;

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
                              BlockingQueue<Runnable> workQueue) {
        this(corePoolSize, maximumPoolSize, keepAliveTime, unit, workQueue, Executors.defaultThreadFactory(),
                new AbortPolicy());
    }

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
                              BlockingQueue<Runnable> workQueue, ThreadFactory threadFactory) {
        this(corePoolSize, maximumPoolSize, keepAliveTime, unit, workQueue, threadFactory, new AbortPolicy());
    }

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
                              BlockingQueue<Runnable> workQueue, RejectedExecutionHandler handler) {
        this(corePoolSize, maximumPoolSize, keepAliveTime, unit, workQueue, Executors.defaultThreadFactory(), handler);
    }

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
                              BlockingQueue<Runnable> workQueue, ThreadFactory threadFactory,
                              RejectedExecutionHandler handler) {
        if (corePoolSize < 0 || maximumPoolSize <= 0 || maximumPoolSize < corePoolSize || keepAliveTime < 0) {
            throw new IllegalArgumentException();
        }
        if (workQueue == null || threadFactory == null || handler == null) {
            throw new NullPointerException();
        }
        this.corePoolSize = corePoolSize;
        this.maximumPoolSize = maximumPoolSize;
        this.workQueue = workQueue;
        this.keepAliveNanos = unit.toNanos(keepAliveTime);
        this.threadFactory = threadFactory;
        this.handler = handler;
    }

    /** A worker: its thread runs its first task, then the queue's, until the pool lets it go. */
    private final class Worker implements Runnable {
        final Thread thread;
        Runnable firstTask;
        boolean busy;
        long completed;

        Worker(Runnable firstTask) {
            this.firstTask = firstTask;
            this.thread = threadFactory.newThread(this);
        }

        public void run() {
            runWorker(this);
        }
    }

    /** Starts a worker with a first task when the pool's state and size allow it. */
    private boolean addWorker(Runnable firstTask, boolean core) {
        Worker w;
        synchronized (mainLock) {
            if (state >= STOP || (state == SHUTDOWN && (firstTask != null || workQueue.isEmpty()))) {
                return false;
            }
            if (workers.size() >= (core ? corePoolSize : maximumPoolSize)) {
                return false;
            }
            w = new Worker(firstTask);
            if (w.thread == null) {
                return false;
            }
            workers.add(w);
            largestPoolSize = Math.max(largestPoolSize, workers.size());
        }
        w.thread.start();
        return true;
    }

    public void execute(Runnable command) {
        if (command == null) {
            throw new NullPointerException();
        }
        if (workerCount() < corePoolSize && addWorker(command, true)) {
            return;
        }
        if (isRunning() && workQueue.offer(command)) {
            if (!isRunning() && workQueue.remove(command)) {
                reject(command);
            } else if (workerCount() == 0) {
                addWorker(null, false);
            }
            return;
        }
        if (!addWorker(command, false)) {
            reject(command);
        }
    }

    private int workerCount() {
        synchronized (mainLock) {
            return workers.size();
        }
    }

    private boolean isRunning() {
        synchronized (mainLock) {
            return state == RUNNING;
        }
    }

    final void reject(Runnable command) {
        handler.rejectedExecution(command, this);
    }

    /** The next task for a worker, or null when the worker is to end (it is then gone from the pool). */
    private Runnable getTask(Worker w) {
        boolean timedOut = false;
        for (;;) {
            boolean timed;
            synchronized (mainLock) {
                w.busy = false;
                boolean done = state >= STOP || (state == SHUTDOWN && workQueue.isEmpty());
                timed = allowCoreThreadTimeOut || workers.size() > corePoolSize;
                boolean surplus = workers.size() > maximumPoolSize || (timed && timedOut);
                if (done || (surplus && (workers.size() > 1 || workQueue.isEmpty()))) {
                    workers.remove(w);
                    completedTaskCount += w.completed;
                    tryTerminate();
                    return null;
                }
            }
            try {
                Runnable r = timed ? workQueue.poll(keepAliveNanos, TimeUnit.NANOSECONDS) : workQueue.take();
                if (r != null) {
                    synchronized (mainLock) {
                        w.busy = true;
                    }
                    return r;
                }
                timedOut = true;
            } catch (InterruptedException retry) {
                timedOut = false;
            }
        }
    }

    private void runWorker(Worker w) {
        Runnable task = w.firstTask;
        w.firstTask = null;
        if (task != null) {
            synchronized (mainLock) {
                w.busy = true;
            }
        }
        boolean completedAbruptly = true;
        try {
            while (task != null || (task = getTask(w)) != null) {
                synchronized (mainLock) {
                    if (state < STOP) {
                        Thread.interrupted();   // an interrupt meant for an idle worker
                    }
                }
                beforeExecute(w.thread, task);
                Throwable thrown = null;
                try {
                    task.run();
                } catch (RuntimeException | Error e) {
                    thrown = e;
                    throw e;
                } finally {
                    afterExecute(task, thrown);
                    task = null;
                    w.completed++;
                }
            }
            completedAbruptly = false;
        } finally {
            if (completedAbruptly) {
                workerDied(w);
            }
        }
    }

    /** A task threw: the worker is replaced, unless the pool is stopping. */
    private void workerDied(Worker w) {
        boolean replace;
        synchronized (mainLock) {
            workers.remove(w);
            completedTaskCount += w.completed;
            replace = state < STOP && (state == RUNNING || !workQueue.isEmpty());
            tryTerminate();
        }
        if (replace) {
            addWorker(null, false);
        }
    }

    /** Holds mainLock. */
    private void interruptIdleWorkers() {
        for (Worker w : workers) {
            if (!w.busy) {
                w.thread.interrupt();
            }
        }
    }

    /**
     * Holds mainLock: a shut-down pool whose queue is done with and whose workers have all
     * ended is terminated; idle workers are woken to end.
     */
    private void tryTerminate() {
        if (state == RUNNING || state == TERMINATED || (state == SHUTDOWN && !workQueue.isEmpty())) {
            return;
        }
        if (!workers.isEmpty()) {
            interruptIdleWorkers();
            return;
        }
        state = TERMINATED;
        try {
            terminated();
        } finally {
            mainLock.notifyAll();
        }
    }

    public void shutdown() {
        synchronized (mainLock) {
            if (state == RUNNING) {
                state = SHUTDOWN;
            }
            interruptIdleWorkers();
            tryTerminate();
        }
    }

    public List<Runnable> shutdownNow() {
        List<Runnable> pending = new ArrayList<Runnable>();
        synchronized (mainLock) {
            if (state < STOP) {
                state = STOP;
            }
            for (Worker w : workers) {
                w.thread.interrupt();
            }
            workQueue.drainTo(pending);
            tryTerminate();
        }
        return pending;
    }

    public boolean isShutdown() {
        synchronized (mainLock) {
            return state != RUNNING;
        }
    }

    public boolean isTerminating() {
        synchronized (mainLock) {
            return state != RUNNING && state != TERMINATED;
        }
    }

    public boolean isTerminated() {
        synchronized (mainLock) {
            return state == TERMINATED;
        }
    }

    public boolean awaitTermination(long timeout, TimeUnit unit) throws InterruptedException {
        long deadline = System.nanoTime() + unit.toNanos(timeout);
        synchronized (mainLock) {
            while (state != TERMINATED) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return false;
                }
                TimeUnit.NANOSECONDS.timedWait(mainLock, left);
            }
            return true;
        }
    }

    protected void beforeExecute(Thread t, Runnable r) {
    }

    protected void afterExecute(Runnable r, Throwable t) {
    }

    protected void terminated() {
    }

    public void setThreadFactory(ThreadFactory threadFactory) {
        if (threadFactory == null) {
            throw new NullPointerException();
        }
        this.threadFactory = threadFactory;
    }

    public ThreadFactory getThreadFactory() {
        return threadFactory;
    }

    public void setRejectedExecutionHandler(RejectedExecutionHandler handler) {
        if (handler == null) {
            throw new NullPointerException();
        }
        this.handler = handler;
    }

    public RejectedExecutionHandler getRejectedExecutionHandler() {
        return handler;
    }

    public void setCorePoolSize(int corePoolSize) {
        if (corePoolSize < 0 || corePoolSize > maximumPoolSize) {
            throw new IllegalArgumentException();
        }
        this.corePoolSize = corePoolSize;
    }

    public int getCorePoolSize() {
        return corePoolSize;
    }

    public void setMaximumPoolSize(int maximumPoolSize) {
        if (maximumPoolSize <= 0 || maximumPoolSize < corePoolSize) {
            throw new IllegalArgumentException();
        }
        this.maximumPoolSize = maximumPoolSize;
    }

    public int getMaximumPoolSize() {
        return maximumPoolSize;
    }

    public void setKeepAliveTime(long time, TimeUnit unit) {
        if (time < 0 || (time == 0 && allowCoreThreadTimeOut)) {
            throw new IllegalArgumentException("Core threads must have nonzero keep alive times");
        }
        keepAliveNanos = unit.toNanos(time);
    }

    public long getKeepAliveTime(TimeUnit unit) {
        return unit.convert(keepAliveNanos, TimeUnit.NANOSECONDS);
    }

    public void allowCoreThreadTimeOut(boolean value) {
        if (value && keepAliveNanos <= 0) {
            throw new IllegalArgumentException("Core threads must have nonzero keep alive times");
        }
        allowCoreThreadTimeOut = value;
    }

    public boolean allowsCoreThreadTimeOut() {
        return allowCoreThreadTimeOut;
    }

    public boolean prestartCoreThread() {
        return workerCount() < corePoolSize && addWorker(null, true);
    }

    public int prestartAllCoreThreads() {
        int n = 0;
        while (addWorker(null, true)) {
            n++;
        }
        return n;
    }

    public BlockingQueue<Runnable> getQueue() {
        return workQueue;
    }

    public boolean remove(Runnable task) {
        return workQueue.remove(task);
    }

    public int getPoolSize() {
        return workerCount();
    }

    public int getLargestPoolSize() {
        synchronized (mainLock) {
            return largestPoolSize;
        }
    }

    public int getActiveCount() {
        synchronized (mainLock) {
            int n = 0;
            for (Worker w : workers) {
                if (w.busy) {
                    n++;
                }
            }
            return n;
        }
    }

    public long getCompletedTaskCount() {
        synchronized (mainLock) {
            long n = completedTaskCount;
            for (Worker w : workers) {
                n += w.completed;
            }
            return n;
        }
    }

    public long getTaskCount() {
        synchronized (mainLock) {
            return getCompletedTaskCount() + getActiveCount() + workQueue.size();
        }
    }

    public String toString() {
        String runState;
        synchronized (mainLock) {
            runState = state == RUNNING ? "Running" : state == TERMINATED ? "Terminated" : "Shutting down";
        }
        return super.toString() + "[" + runState + ", pool size = " + getPoolSize() + ", active threads = "
                + getActiveCount() + ", queued tasks = " + workQueue.size() + ", completed tasks = "
                + getCompletedTaskCount() + "]";
    }

    /** Throws RejectedExecutionException. */
    public static class AbortPolicy implements RejectedExecutionHandler {
        public AbortPolicy() {
        }

        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
            throw new RejectedExecutionException("Task " + r + " rejected from " + e);
        }
    }

    /** Runs the task on the thread that gave it, unless the pool is shut down. */
    public static class CallerRunsPolicy implements RejectedExecutionHandler {
        public CallerRunsPolicy() {
        }

        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
            if (!e.isShutdown()) {
                r.run();
            }
        }
    }

    /** Drops the task. */
    public static class DiscardPolicy implements RejectedExecutionHandler {
        public DiscardPolicy() {
        }

        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
        }
    }

    /** Drops the oldest queued task and tries again, unless the pool is shut down. */
    public static class DiscardOldestPolicy implements RejectedExecutionHandler {
        public DiscardOldestPolicy() {
        }

        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
            if (!e.isShutdown()) {
                e.getQueue().poll();
                e.execute(r);
            }
        }
    }
}
