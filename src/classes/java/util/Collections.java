package java.util;

/** Algorithms over collections (sort, search, reverse, shuffle, extremes) and the standard views. */
public final class Collections {
    @SuppressWarnings("rawtypes")
    static final Comparator NATURAL_ORDER = new Comparator<Comparable<Object>>() {
        public int compare(Comparable<Object> a, Comparable<Object> b) {
            return a.compareTo(b);
        }
    };

    @SuppressWarnings("rawtypes")
    private static final Comparator REVERSE_ORDER = new Comparator<Comparable<Object>>() {
        public int compare(Comparable<Object> a, Comparable<Object> b) {
            return b.compareTo(a);
        }
    };

    @SuppressWarnings("rawtypes")
    public static final List EMPTY_LIST = unmodifiableList(new ArrayList<Object>(0));

    private static Random shuffleSource;

    private Collections() {
    }

    public static <T extends Comparable<? super T>> void sort(List<T> list) {
        list.sort(null);
    }

    public static <T> void sort(List<T> list, Comparator<? super T> c) {
        list.sort(c);
    }

    @SuppressWarnings("unchecked")
    public static <T> int binarySearch(List<? extends Comparable<? super T>> list, T key) {
        return binarySearch((List<T>) list, key, (Comparator<T>) NATURAL_ORDER);
    }

    @SuppressWarnings("unchecked")
    public static <T> int binarySearch(List<? extends T> list, T key, Comparator<? super T> c) {
        Comparator<? super T> order = c == null ? (Comparator<T>) NATURAL_ORDER : c;
        int low = 0;
        int high = list.size() - 1;
        while (low <= high) {
            int mid = (low + high) >>> 1;
            int cmp = order.compare(list.get(mid), key);
            if (cmp < 0) {
                low = mid + 1;
            } else if (cmp > 0) {
                high = mid - 1;
            } else {
                return mid;
            }
        }
        return -(low + 1);
    }

    public static void reverse(List<?> list) {
        swapRange(list, 0, list.size() - 1);
    }

    private static void swapRange(List<?> list, int i, int j) {
        for (; i < j; i++, j--) {
            swap(list, i, j);
        }
    }

    @SuppressWarnings("unchecked")
    public static void swap(List<?> list, int i, int j) {
        List<Object> l = (List<Object>) list;
        l.set(i, l.set(j, l.get(i)));
    }

    public static void shuffle(List<?> list) {
        synchronized (Collections.class) {
            if (shuffleSource == null) {
                shuffleSource = new Random();
            }
        }
        shuffle(list, shuffleSource);
    }

    public static void shuffle(List<?> list, Random rnd) {
        for (int i = list.size(); i > 1; i--) {
            swap(list, i - 1, rnd.nextInt(i));
        }
    }

    public static <T> void fill(List<? super T> list, T obj) {
        for (int i = 0; i < list.size(); i++) {
            list.set(i, obj);
        }
    }

    public static void rotate(List<?> list, int distance) {
        int size = list.size();
        if (size == 0) {
            return;
        }
        distance %= size;
        if (distance < 0) {
            distance += size;
        }
        if (distance == 0) {
            return;
        }
        swapRange(list, 0, size - 1);
        swapRange(list, 0, distance - 1);
        swapRange(list, distance, size - 1);
    }

    @SuppressWarnings("unchecked")
    public static <T extends Object & Comparable<? super T>> T min(Collection<? extends T> coll) {
        return min(coll, (Comparator<T>) NATURAL_ORDER);
    }

    public static <T> T min(Collection<? extends T> coll, Comparator<? super T> comp) {
        Iterator<? extends T> i = coll.iterator();
        T candidate = i.next();
        while (i.hasNext()) {
            T next = i.next();
            if (comp.compare(next, candidate) < 0) {
                candidate = next;
            }
        }
        return candidate;
    }

    @SuppressWarnings("unchecked")
    public static <T extends Object & Comparable<? super T>> T max(Collection<? extends T> coll) {
        return max(coll, (Comparator<T>) NATURAL_ORDER);
    }

    public static <T> T max(Collection<? extends T> coll, Comparator<? super T> comp) {
        Iterator<? extends T> i = coll.iterator();
        T candidate = i.next();
        while (i.hasNext()) {
            T next = i.next();
            if (comp.compare(next, candidate) > 0) {
                candidate = next;
            }
        }
        return candidate;
    }

