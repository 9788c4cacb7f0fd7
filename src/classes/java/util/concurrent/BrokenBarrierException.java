package java.util.concurrent;

/** Signals a barrier that broke while, or before, a thread waited at it. */
public class BrokenBarrierException extends Exception {
    public BrokenBarrierException() {
    }

    public BrokenBarrierException(String message) {
        super(message);
    }

}
