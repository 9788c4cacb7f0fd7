package java.lang;

/** Thrown when a thread's stack overflows, usually from deep recursion. */
public class StackOverflowError extends VirtualMachineError {
    public StackOverflowError() {
        super();
    }

    public StackOverflowError(String message) {
        super(message);
    }
}
