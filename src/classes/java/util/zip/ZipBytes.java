package java.util.zip;

/** The little-endian fields of zip and gzip records, and the signatures of the zip records. */
final class ZipBytes {
    static final long LOCAL_SIGNATURE = 0x04034b50L;
    static final long DESCRIPTOR_SIGNATURE = 0x08074b50L;
    static final long DIRECTORY_SIGNATURE = 0x02014b50L;
    static final long END_SIGNATURE = 0x06054b50L;
    static final int LOCAL_HEADER_SIZE = 30;
    static final int DESCRIPTOR_SIZE = 16;
    /** General-purpose flags: sizes and CRC in a descriptor behind the data; names in UTF-8. */
    static final int FLAG_DESCRIPTOR = 8;
    static final int FLAG_UTF8 = 0x800;
    static final int FLAG_ENCRYPTED = 1;

    private ZipBytes() {
    }

    /** The check of Inflater's and Deflater's array arguments. */
    static void checkArrayRange(byte[] b, int off, int len) {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
    }

    /** The check of the streams' array arguments. */
    static void checkStreamRange(byte[] b, int off, int len) {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
    }

    static int get16(byte[] b, int at) {
        return (b[at] & 0xff) | (b[at + 1] & 0xff) << 8;
    }

    static long get32(byte[] b, int at) {
        return (get16(b, at) | (long) get16(b, at + 2) << 16) & 0xffffffffL;
    }

    static long get64(byte[] b, int at) {
        return get32(b, at) | get32(b, at + 4) << 32;
    }

    static void put16(byte[] b, int at, int value) {
        b[at] = (byte) value;
        b[at + 1] = (byte) (value >>> 8);
    }

    static void put32(byte[] b, int at, long value) {
        put16(b, at, (int) value);
        put16(b, at + 2, (int) (value >>> 16));
    }
}
