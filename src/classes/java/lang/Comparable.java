package java.lang;

/** A type whose instances have a natural order. */
public interface Comparable<T> {
    int compareTo(T o);
}
