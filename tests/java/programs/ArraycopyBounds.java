// System.arraycopy with bad positions and lengths: which fault java reports when several
// arguments are wrong at once (a negative source position, then a negative destination
// position, then a negative length, then a region past either end, its last index counted
// without overflow), for arrays of every kind; nothing is copied when it fails.
public class ArraycopyBounds {
    static final int MAX = Integer.MAX_VALUE, MIN = Integer.MIN_VALUE;
    static final int[][] CASES = {
        {-1, 0, 1}, {0, -1, 1}, {0, 0, -1}, {-1, -1, -1}, {-2, 0, -5}, {0, -3, -5}, {MIN, MIN, MIN},
        {0, 0, 6}, {3, 0, 3}, {0, 3, 3}, {MAX, 0, 3}, {0, MAX, 3}, {MAX, MAX, MAX}, {1, 1, MAX},
        {5, 5, 0}, {6, 0, 0}, {0, 6, 0}, {2, 1, 3},
    };

    static String copy(Object src, Object dst, int[] c) {
        try {
            System.arraycopy(src, c[0], dst, c[1], c[2]);
            return "copied";
        } catch (ArrayIndexOutOfBoundsException e) {
            return e.getMessage();
        }
    }

    public static void main(String[] args) {
        Object[][] kinds = {
            {new int[] {1, 2, 3, 4, 5}, new int[] {6, 7, 8, 9, 10}},
            {new long[5], new long[5]},
            {new byte[5], new byte[5]},
            {new boolean[5], new boolean[5]},
            {new String[] {"a", "b", "c", "d", "e"}, new Object[5]},
        };
        for (Object[] k : kinds) {
            for (int[] c : CASES) {
                System.out.println(c[0] + " " + c[1] + " " + c[2] + ": " + copy(k[0], k[1], c));
            }
        }
        int[] dst = (int[]) kinds[0][1];
        System.out.println(java.util.Arrays.toString(dst));
    }
}
