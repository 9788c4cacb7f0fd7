package java.util;

/** A cursor over the elements of a collection. */
public interface Iterator<E> {
    boolean hasNext();

    E next();

    default void forEachRemaining(java.util.function.Consumer<? super E> action) {
        Objects.requireNonNull(action);
        while (hasNext()) {
            action.accept(next());
        }
    }

    default void remove() {
        throw new UnsupportedOperationException("remove");
    }
}
