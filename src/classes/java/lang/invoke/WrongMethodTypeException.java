package java.lang.invoke;

/** Raised when a method handle is invoked with a type it does not have. */
public class WrongMethodTypeException extends RuntimeException {
    public WrongMethodTypeException() {
    }

    public WrongMethodTypeException(String s) {
        super(s);
    }
}
