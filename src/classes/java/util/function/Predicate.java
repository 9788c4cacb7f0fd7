package java.util.function;

/** A test of one value. */
@FunctionalInterface
public interface Predicate<T> {
    boolean test(T t);
}
