import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Sequential streams as programs write them: pipelines of objects and of ints, longs and doubles,
 * the order in which lazy stages run their side effects, short-circuiting, the collectors, and the
 * errors of streams used twice, duplicate keys and null keys.
 */
public class StreamPipelines {
    static final class City {
        final String name;
        final String country;
        final int population;
        final double area;

        City(String name, String country, int population, double area) {
            this.name = name;
            this.country = country;
            this.population = population;
            this.area = area;
        }

        String name() {
            return name;
        }

        String country() {
            return country;
        }

        public String toString() {
            return name;
        }
    }

    static final List<City> CITIES = Arrays.asList(
            new City("Lyon", "FR", 516092, 47.87), new City("Paris", "FR", 2161000, 105.4),
            new City("Porto", "PT", 237591, 41.42), new City("Lisbon", "PT", 505526, 100.05),
            new City("Munich", "DE", 1488202, 310.4), new City("Berlin", "DE", 3645000, 891.8),
            new City("Hamburg", "DE", 1841000, 755.2), new City("Nice", "FR", 342522, 71.92),
            new City("Bremen", "DE", 569352, 326.7), new City("Braga", "PT", 193333, 183.4));

    public static void main(String[] args) {
        objectPipelines();
        laziness();
        primitivePipelines();
        sources();
        collectors();
        groups();
        errors();
    }

    static void objectPipelines() {
        System.out.println(CITIES.stream().filter(c -> c.population > 1000000).map(City::name).collect(Collectors.toList()));
        System.out.println(CITIES.stream().map(c -> c.name.toUpperCase()).sorted().skip(2).limit(5).collect(Collectors.joining(", ", "[", "]")));
        System.out.println(CITIES.stream().map(City::country).distinct().collect(Collectors.joining("/")));
        System.out.println(CITIES.stream().sorted(Comparator.comparingInt((City c) -> c.population).reversed()).limit(3).collect(Collectors.toList()));
        System.out.println(CITIES.stream().mapToInt(c -> c.population).sum() + " " + CITIES.stream().mapToDouble(c -> c.area).sum());
        System.out.println(CITIES.stream().max(Comparator.comparingDouble(c -> c.area)).get() + " "
                + CITIES.stream().min(Comparator.comparing(City::name)).get());
        System.out.println(CITIES.stream().count() + " " + CITIES.stream().filter(c -> c.country.equals("PT")).count());
        System.out.println(CITIES.stream().anyMatch(c -> c.name.startsWith("B")) + " " + CITIES.stream().allMatch(c -> c.population > 200000)
                + " " + CITIES.stream().noneMatch(c -> c.area > 1000));
        System.out.println(CITIES.stream().filter(c -> c.name.length() > 6).findFirst() + " " + CITIES.stream().filter(c -> c.area < 1).findFirst()
                + " " + CITIES.stream().filter(c -> c.name.contains("o")).findAny().map(City::name).orElse("?"));
        System.out.println(CITIES.stream().map(City::name).reduce("", (a, b) -> a.isEmpty() ? b : a + "+" + b));
        System.out.println(CITIES.stream().map(c -> c.population).reduce(Integer::sum) + " "
                + CITIES.stream().reduce(0L, (acc, c) -> acc + c.population, Long::sum));
        Object[] names = CITIES.stream().map(City::name).filter(n -> n.length() == 5).toArray();
        String[] typed = CITIES.stream().map(City::name).filter(n -> n.length() == 6).toArray(String[]::new);
        System.out.println(Arrays.toString(names) + " " + Arrays.toString(typed) + " " + typed.getClass().getSimpleName());
        System.out.println(Stream.of("a-b", "c", "d-e-f").flatMap(s -> Arrays.stream(s.split("-"))).collect(Collectors.toList()));
        System.out.println(Stream.of(Arrays.asList(1, 2), Arrays.asList(3), Collections.<Integer>emptyList())
                .flatMapToInt(l -> l.stream().mapToInt(Integer::intValue)).sum());
        ArrayList<String> seen = new ArrayList<>();
        CITIES.stream().filter(c -> c.country.equals("DE")).forEach(c -> seen.add(c.name));
        CITIES.stream().map(City::name).forEachOrdered(n -> seen.add(n.substring(0, 1)));
        System.out.println(seen);
        System.out.println(Stream.of(5, 3, 1, 4).sorted(Comparator.reverseOrder()).collect(Collectors.toList())
                + " " + Stream.of("bb", "a", "ccc", "dd").sorted(Comparator.comparingInt(String::length)).collect(Collectors.toList()));
        System.out.println(Stream.of(1, 2, 3, 4, 5, 1, 2).takeWhile(x -> x < 4).collect(Collectors.toList()) + " "
                + Stream.of(1, 2, 3, 4, 5, 1, 2).dropWhile(x -> x < 4).collect(Collectors.toList()));
        List<Integer> unmodifiable = Stream.of(3, 1, 2).toList();
        System.out.println(unmodifiable + " " + Stream.of("x", null, "y").toList());
        try {
            unmodifiable.add(4);
        } catch (UnsupportedOperationException e) {
            System.out.println("toList is unmodifiable");
        }
        List<Object> nested = Stream.of(1, 2).<Object>mapMulti((x, sink) -> {
            sink.accept(x);
            sink.accept(-x);
        }).collect(Collectors.toList());
        System.out.println(nested);
    }

