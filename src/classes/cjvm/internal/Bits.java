package cjvm.internal;

/** Primitive values in byte arrays, in either byte order (data streams, byte buffers). */
public final class Bits {
    private Bits() {
    }

    public static short getShort(byte[] b, int off, boolean bigEndian) {
        return (short) (bigEndian ? (b[off] << 8) | (b[off + 1] & 0xff) : (b[off + 1] << 8) | (b[off] & 0xff));
    }

    public static int getInt(byte[] b, int off, boolean bigEndian) {
        int v = 0;
        for (int i = 0; i < 4; i++) {
            v = (v << 8) | (b[off + (bigEndian ? i : 3 - i)] & 0xff);
        }
        return v;
    }

    public static long getLong(byte[] b, int off, boolean bigEndian) {
        long v = 0;
        for (int i = 0; i < 8; i++) {
            v = (v << 8) | (b[off + (bigEndian ? i : 7 - i)] & 0xff);
        }
        return v;
    }

    public static void putShort(byte[] b, int off, short v, boolean bigEndian) {
        b[off + (bigEndian ? 0 : 1)] = (byte) (v >> 8);
        b[off + (bigEndian ? 1 : 0)] = (byte) v;
    }

    public static void putInt(byte[] b, int off, int v, boolean bigEndian) {
        for (int i = 0; i < 4; i++) {
            b[off + (bigEndian ? 3 - i : i)] = (byte) (v >> (8 * i));
        }
    }

    public static void putLong(byte[] b, int off, long v, boolean bigEndian) {
        for (int i = 0; i < 8; i++) {
            b[off + (bigEndian ? 7 - i : i)] = (byte) (v >> (8 * i));
        }
    }
}
