package java.util.concurrent;

/** Signals that the task whose result is asked for was cancelled. */
public class CancellationException extends IllegalStateException {
    public CancellationException() {
    }

    public CancellationException(String message) {
        super(message);
    }

}