    /** Which elements each stage sees, and in what order, as java runs them. */
    static void laziness() {
        StringBuilder log = new StringBuilder();
        Stream<Integer> s = Stream.of(1, 2, 3, 4, 5, 6).peek(x -> log.append("p").append(x)).filter(x -> x % 2 == 0);
        log.append("|built|");
        System.out.println(s.map(x -> x * 10).peek(x -> log.append("m").append(x)).limit(2).collect(Collectors.toList()) + " " + log);
        log.setLength(0);
        Stream.of(4, 2, 3, 1).peek(x -> log.append("a").append(x)).sorted().peek(x -> log.append("b").append(x)).limit(2).forEach(x -> log.append("c").append(x));
        System.out.println(log);
        log.setLength(0);
        System.out.println(Stream.iterate(1, x -> { log.append("f").append(x); return x * 3; }).limit(4).collect(Collectors.toList()) + " " + log);
        log.setLength(0);
        System.out.println(Stream.of(1, 2, 3).flatMap(x -> Stream.of(x, x * 10).peek(y -> log.append("i").append(y))).anyMatch(y -> y == 10) + " " + log);
        log.setLength(0);
        // a count of a stream whose size the source tells runs no stage
        long n = Arrays.asList(1, 2, 3).stream().peek(x -> log.append("q").append(x)).map(x -> x + 1).count();
        long m = Stream.of(1, 2, 3, 4).peek(x -> log.append("r").append(x)).filter(x -> x > 2).count();
        long k = IntStream.range(0, 5).peek(x -> log.append("t").append(x)).skip(1).limit(3).count();
        System.out.println(n + " " + m + " " + k + " " + log);
        log.setLength(0);
        Iterator<Integer> it = Stream.of(1, 2, 3).peek(x -> log.append("v").append(x)).iterator();
        log.append("|");
        while (it.hasNext()) {
            log.append(it.next());
        }
        System.out.println(log);
        log.setLength(0);
        boolean all = IntStream.rangeClosed(1, 10).peek(x -> log.append(x).append(' ')).allMatch(x -> x < 4);
        System.out.println(all + " " + log);
        log.setLength(0);
        Stream<String> closing = Stream.of("x").onClose(() -> log.append("closed1 ")).onClose(() -> log.append("closed2"));
        try (Stream<String> t = closing) {
            t.forEach(log::append);
            log.append(' ');
        }
        System.out.println(log);
    }

