package java.util;

/** Thrown when a format string or its arguments are not valid. */
public class IllegalFormatException extends IllegalArgumentException {
    IllegalFormatException(String message) {
        super(message);
    }
}
