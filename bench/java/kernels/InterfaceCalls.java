// Integer kernel: interface calls on unrelated classes, some implementing several interfaces,
// at call sites with one and with four receiver classes.
public class InterfaceCalls {
    static final int CALLS = 15000000;

    interface Scale {
        int scale(int x);
    }

    interface Offset {
        int offset(int x);
    }

    static final class Doubler implements Scale {
        public int scale(int x) {
            return x * 2;
        }
    }

    static final class Both implements Scale, Offset {
        public int scale(int x) {
            return x * 3;
        }

        public int offset(int x) {
            return x + 11;
        }
    }

    static final class Negate implements Offset, Scale {
        public int offset(int x) {
            return -x;
        }

        public int scale(int x) {
            return x * -7;
        }
    }

    static class Base {
        int seed = 5;
    }

    static final class Derived extends Base implements Scale {
        public int scale(int x) {
            return x + seed;
        }
    }

    public static void main(String[] args) {
        Scale[] scales = {new Doubler(), new Both(), new Negate(), new Derived()};
        Offset[] offsets = {new Both(), new Negate()};
        Scale one = new Both();
        long start = System.nanoTime();
        int x = 1;
        int y = 1;
        for (int i = 0; i < CALLS; i++) {
            x = scales[i & 3].scale(x) ^ offsets[i & 1].offset(i);
            y = one.scale(y) + i;
        }
        BenchReport.print("InterfaceCalls", ((long) x << 32) ^ y, start);
    }
}