    public static int frequency(Collection<?> c, Object o) {
        int result = 0;
        for (Object e : c) {
            if (Objects.equals(o, e)) {
                result++;
            }
        }
        return result;
    }

    @SuppressWarnings("unchecked")
    public static <T> Comparator<T> reverseOrder() {
        return (Comparator<T>) REVERSE_ORDER;
    }

    @SuppressWarnings("unchecked")
    public static <T> Comparator<T> reverseOrder(final Comparator<T> cmp) {
        if (cmp == null) {
            return (Comparator<T>) REVERSE_ORDER;
        }
        return new Comparator<T>() {
            public int compare(T a, T b) {
                return cmp.compare(b, a);
            }
        };
    }

    /** null comes before the other values when nullSign is -1, after them when it is 1. */
    @SuppressWarnings("unchecked")
    static <T> Comparator<T> nullsOrdered(final Comparator<? super T> comparator, final int nullSign) {
        return new Comparator<T>() {
            public int compare(T a, T b) {
                if (a == null || b == null) {
                    return a == b ? 0 : a == null ? nullSign : -nullSign;
                }
                return comparator == null ? 0 : comparator.compare(a, b);
            }

            public Comparator<T> reversed() {
                return nullsOrdered(comparator == null ? null : reverseOrder((Comparator<T>) comparator), -nullSign);
            }
        };
    }

    @SafeVarargs
    public static <T> boolean addAll(Collection<? super T> c, T... elements) {
        boolean result = false;
        for (T element : elements) {
            result |= c.add(element);
        }
        return result;
    }

    @SuppressWarnings("unchecked")
    public static <T> List<T> emptyList() {
        return (List<T>) EMPTY_LIST;
    }

    public static <T> List<T> singletonList(T o) {
        ArrayList<T> list = new ArrayList<T>(1);
        list.add(o);
        return unmodifiableList(list);
    }

    public static <T> List<T> nCopies(int n, T o) {
        if (n < 0) {
            throw new IllegalArgumentException("List length = " + n);
        }
        ArrayList<T> list = new ArrayList<T>(n);
        for (int i = 0; i < n; i++) {
            list.add(o);
        }
        return unmodifiableList(list);
    }

    public static <T> List<T> unmodifiableList(final List<? extends T> list) {
        return new UnmodifiableList<T>(list);
    }

    public static <T> Collection<T> unmodifiableCollection(final Collection<? extends T> c) {
        return new UnmodifiableCollection<T>(c);
    }

    public static <T> Set<T> unmodifiableSet(Set<? extends T> s) {
        return new UnmodifiableSet<T>(s);
    }

    public static <K, V> Map<K, V> unmodifiableMap(Map<? extends K, ? extends V> m) {
        return new UnmodifiableMap<K, V>(m);
    }

    public static <T> Collection<T> synchronizedCollection(Collection<T> c) {
        return new SynchronizedCollections.SyncCollection<T>(c, null);
    }

    public static <T> Set<T> synchronizedSet(Set<T> s) {
        return new SynchronizedCollections.SyncSet<T>(s, null);
    }

    public static <T> List<T> synchronizedList(List<T> list) {
        return new SynchronizedCollections.SyncList<T>(list, null);
    }

    public static <K, V> Map<K, V> synchronizedMap(Map<K, V> m) {
        return new SynchronizedCollections.SyncMap<K, V>(m);
    }

    public static <T> Iterator<T> emptyIterator() {
        return Collections.<T>emptyList().iterator();
    }

    public static <T> ListIterator<T> emptyListIterator() {
        return Collections.<T>emptyList().listIterator();
    }

    public static <T> Enumeration<T> emptyEnumeration() {
        return enumeration(Collections.<T>emptyList());
    }

    /** Whether the two collections have no element in common; the contains of a set is asked. */
    public static boolean disjoint(Collection<?> c1, Collection<?> c2) {
        boolean askFirst = c1 instanceof Set || (!(c2 instanceof Set) && c1.size() > c2.size());
        Collection<?> asked = askFirst ? c1 : c2;
        Collection<?> walked = askFirst ? c2 : c1;
        for (Object e : walked) {
            if (asked.contains(e)) {
                return false;
            }
        }
        return true;
    }

    @SuppressWarnings("unchecked")
    public static <T> Set<T> emptySet() {
        return (Set<T>) EMPTY_SET;
    }

