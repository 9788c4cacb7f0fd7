package java.util;

/** Thrown by a scanner when the next token is not of the kind asked for. */
public class InputMismatchException extends NoSuchElementException {
    public InputMismatchException() {
        super();
    }

    public InputMismatchException(String s) {
        super(s);
    }
}
