package java.util.concurrent;

/** Makers of the common executors and thread factories, and of callables from runnables. */
public class Executors {
    private static int poolNumber;

    private Executors() {
    }

    public static ExecutorService newFixedThreadPool(int nThreads) {
        return new ThreadPoolExecutor(nThreads, nThreads, 0L, TimeUnit.MILLISECONDS, new LinkedBlockingQueue<Runnable>());
    }

    public static ExecutorService newFixedThreadPool(int nThreads, ThreadFactory threadFactory) {
        return new ThreadPoolExecutor(nThreads, nThreads, 0L, TimeUnit.MILLISECONDS, new LinkedBlockingQueue<Runnable>(),
                threadFactory);
    }

    public static ExecutorService newCachedThreadPool() {
        return new ThreadPoolExecutor(0, Integer.MAX_VALUE, 60L, TimeUnit.SECONDS, new SynchronousQueue<Runnable>());
    }

    public static ExecutorService newCachedThreadPool(ThreadFactory threadFactory) {
        return new ThreadPoolExecutor(0, Integer.MAX_VALUE, 60L, TimeUnit.SECONDS, new SynchronousQueue<Runnable>(),
                threadFactory);
    }

    public static ExecutorService newSingleThreadExecutor() {
        return unconfigurable(newFixedThreadPool(1));
    }

    public static ExecutorService newSingleThreadExecutor(ThreadFactory threadFactory) {
        return unconfigurable(newFixedThreadPool(1, threadFactory));
    }

    public static ExecutorService unconfigurableExecutorService(ExecutorService executor) {
        if (executor == null) {
            throw new NullPointerException();
        }
        return unconfigurable(executor);
    }

    /** An executor service that passes every call to another, showing nothing else of it. */
    private static ExecutorService unconfigurable(final ExecutorService e) {
        return new AbstractExecutorService() {
            public void execute(Runnable command) {
                e.execute(command);
            }

            public void shutdown() {
                e.shutdown();
            }

            public java.util.List<Runnable> shutdownNow() {
                return e.shutdownNow();
            }

            public boolean isShutdown() {
                return e.isShutdown();
            }

            public boolean isTerminated() {
                return e.isTerminated();
            }

            public boolean awaitTermination(long timeout, TimeUnit unit) throws InterruptedException {
                return e.awaitTermination(timeout, unit);
            }
        };
    }

    /** Threads named pool-N-thread-M, not daemons, of normal priority. */
    public static ThreadFactory defaultThreadFactory() {
        final int pool;
        synchronized (Executors.class) {
            pool = ++poolNumber;
        }
        return new ThreadFactory() {
            private int threadNumber;

            public Thread newThread(Runnable r) {
                int n;
                synchronized (this) {
                    n = ++threadNumber;
                }
                Thread t = new Thread(r, "pool-" + pool + "-thread-" + n);
                t.setDaemon(false);
                t.setPriority(Thread.NORM_PRIORITY);
                return t;
            }
        };
    }

    public static <T> Callable<T> callable(final Runnable task, final T result) {
        if (task == null) {
            throw new NullPointerException();
        }
        return new Callable<T>() {
            public T call() {
                task.run();
                return result;
            }

            public String toString() {
                return super.toString() + "[Wrapped task = " + task + "]";
            }
        };
    }

    public static Callable<Object> callable(Runnable task) {
        return callable(task, null);
    }

    public static Callable<Object> callable(final java.security.PrivilegedAction<?> action) {
        if (action == null) {
            throw new NullPointerException();
        }
        return new Callable<Object>() {
            public Object call() {
                return action.run();
            }
        };
    }

    public static Callable<Object> callable(final java.security.PrivilegedExceptionAction<?> action) {
        if (action == null) {
            throw new NullPointerException();
        }
        return new Callable<Object>() {
            public Object call() throws Exception {
                return action.run();
            }
        };
    }
}
