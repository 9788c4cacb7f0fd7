package java.util.concurrent.atomic;

/** A int updated atomically; every operation holds the object's monitor. */
public class AtomicInteger extends Number implements java.io.Serializable {
    private int value;

    public AtomicInteger(int initialValue) {
        value = initialValue;
    }

    public AtomicInteger() {
    }

    public final synchronized int get() {
        return value;
    }

    public final synchronized void set(int newValue) {
        value = newValue;
    }

    public final void lazySet(int newValue) {
        set(newValue);
    }

    public final synchronized int getAndSet(int newValue) {
        int old = value;
        value = newValue;
        return old;
    }

    public final synchronized boolean compareAndSet(int expect, int update) {
        if (value != expect) {
            return false;
        }
        value = update;
        return true;
    }

    public final boolean weakCompareAndSet(int expect, int update) {
        return compareAndSet(expect, update);
    }

    public final synchronized int getAndAdd(int delta) {
        int old = value;
        value += delta;
        return old;
    }

    public final synchronized int addAndGet(int delta) {
        value += delta;
        return value;
    }

    public final int getAndIncrement() {
        return getAndAdd(1);
    }

    public final int getAndDecrement() {
        return getAndAdd(-1);
    }

    public final int incrementAndGet() {
        return addAndGet(1);
    }

    public final int decrementAndGet() {
        return addAndGet(-1);
    }

    public String toString() {
        return Integer.toString(get());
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
    private int updated(java.util.function.IntUnaryOperator update, int x, java.util.function.IntBinaryOperator accumulator, boolean giveResult) {
        int prev;
        int next;
        do {
            prev = get();
            next = update != null ? update.applyAsInt(prev) : accumulator.applyAsInt(prev, x);
        } while (!compareAndSet(prev, next));
        return giveResult ? next : prev;
    }

    public final int getAndUpdate(java.util.function.IntUnaryOperator updateFunction) {
        return updated(updateFunction, 0, null, false);
    }

    public final int updateAndGet(java.util.function.IntUnaryOperator updateFunction) {
        return updated(updateFunction, 0, null, true);
    }

    public final int getAndAccumulate(int x, java.util.function.IntBinaryOperator accumulatorFunction) {
        return updated(null, x, accumulatorFunction, false);
    }

    public final int accumulateAndGet(int x, java.util.function.IntBinaryOperator accumulatorFunction) {
        return updated(null, x, accumulatorFunction, true);
    }
}
