package java.util.function;

/** An action on two values. */
@FunctionalInterface
public interface BiConsumer<T, U> {
    void accept(T t, U u);
}
