package java.util.concurrent;

import java.util.AbstractList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Iterator;
import java.util.ListIterator;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.RandomAccess;

/**
 * A list whose every change makes a new copy of its array, so that readers and iterators (which
 * walk the array of their start, and cannot change the list) never wait or fail.
 */
public class CopyOnWriteArrayList<E> extends AbstractList<E> implements RandomAccess, Cloneable, java.io.Serializable {
    private final Object lock = new Object();
    private volatile Object[] array;

    public CopyOnWriteArrayList() {
        array = new Object[0];
    }

    public CopyOnWriteArrayList(Collection<? extends E> c) {
        array = Arrays.copyOf(c.toArray(), c.size(), Object[].class);
    }

    public CopyOnWriteArrayList(E[] toCopyIn) {
        array = Arrays.copyOf(toCopyIn, toCopyIn.length, Object[].class);
    }

    @SuppressWarnings("unchecked")
    public E get(int index) {
        Object[] a = array;
        Objects.checkIndex(index, a.length);
        return (E) a[index];
    }

    public int size() {
        return array.length;
    }

    public boolean isEmpty() {
        return array.length == 0;
    }

    public int indexOf(Object o) {
        return indexOf(o, 0);
    }

    /** The first index from index on that holds o, or -1. */
    public int indexOf(Object o, int index) {
        Object[] a = array;
        for (int i = index; i < a.length; i++) {
            if (Objects.equals(o, a[i])) {
                return i;
            }
        }
        return -1;
    }

    public int lastIndexOf(Object o) {
        return lastIndexOf(o, array.length - 1);
    }

    /** The last index at or before index that holds o, or -1. */
    public int lastIndexOf(Object o, int index) {
        Object[] a = array;
        for (int i = Math.min(index, a.length - 1); i >= 0; i--) {
            if (Objects.equals(o, a[i])) {
                return i;
            }
        }
        return -1;
    }

    public boolean contains(Object o) {
        return indexOf(o) >= 0;
    }

    public Object[] toArray() {
        return array.clone();
    }

    @SuppressWarnings("unchecked")
    public <T> T[] toArray(T[] a) {
        Object[] snapshot = array;
        if (a.length < snapshot.length) {
            return (T[]) Arrays.copyOf(snapshot, snapshot.length, a.getClass());
        }
        System.arraycopy(snapshot, 0, a, 0, snapshot.length);
        if (a.length > snapshot.length) {
            a[snapshot.length] = null;
        }
        return a;
    }

    @SuppressWarnings("unchecked")
    public E set(int index, E element) {
        synchronized (lock) {
            Object[] a = array;
            Objects.checkIndex(index, a.length);
            E old = (E) a[index];
            Object[] copy = a.clone();
            copy[index] = element;
            array = copy;
            return old;
        }
    }

    public boolean add(E e) {
        synchronized (lock) {
            Object[] copy = Arrays.copyOf(array, array.length + 1);
            copy[copy.length - 1] = e;
            array = copy;
            return true;
        }
    }

    public void add(int index, E element) {
        synchronized (lock) {
            Object[] a = array;
            if (index < 0 || index > a.length) {
                throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + a.length);
            }
            Object[] copy = new Object[a.length + 1];
            System.arraycopy(a, 0, copy, 0, index);
            copy[index] = element;
            System.arraycopy(a, index, copy, index + 1, a.length - index);
            array = copy;
        }
    }

    @SuppressWarnings("unchecked")
    public E remove(int index) {
        synchronized (lock) {
            Object[] a = array;
            Objects.checkIndex(index, a.length);
            E old = (E) a[index];
            Object[] copy = new Object[a.length - 1];
            System.arraycopy(a, 0, copy, 0, index);
            System.arraycopy(a, index + 1, copy, index, a.length - index - 1);
            array = copy;
            return old;
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            int i = indexOf(o);
            if (i < 0) {
                return false;
            }
            remove(i);
            return true;
        }
    }

    public boolean addIfAbsent(E e) {
        synchronized (lock) {
            return !contains(e) && add(e);
        }
    }

    public int addAllAbsent(Collection<? extends E> c) {
        synchronized (lock) {
            int added = 0;
            for (E e : c) {
                if (addIfAbsent(e)) {
                    added++;
                }
            }
            return added;
        }
    }

    public boolean addAll(Collection<? extends E> c) {
        Object[] more = c.toArray();
        synchronized (lock) {
            Object[] copy = Arrays.copyOf(array, array.length + more.length);
            System.arraycopy(more, 0, copy, copy.length - more.length, more.length);
            array = copy;
            return more.length > 0;
        }
    }

    public boolean addAll(int index, Collection<? extends E> c) {
        Object[] more = c.toArray();
        synchronized (lock) {
            Object[] a = array;
            if (index < 0 || index > a.length) {
                throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + a.length);
            }
            Object[] copy = new Object[a.length + more.length];
            System.arraycopy(a, 0, copy, 0, index);
            System.arraycopy(more, 0, copy, index, more.length);
            System.arraycopy(a, index, copy, index + more.length, a.length - index);
            array = copy;
            return more.length > 0;
        }
    }

    /** Keeps the elements for which keep is true about their membership in c. */
    private boolean retainWhere(Collection<?> c, boolean keep) {
        synchronized (lock) {
            Object[] a = array;
            Object[] kept = new Object[a.length];
            int n = 0;
            for (Object o : a) {
                if (c.contains(o) == keep) {
                    kept[n++] = o;
                }
            }
            array = Arrays.copyOf(kept, n);
            return n != a.length;
        }
    }

    public boolean removeAll(Collection<?> c) {
        return retainWhere(c, false);
    }

    public boolean retainAll(Collection<?> c) {
        return retainWhere(c, true);
    }

    public void clear() {
        synchronized (lock) {
            array = new Object[0];
        }
    }

    public Iterator<E> iterator() {
        return new Snapshot<E>(array, 0);
    }

    public ListIterator<E> listIterator() {
        return new Snapshot<E>(array, 0);
    }

    public ListIterator<E> listIterator(int index) {
        Object[] a = array;
        if (index < 0 || index > a.length) {
            throw new IndexOutOfBoundsException("Index: " + index);
        }
        return new Snapshot<E>(a, index);
    }

    /** An iterator over the array of its start; it cannot change the list. */
    private static final class Snapshot<E> implements ListIterator<E> {
        private final Object[] snapshot;
        private int cursor;

        Snapshot(Object[] snapshot, int cursor) {
            this.snapshot = snapshot;
            this.cursor = cursor;
        }

        public boolean hasNext() {
            return cursor < snapshot.length;
        }

        public boolean hasPrevious() {
            return cursor > 0;
        }

        @SuppressWarnings("unchecked")
        public E next() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            return (E) snapshot[cursor++];
        }

        @SuppressWarnings("unchecked")
        public E previous() {
            if (!hasPrevious()) {
                throw new NoSuchElementException();
            }
            return (E) snapshot[--cursor];
        }

        public int nextIndex() {
            return cursor;
        }

        public int previousIndex() {
            return cursor - 1;
        }

        public void remove() {
            throw new UnsupportedOperationException();
        }

        public void set(E e) {
            throw new UnsupportedOperationException();
        }

        public void add(E e) {
            throw new UnsupportedOperationException();
        }
    }

    public Object clone() {
        return new CopyOnWriteArrayList<E>(this);
    }

    public String toString() {
        return Arrays.toString(array);
    }
}
