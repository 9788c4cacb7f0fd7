// Static, virtual, interface and super calls, recursion, arguments of every type and mix (int,
// long, float, double, references, values held in registers and on the x87 stack), results of
// every type, Math.abs and Math.sqrt, and final getters, setters and other trivial callees that
// the compiler expands in line, with null receivers.
public class Calls {
  interface Op { int apply(int a, int b); }
  static class Add implements Op { public int apply(int a, int b) { return a + b; } }
  static class Mul implements Op { public int apply(int a, int b) { return a * b; } }
  static class Base {
    int f(int x) { return x + 1; }
    long g(long x) { return x - 1; }
    double h(double x, float y) { return x * y; }
  }
  static class Derived extends Base {
    int f(int x) { return super.f(x) * 2; }
    long g(long x) { return super.g(x) * 3; }
  }
  static final class Leaf extends Derived {
    int f(int x) { return super.f(x) + 100; }
    double h(double x, float y) { return super.h(x, y) + 0.5; }
  }
  static final class Point {
    static int created = 41;
    int x, y;
    Object tag;
    final int getX() { return x; }
    int getY() { return y; }
    Object getTag() { return tag; }
    void setX(int v) { x = v; }
    void setTag(Object o) { tag = o; }
    void resetY() { y = 3; }
    Point self() { return this; }
    int seven() { return 7; }
    void nothing() {}
    int created() { return created; }
    static int createdCount() { return created; }
  }
  static final class Summer {
    private int sum(int n) {
      if (n == 0) return 0;
      return n + sum(n - 1);
    }
    int total(int n) { return sum(n); }
  }

  // ---- static calls and recursion
  static int add3(int a, int b, int c) { return a + b + c; }
  static int callStatic(int a, int b) { return add3(a, b, 1) + add3(b, a, -1) * 2; }
  static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
  static long lfib(long n) { return n < 2 ? n : lfib(n - 1) + lfib(n - 2); }
  static int ack(int m, int n) { return m == 0 ? n + 1 : n == 0 ? ack(m - 1, 1) : ack(m - 1, ack(m, n - 1)); }
  static int gcd(int a, int b) { return b == 0 ? a : gcd(b, a % b); }
  static double dpow(double x, int n) { return n == 0 ? 1.0 : x * dpow(x, n - 1); }
  static float fpow(float x, int n) { return n == 0 ? 1.0f : x * fpow(x, n - 1); }

  // ---- every mix of argument types
  static int pickInt(int i, long l, float f, double d, Object o) { return i; }
  static long pickLong(int i, long l, float f, double d, Object o) { return l; }
  static float pickFloat(int i, long l, float f, double d, Object o) { return f; }
  static double pickDouble(int i, long l, float f, double d, Object o) { return d; }
  static Object pickObject(int i, long l, float f, double d, Object o) { return o; }
  static double pickDouble2(double a, float b, long c, int d, double e) { return e; }
  static long pickLong2(double a, long b, double c, long d) { return d; }
  static float pickFloat2(float a, float b, float c) { return c; }
  static int mixInts(int i, long l, float f, double d, Object o) {
    return pickInt(i + 1, l, f, d, o) + pickInt(i * 2, l + 1, f * 2.0f, d + 1.0, null);
  }
  static long mixLongs(int i, long l, float f, double d, Object o) {
    return pickLong(i, l + 5, f + f, d * d, o) + pickLong2(d, l, d + 1, l - l);
  }
  static double mixDoubles(int i, long l, float f, double d, Object o) {
    return pickDouble(i, l, f, d * 3.0, o) + pickDouble2(d + d, f * f, l, i, d - 0.25) + pickFloat(i, l, f / 4.0f, d, o);
  }
  static float mixFloats(float a, float b) { return pickFloat2(a + b, a * b, a - b) + pickFloat2(a, b, a / b); }
  static Object mixObjects(int i, long l, float f, double d, Object o) { return pickObject(i, l, f, d, o); }

  // ---- virtual, interface and super calls
  static int virtualInt(Base b, int x) { return b.f(x); }
  static long virtualLong(Base b, long x) { return b.g(x); }
  static double virtualDouble(Base b, double x, float y) { return b.h(x + 1.0, y * 2.0f); }
  static int interfaceCall(Op op, int a, int b) { return op.apply(a, b) + op.apply(b, 1); }
  static int charSeq(CharSequence cs, int i) { return cs.length() * 1000 + cs.charAt(i); }
  static boolean objEquals(Object a, Object b) { return a.equals(b); }
  static String objString(Object o) { return o.toString(); }
  static String seqString(CharSequence cs) { return cs.toString(); }