    static void primitivePipelines() {
        System.out.println(IntStream.range(0, 10).map(x -> x * x).filter(x -> x % 2 == 1).boxed().collect(Collectors.toList()));
        System.out.println(IntStream.rangeClosed(1, 5).reduce(1, (a, b) -> a * b) + " " + IntStream.of(3, 9, 4).max() + " " + IntStream.empty().min()
                + " " + IntStream.of(7, 8).average() + " " + IntStream.empty().average());
        System.out.println(IntStream.of(5, 1, 4, 1, 5, 9, 2, 6).sorted().distinct().mapToObj(Integer::toString).collect(Collectors.joining(",")));
        System.out.println(IntStream.range(0, 100).summaryStatistics() + " " + IntStream.of(Integer.MAX_VALUE, 1).sum());
        System.out.println(LongStream.rangeClosed(1, 20).reduce(1L, (a, b) -> a * b) + " " + LongStream.of(1L << 40, 3).sum()
                + " " + LongStream.range(5, 8).boxed().collect(Collectors.toList()) + " " + LongStream.of(9, 2, 7).summaryStatistics());
        System.out.println(DoubleStream.of(0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9).sum() + " " + DoubleStream.of(1e100, 1.0, -1e100).sum()
                + " " + DoubleStream.of(2.5, -1.0, Double.NaN).max() + " " + DoubleStream.of(3, 4).map(Math::sqrt).average());
        System.out.println(DoubleStream.iterate(1.0, d -> d / 2).limit(5).mapToObj(Double::toString).collect(Collectors.joining(" ")));
        System.out.println(DoubleStream.of(0.5, 1.5, 2.5).summaryStatistics() + " " + DoubleStream.of(-0.0, 0.0, Double.NaN, -1).sorted().boxed().collect(Collectors.toList()));
        System.out.println(Arrays.toString(IntStream.iterate(1, x -> x <= 100, x -> x * 2).toArray()) + " "
                + Arrays.toString(LongStream.iterate(1, x -> x * 10).limit(4).toArray()) + " " + Arrays.toString(IntStream.of(3, 1, 2).asDoubleStream().toArray()));
        System.out.println(IntStream.range(0, 5).mapToLong(x -> (long) x << 33).sum() + " " + IntStream.range(0, 4).mapToDouble(x -> x / 4.0).sum()
                + " " + LongStream.of(7, 8).mapToInt(x -> (int) x * 2).sum() + " " + DoubleStream.of(1.7, 2.2).mapToInt(d -> (int) d).sum()
                + " " + IntStream.of(1, 2, 3).asLongStream().map(x -> x * x).sum());
        System.out.println(IntStream.of(1, 2, 3, 4).flatMap(x -> IntStream.range(0, x)).count() + " " + IntStream.of(6, 7).anyMatch(x -> x > 6)
                + " " + IntStream.of(6, 7).noneMatch(x -> x > 6) + " " + IntStream.range(3, 9).findFirst() + " " + IntStream.range(3, 3).findFirst());
        System.out.println(IntStream.concat(IntStream.of(1, 2), IntStream.range(5, 7)).boxed().collect(Collectors.toList()) + " "
                + IntStream.rangeClosed(Integer.MAX_VALUE - 2, Integer.MAX_VALUE).count() + " " + IntStream.range(5, 2).count());
        PrimitiveIterator.OfInt pi = IntStream.of(4, 5).iterator();
        int first = pi.nextInt();
        System.out.println(first + " " + pi.next() + " " + pi.hasNext());
        System.out.println(IntStream.of(1, 2, 3, 4, 5, 6).takeWhile(x -> x < 3).sum() + " " + IntStream.of(1, 2, 3, 4, 5, 6).dropWhile(x -> x < 3).sum()
                + " " + IntStream.generate(() -> 7).limit(3).sum() + " " + IntStream.builder().add(1).add(2).build().sum());
        StringBuilder sb = IntStream.range(0, 5).collect(StringBuilder::new, (b, x) -> b.append(x), StringBuilder::append);
        System.out.println(sb);
        IntSummaryStatistics started = new IntSummaryStatistics(2, 1, 5, 6);
        started.accept(7);
        DoubleSummaryStatistics resumed = new DoubleSummaryStatistics(2, 1, 5, 6);
        resumed.accept(0.5);
        System.out.println(started + " " + new LongSummaryStatistics(0, 9, 1, 4) + " " + resumed + " "
                + new DoubleSummaryStatistics(2, Double.NaN, Double.NaN, Double.NaN));
        for (Runnable r : Arrays.<Runnable>asList(() -> new IntSummaryStatistics(-1, 0, 0, 0),
                () -> new LongSummaryStatistics(2, 6, 5, 9), () -> new DoubleSummaryStatistics(2, Double.NaN, 5, 9))) {
            try {
                r.run();
            } catch (IllegalArgumentException e) {
                System.out.println(e.getMessage());
            }
        }
    }

