package java.security;

/** A computation run with privileges that may throw a checked exception. */
public interface PrivilegedExceptionAction<T> {
    T run() throws Exception;
}
