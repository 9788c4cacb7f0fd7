package java.util.concurrent.atomic;

/** A reference updated atomically; every operation holds the object's monitor. */
public class AtomicReference<V> implements java.io.Serializable {
    private V value;

    public AtomicReference(V initialValue) {
        value = initialValue;
    }

    public AtomicReference() {
    }

    public final synchronized V get() {
        return value;
    }

    public final synchronized void set(V newValue) {
        value = newValue;
    }

    public final synchronized V getAndSet(V newValue) {
        V old = value;
        value = newValue;
        return old;
    }

    public final synchronized boolean compareAndSet(V expect, V update) {
        if (value != expect) {
            return false;
        }
        value = update;
        return true;
    }

    public String toString() {
        return String.valueOf(get());
    }
}
