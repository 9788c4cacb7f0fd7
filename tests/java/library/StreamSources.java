import java.io.BufferedReader;
import java.io.IOException;
import java.io.StringReader;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Random;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.Supplier;
import java.util.stream.Collectors;
import java.util.stream.DoubleStream;
import java.util.stream.IntStream;
import java.util.stream.LongStream;
import java.util.stream.Stream;
import java.util.stream.StreamSupport;

/**
 * Streams that come from outside the collections: the bounded draws and streams of numbers of
 * Random (the JDK's sequence for many seeds and ranges, and its checks), the lines of readers and
 * files, the entries of directories, listed and walked, and spliterators that suppliers give late.
 */
public class StreamSources {
    static void show(String what, Supplier<Object> draw) {
        try {
            System.out.println(what + ": " + draw.get());
        } catch (RuntimeException e) {
            System.out.println(what + ": " + e);
        }
    }

    static final int[][] INT_RANGES = {
        {0, 16}, {5, 100}, {-7, 7}, {0, 1}, {-1000000, 1000000}, {Integer.MIN_VALUE, Integer.MAX_VALUE},
        {-5, Integer.MAX_VALUE}, {Integer.MIN_VALUE, 0}, {0, 1 << 30}, {3, 3 + (1 << 29) + 1},
    };
    static final long[][] LONG_RANGES = {
        {0, 1000}, {-50, 50}, {0, 1L << 40}, {Long.MIN_VALUE, Long.MAX_VALUE}, {-3, Long.MAX_VALUE},
        {1, (1L << 62) + 3},
    };
    static final double[][] DOUBLE_RANGES = {{0.0, 1.0}, {1.0, 2.0}, {-1e300, 1e300}, {-0.5, 0.25}, {5.0, 5.000000000000001}};

    static void randomDraws() {
        for (long seed : new long[] {0, 1, 42, -9, 123456789L, Long.MIN_VALUE}) {
            Random r = new Random(seed);
            StringBuilder sb = new StringBuilder("seed " + seed + ":");
            for (int[] range : INT_RANGES) {
                sb.append(' ').append(r.nextInt(range[0], range[1]));
            }
            for (long[] range : LONG_RANGES) {
                sb.append(' ').append(r.nextLong(range[0], range[1]));
            }
            for (long bound : new long[] {1, 7, 1L << 33, Long.MAX_VALUE}) {
                sb.append(' ').append(r.nextLong(bound));
            }
            for (double[] range : DOUBLE_RANGES) {
                sb.append(' ').append(r.nextDouble(range[0], range[1]));
            }
            sb.append(' ').append(r.nextDouble(3.5)).append(' ').append(r.nextFloat(2.5f))
                    .append(' ').append(r.nextFloat(-1f, 1f)).append(' ').append(r.nextInt());
            System.out.println(sb);
        }
    }

    static void randomStreams() {
        show("ints(5, 0, 16)", () -> Arrays.toString(new Random(42).ints(5, 0, 16).toArray()));
        show("ints().limit(4)", () -> Arrays.toString(new Random(7).ints().limit(4).toArray()));
        show("ints(-3, 3).limit(6)", () -> Arrays.toString(new Random(7).ints(-3, 3).limit(6).toArray()));
        show("ints(3)", () -> Arrays.toString(new Random(7).ints(3).toArray()));
        show("longs(3)", () -> Arrays.toString(new Random(8).longs(3).toArray()));
        show("longs(2, 10, 20)", () -> Arrays.toString(new Random(8).longs(2, 10, 20).toArray()));
        show("longs(-5, 5).limit(3)", () -> Arrays.toString(new Random(8).longs(-5, 5).limit(3).toArray()));
        show("longs().limit(2)", () -> Arrays.toString(new Random(8).longs().limit(2).toArray()));
        show("doubles(2)", () -> Arrays.toString(new Random(9).doubles(2).toArray()));
        show("doubles(3, 1.0, 2.0)", () -> Arrays.toString(new Random(3).doubles(3, 1.0, 2.0).toArray()));
        show("doubles().limit(2)", () -> Arrays.toString(new Random(9).doubles().limit(2).toArray()));
        show("doubles(10, 20).limit(2)", () -> Arrays.toString(new Random(9).doubles(10, 20).limit(2).toArray()));
        show("dice histogram", () -> new Random(2024).ints(6000, 1, 7).boxed()
                .collect(Collectors.groupingBy(i -> i, Collectors.counting())));
        show("ints(0).count", () -> new Random(1).ints(0).count());
        show("ints().count", () -> new Random(1).ints().count());
        // Counting a sized stream draws nothing: the next draw is the generator's first.
        show("count, then draw", () -> {
            Random r = new Random(5);
            return r.ints(1000).count() + " " + r.nextInt() + " " + new Random(5).nextInt();
        });
        show("sum of longs(100, 0, 1000)", () -> new Random(11).longs(100, 0, 1000).sum());
        show("average of doubles(1000)", () -> new Random(12).doubles(1000).average().getAsDouble());
    }

