package java.security;

/** Carries the checked exception a privileged action threw. */
public class PrivilegedActionException extends Exception {
    public PrivilegedActionException(Exception exception) {
        super(null, exception);
    }

    public Exception getException() {
        return (Exception) getCause();
    }

    public String toString() {
        Throwable cause = getCause();
        return cause != null ? getClass().getName() + ": " + cause.toString() : getClass().getName();
    }
}
