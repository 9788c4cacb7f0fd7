package java.util;

/** The older cursor of Vector and Hashtable. */
public interface Enumeration<E> {
    boolean hasMoreElements();

    E nextElement();
}
