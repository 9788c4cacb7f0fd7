package java.nio;

/** Signals a change to a read-only buffer. */
public class ReadOnlyBufferException extends UnsupportedOperationException {
    public ReadOnlyBufferException() {
    }
}
