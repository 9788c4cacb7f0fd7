// The dup family as javac emits it (chained assignments, increments of fields, array elements and
// statics whose value is used, of ints, longs and doubles) and switches: dense tables with low
// bounds of every sign, sparse keys at the ends of the int range, strings and nested switches.
public class DupsAndSwitches {
    int count; long total; double level; static int hits; static long ticks; static double sum;

    int chained(int v) {
        int a, b, c;
        a = b = c = v * 3;
        count = a + b + c;
        return count;
    }

    long increments() {
        int x = count++;
        long y = total++;
        double z = level++;
        int w = ++hits;
        long t = ticks += 5;
        double s = sum -= 0.5;
        return x + y + (long) z + w + t + (long) s + count + total + (long) level;
    }

    static long arrays(int[] ia, long[] la, double[] da, int i) {
        int p = ia[i]++;
        long q = la[i] += 7;
        double r = da[i] *= 1.5;
        int u = ia[i + 1] = p + 1;
        long v = la[i + 1] = q - 1;
        double w = da[i + 1] = r / 2;
        return p + q + (long) r + u + v + (long) w + ia[i] + la[i];
    }

    static int dense(int k) {
        switch (k) {
            case 0: return 10;
            case 1: return 11;
            case 2: return 12;
            case 4: return 14;
            case 5: return 15;
            default: return -1;
        }
    }

    static int shifted(int k) {
        switch (k) {
            case -3: return 1;
            case -2: return 2;
            case -1: return 3;
            case 0: return 4;
            case 1: return 5;
            default: return 0;
        }
    }

    static int high(int k) {
        switch (k) {
            case 1000: return 1;
            case 1001: return 2;
            case 1002: return 3;
            case 1003: return 4;
            default: return 0;
        }
    }

    static int sparse(int k) {
        switch (k) {
            case Integer.MIN_VALUE: return 1;
            case -1000000: return 2;
            case -7: return 3;
            case 0: return 4;
            case 99: return 5;
            case 100: return 6;
            case 65536: return 7;
            case Integer.MAX_VALUE - 1: return 8;
            case Integer.MAX_VALUE: return 9;
            default: return 0;
        }
    }

    static int pair(int k) {
        switch (k) {
            case 10: return 1;
            case 20: return 2;
            default: return 0;
        }
    }

    static String words(String s) {
        switch (s) {
            case "one": return "1";
            case "two": return "2";
            case "three": return "3";
            case "Aa": return "Aa";
            case "BB": return "BB";
            default: return "?";
        }
    }

    static int nested(int a, int b) {
        int r = 0;
        switch (a) {
            case 1:
                switch (b) {
                    case 1: r = 11; break;
                    case 2: r = 12; break;
                    default: r = 10;
                }
                break;
            case 2:
                r = 20;
            case 3:
                r += 30;
                break;
            default:
                r = -1;
        }
        return r;
    }

    public static void main(String[] args) {
        DupsAndSwitches d = new DupsAndSwitches();
        System.out.println(d.chained(7) + " " + d.chained(-4));
        for (int k = 0; k < 4; k++) System.out.println(d.increments());
        int[] ia = {1, 2, 3};
        long[] la = {1L << 40, 2, 3};
        double[] da = {0.25, 2, 3};
        for (int i = 0; i < 2; i++) System.out.println(arrays(ia, la, da, i));
        StringBuilder b = new StringBuilder();
        int[] probes = {Integer.MIN_VALUE, Integer.MIN_VALUE + 1, -1000001, -1000000, -8, -7, -6, -4, -3, -2,
            -1, 0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 19, 20, 21, 98, 99, 100, 101, 999, 1000, 1003, 1004,
            65535, 65536, Integer.MAX_VALUE - 2, Integer.MAX_VALUE - 1, Integer.MAX_VALUE};
        for (int p : probes) {
            b.append(dense(p)).append(shifted(p)).append(high(p)).append(sparse(p)).append(pair(p)).append(' ');
        }
        System.out.println(b);
        for (String s : new String[] {"one", "two", "three", "four", "Aa", "BB", ""}) System.out.print(words(s) + " ");
        System.out.println();
        for (int a = 0; a < 5; a++) for (int c = 0; c < 4; c++) System.out.print(nested(a, c) + " ");
        System.out.println();
    }
}
