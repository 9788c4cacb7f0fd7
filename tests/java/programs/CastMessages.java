// The messages of failed casts: every kind of object (arrays of primitives, of classes and of
// arrays, the program's classes, the library's) cast by checkcast and by Class.cast to every kind
// of type; each message names both classes and the modules and loaders they come from.
public class CastMessages {
    static class A {}
    static class B extends A {}
    interface I {}

    static final Object[] OBJECTS = {
        new int[1], new long[1], new A(), new B(), new A[1], new B[1], new A[1][1], "s",
        new String[1], new Object[1], new int[1][1], new I[0], Integer.valueOf(1),
    };
    static final Class<?>[] TYPES = { B.class, int[].class, String[].class };

    // Through an Object-typed call, so that javac cannot see the object's class.
    static Object id(Object o) { return o; }

    static void report(String what, Runnable cast) {
        try {
            cast.run();
            System.out.println(what + ": passes");
        } catch (ClassCastException e) {
            System.out.println(what + ": " + e.getMessage());
        }
    }

    static void checkcasts(int k, Object o) {
        report(k + " long[]", () -> { long[] x = (long[]) id(o); });
        report(k + " B", () -> { B x = (B) id(o); });
        report(k + " B[]", () -> { B[] x = (B[]) id(o); });
        report(k + " String", () -> { String x = (String) id(o); });
        report(k + " I", () -> { I x = (I) id(o); });
        report(k + " Comparable", () -> { Comparable<?> x = (Comparable<?>) id(o); });
        report(k + " Object[]", () -> { Object[] x = (Object[]) id(o); });
        report(k + " int[][]", () -> { int[][] x = (int[][]) id(o); });
        report(k + " A[][]", () -> { A[][] x = (A[][]) id(o); });
        report(k + " I[]", () -> { I[] x = (I[]) id(o); });
    }

    public static void main(String[] args) {
        for (int k = 0; k < OBJECTS.length; k++) {
            Object o = OBJECTS[k];
            checkcasts(k, o);
            for (Class<?> type : TYPES)
                report(k + " cast to " + type.getName(), () -> type.cast(o));
        }
    }
}
