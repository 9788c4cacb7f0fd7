package java.util.zip;

import java.util.Objects;

/** The CRC-32 of zip and PNG: reflected polynomial 0xEDB88320, all bits set before and inverted after. */
public class CRC32 implements Checksum {
    private static final int[] TABLE = new int[256];

    static {
        for (int n = 0; n < 256; n++) {
            int c = n;
            for (int k = 0; k < 8; k++) {
                c = (c & 1) != 0 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
            }
            TABLE[n] = c;
        }
    }

    private int crc;

    public CRC32() {
    }

    public void update(int b) {
        crc = ~TABLE[(~crc ^ b) & 0xff] ^ (~crc >>> 8);
    }

    public void update(byte[] b, int off, int len) {
        Objects.checkFromIndexSize(off, len, b.length);
        int c = ~crc;
        for (int i = off, end = off + len; i < end; i++) {
            c = TABLE[(c ^ b[i]) & 0xff] ^ (c >>> 8);
        }
        crc = ~c;
    }

    public void update(byte[] b) {
        update(b, 0, b.length);
    }

    public long getValue() {
        return crc & 0xffffffffL;
    }

    public void reset() {
        crc = 0;
    }
}
