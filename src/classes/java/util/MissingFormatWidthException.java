package java.util;

/** Thrown when a format specifier's flags need a width and it has none. */
public class MissingFormatWidthException extends IllegalFormatException {
    private final String s;

    public MissingFormatWidthException(String s) {
        super(s);
        this.s = s;
    }

    public String getFormatSpecifier() {
        return s;
    }
}
