// Private members shared within a nest, as javac 11 and later compile them: inner, nested and
// local classes read and write each other's private fields and call private methods and
// constructors directly (no accessor methods), private instance methods are called with
// invokevirtual and private interface methods with invokeinterface, also from a lambda of an
// interface; a sealed hierarchy whose permitted classes load.
import java.util.ArrayList;
import java.util.List;

public class Nests {
    private int counter = 10;
    private static long total = 3;

    private int bump(int by) {
        counter += by;
        return counter;
    }

    private static String label(int k) {
        return k % 2 == 0 ? "even" : "odd";
    }

    private Nests() {
    }

    private Nests(int start) {
        counter = start;
    }

    class Inner {
        private int own = 1;

        int poke() {
            own += bump(2);
            return own + counter;
        }
    }

    static class Nested {
        private final List<String> seen = new ArrayList<>();

        private void note(String s) {
            seen.add(s);
        }

        static int peek(Nests n) {
            return n.counter * 2;
        }
    }

    static class Sibling {
        int readNested(Nested n) {
            n.note(label(n.seen.size()));
            n.note(label(n.seen.size()));
            return n.seen.size();
        }
    }

    interface Shape {
        double area();

        private String describe() {
            return area() > 10 ? "large" : "small";
        }

        default String kind() {
            return describe();
        }

        // A lambda in an interface: its body is a private method of the interface.
        default java.util.function.Supplier<String> later(String prefix) {
            return () -> prefix + describe();
        }
    }

    sealed interface Token permits Word, Number {
    }

    static final class Word implements Token {
        private final String text;

        Word(String text) {
            this.text = text;
        }
    }

    static final class Number implements Token {
        private final int value;

        Number(int value) {
            this.value = value;
        }
    }

    static abstract sealed class Animal permits Dog, Cat {
        abstract String sound();
    }

    static final class Dog extends Animal {
        String sound() {
            return "woof";
        }
    }

    static non-sealed class Cat extends Animal {
        String sound() {
            return "meow";
        }
    }

    static class Lion extends Cat {
        String sound() {
            return "roar";
        }
    }

    // Loaded only once main asks for it: a method compiled before calls its private method
    // through a reference resolved when the call first runs.
    static class Late {
        private int value = 99;

        private int secret(int k) {
            return value + k;
        }
    }

    static int askLate(Late late, int k) {
        return late == null ? -1 : late.secret(k);
    }

    static int askLateUnchecked(Late late) {
        return late.secret(1);
    }

    private int selfCall(int k) {
        return k <= 0 ? counter : selfCall(k - 1) + 1;
    }

    static String describe(Token t) {
        if (t instanceof Word) {
            return ((Word) t).text;
        }
        StringBuilder b = new StringBuilder();
        b.append('#').append(((Number) t).value);
        return b.toString();
    }

    public static void main(String[] args) {
        Nests n = new Nests(5);
        Inner in = n.new Inner();
        for (int i = 0; i < 3; i++) {
            System.out.println(in.poke());
        }
        System.out.println(in.own);
        System.out.println(Nested.peek(n));
        Nested nested = new Nested();
        Sibling sibling = new Sibling();
        System.out.println(sibling.readNested(nested));
        System.out.println(nested.seen);
        System.out.println(n.selfCall(4));
        total += n.counter;
        System.out.println(total);
        Runnable local = new Runnable() {
            public void run() {
                System.out.println(new Nests().bump(7));
                System.out.println(label((int) total));
            }
        };
        local.run();
        Shape small = new Shape() {
            public double area() {
                return 2.5;
            }
        };
        Shape big = new Shape() {
            public double area() {
                return 40;
            }
        };
        System.out.println(small.kind());
        System.out.println(big.kind());
        System.out.println(big.later("later ").get());
        Token[] tokens = {new Word("alpha"), new Number(42)};
        for (Token t : tokens) {
            System.out.println(describe(t));
        }
        System.out.println(askLate(null, 1));
        System.out.println(askLate(new Late(), 1));
        System.out.println(askLate(new Late(), 2));
        try {
            askLateUnchecked(null);
        } catch (NullPointerException e) {
            System.out.println("null receiver");
        }
        Nested missing = null;
        try {
            missing.note("x");
        } catch (NullPointerException e) {
            System.out.println("null nest mate");
        }
        Animal[] animals = {new Dog(), new Cat(), new Lion()};
        for (Animal a : animals) {
            System.out.println(a.sound());
        }
    }
}
