package java.util.function;

/** A function from a long to a value. */
@FunctionalInterface
public interface LongFunction<R> {
    R apply(long value);
}
