package java.util;

/** Thrown when a format specifier repeats a flag. */
public class DuplicateFormatFlagsException extends IllegalFormatException {
    private final String flags;

    public DuplicateFormatFlagsException(String f) {
        super("Flags = '" + f + "'");
        flags = f;
    }

    public String getFlags() {
        return flags;
    }
}
