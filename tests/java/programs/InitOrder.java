// Class initialisation order: static initialisers run once, on first active use, superclass
// first; constants do not trigger it; instance initialisers run in textual order around super().
public class InitOrder {
    static StringBuilder log = new StringBuilder();

    static void log(String s) {
        log.append(s).append(' ');
    }

    static class Parent {
        static int ps = init("Parent.static");
        int pf = init("Parent.field");

        Parent() {
            log("Parent()");
            describe();
        }

        void describe() {
            log("Parent.describe");
        }
    }

    static class Child extends Parent {
        static final int CONSTANT = 42;
        static int cs = init("Child.static");
        int cf = init("Child.field");
        String name = "child";

        {
            log("Child.block");
        }

        Child() {
            super();
            log("Child() name=" + name);
        }

        void describe() {
            log("Child.describe name=" + name + " cf=" + cf);
        }
    }

    static class Lazy {
        static {
            log("Lazy.static");
        }

        static void touch() {
            log("Lazy.touch");
        }
    }

    static class Failing {
        static int value = 1 / zero();

        static int zero() {
            return 0;
        }
    }

    interface WithConstant {
        int K = init("WithConstant.K");
    }

    static class Implementer implements WithConstant {
        static {
            log("Implementer.static");
        }
    }

    static int init(String s) {
        log(s);
        return s.length();
    }

    public static void main(String[] args) {
        log("main");
        int c = Child.CONSTANT;
        log("constant " + c);
        new Child();
        System.out.println(log);
        log.setLength(0);
        new Child();
        System.out.println(log);
        log.setLength(0);
        Lazy[] none = new Lazy[2];
        log("array made " + none.length);
        Lazy.touch();
        Lazy.touch();
        new Implementer();
        log("K " + WithConstant.K);
        System.out.println(log);
        for (int k = 0; k < 2; k++) {
            try {
                System.out.println(Failing.value);
            } catch (ExceptionInInitializerError e) {
                System.out.println("EIIE " + e.getCause());
            } catch (NoClassDefFoundError e) {
                System.out.println("NCDFE");
            }
        }
    }
}
