package java.util.zip;

import java.io.ByteArrayInputStream;
import java.io.Closeable;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.Charset;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.List;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.stream.Stream;

/**
 * A zip archive read from its file: the central directory, read once when it is opened, lists the
 * entries; an entry's bytes are read, inflated and checked against its CRC when a stream of it is
 * asked for. The archive is the host's, known here by its number.
 */
public class ZipFile implements Closeable {
    public static final int OPEN_READ = 0x1;
    public static final int OPEN_DELETE = 0x4;

    /** The fields fields0 gives each entry. */
    private static final int FIELDS = 6;

    private final String name;
    private final ZipResource archive;
    /** The archive's number, while it is open. */
    private final int id;
    private final String[] names;
    private final long[] fields;
    private final HashMap<String, Integer> places = new HashMap<String, Integer>();

    public ZipFile(String name) throws IOException {
        this(new File(name), OPEN_READ);
    }

    public ZipFile(File file) throws IOException {
        this(file, OPEN_READ);
    }

    public ZipFile(File file, int mode) throws IOException {
        if ((mode & OPEN_READ) == 0 || (mode & ~(OPEN_READ | OPEN_DELETE)) != 0) {
            throw new IllegalArgumentException("Illegal mode: 0x" + Integer.toHexString(mode));
        }
        name = file.getPath();
        id = open0(name);
        archive = new ZipResource(this, ZipResource.ARCHIVE, id);
        names = names0(id);
        fields = fields0(id);
        for (int i = 0; i < names.length; i++) {
            places.put(names[i], i);
        }
        if ((mode & OPEN_DELETE) != 0) {
            file.delete();   // the open archive stays readable
        }
    }

    /** Names are read as UTF-8, whatever the charset. */
    public ZipFile(File file, int mode, Charset charset) throws IOException {
        this(file, mode);
    }

    public ZipFile(String name, Charset charset) throws IOException {
        this(new File(name), OPEN_READ);
    }

    public ZipFile(File file, Charset charset) throws IOException {
        this(file, OPEN_READ);
    }

    private void ensureOpen() {
        archive.handle();
    }

    public String getName() {
        return name;
    }

    public String getComment() {
        ensureOpen();
        String comment = comment0(id, -1);
        return comment.isEmpty() ? null : comment;
    }

    /** The entry of that name, or of that name as a directory. */
    public ZipEntry getEntry(String name) {
        Objects.requireNonNull(name, "name");
        ensureOpen();
        Integer place = places.get(name);
        if (place == null && !name.endsWith("/")) {
            place = places.get(name + "/");
        }
        return place == null ? null : entryAt(place);
    }

    private ZipEntry entryAt(int i) {
        ZipEntry e = new ZipEntry(names[i]);
        int at = i * FIELDS;
        e.xdostime = fields[at];
        e.crc = fields[at + 1];
        e.size = fields[at + 2];
        e.csize = fields[at + 3];
        e.method = (int) fields[at + 4] & 0xffff;
        e.flag = (int) (fields[at + 4] >>> 16);
        int lengths = (int) fields[at + 5];
        if ((lengths & 0xffff) != 0) {
            e.setExtra0(extra0(id, i));
        }
        if (lengths >>> 16 != 0) {
            e.comment = comment0(id, i);
        }
        return e;
    }

    /** A stream of the entry's bytes; null when the archive has no entry of its name. */
    public InputStream getInputStream(ZipEntry entry) throws IOException {
        Objects.requireNonNull(entry, "entry");
        ensureOpen();
        Integer place = places.get(entry.getName());
        return place == null ? null : new ByteArrayInputStream(read0(id, place));
    }

    public Enumeration<? extends ZipEntry> entries() {
        ensureOpen();
        return new Enumeration<ZipEntry>() {
            private int next;

            public boolean hasMoreElements() {
                ensureOpen();
                return next < names.length;
            }

            public ZipEntry nextElement() {
                if (!hasMoreElements()) {
                    throw new NoSuchElementException();
                }
                return entryAt(next++);
            }
        };
    }

    public Stream<? extends ZipEntry> stream() {
        ensureOpen();
        List<ZipEntry> all = new ArrayList<ZipEntry>(names.length);
        for (int i = 0; i < names.length; i++) {
            all.add(entryAt(i));
        }
        return all.stream();
    }

    public int size() {
        ensureOpen();
        return names.length;
    }

    public void close() throws IOException {
        archive.release();
    }

    /** The open archive's number; java's exception for a file that cannot be read as one. */
    private static native int open0(String path) throws IOException;

    static native void close0(int id);

    private static native String[] names0(int id);

    /**
     * Six longs an entry, in the directory's order: the MS-DOS time, the CRC-32, the size, the
     * compressed size, the method with the flags above it, the lengths of the extra field and of
     * the comment above it.
     */
    private static native long[] fields0(int id);

    private static native byte[] extra0(int id, int index);

    /** The entry's comment; the archive's own at index -1. */
    private static native String comment0(int id, int index);

    private static native byte[] read0(int id, int index) throws IOException;
}
