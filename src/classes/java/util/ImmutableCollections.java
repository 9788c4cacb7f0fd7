package java.util;

/**
 * The unmodifiable collections of List.of, Set.of and Map.of and their copyOf forms: no null
 * elements, keys or values, no duplicate set elements or map keys; sets and maps iterate in the
 * order their elements were given.
 */
final class ImmutableCollections {
    private ImmutableCollections() {
    }

    static <E> Set<E> setOf(E[] elements) {
        LinkedHashMap<E, Boolean> present = new LinkedHashMap<E, Boolean>();
        for (E e : elements) {
            if (present.put(Objects.requireNonNull(e), Boolean.TRUE) != null) {
                throw new IllegalArgumentException("duplicate element: " + e);
            }
        }
        return Collections.unmodifiableSet(present.keySet());
    }

    static <E> Set<E> setCopyOf(Collection<? extends E> coll) {
        LinkedHashMap<E, Boolean> present = new LinkedHashMap<E, Boolean>();
        for (E e : coll) {
            present.put(Objects.requireNonNull(e), Boolean.TRUE);
        }
        return Collections.unmodifiableSet(present.keySet());
    }

    /** The map of keys and values given in turn. */
    @SuppressWarnings("unchecked")
    static <K, V> Map<K, V> mapOf(Object... keysAndValues) {
        LinkedHashMap<K, V> map = new LinkedHashMap<K, V>();
        for (int i = 0; i < keysAndValues.length; i += 2) {
            K key = (K) Objects.requireNonNull(keysAndValues[i]);
            if (map.put(key, (V) Objects.requireNonNull(keysAndValues[i + 1])) != null) {
                throw new IllegalArgumentException("duplicate key: " + key);
            }
        }
        return Collections.unmodifiableMap(map);
    }

    static <K, V> Map<K, V> mapOfEntries(Map.Entry<? extends K, ? extends V>[] entries) {
        Object[] keysAndValues = new Object[entries.length * 2];
        for (int i = 0; i < entries.length; i++) {
            keysAndValues[2 * i] = entries[i].getKey();
            keysAndValues[2 * i + 1] = entries[i].getValue();
        }
        return mapOf(keysAndValues);
    }

    static <K, V> Map<K, V> mapCopyOf(Map<? extends K, ? extends V> map) {
        LinkedHashMap<K, V> copy = new LinkedHashMap<K, V>();
        for (Map.Entry<? extends K, ? extends V> e : map.entrySet()) {
            copy.put(Objects.requireNonNull(e.getKey()), Objects.requireNonNull(e.getValue()));
        }
        return Collections.unmodifiableMap(copy);
    }

    /** Map.entry: an unmodifiable key and value, neither null. */
    static <K, V> Map.Entry<K, V> entry(K key, V value) {
        return new AbstractMap.SimpleImmutableEntry<K, V>(Objects.requireNonNull(key), Objects.requireNonNull(value));
    }
}
