// Arrays of every element type: creation, defaults, stores, bounds, covariance, multi-dimensional
// arrays, cloning, copying and the Arrays utilities.
import java.util.Arrays;

public class ArraysOfAll {
    public static void main(String[] args) {
        boolean[] zs = new boolean[3];
        byte[] bs = new byte[3];
        char[] cs = new char[3];
        short[] ss = new short[3];
        int[] is = new int[3];
        long[] ls = new long[3];
        float[] fs = new float[3];
        double[] ds = new double[3];
        String[] strs = new String[3];
        System.out.println(Arrays.toString(zs) + Arrays.toString(bs) + (int) cs[0] + Arrays.toString(ss)
                + Arrays.toString(is) + Arrays.toString(ls) + Arrays.toString(fs) + Arrays.toString(ds)
                + Arrays.toString(strs));
        for (int k = 0; k < 3; k++) {
            zs[k] = k % 2 == 0;
            bs[k] = (byte) (k * 100);
            cs[k] = (char) ('a' + k);
            ss[k] = (short) (k * 20000);
            is[k] = k * 1000000000;
            ls[k] = k * 5000000000L;
            fs[k] = k / 3.0f;
            ds[k] = k / 3.0;
            strs[k] = "s" + k;
        }
        System.out.println(Arrays.toString(zs) + Arrays.toString(bs) + new String(cs) + Arrays.toString(ss)
                + Arrays.toString(is) + Arrays.toString(ls) + Arrays.toString(fs) + Arrays.toString(ds)
                + Arrays.toString(strs));
        int[][] grid = new int[3][4];
        for (int r = 0; r < 3; r++) {
            for (int col = 0; col < 4; col++) {
                grid[r][col] = r * col;
            }
        }
        System.out.println(Arrays.deepToString(grid) + " " + grid.length + " " + grid[2].length);
        long[][][] cube = new long[2][3][];
        cube[1][2] = new long[] {7, 8};
        System.out.println(cube[1][2][1] + " " + (cube[0][0] == null) + " " + Arrays.deepToString(cube));
        int[][] ragged = {{1}, {2, 3}, {}};
        System.out.println(Arrays.deepToString(ragged));
        try {
            is[3] = 1;
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("caught " + e.getMessage());
        }
        try {
            System.out.println(ds[-1]);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("caught " + e.getMessage());
        }
        try {
            int[] neg = new int[-1];
            System.out.println(neg.length);
        } catch (NegativeArraySizeException e) {
            System.out.println("caught " + e);
        }
        Object[] objs = strs;
        try {
            objs[0] = Integer.valueOf(1);
        } catch (ArrayStoreException e) {
            System.out.println("caught " + e);
        }
        int[] nullArray = null;
        try {
            System.out.println(nullArray.length);
        } catch (NullPointerException e) {
            System.out.println("caught NPE");
        }
        int[] copy = is.clone();
        copy[0] = 99;
        System.out.println(is[0] + " " + copy[0] + " " + (copy != is) + " " + copy.getClass().getName()
                + " " + strs.getClass().getName() + " " + grid.getClass().getName()
                + " " + strs.getClass().getComponentType().getName() + " " + is.getClass().isArray());
        int[] big = new int[10];
        System.arraycopy(is, 0, big, 2, 3);
        System.arraycopy(big, 0, big, 1, 9);
        System.out.println(Arrays.toString(big));
        int[] unsorted = {5, -3, 9, 0, 2, 2, Integer.MIN_VALUE, 7, 100, -50, 1, 8, 6, 4, 3, 11, 12, 13};
        Arrays.sort(unsorted);
        System.out.println(Arrays.toString(unsorted) + " " + Arrays.binarySearch(unsorted, 7));
        double[] dsort = {3.0, Double.NaN, -0.0, 0.0, -1.0, Double.NEGATIVE_INFINITY, 2.5};
        Arrays.sort(dsort);
        System.out.println(Arrays.toString(dsort));
        String[] words = {"pear", "apple", "fig", "banana", "cherry"};
        Arrays.sort(words);
        System.out.println(Arrays.toString(words));
        Arrays.sort(words, new java.util.Comparator<String>() {
            public int compare(String a, String b) {
                return a.length() - b.length();
            }
        });
        System.out.println(Arrays.toString(words) + " " + Arrays.asList(words) + " "
                + Arrays.equals(new int[] {1, 2}, new int[] {1, 2}) + " " + Arrays.hashCode(new int[] {1, 2})
                + " " + Arrays.toString(Arrays.copyOf(new int[] {1, 2, 3}, 5)) + " "
                + Arrays.toString(Arrays.copyOfRange(words, 1, 3)) + " " + Arrays.toString(Arrays.copyOf(words, 2)));
        char[] filled = new char[4];
        Arrays.fill(filled, 'z');
        long[] lfill = new long[3];
        Arrays.fill(lfill, 1, 3, -1L);
        System.out.println(new String(filled) + " " + Arrays.toString(lfill));
        long sum = 0;
        for (int[] row : grid) {
            for (int v : row) {
                sum += v;
            }
        }
        System.out.println("sum " + sum);
    }
}
