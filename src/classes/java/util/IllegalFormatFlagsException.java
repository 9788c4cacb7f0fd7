package java.util;

/** Thrown when a format specifier combines flags that exclude each other. */
public class IllegalFormatFlagsException extends IllegalFormatException {
    private final String flags;

    public IllegalFormatFlagsException(String f) {
        super("Flags = '" + f + "'");
        flags = f;
    }

    public String getFlags() {
        return flags;
    }
}