    @SuppressWarnings("unchecked")
    public static <K, V> Map<K, V> emptyMap() {
        return (Map<K, V>) EMPTY_MAP;
    }

    public static <T> Set<T> singleton(T o) {
        HashSet<T> set = new HashSet<T>(1);
        set.add(o);
        return unmodifiableSet(set);
    }

    public static <K, V> Map<K, V> singletonMap(K key, V value) {
        HashMap<K, V> map = new HashMap<K, V>(1);
        map.put(key, value);
        return unmodifiableMap(map);
    }

    @SuppressWarnings("rawtypes")
    public static final Set EMPTY_SET = unmodifiableSet(new HashSet<Object>(0));

    @SuppressWarnings("rawtypes")
    public static final Map EMPTY_MAP = unmodifiableMap(new HashMap<Object, Object>(0));

    /** A read-only view of a collection: queries go through, changes are refused. */
    private static class UnmodifiableCollection<E> extends AbstractCollection<E> {
        final Collection<? extends E> c;

        UnmodifiableCollection(Collection<? extends E> c) {
            this.c = Objects.requireNonNull(c);
        }

        public int size() {
            return c.size();
        }

        public boolean contains(Object o) {
            return c.contains(o);
        }

        public String toString() {
            return c.toString();
        }

        public Iterator<E> iterator() {
            final Iterator<? extends E> i = c.iterator();
            return new Iterator<E>() {
                public boolean hasNext() {
                    return i.hasNext();
                }

                public E next() {
                    return i.next();
                }
            };
        }
    }

    /** A read-only view of a set. */
    private static final class UnmodifiableSet<E> extends UnmodifiableCollection<E> implements Set<E> {
        UnmodifiableSet(Set<? extends E> s) {
            super(s);
        }

        public boolean equals(Object o) {
            return o == this || c.equals(o);
        }

        public int hashCode() {
            return c.hashCode();
        }
    }

    /** A read-only view of a map. */
    private static final class UnmodifiableMap<K, V> extends AbstractMap<K, V> {
        private final Map<? extends K, ? extends V> m;

        UnmodifiableMap(Map<? extends K, ? extends V> m) {
            this.m = Objects.requireNonNull(m);
        }

        public int size() {
            return m.size();
        }

        public boolean containsKey(Object key) {
            return m.containsKey(key);
        }

        public V get(Object key) {
            return m.get(key);
        }

        @SuppressWarnings({"unchecked", "rawtypes"})
        public Set<Map.Entry<K, V>> entrySet() {
            final Set<? extends Map.Entry<? extends K, ? extends V>> entries = m.entrySet();
            return new AbstractSet<Map.Entry<K, V>>() {
                public int size() {
                    return entries.size();
                }

                public Iterator<Map.Entry<K, V>> iterator() {
                    final Iterator<? extends Map.Entry<? extends K, ? extends V>> i = entries.iterator();
                    return new Iterator<Map.Entry<K, V>>() {
                        public boolean hasNext() {
                            return i.hasNext();
                        }

                        public Map.Entry<K, V> next() {
                            Map.Entry<? extends K, ? extends V> e = i.next();
                            return new AbstractMap.SimpleEntry<K, V>(e.getKey(), e.getValue()) {
                                public V setValue(V value) {
                                    throw new UnsupportedOperationException();
                                }
                            };
                        }
                    };
                }
            };
        }
    }

    /** A read-only view of a list. */
    private static class UnmodifiableList<E> extends AbstractList<E> implements RandomAccess {
        private final List<? extends E> list;

        UnmodifiableList(List<? extends E> list) {
            this.list = Objects.requireNonNull(list);
        }

        public E get(int index) {
            return list.get(index);
        }

        public int size() {
            return list.size();
        }

        public void sort(Comparator<? super E> c) {
            throw new UnsupportedOperationException();
        }
    }

    public static <T> Enumeration<T> enumeration(final Collection<T> c) {
        return new Enumeration<T>() {
            private final Iterator<T> i = c.iterator();

            public boolean hasMoreElements() {
                return i.hasNext();
            }

            public T nextElement() {
                return i.next();
            }
        };
    }

    public static <T> ArrayList<T> list(Enumeration<T> e) {
        ArrayList<T> l = new ArrayList<T>();
        while (e.hasMoreElements()) {
            l.add(e.nextElement());
        }
        return l;
    }
}
