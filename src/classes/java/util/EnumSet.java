package java.util;

/**
 * A set of the constants of one enum type, as bits by ordinal; it iterates in ordinal order.
 * The factories make the one kind there is.
 */
public abstract class EnumSet<E extends Enum<E>> extends AbstractSet<E> implements Cloneable, java.io.Serializable {
    final Class<E> elementType;
    final E[] universe;
    long[] bits;
    int size;

    EnumSet(Class<E> elementType, E[] universe) {
        this.elementType = elementType;
        this.universe = universe;
        this.bits = new long[(universe.length + 63) >>> 6];
    }

    /** The one kind of enum set. */
    private static final class Bits<E extends Enum<E>> extends EnumSet<E> {
        Bits(Class<E> elementType, E[] universe) {
            super(elementType, universe);
        }

        private boolean ofType(Object o) {
            return o != null && (o.getClass() == elementType || o.getClass().getSuperclass() == elementType);
        }

        public boolean contains(Object o) {
            if (!ofType(o)) {
                return false;
            }
            int i = ((Enum<?>) o).ordinal();
            return (bits[i >>> 6] & (1L << i)) != 0;
        }

        public boolean add(E e) {
            if (!ofType(e)) {
                throw e == null ? new NullPointerException() : new ClassCastException(e.getClass() + " != " + elementType);
            }
            int i = e.ordinal();
            long before = bits[i >>> 6];
            bits[i >>> 6] = before | (1L << i);
            if (bits[i >>> 6] == before) {
                return false;
            }
            size++;
            return true;
        }

        public boolean remove(Object o) {
            if (!contains(o)) {
                return false;
            }
            int i = ((Enum<?>) o).ordinal();
            bits[i >>> 6] &= ~(1L << i);
            size--;
            return true;
        }

        public int size() {
            return size;
        }

        public void clear() {
            Arrays.fill(bits, 0);
            size = 0;
        }

        public Iterator<E> iterator() {
            return new Iterator<E>() {
                private int next = advance(0);
                private int last = -1;

                private int advance(int from) {
                    while (from < universe.length && (bits[from >>> 6] & (1L << from)) == 0) {
                        from++;
                    }
                    return from;
                }

                public boolean hasNext() {
                    return next < universe.length;
                }

                public E next() {
                    if (!hasNext()) {
                        throw new NoSuchElementException();
                    }
                    last = next;
                    next = advance(next + 1);
                    return universe[last];
                }

                public void remove() {
                    if (last < 0) {
                        throw new IllegalStateException();
                    }
                    Bits.this.remove(universe[last]);
                    last = -1;
                }
            };
        }
    }

    public static <E extends Enum<E>> EnumSet<E> noneOf(Class<E> elementType) {
        E[] universe = elementType.getEnumConstants();
        if (universe == null) {
            throw new ClassCastException(elementType + " not an enum");
        }
        return new Bits<E>(elementType, universe);
    }

    public static <E extends Enum<E>> EnumSet<E> allOf(Class<E> elementType) {
        EnumSet<E> s = noneOf(elementType);
        for (E e : s.universe) {
            s.add(e);
        }
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> copyOf(EnumSet<E> s) {
        return s.clone();
    }

    public static <E extends Enum<E>> EnumSet<E> copyOf(Collection<E> c) {
        if (c instanceof EnumSet) {
            return ((EnumSet<E>) c).clone();
        }
        if (c.isEmpty()) {
            throw new IllegalArgumentException("Collection is empty");
        }
        Iterator<E> i = c.iterator();
        EnumSet<E> s = of(i.next());
        while (i.hasNext()) {
            s.add(i.next());
        }
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> complementOf(EnumSet<E> s) {
        EnumSet<E> result = noneOf(s.elementType);
        for (E e : s.universe) {
            if (!s.contains(e)) {
                result.add(e);
            }
        }
        return result;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e) {
        EnumSet<E> s = noneOf(e.getDeclaringClass());
        s.add(e);
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2) {
        EnumSet<E> s = of(e1);
        s.add(e2);
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2, E e3) {
        EnumSet<E> s = of(e1, e2);
        s.add(e3);
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2, E e3, E e4) {
        EnumSet<E> s = of(e1, e2, e3);
        s.add(e4);
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2, E e3, E e4, E e5) {
        EnumSet<E> s = of(e1, e2, e3, e4);
        s.add(e5);
        return s;
    }

    @SafeVarargs
    public static <E extends Enum<E>> EnumSet<E> of(E first, E... rest) {
        EnumSet<E> s = of(first);
        for (E e : rest) {
            s.add(e);
        }
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> range(E from, E to) {
        if (from.compareTo(to) > 0) {
            throw new IllegalArgumentException(from + " > " + to);
        }
        EnumSet<E> s = noneOf(from.getDeclaringClass());
        for (int i = from.ordinal(); i <= to.ordinal(); i++) {
            s.add(s.universe[i]);
        }
        return s;
    }

    @SuppressWarnings("unchecked")
    public EnumSet<E> clone() {
        try {
            EnumSet<E> copy = (EnumSet<E>) super.clone();
            copy.bits = bits.clone();
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new AssertionError(e);
        }
    }
}
