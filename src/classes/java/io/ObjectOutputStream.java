package java.io;

/**
 * The writer of the object serialization stream format. The class library does not serialize
 * objects: making such a stream raises UnsupportedOperationException, so no instance exists and
 * the methods below are never reached. The class is here so that classes that name it in their
 * signatures (writeObject methods of serializable classes) load and reflect.
 */
public class ObjectOutputStream extends OutputStream implements ObjectOutput {
    public ObjectOutputStream(OutputStream out) throws IOException {
        throw unsupported();
    }

    protected ObjectOutputStream() throws IOException {
        throw unsupported();
    }

    static UnsupportedOperationException unsupported() {
        return new UnsupportedOperationException("object serialization");
    }

    public void defaultWriteObject() throws IOException {
        throw unsupported();
    }

    public final void writeObject(Object obj) throws IOException {
        throw unsupported();
    }

    public void write(int b) throws IOException {
        throw unsupported();
    }

    public void writeBoolean(boolean v) throws IOException {
        throw unsupported();
    }

    public void writeByte(int v) throws IOException {
        throw unsupported();
    }

    public void writeShort(int v) throws IOException {
        throw unsupported();
    }

    public void writeChar(int v) throws IOException {
        throw unsupported();
    }

    public void writeInt(int v) throws IOException {
        throw unsupported();
    }

    public void writeLong(long v) throws IOException {
        throw unsupported();
    }

    public void writeFloat(float v) throws IOException {
        throw unsupported();
    }

    public void writeDouble(double v) throws IOException {
        throw unsupported();
    }

    public void writeBytes(String s) throws IOException {
        throw unsupported();
    }

    public void writeChars(String s) throws IOException {
        throw unsupported();
    }

    public void writeUTF(String s) throws IOException {
        throw unsupported();
    }
}
