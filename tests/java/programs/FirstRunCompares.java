// Compares and carries on the first run of compiled code, while a value read through a class that
// nothing has loaded yet waits on the operand stack beneath them: the compiled code resolves that
// read on its first execution. Each case reads a static of its own holder class (so that every
// case meets an unresolved reference), then compares; one row per compare kind and condition, in
// the forms javac gives them: fused with the branch of a conditional, and as a value (x != y ? 0 : 1).
// Long additions and subtractions of an unresolved long field carry from the low to the high word.
public class FirstRunCompares {
    static class I0 { static int base = 10; }
    static class I1 { static int base = 10; }
    static class I2 { static int base = 10; }
    static class I3 { static int base = 10; }
    static class I4 { static int base = 10; }
    static class I5 { static int base = 10; }
    static class J0 { static int base = 10; }
    static class J1 { static int base = 10; }
    static class J2 { static int base = 10; }
    static class J3 { static int base = 10; }
    static class J4 { static int base = 10; }
    static class J5 { static int base = 10; }
    static class J6 { static int base = 10; }
    static class F0 { static int base = 10; }
    static class F1 { static int base = 10; }
    static class F2 { static int base = 10; }
    static class F3 { static int base = 10; }
    static class F4 { static int base = 10; }
    static class F5 { static int base = 10; }
    static class F6 { static int base = 10; }
    static class F7 { static int base = 10; }
    static class F8 { static int base = 10; }
    static class D0 { static int base = 10; }
    static class D1 { static int base = 10; }
    static class D2 { static int base = 10; }
    static class D3 { static int base = 10; }
    static class D4 { static int base = 10; }
    static class D5 { static int base = 10; }
    static class D6 { static int base = 10; }
    static class D7 { static int base = 10; }
    static class D8 { static int base = 10; }
    static class Obj { static Obj obj = new Obj(); int vi; double vd; }
    static class Obj2 { static Obj2 obj = new Obj2(); int vi; }
    static class W0 { static long big = 0xFFFFFFFFL; }
    static class W1 { static long big = 0xFFFFFFFFL; }
    static class W2 { static long big = 0x100000000L; }

    // int: if_icmp<cond> after the load of the static beneath
    static int intGreater(int a, int b) { return I0.base + (a > b ? 1 : 0); }
    static int intLess(int a, int b) { return I1.base + (a < b ? 1 : 0); }
    static int intGreaterEqual(int a, int b) { return I2.base + (a >= b ? 1 : 0); }
    static int intLessEqual(int a, int b) { return I3.base + (a <= b ? 1 : 0); }
    static int intEqual(int a, int b) { return I4.base + (a == b ? 1 : 0); }
    static int intNotEqual(int a, int b) { return I5.base + (a != b ? 1 : 0); }

    // long: lcmp and if<cond>
    static int longGreater(long a, long b) { return J0.base + (a > b ? 1 : 0); }
    static int longLess(long a, long b) { return J1.base + (a < b ? 1 : 0); }
    static int longGreaterEqual(long a, long b) { return J2.base + (a >= b ? 1 : 0); }
    static int longLessEqual(long a, long b) { return J3.base + (a <= b ? 1 : 0); }
    static int longEqual(long a, long b) { return J4.base + (a == b ? 1 : 0); }
    static int longNotEqual(long a, long b) { return J5.base + (a != b ? 1 : 0); }
    static int longValue(long a, long b) { return J6.base + (a != b ? 0 : 1); }

    // float: fcmpl or fcmpg and if<cond>
    static int floatGreater(float a, float b) { return F0.base + (a > b ? 1 : 0); }
    static int floatLess(float a, float b) { return F1.base + (a < b ? 1 : 0); }
    static int floatGreaterEqual(float a, float b) { return F2.base + (a >= b ? 1 : 0); }
    static int floatLessEqual(float a, float b) { return F3.base + (a <= b ? 1 : 0); }
    static int floatEqual(float a, float b) { return F4.base + (a == b ? 1 : 0); }
    static int floatNotEqual(float a, float b) { return F5.base + (a != b ? 1 : 0); }
    static int floatValue(float a, float b) { return F6.base + (a != b ? 0 : 1); }
    static int floatNaNGreater(float a, float b) { return F7.base + (a > b ? 1 : 0); }
    static int floatNaNLess(float a, float b) { return F8.base + (a < b ? 1 : 0); }

