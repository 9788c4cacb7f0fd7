package java.util.function;

/** A function from one value to another. */
@FunctionalInterface
public interface Function<T, R> {
    R apply(T t);
}
