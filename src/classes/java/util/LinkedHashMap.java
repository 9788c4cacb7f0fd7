package java.util;

/**
 * A HashMap that also links its entries in insertion order, the order it iterates in, or in
 * access order (least recently used first) if made so; removeEldestEntry lets a subclass evict
 * the first entry after each insertion.
 */
public class LinkedHashMap<K, V> extends HashMap<K, V> implements Map<K, V> {
    /** A node of the map that is also a link of the insertion-order list. */
    static final class LinkedNode<K, V> extends HashMap.Node<K, V> {
        LinkedNode<K, V> before;
        LinkedNode<K, V> after;

        LinkedNode(int hash, K key, V value) {
            super(hash, key, value, null);
        }
    }

    private LinkedNode<K, V> head;
    private LinkedNode<K, V> tail;
    final boolean accessOrder;

    public LinkedHashMap(int initialCapacity, float loadFactor) {
        this(initialCapacity, loadFactor, false);
    }

    public LinkedHashMap(int initialCapacity) {
        super(initialCapacity);
        accessOrder = false;
    }

    public LinkedHashMap() {
        super();
        accessOrder = false;
    }

    public LinkedHashMap(Map<? extends K, ? extends V> m) {
        super();
        accessOrder = false;
        putMapEntries(m);
    }

    public LinkedHashMap(int initialCapacity, float loadFactor, boolean accessOrder) {
        super(initialCapacity, loadFactor);
        this.accessOrder = accessOrder;
    }

    /** Whether to remove eldest, the first entry, after an insertion; never, unless overridden. */
    protected boolean removeEldestEntry(Map.Entry<K, V> eldest) {
        return false;
    }

    public V get(Object key) {
        HashMap.Node<K, V> e = getNode(key);
        if (e == null) {
            return null;
        }
        nodeAccessed(e);
        return e.value;
    }

    public V getOrDefault(Object key, V defaultValue) {
        HashMap.Node<K, V> e = getNode(key);
        if (e == null) {
            return defaultValue;
        }
        nodeAccessed(e);
        return e.value;
    }

    /** In access order, moves e to the end; that changes the iteration order, as a put would. */
    void nodeAccessed(HashMap.Node<K, V> e) {
        if (!accessOrder || e == tail) {
            return;
        }
        LinkedNode<K, V> p = (LinkedNode<K, V>) e;
        nodeRemoved(p);
        p.before = tail;
        tail.after = p;
        tail = p;
        modCount++;
    }

    void nodeInserted() {
        LinkedNode<K, V> first = head;
        if (first != null && removeEldestEntry(first)) {
            removeNode(first.hash, first.key, null, false, true);
        }
    }

    HashMap.Node<K, V> newNode(int hash, K key, V value) {
        LinkedNode<K, V> p = new LinkedNode<K, V>(hash, key, value);
        if (tail == null) {
            head = p;
        } else {
            p.before = tail;
            tail.after = p;
        }
        tail = p;
        return p;
    }

    /** Crowded bins stay lists: the order of this map does not depend on its bins. */
    void treeifyBin(HashMap.Node<K, V>[] tab, int index) {
        if (tab.length < MIN_TREEIFY_CAPACITY) {
            resize();
        }
    }

    void nodeRemoved(HashMap.Node<K, V> e) {
        LinkedNode<K, V> p = (LinkedNode<K, V>) e;
        if (p.before == null) {
            head = p.after;
        } else {
            p.before.after = p.after;
        }
        if (p.after == null) {
            tail = p.before;
        } else {
            p.after.before = p.before;
        }
        p.before = null;
        p.after = null;
    }

    public void clear() {
        super.clear();
        head = null;
        tail = null;
    }

    public boolean containsValue(Object value) {
        for (LinkedNode<K, V> e = head; e != null; e = e.after) {
            if (Objects.equals(value, e.value)) {
                return true;
            }
        }
        return false;
    }

    void reinitialize() {
        super.reinitialize();
        head = null;
        tail = null;
    }

    Iterator<HashMap.Node<K, V>> nodeIterator() {
        return new Iterator<HashMap.Node<K, V>>() {
            private LinkedNode<K, V> next = head;
            private LinkedNode<K, V> current;
            private int expectedModCount = modCount;

            public boolean hasNext() {
                return next != null;
            }

            public HashMap.Node<K, V> next() {
                if (modCount != expectedModCount) {
                    throw new ConcurrentModificationException();
                }
                if (next == null) {
                    throw new NoSuchElementException();
                }
                current = next;
                next = next.after;
                return current;
            }

            public void remove() {
                if (current == null) {
                    throw new IllegalStateException();
                }
                if (modCount != expectedModCount) {
                    throw new ConcurrentModificationException();
                }
                removeNode(current.hash, current.key, null, false, false);
                current = null;
                expectedModCount = modCount;
            }
        };
    }
}
