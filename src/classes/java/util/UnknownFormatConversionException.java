package java.util;

/** Thrown when a format specifier names an unknown conversion. */
public class UnknownFormatConversionException extends IllegalFormatException {
    private final String s;

    public UnknownFormatConversionException(String s) {
        super("Conversion = '" + s + "'");
        this.s = s;
    }

    public String getConversion() {
        return s;
    }
}
