package java.util.zip;

import java.nio.file.attribute.FileTime;
import java.util.Calendar;
import java.util.GregorianCalendar;
import java.util.Objects;
import java.util.concurrent.TimeUnit;

/**
 * An entry of a zip archive: its name, times, sizes, CRC-32, method, extra field and comment. The
 * time is kept as an MS-DOS time in local time with the milliseconds it drops above it, and as a
 * modification time of its own when an extended timestamp holds it or the MS-DOS range does not.
 */
public class ZipEntry implements Cloneable {
    public static final int STORED = 0;
    public static final int DEFLATED = 8;

    /** What an MS-DOS time says for every time before 1980: 1980-01-01 00:00. */
    static final long DOSTIME_BEFORE_1980 = (1 << 21) | (1 << 16);
    /** The extra field's block of extended timestamps, and its flag for the modification time. */
    private static final int EXTENDED_TIMESTAMP = 0x5455;
    private static final int EXTENDED_MODIFIED = 1;

    String name;
    long xdostime = -1;
    FileTime mtime;
    long crc = -1;
    long size = -1;
    long csize = -1;
    int method = -1;
    int flag;
    byte[] extra;
    String comment;

    public ZipEntry(String name) {
        Objects.requireNonNull(name, "name");
        if (name.length() > 0xffff) {
            throw new IllegalArgumentException("entry name too long");
        }
        this.name = name;
    }

    public ZipEntry(ZipEntry e) {
        Objects.requireNonNull(e, "entry");
        name = e.name;
        xdostime = e.xdostime;
        mtime = e.mtime;
        crc = e.crc;
        size = e.size;
        csize = e.csize;
        method = e.method;
        flag = e.flag;
        extra = e.extra;
        comment = e.comment;
    }

    public String getName() {
        return name;
    }

    public void setTime(long time) {
        long dos = javaToExtendedDosTime(time);
        xdostime = storableDosTime(dos);
        mtime = dos == DOSTIME_BEFORE_1980 || dos == -1 ? FileTime.from(time, TimeUnit.MILLISECONDS) : null;
    }

    public long getTime() {
        if (mtime != null) {
            return mtime.toMillis();
        }
        return xdostime != -1 ? dosToJavaTime(xdostime) + (xdostime >> 32) : -1;
    }

    public ZipEntry setLastModifiedTime(FileTime time) {
        mtime = Objects.requireNonNull(time, "lastModifiedTime");
        xdostime = storableDosTime(javaToExtendedDosTime(time.to(TimeUnit.MILLISECONDS)));
        return this;
    }

    public FileTime getLastModifiedTime() {
        if (mtime != null) {
            return mtime;
        }
        return xdostime == -1 ? null : FileTime.from(getTime(), TimeUnit.MILLISECONDS);
    }

    public void setSize(long size) {
        if (size < 0) {
            throw new IllegalArgumentException("invalid entry size");
        }
        this.size = size;
    }

    public long getSize() {
        return size;
    }

    public long getCompressedSize() {
        return csize;
    }

    public void setCompressedSize(long csize) {
        this.csize = csize;
    }

    public void setCrc(long crc) {
        if (crc < 0 || crc > 0xffffffffL) {
            throw new IllegalArgumentException("invalid entry crc-32");
        }
        this.crc = crc;
    }

    public long getCrc() {
        return crc;
    }

    public void setMethod(int method) {
        if (method != STORED && method != DEFLATED) {
            throw new IllegalArgumentException("invalid compression method");
        }
        this.method = method;
    }

    public int getMethod() {
        return method;
    }

    public void setExtra(byte[] extra) {
        setExtra0(extra);
    }

    /** Takes the extra field, and the modification time of an extended timestamp in it. */
    void setExtra0(byte[] extra) {
        if (extra != null) {
            if (extra.length > 0xffff) {
                throw new IllegalArgumentException("invalid extra field length");
            }
            for (int at = 0; at + 4 <= extra.length; ) {
                int tag = ZipBytes.get16(extra, at);
                int length = ZipBytes.get16(extra, at + 2);
                int data = at + 4;
                if (data + length > extra.length) {
                    break;   // a damaged field: the rest is kept as it is, unread
                }
                if (tag == EXTENDED_TIMESTAMP && length >= 5 && (extra[data] & EXTENDED_MODIFIED) != 0) {
                    mtime = FileTime.from((int) ZipBytes.get32(extra, data + 1), TimeUnit.SECONDS);
                }
                at = data + length;
            }
        }
        this.extra = extra;
    }

    public byte[] getExtra() {
        return extra;
    }

    public void setComment(String comment) {
        this.comment = comment;
    }

    public String getComment() {
        return comment;
    }

    public boolean isDirectory() {
        return name.endsWith("/");
    }

    public String toString() {
        return getName();
    }

    public int hashCode() {
        return name.hashCode();
    }

    public Object clone() {
        try {
            ZipEntry e = (ZipEntry) super.clone();
            e.extra = extra == null ? null : extra.clone();
            return e;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    // ---- MS-DOS times, in the default time zone

    /** A time after 2107 is written as the earliest MS-DOS time, its own time beside it. */
    private static long storableDosTime(long extendedDosTime) {
        return extendedDosTime == -1 ? DOSTIME_BEFORE_1980 : extendedDosTime;
    }

    private static long dosToJavaTime(long dosTime) {
        Calendar c = new GregorianCalendar();
        c.clear();
        c.set((int) (dosTime >> 25 & 0x7f) + 1980, (int) (dosTime >> 21 & 0x0f) - 1, (int) (dosTime >> 16 & 0x1f),
                (int) (dosTime >> 11 & 0x1f), (int) (dosTime >> 5 & 0x3f), (int) (dosTime << 1 & 0x3e));
        return c.getTimeInMillis();
    }

    /**
     * The MS-DOS time of a time with its dropped milliseconds above it; DOSTIME_BEFORE_1980 before
     * 1980, and -1 after 2107.
     */
    private static long javaToExtendedDosTime(long time) {
        if (time < 0) {
            return DOSTIME_BEFORE_1980;
        }
        Calendar c = new GregorianCalendar();
        c.setTimeInMillis(time);
        int year = c.get(Calendar.YEAR) - 1980;
        if (year < 0) {
            return DOSTIME_BEFORE_1980;
        }
        if (year > 127) {
            return -1;
        }
        long dos = year << 25 | (c.get(Calendar.MONTH) + 1) << 21 | c.get(Calendar.DAY_OF_MONTH) << 16
                | c.get(Calendar.HOUR_OF_DAY) << 11 | c.get(Calendar.MINUTE) << 5 | c.get(Calendar.SECOND) >> 1;
        return (dos & 0xffffffffL) + (time % 2000 << 32);
    }
}
