package java.util.concurrent.atomic;

/** A long updated atomically; every operation holds the object's monitor. */
public class AtomicLong extends Number implements java.io.Serializable {
    private long value;

    public AtomicLong(long initialValue) {
        value = initialValue;
    }

    public AtomicLong() {
    }

    public final synchronized long get() {
        return value;
    }

    public final synchronized void set(long newValue) {
        value = newValue;
    }

    public final void lazySet(long newValue) {
        set(newValue);
    }

    public final synchronized long getAndSet(long newValue) {
        long old = value;
        value = newValue;
        return old;
    }

    public final synchronized boolean compareAndSet(long expect, long update) {
        if (value != expect) {
            return false;
        }
        value = update;
        return true;
    }

    public final boolean weakCompareAndSet(long expect, long update) {
        return compareAndSet(expect, update);
    }

    public final synchronized long getAndAdd(long delta) {
        long old = value;
        value += delta;
        return old;
    }

    public final synchronized long addAndGet(long delta) {
        value += delta;
        return value;
    }

    public final long getAndIncrement() {
        return getAndAdd(1);
    }

    public final long getAndDecrement() {
        return getAndAdd(-1);
    }

    public final long incrementAndGet() {
        return addAndGet(1);
    }

    public final long decrementAndGet() {
        return addAndGet(-1);
    }

    public String toString() {
        return Long.toString(get());
    }

    public int intValue() {
        return (int) get();
    }

    public long longValue() {
        return get();
    }

    public float floatValue() {
        return (float) get();
    }

    public double doubleValue() {
        return (double) get();
    }

    /**
     * Applies update (or accumulator with x) to the value until a compare-and-set of the result
     * wins: the result, or the value before.
     */
    private long updated(java.util.function.LongUnaryOperator update, long x, java.util.function.LongBinaryOperator accumulator, boolean giveResult) {
        long prev;
        long next;
        do {
            prev = get();
            next = update != null ? update.applyAsLong(prev) : accumulator.applyAsLong(prev, x);
        } while (!compareAndSet(prev, next));
        return giveResult ? next : prev;
    }

    public final long getAndUpdate(java.util.function.LongUnaryOperator updateFunction) {
        return updated(updateFunction, 0, null, false);
    }

    public final long updateAndGet(java.util.function.LongUnaryOperator updateFunction) {
        return updated(updateFunction, 0, null, true);
    }

    public final long getAndAccumulate(long x, java.util.function.LongBinaryOperator accumulatorFunction) {
        return updated(null, x, accumulatorFunction, false);
    }

    public final long accumulateAndGet(long x, java.util.function.LongBinaryOperator accumulatorFunction) {
        return updated(null, x, accumulatorFunction, true);
    }
}
