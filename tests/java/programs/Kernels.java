// Small numeric and integer kernels with checksums: loops over arrays of every width, nested
// loops, long and double accumulation, virtual and interface calls in loops, field updates.
public class Kernels {
    interface Op {
        int apply(int a, int b);
    }

    static final class Add implements Op {
        public int apply(int a, int b) {
            return a + b;
        }
    }

    static final class Xor implements Op {
        public int apply(int a, int b) {
            return a ^ (b << 1);
        }
    }

    abstract static class Shape {
        abstract double area();
    }

    static final class Rect extends Shape {
        final double w;
        final double h;

        Rect(double w, double h) {
            this.w = w;
            this.h = h;
        }

        double area() {
            return w * h;
        }
    }

    static final class Disc extends Shape {
        final double r;

        Disc(double r) {
            this.r = r;
        }

        double area() {
            return 3.0 * r * r;
        }
    }

    int counter;
    long total;

    static int sieve(int n) {
        boolean[] composite = new boolean[n + 1];
        int count = 0;
        for (int i = 2; i <= n; i++) {
            if (!composite[i]) {
                count++;
                for (long j = (long) i * i; j <= n; j += i) {
                    composite[(int) j] = true;
                }
            }
        }
        return count;
    }

    static double matmul(int n) {
        double[][] a = new double[n][n];
        double[][] b = new double[n][n];
        double[][] c = new double[n][n];
        for (int i = 0; i < n; i++) {
            for (int j = 0; j < n; j++) {
                a[i][j] = (i * 7 + j * 3) % 11 / 3.0;
                b[i][j] = (i + 2 * j) % 5 - 1.5;
            }
        }
        for (int i = 0; i < n; i++) {
            for (int k = 0; k < n; k++) {
                double aik = a[i][k];
                for (int j = 0; j < n; j++) {
                    c[i][j] += aik * b[k][j];
                }
            }
        }
        double sum = 0;
        for (double[] row : c) {
            for (double v : row) {
                sum += v;
            }
        }
        return sum;
    }

    static long lcg(int rounds) {
        long x = 12345;
        long sum = 0;
        for (int i = 0; i < rounds; i++) {
            x = x * 6364136223846793005L + 1442695040888963407L;
            sum += x >>> 33;
            sum ^= x << 7;
        }
        return sum;
    }

    static int narrowArrays() {
        byte[] bs = new byte[300];
        short[] ss = new short[300];
        char[] cs = new char[300];
        float[] fs = new float[300];
        int h = 0;
        for (int i = 0; i < 300; i++) {
            bs[i] = (byte) (i * 13);
            ss[i] = (short) (i * 1000);
            cs[i] = (char) (i * 700);
            fs[i] = i / 7.0f;
        }
        for (int r = 0; r < 20; r++) {
            for (int i = 1; i < 300; i++) {
                bs[i] += bs[i - 1];
                ss[i] ^= ss[i - 1];
                cs[i] += cs[i - 1] >> 3;
                fs[i] = fs[i] * 0.5f + fs[i - 1] * 0.25f;
            }
        }
        for (int i = 0; i < 300; i++) {
            h = h * 31 + bs[i] + ss[i] + cs[i] + Float.floatToIntBits(fs[i]);
        }
        return h;
    }

    static String strings(int n) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < n; i++) {
            sb.append(i % 10).append(',');
            if (sb.length() > 50) {
                sb.setLength(10);
            }
        }
        String s = "";
        for (int i = 0; i < 20; i++) {
            s = s + (char) ('a' + i) + i;
        }
        return sb + "|" + s + "|" + s.hashCode();
    }

    static double collatzAndFloats() {
        long steps = 0;
        for (int start = 1; start < 3000; start++) {
            long v = start;
            while (v != 1) {
                v = (v & 1) == 0 ? v >> 1 : 3 * v + 1;
                steps++;
            }
        }
        double x = 0.5;
        for (int i = 0; i < 1000; i++) {
            x = 3.7 * x * (1 - x);
        }
        float f = 1.0f;
        for (int i = 0; i < 100; i++) {
            f = f * 1.1f - 0.05f;
        }
        return steps + x + f;
    }

    public static void main(String[] args) {
        System.out.println("sieve " + sieve(100000));
        System.out.println("matmul " + matmul(40));
        System.out.println("lcg " + lcg(100000));
        System.out.println("narrow " + narrowArrays());
        System.out.println("strings " + strings(1000));
        System.out.println("collatz " + collatzAndFloats());
        Op[] ops = {new Add(), new Xor()};
        int acc = 1;
        for (int i = 0; i < 10000; i++) {
            acc = ops[i & 1].apply(acc, i);
        }
        System.out.println("ops " + acc);
        Shape[] shapes = new Shape[100];
        for (int i = 0; i < shapes.length; i++) {
            shapes[i] = i % 3 == 0 ? new Disc(i * 0.1) : new Rect(i, 0.5);
        }
        double area = 0;
        for (int r = 0; r < 50; r++) {
            for (Shape s : shapes) {
                area += s.area();
            }
        }
        System.out.println("area " + area);
        Kernels k = new Kernels();
        for (int i = 0; i < 5000; i++) {
            k.counter += i % 7;
            k.total += (long) k.counter * i;
        }
        System.out.println("fields " + k.counter + " " + k.total);
        int[] data = new int[1000];
        for (int i = 0; i < data.length; i++) {
            data[i] = (i * 7919) % 1009;
        }
        java.util.Arrays.sort(data);
        long check = 0;
        for (int i = 0; i < data.length; i++) {
            check = check * 3 + data[i];
        }
        System.out.println("sorted " + check + " " + data[0] + " " + data[999]);
    }
}
