// Calls that reach an abstract method, because the classes of p changed after the program was
// compiled (changed/p): p.C no longer implements the abstract methods of its superclasses p.A and
// p.B and of its interface p.I, and p.A.run() became abstract, which p.D calls with super.run().
// Each call raises AbstractMethodError with java's message, which names the receiver's class for
// a call that dispatched on it, and the method alone for the special call; each time it runs,
// compiled or not, and through reflection.
import java.lang.reflect.InvocationTargetException;
import p.*;

public class AbstractCalls {
    static String call(int k, C c) throws Exception {
        switch (k) {
            case 0: c.am(); return "am ran";
            case 1: ((A) c).am(); return "A.am ran";
            case 2: return "f " + ((B) c).f(1, null, 2L);
            case 3: return "C.f " + c.f(1, null, 2L);
            case 4: return "g " + c.callG();
            case 5: return "h " + ((I) c).h('x').length;
            case 6: return "C.h " + c.h('x').length;
            case 7: new D().run(); return "D.run ran";
            case 8: A.class.getMethod("am").invoke(c); return "reflected am ran";
            default: return null;
        }
    }

    public static void main(String[] args) throws Exception {
        C c = new C();
        for (int round = 0; round < 2; round++) {
            for (int k = 0;; k++) {
                try {
                    String result = call(k, c);
                    if (result == null) break;
                    System.out.println(k + " " + result);
                } catch (AbstractMethodError e) {
                    System.out.println(k + " " + e);
                } catch (InvocationTargetException e) {
                    System.out.println(k + " " + e.getCause());
                }
            }
        }
    }
}
