package java.util.concurrent;

import java.util.AbstractMap;
import java.util.AbstractSet;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.Enumeration;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.NoSuchElementException;
import java.util.Set;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Function;

/**
 * A hash map that threads may use at once: every operation holds the map's lock, and iterators
 * walk a snapshot of the entries taken when they start (so they never fail because of changes).
 * The table grows as java's does (powers of two, three quarters full, bins split as java splits
 * them), so that entries are visited in the same order; a bin that grows long makes a small
 * table grow instead, as in java, but is not turned into a tree. Null keys and values are refused.
 */
public class ConcurrentHashMap<K, V> extends AbstractMap<K, V> implements ConcurrentMap<K, V>, java.io.Serializable {
    private static final int MAXIMUM_CAPACITY = 1 << 30;
    private static final int DEFAULT_CAPACITY = 16;
    private static final int TREEIFY_THRESHOLD = 8;
    private static final int MIN_TREEIFY_CAPACITY = 64;
    private static final int HASH_BITS = 0x7fffffff;

    /** One key and value in a bin. */
    static final class Node<K, V> implements Map.Entry<K, V> {
        final int hash;
        final K key;
        V val;
        Node<K, V> next;

        Node(int hash, K key, V val, Node<K, V> next) {
            this.hash = hash;
            this.key = key;
            this.val = val;
            this.next = next;
        }

        public K getKey() {
            return key;
        }

        public V getValue() {
            return val;
        }

        public V setValue(V value) {
            throw new UnsupportedOperationException();
        }

        public int hashCode() {
            return key.hashCode() ^ val.hashCode();
        }

        public boolean equals(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return key.equals(e.getKey()) && val.equals(e.getValue());
        }

        public String toString() {
            return key + "=" + val;
        }
    }

    private final Object lock = new Object();
    private Node<K, V>[] table;
    /** Before the table exists: its size to be (0 for the default); after: the size that makes it grow. */
    private int sizeCtl;
    private int count;

    public ConcurrentHashMap() {
    }

    public ConcurrentHashMap(int initialCapacity) {
        this(initialCapacity, 0.75f, 1);
    }

    public ConcurrentHashMap(int initialCapacity, float loadFactor) {
        this(initialCapacity, loadFactor, 1);
    }

    public ConcurrentHashMap(int initialCapacity, float loadFactor, int concurrencyLevel) {
        if (!(loadFactor > 0.0f) || initialCapacity < 0 || concurrencyLevel <= 0) {
            throw new IllegalArgumentException();
        }
        if (initialCapacity < concurrencyLevel) {
            initialCapacity = concurrencyLevel;
        }
        long size = (long) (1.0 + (long) initialCapacity / loadFactor);
        sizeCtl = size >= MAXIMUM_CAPACITY ? MAXIMUM_CAPACITY : tableSizeFor((int) size);
    }

    public ConcurrentHashMap(Map<? extends K, ? extends V> m) {
        sizeCtl = DEFAULT_CAPACITY;
        putAll(m);
    }

    static int spread(int h) {
        return (h ^ (h >>> 16)) & HASH_BITS;
    }

    private static int tableSizeFor(int c) {
        int n = -1 >>> Integer.numberOfLeadingZeros(c - 1);
        return n < 0 ? 1 : n >= MAXIMUM_CAPACITY ? MAXIMUM_CAPACITY : n + 1;
    }

    @SuppressWarnings("unchecked")
    private static <K, V> Node<K, V>[] newTable(int n) {
        return (Node<K, V>[]) new Node<?, ?>[n];
    }

    // ---- the table; every method below holds the lock

    private void initTable() {
        int n = sizeCtl > 0 ? sizeCtl : DEFAULT_CAPACITY;
        table = newTable(n);
        sizeCtl = n - (n >>> 2);
    }

