package java.util;

/** A map whose keys are the constants of one enum type, kept in an array by ordinal. */
public class EnumMap<K extends Enum<K>, V> extends AbstractMap<K, V> implements java.io.Serializable, Cloneable {
    private static final Object NULL = new Object();   // stands for a null value

    private final Class<K> keyType;
    private final K[] keys;
    private Object[] values;
    private int size;

    public EnumMap(Class<K> keyType) {
        this.keyType = keyType;
        this.keys = keyType.getEnumConstants();
        if (keys == null) {
            throw new ClassCastException(keyType + " is not an enum type");
        }
        this.values = new Object[keys.length];
    }

    @SuppressWarnings("unchecked")
    public EnumMap(EnumMap<K, ? extends V> m) {
        this(m.keyType);
        values = m.values.clone();
        size = m.size;
    }

    @SuppressWarnings("unchecked")
    public EnumMap(Map<K, ? extends V> m) {
        this(m instanceof EnumMap ? ((EnumMap<K, ? extends V>) m).keyType : firstKeyType(m));
        putAll(m);
    }

    @SuppressWarnings("unchecked")
    private static <K extends Enum<K>> Class<K> firstKeyType(Map<K, ?> m) {
        if (m.isEmpty()) {
            throw new IllegalArgumentException("Specified map is empty");
        }
        return m.keySet().iterator().next().getDeclaringClass();
    }

    /** The ordinal of a key of this map's type, or -1 for anything else. */
    private int indexOf(Object key) {
        if (key == null) {
            return -1;
        }
        Class<?> c = key.getClass();
        if (c != keyType && c.getSuperclass() != keyType) {
            return -1;
        }
        return ((Enum<?>) key).ordinal();
    }

    @SuppressWarnings("unchecked")
    private V unmask(Object v) {
        return v == NULL ? null : (V) v;
    }

    public int size() {
        return size;
    }

    public boolean containsKey(Object key) {
        int i = indexOf(key);
        return i >= 0 && values[i] != null;
    }

    public boolean containsValue(Object value) {
        Object masked = value == null ? NULL : value;
        for (Object v : values) {
            if (v != null && masked.equals(v)) {
                return true;
            }
        }
        return false;
    }

    public V get(Object key) {
        int i = indexOf(key);
        return i < 0 ? null : unmask(values[i]);
    }

    public V put(K key, V value) {
        int i = indexOf(key);
        if (i < 0) {
            throw key == null ? new NullPointerException() : new ClassCastException(key.getClass() + " != " + keyType);
        }
        Object old = values[i];
        values[i] = value == null ? NULL : value;
        if (old == null) {
            size++;
        }
        return unmask(old);
    }

    public V remove(Object key) {
        int i = indexOf(key);
        if (i < 0 || values[i] == null) {
            return null;
        }
        Object old = values[i];
        values[i] = null;
        size--;
        return unmask(old);
    }

    public void clear() {
        Arrays.fill(values, null);
        size = 0;
    }

    /** Visits the present keys in ordinal order. */
    private abstract class OrdinalIterator<T> implements Iterator<T> {
        private int next = advance(0);
        private int last = -1;

        private int advance(int from) {
            while (from < values.length && values[from] == null) {
                from++;
            }
            return from;
        }

        abstract T at(int index);

        public boolean hasNext() {
            return next < values.length;
        }

        public T next() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            last = next;
            next = advance(next + 1);
            return at(last);
        }

        public void remove() {
            if (last < 0 || values[last] == null) {
                throw new IllegalStateException();
            }
            values[last] = null;
            size--;
            last = -1;
        }
    }

    public Set<K> keySet() {
        return new AbstractSet<K>() {
            public Iterator<K> iterator() {
                return new OrdinalIterator<K>() {
                    K at(int index) {
                        return keys[index];
                    }
                };
            }

            public int size() {
                return size;
            }

            public boolean contains(Object o) {
                return containsKey(o);
            }

            public boolean remove(Object o) {
                int before = size;
                EnumMap.this.remove(o);
                return size != before;
            }
        };
    }

    public Collection<V> values() {
        return new AbstractCollection<V>() {
            public Iterator<V> iterator() {
                return new OrdinalIterator<V>() {
                    V at(int index) {
                        return unmask(values[index]);
                    }
                };
            }

            public int size() {
                return size;
            }
        };
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                return new OrdinalIterator<Map.Entry<K, V>>() {
                    Map.Entry<K, V> at(final int index) {
                        return new AbstractMap.SimpleEntry<K, V>(keys[index], unmask(values[index])) {
                            public V setValue(V value) {
                                values[index] = value == null ? NULL : value;
                                return super.setValue(value);
                            }
                        };
                    }
                };
            }

            public int size() {
                return size;
            }
        };
    }

    @SuppressWarnings("unchecked")
    public EnumMap<K, V> clone() {
        return new EnumMap<K, V>(this);
    }
}
