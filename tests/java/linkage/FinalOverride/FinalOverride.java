// Classes compiled against p.A before p.A made its methods final (changed/p/A.java). A class that
// overrides a final method fails to load, with the same error each time it is reached, by a new
// or a static call, directly or through a class between them; classes whose methods only look
// like overrides (of a private method, of a package-private one of another package, of or by a
// static method) load and run.
import p.A1;
import p.SamePkg;
import q.*;

public class FinalOverride {
    static String probe(int k) {
        switch (k) {
            case 0: new B().m(); return "B ran";
            case 1: return "Late.value " + Late.value();
            case 2: new SamePkg(); return "SamePkg made";
            case 3: new Priv().pm(); return "Priv ran";
            case 4: new Pkg(); return "Pkg made";
            case 5: St.sm(); return "St ran";
            case 6: StH.im(); return "StH ran";
            case 7: new IoS().sm(); return "IoS ran";
            case 8: new A1().m(); return "A1 ran";
            default: return null;
        }
    }

    public static void main(String[] args) {
        for (int round = 0; round < 2; round++) {
            for (int k = 0;; k++) {
                try {
                    String result = probe(k);
                    if (result == null) break;
                    System.out.println(k + " " + result);
                } catch (LinkageError e) {
                    System.out.println(k + " " + e);
                }
            }
        }
    }
}