    static void sources() {
        System.out.println(Stream.iterate("a", s -> s.length() < 4, s -> s + "b").collect(Collectors.toList()));
        int[] counter = {0};
        System.out.println(Stream.generate(() -> counter[0]++).limit(5).collect(Collectors.toList()));
        System.out.println(Stream.concat(Stream.of(1, 2), Stream.of(3)).collect(Collectors.toList()) + " " + Stream.empty().count()
                + " " + Stream.ofNullable(null).count() + " " + Stream.ofNullable("z").collect(Collectors.toList()));
        System.out.println(Arrays.stream(new String[] {"p", "q", "r", "s"}, 1, 3).collect(Collectors.toList()) + " "
                + Arrays.stream(new int[] {4, 5, 6}).sum() + " " + Arrays.stream(new double[] {1.5, 2.5}, 1, 2).sum()
                + " " + Arrays.stream(new long[] {10, 20}).max());
        Stream.Builder<String> b = Stream.builder();
        b.accept("one");
        System.out.println(b.add("two").build().collect(Collectors.toList()));
        TreeSet<String> sorted = new TreeSet<>(Arrays.asList("kiwi", "apple", "fig"));
        System.out.println(sorted.stream().map(String::length).collect(Collectors.toList()) + " "
                + new LinkedList<>(Arrays.asList(3, 2, 1)).stream().mapToInt(x -> x).sum() + " "
                + new ArrayDeque<>(Arrays.asList("d", "e")).stream().collect(Collectors.joining()));
        Iterable<Integer> iterable = () -> Arrays.asList(9, 8).iterator();
        System.out.println(StreamSupport.stream(iterable.spliterator(), false).map(x -> x + 1).collect(Collectors.toList()));
        System.out.println("a1b2c3".chars().filter(Character::isDigit).map(c -> c - '0').sum() + " "
                + "h\u00e9\uD83D\uDE00".codePoints().count() + " " + "h\u00e9\uD83D\uDE00".chars().count());
        System.out.println("one\ntwo\r\nthree\rfour\n".lines().map(String::length).collect(Collectors.toList()) + " " + "".lines().count());
        System.out.println(Collections.nCopies(3, "ab").stream().collect(Collectors.joining()) + " "
                + CITIES.parallelStream().filter(c -> c.population > 2000000).count() + " " + Stream.of(1).isParallel());
    }

