// Uses of members that changed after the program was compiled (changed/p), each on a null
// reference. The member is resolved before the reference is used, so each use fails with java's
// linkage error, never with NullPointerException, each time it runs: fields and methods that are
// gone or became static, a store to a field that became final, members of a class that is no
// longer accessible (p.Hidden) and of one that no longer loads (p.Broken), and a special call of a
// superclass's method that is gone (p.Caller). use() is compiled before p.B is loaded, so that
// compiled code resolves every reference when it first runs. The members that did not change
// raise NullPointerException.
import p.B;
import p.Broken;
import p.Caller;
import p.Hidden;

public class UnresolvedOnNull {
    static String use(int k, B b, Hidden h, Broken r) {
        switch (k) {
            case 0: return "goneField " + b.goneField;
            case 1: b.goneField = 1; return "stored goneField";
            case 2: return "goneLong " + b.goneLong;
            case 3: b.goneDouble = 1.5; return "stored goneDouble";
            case 4: return "nowStatic " + b.nowStatic;
            case 5: b.nowStatic = 2; return "stored nowStatic";
            case 6: b.nowFinal = 3; return "stored nowFinal";
            case 7: b.nowFinalLong = 4L; return "stored nowFinalLong";
            case 8: b.gone(); return "gone ran";
            case 9: return "goneValue " + b.goneValue(1L, 2.0);
            case 10: b.nowStaticMethod(); return "nowStaticMethod ran";
            case 11: return "hidden " + h.x;
            case 12: h.m(); return "hidden m ran";
            case 13: return "broken " + r.x;
            case 14: r.x = 5; return "stored broken";
            case 15: r.m(); return "broken m ran";
            case 16: Caller.superGone(); return "superGone ran";
            case 17: return "kept " + b.kept;
            case 18: b.kept = 6; return "stored kept";
            case 19: b.keptMethod(); return "keptMethod ran";
            case 20: return "keptObject " + b.keptObject();
            default: return null;
        }
    }

    public static void main(String[] args) {
        use(-1, null, null, null);
        for (int round = 0; round < 2; round++) {
            for (int k = 0;; k++) {
                try {
                    String result = use(k, null, null, null);
                    if (result == null) break;
                    System.out.println(k + " " + result);
                } catch (LinkageError | NullPointerException e) {
                    System.out.println(k + " " + e.getClass().getName() + (e instanceof LinkageError ? ": " + e.getMessage() : ""));
                }
            }
        }
    }
}
