package java.util.concurrent;

/** A task that computes a result and may throw. */
@FunctionalInterface
public interface Callable<V> {
    V call() throws Exception;
}