    static void randomChecks() {
        Random r = new Random(1);
        show("nextInt(5, 5)", () -> r.nextInt(5, 5));
        show("nextLong(0)", () -> r.nextLong(0));
        show("nextLong(5, 1)", () -> r.nextLong(5, 1));
        show("nextDouble(-1)", () -> r.nextDouble(-1));
        show("nextDouble(Infinity)", () -> r.nextDouble(Double.POSITIVE_INFINITY));
        show("nextDouble(NaN)", () -> r.nextDouble(Double.NaN));
        show("nextDouble(1, 1)", () -> r.nextDouble(1, 1));
        show("nextDouble(-MAX, MAX)", () -> r.nextDouble(-Double.MAX_VALUE, Double.MAX_VALUE));
        show("nextFloat(0)", () -> r.nextFloat(0));
        show("nextFloat(2, 1)", () -> r.nextFloat(2, 1));
        show("ints(-1)", () -> r.ints(-1));
        show("ints(-1, 2, 2)", () -> r.ints(-1, 2, 2));
        show("ints(3, 2)", () -> r.ints(3, 2));
        show("longs(-1)", () -> r.longs(-1));
        show("longs(4, 4)", () -> r.longs(4, 4));
        show("doubles(2, 1)", () -> r.doubles(2, 1));
        show("doubles(1, Infinity)", () -> r.doubles(1, Double.POSITIVE_INFINITY));
        show("doubles(-1)", () -> r.doubles(-1));
        show("the generator after the failures", () -> r.nextInt());
    }

    static void lateSpliterators() {
        final int[] numbers = {3, 1, 4, 1, 5, 9, 2, 6};
        final List<String> taken = new ArrayList<String>();
        IntStream ints = StreamSupport.intStream(() -> {
            taken.add("ints");
            return Spliterators.spliterator(numbers, Spliterator.ORDERED);
        }, Spliterator.SIZED, false);
        LongStream longs = StreamSupport.longStream(() -> {
            taken.add("longs");
            return Spliterators.spliterator(new long[] {1L << 40, -7}, Spliterator.ORDERED);
        }, Spliterator.SIZED, false);
        DoubleStream doubles = StreamSupport.doubleStream(() -> {
            taken.add("doubles");
            return Spliterators.spliterator(new double[] {0.5, 0.25}, Spliterator.ORDERED);
        }, Spliterator.SIZED, false);
        numbers[0] = 30;   // the supplier has not been asked yet
        System.out.println("before the terminal operations: " + taken);
        System.out.println("late sources: " + ints.map(i -> i * 2).sum() + " " + longs.max().getAsLong() + " "
                + doubles.sum() + " " + taken);
    }

    static void readerLines() throws IOException {
        String text = "first\nsecond\r\nthird\rfourth\n\nsixth";
        BufferedReader reader = new BufferedReader(new StringReader(text));
        System.out.println("lines: " + reader.lines().collect(Collectors.toList()));
        reader = new BufferedReader(new StringReader(text));
        System.out.println("one line read, then the rest: " + reader.readLine() + " "
                + reader.lines().map(String::toUpperCase).collect(Collectors.joining(",")));
        reader = new BufferedReader(new StringReader(text));
        System.out.println("the first two that are long: "
                + reader.lines().filter(s -> s.length() > 5).limit(2).collect(Collectors.toList())
                + ", then the reader goes on at " + reader.readLine());
        System.out.println("no lines: " + new BufferedReader(new StringReader("")).lines().count());
    }