    /** Doubles the table; each bin splits into the bins i and i + n, as java splits it. */
    private void transfer() {
        Node<K, V>[] tab = table;
        int n = tab.length;
        Node<K, V>[] next = newTable(n << 1);
        for (int i = n - 1; i >= 0; i--) {
            Node<K, V> f = tab[i];
            if (f == null) {
                continue;
            }
            int runBit = f.hash & n;
            Node<K, V> lastRun = f;
            for (Node<K, V> p = f.next; p != null; p = p.next) {
                int b = p.hash & n;
                if (b != runBit) {
                    runBit = b;
                    lastRun = p;
                }
            }
            Node<K, V> ln = runBit == 0 ? lastRun : null;
            Node<K, V> hn = runBit == 0 ? null : lastRun;
            for (Node<K, V> p = f; p != lastRun; p = p.next) {
                if ((p.hash & n) == 0) {
                    ln = new Node<K, V>(p.hash, p.key, p.val, ln);
                } else {
                    hn = new Node<K, V>(p.hash, p.key, p.val, hn);
                }
            }
            next[i] = ln;
            next[i + n] = hn;
        }
        table = next;
        sizeCtl = (n << 1) - (n >>> 1);
    }

    /** Grows the table until it holds size entries without growing again. */
    private void tryPresize(int size) {
        int c = size >= (MAXIMUM_CAPACITY >>> 1) ? MAXIMUM_CAPACITY : tableSizeFor(size + (size >>> 1) + 1);
        for (;;) {
            if (table == null) {
                int n = Math.max(sizeCtl, c);
                table = newTable(n);
                sizeCtl = n - (n >>> 2);
            } else if (c <= sizeCtl || table.length >= MAXIMUM_CAPACITY) {
                return;
            } else {
                transfer();
            }
        }
    }

    /** After an insertion into a bin of binCount entries: a long bin grows a small table, a full table grows. */
    private void added(int binCount) {
        if (binCount >= TREEIFY_THRESHOLD && table.length < MIN_TREEIFY_CAPACITY) {
            tryPresize(table.length << 1);
        }
        count++;
        while (count >= sizeCtl && table.length < MAXIMUM_CAPACITY) {
            transfer();
        }
    }

    private Node<K, V> find(Object key) {
        if (table == null) {
            return null;
        }
        int h = spread(key.hashCode());
        for (Node<K, V> e = table[(table.length - 1) & h]; e != null; e = e.next) {
            if (e.hash == h && (e.key == key || key.equals(e.key))) {
                return e;
            }
        }
        return null;
    }

