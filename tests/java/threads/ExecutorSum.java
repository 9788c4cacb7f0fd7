// Executors at work: a sum over a large range split into tasks for a fixed pool of 8 threads
// (submit and invokeAll, futures, shutdown and awaitTermination), the same sum through a cached
// pool and a completion service, tasks that fail, rejection after shutdown, and completable
// futures chained, combined and failing.
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.*;

public class ExecutorSum {
    static final int THREADS = 8;
    static final long N = 2_000_000;

    static long sumOf(long from, long to) {
        long sum = 0;
        for (long i = from; i < to; i++) {
            sum += i * (i % 7);
        }
        return sum;
    }

    static Callable<Long> rangeSum(final long from, final long to) {
        return new Callable<Long>() {
            public Long call() {
                return sumOf(from, to);
            }
        };
    }

    static List<Callable<Long>> tasks(int parts) {
        List<Callable<Long>> tasks = new ArrayList<Callable<Long>>();
        for (int p = 0; p < parts; p++) {
            tasks.add(rangeSum(N * p / parts, N * (p + 1) / parts));
        }
        return tasks;
    }

    public static void main(String[] args) throws Exception {
        final long expected = sumOf(0, N);
        System.out.println("sequential " + expected);

        ExecutorService fixed = Executors.newFixedThreadPool(THREADS);
        final Set<String> names = Collections.synchronizedSet(new TreeSet<String>());
        final CountDownLatch allRunning = new CountDownLatch(THREADS);
        List<Future<Long>> futures = new ArrayList<Future<Long>>();
        for (final Callable<Long> task : tasks(THREADS)) {
            futures.add(fixed.submit(new Callable<Long>() {
                public Long call() throws Exception {
                    names.add(Thread.currentThread().getName());
                    allRunning.countDown();
                    allRunning.await();   // all eight run at once, each on its own thread
                    return task.call();
                }
            }));
        }
        long total = 0;
        for (Future<Long> f : futures) {
            total += f.get();
        }
        System.out.println("8 threads submit " + total + " " + (total == expected) + " " + names);
        total = 0;
        for (Future<Long> f : fixed.invokeAll(tasks(64))) {
            total += f.get();
        }
        System.out.println("invokeAll 64 tasks " + (total == expected) + " all done " + futures.get(0).isDone());
        Future<?> failing = fixed.submit(new Runnable() {
            public void run() {
                throw new IllegalStateException("task failed");
            }
        });
        try {
            failing.get();
        } catch (ExecutionException e) {
            System.out.println("ExecutionException caused by " + e.getCause());
        }
        Future<String> withResult = fixed.submit(new Runnable() {
            public void run() {
            }
        }, "given result");
        System.out.println(withResult.get() + " " + withResult.isCancelled() + " "
                + fixed.invokeAny(Arrays.asList(rangeSum(0, 10), rangeSum(0, 10))));
        fixed.shutdown();
        System.out.println("shut down " + fixed.isShutdown() + ", terminated " + fixed.awaitTermination(1, TimeUnit.DAYS)
                + " " + fixed.isTerminated());
        try {
            fixed.submit(rangeSum(0, 1));
        } catch (RejectedExecutionException e) {
            System.out.println("rejected after shutdown");
        }

        ExecutorService cached = Executors.newCachedThreadPool();
        CompletionService<Long> ecs = new ExecutorCompletionService<Long>(cached);
        for (Callable<Long> task : tasks(THREADS)) {
            ecs.submit(task);
        }
        total = 0;
        for (int i = 0; i < THREADS; i++) {
            total += ecs.take().get();
        }
        System.out.println("cached pool with a completion service " + (total == expected));

        final AtomicInteger counter = new AtomicInteger();
        ExecutorService single = Executors.newSingleThreadExecutor();
        final List<Integer> order = new ArrayList<Integer>();
        for (int i = 0; i < 20; i++) {
            final int n = i;
            single.execute(new Runnable() {
                public void run() {
                    order.add(n);
                    counter.incrementAndGet();
                }
            });
        }
        single.shutdown();
        single.awaitTermination(1, TimeUnit.DAYS);
        System.out.println("single thread ran in order " + isSorted(order) + " " + counter.get());

        ThreadPoolExecutor pool = new ThreadPoolExecutor(2, 4, 1, TimeUnit.SECONDS, new ArrayBlockingQueue<Runnable>(2));
        final CountDownLatch hold = new CountDownLatch(1);
        int rejected = 0;
        for (int i = 0; i < 8; i++) {
            try {
                pool.execute(new Runnable() {
                    public void run() {
                        try {
                            hold.await();
                        } catch (InterruptedException e) {
                            throw new RuntimeException(e);
                        }
                    }
                });
            } catch (RejectedExecutionException e) {
                rejected++;
            }
        }
        System.out.println("bounded pool: " + pool.getPoolSize() + " threads, " + pool.getQueue().size() + " queued, "
                + rejected + " rejected, largest " + pool.getLargestPoolSize());
        hold.countDown();
        pool.shutdown();
        pool.awaitTermination(1, TimeUnit.DAYS);
        System.out.println("completed " + pool.getCompletedTaskCount());

        CompletableFuture<Long> a = CompletableFuture.supplyAsync(new Supplier<Long>() {
            public Long get() {
                return sumOf(0, N / 2);
            }
        }, cached);
        CompletableFuture<Long> b = CompletableFuture.supplyAsync(new Supplier<Long>() {
            public Long get() {
                return sumOf(N / 2, N);
            }
        });
        CompletableFuture<Boolean> same = a.thenCombine(b, new BiFunction<Long, Long, Long>() {
            public Long apply(Long x, Long y) {
                return x + y;
            }
        }).thenApply(new Function<Long, Boolean>() {
            public Boolean apply(Long sum) {
                return sum == expected;
            }
        });
        System.out.println("completable futures combined " + same.get() + " " + same.isDone());
        CompletableFuture<String> failed = CompletableFuture.supplyAsync(new Supplier<String>() {
            public String get() {
                throw new ArithmeticException("bad stage");
            }
        }, cached);
        CompletableFuture<String> recovered = failed.exceptionally(new Function<Throwable, String>() {
            public String apply(Throwable t) {
                return "recovered from " + t.getClass().getSimpleName() + " / " + t.getCause().getMessage();
            }
        });
        System.out.println(recovered.join());
        try {
            failed.thenApply(new Function<String, Integer>() {
                public Integer apply(String s) {
                    return s.length();
                }
            }).join();
        } catch (CompletionException e) {
            System.out.println("join: " + e.getCause());
        }
        try {
            failed.get();
        } catch (ExecutionException e) {
            System.out.println("get: " + e.getCause());
        }
        CompletableFuture<Integer> manual = new CompletableFuture<Integer>();
        CompletableFuture<String> composed = manual.thenCompose(new Function<Integer, CompletionStage<String>>() {
            public CompletionStage<String> apply(Integer n) {
                return CompletableFuture.completedFuture("composed " + n);
            }
        });
        final StringBuilder seen = new StringBuilder();
        manual.whenComplete(new BiConsumer<Integer, Throwable>() {
            public void accept(Integer v, Throwable t) {
                seen.append("whenComplete ").append(v).append(' ').append(t);
            }
        });
        System.out.println("before: " + composed.isDone() + " " + manual.getNow(-1));
        manual.complete(7);
        System.out.println(composed.get() + "; " + seen + "; complete again " + manual.complete(8) + " " + manual.join());
        CompletableFuture<Void> all = CompletableFuture.allOf(a, b, manual);
        System.out.println("allOf " + all.get() + " " + all.isDone() + " anyOf " + CompletableFuture.anyOf(manual).get()
                + " handle " + failed.handle(new BiFunction<String, Throwable, String>() {
                    public String apply(String v, Throwable t) {
                        return v + " / " + (t != null);
                    }
                }).get());
        cached.shutdown();
        System.out.println("cached terminated " + cached.awaitTermination(1, TimeUnit.DAYS));
    }

    static boolean isSorted(List<Integer> list) {
        for (int i = 1; i < list.size(); i++) {
            if (list.get(i - 1) > list.get(i)) {
                return false;
            }
        }
        return list.size() == 20;
    }
}
