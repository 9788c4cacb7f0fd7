import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;
import java.util.stream.IntStream;

// Stream and lambda kernel: sequential pipelines as programs write them. Each round maps, filters
// and sums a range of ints through capturing lambdas, groups a list of objects by key and counts
// them, finds a maximum and joins the names of the first few in a comparator's order.
// Checksum: a hash of every sum, group table, maximum and joined string.
public class Streams {
    static final int ROUNDS = 1500;
    static final int ITEMS = 400;

    static final class Item {
        final String name;
        final int kind;
        final int weight;

        Item(String name, int kind, int weight) {
            this.name = name;
            this.kind = kind;
            this.weight = weight;
        }

        String name() {
            return name;
        }

        int weight() {
            return weight;
        }
    }

    public static void main(String[] args) {
        List<Item> items = new ArrayList<>();
        for (int i = 0; i < ITEMS; i++) {
            items.add(new Item("item" + i, i * 7 % 13, i * 37 % 101));
        }
        long start = System.nanoTime();
        long hash = 0;
        for (int r = 0; r < ROUNDS; r++) {
            final int k = r % 97 + 1;
            long sum = IntStream.range(0, 1000).map(x -> x * k + 1).filter(x -> x % 3 != 0).asLongStream().sum();
            Map<Integer, Long> groups = items.stream().filter(it -> it.weight > k % 50)
                    .collect(Collectors.groupingBy(it -> it.kind, Collectors.counting()));
            int max = items.stream().mapToInt(Item::weight).map(w -> w ^ k).max().orElse(-1);
            String first = items.stream().filter(it -> it.kind == k % 13)
                    .sorted(Comparator.comparingInt(Item::weight).thenComparing(Item::name))
                    .limit(3).map(Item::name).collect(Collectors.joining(","));
            hash = hash * 31 + sum + groups.hashCode() * 17L + max + first.hashCode();
        }
        BenchReport.print("Streams", hash, start);
    }
}
