package java.io;

import cjvm.internal.HostFiles;

/**
 * A file read and written at a position that can be moved. The primitive values and texts are
 * read and written by a data stream over the file's own byte operations.
 */
public class RandomAccessFile implements DataOutput, DataInput, Closeable {
    private final FileDescriptor fd;
    private final boolean sync;
    private final DataInputStream input = new DataInputStream(new InputStream() {
        public int read() throws IOException {
            return RandomAccessFile.this.read();
        }

        public int read(byte[] b, int off, int len) throws IOException {
            return RandomAccessFile.this.read(b, off, len);
        }
    });
    private final DataOutputStream output = new DataOutputStream(new OutputStream() {
        public void write(int b) throws IOException {
            RandomAccessFile.this.write(b);
        }

        public void write(byte[] b, int off, int len) throws IOException {
            RandomAccessFile.this.write(b, off, len);
        }
    });

    public RandomAccessFile(String name, String mode) throws FileNotFoundException {
        this(name != null ? new File(name) : null, mode);
    }

    public RandomAccessFile(File file, String mode) throws FileNotFoundException {
        boolean write = mode.equals("rw") || mode.equals("rws") || mode.equals("rwd");
        if (!write && !mode.equals("r")) {
            throw new IllegalArgumentException("Illegal mode \"" + mode
                    + "\" must be one of \"r\", \"rw\", \"rws\", or \"rwd\"");
        }
        String name = file != null ? file.getPath() : null;
        if (name == null) {
            throw new NullPointerException();
        }
        if (file.isInvalid()) {
            throw new FileNotFoundException("Invalid file path");
        }
        int result = HostFiles.open(name, write ? HostFiles.READ | HostFiles.WRITE | HostFiles.CREATE : HostFiles.READ);
        if (result < 0) {
            throw HostFiles.notFound(name, result);
        }
        fd = new FileDescriptor(result);
        sync = mode.length() == 3;
    }

    public final FileDescriptor getFD() throws IOException {
        return fd;
    }

    public int read() throws IOException {
        return fd.read();
    }

    public int read(byte[] b, int off, int len) throws IOException {
        return fd.read(b, off, len);
    }

    public int read(byte[] b) throws IOException {
        return read(b, 0, b.length);
    }

    public final void readFully(byte[] b) throws IOException {
        input.readFully(b);
    }

    public final void readFully(byte[] b, int off, int len) throws IOException {
        input.readFully(b, off, len);
    }

    public int skipBytes(int n) throws IOException {
        if (n <= 0) {
            return 0;
        }
        long at = getFilePointer();
        long to = Math.min(length(), at + n);
        seek(to);
        return (int) (to - at);
    }

    public void write(int b) throws IOException {
        write(new byte[] {(byte) b}, 0, 1);
    }

    public void write(byte[] b) throws IOException {
        write(b, 0, b.length);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        fd.write(b, off, len);
        if (sync) {
            HostFiles.sync(fd.use());
        }
    }

    public long getFilePointer() throws IOException {
        return HostFiles.check(HostFiles.seek(fd.use(), 0, 1));
    }

    public void seek(long pos) throws IOException {
        if (pos < 0) {
            throw new IOException("Negative seek offset");
        }
        HostFiles.check(HostFiles.seek(fd.use(), pos, 0));
    }

    public long length() throws IOException {
        return HostFiles.check(HostFiles.size(fd.use()));
    }

    /** Cuts or extends the file; the position moves back to a new, shorter end. */
    public void setLength(long newLength) throws IOException {
        long at = getFilePointer();
        HostFiles.check(HostFiles.truncate(fd.use(), newLength));
        if (at > newLength) {
            seek(newLength);
        }
    }

    public void close() throws IOException {
        fd.close();
    }

    public final boolean readBoolean() throws IOException {
        return input.readBoolean();
    }

    public final byte readByte() throws IOException {
        return input.readByte();
    }

    public final int readUnsignedByte() throws IOException {
        return input.readUnsignedByte();
    }

    public final short readShort() throws IOException {
        return input.readShort();
    }

    public final int readUnsignedShort() throws IOException {
        return input.readUnsignedShort();
    }

    public final char readChar() throws IOException {
        return input.readChar();
    }

    public final int readInt() throws IOException {
        return input.readInt();
    }

    public final long readLong() throws IOException {
        return input.readLong();
    }

    public final float readFloat() throws IOException {
        return input.readFloat();
    }

    public final double readDouble() throws IOException {
        return input.readDouble();
    }

    /** A line of Latin-1 bytes, ended by "\n", "\r" or "\r\n"; null at the end of the file. */
    public final String readLine() throws IOException {
        StringBuilder sb = new StringBuilder();
        int c = -1;
        boolean eol = false;
        while (!eol) {
            switch (c = read()) {
                case -1:
                case '\n':
                    eol = true;
                    break;
                case '\r':
                    eol = true;
                    long after = getFilePointer();
                    if (read() != '\n') {
                        seek(after);
                    }
                    break;
                default:
                    sb.append((char) c);
            }
        }
        return c == -1 && sb.length() == 0 ? null : sb.toString();
    }

    public final String readUTF() throws IOException {
        return DataInputStream.readUTF(this);
    }

    public final void writeBoolean(boolean v) throws IOException {
        output.writeBoolean(v);
    }

    public final void writeByte(int v) throws IOException {
        output.writeByte(v);
    }

    public final void writeShort(int v) throws IOException {
        output.writeShort(v);
    }

    public final void writeChar(int v) throws IOException {
        output.writeChar(v);
    }

    public final void writeInt(int v) throws IOException {
        output.writeInt(v);
    }

    public final void writeLong(long v) throws IOException {
        output.writeLong(v);
    }

    public final void writeFloat(float v) throws IOException {
        output.writeFloat(v);
    }

    public final void writeDouble(double v) throws IOException {
        output.writeDouble(v);
    }

    public final void writeBytes(String s) throws IOException {
        output.writeBytes(s);
    }

    public final void writeChars(String s) throws IOException {
        output.writeChars(s);
    }

    public final void writeUTF(String str) throws IOException {
        output.writeUTF(str);
    }
}
