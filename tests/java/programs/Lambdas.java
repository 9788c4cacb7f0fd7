// Lambdas and method references: capturing locals of every type and this, every kind of method
// reference (static, bound and unbound instance, interface, super, constructor, array
// constructor, private), the boxing, unboxing and widening between the functional interface and
// the implementation, bridge methods, marker and serializable lambdas, the default and static
// methods of java.util.function, and exceptions that pass through a lambda.
import java.io.Serializable;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.function.*;

public class Lambdas {
    interface Source<T> {
        T get();
    }

    interface TextSource extends Source<String> {
        @Override
        String get();
    }

    interface Marker {
    }

    static class Base {
        String describe() {
            return "base";
        }
    }

    static class Derived extends Base {
        private final int weight;

        Derived(int weight) {
            this.weight = weight;
        }

        Derived() {
            this(-1);
        }

        @Override
        String describe() {
            return "derived " + weight;
        }

        Supplier<String> viaSuper() {
            return super::describe;
        }

        Supplier<String> viaThis() {
            return this::describe;
        }

        private int doubled(int k) {
            return 2 * k + weight;
        }

        IntUnaryOperator privateReference() {
            return this::doubled;
        }
    }

    private int field = 100;

    private static int square(int x) {
        return x * x;
    }

    static String join(String... parts) {
        return String.join("+", parts);
    }

    static long widen(int k) {
        return k * 1000000000L;
    }

    IntSupplier capturesThis(int extra) {
        return () -> field + extra;
    }

    static <T> List<T> apply(List<T> in, UnaryOperator<T> op) {
        List<T> out = new ArrayList<>();
        for (T t : in) {
            out.add(op.apply(t));
        }
        return out;
    }

    static Runnable nothingCaptured() {
        return () -> System.out.println("ran");
    }

