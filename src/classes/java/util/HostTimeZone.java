package java.util;

/** The time zone of the system this virtual machine runs on, with the system's rules. */
final class HostTimeZone extends TimeZone {
    private int rawOffset;

    HostTimeZone() {
        setID(systemId());
        rawOffset = standardOffset();
    }

    /** The system's zone name: TZ, else the zone /etc/localtime stands for. */
    static native String systemId();

    /** Whether the system's zone database has rules for a region of this name. */
    static native boolean isRegion(String id);

    /** The system zone's offset from UTC at an instant, in milliseconds. */
    private static native int offsetAt(long date);

    private static native boolean daylightAt(long date);

    private static native String abbreviationAt(long date);

    /** The offset outside daylight saving time: now, or half a year away when now is in it. */
    private static int standardOffset() {
        long now = System.currentTimeMillis();
        long halfYear = 183L * CalendarMath.MILLIS_PER_DAY;
        return daylightAt(now) ? offsetAt(now + halfYear) : offsetAt(now);
    }

    public int getOffset(int era, int year, int month, int day, int dayOfWeek, int millis) {
        int y = era == 0 ? 1 - year : year;   // era 0 is BC
        long local = CalendarMath.epochDay(y, month + 1, day) * CalendarMath.MILLIS_PER_DAY + millis;
        return offsetAt(local - rawOffset);
    }

    public int getOffset(long date) {
        return offsetAt(date);
    }

    public void setRawOffset(int offsetMillis) {
        rawOffset = offsetMillis;
    }

    public int getRawOffset() {
        return rawOffset;
    }

    /** Whether daylight saving time comes within the year around now. */
    public boolean useDaylightTime() {
        long now = System.currentTimeMillis();
        for (int month = 0; month < 12; month++) {
            if (daylightAt(now + month * 31L * CalendarMath.MILLIS_PER_DAY)) {
                return true;
            }
        }
        return false;
    }

    public boolean inDaylightTime(Date date) {
        return daylightAt(date.getTime());
    }

    /** UTC and GMT by name, other zones by the system's abbreviation; long names are not known. */
    public String getDisplayName(boolean daylight, int style, Locale locale) {
        String name = universalName(style);
        if (name != null) {
            return name;
        }
        if (style == LONG) {
            throw new UnsupportedOperationException("long display names of time zone " + getID());
        }
        long now = System.currentTimeMillis();
        long halfYear = 183L * CalendarMath.MILLIS_PER_DAY;
        return abbreviationAt(daylightAt(now) == daylight ? now : now + halfYear);
    }

    String shortNameAt(long date) {
        return abbreviationAt(date);
    }

    public boolean equals(Object obj) {
        return obj instanceof HostTimeZone && getID().equals(((HostTimeZone) obj).getID());
    }

    public int hashCode() {
        return getID().hashCode();
    }

    public String toString() {
        return "java.util.HostTimeZone[id=\"" + getID() + "\",offset=" + rawOffset + "]";
    }
}
