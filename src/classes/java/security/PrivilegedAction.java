package java.security;

/** A computation run with privileges. */
public interface PrivilegedAction<T> {
    T run();
}
