package java.util.zip;

import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;
import java.io.PushbackInputStream;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.util.Objects;

/**
 * Reads a zip archive as a stream, entry by entry from their local headers: stored data up to its
 * size, deflated data up to its end, then the data descriptor where the header had none of the
 * sizes; each entry's size and CRC-32 are checked when its end is read.
 */
public class ZipInputStream extends InflaterInputStream {
    /** The extra field's block of zip64 sizes, and what a header's size says when it is there. */
    private static final int ZIP64_EXTRA = 1;
    private static final long ZIP64_MAGIC = 0xffffffffL;

    private final Charset charset;
    private final CRC32 crc = new CRC32();
    private final byte[] scratch = new byte[512];
    private ZipEntry entry;
    /** Whether the entry's sizes are zip64's, eight bytes each, in its extra field and descriptor. */
    private boolean zip64;
    /** The bytes of a stored entry still to be read. */
    private long remaining;
    private boolean entryEOF;
    private boolean closed;

    public ZipInputStream(InputStream in) {
        this(in, StandardCharsets.UTF_8);
    }

    public ZipInputStream(InputStream in, Charset charset) {
        super(new PushbackInputStream(Objects.requireNonNull(in, "in"), 512), new Inflater(true), 512);
        ownsInflater = true;
        this.charset = Objects.requireNonNull(charset, "charset");
    }

    void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    /** The next entry, positioned at its data; null at the end of the entries. */
    public ZipEntry getNextEntry() throws IOException {
        ensureOpen();
        if (entry != null) {
            closeEntry();
        }
        crc.reset();
        inf.reset();
        entry = readLocalHeader();
        if (entry == null) {
            return null;
        }
        remaining = entry.method == ZipEntry.STORED ? entry.size : 0;
        entryEOF = false;
        return entry;
    }

    public void closeEntry() throws IOException {
        ensureOpen();
        while (read(scratch, 0, scratch.length) != -1) {
        }
        entryEOF = true;
    }

    public int available() throws IOException {
        ensureOpen();
        return entryEOF ? 0 : 1;
    }

    public int read(byte[] b, int off, int len) throws IOException {
        ensureOpen();
        ZipBytes.checkStreamRange(b, off, len);
        if (len == 0) {
            return 0;
        }
        if (entry == null) {
            return -1;
        }
        if (entry.method == ZipEntry.DEFLATED) {
            len = super.read(b, off, len);
            if (len == -1) {
                readEnd(entry);
                entryEOF = true;
                entry = null;
            } else {
                crc.update(b, off, len);
            }
            return len;
        }
        if (remaining <= 0) {
            entryEOF = true;
            entry = null;
            return -1;
        }
        len = in.read(b, off, (int) Math.min(len, remaining));
        if (len == -1) {
            throw new ZipException("unexpected EOF");
        }
        crc.update(b, off, len);
        remaining -= len;
        if (remaining == 0 && entry.crc != crc.getValue()) {
            throw crcMismatch(entry.crc);
        }
        return len;
    }

    public void close() throws IOException {
        if (!closed) {
            super.close();
            closed = true;
        }
    }

    /** Makes the entry for a name read from a local header. */
    protected ZipEntry createZipEntry(String name) {
        return new ZipEntry(name);
    }

