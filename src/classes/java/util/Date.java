package java.util;

/** An instant, in milliseconds since 1970-01-01T00:00:00Z; shown in the default time zone. */
public class Date implements java.io.Serializable, Cloneable, Comparable<Date> {
    private static final String[] DAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    private static final String[] MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    private long fastTime;

    public Date() {
        this(System.currentTimeMillis());
    }

    public Date(long date) {
        fastTime = date;
    }

    /** Midnight of a day in the default time zone (year - 1900, month 0-11). */
    @Deprecated
    public Date(int year, int month, int date) {
        this(year, month, date, 0, 0, 0);
    }

    @Deprecated
    public Date(int year, int month, int date, int hrs, int min) {
        this(year, month, date, hrs, min, 0);
    }

    @Deprecated
    public Date(int year, int month, int date, int hrs, int min, int sec) {
        long local = CalendarMath.epochDay(1900L + year, month + 1L, date) * CalendarMath.MILLIS_PER_DAY
                + ((hrs * 60L + min) * 60L + sec) * 1000L;
        TimeZone zone = TimeZone.getDefault();
        long guess = local - zone.getRawOffset();
        fastTime = local - zone.getOffset(guess);
    }

    public long getTime() {
        return fastTime;
    }

    public void setTime(long time) {
        fastTime = time;
    }

    public boolean before(Date when) {
        return fastTime < when.fastTime;
    }

    public boolean after(Date when) {
        return fastTime > when.fastTime;
    }

    public int compareTo(Date anotherDate) {
        return Long.compare(fastTime, anotherDate.fastTime);
    }

    public boolean equals(Object obj) {
        return obj instanceof Date && ((Date) obj).fastTime == fastTime;
    }

    public int hashCode() {
        return (int) fastTime ^ (int) (fastTime >> 32);
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    /** The local fields in the default zone: year, month 1-12, day, hour, minute, second, weekday 0-6. */
    private int[] localFields(TimeZone zone) {
        long local = fastTime + zone.getOffset(fastTime);
        long day = CalendarMath.floorDiv(local, CalendarMath.MILLIS_PER_DAY);
        int ms = (int) (local - day * CalendarMath.MILLIS_PER_DAY);
        int[] ymd = CalendarMath.civil(day);
        int secs = ms / 1000;
        return new int[] {ymd[0], ymd[1], ymd[2], secs / 3600, secs / 60 % 60, secs % 60, CalendarMath.dayOfWeek(day) - 1};
    }

    @Deprecated
    public int getYear() {
        return localFields(TimeZone.getDefault())[0] - 1900;
    }

    @Deprecated
    public int getMonth() {
        return localFields(TimeZone.getDefault())[1] - 1;
    }

    @Deprecated
    public int getDate() {
        return localFields(TimeZone.getDefault())[2];
    }

    @Deprecated
    public int getDay() {
        return localFields(TimeZone.getDefault())[6];
    }

    @Deprecated
    public int getHours() {
        return localFields(TimeZone.getDefault())[3];
    }

    @Deprecated
    public int getMinutes() {
        return localFields(TimeZone.getDefault())[4];
    }

    @Deprecated
    public int getSeconds() {
        return localFields(TimeZone.getDefault())[5];
    }

    private static String twoDigits(int n) {
        return n < 10 ? "0" + n : String.valueOf(n);
    }

    /** "EEE MMM dd HH:mm:ss zzz yyyy" in the default time zone. */
    public String toString() {
        TimeZone zone = TimeZone.getDefault();
        int[] f = localFields(zone);
        return DAYS[f[6]] + " " + MONTHS[f[1] - 1] + " " + twoDigits(f[2]) + " " + twoDigits(f[3]) + ":"
                + twoDigits(f[4]) + ":" + twoDigits(f[5]) + " " + zone.shortNameAt(fastTime) + " " + f[0];
    }
}
