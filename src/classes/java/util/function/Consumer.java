package java.util.function;

/** An action on one value. */
@FunctionalInterface
public interface Consumer<T> {
    void accept(T t);
}
