import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/** Comparator chains built from keys: comparing, thenComparing, reversed, natural and reverse order, nulls first and last. */
public class ComparatorChains {
    static final class Person {
        final String last;
        final String first;
        final int age;
        final long id;
        final double score;

        Person(String last, String first, int age, long id, double score) {
            this.last = last;
            this.first = first;
            this.age = age;
            this.id = id;
            this.score = score;
        }

        String getLast() {
            return last;
        }

        String getFirst() {
            return first;
        }

        int getAge() {
            return age;
        }

        public String toString() {
            return first + " " + last + "(" + age + ")";
        }
    }

    static final List<Person> PEOPLE = Arrays.asList(
            new Person("Smith", "Ann", 34, 7, 1.5), new Person("Jones", "Bob", 27, 3, 2.5), new Person("Smith", "Cal", 27, 9, 1.5),
            new Person("Brown", "Dee", 41, 1, 0.5), new Person("Jones", "Amy", 34, 5, 3.5), new Person("Brown", "Eve", 27, 2, 0.5));

    static <T> List<T> sorted(List<T> list, Comparator<? super T> order) {
        List<T> copy = new ArrayList<>(list);
        copy.sort(order);
        return copy;
    }

    public static void main(String[] args) {
        Map<String, Comparator<Person>> orders = new LinkedHashMap<>();
        orders.put("last", Comparator.comparing(Person::getLast));
        orders.put("last,first", Comparator.comparing(Person::getLast).thenComparing(Person::getFirst));
        orders.put("age desc,last", Comparator.comparingInt(Person::getAge).reversed().thenComparing(Person::getLast));
        orders.put("last desc,age,first desc", Comparator.comparing(Person::getLast, Comparator.reverseOrder())
                .thenComparingInt(Person::getAge).thenComparing(Person::getFirst, Comparator.reverseOrder()));
        orders.put("(last,first) reversed", Comparator.comparing(Person::getLast).thenComparing(Person::getFirst).reversed());
        orders.put("id", Comparator.comparingLong(p -> p.id));
        orders.put("score,id desc", Comparator.<Person>comparingDouble(p -> p.score).thenComparing(Comparator.<Person>comparingLong(p -> p.id).reversed()));
        orders.put("age,score,last", Comparator.comparing(Person::getAge).thenComparingDouble(p -> p.score).thenComparing(p -> p.last));
        orders.put("first length,first", Comparator.comparing((Person p) -> p.first.length()).thenComparing(p -> p.first, String.CASE_INSENSITIVE_ORDER));
        orders.put("age,id", Comparator.comparingInt(Person::getAge).thenComparingLong(p -> p.id));
        for (Map.Entry<String, Comparator<Person>> e : orders.entrySet()) {
            System.out.println(e.getKey() + ": " + sorted(PEOPLE, e.getValue()));
        }
        List<String> words = Arrays.asList("delta", null, "Alpha", "charlie", null, "bravo");
        System.out.println(sorted(words, Comparator.nullsFirst(Comparator.naturalOrder())));
        System.out.println(sorted(words, Comparator.nullsLast(Comparator.<String>naturalOrder().reversed())));
        System.out.println(sorted(words, Comparator.nullsLast(String.CASE_INSENSITIVE_ORDER)));
        System.out.println(sorted(words, Comparator.nullsFirst(Comparator.comparing(String::length)).reversed()));
        System.out.println(sorted(words, Comparator.<String>nullsLast(null)));
        List<String> plain = Arrays.asList("pear", "Fig", "apple", "fig", "Apple");
        System.out.println(sorted(plain, Comparator.naturalOrder()) + " " + sorted(plain, Comparator.reverseOrder()) + " "
                + sorted(plain, Collections.reverseOrder(String.CASE_INSENSITIVE_ORDER)));
        System.out.println(sorted(plain, Comparator.comparing((String s) -> s.toLowerCase()).thenComparing(Comparator.reverseOrder())));
        Comparator<Person> byAge = Comparator.comparingInt(Person::getAge);
        System.out.println(byAge.compare(PEOPLE.get(0), PEOPLE.get(1)) > 0 ? "older" : "younger");
        System.out.println(byAge.reversed().reversed().compare(PEOPLE.get(0), PEOPLE.get(1)) > 0);
        System.out.println(PEOPLE.stream().sorted(byAge.thenComparing(Person::getFirst)).map(p -> p.first).collect(Collectors.joining(",")));
        System.out.println(PEOPLE.stream().max(Comparator.comparingDouble((Person p) -> p.score).thenComparing(p -> p.id)).get()
                + " " + PEOPLE.stream().min(Comparator.comparing(Person::getLast).thenComparing(Person::getAge, Comparator.reverseOrder())).get());
        System.out.println(Collections.max(PEOPLE, Comparator.comparing(Person::getFirst)) + " " + Collections.min(PEOPLE, byAge.thenComparing(Person::getLast)));
        TreeMap<Person, String> tree = new TreeMap<>(Comparator.comparing(Person::getLast).thenComparing(Person::getFirst));
        for (Person p : PEOPLE) {
            tree.put(p, p.first.toLowerCase());
        }
        System.out.println(tree.values() + " " + tree.firstKey());
        BinaryOperator<Person> older = BinaryOperator.maxBy(byAge);
        System.out.println(older.apply(PEOPLE.get(1), PEOPLE.get(2)) + " " + BinaryOperator.minBy(byAge).apply(PEOPLE.get(1), PEOPLE.get(2)));
        try {
            sorted(words, Comparator.naturalOrder());
        } catch (NullPointerException e) {
            System.out.println("natural order of null");
        }
    }
}
