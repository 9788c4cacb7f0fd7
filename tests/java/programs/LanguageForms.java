// Language forms javac lowers into more bytecode: inner, local and anonymous classes with
// captured variables, varargs, labelled loops, compound assignment to array elements of every
// type, boxing in conditionals, interface static methods and covariant returns.
import java.util.ArrayList;
import java.util.List;

public class LanguageForms {
    private int outerField = 10;
    private static String staticField = "s";

    interface Greeter {
        String greet(String who);

        static Greeter polite() {
            return new Greeter() {
                public String greet(String who) {
                    return "Good day, " + who;
                }
            };
        }
    }

    class Inner {
        int value() {
            return outerField * 2;
        }

        class Deeper {
            int value() {
                return outerField + Inner.this.value();
            }
        }
    }

    static class Base {
        Base self() {
            return this;
        }

        String who() {
            return "base";
        }
    }

    static class Derived extends Base {
        Derived self() {
            return this;
        }

        String who() {
            return "derived";
        }
    }

    static int sum(int... xs) {
        int s = 0;
        for (int x : xs) {
            s += x;
        }
        return s;
    }

    static String describe(String label, Object... parts) {
        StringBuilder sb = new StringBuilder(label).append(parts.length);
        for (Object p : parts) {
            sb.append(':').append(p);
        }
        return sb.toString();
    }

    private int secret() {
        return 99;
    }

    public static void main(String[] args) {
        LanguageForms outer = new LanguageForms();
        LanguageForms.Inner inner = outer.new Inner();
        LanguageForms.Inner.Deeper deeper = inner.new Deeper();
        outer.outerField = 7;
        System.out.println(inner.value() + " " + deeper.value());
        final int captured = 5;
        final String text = "cap";
        class Local {
            String show() {
                return text + captured + staticField;
            }
        }
        System.out.println(new Local().show() + " " + Greeter.polite().greet("you"));
        List<Runnable> tasks = new ArrayList<Runnable>();
        for (int i = 0; i < 3; i++) {
            final int copy = i;
            tasks.add(new Runnable() {
                public void run() {
                    System.out.print("task" + copy + " ");
                }
            });
        }
        for (Runnable r : tasks) {
            r.run();
        }
        System.out.println();
        System.out.println(sum() + " " + sum(1) + " " + sum(1, 2, 3) + " " + sum(new int[] {4, 5})
                + " " + describe("d") + " " + describe("d", 1, "two", 3.0) + " " + describe("n", (Object[]) null == null));
        Base b = new Derived();
        System.out.println(b.self().who() + " " + new Derived().self().who() + " " + outer.secret());
        outer:
        for (int i = 0; i < 5; i++) {
            for (int j = 0; j < 5; j++) {
                if (j == 3) {
                    continue outer;
                }
                if (i == 3) {
                    break outer;
                }
                System.out.print(i * 10 + j + " ");
            }
        }
        System.out.println();
        byte[] bs = {1};
        short[] ss = {2};
        char[] cs = {'a'};
        int[] is = {3};
        long[] ls = {4};
        float[] fs = {5};
        double[] ds = {6};
        for (int k = 0; k < 3; k++) {
            bs[0] += 100;
            ss[0] *= 300;
            cs[0] += 1;
            is[0] <<= 9;
            ls[0] *= -1000000;
            fs[0] /= 3;
            ds[0] -= 0.1;
        }
        bs[0]++;
        cs[0]--;
        System.out.println(bs[0] + " " + ss[0] + " " + cs[0] + " " + is[0] + " " + ls[0] + " " + fs[0] + " " + ds[0]);
        Integer maybe = null;
        boolean flag = args.length == 0;
        Integer chosen = flag ? Integer.valueOf(3) : maybe;
        System.out.println(chosen);
        try {
            int bad = flag ? maybe : 0;
            System.out.println(bad);
        } catch (NullPointerException e) {
            System.out.println("unboxing null");
        }
        long big = flag ? 1 : 2L;
        Object boxed = flag ? 1 : "one";
        char c = 'x';
        int ci = c + 1;
        char next = (char) ci;
        c += 2;
        System.out.println(big + " " + boxed + " " + boxed.getClass().getName() + " " + ci + " " + next + " " + c
                + " " + (char) ('A' + 2) + " " + ('A' + 2) + " " + (flag ? 'y' : 0) + " " + (flag ? 'y' : ci));
        Object[] objs = {new int[0], new String[0], "s", new int[0][], null};
        for (Object o : objs) {
            System.out.print((o instanceof Object[]) + "/" + (o instanceof int[]) + "/" + (o instanceof Cloneable)
                    + "/" + (o instanceof java.io.Serializable) + " ");
        }
        System.out.println();
        int x = 0;
        x += x++ + ++x;
        int y = 5;
        y = y-- - --y;
        System.out.println(x + " " + y + " " + (7 & -8 | 3 ^ 5) + " " + (-17 >> 2) + " " + (-17 >>> 28) + " " + (-17 / 4) + " " + (-17 % 4));
    }
}
