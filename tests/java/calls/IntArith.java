// Int arithmetic of every operator with constant and variable operands: division and remainder by
// powers of two and their negatives, by other constants and by variables, the most negative int
// divided by -1, division by zero caught, shifts with constant and variable counts, narrowing.
public class IntArith {
  static int add(int a, int b) { return a + b; }
  static int sub(int a, int b) { return a - b; }
  static int mul(int a, int b) { return a * b; }
  static int and(int a, int b) { return a & b; }
  static int or(int a, int b) { return a | b; }
  static int xor(int a, int b) { return a ^ b; }
  static int div(int a, int b) { return a / b; }
  static int rem(int a, int b) { return a % b; }
  static int shl(int a, int n) { return a << n; }
  static int shr(int a, int n) { return a >> n; }
  static int ushr(int a, int n) { return a >>> n; }
  static int constLeft(int a) { return 7 - a + (100 * a) + (3 & a) + (5 | a) + (9 ^ a); }
  static int mulConsts(int a) { return a * 8 + a * 1 + a * 6 + a * -4 + a * 0x40000000 + a * Integer.MIN_VALUE; }
  static int divPow(int a) { return a / 2 + a / 4 * 3 + a / 1024 - a / -8 + a / 1 + a / -1 + a / Integer.MIN_VALUE; }
  static int remPow(int a) { return a % 2 + a % 4 * 3 + a % 1024 - a % -8 + a % 1 + a % -1 + a % Integer.MIN_VALUE; }
  static int divOther(int a) { return a / 3 + a / -7 + a % 3 + a % -7 + a / 1000; }
  static int folded() { int x = Integer.MIN_VALUE; return (7 / -2) + (7 % -2) * 10; }
  static int shifts(int a) { return (a << 3) + (a >> 5) + (a >>> 7) + (a << 33) + (a >> -1); }
  static int narrow(int a) { return (byte) a + (char) a + (short) a; }
  static byte toByte(int a) { return (byte) a; }
  static char toChar(int a) { return (char) a; }
  static short toShort(int a) { return (short) a; }
  static int many(int a, int b, int c, int d, int e, int f) {
    return (a + b) * (c - d) + (e ^ f) * (a | c) - (b & d) / (f | 1) + (e % (a | 1));
  }
  static int neg(int a) { return -a; }

  static String divSafe(int a, int b) {
    try { return Integer.toString(div(a, b)); } catch (ArithmeticException e) { return e.getMessage(); }
  }
  static String remSafe(int a, int b) {
    try { return Integer.toString(rem(a, b)); } catch (ArithmeticException e) { return e.getMessage(); }
  }
  static int divByZeroConst(int a) { return a / 0; }

  public static void main(String[] args) {
    int[] v = {0, 1, -1, 2, -2, 3, -5, 7, -8, 100, -1000, 12345, Integer.MAX_VALUE, Integer.MIN_VALUE,
               Integer.MIN_VALUE + 1, 0x55555555, -0x2AAAAAAB};
    StringBuilder sb = new StringBuilder();
    for (int a : v) {
      sb.setLength(0);
      sb.append(a).append(':');
      for (int b : v) {
        sb.append(' ').append(add(a, b)).append(',').append(sub(a, b)).append(',').append(mul(a, b));
        sb.append(',').append(and(a, b)).append(',').append(or(a, b)).append(',').append(xor(a, b));
        sb.append(',').append(divSafe(a, b)).append(',').append(remSafe(a, b));
        sb.append(',').append(shl(a, b)).append(',').append(shr(a, b)).append(',').append(ushr(a, b));
      }
      System.out.println(sb);
      System.out.println(constLeft(a) + " " + mulConsts(a) + " " + divPow(a) + " " + remPow(a) + " " + divOther(a)
          + " " + shifts(a) + " " + narrow(a) + " " + toByte(a) + " " + (int) toChar(a) + " " + toShort(a) + " " + neg(a));
    }
    System.out.println(folded());
    System.out.println(div(Integer.MIN_VALUE, -1) + " " + rem(Integer.MIN_VALUE, -1));
    System.out.println(many(1, 2, 3, 4, 5, 6) + " " + many(-9, 8, -7, 6, -5, 4));
    try { System.out.println(divByZeroConst(5)); } catch (ArithmeticException e) { System.out.println("caught " + e); }
    try { System.out.println(rem(5, 0)); } catch (ArithmeticException e) { System.out.println("caught " + e); }
  }
}
