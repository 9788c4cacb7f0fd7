package java.util;

/** Thrown when a format specifier's conversion does not apply to its argument. */
public class IllegalFormatConversionException extends IllegalFormatException {
    IllegalFormatConversionException(String message) {
        super(message);
    }
}
