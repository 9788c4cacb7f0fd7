// Integer kernel: exceptions thrown and caught: new exceptions thrown a few frames deep, one
// exception object thrown again and again, and the exceptions the virtual machine raises itself
// (division by zero, an index out of bounds, a null receiver). Checksum: what the handlers saw.
public class Exceptions {
    static final int ROUNDS = 500000;

    static final class Signal extends RuntimeException {
        final int code;

        Signal(int code) {
            this.code = code;
        }
    }

    static final Signal SHARED = new Signal(3);

    static int descend(int depth, int code) {
        if (depth == 0) {
            throw new Signal(code);
        }
        return descend(depth - 1, code) + 1;
    }

    static int reuse(int i) {
        if ((i & 1) == 0) {
            throw SHARED;
        }
        return i;
    }

    static int raisedByTheMachine(int i, int[] small, Object nothing) {
        try {
            switch (i % 3) {
                case 0: return 100 / (i - i);
                case 1: return small[i];
                default: return nothing.hashCode();
            }
        } catch (ArithmeticException e) {
            return 1;
        } catch (ArrayIndexOutOfBoundsException e) {
            return 2;
        } catch (NullPointerException e) {
            return 4;
        }
    }

    public static void main(String[] args) {
        int[] small = new int[1];
        long start = System.nanoTime();
        long sum = 0;
        for (int i = 0; i < ROUNDS; i++) {
            try {
                sum += descend(i & 3, i);
            } catch (Signal s) {
                sum += s.code;
            }
            try {
                sum += reuse(i);
            } catch (Signal s) {
                sum -= s.code;
            } finally {
                sum ^= 1;
            }
            sum += raisedByTheMachine(i + 1, small, null);
        }
        BenchReport.print("Exceptions", sum, start);
    }
}
