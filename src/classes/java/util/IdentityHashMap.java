package java.util;

/**
 * A hash map that compares keys (and values) by identity, not by equals: keys are hashed by
 * System.identityHashCode in an open-addressed table. Its iteration order follows the identity
 * hashes, which differ from run to run.
 */
public class IdentityHashMap<K, V> extends AbstractMap<K, V> implements java.io.Serializable, Cloneable {
    private static final Object NULL_KEY = new Object();

    private Object[] table;   // key, value, key, value, ...; null slots are free
    private int size;

    public IdentityHashMap() {
        this(21);
    }

    public IdentityHashMap(int expectedMaxSize) {
        if (expectedMaxSize < 0) {
            throw new IllegalArgumentException("expectedMaxSize is negative: " + expectedMaxSize);
        }
        int capacity = 4;
        while (capacity < expectedMaxSize * 3 / 2 + 1) {
            capacity <<= 1;
        }
        table = new Object[2 * capacity];
    }

    public IdentityHashMap(Map<? extends K, ? extends V> m) {
        this(m.size());
        putAll(m);
    }

    private static Object mask(Object key) {
        return key == null ? NULL_KEY : key;
    }

    @SuppressWarnings("unchecked")
    private static <T> T unmask(Object key) {
        return key == NULL_KEY ? null : (T) key;
    }

    /** The slot a key's probe starts at. */
    private static int home(Object k, int length) {
        int h = System.identityHashCode(k);
        return ((h << 1) - (h << 8)) & (length - 1);
    }

    private static int nextSlot(int i, int length) {
        return i + 2 < length ? i + 2 : 0;
    }

    /** The slot of the key, or of the free slot where it would go. */
    private static int slotOf(Object[] tab, Object k) {
        int i = home(k, tab.length);
        while (tab[i] != null && tab[i] != k) {
            i = nextSlot(i, tab.length);
        }
        return i;
    }

    public int size() {
        return size;
    }

    public boolean isEmpty() {
        return size == 0;
    }

    public V get(Object key) {
        int i = slotOf(table, mask(key));
        return table[i] == null ? null : IdentityHashMap.<V>unmask(table[i + 1]);
    }

    public boolean containsKey(Object key) {
        return table[slotOf(table, mask(key))] != null;
    }

    public boolean containsValue(Object value) {
        for (int i = 0; i < table.length; i += 2) {
            if (table[i] != null && table[i + 1] == value) {
                return true;
            }
        }
        return false;
    }

    public V put(K key, V value) {
        Object k = mask(key);
        int i = slotOf(table, k);
        if (table[i] != null) {
            V old = unmask(table[i + 1]);
            table[i + 1] = value;
            return old;
        }
        if (3 * (size + 1) > table.length) {
            resize(table.length * 2);
            i = slotOf(table, k);
        }
        table[i] = k;
        table[i + 1] = value;
        size++;
        return null;
    }

    private void resize(int length) {
        Object[] old = table;
        table = new Object[length];
        for (int j = 0; j < old.length; j += 2) {
            if (old[j] != null) {
                int i = slotOf(table, old[j]);
                table[i] = old[j];
                table[i + 1] = old[j + 1];
            }
        }
    }

    public V remove(Object key) {
        int i = slotOf(table, mask(key));
        if (table[i] == null) {
            return null;
        }
        V old = unmask(table[i + 1]);
        table[i] = null;
        table[i + 1] = null;
        size--;
        closeDeletion(i);
        return old;
    }

    /** Moves back the entries after the freed slot d that their probes would no longer reach. */
    private void closeDeletion(int d) {
        Object[] tab = table;
        int n = tab.length;
        for (int i = nextSlot(d, n); tab[i] != null; i = nextSlot(i, n)) {
            int r = home(tab[i], n);
            boolean movable = i < r ? r <= d || d <= i : r <= d && d <= i;
            if (movable) {
                tab[d] = tab[i];
                tab[d + 1] = tab[i + 1];
                tab[i] = null;
                tab[i + 1] = null;
                d = i;
            }
        }
    }

    public void clear() {
        Arrays.fill(table, null);
        size = 0;
    }

    /** Walks the keys there were when it started; entries read and remove through the map. */
    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                final List<Object> keys = new ArrayList<Object>(size);
                for (int i = 0; i < table.length; i += 2) {
                    if (table[i] != null) {
                        keys.add(table[i]);
                    }
                }
                final Iterator<Object> walk = keys.iterator();
                return new Iterator<Map.Entry<K, V>>() {
                    private Object last;

                    public boolean hasNext() {
                        return walk.hasNext();
                    }

                    public Map.Entry<K, V> next() {
                        last = walk.next();
                        final K key = unmask(last);
                        return new AbstractMap.SimpleEntry<K, V>(key, get(key)) {
                            public V setValue(V value) {
                                put(key, value);
                                return super.setValue(value);
                            }
                        };
                    }

                    public void remove() {
                        if (last == null) {
                            throw new IllegalStateException();
                        }
                        IdentityHashMap.this.remove(unmask(last));
                        last = null;
                    }
                };
            }

            public int size() {
                return size;
            }
        };
    }

    public boolean equals(Object o) {
        if (!(o instanceof IdentityHashMap)) {
            return super.equals(o);
        }
        IdentityHashMap<?, ?> m = (IdentityHashMap<?, ?>) o;
        if (m.size != size) {
            return false;
        }
        for (int i = 0; i < table.length; i += 2) {
            if (table[i] != null && (!m.containsKey(unmask(table[i])) || m.get(unmask(table[i])) != table[i + 1])) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int h = 0;
        for (int i = 0; i < table.length; i += 2) {
            if (table[i] != null) {
                h += System.identityHashCode(unmask(table[i])) ^ System.identityHashCode(table[i + 1]);
            }
        }
        return h;
    }

    public Object clone() {
        IdentityHashMap<K, V> copy = new IdentityHashMap<K, V>();
        copy.table = table.clone();
        copy.size = size;
        return copy;
    }
}
