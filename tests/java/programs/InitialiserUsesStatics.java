// Compiled methods that the initialiser of their own class calls first, and that use the class's
// statics of every type (stores of constants among them) and call its static methods while it is
// being initialised, also through an instance made meanwhile. When the initialiser fails, each of
// them raises NoClassDefFoundError ever after, the instance's methods too; when it succeeds, they
// go on with what it left.
public class InitialiserUsesStatics {
    static int zero = 0;

    static class Failing {
        static byte b;
        static short s;
        static char c;
        static int i;
        static long j;
        static float f;
        static double d;
        static Object o;

        static {
            Outside.keep = new Failing();
            System.out.println("fill " + fill());
            System.out.println("sum " + sum());
            System.out.println("outside " + Outside.sum());
            i = 1 / zero;
        }

        static String fill() {
            b = 5;
            s = 300;
            c = 'x';
            i = 70000;
            j = 1L << 40;
            f = 1.5f;
            d = 2.25;
            o = "object";
            return "filled";
        }

        static double sum() {
            return b + s + c + i + j + f + d + twice(i);
        }

        static int twice(int k) {
            return 2 * k;
        }

        long own() {
            return i + j + twice(1);
        }
    }

    static class Outside {
        static Failing keep;

        static double sum() {
            System.out.println("own " + keep.own());
            Failing.j += 3;
            Failing.d = Failing.d * 2;
            return Failing.sum() + Failing.twice(Failing.s) + Failing.c + ((String) Failing.o).length();
        }

        static String store() {
            Failing.b = 9;
            return "stored";
        }
    }

    static class Fine {
        static long count;
        static double half;
        static short small;

        static {
            step();
            step();
            System.out.println("Fine " + count + " " + half + " " + small);
        }

        static void step() {
            count += 1L << 33;
            half = count / 2.0;
            small = 7;
        }
    }

    interface Use {
        Object run();
    }

    static void attempt(String what, Use use) {
        try {
            System.out.println(what + " " + use.run());
        } catch (Throwable e) {
            System.out.println(what + " " + e);
        }
    }

    public static void main(String[] args) {
        for (int round = 0; round < 2; round++) {
            attempt("i", () -> Failing.i);
            attempt("fill", Failing::fill);
            attempt("sum", Failing::sum);
            attempt("twice", () -> Failing.twice(3));
            attempt("outside", Outside::sum);
            attempt("store", Outside::store);
            attempt("own", () -> Outside.keep.own());
        }
        Fine.step();
        System.out.println("Fine after " + Fine.count + " " + Fine.half + " " + Fine.small);
    }
}
