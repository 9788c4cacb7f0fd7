// Integer kernel: virtual calls through a small class hierarchy, at call sites that see one
// receiver class and at one that sees five, with overriding and calls to super.
public class VirtualCalls {
    static final int CALLS = 20000000;

    abstract static class Step {
        abstract int apply(int x);

        int twice(int x) {
            return apply(apply(x));
        }
    }

    static class Add extends Step {
        int apply(int x) {
            return x + 3;
        }
    }

    static class Xor extends Step {
        int apply(int x) {
            return x ^ 0x5a5a;
        }
    }

    static class Shift extends Step {
        int apply(int x) {
            return (x << 1) | (x >>> 31);
        }
    }

    static class AddMore extends Add {
        int apply(int x) {
            return super.apply(x) * 5;
        }
    }

    static final class Mask extends Step {
        int apply(int x) {
            return x & 0xffffff;
        }

        int twice(int x) {
            return apply(x);
        }
    }

    public static void main(String[] args) {
        Step[] steps = {new Add(), new Xor(), new Shift(), new AddMore(), new Mask(), new Xor(), new Add(), new Shift()};
        Step single = new Shift();
        long start = System.nanoTime();
        int x = 1;
        int y = 1;
        for (int i = 0; i < CALLS; i++) {
            x = steps[i & 7].apply(x);
            y = single.apply(y) + i;
            if ((i & 15) == 0) {
                x = steps[(i >> 4) & 7].twice(x);
            }
        }
        BenchReport.print("VirtualCalls", ((long) x << 32) ^ y, start);
    }
}
