// Members of p.B that changed after the program was compiled (changed/p/B.java): fields and
// methods that became static or stopped being static, a method that became native with no native
// code, members that are gone, and members and a class that became less accessible. Each use
// fails with java's error and message, each time it runs; use() is compiled before p.B is loaded,
// so that compiled code resolves every reference when it first runs.
import p.B;
import p.Helper;

public class ChangedMembers {
    static String use(int k, B b) {
        switch (k) {
            case 0: return "st " + B.st;
            case 1: B.st = 5; return "stored st";
            case 2: return "inst " + b.inst;
            case 3: b.inst = 5; return "stored inst";
            case 4: B.sm(); return "sm ran";
            case 5: b.im(); return "im ran";
            case 6: return "nat " + B.nat(3);
            case 7: b.gone(null, 1L); return "gone ran";
            case 8: return "goneField " + b.goneField;
            case 9: b.priv(); return "priv ran";
            case 10: return "privField " + b.privField;
            case 11: b.prot(); return "prot ran";
            case 12: b.pkg(); return "pkg ran";
            case 13: return "protField " + b.protField;
            case 14: return "Helper " + Helper.value();
            case 15: return "unchanged " + B.sum(20, 22);
            default: return null;
        }
    }

    public static void main(String[] args) {
        use(-1, null);
        B b = new B();
        for (int round = 0; round < 2; round++) {
            for (int k = 0;; k++) {
                try {
                    String result = use(k, b);
                    if (result == null) break;
                    System.out.println(k + " " + result);
                } catch (LinkageError e) {
                    System.out.println(k + " " + e);
                }
            }
        }
    }
}
