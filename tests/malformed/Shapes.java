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
  Object copy() throws CloneNotSupportedException { return super.clone(); }
  // Valid, and each a trap for a verifier: an object made by new waits on the stack across a
  // branch for its constructor's argument; two classes meet at their common superclass; values
  // of unrelated classes meet and are then used as an interface; arrays of a class and of an
  // interface meet.
  static Object madeAcrossABranch(boolean f) { return new Shapes(f ? 1 : 2); }
  static int commonSuperclass(boolean f) { Number n = f ? (Number) Integer.valueOf(1) : Long.valueOf(2); return n.intValue(); }
  @SuppressWarnings("unchecked")
  static int interfaceOfUnrelated(boolean f) { Comparable<Object> c = (Comparable<Object>) (f ? "s" : (Object) Integer.valueOf(1)); return c.compareTo(c); }
  static Runnable arrayOfInterface(boolean f) { Runnable[] rs = f ? new Thread[1] : new Runnable[1]; return rs[0]; }
  static class Inner { }
  public static void main(String[] args) { System.out.println("shapes"); }
}
