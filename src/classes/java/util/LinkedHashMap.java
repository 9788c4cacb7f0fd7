package java.util;

/** A HashMap that also links its entries in insertion order, the order it iterates in. */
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

    public LinkedHashMap(int initialCapacity, float loadFactor) {
        super(initialCapacity, loadFactor);
    }

    public LinkedHashMap(int initialCapacity) {
        super(initialCapacity);
    }

    public LinkedHashMap() {
        super();
    }

    public LinkedHashMap(Map<? extends K, ? extends V> m) {
        super();
        putMapEntries(m);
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
