package java.util.function;

/** A function from an int to a value. */
@FunctionalInterface
public interface IntFunction<R> {
    R apply(int value);
}
