package java.util;

/**
 * A map kept sorted by its keys (natural order or a comparator) in an AVL tree, with the
 * navigation methods; iteration visits keys in ascending order. Views of ranges of keys, in
 * either order, are RangeViews of the one tree.
 */
public class TreeMap<K, V> extends AbstractMap<K, V> implements NavigableMap<K, V>, Cloneable,
        java.io.Serializable {
    /** A node of the tree, which is also the entry the entry set shows. */
    static final class Node<K, V> implements Map.Entry<K, V> {
        final K key;
        V value;
        Node<K, V> left;
        Node<K, V> right;
        int height = 1;

        Node(K key, V value) {
            this.key = key;
            this.value = value;
        }

        public K getKey() {
            return key;
        }

        public V getValue() {
            return value;
        }

        public V setValue(V value) {
            V old = this.value;
            this.value = value;
            return old;
        }

        public boolean equals(Object o) {
            return entryEquals(this, o);
        }

        public int hashCode() {
            return entryHashCode(key, value);
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private final Comparator<? super K> comparator;
    private Node<K, V> root;
    private int size;
    private int modCount;

    public TreeMap() {
        comparator = null;
    }

    public TreeMap(Comparator<? super K> comparator) {
        this.comparator = comparator;
    }

    public TreeMap(Map<? extends K, ? extends V> m) {
        comparator = null;
        putAll(m);
    }

    /** A map of the same entries, sorted as m is. */
    public TreeMap(SortedMap<K, ? extends V> m) {
        comparator = m.comparator();
        putAll(m);
    }

    public Comparator<? super K> comparator() {
        return comparator;
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    private int compare(Object a, Object b) {
        return comparator == null ? ((Comparable) a).compareTo(b) : comparator.compare((K) a, (K) b);
    }

    public int size() {
        return size;
    }

    private Node<K, V> find(Object key) {
        if (key == null && comparator == null) {
            throw new NullPointerException();
        }
        Node<K, V> n = root;
        while (n != null) {
            int c = compare(key, n.key);
            if (c == 0) {
                return n;
            }
            n = c < 0 ? n.left : n.right;
        }
        return null;
    }

    public V get(Object key) {
        Node<K, V> n = find(key);
        return n == null ? null : n.value;
    }

    public boolean containsKey(Object key) {
        return find(key) != null;
    }

    private static int height(Node<?, ?> n) {
        return n == null ? 0 : n.height;
    }

    private static <K, V> Node<K, V> fix(Node<K, V> n) {
        n.height = 1 + Math.max(height(n.left), height(n.right));
        return n;
    }

    private static <K, V> Node<K, V> rotateRight(Node<K, V> n) {
        Node<K, V> l = n.left;
        n.left = l.right;
        l.right = fix(n);
        return fix(l);
    }

    private static <K, V> Node<K, V> rotateLeft(Node<K, V> n) {
        Node<K, V> r = n.right;
        n.right = r.left;
        r.left = fix(n);
        return fix(r);
    }

    /** Restores the AVL balance at n after one of its subtrees changed height by one. */
    private static <K, V> Node<K, V> balance(Node<K, V> n) {
        fix(n);
        int b = height(n.left) - height(n.right);
        if (b > 1) {
            if (height(n.left.left) < height(n.left.right)) {
                n.left = rotateLeft(n.left);
            }
            return rotateRight(n);
        }
        if (b < -1) {
            if (height(n.right.right) < height(n.right.left)) {
                n.right = rotateRight(n.right);
            }
            return rotateLeft(n);
        }
        return n;
    }

    private V previous;

    public V put(K key, V value) {
        if (root == null) {
            compare(key, key);
        }
        previous = null;
        root = insert(root, key, value);
        return previous;
    }

    private Node<K, V> insert(Node<K, V> n, K key, V value) {
        if (n == null) {
            size++;
            modCount++;
            return new Node<K, V>(key, value);
        }
        int c = compare(key, n.key);
        if (c == 0) {
            previous = n.value;
            n.value = value;
            return n;
        }
        if (c < 0) {
            n.left = insert(n.left, key, value);
        } else {
            n.right = insert(n.right, key, value);
        }
        return balance(n);
    }

    public V remove(Object key) {
        Node<K, V> n = find(key);
        if (n == null) {
            return null;
        }
        root = delete(root, key);
        size--;
        modCount++;
        return n.value;
    }

    private Node<K, V> delete(Node<K, V> n, Object key) {
        int c = compare(key, n.key);
        if (c < 0) {
            n.left = delete(n.left, key);
        } else if (c > 0) {
            n.right = delete(n.right, key);
        } else {
            if (n.left == null) {
                return n.right;
            }
            if (n.right == null) {
                return n.left;
            }
            Node<K, V> successor = n.right;
            while (successor.left != null) {
                successor = successor.left;
            }
            successor.right = deleteMin(n.right);
            successor.left = n.left;
            n = successor;
        }
        return balance(n);
    }

    private Node<K, V> deleteMin(Node<K, V> n) {
        if (n.left == null) {
            return n.right;
        }
        n.left = deleteMin(n.left);
        return balance(n);
    }

    public void clear() {
        modCount++;
        size = 0;
        root = null;
    }

    /** The node with the least key above (or at, when inclusive) key; null for none. */
    private Node<K, V> ceilingNode(Object key, boolean inclusive) {
        Node<K, V> best = null;
        for (Node<K, V> n = root; n != null;) {
            int c = compare(key, n.key);
            if (c < 0 || (c == 0 && inclusive)) {
                best = n;
                if (c == 0) {
                    break;
                }
                n = n.left;
            } else {
                n = n.right;
            }
        }
        return best;
    }

    /** The node with the greatest key below (or at, when inclusive) key; null for none. */
    private Node<K, V> floorNode(Object key, boolean inclusive) {
        Node<K, V> best = null;
        for (Node<K, V> n = root; n != null;) {
            int c = compare(key, n.key);
            if (c > 0 || (c == 0 && inclusive)) {
                best = n;
                if (c == 0) {
                    break;
                }
                n = n.right;
            } else {
                n = n.left;
            }
        }
        return best;
    }

    private Node<K, V> firstNode() {
        Node<K, V> n = root;
        while (n != null && n.left != null) {
            n = n.left;
        }
        return n;
    }

    private Node<K, V> lastNode() {
        Node<K, V> n = root;
        while (n != null && n.right != null) {
            n = n.right;
        }
        return n;
    }

    private static <K, V> Map.Entry<K, V> snapshot(Node<K, V> n) {
        return n == null ? null : new ImmutableEntry<K, V>(n.key, n.value);
    }

    private static <K> K keyOf(Node<K, ?> n) {
        return n == null ? null : n.key;
    }

    private static <K> K keyOrThrow(Node<K, ?> n) {
        if (n == null) {
            throw new NoSuchElementException();
        }
        return n.key;
    }

    public K firstKey() {
        return keyOrThrow(firstNode());
    }

    public K lastKey() {
        return keyOrThrow(lastNode());
    }

    public Map.Entry<K, V> firstEntry() {
        return snapshot(firstNode());
    }

    public Map.Entry<K, V> lastEntry() {
        return snapshot(lastNode());
    }

    /** The entry of node n as it was, removed from the map; null for none. */
    private Map.Entry<K, V> removed(Node<K, V> n) {
        if (n == null) {
            return null;
        }
        Map.Entry<K, V> e = snapshot(n);
        remove(n.key);
        return e;
    }

    public Map.Entry<K, V> pollFirstEntry() {
        return removed(firstNode());
    }

    public Map.Entry<K, V> pollLastEntry() {
        return removed(lastNode());
    }

    public Map.Entry<K, V> ceilingEntry(K key) {
        return snapshot(ceilingNode(key, true));
    }

    public K ceilingKey(K key) {
        return keyOf(ceilingNode(key, true));
    }

    public Map.Entry<K, V> higherEntry(K key) {
        return snapshot(ceilingNode(key, false));
    }

    public K higherKey(K key) {
        return keyOf(ceilingNode(key, false));
    }

    public Map.Entry<K, V> floorEntry(K key) {
        return snapshot(floorNode(key, true));
    }

    public K floorKey(K key) {
        return keyOf(floorNode(key, true));
    }

    public Map.Entry<K, V> lowerEntry(K key) {
        return snapshot(floorNode(key, false));
    }

    public K lowerKey(K key) {
        return keyOf(floorNode(key, false));
    }

    /** An entry that is not part of the map. */
    private static final class ImmutableEntry<K, V> extends AbstractMap.SimpleEntry<K, V> {
        ImmutableEntry(K key, V value) {
            super(key, value);
        }

        public V setValue(V value) {
            throw new UnsupportedOperationException();
        }
    }

    @SuppressWarnings("unchecked")
    public Object clone() {
        TreeMap<K, V> clone;
        try {
            clone = (TreeMap<K, V>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
        clone.root = copy(root);
        clone.modCount = 0;
        return clone;
    }

    private static <K, V> Node<K, V> copy(Node<K, V> n) {
        if (n == null) {
            return null;
        }
        Node<K, V> c = new Node<K, V>(n.key, n.value);
        c.height = n.height;
        c.left = copy(n.left);
        c.right = copy(n.right);
        return c;
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                return whole().entrySet().iterator();
            }

            public int size() {
                return size;
            }

            public void clear() {
                TreeMap.this.clear();
            }
        };
    }

    public Set<K> keySet() {
        return navigableKeySet();
    }

    public NavigableSet<K> navigableKeySet() {
        return TreeSet.keysOf(this);
    }

    public NavigableSet<K> descendingKeySet() {
        return descendingMap().navigableKeySet();
    }

    public NavigableMap<K, V> descendingMap() {
        return new RangeView(true, null, false, true, null, false, true);
    }

    /** The whole map as a view, which has no bounds to check. */
    private RangeView whole() {
        return new RangeView(true, null, false, true, null, false, false);
    }

    public NavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
        return whole().subMap(fromKey, fromInclusive, toKey, toInclusive);
    }

    public NavigableMap<K, V> headMap(K toKey, boolean inclusive) {
        return whole().headMap(toKey, inclusive);
    }

    public NavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
        return whole().tailMap(fromKey, inclusive);
    }

    public SortedMap<K, V> subMap(K fromKey, K toKey) {
        return subMap(fromKey, true, toKey, false);
    }

    public SortedMap<K, V> headMap(K toKey) {
        return headMap(toKey, false);
    }

    public SortedMap<K, V> tailMap(K fromKey) {
        return tailMap(fromKey, true);
    }

    /**
     * The entries of a range of keys (from lo unless fromStart, up to hi unless toEnd, each bound
     * inclusive or not), in ascending or descending order; changes write through to the map, and
     * a key put must lie in the range. "Lowest" and "highest" below are in the keys' own order,
     * "first" and "after" in the view's.
     */
    private final class RangeView extends AbstractMap<K, V> implements NavigableMap<K, V> {
        private final boolean fromStart;
        private final K lo;
        private final boolean loInclusive;
        private final boolean toEnd;
        private final K hi;
        private final boolean hiInclusive;
        private final boolean descending;

        RangeView(boolean fromStart, K lo, boolean loInclusive, boolean toEnd, K hi, boolean hiInclusive,
                  boolean descending) {
            // Comparing a bound with itself checks its type, and that it may be null.
            if (!fromStart) {
                compare(lo, lo);
            }
            if (!toEnd) {
                compare(hi, hi);
            }
            if (!fromStart && !toEnd && compare(lo, hi) > 0) {
                throw new IllegalArgumentException("fromKey > toKey");
            }
            this.fromStart = fromStart;
            this.lo = lo;
            this.loInclusive = loInclusive;
            this.toEnd = toEnd;
            this.hi = hi;
            this.hiInclusive = hiInclusive;
            this.descending = descending;
        }

        private boolean tooLow(Object key) {
            if (fromStart) {
                return false;
            }
            int c = compare(key, lo);
            return c < 0 || (c == 0 && !loInclusive);
        }

        private boolean tooHigh(Object key) {
            if (toEnd) {
                return false;
            }
            int c = compare(key, hi);
            return c > 0 || (c == 0 && !hiInclusive);
        }

        private boolean inRange(Object key) {
            return !tooLow(key) && !tooHigh(key);
        }

        /** Whether a bound of a view made from this one lies in this range; an exclusive one may be its bound. */
        private void checkBound(K key, boolean inclusive, String which) {
            boolean inside = inclusive ? inRange(key)
                    : (fromStart || compare(key, lo) >= 0) && (toEnd || compare(key, hi) <= 0);
            if (!inside) {
                throw new IllegalArgumentException(which + " out of range");
            }
        }

        private Node<K, V> lowest() {
            Node<K, V> n = fromStart ? firstNode() : ceilingNode(lo, loInclusive);
            return n == null || tooHigh(n.key) ? null : n;
        }

        private Node<K, V> highest() {
            Node<K, V> n = toEnd ? lastNode() : floorNode(hi, hiInclusive);
            return n == null || tooLow(n.key) ? null : n;
        }

        private Node<K, V> ceiling(Object key, boolean inclusive) {
            if (tooLow(key)) {
                return lowest();
            }
            Node<K, V> n = ceilingNode(key, inclusive);
            return n == null || tooHigh(n.key) ? null : n;
        }

        private Node<K, V> floor(Object key, boolean inclusive) {
            if (tooHigh(key)) {
                return highest();
            }
            Node<K, V> n = floorNode(key, inclusive);
            return n == null || tooLow(n.key) ? null : n;
        }

        private Node<K, V> first() {
            return descending ? highest() : lowest();
        }

        private Node<K, V> last() {
            return descending ? lowest() : highest();
        }

        /** The next node after key in the view's order (or at it, when inclusive). */
        private Node<K, V> after(Object key, boolean inclusive) {
            return descending ? floor(key, inclusive) : ceiling(key, inclusive);
        }

        private Node<K, V> before(Object key, boolean inclusive) {
            return descending ? ceiling(key, inclusive) : floor(key, inclusive);
        }

        public Comparator<? super K> comparator() {
            return descending ? Collections.reverseOrder(comparator) : comparator;
        }

        public int size() {
            if (fromStart && toEnd) {
                return size;
            }
            int n = 0;
            for (Node<K, V> e = first(); e != null; e = after(e.key, false)) {
                n++;
            }
            return n;
        }

        public boolean isEmpty() {
            return first() == null;
        }

        public boolean containsKey(Object key) {
            return inRange(key) && TreeMap.this.containsKey(key);
        }

        public V get(Object key) {
            return inRange(key) ? TreeMap.this.get(key) : null;
        }

        public V put(K key, V value) {
            if (!inRange(key)) {
                throw new IllegalArgumentException("key out of range");
            }
            return TreeMap.this.put(key, value);
        }

        public V remove(Object key) {
            return inRange(key) ? TreeMap.this.remove(key) : null;
        }

        public K firstKey() {
            return keyOrThrow(first());
        }

        public K lastKey() {
            return keyOrThrow(last());
        }

        public Map.Entry<K, V> firstEntry() {
            return snapshot(first());
        }

        public Map.Entry<K, V> lastEntry() {
            return snapshot(last());
        }

        public Map.Entry<K, V> pollFirstEntry() {
            return removed(first());
        }

        public Map.Entry<K, V> pollLastEntry() {
            return removed(last());
        }

        public Map.Entry<K, V> ceilingEntry(K key) {
            return snapshot(after(key, true));
        }

        public K ceilingKey(K key) {
            return keyOf(after(key, true));
        }

        public Map.Entry<K, V> higherEntry(K key) {
            return snapshot(after(key, false));
        }

        public K higherKey(K key) {
            return keyOf(after(key, false));
        }

        public Map.Entry<K, V> floorEntry(K key) {
            return snapshot(before(key, true));
        }

        public K floorKey(K key) {
            return keyOf(before(key, true));
        }

        public Map.Entry<K, V> lowerEntry(K key) {
            return snapshot(before(key, false));
        }

        public K lowerKey(K key) {
            return keyOf(before(key, false));
        }

        public Set<K> keySet() {
            return navigableKeySet();
        }

        public NavigableSet<K> navigableKeySet() {
            return TreeSet.keysOf(this);
        }

        public NavigableSet<K> descendingKeySet() {
            return descendingMap().navigableKeySet();
        }

        public NavigableMap<K, V> descendingMap() {
            return new RangeView(fromStart, lo, loInclusive, toEnd, hi, hiInclusive, !descending);
        }

        public NavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
            checkBound(fromKey, fromInclusive, "fromKey");
            checkBound(toKey, toInclusive, "toKey");
            return descending ? new RangeView(false, toKey, toInclusive, false, fromKey, fromInclusive, true)
                    : new RangeView(false, fromKey, fromInclusive, false, toKey, toInclusive, false);
        }

        public NavigableMap<K, V> headMap(K toKey, boolean inclusive) {
            checkBound(toKey, inclusive, "toKey");
            return descending ? new RangeView(false, toKey, inclusive, toEnd, hi, hiInclusive, true)
                    : new RangeView(fromStart, lo, loInclusive, false, toKey, inclusive, false);
        }

        public NavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
            checkBound(fromKey, inclusive, "fromKey");
            return descending ? new RangeView(fromStart, lo, loInclusive, false, fromKey, inclusive, true)
                    : new RangeView(false, fromKey, inclusive, toEnd, hi, hiInclusive, false);
        }

        public SortedMap<K, V> subMap(K fromKey, K toKey) {
            return subMap(fromKey, true, toKey, false);
        }

        public SortedMap<K, V> headMap(K toKey) {
            return headMap(toKey, false);
        }

        public SortedMap<K, V> tailMap(K fromKey) {
            return tailMap(fromKey, true);
        }

        public Set<Map.Entry<K, V>> entrySet() {
            return new AbstractSet<Map.Entry<K, V>>() {
                public Iterator<Map.Entry<K, V>> iterator() {
                    return new ViewIterator();
                }

                public int size() {
                    return RangeView.this.size();
                }
            };
        }

        /** Walks the range in the view's order, finding each next node from the root. */
        private final class ViewIterator implements Iterator<Map.Entry<K, V>> {
            private Node<K, V> next = first();
            private Node<K, V> lastReturned;
            private int expectedModCount = modCount;

            public boolean hasNext() {
                return next != null;
            }

            public Map.Entry<K, V> next() {
                if (next == null) {
                    throw new NoSuchElementException();
                }
                if (modCount != expectedModCount) {
                    throw new ConcurrentModificationException();
                }
                lastReturned = next;
                next = after(next.key, false);
                return lastReturned;
            }

            public void remove() {
                if (lastReturned == null) {
                    throw new IllegalStateException();
                }
                if (modCount != expectedModCount) {
                    throw new ConcurrentModificationException();
                }
                TreeMap.this.remove(lastReturned.key);
                expectedModCount = modCount;
                lastReturned = null;
            }
        }
    }
}
