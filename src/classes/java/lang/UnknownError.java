package java.lang;

/** Thrown when the virtual machine meets a serious failure it cannot name. */
public class UnknownError extends VirtualMachineError {
    public UnknownError() {
        super();
    }

    public UnknownError(String message) {
        super(message);
    }
}
