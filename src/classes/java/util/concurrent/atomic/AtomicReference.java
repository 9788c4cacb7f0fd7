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

    /**
     * Applies update (or accumulator with x) to the value until a compare-and-set of the result
     * wins: the result, or the value before.
     */
    private V updated(java.util.function.UnaryOperator<V> update, V x, java.util.function.BinaryOperator<V> accumulator, boolean giveResult) {
        V prev;
        V next;
        do {
            prev = get();
            next = update != null ? update.apply(prev) : accumulator.apply(prev, x);
        } while (!compareAndSet(prev, next));
        return giveResult ? next : prev;
    }

    public final V getAndUpdate(java.util.function.UnaryOperator<V> updateFunction) {
        return updated(updateFunction, null, null, false);
    }

    public final V updateAndGet(java.util.function.UnaryOperator<V> updateFunction) {
        return updated(updateFunction, null, null, true);
    }

    public final V getAndAccumulate(V x, java.util.function.BinaryOperator<V> accumulatorFunction) {
        return updated(null, x, accumulatorFunction, false);
    }

    public final V accumulateAndGet(V x, java.util.function.BinaryOperator<V> accumulatorFunction) {
        return updated(null, x, accumulatorFunction, true);
    }
}
