// The fixture whose methods the verifier table edits: each method is the shortest javac output
// that shows one rule.
public class Shapes {
  int count;
  long total;
  Object held;
  static String name;

  Shapes() { super(); }
  Shapes(int k) { this(); count = k; }

  static String asString(Object o) { return (String) o; }
  static int plusOne(int a, Object b) { return a + 1; }
  static int choose(int a) { int x; if (a > 0) { x = 1; } else { x = 2; } return x; }
  static int answer() { return 42; }
  static void setName(Object o) { name = (String) o; }
  void setHeld(String s) { held = s; }
  static int first(int[] a) { return a[0]; }
  static Object firstOf(Object[] a) { return a[0]; }
  static void fail(RuntimeException e) { throw e; }
  static int parse(String s) { try { return Integer.parseInt(s); } catch (NumberFormatException e) { return -1; } }
  static Object make() { return new Shapes(); }
  static long sum(long a, long b) { long c = a + b; return c; }
  static int loop(int n) { int s = 0; for (int i = 0; i < n; i++) s += i; return s; }
  static String text(Object o) { return o.toString(); }
  static int length(String s) { return s.length(); }
  static int size(java.util.List<?> l) { return l.size(); }
  static void drop(long v) { Long.valueOf(v); }
  static class Inner { }
  public static void main(String[] args) { System.out.println("shapes"); }
}
