// Static initialisers first triggered from compiled code: getstatic, putstatic, invokestatic and
// new each initialise their class once, a subclass's initialiser runs its superclass's first, an
// array type, a class literal and a constant initialise nothing, a failed initialiser raises
// ExceptionInInitializerError and then NoClassDefFoundError, and an initialiser that calls back
// into its own class sees the defaults. A static read initialises its class before a later
// bytecode of the same expression throws.
public class InitFromCompiledCode {
    static class Read {
        static int value = announce("Read", 11);
    }

    static class Written {
        static int value = announce("Written", 0);
    }

    static class Called {
        static {
            System.out.println("init Called");
        }

        static int twice(int x) {
            return 2 * x;
        }
    }

    static class Made {
        static {
            System.out.println("init Made");
        }

        int size = 3;
    }

    static class Base {
        static long base = announce("Base", 7);
    }

    static class Derived extends Base {
        static int derived = announce("Derived", 8);
    }

    static class Untouched {
        static final int CONSTANT = 99;

        static {
            System.out.println("init Untouched (wrong)");
        }
    }

    static class Broken {
        static int value = announce("Broken", 1) / zero();
    }

    static class Recursive {
        static int first = peek("first");
        static int second = 5;

        static int peek(String who) {
            System.out.println("peek " + who + " second=" + second);
            return 1;
        }
    }

    static class BeforeStore {
        static int value = announce("BeforeStore", 1);
    }

    static class BeforePut {
        static int value = announce("BeforePut", 2);
    }

    static class BeforeLongIndex {
        static long value = announce("BeforeLongIndex", 3);
    }

    static class BeforeDoubleIndex {
        static double value = announce("BeforeDoubleIndex", 4);
    }

    static class Box {
        int f;
    }

    static void storeInto(int[] a, int i) {
        a[i] = BeforeStore.value;
    }

    static void putInto(Box b) {
        b.f = BeforePut.value;
    }

    static long longPlusElement(long[] a, int i) {
        return BeforeLongIndex.value + a[i];
    }

    static double doubleTimesElement(double[] a, int i) {
        return BeforeDoubleIndex.value * a[i];
    }

    // Each throws after the static read; the class is initialised all the same.
    static void readsBeforeThrows() {
        try {
            storeInto(new int[1], 3);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("store: " + e.getClass().getName());
        }
        try {
            putInto(null);
        } catch (NullPointerException e) {
            System.out.println("put: " + e.getClass().getName());
        }
        try {
            longPlusElement(new long[1], 5);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("long: " + e.getClass().getName());
        }
        try {
            doubleTimesElement(new double[1], -1);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("double: " + e.getClass().getName());
        }
    }

    static int zero() {
        return 0;
    }

    static int announce(String name, int value) {
        System.out.println("init " + name);
        return value;
    }

    static int readStatic() {
        return Read.value + Read.value;
    }

    static void writeStatic(int v) {
        Written.value = v;
    }

    static int callStatic() {
        return Called.twice(21);
    }

    static int make() {
        return new Made().size;
    }

    static int viaSubclass() {
        return Derived.derived;
    }

    static long viaSuperclass() {
        return Base.base;
    }

    static int untouched() {
        Untouched[] none = new Untouched[2];
        Class<?> c = Untouched.class;
        return none.length + Untouched.CONSTANT + (c == null ? 1 : 0);
    }

    static String broken() {
        try {
            return "value " + Broken.value;
        } catch (ExceptionInInitializerError e) {
            return "EIIE " + e.getCause();
        } catch (NoClassDefFoundError e) {
            return "NCDFE " + e.getMessage();
        }
    }

    public static void main(String[] args) {
        for (int round = 0; round < 2; round++) {
            System.out.println("round " + round);
            System.out.println("read " + readStatic());
            writeStatic(round + 40);
            System.out.println("written " + Written.value);
            System.out.println("called " + callStatic());
            System.out.println("made " + make());
            System.out.println("derived " + viaSubclass());
            System.out.println("base " + viaSuperclass());
            System.out.println("untouched " + untouched());
            System.out.println(broken());
            System.out.println("recursive " + Recursive.first + " " + Recursive.second);
            readsBeforeThrows();
        }
    }
}
