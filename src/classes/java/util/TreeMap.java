package java.util;

/**
 * A map kept sorted by its keys (natural order or a comparator) in an AVL tree, with the
 * navigation methods; iteration visits keys in ascending order.
 */
public class TreeMap<K, V> extends AbstractMap<K, V> implements Map<K, V>, Cloneable,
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

    public Map.Entry<K, V> pollFirstEntry() {
        Map.Entry<K, V> e = snapshot(firstNode());
        if (e != null) {
            remove(e.getKey());
        }
        return e;
    }

    public Map.Entry<K, V> pollLastEntry() {
        Map.Entry<K, V> e = snapshot(lastNode());
        if (e != null) {
            remove(e.getKey());
        }
        return e;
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

    /** Walks the nodes in ascending key order, finding each successor from the root. */
    private final class NodeIterator implements Iterator<Map.Entry<K, V>> {
        private Node<K, V> next = firstNode();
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
            next = ceilingNode(next.key, false);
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

    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                return new NodeIterator();
            }

            public int size() {
                return size;
            }

            public void clear() {
                TreeMap.this.clear();
            }
        };
    }
}