    // double: dcmpl or dcmpg and if<cond>
    static int doubleGreater(double a, double b) { return D0.base + (a > b ? 1 : 0); }
    static int doubleLess(double a, double b) { return D1.base + (a < b ? 1 : 0); }
    static int doubleGreaterEqual(double a, double b) { return D2.base + (a >= b ? 1 : 0); }
    static int doubleLessEqual(double a, double b) { return D3.base + (a <= b ? 1 : 0); }
    static int doubleEqual(double a, double b) { return D4.base + (a == b ? 1 : 0); }
    static int doubleNotEqual(double a, double b) { return D5.base + (a != b ? 1 : 0); }
    static int doubleValue(double a, double b) { return D6.base + (a != b ? 0 : 1); }
    static int doubleNaNGreater(double a, double b) { return D7.base + (a > b ? 1 : 0); }
    static int doubleNaNLess(double a, double b) { return D8.base + (a < b ? 1 : 0); }

    // The object whose field is stored waits beneath the compare.
    static void storeCompared(float nan) { Obj.obj.vi = nan > 0.0f ? 5 : 0; }
    static void storeComparedDouble(double x) { Obj2.obj.vi = x < 0.0 ? 7 : 3; }

    // The high word's carry or borrow comes from the low word's add or subtract.
    static long addUnresolved(long a) { return a + W0.big; }
    static long subtractUnresolved(long a) { return a - W1.big; }
    static long subtractFromUnresolved(long a) { return W2.big - a; }

    static void show(String name, long value) {
        System.out.println(name + " " + value);
    }

    public static void main(String[] args) {
        // Each condition with operands for which it differs from the answer for equal operands,
        // then (where it matters) with a NaN.
        show("int >", intGreater(3, -2));
        show("int <", intLess(-2, 3));
        show("int >=", intGreaterEqual(-2, 3));
        show("int <=", intLessEqual(3, -2));
        show("int ==", intEqual(3, 4));
        show("int !=", intNotEqual(3, 4));
        long a = 268435456L;
        System.out.println(a > 0L);
        show("long >", longGreater(1L << 32, 5L));
        show("long <", longLess(-1L, 1L));
        show("long >=", longGreaterEqual(5L, 1L << 32));
        show("long <=", longLessEqual(Long.MAX_VALUE, Long.MIN_VALUE));
        show("long ==", longEqual(1L << 32, 0L));
        show("long !=", longNotEqual(1L << 32, 0L));
        show("long value", longValue(7L, 7L));
        show("float >", floatGreater(2.5f, -1.0f));
        show("float <", floatLess(-1.0f, 2.5f));
        show("float >=", floatGreaterEqual(-1.0f, 2.5f));
        show("float <=", floatLessEqual(2.5f, -1.0f));
        show("float ==", floatEqual(2.5f, -1.0f));
        show("float !=", floatNotEqual(2.5f, -1.0f));
        show("float value", floatValue(0.5f, 0.5f));
        show("float NaN >", floatNaNGreater(Float.NaN, 0.0f));
        show("float NaN <", floatNaNLess(Float.NaN, 0.0f));
        show("double >", doubleGreater(2.5, -1.0));
        show("double <", doubleLess(-1.0, 2.5));
        show("double >=", doubleGreaterEqual(-1.0, 2.5));
        show("double <=", doubleLessEqual(2.5, -1.0));
        show("double ==", doubleEqual(2.5, -1.0));
        show("double !=", doubleNotEqual(2.5, -1.0));
        show("double value", doubleValue(0.25, 0.25));
        show("double NaN >", doubleNaNGreater(Double.NaN, 0.0));
        show("double NaN <", doubleNaNLess(Double.NaN, 0.0));
        storeCompared(Float.NaN);
        show("stored float compare", Obj.obj.vi);
        storeComparedDouble(-0.5);
        show("stored double compare", Obj2.obj.vi);
        show("long + unresolved", addUnresolved(1L));
        show("long - unresolved", subtractUnresolved(0L));
        show("unresolved - long", subtractFromUnresolved(1L));
    }
}
