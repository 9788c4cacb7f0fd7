package java.io;

import cjvm.internal.Bits;

/** Writes primitive values and modified UTF-8 text, big-endian, to an output stream. */
public class DataOutputStream extends FilterOutputStream implements DataOutput {
    protected int written;
    private final byte[] scratch = new byte[8];

    public DataOutputStream(OutputStream out) {
        super(out);
    }

    private void counted(int n) {
        written = written + n < 0 ? Integer.MAX_VALUE : written + n;
    }

    public synchronized void write(int b) throws IOException {
        out.write(b);
        counted(1);
    }

    public synchronized void write(byte[] b, int off, int len) throws IOException {
        out.write(b, off, len);
        counted(len);
    }

    public void flush() throws IOException {
        out.flush();
    }

    public final void writeBoolean(boolean v) throws IOException {
        write(v ? 1 : 0);
    }

    public final void writeByte(int v) throws IOException {
        write(v);
    }

    public final void writeShort(int v) throws IOException {
        Bits.putShort(scratch, 0, (short) v, true);
        write(scratch, 0, 2);
    }

    public final void writeChar(int v) throws IOException {
        writeShort(v);
    }

    public final void writeInt(int v) throws IOException {
        Bits.putInt(scratch, 0, v, true);
        write(scratch, 0, 4);
    }

    public final void writeLong(long v) throws IOException {
        Bits.putLong(scratch, 0, v, true);
        write(scratch, 0, 8);
    }

    public final void writeFloat(float v) throws IOException {
        writeInt(Float.floatToIntBits(v));
    }

    public final void writeDouble(double v) throws IOException {
        writeLong(Double.doubleToLongBits(v));
    }

    public final void writeBytes(String s) throws IOException {
        for (int i = 0; i < s.length(); i++) {
            write((byte) s.charAt(i));
        }
    }

    public final void writeChars(String s) throws IOException {
        for (int i = 0; i < s.length(); i++) {
            writeChar(s.charAt(i));
        }
    }

    public final void writeUTF(String str) throws IOException {
        byte[] bytes = utf(str);
        write(bytes, 0, bytes.length);
    }

    /** A two-byte length and the text in modified UTF-8, as writeUTF writes it. */
    static byte[] utf(String str) throws UTFDataFormatException {
        int length = 0;
        for (int i = 0; i < str.length(); i++) {
            char c = str.charAt(i);
            length += c >= 1 && c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        }
        if (length > 65535) {
            String head = str.length() > 8 ? str.substring(0, 8) + "..." : str;
            throw new UTFDataFormatException("encoded string (" + head + ") too long: " + length + " bytes");
        }
        byte[] bytes = new byte[length + 2];
        bytes[0] = (byte) (length >> 8);
        bytes[1] = (byte) length;
        int at = 2;
        for (int i = 0; i < str.length(); i++) {
            char c = str.charAt(i);
            if (c >= 1 && c < 0x80) {
                bytes[at++] = (byte) c;
            } else if (c < 0x800) {
                bytes[at++] = (byte) (0xc0 | (c >> 6));
                bytes[at++] = (byte) (0x80 | (c & 0x3f));
            } else {
                bytes[at++] = (byte) (0xe0 | (c >> 12));
                bytes[at++] = (byte) (0x80 | ((c >> 6) & 0x3f));
                bytes[at++] = (byte) (0x80 | (c & 0x3f));
            }
        }
        return bytes;
    }

    public final int size() {
        return written;
    }
}
