package java.util;

/** Thrown when a format specifier has no argument left. */
public class MissingFormatArgumentException extends IllegalFormatException {
    MissingFormatArgumentException(String message) {
        super(message);
    }
}
