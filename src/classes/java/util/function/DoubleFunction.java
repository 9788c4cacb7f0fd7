package java.util.function;

/** A function from a double to a value. */
@FunctionalInterface
public interface DoubleFunction<R> {
    R apply(double value);
}
