package java.lang;

import java.util.Iterator;

/** A source of iterators: the target of the enhanced for statement. */
public interface Iterable<T> {
    Iterator<T> iterator();
}
