import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/** Optional and OptionalInt, OptionalLong and OptionalDouble: making, testing, mapping, defaults and errors. */
public class OptionalValues {
    static Optional<String> lookup(Map<String, String> m, String key) {
        return Optional.ofNullable(m.get(key));
    }

    public static void main(String[] args) {
        Map<String, String> env = new HashMap<>();
        env.put("HOME", "/home/u");
        env.put("EMPTY", "");
        Optional<String> home = lookup(env, "HOME");
        Optional<String> none = lookup(env, "PATH");
        System.out.println(home + " " + none + " " + home.isPresent() + " " + none.isEmpty() + " " + home.get());
        System.out.println(home.map(String::length) + " " + none.map(String::length) + " " + home.filter(s -> s.startsWith("/x"))
                + " " + home.flatMap(s -> Optional.of(s + "!")) + " " + lookup(env, "EMPTY").filter(s -> !s.isEmpty()).orElse("(empty)"));
        System.out.println(none.orElse("dflt") + " " + none.orElseGet(() -> "made") + " " + home.or(() -> Optional.of("other")).get()
                + " " + none.or(() -> Optional.of("other")).get() + " " + home.stream().count() + " " + none.stream().count());
        StringBuilder sb = new StringBuilder();
        home.ifPresent(s -> sb.append("present:").append(s));
        none.ifPresentOrElse(s -> sb.append("?"), () -> sb.append(" absent"));
        System.out.println(sb);
        System.out.println(home.equals(Optional.of("/home/u")) + " " + none.equals(Optional.empty()) + " " + home.hashCode() + " "
                + none.hashCode() + " " + Optional.of(5).map(x -> (String) null));
        try {
            none.get();
        } catch (NoSuchElementException e) {
            System.out.println(e.getMessage());
        }
        try {
            none.orElseThrow(() -> new IllegalArgumentException("no PATH"));
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            Optional.of(null);
        } catch (NullPointerException e) {
            System.out.println("of(null)");
        }
        OptionalInt i = OptionalInt.of(42);
        OptionalLong l = OptionalLong.of(1L << 40);
        OptionalDouble d = OptionalDouble.of(-0.0);
        System.out.println(i + " " + l + " " + d + " " + OptionalInt.empty() + " " + OptionalLong.empty() + " " + OptionalDouble.empty());
        System.out.println(i.getAsInt() + " " + l.getAsLong() + " " + d.getAsDouble() + " " + OptionalInt.empty().orElse(-1) + " "
                + OptionalLong.empty().orElseGet(() -> 7L) + " " + OptionalDouble.empty().orElse(Double.NaN));
        System.out.println(i.equals(OptionalInt.of(42)) + " " + d.equals(OptionalDouble.of(0.0)) + " " + OptionalDouble.of(Double.NaN).equals(OptionalDouble.of(Double.NaN))
                + " " + i.hashCode() + " " + l.hashCode() + " " + OptionalDouble.of(1.5).hashCode() + " " + OptionalInt.empty().hashCode());
        i.ifPresent(x -> sb.append(" int ").append(x));
        OptionalLong.empty().ifPresentOrElse(x -> sb.append("?"), () -> sb.append(" no long"));
        System.out.println(sb + " " + i.stream().sum() + " " + l.stream().count() + " " + OptionalDouble.empty().stream().count()
                + " " + d.isPresent() + " " + OptionalDouble.empty().isEmpty());
        try {
            OptionalDouble.empty().getAsDouble();
        } catch (NoSuchElementException e) {
            System.out.println(e.getMessage());
        }
        try {
            OptionalLong.empty().orElseThrow();
        } catch (NoSuchElementException e) {
            System.out.println(e.getMessage());
        }
        List<String> names = Arrays.asList("ada", "grace", "alan", "edsger");
        System.out.println(names.stream().filter(n -> n.startsWith("a")).max(Comparator.naturalOrder()) + " "
                + names.stream().filter(n -> n.startsWith("z")).findFirst().map(String::toUpperCase).orElse("nobody") + " "
                + names.stream().mapToInt(String::length).max() + " " + names.stream().mapToDouble(String::length).average()
                + " " + IntStream.empty().average().isPresent() + " " + LongStream.of(4, 9).min());
        Function<Integer, Optional<Integer>> half = x -> x % 2 == 0 ? Optional.of(x / 2) : Optional.empty();
        System.out.println(Optional.of(40).flatMap(half).flatMap(half).flatMap(half) + " " + Optional.of(12).flatMap(half).flatMap(half).flatMap(half));
    }
}
