// Line numbers in stack traces of exceptions raised everywhere a method can raise one: by the
// machine (null pointer, division, bounds, cast, array store, negative size), by a throw statement
// in a callee and by one in the method itself.
public class TraceLines {
    static int[] none;
    static Object text = "text";

    static int raise(int kind) throws Exception {
        int[] small = new int[2];
        Object[] strings = new String[1];
        switch (kind) {
            case 0:
                return none.length;
            case 1:
                return small.length / (kind - 1);
            case 2:
                return small[kind + 5];
            case 3:
                return ((Integer) text).intValue();
            case 4:
                strings[0] = Integer.valueOf(kind);
                return 0;
            case 5:
                return new int[kind - 10].length;
            case 6:
                return thrower(kind);
            default:
                throw new Exception("kind " + kind);
        }
    }

    static int thrower(int kind) {
        if (kind > 0) {
            throw new IllegalStateException("from a callee");
        }
        return kind;
    }

    static void show(Throwable t) {
        StackTraceElement[] trace = t.getStackTrace();
        StringBuilder line = new StringBuilder(t.getClass().getName());
        for (int i = 0; i < trace.length && i < 3; i++) {
            line.append(' ').append(trace[i].getMethodName()).append(':').append(trace[i].getLineNumber());
        }
        System.out.println(line);
    }

    public static void main(String[] args) {
        for (int round = 0; round < 3; round++) {
            for (int kind = 0; kind <= 7; kind++) {
                try {
                    raise(kind);
                } catch (Exception e) {
                    show(e);
                }
            }
        }
        try {
            raise(1);
        } catch (Exception e) {
            e.printStackTrace(System.out);
        }
    }
}
