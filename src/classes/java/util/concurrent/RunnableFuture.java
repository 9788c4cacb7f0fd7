package java.util.concurrent;

/** A future that is also the task computing it. */
public interface RunnableFuture<V> extends Runnable, Future<V> {
    void run();
}
