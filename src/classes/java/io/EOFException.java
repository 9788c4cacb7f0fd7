package java.io;

/** Signals that the end of the input came before what was to be read. */
public class EOFException extends IOException {
    public EOFException() {
        super();
    }

    public EOFException(String s) {
        super(s);
    }
}
