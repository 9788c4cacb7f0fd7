// Every conversion between int, long, float and double, and the long, float and double operations,
// on edge values: NaN, the infinities, both zeros, the bounds of every type, values just outside
// the int and long ranges, shift counts beyond the width, and long comparisons in every order.
public class LongFp {
    static float i2f(int a) { return (float) a; }
    static double i2d(int a) { return (double) a; }
    static float l2f(long a) { return (float) a; }
    static double l2d(long a) { return (double) a; }
    static int f2i(float a) { return (int) a; }
    static long f2l(float a) { return (long) a; }
    static int d2i(double a) { return (int) a; }
    static long d2l(double a) { return (long) a; }
    static double f2d(float a) { return (double) a; }
    static float d2f(double a) { return (float) a; }
    static int l2i(long a) { return (int) a; }
    static long i2l(int a) { return (long) a; }

    // Conversions of computed values, which the compiler keeps on the x87 stack.
    static float sumToFloat(double a, double b) { return (float) (a + b); }
    static double productToDouble(float a, float b) { return (double) (a * b); }
    static int quotientToInt(double a, double b) { return (int) (a / b); }
    static long quotientToLong(float a, float b) { return (long) (a / b); }
    static float longSumToFloat(long a, long b) { return (float) (a + b); }
    static double negatedIntToDouble(int a) { return (double) -a; }

    static long lneg(long a) { return -a; }
    static long lmul(long a, long b) { return a * b; }
    static long lmulAdd(long a, long b, int c) { return c + a * b; }
    static long lshl(long a, int n) { return a << n; }
    static long lshr(long a, int n) { return a >> n; }
    static long lushr(long a, int n) { return a >>> n; }
    static long shiftsByConstants(long a) {
        return (a << 0) ^ (a << 1) ^ (a >> 31) ^ (a >>> 32) ^ (a << 33) ^ (a >> 40) ^ (a >>> 63) ^ (a << 64) ^ (a >> 65);
    }
    static int lcmp(long a, long b) { return a < b ? -1 : a == b ? 0 : 1; }
    static boolean lt(long a, long b) { return a < b; }
    static boolean le(long a, long b) { return a <= b; }
    static boolean gt(long a, long b) { return a > b; }
    static boolean ge(long a, long b) { return a >= b; }
    static boolean eq(long a, long b) { return a == b; }
    static boolean ne(long a, long b) { return a != b; }
    static int compareAll(long a, long b) {
        int r = 0;
        if (a < b) r |= 1;
        if (a <= b) r |= 2;
        if (a > b) r |= 4;
        if (a >= b) r |= 8;
        if (a == b) r |= 16;
        if (a != b) r |= 32;
        return r;
    }

    static float fneg(float a) { return -a; }
    static double dneg(double a) { return -a; }
    static float fnegSum(float a, float b) { return -(a + b); }
    static double dnegSum(double a, double b) { return -(a + b); }
    static float frem(float a, float b) { return a % b; }
    static double drem(double a, double b) { return a % b; }
    static double dremOfSums(double a, double b) { return (a + 0.0) % (b * 1.0); }

    static final int[] INTS = {0, 1, -1, 7, -7, 16777217, -16777217, 123456789, Integer.MAX_VALUE, Integer.MIN_VALUE,
                               Integer.MAX_VALUE - 64, Integer.MIN_VALUE + 1};
    static final long[] LONGS = {0L, 1L, -1L, 2L, Long.MAX_VALUE, Long.MIN_VALUE, Long.MAX_VALUE - 1, Long.MIN_VALUE + 1,
                                 0xFFFFFFFFL, 0x100000000L, -0x100000000L, 0x80000000L, -0x80000000L,
                                 0x123456789ABCDEFL, -0x123456789ABCDEFL, (1L << 53) + 1, (1L << 60) + (1L << 36) + 1,
                                 Integer.MAX_VALUE, Integer.MIN_VALUE, 0x7FFFFFFFFFFFFDFFL};
    static final float[] FLOATS = {0.0f, -0.0f, 1.0f, -1.0f, 1.9f, -1.9f, 0.5f, -0.5f, Float.NaN,
                                   Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY, Float.MAX_VALUE, -Float.MAX_VALUE,
                                   Float.MIN_VALUE, -Float.MIN_VALUE, Float.MIN_NORMAL, 2147483520.0f, 2147483648.0f,
                                   -2147483648.0f, -2147483904.0f, 9.223371E18f, 9.223372E18f, -9.223372E18f,
                                   -9.2233725E18f, 16777217.0f, 3.4028235E38f, 1e-40f, 0.1f};
    static final double[] DOUBLES = {0.0, -0.0, 1.0, -1.0, 1.9, -1.9, 0.5, -2.5, Double.NaN, Double.POSITIVE_INFINITY,
                                     Double.NEGATIVE_INFINITY, Double.MAX_VALUE, -Double.MAX_VALUE, Double.MIN_VALUE,
                                     -Double.MIN_VALUE, Double.MIN_NORMAL, 2147483647.0, 2147483647.5, 2147483648.0,
                                     -2147483648.0, -2147483648.5, -2147483649.0, 4294967296.0, 9.223372036854775807E18,
                                     9.2233720368547748E18, -9.223372036854775808E18, -9.2233720368547779E18, 1e30,
                                     -1e30, 3.4028235677973366E38, 3.4028235677973362E38, 1e40, 1e-50, -1e-50,
                                     1.401298464324817E-45, 7.006492321624085E-46, 7.006492321624087E-46,
                                     1.0000000596046448, 1.0000001788139343, 0.1, 4503599627370497.0};
    static final int[] COUNTS = {0, 1, 5, 31, 32, 33, 40, 63, 64, 65, 95, 127, -1, -32, -63, Integer.MIN_VALUE};

