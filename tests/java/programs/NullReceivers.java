// Calls that reach their method without dispatch (private methods, methods of nested classes
// called through their accessors, trivial callees the compiler may expand in line) on a null
// receiver: each raises NullPointerException before the method runs, so none of its side
// effects happen; and the same calls on real objects, on this, and on new objects.
public class NullReceivers {
    static int effects;

    int value = 5;
    long wide = 1L << 40;

    private int bump() { effects++; return 1; }
    private int constant() { return 42; }
    private void nothing() { }
    private int field() { return value; }
    private long wideField() { return wide; }
    private double twice(double d) { effects += 10; return 2 * d; }
    private NullReceivers self() { return this; }
    private int staticRead() { return effects; }
    private int sum(int n) { return n == 0 ? 0 : n + sum(n - 1); }

    static final class Sealed {
        int x = 3;
        private int bump() { effects += 100; return x; }
        final int get() { return x; }
    }

    static class Holder {
        NullReceivers inner;
        Sealed sealed;
    }

    // Each case by number, so that every call site is a method of its own.
    static Object run(int which, NullReceivers r, Sealed s, Holder h, NullReceivers[] a) {
        switch (which) {
            case 0: return bumpOf(r);
            case 1: return constantOf(r);
            case 2: return nothingOf(r);
            case 3: return fieldOf(r);
            case 4: return wideOf(r);
            case 5: return twiceOf(r);
            case 6: return selfOf(r);
            case 7: return staticReadOf(r);
            case 8: return sumOf(r);
            case 9: return sealedBumpOf(s);
            case 10: return sealedGetOf(s);
            case 11: return throughField(h);
            case 12: return throughArray(a, 0);
            case 13: return throughArray(a, 1);
            case 14: return onNew();
            default: return r.onThis();
        }
    }
    static final int CASES = 16;

    static void attempt(String what, int which, NullReceivers r, Sealed s, Holder h, NullReceivers[] a) {
        int before = effects;
        String outcome;
        try {
            outcome = String.valueOf(run(which, r, s, h, a));
        } catch (NullPointerException e) {
            outcome = "NullPointerException";
        }
        System.out.println(what + " " + which + ": " + outcome + ", effects " + (effects - before));
    }

    static Object bumpOf(NullReceivers r) { return r.bump(); }
    static Object constantOf(NullReceivers r) { return r.constant(); }
    static Object nothingOf(NullReceivers r) { r.nothing(); return "done"; }
    static Object fieldOf(NullReceivers r) { return r.field(); }
    static Object wideOf(NullReceivers r) { return r.wideField(); }
    static Object twiceOf(NullReceivers r) { return r.twice(effects + 0.25); }
    static Object selfOf(NullReceivers r) { return r.self() == r; }
    static Object staticReadOf(NullReceivers r) { return r.staticRead(); }
    static Object sumOf(NullReceivers r) { return r.sum(4); }
    static Object sealedBumpOf(Sealed s) { return s.bump(); }
    static Object sealedGetOf(Sealed s) { return s.get(); }
    static Object throughField(Holder h) { return h.inner.bump() + h.sealed.bump(); }
    static Object throughArray(NullReceivers[] a, int i) { return a[i].constant(); }
    static Object onNew() { return new NullReceivers().bump() + new NullReceivers().field(); }
    Object onThis() { return bump() + field() + this.constant(); }

    public static void main(String[] args) {
        Holder empty = new Holder(), half = new Holder(), full = new Holder();
        half.inner = full.inner = new NullReceivers();
        full.sealed = new Sealed();
        NullReceivers[] a = {new NullReceivers(), null};
        for (int round = 0; round < 2; round++) {
            for (int i = 0; i < CASES; i++) {
                attempt("null", i, null, null, empty, a);
                attempt("half", i, new NullReceivers(), null, half, a);
                attempt("objects", i, new NullReceivers(), new Sealed(), full, a);
            }
        }
    }
}