    public static void main(String[] args) throws Exception {
        // capturing locals of every type
        boolean z = true;
        byte b = 7;
        short s = -300;
        char c = 'k';
        int i = 41;
        long j = 1L << 33;
        float f = 2.5f;
        double d = -0.125;
        String text = "captured";
        Supplier<String> all = () -> z + " " + b + " " + s + " " + c + " " + (i + 1) + " " + j + " " + f + " " + d
            + " " + text;
        System.out.println(all.get());
        Lambdas self = new Lambdas();
        IntSupplier sum = self.capturesThis(5);
        self.field = 200;
        System.out.println(sum.getAsInt());

        // method references of every kind
        Function<String, Integer> parse = Integer::parseInt;
        Function<String, Integer> length = String::length;
        Supplier<Integer> boundLength = text::length;
        ToIntFunction<List<String>> size = List::size;
        Derived derived = new Derived(3);
        Supplier<String> newList = () -> new ArrayList<String>().toString();
        Supplier<ArrayList<String>> constructor = ArrayList::new;
        Function<Integer, Derived> withArgument = Derived::new;
        Supplier<Derived> noArgument = Derived::new;
        IntFunction<int[]> arrays = int[]::new;
        Function<Integer, String[]> stringArrays = String[]::new;
        IntUnaryOperator staticPrivate = Lambdas::square;
        BiFunction<String, String, String> varargs = Lambdas::join;
        System.out.println(parse.apply("123") + 1);
        System.out.println(length.apply("four") + " " + boundLength.get() + " " + size.applyAsInt(Arrays.asList("a", "b")));
        System.out.println(derived.viaSuper().get() + " / " + derived.viaThis().get());
        System.out.println(newList.get() + constructor.get().size() + " " + withArgument.apply(9).describe() + " "
            + noArgument.get().describe());
        System.out.println(arrays.apply(4).length + " " + stringArrays.apply(2).length);
        System.out.println(staticPrivate.applyAsInt(12) + " " + derived.privateReference().applyAsInt(10) + " "
            + varargs.apply("x", "y"));

        // conversions between the interface and the implementation
        ToLongFunction<Integer> widened = Lambdas::widen;
        ToIntFunction<String> unboxedResult = Integer::valueOf;
        Function<Integer, Integer> boxedBoth = Lambdas::square;
        ToDoubleFunction<Integer> intToDouble = Integer::intValue;
        Supplier<Object> boxedObject = () -> 42;
        LongUnaryOperator fromInt = k -> (int) k + 1;
        DoubleBinaryOperator max = Math::max;
        Predicate<String> empty = String::isEmpty;
        BiPredicate<String, String> startsWith = String::startsWith;
        Comparator<String> byLength = Comparator.comparingInt(String::length);
        System.out.println(widened.applyAsLong(3) + " " + unboxedResult.applyAsInt("77") + " " + boxedBoth.apply(11));
        System.out.println(intToDouble.applyAsDouble(5) + " " + boxedObject.get() + " " + fromInt.applyAsLong(9) + " "
            + max.applyAsDouble(1.5, -2));
        System.out.println(empty.test("") + " " + startsWith.test("lambda", "lam") + " "
            + byLength.compare("aa", "b"));

        // a bridge: the lambda implements both Source.get and TextSource.get
        TextSource bridged = () -> "bridge";
        Source<String> general = bridged;
        System.out.println(bridged.get() + " " + general.get());

        // markers and serializable lambdas
        Runnable marked = (Runnable & Marker) () -> System.out.println("marked");
        marked.run();
        System.out.println(marked instanceof Marker);
        Runnable serial = (Runnable & Serializable) () -> System.out.println("serial " + text);
        serial.run();
        System.out.println(serial instanceof Serializable);

        // one instance for a lambda that captures nothing, a new one for each capture
        System.out.println((nothingCaptured() == nothingCaptured()) + " " + (self.capturesThis(1) == self.capturesThis(1)));
        nothingCaptured().run();

        // the default and static methods of java.util.function
        Function<Integer, Integer> plusOne = x -> x + 1;
        Function<Integer, Integer> times = x -> x * 10;
        System.out.println(plusOne.andThen(times).apply(2) + " " + plusOne.compose(times).apply(2) + " "
            + Function.<Integer>identity().apply(8));
        Predicate<Integer> even = x -> x % 2 == 0;
        Predicate<Integer> big = x -> x > 10;
        System.out.println(even.and(big).test(12) + " " + even.or(big).test(3) + " " + even.negate().test(3) + " "
            + Predicate.isEqual("a").test("a") + " " + Predicate.isEqual(null).test(null));
        BinaryOperator<String> shorter = BinaryOperator.minBy(byLength);
        BinaryOperator<String> longer = BinaryOperator.maxBy(byLength);
        System.out.println(shorter.apply("abc", "de") + " " + longer.apply("abc", "de"));
        StringBuilder log = new StringBuilder();
        Consumer<String> first = x -> log.append("1").append(x);
        first.andThen(x -> log.append("2").append(x)).accept("!");
        BiConsumer<String, Integer> pair = (k, v) -> log.append(k).append(v);
        pair.andThen((k, v) -> log.append('/')).accept("k", 5);
        System.out.println(log);
        IntUnaryOperator inc = x -> x + 1;
        IntPredicate positive = x -> x > 0;
        LongPredicate odd = x -> (x & 1) == 1;
        DoubleUnaryOperator half = x -> x / 2;
        System.out.println(inc.andThen(inc).applyAsInt(1) + " " + inc.compose(x -> x * 3).applyAsInt(2) + " "
            + IntUnaryOperator.identity().applyAsInt(6) + " " + positive.negate().test(5) + " " + odd.or(x -> x > 100).test(4)
            + " " + half.andThen(half).applyAsDouble(10) + " " + UnaryOperator.identity().apply("same"));
        BiFunction<Integer, Integer, Integer> add = Integer::sum;
        System.out.println(add.andThen(x -> x * x).apply(2, 3));
        IntBinaryOperator gcd = new IntBinaryOperator() {
            public int applyAsInt(int a, int c2) {
                return c2 == 0 ? a : applyAsInt(c2, a % c2);
            }
        };
        System.out.println(gcd.applyAsInt(84, 36));

        // lambdas in collections, nested lambdas and exceptions thrown through them
        List<String> words = new ArrayList<>(Arrays.asList("pear", "fig", "banana", "kiwi"));
        words.sort(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()));
        System.out.println(words + " " + apply(words, w -> w.toUpperCase()));
        Function<Integer, Function<Integer, Integer>> adder = x -> y -> x + y;
        System.out.println(adder.apply(3).apply(4));
        Supplier<Supplier<String>> nested = () -> () -> text + "!";
        System.out.println(nested.get().get());
        Runnable failing = () -> {
            throw new IllegalArgumentException("from a lambda");
        };
        try {
            failing.run();
        } catch (IllegalArgumentException e) {
            System.out.println("caught " + e.getMessage());
        }
        Function<String, Integer> nullReceiver = String::length;
        try {
            nullReceiver.apply(null);
        } catch (NullPointerException e) {
            System.out.println("null receiver");
        }
        Thread thread = new Thread(() -> System.out.println("in a thread " + i));
        thread.start();
        thread.join();
    }
}
