package java.util.zip;

import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;

/**
 * Reads the decompressed bytes of a gzip stream: a header, deflate data, and a trailer holding the
 * CRC-32 and the size of the data, checked at the end; members concatenated behind the first are
 * read on as one stream.
 */
public class GZIPInputStream extends InflaterInputStream {
    public static final int GZIP_MAGIC = 0x8b1f;

    private static final int FHCRC = 2;
    private static final int FEXTRA = 4;
    private static final int FNAME = 8;
    private static final int FCOMMENT = 16;

    protected CRC32 crc = new CRC32();
    protected boolean eos;
    private boolean closed;
    /** The input the inflater left behind a member's data, buf[leftPos, leftEnd): read first. */
    private int leftPos;
    private int leftEnd;

    public GZIPInputStream(InputStream in, int size) throws IOException {
        super(in, in != null ? new Inflater(true) : null, size);
        ownsInflater = true;
        readHeader();
    }

    public GZIPInputStream(InputStream in) throws IOException {
        this(in, 512);
    }

    public int read(byte[] b, int off, int len) throws IOException {
        ensureOpen();
        if (eos) {
            return -1;
        }
        int n = super.read(b, off, len);
        if (n == -1) {
            if (readTrailer()) {
                eos = true;
            } else {
                return read(b, off, len);
            }
        } else {
            crc.update(b, off, n);
        }
        return n;
    }

    public void close() throws IOException {
        if (!closed) {
            super.close();
            eos = true;
            closed = true;
        }
    }

    /** The next byte behind the deflate data: what the inflater left, then the stream's. */
    private int nextByte() throws IOException {
        int b = leftPos < leftEnd ? buf[leftPos++] & 0xff : in.read();
        if (b == -1) {
            throw new EOFException();
        }
        return b;
    }

    private int readUShort() throws IOException {
        int low = nextByte();
        return nextByte() << 8 | low;
    }

    private long readUInt() throws IOException {
        long low = readUShort();
        return (long) readUShort() << 16 | low;
    }

    /** A header byte, counted in the header's CRC. */
    private int headerByte() throws IOException {
        int b = nextByte();
        crc.update(b);
        return b;
    }

    private void readHeader() throws IOException {
        crc.reset();
        if ((headerByte() | headerByte() << 8) != GZIP_MAGIC) {
            throw new ZipException("Not in GZIP format");
        }
        if (headerByte() != 8) {
            throw new ZipException("Unsupported compression method");
        }
        int flags = headerByte();
        for (int i = 0; i < 6; i++) {
            headerByte();   // time, extra flags, system
        }
        if ((flags & FEXTRA) != 0) {
            for (int n = headerByte() | headerByte() << 8; n > 0; n--) {
                headerByte();
            }
        }
        for (int field : new int[] {FNAME, FCOMMENT}) {
            if ((flags & field) != 0) {
                while (headerByte() != 0) {
                }
            }
        }
        if ((flags & FHCRC) != 0) {
            int expected = (int) crc.getValue() & 0xffff;
            if (readUShort() != expected) {
                throw new ZipException("Corrupt GZIP header");
            }
        }
        crc.reset();
    }

    /** Checks a member's trailer; true at the end of the stream, false when another member follows. */
    private boolean readTrailer() throws IOException {
        leftEnd = len;
        leftPos = len - inf.getRemaining();
        if (readUInt() != crc.getValue() || readUInt() != (inf.getBytesWritten() & 0xffffffffL)) {
            throw new ZipException("Corrupt GZIP trailer");
        }
        if (leftPos == leftEnd && in.available() <= 0) {
            return true;
        }
        try {
            readHeader();
        } catch (IOException notAnotherMember) {
            return true;
        }
        inf.reset();
        if (leftPos < leftEnd) {
            inf.setInput(buf, leftPos, leftEnd - leftPos);
        }
        leftPos = leftEnd = 0;
        return false;
    }
}
