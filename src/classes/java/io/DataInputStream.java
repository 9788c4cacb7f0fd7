package java.io;

import cjvm.internal.Bits;
import java.util.Objects;

/** Reads primitive values and modified UTF-8 text, big-endian, from an input stream. */
public class DataInputStream extends FilterInputStream implements DataInput {
    private final byte[] scratch = new byte[8];

    public DataInputStream(InputStream in) {
        super(in);
    }

    public final int read(byte[] b) throws IOException {
        return in.read(b, 0, b.length);
    }

    public final int read(byte[] b, int off, int len) throws IOException {
        return in.read(b, off, len);
    }

    public final void readFully(byte[] b) throws IOException {
        readFully(b, 0, b.length);
    }

    public final void readFully(byte[] b, int off, int len) throws IOException {
        Objects.checkFromIndexSize(off, len, b.length);
        for (int n = 0; n < len;) {
            int count = in.read(b, off + n, len - n);
            if (count < 0) {
                throw new EOFException();
            }
            n += count;
        }
    }

    public final int skipBytes(int n) throws IOException {
        int total = 0;
        int cur;
        while (total < n && (cur = (int) in.skip(n - total)) > 0) {
            total += cur;
        }
        return total;
    }

    private byte[] next(int count) throws IOException {
        readFully(scratch, 0, count);
        return scratch;
    }

    public final boolean readBoolean() throws IOException {
        return readUnsignedByte() != 0;
    }

    public final byte readByte() throws IOException {
        return (byte) readUnsignedByte();
    }

    public final int readUnsignedByte() throws IOException {
        int b = in.read();
        if (b < 0) {
            throw new EOFException();
        }
        return b;
    }

    public final short readShort() throws IOException {
        return Bits.getShort(next(2), 0, true);
    }

    public final int readUnsignedShort() throws IOException {
        return readShort() & 0xffff;
    }

    public final char readChar() throws IOException {
        return (char) readShort();
    }

    public final int readInt() throws IOException {
        return Bits.getInt(next(4), 0, true);
    }

    public final long readLong() throws IOException {
        return Bits.getLong(next(8), 0, true);
    }

    public final float readFloat() throws IOException {
        return Float.intBitsToFloat(readInt());
    }

    public final double readDouble() throws IOException {
        return Double.longBitsToDouble(readLong());
    }

    /** A line of Latin-1 bytes, ended by "\n", "\r" or "\r\n"; null at the end of the stream. */
    @Deprecated
    public final String readLine() throws IOException {
        StringBuilder sb = new StringBuilder();
        for (;;) {
            int c = in.read();
            if (c == -1) {
                return sb.length() == 0 ? null : sb.toString();
            }
            if (c == '\n') {
                return sb.toString();
            }
            if (c == '\r') {
                if (!(in instanceof PushbackInputStream)) {
                    in = new PushbackInputStream(in);
                }
                int after = in.read();
                if (after != '\n' && after != -1) {
                    ((PushbackInputStream) in).unread(after);
                }
                return sb.toString();
            }
            sb.append((char) c);
        }
    }

    public final String readUTF() throws IOException {
        return readUTF(this);
    }

    /** Reads a two-byte length and that many bytes of modified UTF-8. */
    public static final String readUTF(DataInput in) throws IOException {
        int length = in.readUnsignedShort();
        byte[] bytes = new byte[length];
        in.readFully(bytes, 0, length);
        char[] chars = new char[length];
        int count = 0;
        for (int i = 0; i < length;) {
            int a = bytes[i] & 0xff;
            int size = a < 0x80 ? 1 : (a & 0xe0) == 0xc0 ? 2 : (a & 0xf0) == 0xe0 ? 3 : 0;
            if (size == 0) {
                throw new UTFDataFormatException("malformed input around byte " + i);
            }
            if (i + size > length) {
                throw new UTFDataFormatException("malformed input: partial character at end");
            }
            int c = size == 1 ? a : size == 2 ? a & 0x1f : a & 0x0f;
            for (int k = 1; k < size; k++) {
                int b = bytes[i + k];
                if ((b & 0xc0) != 0x80) {
                    throw new UTFDataFormatException("malformed input around byte " + (i + k));
                }
                c = (c << 6) | (b & 0x3f);
            }
            chars[count++] = (char) c;
            i += size;
        }
        return new String(chars, 0, count);
    }
}
