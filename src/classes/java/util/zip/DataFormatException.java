package java.util.zip;

/** Compressed data that cannot be decompressed. */
public class DataFormatException extends Exception {
    public DataFormatException() {
        super();
    }

    public DataFormatException(String s) {
        super(s);
    }
}
