package java.io;

/**
 * The reader of the object serialization stream format. The class library does not serialize
 * objects: making such a stream raises UnsupportedOperationException (see ObjectOutputStream),
 * so no instance exists and the methods below are never reached.
 */
public class ObjectInputStream extends InputStream implements ObjectInput {
    public ObjectInputStream(InputStream in) throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    protected ObjectInputStream() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public void defaultReadObject() throws IOException, ClassNotFoundException {
        throw ObjectOutputStream.unsupported();
    }

    public final Object readObject() throws IOException, ClassNotFoundException {
        throw ObjectOutputStream.unsupported();
    }

    protected Class<?> resolveClass(ObjectStreamClass desc) throws IOException, ClassNotFoundException {
        throw ObjectOutputStream.unsupported();
    }

    public int read() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public void readFully(byte[] b) throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public void readFully(byte[] b, int off, int len) throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public int skipBytes(int n) throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public boolean readBoolean() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public byte readByte() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public int readUnsignedByte() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public short readShort() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public int readUnsignedShort() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public char readChar() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public int readInt() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public long readLong() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public float readFloat() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public double readDouble() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    @Deprecated
    public String readLine() throws IOException {
        throw ObjectOutputStream.unsupported();
    }

    public String readUTF() throws IOException {
        throw ObjectOutputStream.unsupported();
    }
}
