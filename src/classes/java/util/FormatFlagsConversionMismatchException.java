package java.util;

/** Thrown when a flag does not apply to a format specifier's conversion. */
public class FormatFlagsConversionMismatchException extends IllegalFormatException {
    FormatFlagsConversionMismatchException(String message) {
        super(message);
    }
}
