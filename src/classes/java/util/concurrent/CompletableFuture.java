package java.util.concurrent;

import java.util.ArrayList;
import java.util.List;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.Supplier;

/**
 * A future completed by whoever has its result, with stages that run when it completes: on the
 * thread that completes it (or asks, when it is already complete), or on an executor for the
 * Async forms (a pool of daemon threads unless one is given). An exception a stage throws
 * completes its dependents with a CompletionException that wraps it.
 */
public class CompletableFuture<T> implements Future<T>, CompletionStage<T> {
    /** A completion without a value: an exception, or the null value (NIL). */
    private static final class AltResult {
        final Throwable ex;

        AltResult(Throwable ex) {
            this.ex = ex;
        }
    }

    private static final AltResult NIL = new AltResult(null);
    private static final Executor ASYNC_POOL = Executors.newCachedThreadPool(new ThreadFactory() {
        private int n;

        public synchronized Thread newThread(Runnable r) {
            Thread t = new Thread(r, "ForkJoinPool.commonPool-worker-" + ++n);
            t.setDaemon(true);
            return t;
        }
    });

    private Object result;   // null while incomplete
    private List<Runnable> dependents;

    public CompletableFuture() {
    }

    private CompletableFuture(Object result) {
        this.result = result;
    }

    public Executor defaultExecutor() {
        return ASYNC_POOL;
    }

    public <U> CompletableFuture<U> newIncompleteFuture() {
        return new CompletableFuture<U>();
    }

    // ---- completion

    private boolean completeWith(Object r) {
        List<Runnable> waiting;
        synchronized (this) {
            if (result != null) {
                return false;
            }
            result = r;
            waiting = dependents;
            dependents = null;
            notifyAll();
        }
        if (waiting != null) {
            for (Runnable d : waiting) {
                d.run();
            }
        }
        return true;
    }

    public boolean complete(T value) {
        return completeWith(value == null ? NIL : value);
    }

    public boolean completeExceptionally(Throwable ex) {
        if (ex == null) {
            throw new NullPointerException();
        }
        return completeWith(new AltResult(ex));
    }

    /** Completes with what a stage threw, wrapped in CompletionException. */
    private boolean completeThrowable(Throwable t) {
        return completeWith(new AltResult(t instanceof CompletionException ? t : new CompletionException(t)));
    }

    public boolean cancel(boolean mayInterruptIfRunning) {
        completeWith(new AltResult(new CancellationException()));
        return isCancelled();
    }

    public synchronized boolean isDone() {
        return result != null;
    }

    public synchronized boolean isCancelled() {
        return result instanceof AltResult && ((AltResult) result).ex instanceof CancellationException;
    }

    public synchronized boolean isCompletedExceptionally() {
        return result instanceof AltResult && result != NIL;
    }

    public void obtrudeValue(T value) {
        synchronized (this) {
            result = value == null ? NIL : value;
            notifyAll();
        }
    }

    public synchronized int getNumberOfDependents() {
        return dependents == null ? 0 : dependents.size();
    }

    /** Runs the action once this future is complete: now, or on the completing thread. */
    private void whenDone(Runnable action) {
        synchronized (this) {
            if (result == null) {
                if (dependents == null) {
                    dependents = new ArrayList<Runnable>();
                }
                dependents.add(action);
                return;
            }
        }
        action.run();
    }

    private static Throwable failureOf(Object r) {
        return r instanceof AltResult ? ((AltResult) r).ex : null;
    }

    @SuppressWarnings("unchecked")
    private static <V> V valueOf(Object r) {
        return r instanceof AltResult ? null : (V) r;
    }

    // ---- waiting for the result

    private synchronized Object waitInterruptibly() throws InterruptedException {
        while (result == null) {
            wait();
        }
        return result;
    }

    private synchronized Object waitUninterruptibly() {
        boolean interrupted = false;
        while (result == null) {
            try {
                wait();
            } catch (InterruptedException e) {
                interrupted = true;
            }
        }
        if (interrupted) {
            Thread.currentThread().interrupt();
        }
        return result;
    }

