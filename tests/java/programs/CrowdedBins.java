// Hash maps and sets whose keys collide: crowded bins grow small tables and become trees in
// large ones, which reorders them; removals (direct and through iterators) and resizes split
// and shrink the trees. Printing shows the orders.
import java.util.*;

public class CrowdedBins {
    static final class Key implements Comparable<Key> {
        final int id;

        Key(int id) {
            this.id = id;
        }

        public int hashCode() {
            return id % 3;
        }

        public boolean equals(Object o) {
            return o instanceof Key && ((Key) o).id == id;
        }

        public int compareTo(Key o) {
            return Integer.compare(o.id, id);
        }

        public String toString() {
            return "K" + id;
        }
    }

    /** Strings of n characters drawn from the pairs "Aa" and "BB", which all hash alike. */
    static List<String> collidingStrings(int pairs) {
        List<String> out = new ArrayList<String>();
        for (int mask = 0; mask < (1 << pairs); mask++) {
            StringBuilder sb = new StringBuilder();
            for (int i = 0; i < pairs; i++) {
                sb.append((mask & (1 << i)) != 0 ? "Aa" : "BB");
            }
            out.add(sb.toString());
        }
        return out;
    }

    public static void main(String[] args) {
        Map<Integer, Integer> ints = new HashMap<Integer, Integer>();
        for (int i = 0; i < 40; i++) {
            ints.put(i << 16, i);
        }
        System.out.println(ints.keySet());
        for (int i = 0; i < 40; i += 3) {
            ints.remove(i << 16);
        }
        System.out.println(ints.keySet());
        for (Iterator<Integer> it = ints.keySet().iterator(); it.hasNext();) {
            if (it.next() % 5 == 0) {
                it.remove();
            }
        }
        System.out.println(ints.keySet());
        Set<String> strings = new HashSet<String>(collidingStrings(5));
        System.out.println(strings);
        Map<String, Integer> big = new HashMap<String, Integer>(128);
        for (String s : collidingStrings(6)) {
            big.put(s, s.length());
        }
        for (int i = 0; i < 100; i++) {
            big.put("filler" + i, i);
        }
        System.out.println(big.keySet().toString().substring(0, 300));
        Random r = new Random(5);
        List<String> all = collidingStrings(6);
        for (int i = 0; i < 200; i++) {
            String s = all.get(r.nextInt(all.size()));
            if (r.nextBoolean()) {
                big.remove(s);
            } else {
                big.put(s, i);
            }
        }
        System.out.println(big.size() + " " + big.keySet().toString().hashCode() + " " + big.toString().substring(0, 200));
        Map<Key, Integer> keys = new HashMap<Key, Integer>(64);
        for (int i = 0; i < 60; i++) {
            keys.put(new Key(i * 7 % 60), i);
        }
        System.out.println(keys.keySet());
        for (int i = 0; i < 60; i += 2) {
            keys.remove(new Key(i));
        }
        System.out.println(keys.keySet());
        HashMap<Key, Integer> grown = new HashMap<Key, Integer>(64);
        for (int i = 0; i < 200; i++) {
            grown.put(new Key(i), i);
        }
        System.out.println(grown.keySet().toString().substring(0, 300) + " " + grown.get(new Key(150)));
    }
}
