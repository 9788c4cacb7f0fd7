// Arrays of every element type loaded and stored by compiled code, bounds errors caught with their
// messages, array store checks, negative and multi-dimensional sizes; objects made, cast, tested
// and thrown.
public class ArrayAccessAndObjects {
    interface Shape { double area(); }
    static class Square implements Shape {
        final double side;
        Square(double side) { this.side = side; }
        public double area() { return side * side; }
    }
    static class Circle implements Shape {
        final double r;
        Circle(double r) { this.r = r; }
        public double area() { return 3 * r * r; }
    }
    static class Oops extends RuntimeException {
        final int code;
        Oops(int code) { super("oops " + code); this.code = code; }
    }

    static long fillAndSum(int n) {
        boolean[] z = new boolean[n]; byte[] b = new byte[n]; char[] c = new char[n]; short[] s = new short[n];
        int[] i = new int[n]; long[] j = new long[n]; float[] f = new float[n]; double[] d = new double[n];
        for (int k = 0; k < n; k++) {
            z[k] = (k & 1) == 1;
            b[k] = (byte) (k * 77);
            c[k] = (char) (k * 5000);
            s[k] = (short) (k * -9000);
            i[k] = k * 0x12345679;
            j[k] = (long) k << 33 | k;
            f[k] = k / 4.0f;
            d[k] = k * 1.1;
        }
        long sum = 0;
        for (int k = n - 1; k >= 0; k--) {
            sum = sum * 31 + (z[k] ? 1 : 0) + b[k] + c[k] + s[k] + i[k] + j[k] + (long) (f[k] * 8) + (long) (d[k] * 10);
        }
        b[0] += b[n - 1];
        c[1] ^= c[2];
        s[2] -= s[3];
        i[3] *= i[0] + 3;
        j[0] = j[1] + j[n - 1];
        f[0] = f[1] * f[2];
        d[1] = d[0] - d[2];
        return sum + b[0] + c[1] + s[2] + i[3] + j[0] + (long) f[0] + (long) d[1];
    }

    static String bounds(int[] a, int index) {
        try {
            return "ok " + a[index];
        } catch (ArrayIndexOutOfBoundsException e) {
            return "AIOOBE " + e.getMessage();
        }
    }

    static String storeBounds(long[] a, int index) {
        try {
            a[index] = 1;
            return "stored";
        } catch (ArrayIndexOutOfBoundsException e) {
            return "AIOOBE " + e.getMessage();
        }
    }

    static String storeCheck(Object[] a, Object v) {
        try {
            a[0] = v;
            return "stored " + (a[0] == null ? "null" : a[0].getClass().getName());
        } catch (ArrayStoreException e) {
            return "ASE " + e.getClass().getName();
        }
    }

    static String sizes(int n) {
        try {
            int[] a = new int[n];
            String[] s = new String[n];
            int[][] m = new int[2][n];
            return "made " + a.length + " " + s.length + " " + m[1].length;
        } catch (NegativeArraySizeException e) {
            return "NASE";
        }
    }

    static int matrix(int rows, int cols) {
        int[][] m = new int[rows][cols];
        long[][][] cube = new long[2][rows][];
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < cols; c++) m[r][c] = r * cols + c;
        cube[1][rows - 1] = new long[] {7, 8};
        int t = 0;
        for (int[] row : m) for (int v : row) t += v;
        return t + (int) cube[1][rows - 1][1] + (cube[0][0] == null ? 100 : 0);
    }

    static String types(Object o) {
        StringBuilder b = new StringBuilder();
        b.append(o instanceof Shape).append(' ').append(o instanceof Square).append(' ').append(o instanceof Object[]).append(' ');
        try {
            Shape s = (Shape) o;
            b.append("area ").append(s == null ? 0 : s.area());
        } catch (ClassCastException e) {
            b.append("CCE");
        }
        return b.toString();
    }

    static int thrower(int k) {
        try {
            if (k == 1) throw new Oops(k);
            if (k == 2) throw new IllegalStateException("state");
            if (k == 3) { Oops o = null; throw o; }
            return k;
        } catch (Oops e) {
            return -e.code;
        } catch (IllegalStateException e) {
            return -100;
        } catch (NullPointerException e) {
            return -1000;
        }
    }

    public static void main(String[] args) {
        for (int n = 4; n <= 6; n++) System.out.println(fillAndSum(n));
        int[] three = {10, 20, 30};
        for (int k = -2; k <= 4; k++) System.out.println(bounds(three, k) + " / " + storeBounds(new long[3], k));
        System.out.println(bounds(new int[0], 0));
        Object[] shapes = new Shape[2];
        System.out.println(storeCheck(shapes, new Square(2)) + " | " + storeCheck(shapes, "str") + " | " + storeCheck(shapes, null));
        System.out.println(storeCheck(new String[1], "s") + " | " + storeCheck(new String[1], Integer.valueOf(5)));
        for (int n : new int[] {0, 3, -1}) System.out.println(sizes(n));
        System.out.println(matrix(3, 4) + " " + matrix(1, 1));
        Object[] things = {new Square(3), new Circle(1), "text", null, new Object[0]};
        for (Object o : things) System.out.println(types(o));
        for (int k = 0; k < 4; k++) System.out.println(thrower(k));
        try {
            throw new Oops(42);
        } catch (RuntimeException e) {
            System.out.println(e.getMessage() + " " + (e instanceof Oops));
        }
    }
}
