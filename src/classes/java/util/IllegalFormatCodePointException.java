package java.util;

/** Thrown when %c is given an integer that is not a Unicode code point. */
public class IllegalFormatCodePointException extends IllegalFormatException {
    private final int c;

    public IllegalFormatCodePointException(int c) {
        super("Code point = 0x" + Integer.toHexString(c));
        this.c = c;
    }

    public int getCodePoint() {
        return c;
    }
}