    static void collectors() {
        System.out.println(CITIES.stream().map(City::country).collect(Collectors.toSet()));
        System.out.println(CITIES.stream().collect(Collectors.toMap(City::name, c -> c.population)));
        System.out.println(CITIES.stream().collect(Collectors.toMap(City::country, c -> 1, Integer::sum)));
        System.out.println(CITIES.stream().collect(Collectors.toMap(City::country, City::name, (a, b) -> a + "&" + b, () -> new TreeMap<String, String>())));
        System.out.println(CITIES.stream().collect(Collectors.counting()) + " " + CITIES.stream().collect(Collectors.summingInt(c -> c.population))
                + " " + CITIES.stream().collect(Collectors.averagingDouble(c -> c.area)) + " " + CITIES.stream().collect(Collectors.averagingInt(c -> c.name.length())));
        System.out.println(CITIES.stream().collect(Collectors.summingLong(c -> c.population * 1000L)) + " " + CITIES.stream().collect(Collectors.summingDouble(c -> c.area))
                + " " + CITIES.stream().collect(Collectors.averagingLong(c -> c.population)));
        System.out.println(CITIES.stream().map(City::name).collect(Collectors.joining()) + " " + Stream.<String>empty().collect(Collectors.joining(",", "<", ">")));
        System.out.println(CITIES.stream().collect(Collectors.mapping(City::country, Collectors.joining(""))) + " "
                + CITIES.stream().collect(Collectors.minBy(Comparator.comparingInt(c -> c.population))) + " "
                + CITIES.stream().collect(Collectors.maxBy(Comparator.comparing(City::name))));
        System.out.println(CITIES.stream().collect(Collectors.collectingAndThen(Collectors.toList(), List::size)) + " "
                + CITIES.stream().collect(Collectors.reducing(0, c -> c.name.length(), Integer::max)) + " "
                + Stream.of(3, 4).collect(Collectors.reducing(Integer::sum)) + " " + Stream.of(3, 4).collect(Collectors.reducing(10, Integer::sum)));
        System.out.println(CITIES.stream().collect(Collectors.summarizingInt(c -> c.population)));
        System.out.println(CITIES.stream().collect(Collectors.summarizingDouble(c -> c.area)));
        TreeSet<String> names = CITIES.stream().map(City::name).collect(Collectors.toCollection(TreeSet::new));
        System.out.println(names);
        System.out.println(CITIES.stream().collect(Collectors.filtering(c -> c.area > 300, Collectors.mapping(City::name, Collectors.toList()))) + " "
                + Stream.of("ab", "cde").collect(Collectors.flatMapping(s -> s.chars().boxed(), Collectors.toList())) + " "
                + CITIES.stream().collect(Collectors.teeing(Collectors.counting(), Collectors.summingInt(c -> c.population), (n, s) -> s / n)));
        List<String> ul = Stream.of("m", "n").collect(Collectors.toUnmodifiableList());
        Map<String, Integer> um = Stream.of("m", "nn").collect(Collectors.toUnmodifiableMap(s -> s, String::length));
        System.out.println(ul + " " + um.get("nn") + " " + Stream.of(1, 1, 2).collect(Collectors.toUnmodifiableSet()).size());
        try {
            ul.add("o");
        } catch (UnsupportedOperationException e) {
            System.out.println("toUnmodifiableList is unmodifiable");
        }
        Collector<String, ?, List<String>> custom = Collector.of(ArrayList::new, (l, s) -> l.add(s.toUpperCase()), (l, r) -> { l.addAll(r); return l; });
        Collector<String, StringBuilder, Integer> finished = Collector.of(StringBuilder::new, StringBuilder::append, StringBuilder::append, StringBuilder::length);
        System.out.println(Stream.of("u", "v").collect(custom) + " " + Stream.of("uu", "v").collect(finished) + " "
                + custom.characteristics() + " " + finished.characteristics() + " " + Collectors.toList().characteristics()
                + " " + Collectors.toSet().characteristics() + " " + Collectors.joining().characteristics());
    }

