package java.util.concurrent.atomic;

/** A sum of doubles that threads add to; every operation holds the adder's lock. */
public class DoubleAdder extends Number implements java.io.Serializable {
    private double sum;

    public DoubleAdder() {
    }

    public synchronized void add(double x) {
        sum += x;
    }

    public synchronized double sum() {
        return sum;
    }

    public synchronized void reset() {
        sum = 0;
    }

    public synchronized double sumThenReset() {
        double s = sum;
        sum = 0;
        return s;
    }

    public String toString() {
        return Double.toString(sum());
    }

    public long longValue() {
        return (long) sum();
    }

    public int intValue() {
        return (int) sum();
    }

    public float floatValue() {
        return (float) sum();
    }

    public double doubleValue() {
        return sum();
    }
}
