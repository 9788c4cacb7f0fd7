package java.util.concurrent;

/** Signals that a blocking operation ran out of time. */
public class TimeoutException extends Exception {
    public TimeoutException() {
    }

    public TimeoutException(String message) {
        super(message);
    }

}