  // ---- intrinsics
  static double dabs(double x) { return Math.abs(x); }
  static float fabs(float x) { return Math.abs(x); }
  static double dsqrt(double x) { return Math.sqrt(x); }
  static float fsqrt(float x) { return (float) Math.sqrt(x); }
  static double hyp(double a, double b) { return Math.sqrt(a * a + b * b); }
  static double absOfJoin(double a, double b, boolean first) { return Math.abs(first ? a : b); }
  static double absTwice(double a) { return Math.abs(a - 10.0) + Math.abs(-a); }
  static int iabs(int x) { return Math.abs(x); }

  // ---- trivial callees expanded in line
  static int getters(Point p) { return p.getX() * 10 + p.getY() + p.seven() + p.created(); }
  static Object tagOf(Point p) { return p.getTag(); }
  static int setters(Point p, int v, Object t) {
    p.setX(v);
    p.setTag(t);
    p.resetY();
    p.nothing();
    return p.self().getX() + Point.createdCount();
  }
  static int sum(Summer s, int n) { return s.total(n); }

  static String npe(Point p) {
    try { return Integer.toString(getters(p)); } catch (NullPointerException e) { return "NPE"; }
  }
  static String npeSet(Point p) {
    try { return Integer.toString(setters(p, 1, null)); } catch (NullPointerException e) { return "NPE"; }
  }
  static String npeVirtual(Base b) {
    try { return Integer.toString(virtualInt(b, 1)); } catch (NullPointerException e) { return "NPE"; }
  }
  static String npeInterface(Op op) {
    try { return Integer.toString(interfaceCall(op, 1, 2)); } catch (NullPointerException e) { return "NPE"; }
  }

  public static void main(String[] args) {
    System.out.println(callStatic(3, 4) + " " + fib(20) + " " + lfib(30) + " " + ack(2, 3) + " " + gcd(1071, 462));
    System.out.println(dpow(1.5, 10) + " " + fpow(1.1f, 7) + " " + dpow(-2.0, 31));
    Object o = "obj";
    System.out.println(mixInts(7, 1L << 40, 2.5f, 3.25, o) + " " + mixLongs(-3, 0x123456789L, 1.5f, 2.0, o));
    System.out.println(mixDoubles(9, -8L, 0.75f, 1e10, null) + " " + mixFloats(1.25f, 3.0f) + " " + mixObjects(1, 2, 3, 4, o));
    Base[] bs = {new Base(), new Derived(), new Leaf()};
    for (Base b : bs)
      System.out.println(virtualInt(b, 5) + " " + virtualLong(b, 1L << 33) + " " + virtualDouble(b, 2.0, 0.25f));
    Op[] ops = {new Add(), new Mul(), new Op() { public int apply(int a, int b) { return a - b; } }};
    for (Op op : ops) System.out.println(interfaceCall(op, 6, 7));
    StringBuilder sb = new StringBuilder("builder");
    System.out.println(charSeq("hello", 1) + " " + charSeq(sb, 0) + " " + seqString(sb) + " " + seqString("s"));
    int[] arr = {1, 2};
    System.out.println(objEquals(arr, arr) + " " + objEquals(arr, new int[] {1, 2}) + " " + objEquals("ab", "a" + "b")
        + " " + objEquals(sb, "builder") + " " + objString(Integer.valueOf(42)) + " " + objString(sb));
    double[] ds = {0.0, -0.0, 2.25, -2.25, 1e300, -1e-300, Double.NaN, Double.NEGATIVE_INFINITY, -1.0};
    for (double d : ds)
      System.out.println(dabs(d) + " " + fabs((float) d) + " " + dsqrt(d) + " " + fsqrt((float) d) + " "
          + absOfJoin(d, 1, true) + " " + absOfJoin(1, d, false) + " " + absTwice(d));
    System.out.println(hyp(3, 4) + " " + hyp(1e200, 1e200) + " " + iabs(-5) + " " + iabs(Integer.MIN_VALUE));
    Point p = new Point();
    p.x = 4;
    p.y = 9;
    System.out.println(getters(p) + " " + tagOf(p) + " " + setters(p, 12, "tagged") + " " + getters(p) + " " + tagOf(p));
    System.out.println(npe(null) + " " + npeSet(null) + " " + npeVirtual(null) + " " + npeInterface(null));
    Summer s = new Summer();
    System.out.println(sum(s, 0) + " " + sum(s, 1) + " " + sum(s, 100));
    try { sum(null, 3); } catch (NullPointerException e) { System.out.println("NPE sum"); }
  }
}
