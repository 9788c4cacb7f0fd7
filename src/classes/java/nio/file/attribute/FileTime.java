package java.nio.file.attribute;

import java.util.concurrent.TimeUnit;

/** A file's time stamp, to the millisecond. */
public final class FileTime implements Comparable<FileTime> {
    private final long millis;

    private FileTime(long millis) {
        this.millis = millis;
    }

    public static FileTime fromMillis(long value) {
        return new FileTime(value);
    }

    public static FileTime from(long value, TimeUnit unit) {
        return new FileTime(unit.toMillis(value));
    }

    public long toMillis() {
        return millis;
    }

    public long to(TimeUnit unit) {
        return unit.convert(millis, TimeUnit.MILLISECONDS);
    }

    public int compareTo(FileTime other) {
        return Long.compare(millis, other.millis);
    }

    public boolean equals(Object obj) {
        return obj instanceof FileTime && ((FileTime) obj).millis == millis;
    }

    public int hashCode() {
        return Long.hashCode(millis);
    }

    /** ISO 8601 in UTC: "2024-05-01T12:30:05Z", with the milliseconds when there are some. */
    public String toString() {
        long day = Math.floorDiv(millis, 86400000L);
        long ms = Math.floorMod(millis, 86400000L);
        java.util.Calendar c = new java.util.GregorianCalendar(java.util.TimeZone.getTimeZone("UTC"));
        c.setTimeInMillis(day * 86400000L);
        String text = String.format("%04d-%02d-%02dT%02d:%02d:%02d", c.get(java.util.Calendar.YEAR),
                c.get(java.util.Calendar.MONTH) + 1, c.get(java.util.Calendar.DAY_OF_MONTH), ms / 3600000,
                ms / 60000 % 60, ms / 1000 % 60);
        long fraction = ms % 1000;
        if (fraction != 0) {
            String f = String.format("%03d", fraction);
            text += "." + (f.endsWith("00") ? f.substring(0, 1) : f.endsWith("0") ? f.substring(0, 2) : f);
        }
        return text + "Z";
    }
}
