package java.nio;

/** Signals a relative get beyond a buffer's limit. */
public class BufferUnderflowException extends RuntimeException {
    public BufferUnderflowException() {
    }
}
