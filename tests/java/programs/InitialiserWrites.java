// A static field of a class not yet initialised, read or written in the middle of an
// expression: its class's initialiser runs there, and changes heap words that the expression
// has already read (a static, an instance field, array elements of several types). Each
// operand must keep the value it had when it was read, as the evaluation order says.
public class InitialiserWrites {
    static class Held {
        static int number = 1;
        static long wide = 1;
        static double real = 1;
        int field = 1;
        static Held one = new Held();
        static int[] ints = {1};
        static long[] longs = {1};
        static byte[] bytes = {1};
        static double[] doubles = {1};
    }

    // Each class changes what one of the methods below has read before it touches the class.
    static class SetsNumber { static int y = 2; static { Held.number = 100; } }
    static class SetsWide { static long y = 2; static { Held.wide = 200; } }
    static class SetsReal { static double y = 2; static { Held.real = 300; } }
    static class SetsField { static int y = 2; static { Held.one.field = 400; } }
    static class SetsInt { static int y = 2; static { Held.ints[0] = 500; } }
    static class SetsLong { static int y = 2; static { Held.longs[0] = 600; } }
    static class SetsByte { static int y = 2; static { Held.bytes[0] = 70; } }
    static class SetsDouble { static int y = 2; static { Held.doubles[0] = 800; } }
    static class StoreSetsInt { static int y; static { Held.ints[0] = 900; } }
    static class StoreSetsField { static int y; static { Held.one.field = 1000; } }
    static class StoreSetsNumber { static int y; static { Held.number = 1100; } }

    static int staticThenRead() { return Held.number + SetsNumber.y; }
    static long longThenRead() { return Held.wide + SetsWide.y; }
    static double doubleThenRead() { return Held.real + SetsReal.y; }
    static int fieldThenRead(Held h) { return h.field + SetsField.y; }
    static int intElementThenRead(int[] a) { return a[0] + SetsInt.y; }
    static long longElementThenRead(long[] a) { return a[0] + SetsLong.y; }
    static int byteElementThenRead(byte[] a) { return a[0] + SetsByte.y; }
    static double doubleElementThenRead(double[] a) { return a[0] + SetsDouble.y; }
    static int elementThenStore(int[] a) { return a[0] + (StoreSetsInt.y = 5); }
    static int fieldThenStore(Held h) { return h.field + (StoreSetsField.y = 5); }
    static int staticThenStore() { return Held.number + (StoreSetsNumber.y = 5); }

    public static void main(String[] args) {
        Held h = Held.one;
        System.out.println(staticThenRead());
        System.out.println(longThenRead());
        System.out.println(doubleThenRead());
        System.out.println(fieldThenRead(h));
        System.out.println(intElementThenRead(Held.ints));
        System.out.println(longElementThenRead(Held.longs));
        System.out.println(byteElementThenRead(Held.bytes));
        System.out.println(doubleElementThenRead(Held.doubles));
        System.out.println(elementThenStore(Held.ints));
        System.out.println(fieldThenStore(h));
        System.out.println(staticThenStore());
        System.out.println(Held.number + " " + Held.wide + " " + Held.real + " " + h.field + " "
                + Held.ints[0] + " " + Held.longs[0] + " " + Held.bytes[0] + " " + Held.doubles[0]);
    }
}
