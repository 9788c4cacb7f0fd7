// Arithmetic of every primitive type at its edge values: overflow, division by zero, NaN,
// infinities, negative zero, shifts by large and negative counts.
public class Arithmetic {
    static int[] ints = {0, 1, -1, 7, -7, Integer.MAX_VALUE, Integer.MIN_VALUE, 123456789};
    static long[] longs = {0L, 1L, -1L, 7L, -7L, Long.MAX_VALUE, Long.MIN_VALUE, 1234567890123L};
    static double[] doubles = {0.0, -0.0, 1.0, -1.5, Double.MAX_VALUE, Double.MIN_VALUE,
        Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, 1e-300, 3.0};
    static float[] floats = {0.0f, -0.0f, 1.0f, -1.5f, Float.MAX_VALUE, Float.MIN_VALUE,
        Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY, 3.0f};
    static int[] shifts = {0, 1, 31, 32, 33, 63, 64, 65, -1, -33};

    static void ints() {
        for (int a : ints) {
            for (int b : ints) {
                StringBuilder sb = new StringBuilder();
                sb.append(a).append(' ').append(b).append(": ");
                sb.append(a + b).append(' ').append(a - b).append(' ').append(a * b);
                try {
                    sb.append(' ').append(a / b).append(' ').append(a % b);
                } catch (ArithmeticException e) {
                    sb.append(" div: ").append(e.getMessage());
                }
                sb.append(' ').append(a & b).append(' ').append(a | b).append(' ').append(a ^ b);
                sb.append(' ').append(a < b).append(a == b).append(a >= b);
                System.out.println(sb);
            }
            System.out.println("neg " + (-a) + " inv " + (~a) + " inc " + (a + 1) + " dec " + (a - 1));
            for (int s : shifts) {
                System.out.println(a + " shifts " + s + ": " + (a << s) + " " + (a >> s) + " " + (a >>> s));
            }
        }
    }

    static void longs() {
        for (long a : longs) {
            for (long b : longs) {
                StringBuilder sb = new StringBuilder();
                sb.append(a).append(' ').append(b).append(": ");
                sb.append(a + b).append(' ').append(a - b).append(' ').append(a * b);
                try {
                    sb.append(' ').append(a / b).append(' ').append(a % b);
                } catch (ArithmeticException e) {
                    sb.append(" div: ").append(e.getMessage());
                }
                sb.append(' ').append(a & b).append(' ').append(a | b).append(' ').append(a ^ b);
                sb.append(' ').append(a < b).append(a == b).append(a >= b);
                System.out.println(sb);
            }
            for (int s : shifts) {
                System.out.println(a + " shifts " + s + ": " + (a << s) + " " + (a >> s) + " " + (a >>> s));
            }
        }
    }

    static void doubles() {
        for (double a : doubles) {
            for (double b : doubles) {
                System.out.println(a + " " + b + ": " + (a + b) + " " + (a - b) + " " + (a * b)
                        + " " + (a / b) + " " + (a % b) + " " + (a < b) + (a == b) + (a > b)
                        + (a != b) + " " + Double.compare(a, b));
            }
            System.out.println("neg " + (-a) + " sqrt " + Math.sqrt(a) + " floor " + Math.floor(a)
                    + " ceil " + Math.ceil(a) + " rint " + Math.rint(a) + " round " + Math.round(a)
                    + " abs " + Math.abs(a));
        }
    }

    static void floats() {
        for (float a : floats) {
            for (float b : floats) {
                System.out.println(a + " " + b + ": " + (a + b) + " " + (a - b) + " " + (a * b)
                        + " " + (a / b) + " " + (a % b) + " " + (a < b) + (a == b) + (a > b)
                        + " " + Float.compare(a, b));
            }
            System.out.println("neg " + (-a) + " round " + Math.round(a) + " abs " + Math.abs(a));
        }
    }

    static void narrow() {
        byte b = 127;
        b++;
        short s = 32767;
        s++;
        char c = 65535;
        c++;
        System.out.println(b + " " + s + " " + (int) c);
        byte b2 = (byte) 200;
        short s2 = (short) 70000;
        char c2 = (char) -1;
        System.out.println(b2 + " " + s2 + " " + (int) c2 + " " + (b2 * s2) + " " + (c2 + 1));
        b2 += 100;
        s2 *= 3;
        c2 >>= 3;
        System.out.println(b2 + " " + s2 + " " + (int) c2);
        boolean t = true;
        boolean f = false;
        System.out.println((t & f) + " " + (t | f) + " " + (t ^ f) + " " + (!t) + " " + (t ^ t));
    }

    static void mathFunctions() {
        System.out.println(Math.max(-0.0, 0.0) + " " + Math.min(-0.0, 0.0) + " " + Math.max(Double.NaN, 1)
                + " " + Math.min(1.0f, Float.NaN) + " " + Math.round(0.49999999999999994) + " "
                + Math.round(-2.5) + " " + Math.round(2.5f) + " " + Math.floorDiv(-7, 2) + " "
                + Math.floorMod(-7, 2) + " " + Math.signum(-3.0) + " " + Math.ulp(1.0));
        double[] angles = {1, 30, 45, 180, 1e-3, 123.456, -77.7, 0.1};
        for (double angle : angles) {
            System.out.println(Math.toRadians(angle) + " " + Math.toDegrees(angle));
        }
        try {
            Math.addExact(Integer.MAX_VALUE, 1);
        } catch (ArithmeticException e) {
            System.out.println("addExact: " + e.getMessage());
        }
        try {
            Math.multiplyExact(Long.MAX_VALUE, 2L);
        } catch (ArithmeticException e) {
            System.out.println("multiplyExact: " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        ints();
        longs();
        doubles();
        floats();
        narrow();
        mathFunctions();
    }
}
