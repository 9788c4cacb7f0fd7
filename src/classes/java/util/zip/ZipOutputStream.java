package java.util.zip;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Objects;
import java.util.concurrent.TimeUnit;

/**
 * Writes a zip archive to a stream: each entry's local header and data, stored or deflated (then
 * with a data descriptor behind it when the sizes or the CRC-32 were not known in advance), and at
 * the end the central directory and its end record.
 */
public class ZipOutputStream extends DeflaterOutputStream {
    public static final int STORED = ZipEntry.STORED;
    public static final int DEFLATED = ZipEntry.DEFLATED;

    /** The versions needed to extract a stored and a deflated entry. */
    private static final int VERSION_STORED = 10;
    private static final int VERSION_DEFLATED = 20;
    private static final int EXTENDED_TIMESTAMP = 0x5455;

    /** An entry written, with the offset of its local header. */
    private static final class Written {
        final ZipEntry entry;
        final long offset;

        Written(ZipEntry entry, long offset) {
            this.entry = entry;
            this.offset = offset;
        }
    }

    private final Charset charset;
    private final List<Written> entries = new ArrayList<Written>();
    private final HashSet<String> names = new HashSet<String>();
    private final CRC32 crc = new CRC32();
    private Written current;
    /** Bytes written to the stream so far, and where the current entry's data began. */
    private long written;
    private long dataStart;
    private byte[] comment;
    private int method = DEFLATED;
    private boolean finished;
    private boolean closed;

    public ZipOutputStream(OutputStream out) {
        this(out, StandardCharsets.UTF_8);
    }