    static void fileLines(Path dir) throws IOException {
        Path file = dir.resolve("numbers.txt");
        List<String> lines = new ArrayList<String>();
        for (int i = 1; i <= 50; i++) {
            lines.add(i % 7 == 0 ? "seven " + i : Integer.toString(i * i));
        }
        Files.write(file, lines, StandardCharsets.UTF_8);
        try (Stream<String> s = Files.lines(file)) {
            System.out.println("sum of the squares: "
                    + s.filter(l -> !l.startsWith("seven")).mapToLong(Long::parseLong).sum());
        }
        try (Stream<String> s = Files.lines(file, StandardCharsets.UTF_8)) {
            System.out.println("the sevens: " + s.filter(l -> l.startsWith("seven")).collect(Collectors.toList()));
        }
        Files.write(dir.resolve("text.txt"), Arrays.asList("Grüße", "ünïcödé"), StandardCharsets.UTF_8);
        try (Stream<String> s = Files.lines(dir.resolve("text.txt"))) {
            System.out.println("unicode lines: " + s.map(l -> l + "/" + l.length()).collect(Collectors.toList()));
        }
        final List<String> closed = new ArrayList<String>();
        Stream<String> s = Files.lines(file).onClose(() -> closed.add("closed"));
        System.out.println("first line: " + s.findFirst().get());
        s.close();
        System.out.println("close handlers: " + closed);
        try {
            Files.lines(dir.resolve("absent.txt"));
        } catch (NoSuchFileException e) {
            System.out.println("absent file: NoSuchFileException " + dir.relativize(Paths.get(e.getMessage())));
        }
        Files.write(dir.resolve("bad.txt"), new byte[] {'o', 'k', '\n', (byte) 0xff, (byte) 0xfe, '\n'});
        try (Stream<String> bad = Files.lines(dir.resolve("bad.txt"))) {
            System.out.println("malformed: " + bad.count());
        } catch (UncheckedIOException e) {
            System.out.println("malformed: UncheckedIOException caused by " + e.getCause().getClass().getName());
        }
    }

    static void directories(Path dir) throws IOException {
        Path tree = Files.createDirectories(dir.resolve("tree"));
        Files.createDirectories(tree.resolve("a/b/c"));
        Files.createDirectories(tree.resolve("d"));
        for (String f : new String[] {"top.txt", "a/one.txt", "a/b/two.txt", "a/b/c/three.txt", "d/four.txt"}) {
            Files.write(tree.resolve(f), f.getBytes(StandardCharsets.UTF_8));
        }
        try (Stream<Path> s = Files.list(tree)) {
            System.out.println("listed: " + s.map(p -> tree.relativize(p).toString()).sorted().collect(Collectors.toList()));
        }
        try (Stream<Path> s = Files.walk(tree)) {
            List<String> walked = s.map(p -> tree.relativize(p).toString()).collect(Collectors.toList());
            System.out.println("walked: " + walked.size() + " " + walked.stream().sorted().collect(Collectors.toList())
                    + " starting at '" + walked.get(0) + "'");
            System.out.println("every directory before what it holds: " + walked.stream().allMatch(
                    p -> p.indexOf('/') < 0 || walked.indexOf(p.substring(0, p.lastIndexOf('/'))) < walked.indexOf(p)));
        }
        try (Stream<Path> s = Files.walk(tree, 1)) {
            System.out.println("walked to depth 1: " + s.count());
        }
        try (Stream<Path> s = Files.walk(tree, 0)) {
            System.out.println("walked to depth 0: " + s.map(p -> p.getFileName().toString()).collect(Collectors.toList()));
        }
        try (Stream<Path> s = Files.walk(tree)) {
            System.out.println("bytes in the files: " + s.filter(Files::isRegularFile).mapToLong(p -> {
                try {
                    return Files.size(p);
                } catch (IOException e) {
                    throw new UncheckedIOException(e);
                }
            }).sum());
        }
        try {
            Files.list(tree.resolve("top.txt"));
        } catch (IOException e) {
            System.out.println("listing a file: " + e.getClass().getName());
        }
        try {
            Files.walk(tree.resolve("nothing"));
        } catch (IOException e) {
            System.out.println("walking nothing: " + e.getClass().getName());
        }
        show("walk(-1)", () -> {
            try {
                return Files.walk(tree, -1);
            } catch (IOException e) {
                throw new UncheckedIOException(e);
            }
        });
    }

    static void deleteTree(Path p) throws IOException {
        if (Files.isDirectory(p)) {
            try (Stream<Path> s = Files.list(p)) {
                for (Path child : s.collect(Collectors.toList())) {
                    deleteTree(child);
                }
            }
        }
        Files.delete(p);
    }

    public static void main(String[] args) throws IOException {
        randomDraws();
        randomStreams();
        randomChecks();
        lateSpliterators();
        readerLines();
        Path dir = Files.createTempDirectory("stream-sources");
        try {
            fileLines(dir);
            directories(dir);
        } finally {
            deleteTree(dir);
        }
    }
}
