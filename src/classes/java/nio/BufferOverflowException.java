package java.nio;

/** Signals a relative put beyond a buffer's limit. */
public class BufferOverflowException extends RuntimeException {
    public BufferOverflowException() {
    }
}