    static void groups() {
        Map<String, List<City>> byCountry = CITIES.stream().collect(Collectors.groupingBy(City::country));
        System.out.println(byCountry + " " + byCountry.getClass().getSimpleName() + " " + byCountry.get("PT").getClass().getSimpleName());
        System.out.println(CITIES.stream().collect(Collectors.groupingBy(City::country, Collectors.counting())));
        System.out.println(CITIES.stream().collect(Collectors.groupingBy(City::country, Collectors.summingInt(c -> c.population))));
        System.out.println(CITIES.stream().collect(Collectors.groupingBy(City::country, Collectors.averagingDouble(c -> c.area))));
        System.out.println(CITIES.stream().collect(Collectors.groupingBy(c -> c.name.length(), () -> new TreeMap<Integer, String>(), Collectors.mapping(City::name, Collectors.joining("|")))));
        System.out.println(CITIES.stream().collect(Collectors.groupingBy(City::country, Collectors.groupingBy(c -> c.population > 1000000, Collectors.counting()))));
        System.out.println(CITIES.stream().collect(Collectors.groupingBy(c -> c.name.charAt(0), Collectors.mapping(City::name, Collectors.toSet()))));
        Map<Boolean, List<City>> big = CITIES.stream().collect(Collectors.partitioningBy(c -> c.population > 1000000));
        System.out.println(big + " " + big.get(true).size() + " " + big.get(false).size());
        System.out.println(CITIES.stream().collect(Collectors.partitioningBy(c -> c.area > 200, Collectors.counting())) + " "
                + Stream.<City>empty().collect(Collectors.partitioningBy(c -> true)));
        System.out.println(IntStream.range(0, 30).boxed().collect(Collectors.groupingBy(i -> "k" + i % 7, Collectors.summingInt(i -> i))));
        Map<Integer, Long> wordLengths = Stream.of("the quick brown fox jumps over the lazy dog".split(" "))
                .collect(Collectors.groupingBy(String::length, Collectors.counting()));
        System.out.println(wordLengths);
        String words = Stream.of("the quick brown fox jumps over the lazy dog the end".split(" "))
                .collect(Collectors.groupingBy(w -> w, Collectors.counting())).entrySet().stream()
                .sorted(Map.Entry.<String, Long>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey()))
                .limit(4).map(e -> e.getKey() + "=" + e.getValue()).collect(Collectors.joining(" "));
        System.out.println(words);
    }

    static void errors() {
        try {
            Stream.of("a", "b", "a").collect(Collectors.toMap(s -> s, s -> s + "1"));
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }
        try {
            CITIES.stream().collect(Collectors.toMap(City::country, City::name));
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }
        Stream<Integer> once = Stream.of(1, 2);
        once.count();
        for (Runnable r : Arrays.<Runnable>asList(() -> once.count(), () -> once.map(x -> x), () -> once.iterator())) {
            try {
                r.run();
            } catch (IllegalStateException e) {
                System.out.println(e.getMessage());
            }
        }
        IntStream base = IntStream.range(0, 3);
        base.map(x -> x + 1);
        try {
            base.sum();
        } catch (IllegalStateException e) {
            System.out.println("linked: " + e.getMessage());
        }
        try {
            Stream.of("a", null).collect(Collectors.groupingBy(s -> s));
        } catch (NullPointerException e) {
            System.out.println(e.getMessage());
        }
        try {
            Stream.of("a").collect(Collectors.toMap(s -> s, s -> null));
        } catch (NullPointerException e) {
            System.out.println("null value");
        }
        try {
            Stream.of(1).limit(-1);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            Stream.of((Object) null).findFirst();
        } catch (NullPointerException e) {
            System.out.println("findFirst of null");
        }
        try {
            IntStream.empty().max().getAsInt();
        } catch (NoSuchElementException e) {
            System.out.println(e.getMessage());
        }
        try {
            Arrays.stream(new int[3], 2, 1);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println(e.getMessage());
        }
        try {
            Stream.of("x").map(s -> s.charAt(5)).forEach(System.out::println);
        } catch (StringIndexOutOfBoundsException e) {
            System.out.println("stage threw " + e.getClass().getSimpleName());
        }
    }
}
