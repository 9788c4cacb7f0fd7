// Stores to final fields. Holder's fields became final after the program was compiled
// (changed/Holder.java): a store from another class fails with IllegalAccessError, each time it
// runs, whether the storing method was compiled before Holder was loaded (the store is resolved
// when it first runs) or after (resolved when it is compiled), and the field keeps its value. A
// class may store its own final fields: from any of its methods in a class file older than
// version 53 (Own), only from its initializers from version 53 on (Own53).
public class FinalFields {
    // First called before Holder is loaded, without storing.
    static void putFieldEarly(Holder h, boolean store) {
        if (store) h.fin = 5;
    }

    static void putStaticEarly(boolean store) {
        if (store) Holder.sfin = 5;
    }

    // First called once Holder is loaded and initialised.
    static void putFieldLate(Holder h) {
        h.fin = 6;
    }

    static void putStaticLate() {
        Holder.sfin = 6;
    }

    static String probe(int k, Holder h) {
        switch (k) {
            case 0: putFieldEarly(h, true); return "stored";
            case 1: putStaticEarly(true); return "stored";
            case 2: putFieldLate(h); return "stored";
            case 3: putStaticLate(); return "stored";
            case 4: return "Holder keeps " + h.fin + " " + Holder.sfin;
            case 5: return "Own stores its own: " + Own.storeAll(3, 4);
            case 6: return "Own53 initialised " + new Own53().fin + " " + Own53.sfin;
            case 7: new Own53().set(3); return "stored";
            case 8: Own53.setStatic(4); return "stored";
            default: return null;
        }
    }

    public static void main(String[] args) {
        putFieldEarly(null, false);
        putStaticEarly(false);
        Holder h = new Holder();
        for (int round = 0; round < 2; round++) {
            for (int k = 0;; k++) {
                try {
                    String result = probe(k, h);
                    if (result == null) break;
                    System.out.println(k + " " + result);
                } catch (IllegalAccessError e) {
                    System.out.println(k + " " + e);
                }
            }
        }
    }
}
