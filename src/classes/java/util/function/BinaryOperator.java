package java.util.function;

/** A function of two values of a type to one of the same type. */
@FunctionalInterface
public interface BinaryOperator<T> extends BiFunction<T, T, T> {
}
