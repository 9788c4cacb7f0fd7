// The messages of the exceptions that allocation, type tests, array stores, bounds checks and
// division raise, for objects and arrays of every kind.
public class RuntimeMessages {
    interface Shape {
        int sides();
    }

    static Object box(int n) {
        return n == 0 ? Integer.valueOf(1) : n == 1 ? new int[1] : n == 2 ? new String[1][] : "s";
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    static void probe(int k, int n) {
        Object[] strings = new String[2];
        Object o = box(n);
        switch (k) {
            case 0: System.out.println(new int[n - 1].length); break;
            case 1: System.out.println(new String[n - 1].length); break;
            case 2: System.out.println(new int[2][n - 1].length); break;
            case 3: System.out.println(new int[n - 1][2].length); break;
            case 4: System.out.println(new long[n - 5][n - 1][n].length); break;
            case 5: strings[0] = o; break;
            case 6: System.out.println((String) o); break;
            case 7: System.out.println((Integer[]) o); break;
            case 8: System.out.println((Shape) o); break;
            case 9: System.out.println(((Comparable) o).compareTo(o)); break;
            case 10: int[] a = new int[n]; System.out.println(a[n + 2]); break;
            case 11: System.out.println(n / (n - n)); break;
            case 12: System.out.println((long) n / (long) (n - n)); break;
            case 13: System.out.println(n % (n - n)); break;
            case 14: Object[][] grid = new Integer[2][2]; grid[n % 2] = new String[1]; break;
            default: throw new IllegalStateException("end");
        }
    }

    public static void main(String[] args) {
        for (int k = 0; k <= 15; k++) {
            for (int n = 0; n < 3; n++) {
                try {
                    probe(k, n);
                    System.out.println(k + " " + n + " no exception");
                } catch (RuntimeException e) {
                    System.out.println(k + " " + n + " " + e);
                }
            }
        }
    }
}
