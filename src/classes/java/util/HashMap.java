package java.util;

/**
 * A hash table of chained entries. Table sizes are powers of two, hashes are spread by folding
 * the high half into the low half, put's new entries go to the tail of their bin and those of the
 * remapping methods (computeIfAbsent, compute, merge) to its head, a resize splits every bin in
 * order, and a crowded bin grows a small table or becomes a tree bin (TreeBin); so iteration
 * visits keys in the same order as the JDK's map.
 */
public class HashMap<K, V> extends AbstractMap<K, V> implements Map<K, V>, Cloneable,
        java.io.Serializable {
    static final int DEFAULT_INITIAL_CAPACITY = 16;
    static final int MAXIMUM_CAPACITY = 1 << 30;
    static final float DEFAULT_LOAD_FACTOR = 0.75f;
    /** Below this many bins a crowded bin makes the table grow instead of becoming a tree. */
    static final int MIN_TREEIFY_CAPACITY = 64;

    /** One key and value in a bin. */
    static class Node<K, V> implements Map.Entry<K, V> {
        final int hash;
        final K key;
        V value;
        Node<K, V> next;

        Node(int hash, K key, V value, Node<K, V> next) {
            this.hash = hash;
            this.key = key;
            this.value = value;
            this.next = next;
        }

        public final K getKey() {
            return key;
        }

        public final V getValue() {
            return value;
        }

        public final String toString() {
            return key + "=" + value;
        }

        public final int hashCode() {
            return entryHashCode(key, value);
        }

        public final V setValue(V newValue) {
            V oldValue = value;
            value = newValue;
            return oldValue;
        }

        public final boolean equals(Object o) {
            return o == this || entryEquals(this, o);
        }
    }

    Node<K, V>[] table;
    int size;
    int modCount;
    int threshold;
    final float loadFactor;

    static final int hash(Object key) {
        int h;
        return (key == null) ? 0 : (h = key.hashCode()) ^ (h >>> 16);
    }

    static final int tableSizeFor(int cap) {
        int n = -1 >>> Integer.numberOfLeadingZeros(cap - 1);
        return (n < 0) ? 1 : (n >= MAXIMUM_CAPACITY) ? MAXIMUM_CAPACITY : n + 1;
    }

    public HashMap(int initialCapacity, float loadFactor) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal initial capacity: " + initialCapacity);
        }
        if (initialCapacity > MAXIMUM_CAPACITY) {
            initialCapacity = MAXIMUM_CAPACITY;
        }
        if (loadFactor <= 0 || Float.isNaN(loadFactor)) {
            throw new IllegalArgumentException("Illegal load factor: " + loadFactor);
        }
        this.loadFactor = loadFactor;
        this.threshold = tableSizeFor(initialCapacity);
    }

    public HashMap(int initialCapacity) {
        this(initialCapacity, DEFAULT_LOAD_FACTOR);
    }

    public HashMap() {
        this.loadFactor = DEFAULT_LOAD_FACTOR;
    }

    public HashMap(Map<? extends K, ? extends V> m) {
        this.loadFactor = DEFAULT_LOAD_FACTOR;
        putMapEntries(m);
    }

    final void putMapEntries(Map<? extends K, ? extends V> m) {
        int s = m.size();
        if (s > 0) {
            if (table == null) {
                float ft = ((float) s / loadFactor) + 1.0F;
                int t = ((ft < (float) MAXIMUM_CAPACITY) ? (int) ft : MAXIMUM_CAPACITY);
                if (t > threshold) {
                    threshold = tableSizeFor(t);
                }
            } else {
                while (s > threshold && table.length < MAXIMUM_CAPACITY) {
                    resize();
                }
            }
            for (Map.Entry<? extends K, ? extends V> e : m.entrySet()) {
                putVal(hash(e.getKey()), e.getKey(), e.getValue(), false);
            }
        }
    }

    public int size() {
        return size;
    }

    public boolean isEmpty() {
        return size == 0;
    }

    public V get(Object key) {
        Node<K, V> e = getNode(key);
        return e == null ? null : e.value;
    }

    final Node<K, V> getNode(Object key) {
        Node<K, V>[] tab = table;
        if (tab == null) {
            return null;
        }
        int h = hash(key);
        for (Node<K, V> e = tab[(tab.length - 1) & h]; e != null; e = e.next) {
            if (e.hash == h && (e.key == key || (key != null && key.equals(e.key)))) {
                return e;
            }
        }
        return null;
    }

    public boolean containsKey(Object key) {
        return getNode(key) != null;
    }

    public V put(K key, V value) {
        return putVal(hash(key), key, value, false);
    }

    public V putIfAbsent(K key, V value) {
        return putVal(hash(key), key, value, true);
    }

    final V putVal(int hash, K key, V value, boolean onlyIfAbsent) {
        Node<K, V>[] tab = table;
        if (tab == null || tab.length == 0) {
            tab = resize();
        }
        int i = (tab.length - 1) & hash;
        Node<K, V> first = tab[i];
        Node<K, V> last = null;
        int binCount = 0;
        for (Node<K, V> e = first; e != null; e = e.next) {
            if (e.hash == hash && (e.key == key || (key != null && key.equals(e.key)))) {
                V oldValue = e.value;
                if (!onlyIfAbsent || oldValue == null) {
                    e.value = value;
                }
                nodeAccessed(e);
                return oldValue;
            }
            last = e;
            binCount++;
        }
        if (first instanceof TreeBin.TreeNode) {
            TreeBin.insert(tab, (TreeBin.TreeNode<K, V>) first, hash, key, value);
        } else {
            Node<K, V> node = newNode(hash, key, value);
            if (last == null) {
                tab[i] = node;
            } else {
                last.next = node;
            }
            if (binCount >= TreeBin.TREEIFY_THRESHOLD) {
                treeifyBin(tab, i);
            }
        }
        modCount++;
        if (++size > threshold) {
            resize();
        }
        nodeInserted();
        return null;
    }

    // ---- the remapping methods: the table grows before the key is looked up, a new key goes to
    // the head of its bin, and a function that changes the map fails the call

    public V computeIfAbsent(K key, java.util.function.Function<? super K, ? extends V> mappingFunction) {
        Objects.requireNonNull(mappingFunction);
        int hash = hash(key);
        Node<K, V> e = remapNode(hash, key);
        if (e != null && e.value != null) {
            return e.value;
        }
        int before = modCount;
        V v = mappingFunction.apply(key);
        checkUnchanged(before);
        if (v != null) {
            store(e, hash, key, v);
        }
        return v;
    }

    public V compute(K key, java.util.function.BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        Objects.requireNonNull(remappingFunction);
        int hash = hash(key);
        Node<K, V> e = remapNode(hash, key);
        int before = modCount;
        V v = remappingFunction.apply(key, e == null ? null : e.value);
        checkUnchanged(before);
        return remapped(e, hash, key, v);
    }

    public V merge(K key, V value, java.util.function.BiFunction<? super V, ? super V, ? extends V> remappingFunction) {
        Objects.requireNonNull(value);
        Objects.requireNonNull(remappingFunction);
        int hash = hash(key);
        Node<K, V> e = remapNode(hash, key);
        if (e == null || e.value == null) {
            store(e, hash, key, value);
            return value;
        }
        int before = modCount;
        V v = remappingFunction.apply(e.value, value);
        checkUnchanged(before);
        return remapped(e, hash, key, v);
    }

    /** The node of key (null when absent), after the growth a remapping method makes first. */
    private Node<K, V> remapNode(int hash, Object key) {
        if (size > threshold || table == null || table.length == 0) {
            resize();
        }
        for (Node<K, V> e = table[(table.length - 1) & hash]; e != null; e = e.next) {
            if (e.hash == hash && (e.key == key || (key != null && key.equals(e.key)))) {
                return e;
            }
        }
        return null;
    }

    private void checkUnchanged(int expectedModCount) {
        if (modCount != expectedModCount) {
            throw new ConcurrentModificationException();
        }
    }

    /** The new value v of node e (null when the key was absent): stored, or the key removed when v is null. */
    private V remapped(Node<K, V> e, int hash, K key, V v) {
        if (v != null) {
            store(e, hash, key, v);
        } else if (e != null) {
            removeNode(hash, key, null, false, true);
        }
        return v;
    }

    /** Gives node e the value, or enters the absent key at the head of its bin (or in its tree bin). */
    @SuppressWarnings("unchecked")
    private void store(Node<K, V> e, int hash, K key, V value) {
        if (e != null) {
            e.value = value;
            return;
        }
        Node<K, V>[] tab = table;
        int i = (tab.length - 1) & hash;
        Node<K, V> first = tab[i];
        if (first instanceof TreeBin.TreeNode) {
            TreeBin.insert(tab, (TreeBin.TreeNode<K, V>) first, hash, key, value);
        } else {
            int binCount = 0;
            for (Node<K, V> p = first; p != null; p = p.next) {
                binCount++;
            }
            Node<K, V> node = newNode(hash, key, value);
            node.next = first;
            tab[i] = node;
            if (binCount >= TreeBin.TREEIFY_THRESHOLD - 1) {
                treeifyBin(tab, i);
            }
        }
        modCount++;
        size++;
    }

    /** A crowded bin grows a small table, and becomes a tree bin in a large one. */
    void treeifyBin(Node<K, V>[] tab, int index) {
        if (tab.length < MIN_TREEIFY_CAPACITY) {
            resize();
        } else {
            TreeBin.treeifyBin(tab, index);
        }
    }

    Node<K, V> newNode(int hash, K key, V value) {
        return new Node<K, V>(hash, key, value, null);
    }

    void nodeRemoved(Node<K, V> e) {
    }

    /** Called when a put finds the entry e already there; a map in access order moves it. */
    void nodeAccessed(Node<K, V> e) {
    }

    /** Called after a put has added an entry; a map with an eviction policy may remove one. */
    void nodeInserted() {
    }

    @SuppressWarnings("unchecked")
    final Node<K, V>[] resize() {
        Node<K, V>[] oldTab = table;
        int oldCap = (oldTab == null) ? 0 : oldTab.length;
        int oldThr = threshold;
        int newCap;
        int newThr = 0;
        if (oldCap > 0) {
            if (oldCap >= MAXIMUM_CAPACITY) {
                threshold = Integer.MAX_VALUE;
                return oldTab;
            }
            newCap = oldCap << 1;
            if (newCap < MAXIMUM_CAPACITY && oldCap >= DEFAULT_INITIAL_CAPACITY) {
                newThr = oldThr << 1;
            }
        } else if (oldThr > 0) {
            newCap = oldThr;
        } else {
            newCap = DEFAULT_INITIAL_CAPACITY;
            newThr = (int) (DEFAULT_LOAD_FACTOR * DEFAULT_INITIAL_CAPACITY);
        }
        if (newThr == 0) {
            float ft = (float) newCap * loadFactor;
            newThr = (newCap < MAXIMUM_CAPACITY && ft < (float) MAXIMUM_CAPACITY
                    ? (int) ft : Integer.MAX_VALUE);
        }
        threshold = newThr;
        Node<K, V>[] newTab = (Node<K, V>[]) new Node[newCap];
        table = newTab;
        if (oldTab != null) {
            for (int j = 0; j < oldCap; ++j) {
                if (oldTab[j] instanceof TreeBin.TreeNode) {
                    TreeBin.split(newTab, j, oldCap, (TreeBin.TreeNode<K, V>) oldTab[j]);
                } else {
                    splitBin(oldTab[j], newTab, j, oldCap);
                }
            }
        }
        return newTab;
    }

    /** Moves the bin at index j of the old table into bins j and j + oldCap, keeping its order. */
    private static <K, V> void splitBin(Node<K, V> e, Node<K, V>[] newTab, int j, int oldCap) {
        Node<K, V> loHead = null;
        Node<K, V> loTail = null;
        Node<K, V> hiHead = null;
        Node<K, V> hiTail = null;
        while (e != null) {
            Node<K, V> next = e.next;
            e.next = null;
            if ((e.hash & oldCap) == 0) {
                if (loTail == null) {
                    loHead = e;
                } else {
                    loTail.next = e;
                }
                loTail = e;
            } else {
                if (hiTail == null) {
                    hiHead = e;
                } else {
                    hiTail.next = e;
                }
                hiTail = e;
            }
            e = next;
        }
        newTab[j] = loHead;
        newTab[j + oldCap] = hiHead;
    }

    public void putAll(Map<? extends K, ? extends V> m) {
        putMapEntries(m);
    }

    public V remove(Object key) {
        Node<K, V> e = removeNode(hash(key), key, null, false, true);
        return e == null ? null : e.value;
    }

    /** Removes the entry for key (with that value, if matchValue); iterators pass movable false. */
    @SuppressWarnings("unchecked")
    final Node<K, V> removeNode(int hash, Object key, Object value, boolean matchValue,
                                boolean movable) {
        Node<K, V>[] tab = table;
        if (tab == null) {
            return null;
        }
        int index = (tab.length - 1) & hash;
        Node<K, V> prev = null;
        for (Node<K, V> e = tab[index]; e != null; prev = e, e = e.next) {
            if (e.hash == hash && (e.key == key || (key != null && key.equals(e.key)))) {
                if (matchValue && !Objects.equals(value, e.value)) {
                    return null;
                }
                if (e instanceof TreeBin.TreeNode) {
                    TreeBin.remove(tab, index, (TreeBin.TreeNode<K, V>) e, movable);
                } else if (prev == null) {
                    tab[index] = e.next;
                } else {
                    prev.next = e.next;
                }
                modCount++;
                size--;
                nodeRemoved(e);
                return e;
            }
        }
        return null;
    }

    public void clear() {
        modCount++;
        if (table != null && size > 0) {
            size = 0;
            for (int i = 0; i < table.length; ++i) {
                table[i] = null;
            }
        }
    }

    public boolean containsValue(Object value) {
        if (table != null && size > 0) {
            for (Node<K, V> e : table) {
                for (; e != null; e = e.next) {
                    if (Objects.equals(value, e.value)) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    public V getOrDefault(Object key, V defaultValue) {
        Node<K, V> e = getNode(key);
        return e == null ? defaultValue : e.value;
    }

    @SuppressWarnings("unchecked")
    public Object clone() {
        HashMap<K, V> result;
        try {
            result = (HashMap<K, V>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
        result.reinitialize();
        result.putMapEntries(this);
        return result;
    }

    /** Empties a fresh clone without touching the entries it still shares with the original. */
    void reinitialize() {
        table = null;
        size = 0;
        modCount = 0;
        threshold = 0;
    }

    /** The first node from bin index on, or null; for the iterators. */
    final Node<K, V> firstFrom(int index) {
        Node<K, V>[] t = table;
        if (t == null) {
            return null;
        }
        for (int i = index; i < t.length; i++) {
            if (t[i] != null) {
                return t[i];
            }
        }
        return null;
    }

    Iterator<Node<K, V>> nodeIterator() {
        return new HashIterator();
    }

    /** Walks the bins in table order and every bin front to back. */
    final class HashIterator implements Iterator<Node<K, V>> {
        Node<K, V> next;
        Node<K, V> current;
        int expectedModCount;

        HashIterator() {
            expectedModCount = modCount;
            next = firstFrom(0);
        }

        public boolean hasNext() {
            return next != null;
        }

        public Node<K, V> next() {
            Node<K, V> e = next;
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            if (e == null) {
                throw new NoSuchElementException();
            }
            current = e;
            next = e.next != null ? e.next : firstFrom(((table.length - 1) & e.hash) + 1);
            return e;
        }

        public void remove() {
            Node<K, V> p = current;
            if (p == null) {
                throw new IllegalStateException();
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            current = null;
            removeNode(p.hash, p.key, null, false, false);
            expectedModCount = modCount;
        }
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public int size() {
                return size;
            }

            public void clear() {
                HashMap.this.clear();
            }

            @SuppressWarnings({"unchecked", "rawtypes"})
            public Iterator<Map.Entry<K, V>> iterator() {
                return (Iterator) nodeIterator();
            }

            public boolean contains(Object o) {
                if (!(o instanceof Map.Entry)) {
                    return false;
                }
                Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
                Node<K, V> candidate = getNode(e.getKey());
                return candidate != null && candidate.equals(e);
            }

            public boolean remove(Object o) {
                if (!(o instanceof Map.Entry)) {
                    return false;
                }
                Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
                Object key = e.getKey();
                return removeNode(hash(key), key, e.getValue(), true, true) != null;
            }
        };
    }

    public Set<K> keySet() {
        return new AbstractSet<K>() {
            public int size() {
                return size;
            }

            public void clear() {
                HashMap.this.clear();
            }

            public Iterator<K> iterator() {
                final Iterator<Node<K, V>> nodes = nodeIterator();
                return new Iterator<K>() {
                    public boolean hasNext() {
                        return nodes.hasNext();
                    }

                    public K next() {
                        return nodes.next().key;
                    }

                    public void remove() {
                        nodes.remove();
                    }
                };
            }

            public boolean contains(Object o) {
                return containsKey(o);
            }

            public boolean remove(Object key) {
                return removeNode(hash(key), key, null, false, true) != null;
            }
        };
    }

    public Collection<V> values() {
        return new AbstractCollection<V>() {
            public int size() {
                return size;
            }

            public void clear() {
                HashMap.this.clear();
            }

            public Iterator<V> iterator() {
                final Iterator<Node<K, V>> nodes = nodeIterator();
                return new Iterator<V>() {
                    public boolean hasNext() {
                        return nodes.hasNext();
                    }

                    public V next() {
                        return nodes.next().value;
                    }

                    public void remove() {
                        nodes.remove();
                    }
                };
            }

            public boolean contains(Object o) {
                return containsValue(o);
            }
        };
    }
}
