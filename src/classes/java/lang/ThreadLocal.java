package java.lang;

import java.util.HashMap;

/**
 * A variable with one value per thread. The values live in a map from thread to value inside
 * the variable (threads compare by identity); a value stays until its thread removes it.
 */
public class ThreadLocal<T> {
    private final HashMap<Thread, T> values = new HashMap<Thread, T>();

    public ThreadLocal() {
    }

    protected T initialValue() {
        return null;
    }

    public static <S> ThreadLocal<S> withInitial(final java.util.function.Supplier<? extends S> supplier) {
        java.util.Objects.requireNonNull(supplier);
        return new ThreadLocal<S>() {
            protected S initialValue() {
                return supplier.get();
            }
        };
    }

    public T get() {
        Thread t = Thread.currentThread();
        synchronized (values) {
            if (values.containsKey(t)) {
                return values.get(t);
            }
        }
        T value = initialValue();
        synchronized (values) {
            values.put(t, value);
        }
        return value;
    }

    public void set(T value) {
        synchronized (values) {
            values.put(Thread.currentThread(), value);
        }
    }

    public void remove() {
        synchronized (values) {
            values.remove(Thread.currentThread());
        }
    }
}
