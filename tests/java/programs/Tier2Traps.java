// Shapes that an optimising compiler gets wrong when it moves checks, loads or arithmetic: loop
// bounds that change inside the loop, one array under two names, induction variables that
// overflow, loops left by an exception from their middle, a field another thread changes while a
// loop reads it, and float and double arithmetic at -0.0, NaN, infinities and subnormal values.
public class Tier2Traps {
  static int[] shared = new int[8];
  static volatile boolean stop;
  static int counter;
  int bound = 10;

  static int shrinkingBound(int[] a) {
    int n = a.length, sum = 0;
    for (int i = 0; i < n; i++) {
      sum += a[i] * (i + 1);
      if (a[i] % 3 == 0) n--;
    }
    return sum * 31 + n;
  }

  int fieldBound(int[] a) {
    int sum = 0;
    for (int i = 0; i < bound && i < a.length; i++) {
      sum += a[i];
      bound -= a[i] & 1;
    }
    return sum;
  }

  static int aliased(int[] x, int[] y) {
    int s = 0;
    for (int i = 0; i < x.length; i++) {
      x[i] = i;
      y[i] = y[i] + 1;
      s += x[i];
    }
    return s;
  }

  static int overflowingIndex(int start) {
    int count = 0;
    for (int i = start; i > 0; i += 0x40000000) count++;
    return count;
  }

  static long overflowingSum(int n) {
    int s = Integer.MAX_VALUE - 3;
    for (int i = 0; i < n; i++) s += i;
    return s;
  }

  static int walkOff(int[] a, int extra) {
    int s = 0;
    for (int i = 0; i < a.length + extra; i++) s += a[i];
    return s;
  }

  static int divideInLoop(int[] a) {
    int s = 0;
    for (int i = 0; i < a.length; i++) s += 100 / a[i];
    return s;
  }

  static int nullInLoop(int[][] rows) {
    int s = 0;
    for (int i = 0; i < rows.length; i++) s += rows[i].length;
    return s;
  }

  // The other thread's store to counter happens before its volatile store to stop.
  static int spinUntilStopped() {
    int seen = 0;
    while (!stop) {
      synchronized (Tier2Traps.class) {
        seen = counter;
      }
    }
    return counter + (seen == 0 || seen == 7 ? 0 : 100);
  }

  static double arith(double x, double y, int op) {
    if (op == 0) return x + y;
    if (op == 1) return x - y;
    if (op == 2) return x * y;
    if (op == 3) return x / y;
    if (op == 4) return Math.sqrt(x);
    if (op == 5) return Math.abs(x);
    return -x;
  }

  static float arith(float x, float y, int op) {
    if (op == 0) return x + y;
    if (op == 1) return x - y;
    if (op == 2) return x * y;
    if (op == 3) return x / y;
    if (op == 4) return (float) Math.sqrt(x);
    if (op == 5) return Math.abs(x);
    return -x;
  }

  static float narrow(double d) {
    return (float) d;
  }

  static double widen(float f) {
    return f;
  }

  static int compares(double a, double b) {
    int r = 0;
    if (a < b) r |= 1;
    if (a <= b) r |= 2;
    if (a > b) r |= 4;
    if (a >= b) r |= 8;
    if (a == b) r |= 16;
    if (a != b) r |= 32;
    if (!(a < b)) r |= 64;
    if (!(a >= b)) r |= 128;
    return r;
  }

  static int floatCompares(float a, float b) {
    int r = 0;
    if (a < b) r |= 1;
    if (a <= b) r |= 2;
    if (a > b) r |= 4;
    if (a >= b) r |= 8;
    if (a == b) r |= 16;
    if (a != b) r |= 32;
    return r;
  }

  static int conversions(double d) {
    return (int) d ^ ((int) (float) d << 1) ^ (short) (int) d ^ (char) (int) d ^ (byte) (int) d;
  }

  public static void main(String[] args) throws Exception {
    int[] a = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5};
    System.out.println("shrinking bound " + shrinkingBound(a));
    System.out.println("field bound " + new Tier2Traps().fieldBound(a));
    int[] b = new int[6];
    System.out.println("aliased " + aliased(b, b) + " " + java.util.Arrays.toString(b));
    int[] c = new int[6];
    System.out.println("apart " + aliased(b, c) + " " + java.util.Arrays.toString(c));
    System.out.println("overflowing index " + overflowingIndex(1) + " " + overflowingIndex(0x40000000));
    System.out.println("overflowing sum " + overflowingSum(10));
    try {
      System.out.println(walkOff(a, 2));
    } catch (ArrayIndexOutOfBoundsException e) {
      System.out.println("walked off: " + e.getMessage());
    }
    try {
      System.out.println(divideInLoop(new int[] {1, 2, 0, 4}));
    } catch (ArithmeticException e) {
      System.out.println("divided: " + e.getMessage());
    }
    try {
      System.out.println(nullInLoop(new int[][] {{1}, {2, 3}, null}));
    } catch (NullPointerException e) {
      System.out.println("null row");
    }
    Thread t = new Thread(() -> {
      synchronized (Tier2Traps.class) {
        counter = 7;
      }
      stop = true;
    });
    t.start();
    System.out.println("stopped " + spinUntilStopped());
    t.join();
    double[] operands = {0.0, -0.0, Double.NaN, Double.POSITIVE_INFINITY, Double.MIN_VALUE,
      2.2250738585072014E-308, 1e-310, 1e308, -1e308, 0.1, 3.0000000000000004, 0.9999999999999999, 1.5};
    StringBuilder dsb = new StringBuilder();
    for (double x : operands)
      for (double y : operands)
        for (int op = 0; op < 7; op++) dsb.append(Long.toHexString(Double.doubleToRawLongBits(arith(x, y, op)))).append(' ');
    System.out.println(dsb);
    float[] fops = {0f, -0f, Float.NaN, Float.NEGATIVE_INFINITY, Float.MIN_VALUE, 1.17549435E-38f, 1e38f, 0.1f,
      1.0000001f, 0.99999994f, 16777217f, 3f};
    StringBuilder fsb = new StringBuilder();
    for (float x : fops)
      for (float y : fops)
        for (int op = 0; op < 7; op++) fsb.append(Integer.toHexString(Float.floatToRawIntBits(arith(x, y, op)))).append(' ');
    System.out.println(fsb);
    double[] casts = {1e-40, 1e-46, 3.4028235677973366E38, 3.4028235677973362E38, 0.1, -0.0, 1e39, Double.MIN_VALUE};
    for (double d : casts)
      System.out.print(Integer.toHexString(Float.floatToRawIntBits(narrow(d))) + ":"
          + Long.toHexString(Double.doubleToRawLongBits(widen(narrow(d)))) + " ");
    System.out.println();
    double[] values = {0.0, -0.0, 1.0, -1.0, Double.NaN, Double.POSITIVE_INFINITY, Double.MIN_VALUE};
    StringBuilder sb = new StringBuilder();
    for (double x : values)
      for (double y : values) sb.append(compares(x, y)).append(',').append(floatCompares((float) x, (float) y)).append(' ');
    System.out.println(sb);
    double[] big = {1e10, -1e10, 3.99, -3.99, Double.NaN, 2147483647.5, -2147483648.7, 65537.9, -129.5};
    for (double d : big) System.out.print(conversions(d) + " ");
    System.out.println();
  }
}
