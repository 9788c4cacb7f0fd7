package java.lang;

import java.io.PrintStream;

/**
 * The superclass of everything that can be thrown: a message, a cause, suppressed throwables and
 * the stack trace the host records when the throwable is created.
 */
public class Throwable implements java.io.Serializable {
    private static final StackTraceElement[] NO_FRAMES = new StackTraceElement[0];
    private static final Throwable[] NO_THROWABLES = new Throwable[0];

    private String detailMessage;
    private Throwable cause = this;
    private StackTraceElement[] stackTrace;
    private Throwable[] suppressed = NO_THROWABLES;

    public Throwable() {
        fillInStackTrace();
    }

    public Throwable(String message) {
        fillInStackTrace();
        detailMessage = message;
    }

    public Throwable(String message, Throwable cause) {
        fillInStackTrace();
        detailMessage = message;
        this.cause = cause;
    }

    public Throwable(Throwable cause) {
        fillInStackTrace();
        detailMessage = cause == null ? null : cause.toString();
        this.cause = cause;
    }

    /** A throwable that may refuse suppressed throwables and may go without a stack trace. */
    protected Throwable(String message, Throwable cause, boolean enableSuppression,
            boolean writableStackTrace) {
        if (writableStackTrace) {
            fillInStackTrace();
        }
        detailMessage = message;
        this.cause = cause;
        if (!enableSuppression) {
            suppressed = null;
        }
    }

    public String getMessage() {
        return detailMessage;
    }

    public String getLocalizedMessage() {
        return getMessage();
    }

    public synchronized Throwable getCause() {
        return cause == this ? null : cause;
    }

    public synchronized Throwable initCause(Throwable cause) {
        if (this.cause != this) {
            throw new IllegalStateException("Can't overwrite cause with "
                    + (cause == null ? "a null" : cause.toString()), this);
        }
        if (cause == this) {
            throw new IllegalArgumentException("Self-causation not permitted", this);
        }
        this.cause = cause;
        return this;
    }

    public String toString() {
        String name = getClass().getName();
        String message = getLocalizedMessage();
        return message != null ? name + ": " + message : name;
    }

    public native Throwable fillInStackTrace();

    public StackTraceElement[] getStackTrace() {
        return ourStackTrace().clone();
    }

    public void setStackTrace(StackTraceElement[] stackTrace) {
        StackTraceElement[] copy = stackTrace.clone();
        for (int i = 0; i < copy.length; i++) {
            if (copy[i] == null) {
                throw new NullPointerException("stackTrace[" + i + "]");
            }
        }
        this.stackTrace = copy;
    }

    public final synchronized void addSuppressed(Throwable exception) {
        if (exception == this) {
            throw new IllegalArgumentException("Self-suppression not permitted", exception);
        }
        if (exception == null) {
            throw new NullPointerException("Cannot suppress a null exception.");
        }
        if (suppressed == null) {
            return;
        }
        Throwable[] grown = new Throwable[suppressed.length + 1];
        System.arraycopy(suppressed, 0, grown, 0, suppressed.length);
        grown[suppressed.length] = exception;
        suppressed = grown;
    }

    public final synchronized Throwable[] getSuppressed() {
        return suppressed == null ? NO_THROWABLES : suppressed.clone();
    }

    public void printStackTrace() {
        printStackTrace(System.err);
    }

    public void printStackTrace(PrintStream s) {
        printStackTraceOn(s);
    }

    public void printStackTrace(java.io.PrintWriter s) {
        printStackTraceOn(s);
    }

    /** Prints one line of a stack trace on a PrintStream or a PrintWriter. */
    private static void printLine(Object sink, String line) {
        if (sink instanceof PrintStream) {
            ((PrintStream) sink).println(line);
        } else {
            ((java.io.PrintWriter) sink).println(line);
        }
    }

    private void printStackTraceOn(Object s) {
        synchronized (s) {
            java.util.ArrayList<Throwable> seen = new java.util.ArrayList<Throwable>();
            seen.add(this);
            printLine(s, String.valueOf(this));
            StackTraceElement[] trace = ourStackTrace();
            for (StackTraceElement frame : trace) {
                printLine(s, "\tat " + frame);
            }
            printEnclosed(s, trace, "", seen);
        }
    }

    private void printEnclosed(Object s, StackTraceElement[] trace, String prefix,
                               java.util.ArrayList<Throwable> seen) {
        if (suppressed != null) {
            for (Throwable t : suppressed) {
                t.printEnclosedTrace(s, trace, "Suppressed: ", prefix + "\t", seen);
            }
        }
        Throwable ourCause = getCause();
        if (ourCause != null) {
            ourCause.printEnclosedTrace(s, trace, "Caused by: ", prefix, seen);
        }
    }

    private static boolean containsSame(java.util.ArrayList<Throwable> seen, Throwable t) {
        for (Throwable x : seen) {
            if (x == t) {
                return true;
            }
        }
        return false;
    }

    /**
     * Prints this throwable as the cause or a suppressed throwable of one whose frames are given:
     * the frames in common with it are counted, not repeated; a throwable met before is named
     * as a circular reference.
     */
    private void printEnclosedTrace(Object s, StackTraceElement[] enclosing, String caption,
                                    String prefix, java.util.ArrayList<Throwable> seen) {
        if (containsSame(seen, this)) {
            printLine(s, prefix + caption + "[CIRCULAR REFERENCE: " + this + "]");
            return;
        }
        seen.add(this);
        StackTraceElement[] trace = ourStackTrace();
        int m = trace.length - 1;
        int n = enclosing.length - 1;
        while (m >= 0 && n >= 0 && trace[m].equals(enclosing[n])) {
            m--;
            n--;
        }
        int inCommon = trace.length - 1 - m;
        printLine(s, prefix + caption + this);
        for (int i = 0; i <= m; i++) {
            printLine(s, prefix + "\tat " + trace[i]);
        }
        if (inCommon != 0) {
            printLine(s, prefix + "\t... " + inCommon + " more");
        }
        printEnclosed(s, trace, prefix, seen);
    }

    private synchronized StackTraceElement[] ourStackTrace() {
        if (stackTrace == null) {
            stackTrace = NO_FRAMES;
        }
        return stackTrace;
    }
}
