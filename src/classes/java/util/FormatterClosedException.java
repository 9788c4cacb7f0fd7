package java.util;

/** Thrown when a closed Formatter is used. */
public class FormatterClosedException extends IllegalStateException {
    public FormatterClosedException() {
    }
}
