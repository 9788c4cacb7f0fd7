// Instance and static fields of every type, read and written by compiled code: constants,
// locals, arithmetic results, values kept on the x87 stack, fields of other objects and classes,
// a read that must see the old value of a field stored after it, and a null object.
public class FieldsOfEveryType {
    boolean z; byte b; char c; short s; int i; long j; float f; double d;
    String str; int[] arr; FieldsOfEveryType next;

    static boolean sz; static byte sb; static char sc; static short ss; static int si;
    static long sj; static float sf; static double sd; static String sstr; static int[] sarr;

    static class Other {
        static int counter = 5;
        static long big = 1L << 40;
        static double ratio = 0.75;
        long l; double x; int n;
    }

    void fill(int k) {
        z = (k & 1) == 0;
        b = (byte) (k * 37);
        c = (char) (k * 1000 + 65);
        s = (short) (k * -3001);
        i = k * 123456789;
        j = (long) k * 0x123456789L - 7;
        f = k / 3.0f;
        d = k / 7.0;
        str = "obj" + k;
        arr = new int[] {k, k + 1};
    }

    static void fillStatics(int k) {
        sz = k > 2;
        sb = (byte) -k;
        sc = (char) ('a' + k);
        ss = (short) (k << 12);
        si = -k * 99991;
        sj = -(long) k << 35 | k;
        sf = k * 1.5f + 0.1f;
        sd = Math.sqrt(k) * 1e300;
        sstr = "static" + k;
        sarr = new int[k];
    }

    String describe() {
        return z + " " + b + " " + (int) c + " " + s + " " + i + " " + j + " " + f + " " + d + " "
                + str + " " + arr[0] + "," + arr[1];
    }

    static String describeStatics() {
        return sz + " " + sb + " " + sc + " " + ss + " " + si + " " + sj + " " + sf + " " + sd + " "
                + sstr + " " + sarr.length;
    }

    // Arithmetic on fields whose values stay in registers or on the x87 stack.
    long mix() {
        long t = j + i + b + c + s + (z ? 1 : 0);
        t ^= j << 3;
        double u = d * f + d;
        j = t;
        d = u;
        f = (float) u;
        return t + (long) u;
    }

    // The pushed field value must be the one before the store.
    int swapThrough() {
        int old = i;
        i = old + 1;
        int both = old * 1000 + i;
        long oldJ = j;
        j = oldJ + 1;
        return both + (int) (j - oldJ);
    }

    static double staticMix() {
        si += 3;
        sj = sj * 3 + si;
        sd = sd / 2 + sf;
        sf = sf * sf;
        Other.counter++;
        Other.big += Other.counter;
        Other.ratio *= 2;
        return si + sj + sd + sf + Other.counter + Other.big + Other.ratio;
    }

    static long chain(FieldsOfEveryType a) {
        Other o = new Other();
        o.l = a.next.j + a.j;
        o.x = a.next.d - a.d;
        o.n = a.next.i;
        a.next.next = a;
        return o.l + (long) o.x + o.n + a.next.next.i;
    }

    static int readNull(FieldsOfEveryType a) {
        try {
            return a.i;
        } catch (NullPointerException e) {
            return -1;
        }
    }

    static void writeNull(FieldsOfEveryType a) {
        try {
            a.j = 5;
            System.out.println("no exception");
        } catch (NullPointerException e) {
            System.out.println("NPE on store");
        }
    }

    public static void main(String[] args) {
        for (int k = 0; k < 5; k++) {
            FieldsOfEveryType a = new FieldsOfEveryType();
            a.fill(k);
            fillStatics(k);
            System.out.println(a.describe());
            System.out.println(describeStatics());
            System.out.println(a.mix() + " " + a.describe());
            System.out.println(a.swapThrough());
            System.out.println(staticMix() + " " + describeStatics());
            a.next = new FieldsOfEveryType();
            a.next.fill(k + 10);
            System.out.println(chain(a));
        }
        System.out.println(readNull(null) + " " + readNull(new FieldsOfEveryType()));
        writeNull(null);
        System.out.println(Other.counter + " " + Other.big + " " + Other.ratio);
    }
}
