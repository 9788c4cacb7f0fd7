package java.util;

/** Thrown when a format specifier's conversion takes no width. */
public class IllegalFormatWidthException extends IllegalFormatException {
    private final int w;

    public IllegalFormatWidthException(int w) {
        super(Integer.toString(w));
        this.w = w;
    }

    public int getWidth() {
        return w;
    }
}
