// Integer kernel: 10 GB of short-lived objects in all, arrays of 16 bytes to 4 KB and small
// records, of which only the last few hundred live at a time: the collector's steady state under
// the default heap. Checksum: the sums of what was read back.
public class Garbage {
    static final long TOTAL_BYTES = 10L << 30;
    static final int LIVE = 512;

    static final class Pair {
        final int[] data;
        final int index;

        Pair(int[] data, int index) {
            this.data = data;
            this.index = index;
        }
    }

    public static void main(String[] args) {
        long start = System.nanoTime();
        Pair[] window = new Pair[LIVE];
        long allocated = 0, sum = 0;
        int seed = 12345;
        for (int i = 0; allocated < TOTAL_BYTES; i++) {
            seed = seed * 1103515245 + 12345;
            int length = 4 + ((seed >>> 16) & 1023);   // 16 bytes to 4 KB
            int[] data = new int[length];
            data[0] = i;
            data[length - 1] = length;
            int slot = i & (LIVE - 1);
            Pair old = window[slot];
            if (old != null) sum += old.data[0] + old.data[old.data.length - 1] - old.index;
            window[slot] = new Pair(data, i);
            allocated += 4L * length + 32;
        }
        BenchReport.print("Garbage", sum, start);
    }
}