    static String f(float v) { return v + "/" + Integer.toHexString(Float.floatToIntBits(v)); }
    static String d(double v) { return v + "/" + Long.toHexString(Double.doubleToLongBits(v)); }

    public static void main(String[] args) {
        for (int a : INTS)
            System.out.println("int " + a + ": " + f(i2f(a)) + " " + d(i2d(a)) + " " + i2l(a) + " "
                               + d(negatedIntToDouble(a)));
        for (long a : LONGS)
            System.out.println("long " + a + ": " + f(l2f(a)) + " " + d(l2d(a)) + " " + l2i(a) + " " + lneg(a)
                               + " " + shiftsByConstants(a));
        for (float a : FLOATS)
            System.out.println("float " + f(a) + ": " + f2i(a) + " " + f2l(a) + " " + d(f2d(a)) + " " + f(fneg(a)));
        for (double a : DOUBLES)
            System.out.println("double " + d(a) + ": " + d2i(a) + " " + d2l(a) + " " + f(d2f(a)) + " " + d(dneg(a)));
        for (long a : LONGS) {
            StringBuilder s = new StringBuilder("shifts " + a + ":");
            for (int n : COUNTS) s.append(' ').append(lshl(a, n)).append(',').append(lshr(a, n)).append(',').append(lushr(a, n));
            System.out.println(s);
        }
        for (long a : LONGS) {
            StringBuilder s = new StringBuilder("compare " + a + ":");
            for (long b : LONGS)
                s.append(' ').append(lcmp(a, b)).append(Long.compare(a, b)).append(compareAll(a, b))
                 .append(lt(a, b) ? 'T' : 'F').append(le(a, b) ? 'T' : 'F').append(gt(a, b) ? 'T' : 'F')
                 .append(ge(a, b) ? 'T' : 'F').append(eq(a, b) ? 'T' : 'F').append(ne(a, b) ? 'T' : 'F');
            System.out.println(s);
        }
        for (int i = 0; i < LONGS.length; i++) {
            long a = LONGS[i], b = LONGS[(i * 7 + 3) % LONGS.length];
            System.out.println("mul " + a + " " + b + ": " + lmul(a, b) + " " + lmul(a, a) + " " + lmulAdd(a, b, i) + " "
                               + f(longSumToFloat(a, b)));
        }
        for (int i = 0; i < FLOATS.length; i++) {
            float a = FLOATS[i], b = FLOATS[(i * 5 + 2) % FLOATS.length];
            System.out.println("frem " + f(a) + " " + f(b) + ": " + f(frem(a, b)) + " " + f(frem(b, a)) + " "
                               + f(fnegSum(a, b)) + " " + d(productToDouble(a, b)) + " " + quotientToLong(a, b));
        }
        for (int i = 0; i < DOUBLES.length; i++) {
            double a = DOUBLES[i], b = DOUBLES[(i * 5 + 2) % DOUBLES.length];
            System.out.println("drem " + d(a) + " " + d(b) + ": " + d(drem(a, b)) + " " + d(drem(b, a)) + " "
                               + d(dremOfSums(a, b)) + " " + d(dnegSum(a, b)) + " " + f(sumToFloat(a, b)) + " "
                               + quotientToInt(a, b));
        }
    }
}
