package java.io;

/** A sink of primitive values and of objects. */
public interface ObjectOutput extends DataOutput, AutoCloseable {
    void writeObject(Object obj) throws IOException;

    void flush() throws IOException;

    void close() throws IOException;
}
