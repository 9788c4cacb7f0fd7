// Initialising a class first initialises its superclass and then those of its superinterfaces,
// direct or not, that declare a default method, each after its own superinterfaces; the others
// wait until a field of theirs is used, and initialising an interface initialises none of its
// superinterfaces. A superinterface whose initialiser fails leaves the class erroneous.
public class InterfaceInitOrder {
    static int zero = 0;

    static int note(String s) {
        System.out.println("init " + s);
        return 1;
    }

    interface WithDefault {
        int X = note("WithDefault");
        default int d() { return 1; }
    }

    interface Plain {
        int Y = note("Plain");
        void p();
    }

    interface SubOfDefault extends WithDefault {
        int Z = note("SubOfDefault");
    }

    interface Leaf extends Plain {
        int W = note("Leaf");
        default void q() {}
    }

    interface Second extends WithDefault {
        int V = note("Second");
        default int s() { return 2; }
    }

    interface Unused {
        int U = note("Unused");
        default void u() {}
    }

    static class Base implements Second {
        static int b = note("Base");
    }

    static class C extends Base implements SubOfDefault, Leaf {
        static int c = note("C");
        public void p() {}
        static int touch() { return c; }
    }

    interface Bad {
        int B = 1 / zero;
        default void bad() {}
    }

    static class UsesBad implements Bad {
        static int e = note("UsesBad");
    }

    interface Top {
        int T = note("Top");
        default void t() {}
    }

    interface Middle extends Top {
        int M = note("Middle");
        default void m() {}
    }

    public static void main(String[] args) {
        System.out.println("start " + C.touch());
        new C();
        System.out.println("Middle " + Middle.M);
        System.out.println("Top " + Top.T);
        for (int round = 0; round < 2; round++) {
            try {
                new UsesBad();
                System.out.println("made UsesBad");
            } catch (Throwable e) {
                System.out.println(e + (e instanceof ExceptionInInitializerError ? " caused by " + e.getCause() : ""));
            }
        }
        try {
            System.out.println(Bad.B);
        } catch (Throwable e) {
            System.out.println(e);
        }
        Unused unused = null;
        System.out.println("end " + (unused == null));
    }
}
