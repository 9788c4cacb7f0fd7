package java.util.concurrent;

import java.util.Map;

/** A map that threads may use at once, with the compound operations done atomically. */
public interface ConcurrentMap<K, V> extends Map<K, V> {
    V putIfAbsent(K key, V value);

    boolean remove(Object key, Object value);

    boolean replace(K key, V oldValue, V newValue);

    V replace(K key, V value);
}
