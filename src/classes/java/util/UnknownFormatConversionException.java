package java.util;

/** Thrown when a format specifier names an unknown conversion. */
public class UnknownFormatConversionException extends IllegalFormatException {
    UnknownFormatConversionException(String message) {
        super(message);
    }
}
