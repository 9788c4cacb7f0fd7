// The function interfaces implemented by anonymous classes, and the collection methods that take
// them: forEach, removeIf, replaceAll, compute, merge, and comparators built from key functions.
import java.util.*;
import java.util.function.*;

public class FunctionObjects {
    public static void main(String[] args) {
        List<String> words = new ArrayList<String>(Arrays.asList("delta", "alpha", "charlie", "bravo", "echo", "ab"));
        final StringBuilder seen = new StringBuilder();
        words.forEach(new Consumer<String>() {
            public void accept(String s) {
                seen.append(s.charAt(0));
            }
        });
        System.out.println(seen);
        words.removeIf(new Predicate<String>() {
            public boolean test(String s) {
                return s.length() < 3;
            }
        });
        words.replaceAll(new UnaryOperator<String>() {
            public String apply(String s) {
                return s.toUpperCase();
            }
        });
        System.out.println(words);
        words.sort(Comparator.comparingInt(new ToIntFunction<String>() {
            public int applyAsInt(String s) {
                return s.length();
            }
        }).thenComparing(Comparator.<String>naturalOrder()));
        System.out.println(words);
        words.sort(Comparator.comparing(new Function<String, Character>() {
            public Character apply(String s) {
                return s.charAt(s.length() - 1);
            }
        }).reversed());
        System.out.println(words);
        Map<String, Integer> counts = new HashMap<String, Integer>();
        BiFunction<Integer, Integer, Integer> add = new BiFunction<Integer, Integer, Integer>() {
            public Integer apply(Integer a, Integer b) {
                return a + b;
            }
        };
        for (String w : "a b a c b a d".split(" ")) {
            counts.merge(w, 1, add);
        }
        System.out.println(counts);
        counts.computeIfAbsent("e", new Function<String, Integer>() {
            public Integer apply(String k) {
                return 10;
            }
        });
        counts.computeIfPresent("d", new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return null;
            }
        });
        counts.compute("a", new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return v * 100;
            }
        });
        final List<String> pairs = new ArrayList<String>();
        counts.forEach(new BiConsumer<String, Integer>() {
            public void accept(String k, Integer v) {
                pairs.add(k + v);
            }
        });
        System.out.println(counts + " " + pairs + " " + counts.remove("b", 5) + " " + counts.remove("b", 2)
                + " " + counts.replace("c", 7) + " " + counts);
        Supplier<List<Integer>> maker = new Supplier<List<Integer>>() {
            public List<Integer> get() {
                return new LinkedList<Integer>(Arrays.asList(3, 1, 2));
            }
        };
        Iterator<Integer> it = maker.get().iterator();
        it.next();
        final int[] total = {0};
        it.forEachRemaining(new Consumer<Integer>() {
            public void accept(Integer v) {
                total[0] += v;
            }
        });
        System.out.println(total[0]);
    }
}
