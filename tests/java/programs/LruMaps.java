// LinkedHashMap in access order and with an eviction policy: which operations move an entry to the
// end, which entry a bounded cache drops, and that a lookup during iteration of an access-ordered
// map is a change the iterator notices.
import java.util.*;

public class LruMaps {
    /** A cache of at most max entries that drops the least recently used one. */
    static class Cache<K, V> extends LinkedHashMap<K, V> {
        final int max;
        final List<Object> evicted = new ArrayList<Object>();

        Cache(int max, boolean accessOrder) {
            super(16, 0.75f, accessOrder);
            this.max = max;
        }

        protected boolean removeEldestEntry(Map.Entry<K, V> eldest) {
            if (size() <= max) {
                return false;
            }
            evicted.add(eldest.getKey() + "=" + eldest.getValue());
            return true;
        }
    }

    public static void main(String[] args) {
        for (boolean accessOrder : new boolean[] {false, true}) {
            LinkedHashMap<String, Integer> m = new LinkedHashMap<String, Integer>(4, 0.75f, accessOrder);
            for (String k : "a b c d e".split(" ")) {
                m.put(k, k.charAt(0) - 'a');
            }
            String[] steps = {"get b", "get z", "put a", "putIfAbsent c", "putIfAbsent f", "getOrDefault d",
                "getOrDefault y", "containsKey e", "remove b", "put b", "get e", "get e"};
            for (String step : steps) {
                String[] w = step.split(" ");
                Object r;
                switch (w[0]) {
                    case "get": r = m.get(w[1]); break;
                    case "put": r = m.put(w[1], 10); break;
                    case "putIfAbsent": r = m.putIfAbsent(w[1], 20); break;
                    case "getOrDefault": r = m.getOrDefault(w[1], -1); break;
                    case "containsKey": r = m.containsKey(w[1]); break;
                    default: r = m.remove(w[1]); break;
                }
                System.out.println(accessOrder + " " + step + " -> " + r + " " + m.keySet() + " " + m.values());
            }
            try {
                for (String k : m.keySet()) {
                    m.get(k);
                }
                System.out.println("lookups while iterating: no change");
            } catch (ConcurrentModificationException e) {
                System.out.println("lookups while iterating: ConcurrentModificationException");
            }
            Iterator<Map.Entry<String, Integer>> it = m.entrySet().iterator();
            it.next();
            it.remove();
            m.get(m.keySet().iterator().next());
            System.out.println(m);
        }
        Random r = new Random(7);
        for (boolean accessOrder : new boolean[] {false, true}) {
            Cache<Integer, Integer> cache = new Cache<Integer, Integer>(5, accessOrder);
            int hits = 0;
            for (int i = 0; i < 200; i++) {
                int key = r.nextInt(12);
                if (cache.get(key) != null) {
                    hits++;
                } else {
                    cache.put(key, i);
                }
            }
            System.out.println(accessOrder + " hits " + hits + " " + cache + " evicted " + cache.evicted.size()
                    + " " + cache.evicted.subList(0, 10));
        }
        Cache<String, String> none = new Cache<String, String>(0, true);
        none.put("only", "x");
        System.out.println(none + " " + none.evicted);
    }
}