    private static <V> V reportGet(Object r) throws ExecutionException {
        Throwable ex = failureOf(r);
        if (ex == null) {
            return valueOf(r);
        }
        if (ex instanceof CancellationException) {
            throw (CancellationException) ex;
        }
        Throwable cause = ex instanceof CompletionException && ex.getCause() != null ? ex.getCause() : ex;
        throw new ExecutionException(cause);
    }

    private static <V> V reportJoin(Object r) {
        Throwable ex = failureOf(r);
        if (ex == null) {
            return valueOf(r);
        }
        if (ex instanceof CancellationException) {
            throw (CancellationException) ex;
        }
        throw ex instanceof CompletionException ? (CompletionException) ex : new CompletionException(ex);
    }

    public T get() throws InterruptedException, ExecutionException {
        return reportGet(waitInterruptibly());
    }

    public T get(long timeout, TimeUnit unit) throws InterruptedException, ExecutionException, TimeoutException {
        long deadline = System.nanoTime() + unit.toNanos(timeout);
        Object r;
        synchronized (this) {
            while (result == null) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    throw new TimeoutException();
                }
                TimeUnit.NANOSECONDS.timedWait(this, left);
            }
            r = result;
        }
        return reportGet(r);
    }

    public T join() {
        return reportJoin(waitUninterruptibly());
    }

    public T getNow(T valueIfAbsent) {
        Object r;
        synchronized (this) {
            r = result;
        }
        return r == null ? valueIfAbsent : reportJoin(r);
    }

    // ---- making stages

    /** The work of a stage once its source has a result: completes d (or throws). */
    private interface Step<U> {
        void run(Object sourceResult, CompletableFuture<U> d) throws Throwable;
    }

    private static void execute(Executor executor, Runnable task, CompletableFuture<?> d) {
        if (executor == null) {
            task.run();
            return;
        }
        try {
            executor.execute(task);
        } catch (Throwable t) {
            d.completeThrowable(t);
        }
    }

    /** A stage that runs step, on the executor (null: at once), when this future is complete. */
    private <U> CompletableFuture<U> stage(final Executor executor, final Step<U> step) {
        final CompletableFuture<U> d = newIncompleteFuture();
        whenDone(new Runnable() {
            public void run() {
                execute(executor, new Runnable() {
                    public void run() {
                        try {
                            step.run(result(), d);
                        } catch (Throwable t) {
                            d.completeThrowable(t);
                        }
                    }
                }, d);
            }
        });
        return d;
    }

    private synchronized Object result() {
        return result;
    }

    /** A step that runs only when the source completed normally: an exception passes on. */
    private abstract static class OnValue<V, U> implements Step<U> {
        abstract void accept(V value, CompletableFuture<U> d) throws Throwable;

        public void run(Object r, CompletableFuture<U> d) throws Throwable {
            Throwable ex = failureOf(r);
            if (ex != null) {
                d.completeThrowable(ex);
            } else {
                accept(CompletableFuture.<V>valueOf(r), d);
            }
        }
    }

    private <U> CompletableFuture<U> applyStage(Executor e, final Function<? super T, ? extends U> fn) {
        if (fn == null) {
            throw new NullPointerException();
        }
        return stage(e, new OnValue<T, U>() {
            void accept(T value, CompletableFuture<U> d) {
                d.complete(fn.apply(value));
            }
        });
    }

    public <U> CompletableFuture<U> thenApply(Function<? super T, ? extends U> fn) {
        return applyStage(null, fn);
    }

    public <U> CompletableFuture<U> thenApplyAsync(Function<? super T, ? extends U> fn) {
        return applyStage(defaultExecutor(), fn);
    }

    public <U> CompletableFuture<U> thenApplyAsync(Function<? super T, ? extends U> fn, Executor executor) {
        return applyStage(executor, fn);
    }

    private CompletableFuture<Void> acceptStage(Executor e, final Consumer<? super T> action) {
        if (action == null) {
            throw new NullPointerException();
        }
        return stage(e, new OnValue<T, Void>() {
            void accept(T value, CompletableFuture<Void> d) {
                action.accept(value);
                d.complete(null);
            }
        });
    }

    public CompletableFuture<Void> thenAccept(Consumer<? super T> action) {
        return acceptStage(null, action);
    }

    public CompletableFuture<Void> thenAcceptAsync(Consumer<? super T> action) {
        return acceptStage(defaultExecutor(), action);
    }

    public CompletableFuture<Void> thenAcceptAsync(Consumer<? super T> action, Executor executor) {
        return acceptStage(executor, action);
    }

    private CompletableFuture<Void> runStage(Executor e, final Runnable action) {
        if (action == null) {
            throw new NullPointerException();
        }
        return stage(e, new OnValue<T, Void>() {
            void accept(T value, CompletableFuture<Void> d) {
                action.run();
                d.complete(null);
            }
        });
    }

    public CompletableFuture<Void> thenRun(Runnable action) {
        return runStage(null, action);
    }

    public CompletableFuture<Void> thenRunAsync(Runnable action) {
        return runStage(defaultExecutor(), action);
    }

    public CompletableFuture<Void> thenRunAsync(Runnable action, Executor executor) {
        return runStage(executor, action);
    }

    /** A stage that runs fn once both this and other are complete (an exception of either passes on). */
    private <U, V> CompletableFuture<V> combineStage(final Executor e, CompletionStage<? extends U> other,
                                                     final BiFunction<? super T, ? super U, ? extends V> fn) {
        if (fn == null) {
            throw new NullPointerException();
        }
        final CompletableFuture<? extends U> second = other.toCompletableFuture();
        final CompletableFuture<V> d = newIncompleteFuture();
        final Runnable task = new Runnable() {
            public void run() {
                Object r = result();
                Object s = second.result();
                Throwable ex = failureOf(r) != null ? failureOf(r) : failureOf(s);
                try {
                    if (ex != null) {
                        d.completeThrowable(ex);
                    } else {
                        d.complete(fn.apply(CompletableFuture.<T>valueOf(r), CompletableFuture.<U>valueOf(s)));
                    }
                } catch (Throwable t) {
                    d.completeThrowable(t);
                }
            }
        };
        whenDone(new Runnable() {
            public void run() {
                second.whenDone(new Runnable() {
                    public void run() {
                        execute(e, task, d);
                    }
                });
            }
        });
        return d;
    }

    public <U, V> CompletableFuture<V> thenCombine(CompletionStage<? extends U> other,
                                                   BiFunction<? super T, ? super U, ? extends V> fn) {
        return combineStage(null, other, fn);
    }

    public <U, V> CompletableFuture<V> thenCombineAsync(CompletionStage<? extends U> other,
                                                        BiFunction<? super T, ? super U, ? extends V> fn) {
        return combineStage(defaultExecutor(), other, fn);
    }

    public <U, V> CompletableFuture<V> thenCombineAsync(CompletionStage<? extends U> other,
                                                        BiFunction<? super T, ? super U, ? extends V> fn, Executor executor) {
        return combineStage(executor, other, fn);
    }

    public <U> CompletableFuture<Void> thenAcceptBoth(CompletionStage<? extends U> other,
                                                      final BiConsumer<? super T, ? super U> action) {
        if (action == null) {
            throw new NullPointerException();
        }
        return combineStage(null, other, new BiFunction<T, U, Void>() {
            public Void apply(T a, U b) {
                action.accept(a, b);
                return null;
            }
        });
    }

    public CompletableFuture<Void> runAfterBoth(CompletionStage<?> other, final Runnable action) {
        if (action == null) {
            throw new NullPointerException();
        }
        return combineStage(null, other, new BiFunction<T, Object, Void>() {
            public Void apply(T a, Object b) {
                action.run();
                return null;
            }
        });
    }

    /** The first of this and other to complete decides: its value, or its exception. */
    @SuppressWarnings("unchecked")
    private CompletableFuture<T> either(CompletionStage<?> other) {
        return (CompletableFuture<T>) (CompletableFuture<?>) anyOf(this, other.toCompletableFuture());
    }

    /** Completes d with this future's result once there is one. */
    private void relayTo(final CompletableFuture<?> d) {
        whenDone(new Runnable() {
            public void run() {
                Object r = result();
                Throwable ex = failureOf(r);
                if (ex != null) {
                    d.completeThrowable(ex);
                } else {
                    d.completeWith(r);
                }
            }
        });
    }

    public <U> CompletableFuture<U> applyToEither(CompletionStage<? extends T> other, Function<? super T, U> fn) {
        return either(other).thenApply(fn);
    }

    public CompletableFuture<Void> acceptEither(CompletionStage<? extends T> other, Consumer<? super T> action) {
        return either(other).thenAccept(action);
    }

    public CompletableFuture<Void> runAfterEither(CompletionStage<?> other, Runnable action) {
        return either(other).thenRun(action);
    }

    private <U> CompletableFuture<U> composeStage(Executor e, final Function<? super T, ? extends CompletionStage<U>> fn) {
        if (fn == null) {
            throw new NullPointerException();
        }
        return stage(e, new OnValue<T, U>() {
            void accept(T value, CompletableFuture<U> d) {
                fn.apply(value).toCompletableFuture().relayTo(d);
            }
        });
    }

    public <U> CompletableFuture<U> thenCompose(Function<? super T, ? extends CompletionStage<U>> fn) {
        return composeStage(null, fn);
    }

    public <U> CompletableFuture<U> thenComposeAsync(Function<? super T, ? extends CompletionStage<U>> fn) {
        return composeStage(defaultExecutor(), fn);
    }

    public <U> CompletableFuture<U> thenComposeAsync(Function<? super T, ? extends CompletionStage<U>> fn,
                                                     Executor executor) {
        return composeStage(executor, fn);
    }

    private <U> CompletableFuture<U> handleStage(Executor e, final BiFunction<? super T, Throwable, ? extends U> fn) {
        if (fn == null) {
            throw new NullPointerException();
        }
        return stage(e, new Step<U>() {
            public void run(Object r, CompletableFuture<U> d) {
                d.complete(fn.apply(CompletableFuture.<T>valueOf(r), failureOf(r)));
            }
        });
    }

    public <U> CompletableFuture<U> handle(BiFunction<? super T, Throwable, ? extends U> fn) {
        return handleStage(null, fn);
    }

    public <U> CompletableFuture<U> handleAsync(BiFunction<? super T, Throwable, ? extends U> fn) {
        return handleStage(defaultExecutor(), fn);
    }

    public <U> CompletableFuture<U> handleAsync(BiFunction<? super T, Throwable, ? extends U> fn, Executor executor) {
        return handleStage(executor, fn);
    }

    private CompletableFuture<T> whenCompleteStage(Executor e, final BiConsumer<? super T, ? super Throwable> action) {
        if (action == null) {
            throw new NullPointerException();
        }
        return stage(e, new Step<T>() {
            public void run(Object r, CompletableFuture<T> d) {
                Throwable ex = failureOf(r);
                try {
                    action.accept(CompletableFuture.<T>valueOf(r), ex);
                } catch (Throwable t) {
                    if (ex == null) {
                        d.completeThrowable(t);
                        return;
                    }
                }
                d.completeWith(r);
            }
        });
    }

    public CompletableFuture<T> whenComplete(BiConsumer<? super T, ? super Throwable> action) {
        return whenCompleteStage(null, action);
    }

    public CompletableFuture<T> whenCompleteAsync(BiConsumer<? super T, ? super Throwable> action) {
        return whenCompleteStage(defaultExecutor(), action);
    }

    public CompletableFuture<T> whenCompleteAsync(BiConsumer<? super T, ? super Throwable> action, Executor executor) {
        return whenCompleteStage(executor, action);
    }

    public CompletableFuture<T> exceptionally(final Function<Throwable, ? extends T> fn) {
        if (fn == null) {
            throw new NullPointerException();
        }
        return stage(null, new Step<T>() {
            public void run(Object r, CompletableFuture<T> d) {
                Throwable ex = failureOf(r);
                if (ex == null) {
                    d.completeWith(r);
                } else {
                    d.complete(fn.apply(ex));
                }
            }
        });
    }

    public CompletableFuture<T> toCompletableFuture() {
        return this;
    }

    // ---- futures from tasks and values

    public static <U> CompletableFuture<U> supplyAsync(final Supplier<U> supplier, Executor executor) {
        if (supplier == null || executor == null) {
            throw new NullPointerException();
        }
        final CompletableFuture<U> d = new CompletableFuture<U>();
        execute(executor, new Runnable() {
            public void run() {
                try {
                    d.complete(supplier.get());
                } catch (Throwable t) {
                    d.completeThrowable(t);
                }
            }
        }, d);
        return d;
    }

    public static <U> CompletableFuture<U> supplyAsync(Supplier<U> supplier) {
        return supplyAsync(supplier, ASYNC_POOL);
    }

    public static CompletableFuture<Void> runAsync(final Runnable runnable, Executor executor) {
        if (runnable == null) {
            throw new NullPointerException();
        }
        return supplyAsync(new Supplier<Void>() {
            public Void get() {
                runnable.run();
                return null;
            }
        }, executor);
    }

    public static CompletableFuture<Void> runAsync(Runnable runnable) {
        return runAsync(runnable, ASYNC_POOL);
    }

    public static <U> CompletableFuture<U> completedFuture(U value) {
        return new CompletableFuture<U>(value == null ? NIL : value);
    }

    public static <U> CompletableFuture<U> failedFuture(Throwable ex) {
        if (ex == null) {
            throw new NullPointerException();
        }
        return new CompletableFuture<U>(new AltResult(ex));
    }

    public static <U> CompletionStage<U> completedStage(U value) {
        return completedFuture(value);
    }

    /** Completes when all have: with null, or with an exception one of them completed with. */
    public static CompletableFuture<Void> allOf(final CompletableFuture<?>... cfs) {
        final CompletableFuture<Void> all = new CompletableFuture<Void>();
        final int[] left = {cfs.length};
        if (cfs.length == 0) {
            all.complete(null);
        }
        for (final CompletableFuture<?> cf : cfs) {
            cf.whenDone(new Runnable() {
                public void run() {
                    boolean last;
                    synchronized (left) {
                        last = --left[0] == 0;
                    }
                    if (last) {
                        for (CompletableFuture<?> each : cfs) {
                            Throwable ex = failureOf(each.result());
                            if (ex != null) {
                                all.completeThrowable(ex);
                                return;
                            }
                        }
                        all.complete(null);
                    }
                }
            });
        }
        return all;
    }

    /** Completes as the first of them to complete does. */
    public static CompletableFuture<Object> anyOf(CompletableFuture<?>... cfs) {
        CompletableFuture<Object> any = new CompletableFuture<Object>();
        for (CompletableFuture<?> cf : cfs) {
            cf.relayTo(any);
        }
        return any;
    }

    public String toString() {
        Object r;
        int count;
        synchronized (this) {
            r = result;
            count = dependents == null ? 0 : dependents.size();
        }
        String status;
        if (r == null) {
            status = count == 0 ? "[Incomplete]" : "[Incomplete with " + count + " dependents]";
        } else if (r instanceof AltResult && r != NIL) {
            status = "[Completed exceptionally: " + ((AltResult) r).ex + "]";
        } else {
            status = "[Completed normally]";
        }
        return super.toString() + status;
    }
}
