package java.util;

/**
 * A binary heap in an array (capacity 11 at first), ordered by the elements' natural order or a
 * comparator. Sifting follows the JDK's steps, so iteration and printing show the same array.
 */
public class PriorityQueue<E> extends AbstractCollection<E> implements Queue<E>,
        java.io.Serializable {
    private Object[] queue;
    private int size;
    private final Comparator<? super E> comparator;
    private int modCount;

    public PriorityQueue() {
        this(11, null);
    }

    public PriorityQueue(int initialCapacity) {
        this(initialCapacity, null);
    }

    public PriorityQueue(Comparator<? super E> comparator) {
        this(11, comparator);
    }

    public PriorityQueue(int initialCapacity, Comparator<? super E> comparator) {
        if (initialCapacity < 1) {
            throw new IllegalArgumentException();
        }
        this.queue = new Object[initialCapacity];
        this.comparator = comparator;
    }

    /** The elements of c; the order of a priority queue's elements when c is one. */
    @SuppressWarnings("unchecked")
    public PriorityQueue(Collection<? extends E> c) {
        this.comparator = c instanceof PriorityQueue ? (Comparator<? super E>) ((PriorityQueue<?>) c).comparator() : null;
        this.queue = c.toArray();
        if (queue.length == 0) {
            queue = new Object[1];
        }
        this.size = c.size();
        for (int i = (size >>> 1) - 1; i >= 0; i--) {
            siftDown(i, queue[i]);
        }
    }

    public PriorityQueue(PriorityQueue<? extends E> c) {
        this((Collection<? extends E>) c);
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    private int compare(Object a, Object b) {
        return comparator == null ? ((Comparable) a).compareTo(b) : comparator.compare((E) a, (E) b);
    }

    public boolean add(E e) {
        return offer(e);
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        modCount++;
        int i = size;
        if (i >= queue.length) {
            int oldCapacity = queue.length;
            queue = Arrays.copyOf(queue, oldCapacity + (oldCapacity < 64 ? oldCapacity + 2 : oldCapacity >> 1));
        }
        siftUp(i, e);
        size = i + 1;
        return true;
    }

    @SuppressWarnings("unchecked")
    public E peek() {
        return (E) queue[0];
    }

    private int indexOf(Object o) {
        if (o != null) {
            for (int i = 0; i < size; i++) {
                if (o.equals(queue[i])) {
                    return i;
                }
            }
        }
        return -1;
    }

    public boolean remove(Object o) {
        int i = indexOf(o);
        if (i == -1) {
            return false;
        }
        removeAt(i);
        return true;
    }

    public boolean contains(Object o) {
        return indexOf(o) >= 0;
    }

    public Object[] toArray() {
        return Arrays.copyOf(queue, size);
    }

    public int size() {
        return size;
    }

    public void clear() {
        modCount++;
        for (int i = 0; i < size; i++) {
            queue[i] = null;
        }
        size = 0;
    }

    @SuppressWarnings("unchecked")
    public E poll() {
        if (size == 0) {
            return null;
        }
        modCount++;
        E result = (E) queue[0];
        int n = --size;
        Object x = queue[n];
        queue[n] = null;
        if (n > 0) {
            siftDown(0, x);
        }
        return result;
    }

    public E remove() {
        E x = poll();
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    public E element() {
        E x = peek();
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    /** Removes the element at i; returns the element that moved before i, if any. */
    Object removeAt(int i) {
        modCount++;
        int s = --size;
        if (s == i) {
            queue[i] = null;
            return null;
        }
        Object moved = queue[s];
        queue[s] = null;
        siftDown(i, moved);
        if (queue[i] == moved) {
            siftUp(i, moved);
            if (queue[i] != moved) {
                return moved;
            }
        }
        return null;
    }

    private void siftUp(int k, Object x) {
        while (k > 0) {
            int parent = (k - 1) >>> 1;
            Object e = queue[parent];
            if (compare(x, e) >= 0) {
                break;
            }
            queue[k] = e;
            k = parent;
        }
        queue[k] = x;
    }

    private void siftDown(int k, Object x) {
        int half = size >>> 1;
        while (k < half) {
            int child = (k << 1) + 1;
            Object c = queue[child];
            int right = child + 1;
            if (right < size && compare(c, queue[right]) > 0) {
                c = queue[child = right];
            }
            if (compare(x, c) <= 0) {
                break;
            }
            queue[k] = c;
            k = child;
        }
        queue[k] = x;
    }

    public Comparator<? super E> comparator() {
        return comparator;
    }

    public Iterator<E> iterator() {
        return new Iterator<E>() {
            private int cursor;
            private int lastRet = -1;
            private ArrayDeque<E> forgetMeNot;
            private E lastRetElt;
            private int expectedModCount = modCount;

            public boolean hasNext() {
                return cursor < size || (forgetMeNot != null && !forgetMeNot.isEmpty());
            }

            @SuppressWarnings("unchecked")
            public E next() {
                if (expectedModCount != modCount) {
                    throw new ConcurrentModificationException();
                }
                if (cursor < size) {
                    return (E) queue[lastRet = cursor++];
                }
                if (forgetMeNot != null) {
                    lastRet = -1;
                    lastRetElt = forgetMeNot.poll();
                    if (lastRetElt != null) {
                        return lastRetElt;
                    }
                }
                throw new NoSuchElementException();
            }

            @SuppressWarnings("unchecked")
            public void remove() {
                if (expectedModCount != modCount) {
                    throw new ConcurrentModificationException();
                }
                if (lastRet != -1) {
                    E moved = (E) removeAt(lastRet);
                    lastRet = -1;
                    if (moved == null) {
                        cursor--;
                    } else {
                        if (forgetMeNot == null) {
                            forgetMeNot = new ArrayDeque<E>();
                        }
                        forgetMeNot.add(moved);
                    }
                } else if (lastRetElt != null) {
                    removeEq(lastRetElt);
                    lastRetElt = null;
                } else {
                    throw new IllegalStateException();
                }
                expectedModCount = modCount;
            }
        };
    }

    private void removeEq(Object o) {
        for (int i = 0; i < size; i++) {
            if (o == queue[i]) {
                removeAt(i);
                break;
            }
        }
    }
}
