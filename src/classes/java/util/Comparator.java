package java.util;

/** An order on objects of a type. */
public interface Comparator<T> {
    int compare(T o1, T o2);

    boolean equals(Object obj);

    default Comparator<T> reversed() {
        return Collections.reverseOrder(this);
    }

    default Comparator<T> thenComparing(Comparator<? super T> other) {
        final Comparator<T> first = this;
        final Comparator<? super T> second = other;
        return new Comparator<T>() {
            public int compare(T a, T b) {
                int r = first.compare(a, b);
                return r != 0 ? r : second.compare(a, b);
            }
        };
    }

    @SuppressWarnings("unchecked")
    static <T extends Comparable<? super T>> Comparator<T> naturalOrder() {
        return (Comparator<T>) Collections.NATURAL_ORDER;
    }

    static <T extends Comparable<? super T>> Comparator<T> reverseOrder() {
        return Collections.reverseOrder();
    }
}
