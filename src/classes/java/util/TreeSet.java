package java.util;

/**
 * A set kept sorted as the keys of a navigable map, with the navigation methods and views of
 * ranges in either order (sets over views of the same map). The key sets of TreeMap and its views
 * are such sets too, of keys only: adding to them is not supported.
 */
public class TreeSet<E> extends AbstractSet<E> implements NavigableSet<E>, Cloneable, java.io.Serializable {
    private static final Object PRESENT = new Object();

    private NavigableMap<E, Object> map;
    /** Whether this is the key set of a map whose values are not this set's own. */
    private final boolean keysOnly;

    private TreeSet(NavigableMap<E, Object> map, boolean keysOnly) {
        this.map = map;
        this.keysOnly = keysOnly;
    }

    /** The keys of a map, as the map's key set. */
    @SuppressWarnings({"unchecked", "rawtypes"})
    static <K> TreeSet<K> keysOf(NavigableMap<K, ?> map) {
        return new TreeSet<K>((NavigableMap) map, true);
    }

    public TreeSet() {
        this(new TreeMap<E, Object>(), false);
    }

    public TreeSet(Comparator<? super E> comparator) {
        this(new TreeMap<E, Object>(comparator), false);
    }

    public TreeSet(Collection<? extends E> c) {
        this();
        addAll(c);
    }

    public TreeSet(SortedSet<E> s) {
        this(s.comparator());
        addAll(s);
    }

    public Iterator<E> iterator() {
        final Iterator<Map.Entry<E, Object>> entries = map.entrySet().iterator();
        return new Iterator<E>() {
            public boolean hasNext() {
                return entries.hasNext();
            }

            public E next() {
                return entries.next().getKey();
            }

            public void remove() {
                entries.remove();
            }
        };
    }

    public Iterator<E> descendingIterator() {
        return descendingSet().iterator();
    }

    public int size() {
        return map.size();
    }

    public boolean isEmpty() {
        return map.isEmpty();
    }

    public boolean contains(Object o) {
        return map.containsKey(o);
    }

    public boolean add(E e) {
        if (keysOnly) {
            throw new UnsupportedOperationException();
        }
        return map.put(e, PRESENT) == null;
    }

    /** A key of a map whose values are not PRESENT may map to null: containsKey tells. */
    public boolean remove(Object o) {
        if (!keysOnly) {
            return map.remove(o) == PRESENT;
        }
        if (!map.containsKey(o)) {
            return false;
        }
        map.remove(o);
        return true;
    }

    public void clear() {
        map.clear();
    }

    public Comparator<? super E> comparator() {
        return map.comparator();
    }

    public E first() {
        return map.firstKey();
    }

    public E last() {
        return map.lastKey();
    }

    public E floor(E e) {
        return map.floorKey(e);
    }

    public E ceiling(E e) {
        return map.ceilingKey(e);
    }

    public E lower(E e) {
        return map.lowerKey(e);
    }

    public E higher(E e) {
        return map.higherKey(e);
    }

    public E pollFirst() {
        Map.Entry<E, ?> e = map.pollFirstEntry();
        return e == null ? null : e.getKey();
    }

    public E pollLast() {
        Map.Entry<E, ?> e = map.pollLastEntry();
        return e == null ? null : e.getKey();
    }

    public NavigableSet<E> descendingSet() {
        return new TreeSet<E>(map.descendingMap(), keysOnly);
    }

    public NavigableSet<E> subSet(E fromElement, boolean fromInclusive, E toElement, boolean toInclusive) {
        return new TreeSet<E>(map.subMap(fromElement, fromInclusive, toElement, toInclusive), keysOnly);
    }

    public NavigableSet<E> headSet(E toElement, boolean inclusive) {
        return new TreeSet<E>(map.headMap(toElement, inclusive), keysOnly);
    }

    public NavigableSet<E> tailSet(E fromElement, boolean inclusive) {
        return new TreeSet<E>(map.tailMap(fromElement, inclusive), keysOnly);
    }

    public SortedSet<E> subSet(E fromElement, E toElement) {
        return subSet(fromElement, true, toElement, false);
    }

    public SortedSet<E> headSet(E toElement) {
        return headSet(toElement, false);
    }

    public SortedSet<E> tailSet(E fromElement) {
        return tailSet(fromElement, true);
    }

    /** A set of its own: the elements copied into a new map sorted the same way. */
    @SuppressWarnings("unchecked")
    public Object clone() {
        try {
            TreeSet<E> clone = (TreeSet<E>) super.clone();
            clone.map = new TreeMap<E, Object>(map.comparator());
            for (E e : this) {
                clone.map.put(e, PRESENT);
            }
            return clone;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }
}
