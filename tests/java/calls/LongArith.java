// Long arithmetic of every operator with constant and variable operands, division and remainder
// by powers of two and other constants, the most negative long divided by -1, division by zero
// caught, and shifts.
public class LongArith {
  static long add(long a, long b) { return a + b; }
  static long sub(long a, long b) { return a - b; }
  static long mul(long a, long b) { return a * b; }
  static long and(long a, long b) { return a & b; }
  static long or(long a, long b) { return a | b; }
  static long xor(long a, long b) { return a ^ b; }
  static long div(long a, long b) { return a / b; }
  static long rem(long a, long b) { return a % b; }
  static long shl(long a, int n) { return a << n; }
  static long shr(long a, int n) { return a >> n; }
  static long ushr(long a, int n) { return a >>> n; }
  static long consts(long a) { return (a + 5) - (3 - a) + (a & 0xFF00FF00FFL) + (a | 1L << 40) + (a ^ -1L); }
  static long divConsts(long a) { return a / 4 + a % 4 + a / -3 + a % 1000000007L + a / (1L << 40); }
  static long divZeroConst(long a) { return a / 0L; }
  static long mixed(int i, long l) { return (i + l) * 3 - (l >> 2) / (i | 1); }

  static String divSafe(long a, long b) {
    try { return Long.toString(div(a, b)); } catch (ArithmeticException e) { return e.getMessage(); }
  }
  static String remSafe(long a, long b) {
    try { return Long.toString(rem(a, b)); } catch (ArithmeticException e) { return e.getMessage(); }
  }

  public static void main(String[] args) {
    long[] v = {0, 1, -1, 2, -3, 1L << 32, -(1L << 32), 0xFFFFFFFFL, 123456789012345L, -987654321L,
                Long.MAX_VALUE, Long.MIN_VALUE, Integer.MIN_VALUE, Integer.MAX_VALUE};
    StringBuilder sb = new StringBuilder();
    for (long a : v) {
      sb.setLength(0);
      sb.append(a).append(':');
      for (long b : v) {
        sb.append(' ').append(add(a, b)).append(',').append(sub(a, b)).append(',').append(mul(a, b));
        sb.append(',').append(and(a, b)).append(',').append(or(a, b)).append(',').append(xor(a, b));
        sb.append(',').append(divSafe(a, b)).append(',').append(remSafe(a, b));
        sb.append(',').append(shl(a, (int) b)).append(',').append(shr(a, (int) b)).append(',').append(ushr(a, (int) b));
      }
      System.out.println(sb);
      System.out.println(consts(a) + " " + divConsts(a) + " " + mixed((int) a, a));
    }
    System.out.println(div(Long.MIN_VALUE, -1) + " " + rem(Long.MIN_VALUE, -1));
    try { System.out.println(divZeroConst(5)); } catch (ArithmeticException e) { System.out.println("caught " + e); }
  }
}