    public ZipOutputStream(OutputStream out, Charset charset) {
        super(out, out != null ? new Deflater(Deflater.DEFAULT_COMPRESSION, true) : null);
        ownsDeflater = true;
        this.charset = Objects.requireNonNull(charset, "charset");
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    public void setComment(String comment) {
        byte[] bytes = comment == null ? null : comment.getBytes(charset);
        if (bytes != null && bytes.length > 0xffff) {
            throw new IllegalArgumentException("ZIP file comment too long.");
        }
        this.comment = bytes;
    }

    public void setMethod(int method) {
        if (method != STORED && method != DEFLATED) {
            throw new IllegalArgumentException("invalid compression method");
        }
        this.method = method;
    }

    public void setLevel(int level) {
        def.setLevel(level);
    }

    public void putNextEntry(ZipEntry e) throws IOException {
        ensureOpen();
        if (current != null) {
            closeEntry();
        }
        if (e.xdostime == -1) {
            e.setTime(System.currentTimeMillis());
        }
        if (e.method == -1) {
            e.method = method;
        }
        e.flag = 0;
        if (e.method == DEFLATED) {
            if (e.size == -1 || e.csize == -1 || e.crc == -1) {
                e.flag = ZipBytes.FLAG_DESCRIPTOR;
            }
        } else if (e.method == STORED) {
            if (e.size == -1) {
                e.size = e.csize;
            } else if (e.csize == -1) {
                e.csize = e.size;
            } else if (e.size != e.csize) {
                throw new ZipException("STORED entry where compressed != uncompressed size");
            }
            if (e.size == -1 || e.crc == -1) {
                throw new ZipException("STORED entry missing size, compressed size, or crc-32");
            }
        } else {
            throw new ZipException("unsupported compression method");
        }
        if (!names.add(e.name)) {
            throw new ZipException("duplicate entry: " + e.name);
        }
        if (charset == StandardCharsets.UTF_8) {
            e.flag |= ZipBytes.FLAG_UTF8;
        }
        current = new Written(e, written);
        entries.add(current);
        writeLocalHeader(e);
        dataStart = written;
    }

    public void closeEntry() throws IOException {
        ensureOpen();
        if (current == null) {
            return;
        }
        ZipEntry e = current.entry;
        if (e.method == DEFLATED) {
            def.finish();
            while (!def.finished()) {
                deflate();
            }
            if ((e.flag & ZipBytes.FLAG_DESCRIPTOR) == 0) {
                checkSizes(e, def.getBytesRead(), "CRC-32");
                if (e.csize != def.getBytesWritten()) {
                    throw new ZipException("invalid entry compressed size (expected " + e.csize + " but got "
                            + def.getBytesWritten() + " bytes)");
                }
            } else {
                e.size = def.getBytesRead();
                e.csize = def.getBytesWritten();
                e.crc = crc.getValue();
                writeDescriptor(e);
            }
            written += e.csize;
            def.reset();
        } else {
            checkSizes(e, written - dataStart, "crc-32");
        }
        crc.reset();
        current = null;
    }

    private void checkSizes(ZipEntry e, long size, String crcName) throws ZipException {
        if (e.size != size) {
            throw new ZipException("invalid entry size (expected " + e.size + " but got " + size + " bytes)");
        }
        if (e.crc != crc.getValue()) {
            throw new ZipException("invalid entry " + crcName + " (expected 0x" + Long.toHexString(e.crc) + " but got 0x"
                    + Long.toHexString(crc.getValue()) + ")");
        }
    }

    public synchronized void write(byte[] b, int off, int len) throws IOException {
        ensureOpen();
        ZipBytes.checkStreamRange(b, off, len);
        if (len == 0) {
            return;
        }
        if (current == null) {
            throw new ZipException("no current ZIP entry");
        }
        ZipEntry e = current.entry;
        if (e.method == DEFLATED) {
            super.write(b, off, len);
        } else {
            written += len;
            if (written - dataStart > e.size) {
                throw new ZipException("attempt to write past end of STORED entry");
            }
            out.write(b, off, len);
        }
        crc.update(b, off, len);
    }

    public void finish() throws IOException {
        ensureOpen();
        if (finished) {
            return;
        }
        if (current != null) {
            closeEntry();
        }
        long directoryStart = written;
        for (Written w : entries) {
            writeDirectoryHeader(w);
        }
        writeEnd(directoryStart, written - directoryStart);
        finished = true;
    }

    public void close() throws IOException {
        if (!closed) {
            super.close();
            closed = true;
        }
    }

    // ---- records

    private static int versionOf(ZipEntry e) {
        return e.method == DEFLATED ? VERSION_DEFLATED : VERSION_STORED;
    }

    /** The extended timestamp written for an entry with a modification time of its own. */
    private static byte[] timestampOf(ZipEntry e) {
        if (e.mtime == null) {
            return new byte[0];
        }
        byte[] b = new byte[9];
        ZipBytes.put16(b, 0, EXTENDED_TIMESTAMP);
        ZipBytes.put16(b, 2, 5);
        b[4] = 1;
        ZipBytes.put32(b, 5, e.mtime.to(TimeUnit.SECONDS));
        return b;
    }

    private void writeLocalHeader(ZipEntry e) throws IOException {
        byte[] name = e.name.getBytes(charset);
        byte[] extra = e.extra == null ? new byte[0] : e.extra;
        byte[] timestamp = timestampOf(e);
        boolean descriptor = (e.flag & ZipBytes.FLAG_DESCRIPTOR) != 0;
        byte[] h = new byte[ZipBytes.LOCAL_HEADER_SIZE];
        ZipBytes.put32(h, 0, ZipBytes.LOCAL_SIGNATURE);
        ZipBytes.put16(h, 4, versionOf(e));
        ZipBytes.put16(h, 6, e.flag);
        ZipBytes.put16(h, 8, e.method);
        ZipBytes.put32(h, 10, e.xdostime);
        if (!descriptor) {
            ZipBytes.put32(h, 14, e.crc);
            ZipBytes.put32(h, 18, e.csize);
            ZipBytes.put32(h, 22, e.size);
        }
        ZipBytes.put16(h, 26, name.length);
        ZipBytes.put16(h, 28, extra.length + timestamp.length);
        writeAll(h, name, extra, timestamp);
    }

    private void writeDescriptor(ZipEntry e) throws IOException {
        byte[] d = new byte[ZipBytes.DESCRIPTOR_SIZE];
        ZipBytes.put32(d, 0, ZipBytes.DESCRIPTOR_SIGNATURE);
        ZipBytes.put32(d, 4, e.crc);
        ZipBytes.put32(d, 8, e.csize);
        ZipBytes.put32(d, 12, e.size);
        writeAll(d);
    }

    private void writeDirectoryHeader(Written w) throws IOException {
        ZipEntry e = w.entry;
        byte[] name = e.name.getBytes(charset);
        byte[] extra = e.extra == null ? new byte[0] : e.extra;
        byte[] timestamp = timestampOf(e);
        byte[] text = e.comment == null ? new byte[0] : e.comment.getBytes(charset);
        byte[] h = new byte[46];
        ZipBytes.put32(h, 0, ZipBytes.DIRECTORY_SIGNATURE);
        ZipBytes.put16(h, 4, versionOf(e));   // made by
        ZipBytes.put16(h, 6, versionOf(e));   // needed to extract
        ZipBytes.put16(h, 8, e.flag);
        ZipBytes.put16(h, 10, e.method);
        ZipBytes.put32(h, 12, e.xdostime);
        ZipBytes.put32(h, 16, e.crc);
        ZipBytes.put32(h, 20, e.csize);
        ZipBytes.put32(h, 24, e.size);
        ZipBytes.put16(h, 28, name.length);
        ZipBytes.put16(h, 30, extra.length + timestamp.length);
        ZipBytes.put16(h, 32, Math.min(text.length, 0xffff));
        ZipBytes.put32(h, 42, w.offset);
        writeAll(h, name, extra, timestamp, text.length > 0xffff ? java.util.Arrays.copyOf(text, 0xffff) : text);
    }

    private void writeEnd(long directoryStart, long directorySize) throws IOException {
        if (entries.size() > 0xffff || written > 0xffffffffL) {
            throw new ZipException("zip64 archives are not supported");
        }
        byte[] text = comment == null ? new byte[0] : comment;
        byte[] end = new byte[22];
        ZipBytes.put32(end, 0, ZipBytes.END_SIGNATURE);
        ZipBytes.put16(end, 8, entries.size());
        ZipBytes.put16(end, 10, entries.size());
        ZipBytes.put32(end, 12, directorySize);
        ZipBytes.put32(end, 16, directoryStart);
        ZipBytes.put16(end, 20, text.length);
        writeAll(end, text);
    }

    private void writeAll(byte[]... parts) throws IOException {
        for (byte[] part : parts) {
            out.write(part, 0, part.length);
            written += part.length;
        }
    }
}
