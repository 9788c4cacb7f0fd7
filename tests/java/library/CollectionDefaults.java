import java.util.*;
import java.util.function.*;

/**
 * Lambdas and method references given to the default methods of the collections: Iterable.forEach,
 * Collection.removeIf, List.sort and replaceAll, the Map methods that compute, merge and visit, and
 * the unmodifiable collections of List.of, Set.of and Map.of (whose iteration order java leaves
 * open, so only their contents are printed).
 */
public class CollectionDefaults {
    public static void main(String[] args) {
        lists();
        maps();
        binOrder();
        unmodifiable();
    }

    static void lists() {
        List<String> words = new ArrayList<>(Arrays.asList("pear", "fig", "banana", "kiwi", "apple", "date"));
        StringBuilder out = new StringBuilder();
        words.forEach(w -> out.append(w.charAt(0)));
        System.out.println(out);
        System.out.println(words.removeIf(w -> w.length() == 4) + " " + words + " " + words.removeIf(String::isEmpty));
        words.replaceAll(String::toUpperCase);
        words.sort(Comparator.naturalOrder());
        System.out.println(words);
        words.sort(null);
        words.sort((a, b) -> b.length() - a.length());
        System.out.println(words);
        LinkedList<Integer> linked = new LinkedList<>(Arrays.asList(5, 3, 8, 1));
        linked.sort(Comparator.reverseOrder());
        linked.replaceAll(x -> x * 10);
        linked.removeIf(x -> x == 30);
        System.out.println(linked);
        Set<Integer> set = new HashSet<>(Arrays.asList(1, 2, 3, 4, 5, 6));
        set.removeIf(x -> x % 3 == 0);
        System.out.println(set + " " + set.stream().mapToInt(x -> x).sum());
        Iterator<String> it = Arrays.asList("x", "y", "z").iterator();
        it.next();
        it.forEachRemaining(s -> out.append(s));
        System.out.println(out);
        Integer[] boxed = {4, 1, 3};
        String[] typed = new ArrayList<>(Arrays.asList("q", "r")).toArray(String[]::new);
        Arrays.asList(boxed).replaceAll(x -> x + 1);
        System.out.println(Arrays.toString(boxed) + " " + Arrays.toString(typed));
        Vector<String> v = new Vector<>(Arrays.asList("b", "a"));
        v.sort(String::compareTo);
        ArrayDeque<Integer> deque = new ArrayDeque<>(Arrays.asList(1, 2, 3));
        deque.removeIf(x -> x == 2);
        System.out.println(v + " " + deque);
        for (Deque<String> d : Arrays.<Deque<String>>asList(new ArrayDeque<>(), new LinkedList<>())) {
            d.addAll(Arrays.asList("a", "b", "a", "c", "a"));
            System.out.println(d.removeFirstOccurrence("a") + " " + d + " " + d.removeLastOccurrence("a") + " " + d
                    + " " + d.removeLastOccurrence("x") + " " + d.removeFirstOccurrence("c") + " " + d);
        }
        List<Runnable> actions = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            final int k = i;
            actions.add(() -> out.append(k));
        }
        out.setLength(0);
        actions.forEach(Runnable::run);
        System.out.println(out);
    }

    static void maps() {
        Map<String, Integer> counts = new HashMap<>();
        for (String w : "to be or not to be that is the question to".split(" ")) {
            counts.merge(w, 1, Integer::sum);
        }
        System.out.println(counts);
        Map<String, Integer> sorted = new TreeMap<>(counts);
        StringBuilder out = new StringBuilder();
        sorted.forEach((k, v) -> out.append(k).append(':').append(v).append(' '));
        System.out.println(out.toString().trim());
        System.out.println(counts.getOrDefault("be", 0) + " " + counts.getOrDefault("maybe", -1) + " " + counts.putIfAbsent("be", 9)
                + " " + counts.putIfAbsent("new", 7) + " " + counts.get("new"));
        Map<Integer, List<String>> byLength = new TreeMap<>();
        for (String w : Arrays.asList("one", "two", "three", "four", "five", "six")) {
            byLength.computeIfAbsent(w.length(), k -> new ArrayList<>()).add(w);
        }
        System.out.println(byLength);
        System.out.println(counts.computeIfPresent("to", (k, v) -> v * 100) + " " + counts.computeIfPresent("absent", (k, v) -> 1)
                + " " + counts.computeIfPresent("or", (k, v) -> null) + " " + counts.containsKey("or"));
        System.out.println(counts.compute("is", (k, v) -> v == null ? 1 : v + 1) + " " + counts.compute("zz", (k, v) -> v == null ? 1 : v + 1)
                + " " + counts.merge("zz", 5, (a, b) -> null) + " " + counts.containsKey("zz"));
        counts.replaceAll((k, v) -> v + k.length());
        System.out.println(new TreeMap<>(counts));
        System.out.println(counts.remove("be", 99) + " " + counts.remove("be", 4) + " " + counts.replace("that", 0) + " " + counts.get("that"));
        System.out.println(counts.replace("that", 1, 5) + " " + counts.replace("that", 0, 5) + " " + counts.get("that")
                + " " + counts.replace("absent", null, 1) + " " + counts.containsKey("absent"));
        Map<String, Integer> withNull = new TreeMap<>();
        withNull.put("n", null);
        System.out.println(withNull.replace("n", null, 3) + " " + withNull);
        Map<Character, Integer> letters = new LinkedHashMap<>();
        "mississippi".chars().forEach(c -> letters.merge((char) c, 1, Integer::sum));
        System.out.println(letters);
        Map<String, Integer> table = new Hashtable<>();
        table.computeIfAbsent("h", k -> 8);
        table.merge("h", 2, Math::max);
        System.out.println(table);
    }

    /**
     * The order of keys in a hash map built by put and by the remapping methods, which place a new
     * key at the other end of its bin, with colliding keys ("Aa" and "BB" hash alike) and with bins
     * crowded enough to become trees.
     */
    static void binOrder() {
        String[] words = {"be", "or", "to", "not", "Aa", "BB", "C#", "that", "is"};
        String[] colliding = new String[40];
        for (int i = 0; i < colliding.length; i++) {
            StringBuilder s = new StringBuilder();
            for (int bit = 0; bit < 6; bit++) {
                s.append((i >> bit & 1) == 0 ? "Aa" : "BB");
            }
            colliding[i] = s.toString();
        }
        for (String[] keys : Arrays.asList(words, colliding)) {
            for (int how = 0; how < 4; how++) {
                Map<String, Integer> m = new HashMap<>();
                for (String k : keys) {
                    if (how == 0) {
                        m.put(k, 1);
                    } else if (how == 1) {
                        m.merge(k, 1, Integer::sum);
                    } else if (how == 2) {
                        m.computeIfAbsent(k, x -> 1);
                    } else {
                        m.compute(k, (x, v) -> v == null ? 1 : v + 1);
                    }
                }
                System.out.println(m.keySet());
            }
        }
        Random r = new Random(5);
        Map<Integer, Integer> grown = new HashMap<>();
        for (int i = 0; i < 300; i++) {
            grown.merge(r.nextInt(400) * (i % 3 == 0 ? 16 : 1), i, Integer::sum);
        }
        System.out.println(grown.keySet().stream().limit(40).collect(java.util.stream.Collectors.toList()));
        try {
            Map<String, Integer> m = new HashMap<>();
            m.computeIfAbsent("a", k -> m.put("b", 2));
        } catch (ConcurrentModificationException e) {
            System.out.println("the mapping function changed the map");
        }
    }

    static void unmodifiable() {
        List<Integer> list = List.of(3, 1, 2);
        Set<String> set = Set.of("a", "b", "c");
        Map<String, Integer> map = Map.of("one", 1, "two", 2, "three", 3);
        Map<String, Integer> entries = Map.ofEntries(Map.entry("x", 24), Map.entry("y", 25));
        System.out.println(list + " " + List.of() + " " + set.size() + " " + set.contains("b") + " " + new TreeSet<>(set));
        System.out.println(map.size() + " " + map.get("two") + " " + new TreeMap<>(map) + " " + entries.get("y") + " " + Map.entry("k", "v"));
        System.out.println(Set.copyOf(Arrays.asList(2, 2, 1)).size() + " " + new TreeMap<>(Map.copyOf(entries)) + " " + List.copyOf(set).size()
                + " " + Map.of().isEmpty() + " " + Set.of().size());
        List<Runnable> refused = Arrays.asList(() -> list.add(4), () -> list.set(0, 9), () -> set.remove("a"), () -> map.put("four", 4),
                () -> map.clear(), () -> Map.entry("k", "v").setValue("w"), () -> list.sort(null));
        int n = 0;
        for (Runnable r : refused) {
            try {
                r.run();
            } catch (UnsupportedOperationException e) {
                n++;
            }
        }
        System.out.println(n + " refused");
        List<Supplier<Object>> invalid = Arrays.asList(() -> List.of(1, null), () -> Set.of("a", "a"), () -> Map.of("k", 1, "k", 2),
                () -> Map.of("k", null), () -> Map.entry(null, 1), () -> Set.of((Object) null));
        for (Supplier<Object> s : invalid) {
            try {
                s.get();
            } catch (IllegalArgumentException | NullPointerException e) {
                System.out.println(e.getClass().getSimpleName() + (e.getMessage() != null && e instanceof IllegalArgumentException ? ": " + e.getMessage() : ""));
            }
        }
    }
}
