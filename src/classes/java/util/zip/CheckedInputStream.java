package java.util.zip;

import java.io.FilterInputStream;
import java.io.IOException;
import java.io.InputStream;

/** An input stream that keeps a checksum of the bytes read through it. */
public class CheckedInputStream extends FilterInputStream {
    private final Checksum cksum;

    public CheckedInputStream(InputStream in, Checksum cksum) {
        super(in);
        this.cksum = cksum;
    }

    public int read() throws IOException {
        int b = in.read();
        if (b != -1) {
            cksum.update(b);
        }
        return b;
    }

    public int read(byte[] buf, int off, int len) throws IOException {
        len = in.read(buf, off, len);
        if (len != -1) {
            cksum.update(buf, off, len);
        }
        return len;
    }

    public long skip(long n) throws IOException {
        byte[] scratch = new byte[512];
        long skipped = 0;
        while (skipped < n) {
            int got = read(scratch, 0, (int) Math.min(n - skipped, scratch.length));
            if (got == -1) {
                break;
            }
            skipped += got;
        }
        return skipped;
    }

    public Checksum getChecksum() {
        return cksum;
    }
}
