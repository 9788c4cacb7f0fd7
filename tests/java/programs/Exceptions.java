// Exceptions thrown, caught, rethrown, wrapped, in finally blocks and nested handlers, raised by
// the machine (null pointer, division, array store, cast, bounds), and printed with their traces.
public class Exceptions {
    static class MyException extends Exception {
        final int code;

        MyException(String message, int code) {
            super(message);
            this.code = code;
        }
    }

    static class Resource implements AutoCloseable {
        final String name;
        final boolean failOnClose;

        Resource(String name, boolean failOnClose) {
            this.name = name;
            this.failOnClose = failOnClose;
            System.out.println("open " + name);
        }

        public void close() throws MyException {
            System.out.println("close " + name);
            if (failOnClose) {
                throw new MyException("close failed " + name, 2);
            }
        }
    }

    static int depth(int n) throws MyException {
        if (n == 0) {
            throw new MyException("bottom", 42);
        }
        try {
            return depth(n - 1);
        } finally {
            System.out.println("finally at " + n);
        }
    }

    @SuppressWarnings("finally")
    static int finallyOverrides() {
        try {
            throw new RuntimeException("lost");
        } finally {
            return 7;
        }
    }

    static String nested(int k) {
        try {
            try {
                if (k == 0) {
                    throw new IllegalStateException("inner");
                }
                if (k == 1) {
                    throw new IllegalArgumentException("arg");
                }
                return "none";
            } catch (IllegalStateException e) {
                throw new RuntimeException("wrapped", e);
            } finally {
                System.out.println("inner finally " + k);
            }
        } catch (RuntimeException e) {
            return e.getMessage() + (e.getCause() != null ? " cause " + e.getCause().getMessage() : "");
        }
    }

    static void level3() {
        throw new UnsupportedOperationException("deep");
    }

    static void level2() {
        level3();
    }

    static void level1() {
        try {
            level2();
        } catch (UnsupportedOperationException e) {
            throw new IllegalStateException("level1 failed", e);
        }
    }

    public static void main(String[] args) throws Exception {
        try {
            depth(3);
        } catch (MyException e) {
            System.out.println("caught " + e.getMessage() + " " + e.code + " " + e);
        }
        System.out.println("finallyOverrides " + finallyOverrides());
        for (int k = 0; k < 3; k++) {
            System.out.println(nested(k));
        }
        Object[] probes = new Object[6];
        for (int k = 0; k < probes.length; k++) {
            try {
                switch (k) {
                    case 0:
                        String s = null;
                        System.out.println(s.length());
                        break;
                    case 1:
                        int zero = 0;
                        System.out.println(10 / zero);
                        break;
                    case 2:
                        long lz = 0;
                        System.out.println(10L % lz);
                        break;
                    case 3:
                        Object o = "s";
                        System.out.println((Integer) o);
                        break;
                    case 4:
                        Object[] arr = new Integer[1];
                        arr[0] = "no";
                        break;
                    default:
                        throw new Error("custom error");
                }
            } catch (NullPointerException e) {
                System.out.println(k + " NPE");
            } catch (ArithmeticException e) {
                System.out.println(k + " " + e);
            } catch (ClassCastException | ArrayStoreException e) {
                System.out.println(k + " " + e.getClass().getName());
            } catch (Throwable t) {
                System.out.println(k + " " + t);
            }
        }
        try (Resource a = new Resource("a", false); Resource b = new Resource("b", true)) {
            System.out.println("body");
            throw new MyException("body failed", 1);
        } catch (MyException e) {
            System.out.println("twr " + e.getMessage() + " suppressed " + e.getSuppressed().length
                    + " " + e.getSuppressed()[0].getMessage());
        }
        try {
            level1();
        } catch (IllegalStateException e) {
            e.printStackTrace(System.out);
            StackTraceElement[] trace = e.getStackTrace();
            System.out.println(trace[0].getMethodName() + " " + trace[0].getClassName() + " "
                    + trace[0].getFileName() + " " + trace.length);
        }
        StackTraceElement maker = new Wrapping().getCause().getStackTrace()[0];
        System.out.println(maker.getMethodName() + " " + maker.getClassName() + " " + maker.getLineNumber());
        StackTraceElement nested = new Nested(1).inner.getStackTrace()[0];
        System.out.println(nested.getMethodName() + " " + nested.getLineNumber());
        Throwable t = new Throwable("plain");
        System.out.println(t + " " + t.getCause() + " " + new RuntimeException(new Error("e")).getMessage());
        try {
            throw new StackOverflowErrorProbe().probe(0);
        } catch (StackOverflowError e) {
            System.out.println("stack overflow caught");
        }
        int[] counts = new int[1];
        try {
            try {
                throw new Exception("first");
            } finally {
                counts[0]++;
            }
        } catch (Exception e) {
            System.out.println(e.getMessage() + " " + counts[0]);
        }
        Exception outer = new Exception("outer");
        Exception inner = new Exception("inner", outer);
        outer.initCause(inner);
        outer.addSuppressed(new RuntimeException("suppressed one"));
        outer.printStackTrace(System.out);
        Quiet quiet = new Quiet();
        quiet.addSuppressed(new Error("ignored"));
        System.out.println(quiet.getSuppressed().length + " " + quiet.getStackTrace().length);
        assert false : "assertions are off";
        System.out.println("done");
    }

    // The cause is made in another throwable's constructor, which its trace keeps.
    static class Wrapping extends Exception {
        Wrapping() {
            super(new IllegalStateException("made in a constructor"));
        }
    }

    // The inner throwable is made in a constructor of its own class, run for another receiver:
    // its trace leaves out both constructor frames.
    static class Nested extends Exception {
        Nested inner;

        Nested(int n) {
            if (n > 0) {
                inner = new Nested(n - 1);
            }
        }
    }

    static class Quiet extends RuntimeException {
        Quiet() {
            super("quiet", null, false, false);
        }
    }

    static class StackOverflowErrorProbe {
        RuntimeException probe(int n) {
            return probe(n + 1);
        }
    }
}
