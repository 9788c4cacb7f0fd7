package java.lang;

/** Thrown when a cast to a type the object is not an instance of fails. */
public class ClassCastException extends RuntimeException {
    public ClassCastException() {
        super();
    }

    public ClassCastException(String message) {
        super(message);
    }
}
