// Stack traces of exceptions raised while compiled code resolves a reference at its first
// execution: an initialiser that fails under a static read, a static write, a static call and a
// new, the NoClassDefFoundError of each later use, and a trace taken inside an initialiser that a
// compiled static read started. Each frame of the program's own methods names the line of the
// statement that made the reference, not the one before it.
public class PatchTraceLines {
    static int zero = 0;
    static int before;

    static class ReadFails { static int x = 1 / zero; }
    static class WriteFails { static int x; static { x = 1 / zero; } }
    static class CallFails { static int y = 1 / zero; static int m() { return 1; } }
    static class NewFails { static int y = 1 / zero; }
    static class Traced {
        static int x = 7;
        static { where("inside an initialiser", new Throwable()); }
    }

    static void where(String what, Throwable e) {
        StringBuilder lines = new StringBuilder();
        for (StackTraceElement f : e.getStackTrace()) {
            if (f.getClassName().startsWith("PatchTraceLines")) {
                lines.append(' ').append(f.getMethodName()).append(':').append(f.getLineNumber());
            }
        }
        System.out.println(what + " " + e.getClass().getName() + lines);
    }

    static int read() {
        before++;
        return ReadFails.x;
    }

    static void write() {
        before++;
        WriteFails.x = before;
    }

    static int call() {
        before++;
        return CallFails.m();
    }

    static Object make() {
        before++;
        return new NewFails();
    }

    static int traced() {
        before++;
        return Traced.x;
    }

    public static void main(String[] args) {
        for (int round = 0; round < 2; round++) {
            try { read(); } catch (Throwable e) { where("read", e); }
            try { write(); } catch (Throwable e) { where("write", e); }
            try { call(); } catch (Throwable e) { where("call", e); }
            try { make(); } catch (Throwable e) { where("new", e); }
            System.out.println("traced " + traced());
        }
    }
}
