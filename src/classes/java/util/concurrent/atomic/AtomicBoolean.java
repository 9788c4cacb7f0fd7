package java.util.concurrent.atomic;

/** A boolean updated atomically; every operation holds the object's monitor. */
public class AtomicBoolean implements java.io.Serializable {
    private boolean value;

    public AtomicBoolean(boolean initialValue) {
        value = initialValue;
    }

    public AtomicBoolean() {
    }

    public final synchronized boolean get() {
        return value;
    }

    public final synchronized void set(boolean newValue) {
        value = newValue;
    }

    public final synchronized boolean getAndSet(boolean newValue) {
        boolean old = value;
        value = newValue;
        return old;
    }

    public final synchronized boolean compareAndSet(boolean expect, boolean update) {
        if (value != expect) {
            return false;
        }
        value = update;
        return true;
    }

    public String toString() {
        return Boolean.toString(get());
    }
}