    private ZipEntry readLocalHeader() throws IOException {
        byte[] header = new byte[ZipBytes.LOCAL_HEADER_SIZE];
        try {
            readFully(header, 0, header.length);
        } catch (EOFException e) {
            return null;
        }
        if (ZipBytes.get32(header, 0) != ZipBytes.LOCAL_SIGNATURE) {
            return null;   // the central directory, or anything else that is not an entry
        }
        int flags = ZipBytes.get16(header, 6);
        byte[] name = new byte[ZipBytes.get16(header, 26)];
        readFully(name, 0, name.length);
        ZipEntry e = createZipEntry(new String(name, (flags & ZipBytes.FLAG_UTF8) != 0 ? StandardCharsets.UTF_8 : charset));
        if ((flags & ZipBytes.FLAG_ENCRYPTED) != 0) {
            throw new ZipException("encrypted ZIP entry not supported");
        }
        e.flag = flags;
        e.method = ZipBytes.get16(header, 8);
        e.xdostime = ZipBytes.get32(header, 10);
        if ((flags & ZipBytes.FLAG_DESCRIPTOR) != 0) {
            if (e.method != ZipEntry.DEFLATED) {
                throw new ZipException("only DEFLATED entries can have EXT descriptor");
            }
        } else {
            e.crc = ZipBytes.get32(header, 14);
            e.csize = ZipBytes.get32(header, 18);
            e.size = ZipBytes.get32(header, 22);
        }
        if (e.method != ZipEntry.STORED && e.method != ZipEntry.DEFLATED) {
            throw new ZipException("invalid compression method");
        }
        int extraLength = ZipBytes.get16(header, 28);
        zip64 = false;
        if (extraLength > 0) {
            byte[] extra = new byte[extraLength];
            readFully(extra, 0, extraLength);
            e.setExtra0(extra);
            takeZip64Sizes(e, extra);
        }
        return e;
    }

    /**
     * The sizes a zip64 block of a local header's extra field holds, both of them, for those the
     * header leaves at 0xFFFFFFFF.
     */
    private void takeZip64Sizes(ZipEntry e, byte[] extra) {
        for (int at = 0; at + 4 <= extra.length; at += 4 + ZipBytes.get16(extra, at + 2)) {
            int length = ZipBytes.get16(extra, at + 2);
            if (ZipBytes.get16(extra, at) == ZIP64_EXTRA && length >= 16 && at + 4 + length <= extra.length) {
                zip64 = true;
                if (e.size == ZIP64_MAGIC) {
                    e.size = ZipBytes.get64(extra, at + 4);
                }
                if (e.csize == ZIP64_MAGIC) {
                    e.csize = ZipBytes.get64(extra, at + 12);
                }
                return;
            }
        }
    }

    /** At the end of an entry's deflate data: its descriptor, and the checks of its sizes and CRC. */
    private void readEnd(ZipEntry e) throws IOException {
        int left = inf.getRemaining();
        if (left > 0) {
            ((PushbackInputStream) in).unread(buf, len - left, left);
        }
        if ((e.flag & ZipBytes.FLAG_DESCRIPTOR) != 0) {
            int width = zip64 ? 8 : 4;
            byte[] d = new byte[8 + 2 * width];
            readFully(d, 0, d.length);
            int at = ZipBytes.get32(d, 0) == ZipBytes.DESCRIPTOR_SIGNATURE ? 4 : 0;
            e.crc = ZipBytes.get32(d, at);
            e.csize = zip64 ? ZipBytes.get64(d, at + 4) : ZipBytes.get32(d, at + 4);
            e.size = zip64 ? ZipBytes.get64(d, at + 4 + width) : ZipBytes.get32(d, at + 4 + width);
            if (at == 0) {
                ((PushbackInputStream) in).unread(d, d.length - 4, 4);   // a descriptor without its signature
            }
        }
        if (e.size != inf.getBytesWritten()) {
            throw new ZipException("invalid entry size (expected " + e.size + " but got " + inf.getBytesWritten() + " bytes)");
        }
        if (e.csize != inf.getBytesRead()) {
            throw new ZipException("invalid entry compressed size (expected " + e.csize + " but got " + inf.getBytesRead() + " bytes)");
        }
        if (e.crc != crc.getValue()) {
            throw crcMismatch(e.crc);
        }
    }

    private ZipException crcMismatch(long expected) {
        return new ZipException("invalid entry CRC (expected 0x" + Long.toHexString(expected) + " but got 0x"
                + Long.toHexString(crc.getValue()) + ")");
    }

    private void readFully(byte[] b, int off, int len) throws IOException {
        while (len > 0) {
            int n = in.read(b, off, len);
            if (n == -1) {
                throw new EOFException();
            }
            off += n;
            len -= n;
        }
    }
}