    /** Puts the value (or keeps the present one); the value before. */
    private V putVal(K key, V value, boolean onlyIfAbsent) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        int h = spread(key.hashCode());
        if (table == null) {
            initTable();
        }
        int i = (table.length - 1) & h;
        Node<K, V> e = table[i];
        if (e == null) {
            table[i] = new Node<K, V>(h, key, value, null);
            added(0);
            return null;
        }
        for (int binCount = 1;; ++binCount) {
            if (e.hash == h && (e.key == key || key.equals(e.key))) {
                V old = e.val;
                if (!onlyIfAbsent) {
                    e.val = value;
                }
                return old;
            }
            if (e.next == null) {
                e.next = new Node<K, V>(h, key, value, null);
                added(binCount);
                return null;
            }
            e = e.next;
        }
    }

    /** Removes the key's entry when its value is cv (any value when cv is null); the value removed. */
    private V removeNode(Object key, Object cv) {
        if (table == null) {
            return null;
        }
        int h = spread(key.hashCode());
        int i = (table.length - 1) & h;
        for (Node<K, V> e = table[i], pred = null; e != null; pred = e, e = e.next) {
            if (e.hash == h && (e.key == key || key.equals(e.key))) {
                if (cv != null && !cv.equals(e.val)) {
                    return null;
                }
                if (pred == null) {
                    table[i] = e.next;
                } else {
                    pred.next = e.next;
                }
                count--;
                return e.val;
            }
        }
        return null;
    }

    private List<Node<K, V>> snapshot() {
        synchronized (lock) {
            List<Node<K, V>> nodes = new ArrayList<Node<K, V>>(count);
            if (table != null) {
                for (Node<K, V> bin : table) {
                    for (Node<K, V> e = bin; e != null; e = e.next) {
                        nodes.add(e);
                    }
                }
            }
            return nodes;
        }
    }

    // ---- the map

    public int size() {
        synchronized (lock) {
            return count;
        }
    }

    public long mappingCount() {
        return size();
    }

    public boolean isEmpty() {
        return size() == 0;
    }

    public V get(Object key) {
        synchronized (lock) {
            Node<K, V> e = find(key);
            return e == null ? null : e.val;
        }
    }

    public V getOrDefault(Object key, V defaultValue) {
        V v = get(key);
        return v == null ? defaultValue : v;
    }

    public boolean containsKey(Object key) {
        return get(key) != null;
    }

    public boolean containsValue(Object value) {
        if (value == null) {
            throw new NullPointerException();
        }
        for (Node<K, V> e : snapshot()) {
            if (value.equals(e.val)) {
                return true;
            }
        }
        return false;
    }

    public boolean contains(Object value) {
        return containsValue(value);
    }

    public V put(K key, V value) {
        synchronized (lock) {
            return putVal(key, value, false);
        }
    }

    public V putIfAbsent(K key, V value) {
        synchronized (lock) {
            return putVal(key, value, true);
        }
    }

    public void putAll(Map<? extends K, ? extends V> m) {
        synchronized (lock) {
            tryPresize(m.size());
            for (Map.Entry<? extends K, ? extends V> e : m.entrySet()) {
                putVal(e.getKey(), e.getValue(), false);
            }
        }
    }

    public V remove(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            return removeNode(key, null);
        }
    }

    public boolean remove(Object key, Object value) {
        if (key == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            return value != null && removeNode(key, value) != null;
        }
    }

    public boolean replace(K key, V oldValue, V newValue) {
        if (key == null || oldValue == null || newValue == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            Node<K, V> e = find(key);
            if (e == null || !oldValue.equals(e.val)) {
                return false;
            }
            e.val = newValue;
            return true;
        }
    }

    public V replace(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            Node<K, V> e = find(key);
            if (e == null) {
                return null;
            }
            V old = e.val;
            e.val = value;
            return old;
        }
    }

    public void clear() {
        synchronized (lock) {
            if (table != null) {
                java.util.Arrays.fill(table, null);
            }
            count = 0;
        }
    }

    public V computeIfAbsent(K key, Function<? super K, ? extends V> mappingFunction) {
        if (key == null || mappingFunction == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            Node<K, V> e = find(key);
            if (e != null) {
                return e.val;
            }
            V value = mappingFunction.apply(key);
            if (value != null) {
                putVal(key, value, false);
            }
            return value;
        }
    }

    public V computeIfPresent(K key, BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        if (key == null || remappingFunction == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            Node<K, V> e = find(key);
            if (e == null) {
                return null;
            }
            V value = remappingFunction.apply(key, e.val);
            if (value == null) {
                removeNode(key, null);
            } else {
                e.val = value;
            }
            return value;
        }
    }

    public V compute(K key, BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        if (key == null || remappingFunction == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            Node<K, V> e = find(key);
            V value = remappingFunction.apply(key, e == null ? null : e.val);
            if (value == null) {
                if (e != null) {
                    removeNode(key, null);
                }
            } else if (e != null) {
                e.val = value;
            } else {
                putVal(key, value, false);
            }
            return value;
        }
    }

    public V merge(K key, V value, BiFunction<? super V, ? super V, ? extends V> remappingFunction) {
        if (key == null || value == null || remappingFunction == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            Node<K, V> e = find(key);
            if (e == null) {
                putVal(key, value, false);
                return value;
            }
            V merged = remappingFunction.apply(e.val, value);
            if (merged == null) {
                removeNode(key, null);
            } else {
                e.val = merged;
            }
            return merged;
        }
    }

    public void forEach(BiConsumer<? super K, ? super V> action) {
        if (action == null) {
            throw new NullPointerException();
        }
        for (Node<K, V> e : snapshot()) {
            action.accept(e.key, e.val);
        }
    }

    public void replaceAll(BiFunction<? super K, ? super V, ? extends V> function) {
        if (function == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            for (Node<K, V> e : snapshot()) {
                V v = function.apply(e.key, e.val);
                if (v == null) {
                    throw new NullPointerException();
                }
                e.val = v;
            }
        }
    }

    public Enumeration<K> keys() {
        return Collections.enumeration(keySet());
    }

    public Enumeration<V> elements() {
        return Collections.enumeration(values());
    }

    // ---- views

    /** Walks a snapshot of the entries; remove takes the entry's key out of the map. */
    private abstract class SnapshotIterator<T> implements Iterator<T> {
        private final Iterator<Node<K, V>> nodes = snapshot().iterator();
        private Node<K, V> last;

        abstract T of(Node<K, V> e);

        public boolean hasNext() {
            return nodes.hasNext();
        }

        public T next() {
            if (!nodes.hasNext()) {
                throw new NoSuchElementException();
            }
            return of(last = nodes.next());
        }

        public void remove() {
            if (last == null) {
                throw new IllegalStateException();
            }
            ConcurrentHashMap.this.remove(last.key);
            last = null;
        }
    }

    /** A set of the map's keys; adding a key maps it to the view's value, when it has one. */
    public static class KeySetView<K, V> extends AbstractSet<K> implements java.io.Serializable {
        private final ConcurrentHashMap<K, V> map;
        private final V value;

        KeySetView(ConcurrentHashMap<K, V> map, V value) {
            this.map = map;
            this.value = value;
        }

        public ConcurrentHashMap<K, V> getMap() {
            return map;
        }

        public V getMappedValue() {
            return value;
        }

        public Iterator<K> iterator() {
            return map.new SnapshotIterator<K>() {
                K of(Node<K, V> e) {
                    return e.key;
                }
            };
        }

        public int size() {
            return map.size();
        }

        public boolean contains(Object o) {
            return map.containsKey(o);
        }

        public boolean remove(Object o) {
            return map.remove(o) != null;
        }

        public boolean add(K e) {
            if (value == null) {
                throw new UnsupportedOperationException();
            }
            return map.putIfAbsent(e, value) == null;
        }

        public void clear() {
            map.clear();
        }
    }

    public KeySetView<K, V> keySet() {
        return new KeySetView<K, V>(this, null);
    }

    public KeySetView<K, V> keySet(V mappedValue) {
        if (mappedValue == null) {
            throw new NullPointerException();
        }
        return new KeySetView<K, V>(this, mappedValue);
    }

    public static <K> KeySetView<K, Boolean> newKeySet() {
        return new KeySetView<K, Boolean>(new ConcurrentHashMap<K, Boolean>(), Boolean.TRUE);
    }

    public static <K> KeySetView<K, Boolean> newKeySet(int initialCapacity) {
        return new KeySetView<K, Boolean>(new ConcurrentHashMap<K, Boolean>(initialCapacity), Boolean.TRUE);
    }

    public Collection<V> values() {
        return new java.util.AbstractCollection<V>() {
            public Iterator<V> iterator() {
                return new SnapshotIterator<V>() {
                    V of(Node<K, V> e) {
                        return e.val;
                    }
                };
            }

            public int size() {
                return ConcurrentHashMap.this.size();
            }

            public void clear() {
                ConcurrentHashMap.this.clear();
            }
        };
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                return new SnapshotIterator<Map.Entry<K, V>>() {
                    Map.Entry<K, V> of(final Node<K, V> e) {
                        return new AbstractMap.SimpleEntry<K, V>(e.key, e.val) {
                            public V setValue(V value) {
                                put(e.key, value);
                                return super.setValue(value);
                            }
                        };
                    }
                };
            }

            public int size() {
                return ConcurrentHashMap.this.size();
            }

            public void clear() {
                ConcurrentHashMap.this.clear();
            }
        };
    }
}
