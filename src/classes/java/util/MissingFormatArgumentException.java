package java.util;

/** Thrown when a format specifier has no argument left. */
public class MissingFormatArgumentException extends IllegalFormatException {
    private final String s;

    public MissingFormatArgumentException(String s) {
        super("Format specifier '" + s + "'");
        this.s = s;
    }

    public String getFormatSpecifier() {
        return s;
    }
}
