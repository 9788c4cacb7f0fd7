package java.util;

/** Thrown when a format specifier's conversion takes no precision, or not this one. */
public class IllegalFormatPrecisionException extends IllegalFormatException {
    private final int p;

    public IllegalFormatPrecisionException(int p) {
        super(Integer.toString(p));
        this.p = p;
    }

    public int getPrecision() {
        return p;
    }
}
